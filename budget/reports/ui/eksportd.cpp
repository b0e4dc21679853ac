/*
 * Builds an export dialog from the kLedgers table: for each ledger a check box and a file name
 * field, beside a folder tree over a file system model and a list of places. Choosing a folder is
 * asynchronous: the requested folder waits in pendingFolder_ and is selected as the model reads
 * its parents, until the user moves in the tree. The two subclasses differ only in banner, object
 * name, the hint for planned expenses and whether the spreadsheet box exists. ask() runs the
 * dialog and turns its widgets into an ExportChoice, and accept() holds "&OK" back while that
 * choice has a problem.
 */
#include "budget/reports/ui/eksportd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/messages.h"
#include "common/ui/dialog_band.h"

namespace budget::ui {
namespace {

// One ledger's row; a null boxHint takes the hint passed to the constructor instead.
struct LedgerSpec {
  LedgerKind kind;
  const char* box;
  const char* caption;
  const char* field;
  const char* boxHint;   // what follows "Zaznacz jeśli chcesz eksportować informację o "
  const char* nameHint;  // what follows "nazwa eksportowanego pliku zawierającego informację o "
};

// The panel lists the rows in this order; boxes_ and names_ are indexed by ledgerSlot, not by this
// order.
constexpr LedgerSpec kLedgers[] = {
    {LedgerKind::Rozchod, "rozchod", "Rozchód", "rozchodn", "wydatkach", "wydatkach"},
    {LedgerKind::Przychod, "przychod", "Przychód", "przychodn", "przychodach", "przychodach"},
    {LedgerKind::Dlugi, "dlugi", "Długi / pożyczki", "dlugin", "długach / pożyczkach",
     "długach / pożyczkach"},
    {LedgerKind::Planowanie, "planowanie", "Planowanie", "planowanien", nullptr,
     "planowanych wydatkach"},
    {LedgerKind::Ror1, "konto", "ROR 1", "konton", "Rachunku Bankowym 1", "Rachunku Bankowym 1"},
    {LedgerKind::Ror2, "konto2", "ROR 2", "konton2", "Rachunku Bankowym 2", "Rachunku Bankowym 2"},
    {LedgerKind::Ror3, "konto3", "ROR 3", "konton3", "Rachunku Bankowym 3", "Rachunku Bankowym 3"},
};

QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

ExportDialog::ExportDialog(common::MessageDialogs& messages, const QString& objectName,
                           const QString& banner, const QString& plannedHint,
                           bool offersSpreadsheet, QWidget* parent)
    : QDialog(parent), messages_(messages) {
  setObjectName(objectName);
  setWindowTitle(QStringLiteral("Eksport danych"));
  setModal(true);
  auto* band = common::ui::dialogBand(banner);

  auto* ok = new QPushButton(QStringLiteral("&OK"));
  ok->setObjectName("ok");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Anuluj"));
  cancel->setObjectName("anuluj");
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* columns = new QHBoxLayout;
  QWidget* names = buildNames(plannedHint);
  if (offersSpreadsheet) {
    spreadsheet_ = new QCheckBox(utf8("UTF-8 z nagłówkiem"));
    spreadsheet_->setObjectName("utf8");
    spreadsheet_->setToolTip(
        utf8("Plik dla arkusza kalkulacyjnego: UTF-8, wiersz tytułów kolumn, średniki "
             "i przecinek dziesiętny"));
    // The box goes under the last ledger row of the names grid; the static_cast relies on
    // buildNames giving the panel a QGridLayout.
    static_cast<QGridLayout*>(names->layout())->addWidget(spreadsheet_, kLedgerCount + 1, 0, 1, 2);
  }
  columns->addWidget(names);
  // Stretch 1 gives the folder column all the width the names column leaves.
  columns->addWidget(buildFolders(), 1);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 10);
  body->addLayout(columns);
  body->addLayout(buttons);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->addWidget(band);
  root->addLayout(body);
  setFixedSize(640, 430);
  // Tab follows the layout: each box and its name, the folders, the buttons.
  QWidget* previous = nullptr;
  // Runs in kAllLedgers order, pairing each box with its name field; the first widget has no
  // predecessor.
  for (const LedgerKind kind : kAllLedgers) {
    for (QWidget* next :
         {static_cast<QWidget*>(boxes_[slot(kind)]), static_cast<QWidget*>(names_[slot(kind)])}) {
      if (previous) setTabOrder(previous, next);
      previous = next;
    }
  }
  if (spreadsheet_) {
    setTabOrder(previous, spreadsheet_);
    previous = spreadsheet_;
  }
  setTabOrder(previous, folders_);
  setTabOrder(folders_, places_);
  setTabOrder(places_, ok);
  setTabOrder(ok, cancel);
  boxes_[0]->setFocus();
}

QWidget* ExportDialog::buildNames(const QString& plannedHint) {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Nazwy plików:")), 0, 1);
  // A name is one file in the chosen folder: no folder separators.
  auto* validator = new QRegularExpressionValidator(QRegularExpression("[^/]*"), this);
  int row = 1;
  for (const LedgerSpec& spec : kLedgers) {
    auto* box = new QCheckBox(utf8(spec.caption));
    box->setObjectName(spec.box);
    box->setChecked(true);
    box->setToolTip(spec.boxHint ? utf8("Zaznacz jeśli chcesz eksportować informację o ") +
                                       utf8(spec.boxHint)
                                 : plannedHint);
    // Each field starts with ExportChoice's default name for its ledger.
    auto* name = new QLineEdit(ExportChoice{}.names[slot(spec.kind)].c_str());
    name->setObjectName(spec.field);
    // One validator, parented to the dialog, serves every name field.
    name->setValidator(validator);
    name->setToolTip(utf8("nazwa eksportowanego pliku zawierającego informację o ") +
                     utf8(spec.nameHint));
    // The dialog filters this field's focus and mouse events; see eventFilter.
    name->installEventFilter(this);
    // textEdited fires on typing but not on setText, so only typing ticks the ledger.
    connect(name, &QLineEdit::textEdited, box, [box] { box->setChecked(true); });
    boxes_[slot(spec.kind)] = box;
    names_[slot(spec.kind)] = name;
    grid->addWidget(box, row, 0);
    grid->addWidget(name, row, 1);
    ++row;
  }
  grid->setRowStretch(row + 1, 1);
  return panel;
}

QWidget* ExportDialog::buildFolders() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Katalog:")));
  model_ = new QFileSystemModel(this);
  // Folders only, without . and .., read from the file system root down.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QDir::rootPath());
  folders_ = new QTreeView;
  folders_->setObjectName("katalog");
  folders_->setModel(model_);
  folders_->setHeaderHidden(true);
  // Only the name column stays; the model's size, type and date columns are hidden.
  for (int column = 1; column < model_->columnCount(); ++column) folders_->hideColumn(column);
  scrollTimer_ = new QTimer(this);
  scrollTimer_->setSingleShot(true);
  // Single shot: each start restarts the 50 ms wait, so a burst of loads ends in one scroll.
  scrollTimer_->setInterval(50);
  connect(scrollTimer_, &QTimer::timeout, this, [this] {
    folders_->scrollTo(folders_->currentIndex(), QAbstractItemView::PositionAtCenter);
  });
  places_ = new QComboBox;
  places_->setObjectName("dysk");
  chosenFolder_ = new QLabel;
  chosenFolder_->setObjectName("wybranyKatalog");
  chosenFolder_->setWordWrap(true);
  chosenFolder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(folders_, 1);
  layout->addWidget(places_);
  layout->addWidget(chosenFolder_);
  fillPlaces();
  // activated fires only on the user's pick; the place becomes the tree's root and is also
  // selected.
  connect(places_, &QComboBox::activated, this, [this](int index) {
    const QString path = places_->itemData(index).toString();
    folders_->setRootIndex(model_->index(path));
    pendingFolder_ = path;
    showPendingFolder();
  });
  // The model reads folders in the background: the chosen folder is shown
  // again as its parents arrive, until the user picks another one.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
    if (!pendingFolder_.isEmpty()) showPendingFolder();
  });
  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // Only a move the user makes in the tree drops the pending folder; the selection
            // showPendingFolder sets matches it, so later loads keep pulling towards it.
            if (folders_->hasFocus() && model_->filePath(current) != pendingFolder_) {
              pendingFolder_.clear();
            }
            showChosenFolder();
          });
  showChosenFolder();
  return panel;
}

