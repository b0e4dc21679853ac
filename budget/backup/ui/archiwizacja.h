#pragma once
// The backup dialog: the folder the copy goes to, chosen in a folder tree
// below which a list offers the root folder, the home folder and the mounted
// volumes (removable media first). The folder the copy will go to is always
// named under the tree, and it is the one "&OK" returns.

#include <QDialog>
#include <optional>

#include "common/messages.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QTreeView;

namespace budget::ui {

class Tarchiwizacja : public QDialog {
  Q_OBJECT

 public:
  explicit Tarchiwizacja(common::MessageDialogs& messages, QWidget* parent = nullptr);

  // Shows the dialog on startFolder (the home folder when it is empty or
  // gone); the chosen folder after "&OK", nothing after "Anuluj" or Esc.
  // "&OK" without a chosen folder is refused with a message.
  std::optional<QString> choose(const QString& startFolder);

  // The folder "&OK" would return now; empty while none is chosen.
  const QString& chosenFolder() const { return chosen_; }

 private:
  void fillPlaces();
  int placeHolding(const QString& folder) const;
  void showFolder(const QString& path);
  void selectPendingFolder();
  void setChosenFolder(const QString& path);
  void acceptChosenFolder();
  void makeNewFolder();

  common::MessageDialogs& messages_;
  QFileSystemModel* model_;
  QTreeView* katalog_;
  QComboBox* dysk_;
  QLabel* wybrany_;
  QString pendingFolder_;  // chosen from the list, selected once it is read
  QString chosen_;
  bool selectingPending_ = false;
};

// The volumes mounted for removable media come first.
bool isRemovableMediaPath(const QString& mountPoint);

}  // namespace budget::ui
