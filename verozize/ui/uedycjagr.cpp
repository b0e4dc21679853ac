/*
 * Builds the kind editor: a table of kind rows copied from the register, whose names and price
 * texts are edited in place. The rows are written back by applyKindRows only after OK passes the
 * price check. The model holds the rows and reformats every price whenever the current cell moves,
 * and the delegate limits what the cell editors accept. Restoring defaults writes straight to the
 * register and reloads the rows. changed_ records either kind of change for the caller.
 */
#include "verozize/ui/uedycjagr.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"
#include "common/ui/message_dialogs.h"

namespace verozize::ui {
namespace {

enum Column { NumberColumn, NameColumn, PriceColumn, ColumnCount };

// Cell editors take at most 30 characters for a name, and only characters
// the kinds file can store.
class KindCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    // Only line-edit editors get the limits; any other editor the base delegate makes is returned
    // unchanged.
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* field = qobject_cast<QLineEdit*>(editor)) {
      common::ui::restrictToCp1250(field);
      // setData also cuts names to this length, for text that arrives without this editor.
      if (index.column() == NameColumn) field->setMaxLength(static_cast<int>(kKindNameMax));
    }
    return editor;
  }
};

}  // namespace

KindRowsModel::KindRowsModel(char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(decimalSeparator) {}

void KindRowsModel::setRows(std::vector<KindRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void KindRowsModel::normalizePrices() {
  // Each price text is replaced by normalizePriceText's result. Then one dataChanged covers the
  // price column from row 0 to the last row.
  for (KindRow& row : rows_) row.priceText = normalizePriceText(row.priceText, decimalSeparator_);
  // An empty model has no index to report, so no signal is sent.
  if (!rows_.empty()) {
    emit dataChanged(index(0, PriceColumn), index(static_cast<int>(rows_.size()) - 1, PriceColumn));
  }
}

int KindRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int KindRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant KindRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const KindRow& row = rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue((index.column() == NameColumn ? Qt::AlignLeft : Qt::AlignRight) |
                               Qt::AlignVCenter);
  }
  if (role == Qt::BackgroundRole && index.column() == NumberColumn) {
    // The number column is painted in the button colour, which sets it apart from the editable
    // cells.
    return QPalette().brush(QPalette::Button);
  }
  // The edit role gives the bare text, without the display padding or the " zł " suffix. An editor
  // therefore opens on just the name or the price figures.
  const bool edit = role == Qt::EditRole;
  if (role != Qt::DisplayRole && !edit) return {};
  switch (index.column()) {
    case NumberColumn:
      // The number comes from the row's position, not from the row data: row 0 shows "1 ".
      return QString::number(index.row() + 1) + " ";
    case NameColumn:
      return (edit ? QString() : QString(" ")) + common::ui::toQt(row.name);
    case PriceColumn:
      return common::ui::toQt(row.priceText) + (edit ? QString() : QString(" zł "));
    default:
      return {};
  }
}

bool KindRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || index.column() == NumberColumn) return false;
  KindRow& row = rows_[static_cast<std::size_t>(index.row())];
  std::string text = common::ui::fromQt(value.toString());
  if (index.column() == NameColumn) {
    // The cut counts bytes of the converted string, keeping at most kKindNameMax of them.
    text.resize(std::min(text.size(), kKindNameMax));
    row.name = text;
  } else {
    // A price is stored as typed and is only reformatted when the current cell changes.
    row.priceText = text;
  }
  emit dataChanged(index, index);
  return true;
}

Qt::ItemFlags KindRowsModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() != NumberColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant KindRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kTitles[ColumnCount] = {"Nr", "Nazwa", "Cena jednostki"};
  return section >= 0 && section < ColumnCount ? QString(kTitles[section]) : QVariant();
}

