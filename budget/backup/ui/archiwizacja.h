#pragma once
// The backup dialog: the folder the copy goes to, chosen in a folder tree
// below which a list offers the root folder, the home folder and the mounted
// volumes (removable media first).

#include <QDialog>
#include <optional>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace budget::ui {

class Tarchiwizacja : public QDialog {
  Q_OBJECT

 public:
  explicit Tarchiwizacja(QWidget* parent = nullptr);

  // Shows the dialog; the chosen folder after "&OK", nothing after "Anuluj"
  // or Esc.
  std::optional<QString> choose();

 private:
  void fillPlaces();
  void showFolder(const QString& path);
  void selectPendingFolder();

  QFileSystemModel* model_;
  QTreeView* katalog_;
  QComboBox* dysk_;
  QString pendingFolder_;  // chosen from the list, selected once it is read
};

// The volumes mounted for removable media come first.
bool isRemovableMediaPath(const QString& mountPoint);

}  // namespace budget::ui
