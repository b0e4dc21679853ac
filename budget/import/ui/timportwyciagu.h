#pragma once
// The preview of a statement import: how the file is read (each detected
// setting and column can be corrected, which reads the file again), every
// operation with its tick box, kind, mirror and group, changes for the
// selected lines, and "&Importuj". A form: filled from the preview, it
// changes the preview's rows and reports whether to import.

#include <QDialog>
#include <vector>

#include "budget/import/statement_import.h"
#include "common/formats.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace budget::ui {

class ImportRowsModel;

class Timportwyciagu : public QDialog {
  Q_OBJECT

 public:
  Timportwyciagu(const Session& session, const common::Formats& formats, QWidget* parent = nullptr);

  // Shows the preview modally; true for "&Importuj".
  bool exec(ImportPreview& preview, const PreviewReread& reread);

 private:
  QWidget* buildSettings();
  QWidget* buildSelectionBar();
  QComboBox* addCombo(const char* objectName, const QString& label, QWidget* box, int column, int row);
  void fillFromPreview();
  void fillColumnCombos();
  void settingsChanged();
  StatementOptions optionsFromFields() const;
  std::vector<int> selectedRows() const;
  void updateStatus();

  const Session& session_;
  const common::Formats& formats_;
  ImportPreview* preview_ = nullptr;
  const PreviewReread* reread_ = nullptr;
  ImportRowsModel* model_ = nullptr;
  bool filling_ = false;
  bool readFailed_ = false;

  QLabel* fileLabel_ = nullptr;
  QComboBox* encoding_ = nullptr;
  QComboBox* separator_ = nullptr;
  QComboBox* decimalMark_ = nullptr;
  QComboBox* dateOrder_ = nullptr;
  std::vector<QComboBox*> columnCombos_;  // in the order of kColumnRoles
  QLabel* error_ = nullptr;
  QTableView* table_ = nullptr;
  QComboBox* kind_ = nullptr;
  QCheckBox* mirror_ = nullptr;
  QComboBox* group_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* import_ = nullptr;
};

}  // namespace budget::ui