void ExportDialog::showPendingFolder() {
  const QModelIndex index = model_->index(pendingFolder_);
  // Not read yet: nothing is selected, and the next directoryLoaded tries again.
  if (!index.isValid()) return;
  // Each ancestor is expanded so the folder becomes visible in the tree.
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
    folders_->expand(parent);
  }
  folders_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  // The model sorts what it has read a moment later; scroll once it settles.
  scrollTimer_->start();
}

// The places a folder can be chosen from: the root folder, the home folder
// and every mounted volume.
void ExportDialog::fillPlaces() {
  places_->addItem(QDir::rootPath(), QDir::rootPath());
  places_->addItem(QDir::homePath(), QDir::homePath());
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // The root volume is already first in the list.
    if (!volume.isValid() || !volume.isReady() || volume.isRoot()) continue;
    const QString path = volume.rootPath();
    // A volume mounted at the home folder or at an already listed path is not listed twice.
    if (places_->findData(path) >= 0) continue;
    const QString name = volume.displayName();
    // Shown as "name (path)" unless the name is the path; the path is the item's data.
    places_->addItem(name == path ? path : name + " (" + path + ")", path);
  }
}

QString ExportDialog::folder() const {
  const QModelIndex current = folders_->currentIndex();
  // No current index means no folder, not the root.
  return current.isValid() ? model_->filePath(current) : QString();
}

