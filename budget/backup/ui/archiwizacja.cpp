#include "budget/backup/ui/archiwizacja.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/dialog_buttons.h"
#include "common/ui/dialog_band.h"

namespace budget::ui {

bool isRemovableMediaPath(const QString& mountPoint) {
  for (const char* prefix : {"/media/", "/mnt/", "/run/media/"}) {
    if (mountPoint.startsWith(QLatin1String(prefix))) return true;
  }
  return false;
}

Tarchiwizacja::Tarchiwizacja(QWidget* parent)
    : QDialog(parent),
      model_(new QFileSystemModel(this)),
      katalog_(new QTreeView),
      dysk_(new QComboBox) {
  setObjectName("Tarchiwizacja");
  setWindowTitle("Archiwizacja danych");
  setModal(true);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QDir::rootPath());
  katalog_->setObjectName("katalog");
  katalog_->setModel(model_);
  katalog_->setHeaderHidden(true);
  katalog_->setRootIndex(model_->index(QDir::rootPath()));
  for (int column = 1; column < model_->columnCount(); ++column) katalog_->hideColumn(column);
  dysk_->setObjectName("dysk");
  fillPlaces();
  connect(dysk_, &QComboBox::activated, this,
          [this](int index) { showFolder(dysk_->itemData(index).toString()); });
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
    if (!pendingFolder_.isEmpty()) selectPendingFolder();
  });
  connect(katalog_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (katalog_->hasFocus() && model_->filePath(current) != pendingFolder_) {
              pendingFolder_.clear();
            }
          });

  auto* buttons = common::ui::okCancelRow(this, "  &OK    ", "  Anuluj   ");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(common::ui::dialogBand("Tworzenie kopii bezpieczeństwa danych"));
  layout->addWidget(new QLabel("Wskaż miejsce gdzie ma zostać umieszczona kopia:"));
  layout->addWidget(katalog_, 1);
  layout->addWidget(dysk_);
  layout->addLayout(buttons);
  resize(420, 460);
}

// The root folder, the home folder, then every mounted volume, those of
// removable media before the others.
void Tarchiwizacja::fillPlaces() {
  dysk_->addItem(QDir::rootPath(), QDir::rootPath());
  dysk_->addItem(QDir::homePath(), QDir::homePath());
  QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
  std::stable_sort(volumes.begin(), volumes.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
    return isRemovableMediaPath(a.rootPath()) && !isRemovableMediaPath(b.rootPath());
  });
  for (const QStorageInfo& volume : volumes) {
    if (!volume.isValid() || !volume.isReady() || volume.isRoot()) continue;
    const QString path = volume.rootPath();
    if (dysk_->findData(path) >= 0) continue;
    const QString name = volume.displayName();
    dysk_->addItem(name == path ? path : name + " (" + path + ")", path);
  }
}

void Tarchiwizacja::showFolder(const QString& path) {
  pendingFolder_ = path;
  selectPendingFolder();
}

// The model reads folders in the background: the chosen folder is selected
// again as its parents arrive, until the user picks another one.
void Tarchiwizacja::selectPendingFolder() {
  const QModelIndex index = model_->index(pendingFolder_);
  if (!index.isValid()) return;
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
    katalog_->expand(parent);
  }
  katalog_->setCurrentIndex(index);
  katalog_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

std::optional<QString> Tarchiwizacja::choose() {
  dysk_->setCurrentIndex(1);
  showFolder(QDir::homePath());
  katalog_->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  const QModelIndex current = katalog_->currentIndex();
  return current.isValid() ? model_->filePath(current) : dysk_->currentData().toString();
}

}  // namespace budget::ui
