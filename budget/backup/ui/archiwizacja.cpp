/*
 * A folder chooser for backups. It is built on a QFileSystemModel tree rooted at the file-system
 * root, a combo of places (root, home, mounted volumes) and a label naming the chosen folder.
 * choose() starts at a given folder or at home, runs the dialog and returns chosen_ once OK has
 * confirmed that it is an existing folder. The model loads folders in the background, so
 * showFolder records its target in pendingFolder_, and selectPendingFolder selects it again on
 * each directoryLoaded until the user moves elsewhere. selectingPending_ marks selections made by
 * the code so the currentChanged handler can tell them from the user's.
 */
#include "budget/backup/ui/archiwizacja.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "budget/backup/backup.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"
#include "common/ui/qtext.h"

namespace budget::ui {

// Tests the mount point against fixed prefixes. For example, "/run/media/x/stick" matches, while
// "/home" and "/mnt" (no trailing slash) do not.
bool isRemovableMediaPath(const QString& mountPoint) {
  for (const char* prefix : {"/media/", "/mnt/", "/run/media/"}) {
    if (mountPoint.startsWith(QLatin1String(prefix))) return true;
  }
  return false;
}

Tarchiwizacja::Tarchiwizacja(common::MessageDialogs& messages, QWidget* parent)
    : QDialog(parent),
      messages_(messages),
      model_(new QFileSystemModel(this)),
      katalog_(new QTreeView),
      dysk_(new QComboBox),
      wybrany_(new QLabel) {
  setObjectName("Tarchiwizacja");
  setWindowTitle("Archiwizacja danych");
  setModal(true);
  // Folders only, without "." and "..", so the tree never lists files.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QDir::rootPath());
  katalog_->setObjectName("katalog");
  katalog_->setModel(model_);
  katalog_->setHeaderHidden(true);
  katalog_->setRootIndex(model_->index(QDir::rootPath()));
  // Column 0 is the name; hiding the rest leaves a plain folder tree.
  for (int column = 1; column < model_->columnCount(); ++column) katalog_->hideColumn(column);
  dysk_->setObjectName("dysk");
  wybrany_->setObjectName("wybranyKatalog");
  wybrany_->setWordWrap(true);
  fillPlaces();
  // activated fires only on user choice, not on the setCurrentIndex in choose(), so choose() does
  // not show its folder twice.
  connect(dysk_, &QComboBox::activated, this,
          [this](int index) { showFolder(dysk_->itemData(index).toString()); });
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
    if (!pendingFolder_.isEmpty()) selectPendingFolder();
  });
  // Only the user's moves and the folder being shown choose: the model
  // filling in the background must not.
  connect(katalog_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // Ignores current-index changes made neither by reselection nor from a focused tree,
            // such as those caused by rows the model inserts.
            if (!selectingPending_ && !katalog_->hasFocus()) return;
            const QString path = model_->filePath(current);
            // A user move to another folder drops the pending target, so later loads do not pull
            // the selection back. Moving onto the target itself keeps it.
            if (!selectingPending_ && path != pendingFolder_) pendingFolder_.clear();
            setChosenFolder(path);
          });

  auto* newFolder =
      common::ui::dialogButton("Nowy folder", "nowyFolder", "Utwórz katalog w wybranym katalogu");
  auto* ok = common::ui::dialogButton("  &OK    ", "ok");
  ok->setDefault(true);
  auto* cancel = common::ui::dialogButton("  Anuluj   ", "anuluj");
  connect(newFolder, &QPushButton::clicked, this, [this] { makeNewFolder(); });
  connect(ok, &QPushButton::clicked, this, [this] { acceptChosenFolder(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(newFolder);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(common::ui::dialogBand("Tworzenie kopii bezpieczeństwa danych"));
  layout->addWidget(new QLabel("Wskaż miejsce gdzie ma zostać umieszczona kopia:"));
  layout->addWidget(katalog_, 1);
  layout->addWidget(dysk_);
  layout->addWidget(wybrany_);
  layout->addLayout(buttons);
  resize(420, 480);
}

// The root folder, the home folder, then every mounted volume, those of
// removable media before the others.
void Tarchiwizacja::fillPlaces() {
  dysk_->addItem(QDir::rootPath(), QDir::rootPath());
  dysk_->addItem(QDir::homePath(), QDir::homePath());
  QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
  // The comparator puts removable-media volumes first and, being a stable sort, keeps the original
  // order within each group.
  std::stable_sort(volumes.begin(), volumes.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
    return isRemovableMediaPath(a.rootPath()) && !isRemovableMediaPath(b.rootPath());
  });
  for (const QStorageInfo& volume : volumes) {
    // The root is skipped because it is already the first entry.
    if (!volume.isValid() || !volume.isReady() || volume.isRoot()) continue;
    const QString path = volume.rootPath();
    // Skips a volume whose root is already listed, such as one mounted exactly at the home folder.
    if (dysk_->findData(path) >= 0) continue;
    const QString name = volume.displayName();
    dysk_->addItem(name == path ? path : name + " (" + path + ")", path);
  }
}

// The place of the list the folder lies in (the deepest one), so that the
// list never names another place than the tree shows.
int Tarchiwizacja::placeHolding(const QString& folder) const {
  // Stays 0 (the root entry) when no listed place contains the folder.
  int place = 0;
  qsizetype deepest = -1;
  for (int i = 0; i < dysk_->count(); ++i) {
    const QString root = dysk_->itemData(i).toString();
    // Matching on the root plus '/' keeps "/media/usb" from claiming "/media/usb2/x".
    const QString prefix = root.endsWith('/') ? root : root + '/';
    // With "/" and "/home/a" both holding "/home/a/Docs", the longer root wins, so the deeper
    // place is shown.
    if ((folder == root || folder.startsWith(prefix)) && root.size() > deepest) {
      place = i;
      deepest = root.size();
    }
  }
  return place;
}

void Tarchiwizacja::showFolder(const QString& path) {
  // cleanPath drops trailing slashes and ".." parts, so the string matches model paths and the
  // comparison in the currentChanged handler.
  pendingFolder_ = QDir::cleanPath(path);
  setChosenFolder(pendingFolder_);
  selectPendingFolder();
}

// The model reads folders in the background: the chosen folder is selected
// again as its parents arrive, until the user picks another one.
void Tarchiwizacja::selectPendingFolder() {
  const QModelIndex index = model_->index(pendingFolder_);
  // The index is invalid while the model has not yet loaded that far; directoryLoaded calls this
  // again later.
  if (!index.isValid()) return;
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
    katalog_->expand(parent);
  }
  // The flag is raised only around setCurrentIndex so the handler accepts this change and keeps
  // the pending target.
  selectingPending_ = true;
  katalog_->setCurrentIndex(index);
  selectingPending_ = false;
  katalog_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void Tarchiwizacja::setChosenFolder(const QString& path) {
  chosen_ = path;
  wybrany_->setText(path.isEmpty() ? QString("Nie wybrano katalogu.")
                                   : "Kopia zostanie zapisana w katalogu: " + path);
}

void Tarchiwizacja::acceptChosenFolder() {
  // Checked again at OK because chosen_ is set before the model has found the folder and may name
  // one that does not exist.
  if (chosen_.isEmpty() || !QFileInfo(chosen_).isDir()) {
    messages_.showInfo(noBackupFolderText(), "Grosiwo");
    katalog_->setFocus();
    return;
  }
  accept();
}

// A new folder inside the chosen one, which then becomes the chosen folder.
void Tarchiwizacja::makeNewFolder() {
  // A new folder needs a chosen parent.
  if (chosen_.isEmpty()) {
    messages_.showInfo(noBackupFolderText(), "Grosiwo");
    return;
  }
  bool entered = false;
  const QString name = QInputDialog::getText(this, "Nowy folder", "Nazwa nowego katalogu:",
                                             QLineEdit::Normal, QString(), &entered)
                           .trimmed();
  if (!entered || name.isEmpty()) return;
  // Rejecting ".", ".." and slashes makes mkdir create exactly one child of chosen_.
  const bool plainName = name != "." && name != ".." && !name.contains('/');
  if (!plainName || !QDir(chosen_).mkdir(name)) {
    const QString text = "Nie można utworzyć katalogu " + name + " w " + chosen_ + ".";
    messages_.showInfo(common::ui::fromQt(text), "Grosiwo");
    return;
  }
  // The new folder becomes chosen and pending, and is selected once the model loads it.
  showFolder(QDir(chosen_).filePath(name));
}

std::optional<QString> Tarchiwizacja::choose(const QString& startFolder) {
  const bool startExists = !startFolder.isEmpty() && QFileInfo(startFolder).isDir();
  // An empty or missing start folder falls back to the home folder.
  const QString start = startExists ? startFolder : QDir::homePath();
  // The combo is set without emitting activated, so only showFolder below moves the tree.
  dysk_->setCurrentIndex(placeHolding(start));
  showFolder(start);
  katalog_->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return chosen_;
}

}  // namespace budget::ui