void ExportDialog::showChosenFolder() {
  const QString chosen = folder();
  chosenFolder_->setText(chosen.isEmpty() ? utf8("Folder: (nie wybrano)")
                                          : QStringLiteral("Folder: ") + chosen);
}

void ExportDialog::setFolder(const QString& path) {
  // Resets the view to the root and the first place before the new request, so an earlier pick
  // leaves no trace.
  folders_->setRootIndex(model_->index(QDir::rootPath()));
  places_->setCurrentIndex(0);
  folders_->selectionModel()->clearCurrentIndex();
  folders_->clearSelection();
  // cleanPath drops a trailing separator and . or .. parts, so the path compares equal to
  // model_->filePath in the currentChanged handler.
  pendingFolder_ = path.isEmpty() ? QString() : QDir::cleanPath(path);
  if (!pendingFolder_.isEmpty()) showPendingFolder();
  showChosenFolder();
}

// The tree scrolls to the chosen folder once it has its size.
void ExportDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Scrolling before the tree has its size would not centre the folder.
  scrollTimer_->start();
}

std::optional<LedgerKind> ExportDialog::ledgerOfField(QObject* field) const {
  for (const LedgerKind kind : kAllLedgers) {
    // A linear search; any object other than a name field matches no ledger.
    if (names_[slot(kind)] == field) return kind;
  }
  return std::nullopt;
}

// Entering a name field selects its text; leaving it empty unticks its
// ledger; a click into the expenses or income name ticks it.
bool ExportDialog::eventFilter(QObject* watched, QEvent* event) {
  const auto kind = ledgerOfField(watched);
  if (!kind) return QDialog::eventFilter(watched, event);
  QLineEdit* field = names_[slot(*kind)];
  switch (event->type()) {
    case QEvent::FocusIn:
      // Deferred to the event loop, so the selection is made after the focus change is handled; a
      // click would otherwise place the cursor and drop it.
      QTimer::singleShot(0, field, &QLineEdit::selectAll);
      break;
    case QEvent::FocusOut:
      if (field->text().isEmpty()) boxes_[slot(*kind)]->setChecked(false);
      break;
    case QEvent::MouseButtonPress:
      // Only these two tick on a click; the other ledgers tick only on typing.
      if (*kind == LedgerKind::Rozchod || *kind == LedgerKind::Przychod) {
        boxes_[slot(*kind)]->setChecked(true);
      }
      break;
    default:
      break;
  }
  // The event is never consumed, so the field still gets it.
  return QDialog::eventFilter(watched, event);
}

ExportChoice ExportDialog::currentChoice() const {
  ExportChoice choice;
  for (const LedgerKind kind : kAllLedgers) {
    choice.ticked[slot(kind)] = boxes_[slot(kind)]->isChecked();
    // Names and folder are converted to the file system's encoding before becoming std::string.
    choice.names[slot(kind)] = QFile::encodeName(names_[slot(kind)]->text()).toStdString();
  }
  choice.folder = QFile::encodeName(folder()).toStdString();
  // False for the text dialog, which has no such box.
  choice.spreadsheet = spreadsheet_ && spreadsheet_->isChecked();
  return choice;
}

void ExportDialog::accept() {
  const ExportChoice choice = currentChoice();
  // With nothing ticked, "&OK" closes without checks and ask() then returns none.
  if (choice.anyTicked()) {
    if (const auto problem = exportChoiceProblem(choice)) {
      // The dialog stays open behind the message so the names or folder can be corrected.
      messages_.showInfo(*problem, "Eksport danych");
      return;
    }
  }
  QDialog::accept();
}

std::optional<ExportChoice> ExportDialog::ask() {
  if (exec() != QDialog::Accepted) return std::nullopt;
  ExportChoice choice = currentChoice();
  // Ticks are read after exec, so a choice accepted with nothing ticked counts as cancelled.
  if (!choice.anyTicked()) return std::nullopt;
  return choice;
}

Teksport::Teksport(common::MessageDialogs& messages, QWidget* parent)
    : ExportDialog(messages, "Teksport", QStringLiteral("Zapisz dane jako tekst (*.txt)"),
                   utf8("Zaznacz jeśli chcesz eksportować informację o zaplanowanych wydatkach"),
                   false, parent) {}

// The CSV dialog is the one offering the "UTF-8 z nagłówkiem" box.
Teksport2::Teksport2(common::MessageDialogs& messages, QWidget* parent)
    : ExportDialog(messages, "Teksport2", QStringLiteral("Zapisz dane jako MS Excel (*.csv)"),
                   utf8("Zaznacz jeśli chcesz eksportować informację o planowanych wydatkach"),
                   true, parent) {}

}  // namespace budget::ui
