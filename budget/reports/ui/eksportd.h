#pragma once
// The two export dialogs "Eksport danych": which ledgers to write, the name
// of each file and the target folder. Teksport writes text, Teksport2 CSV;
// each is created once and keeps its choices for the run, independently of
// the other.

#include <QDialog>
#include <array>
#include <optional>

#include "budget/reports/ledger_export.h"

namespace common {
class MessageDialogs;
}

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QTimer;
class QTreeView;

namespace budget::ui {

class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  // The choice when "&OK" was pressed with a ledger ticked; none otherwise.
  std::optional<ExportChoice> ask();

  QCheckBox* box(LedgerKind kind) const { return boxes_[slot(kind)]; }
  QLineEdit* nameField(LedgerKind kind) const { return names_[slot(kind)]; }
  QTreeView* folderTree() const { return folders_; }
  // The folder the files go to: the one chosen in the tree, shown below it;
  // empty while none is chosen.
  QString folder() const;
  void setFolder(const QString& path);
  // "UTF-8 z nagłówkiem" (the CSV dialog only).
  QCheckBox* spreadsheetBox() const { return spreadsheet_; }

  // "&OK" is refused with a message while no folder is chosen or a ticked
  // ledger's file name cannot be used.
  void accept() override;

 protected:
  ExportDialog(common::MessageDialogs& messages, const QString& objectName, const QString& banner,
               const QString& plannedHint, bool offersSpreadsheet, QWidget* parent);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  ExportChoice currentChoice() const;
  static std::size_t slot(LedgerKind kind) { return static_cast<std::size_t>(ledgerSlot(kind)); }
  QWidget* buildNames(const QString& plannedHint);
  QWidget* buildFolders();
  void fillPlaces();
  void showPendingFolder();
  std::optional<LedgerKind> ledgerOfField(QObject* field) const;
  void showChosenFolder();

  common::MessageDialogs& messages_;
  std::array<QCheckBox*, kLedgerCount> boxes_{};
  std::array<QLineEdit*, kLedgerCount> names_{};
  QFileSystemModel* model_ = nullptr;
  QTreeView* folders_ = nullptr;
  QComboBox* places_ = nullptr;
  QLabel* chosenFolder_ = nullptr;
  QCheckBox* spreadsheet_ = nullptr;
  QTimer* scrollTimer_ = nullptr;
  QString pendingFolder_;  // the folder to show once the model has read it
};

// "Zapisz dane jako tekst (*.txt)".
class Teksport : public ExportDialog {
  Q_OBJECT

 public:
  explicit Teksport(common::MessageDialogs& messages, QWidget* parent = nullptr);
};

// "Zapisz dane jako MS Excel (*.csv)".
class Teksport2 : public ExportDialog {
  Q_OBJECT

 public:
  explicit Teksport2(common::MessageDialogs& messages, QWidget* parent = nullptr);
};

}  // namespace budget::ui
