#pragma once
// The register window TmainForm: the grid of readings, the button column and
// the context menu, each running a flow of the core; the register is loaded
// when the window is first shown and saved whenever it closes.

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "common/formats.h"
#include "verozize/register_flows.h"

class QLabel;
class QPrinter;
class QTableView;

namespace common::ui {
class QtMessageDialogs;
}

namespace verozize::ui {

class RegisterModel;
class Tedycja;
class Tedycjagrup;
class TprepareChart;

class TmainForm : public QMainWindow {
  Q_OBJECT

 public:
  // The register's files live in `folder`.
  TmainForm(std::filesystem::path folder, const common::Formats& formats,
            QWidget* parent = nullptr);
  ~TmainForm() override;

  MeterStore& store() { return store_; }
  common::MessageDialogs& messages();
  QTableView* grid() const { return tabDane_; }

  // The buttons and keys.
  void addReading();
  void editReading();
  void deleteSelected();
  void clearRegister();
  void sortRegister();
  void editKinds();
  void openAnalysis();
  void printRegister();
  void copySelection();
  void cutSelection();
  void selectAllRows();
  // Prints the register on the printer without asking; false when the
  // printer failed (the user has been told).
  bool printOn(QPrinter& printer);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildButtonColumn();
  void buildContextMenu();
  void rebuildGrid();
  // The grid, or a note in its place while the register is empty.
  void showGrid(bool shown);
  // First and last selected row (1-based), or none without a selection.
  std::optional<std::pair<int, int>> selectedRange() const;
  // Runs an action under the program's error handler.
  void guarded(const std::function<void()>& action);

  const common::Formats& formats_;
  MeterStore store_;
  std::unique_ptr<common::ui::QtMessageDialogs> messages_;
  std::unique_ptr<RegisterFlows> flows_;
  RegisterModel* model_;
  QTableView* tabDane_;
  QLabel* emptyNote_ = nullptr;
  Tedycja* edycja_;
  Tedycjagrup* edycjagrup_;
  TprepareChart* prepareChart_ = nullptr;  // created when first opened
  bool loaded_ = false;
};

}  // namespace verozize::ui