Tedycjagrup::Tedycjagrup(MeterRegister& data, common::MessageDialogs& messages,
                         const common::Formats& formats, QWidget* parent)
    : QDialog(parent),
      data_(data),
      messages_(messages),
      formats_(formats),
      model_(new KindRowsModel(formats.decimalSeparator(), this)),
      grupy_(new QTableView) {
  setObjectName("Tedycjagrup");
  setWindowTitle("Verozize");
  grupy_->setObjectName("grupy");
  grupy_->setModel(model_);
  grupy_->setItemDelegate(new KindCellDelegate(grupy_));
  grupy_->verticalHeader()->hide();
  grupy_->verticalHeader()->setDefaultSectionSize(20);
  // These widths are summed again in setFixedWidth below, so the two places have to change
  // together.
  grupy_->setColumnWidth(NumberColumn, 29);
  grupy_->setColumnWidth(NameColumn, 233);
  grupy_->setColumnWidth(PriceColumn, 100);
  grupy_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Any key typed on a cell starts editing it, besides a double click and the platform's edit key.
  grupy_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  QPalette tooltip = grupy_->palette();
  tooltip.setColor(QPalette::Base, QPalette().color(QPalette::ToolTipBase));
  tooltip.setColor(QPalette::Text, QPalette().color(QPalette::ToolTipText));
  grupy_->setPalette(tooltip);
  grupy_->setFixedWidth(29 + 233 + 100 + 2 * grupy_->frameWidth() + 20);
  grupy_->setMinimumHeight(420);
  // Moving the current cell, by key or mouse, reformats every price. A price just typed is
  // therefore shown normalized as soon as the cursor moves on.
  connect(grupy_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { model_->normalizePrices(); });

  auto* help = new QLabel(
      "Aby zmienić nazwę licznika kliknij na interesującą Cię pozycję w tabeli po lewo, zmień "
      "opis a następnie zatwierdź zmianę klawiszem <ENTER>");
  help->setObjectName("pomoc");
  help->setWordWrap(true);
  help->setFixedWidth(180);
  auto* ok = new QPushButton("&OK");
  ok->setObjectName("ok");
  auto* restore = new QPushButton("Przywróć domyślne");
  restore->setObjectName("domyslne");
  restore->setToolTip("Przywróć domyślne nazwy grup wydatków");
  auto* cancel = new QPushButton("Anuluj");
  cancel->setObjectName("anuluj");
  // Enter belongs to the grid, where it confirms a cell's new text; it never
  // closes the editor by itself.
  for (QPushButton* button : {ok, restore, cancel}) button->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(restore, &QPushButton::clicked, this, &Tedycjagrup::restoreDefaults);

  auto* side = new QVBoxLayout;
  side->addWidget(help);
  side->addStretch();
  side->addWidget(ok);
  side->addWidget(restore);
  side->addWidget(cancel);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(12, 8, 12, 0);
  body->addWidget(grupy_);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  layout->addWidget(common::ui::dialogBand("Rodzaje liczników - edycja"));
  layout->addLayout(body);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool Tedycjagrup::editKinds() {
  changed_ = false;
  // The rows are copied from the register each time the editor opens, and edits stay in the model
  // until OK.
  model_->setRows(kindRows(data_, formats_.decimalSeparator()));
  grupy_->setCurrentIndex(model_->index(0, NameColumn));
  grupy_->setFocus();
  // A cancel returns false but leaves changed_ as restoreDefaults may have set it, because the
  // defaults were already written to the register.
  if (exec() != QDialog::Accepted) return false;
  applyKindRows(data_, model_->rows());
  changed_ = true;
  return true;
}

void Tedycjagrup::accept() {
  // refuseUnstorablePrice returns the 1-based number of a refused row. For example, row 3 makes
  // the price cell of grid row 2 current.
  const auto refused = refuseUnstorablePrice(model_->rows(), messages_);
  if (!refused) return QDialog::accept();
  grupy_->setCurrentIndex(model_->index(*refused - 1, PriceColumn));
  grupy_->setFocus();
}

void Tedycjagrup::restoreDefaults() {
  // When restoreDefaultKinds returns false, the grid and changed_ stay as they were.
  if (!restoreDefaultKinds(data_, messages_)) return;
  changed_ = true;
  // Reloading replaces the rows, so any edits not yet confirmed with OK are dropped in favour of
  // the defaults.
  model_->setRows(kindRows(data_, formats_.decimalSeparator()));
}

}  // namespace verozize::ui
