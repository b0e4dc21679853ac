/*
 * Builds and runs the modal preview dialog for one import. exec binds the dialog to an
 * ImportPreview and its reread callback, puts a fresh ImportRowsModel on the table, and copies the
 * preview's options into the settings combos. A user change there calls settingsChanged, which
 * rebuilds StatementOptions from the combos, rereads the file and either resets the model or shows
 * the error. The selection bar applies tick, kind, mirror and group changes to the selected lines
 * through the model. filling_ keeps combo updates made in code from triggering rereads.
 */
#include "budget/import/ui/timportwyciagu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <set>

#include "budget/import/ui/import_rows_model.h"
#include "budget/ledgers/bank_accounts.h"
#include "budget/ledgers/ledger_texts.h"
#include "common/ui/dialog_band.h"
#include "common/ui/palette_roles.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

// The columns the user can point at, with the layout field each sets.
struct ColumnRole {
  const char* objectName;
  const char* label;
};
// Entry i of this table and entry i of layoutFields describe the same combo, so both must keep the
// same order.
constexpr ColumnRole kColumnRoles[] = {
    {"kolumnaData", "Data"},        {"kolumnaKwota", "Kwota"},
    {"kolumnaStrona", "Obciążenie/Uznanie"}, {"kolumnaObciazenia", "Obciążenia"},
    {"kolumnaUznania", "Uznania"},  {"kolumnaKontrahent", "Kontrahent"},
    {"kolumnaOpis", "Opis"},        {"kolumnaOpis2", "Opis (cd.)"},
    {"kolumnaRodzaj", "Rodzaj operacji"},
};

// A null entry marks the first description column, which lives in layout.description[0] and is
// handled by the callers. description2 holds description[1].
std::array<int*, std::size(kColumnRoles)> layoutFields(CsvLayout& layout, int& description2) {
  return {&layout.date, &layout.amount, &layout.direction, &layout.debit, &layout.credit,
          &layout.counterparty, nullptr, &description2, &layout.operationType};
}

QString formatName(StatementFormat format) {
  switch (format) {
    case StatementFormat::Mt940:
      return QStringLiteral("MT940");
    case StatementFormat::Camt053:
      return QStringLiteral("camt.053 (XML)");
    case StatementFormat::Csv:
      break;
  }
  return QStringLiteral("CSV");
}

}  // namespace

Timportwyciagu::Timportwyciagu(const Session& session, const common::Formats& formats,
                               QWidget* parent)
    : QDialog(parent), session_(session), formats_(formats) {
  setObjectName("Timportwyciagu");
  setWindowTitle(QStringLiteral("Import wyciągu"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(common::ui::dialogBand(QStringLiteral("Import wyciągu bankowego")));
  fileLabel_ = new QLabel;
  fileLabel_->setObjectName("plik");
  fileLabel_->setWordWrap(true);
  layout->addWidget(fileLabel_);
  layout->addWidget(buildSettings());
  error_ = new QLabel;
  error_->setObjectName("blad");
  error_->setWordWrap(true);
  common::ui::useWarningText(error_);
  error_->hide();
  layout->addWidget(error_);
  table_ = new QTableView;
  table_->setObjectName("operacje");
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Fixed row heights taken from the font avoid measuring every row of a long statement.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Column widths from the first lines only: a statement of 10,000 lines
  // still opens at once.
  table_->horizontalHeader()->setResizeContentsPrecision(100);
  layout->addWidget(table_, 1);
  layout->addWidget(buildSelectionBar());
  auto* bottom = new QHBoxLayout;
  status_ = new QLabel;
  status_->setObjectName("podsumowanie");
  bottom->addWidget(status_, 1);
  auto* buttons = new QDialogButtonBox;
  import_ = buttons->addButton(QStringLiteral("&Importuj"), QDialogButtonBox::AcceptRole);
  import_->setObjectName("importuj");
  buttons->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole)->setObjectName("anuluj");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  bottom->addWidget(buttons);
  layout->addLayout(bottom);
  resize(980, 620);
}

QComboBox* Timportwyciagu::addCombo(const char* objectName, const QString& label, QWidget* box,
                                    int column, int row) {
  // Assumes the box already has a grid layout; buildSettings creates it before the first call.
  auto* grid = static_cast<QGridLayout*>(box->layout());
  auto* combo = new QComboBox;
  combo->setObjectName(objectName);
  auto* caption = new QLabel(label);
  caption->setBuddy(combo);
  // Each logical row takes two grid rows: the caption above, the combo below.
  grid->addWidget(caption, row * 2, column);
  grid->addWidget(combo, row * 2 + 1, column);
  // activated fires only when the user makes a choice, not on setCurrentIndex; filling_ covers the
  // remaining updates made in code.
  connect(combo, &QComboBox::activated, this, &Timportwyciagu::settingsChanged);
  return combo;
}

QWidget* Timportwyciagu::buildSettings() {
  auto* box = new QGroupBox(QStringLiteral("Odczyt pliku (rozpoznany; można poprawić)"));
  new QGridLayout(box);
  encoding_ = addCombo("kodowanie", QStringLiteral("&Kodowanie"), box, 0, 0);
  // The items follow the TextEncoding enum order, because the index is cast to and from it.
  encoding_->addItems({"Windows-1250", "ISO-8859-2", "UTF-8"});
  separator_ = addCombo("separator", QStringLiteral("&Separator"), box, 1, 0);
  separator_->addItems({QStringLiteral("średnik ;"), QStringLiteral("tabulator"),
                        QStringLiteral("przecinek ,")});
  decimalMark_ = addCombo("znakDziesietny", QStringLiteral("&Znak dziesiętny"), box, 2, 0);
  decimalMark_->addItems({QStringLiteral("przecinek ,"), QStringLiteral("kropka .")});
  dateOrder_ = addCombo("formatDaty", QStringLiteral("&Format daty"), box, 3, 0);
  // The items follow the DateFieldOrder enum order for the same reason.
  dateOrder_->addItems({"dd-mm-rrrr", "mm-dd-rrrr", "rrrr-mm-dd"});
  int column = 0;
  for (const ColumnRole& role : kColumnRoles) {
    // Five combos per row: the nine column roles fill two rows below the four read settings.
    columnCombos_.push_back(addCombo(role.objectName, QString::fromUtf8(role.label), box,
                                     column % 5, 1 + column / 5));
    ++column;
  }
  return box;
}

QWidget* Timportwyciagu::buildSelectionBar() {
  auto* box = new QGroupBox(QStringLiteral("Zaznaczone wiersze"));
  auto* row = new QHBoxLayout(box);
  auto* tick = new QPushButton(QStringLiteral("Importuj &zaznaczone"));
  tick->setObjectName("zaznacz");
  auto* untick = new QPushButton(QStringLiteral("&Pomiń zaznaczone"));
  untick->setObjectName("odznacz");
  connect(tick, &QPushButton::clicked, this, [this] { model_->setTicked(selectedRows(), true); });
  connect(untick, &QPushButton::clicked, this, [this] { model_->setTicked(selectedRows(), false); });
  kind_ = new QComboBox;
  kind_->setObjectName("rodzaj");
  // Position p in this list stands for operation code p + 1, as the handler below assumes.
  for (int code = 1; code <= kBankOperationCount; ++code) {
    kind_->addItem(toQt(bankOperationName(static_cast<std::uint8_t>(code))));
  }
  connect(kind_, &QComboBox::activated, this, [this](int position) {
    model_->setKind(selectedRows(), static_cast<std::uint8_t>(position + 1));
  });
  mirror_ = new QCheckBox(QStringLiteral("Dopisz również do Przychodów / Rozchodów"));
  mirror_->setObjectName("dodajAuto");
  connect(mirror_, &QCheckBox::clicked, this,
          [this](bool on) { model_->setMirror(selectedRows(), on); });
  group_ = new QComboBox;
  group_->setObjectName("dodajAutoCombo");
  connect(group_, &QComboBox::activated, this, [this](int position) {
    model_->setGroup(selectedRows(), groupCodeFromIndex(position));
  });
  row->addWidget(tick);
  row->addWidget(untick);
  row->addWidget(new QLabel(QStringLiteral("Rodzaj operacji:")));
  row->addWidget(kind_);
  row->addWidget(mirror_);
  row->addWidget(new QLabel(QStringLiteral("Grupa wydatków:")));
  row->addWidget(group_);
  return box;
}

bool Timportwyciagu::exec(ImportPreview& preview, const PreviewReread& reread) {
  preview_ = &preview;
  reread_ = &reread;
  readFailed_ = false;
  error_->hide();
  // Each run gets a new model, because the model holds a reference to that run's preview.
  delete model_;
  model_ = new ImportRowsModel(preview, session_.db().groupNames, session_.period(), formats_, this);
  connect(model_, &ImportRowsModel::tickedCountChanged, this, &Timportwyciagu::updateStatus);
  table_->setModel(model_);
  group_->clear();
  for (int position = 0; position < kUserGroupCount; ++position) {
    group_->addItem(toQt(groupName(session_.db().groupNames, groupCodeFromIndex(position))));
  }
  fillFromPreview();
  table_->resizeColumnsToContents();
  updateStatus();
  // Import is refused after a failed reread even when the dialog closes by accept.
  const bool accepted = QDialog::exec() == QDialog::Accepted && !readFailed_;
  // After the table is detached and the pointers cleared, settingsChanged and updateStatus return
  // early until the next exec.
  table_->setModel(nullptr);
  preview_ = nullptr;
  reread_ = nullptr;
  return accepted;
}

void Timportwyciagu::fillFromPreview() {
  filling_ = true;
  const StatementOptions& options = preview_->options;
  QString text = QStringLiteral("Plik: %1    Format: %2    Import do: %3")
                     .arg(QString::fromStdString(preview_->fileName), formatName(options.format),
                          toQt(ledgerTabName(preview_->target)));
  if (!preview_->statement.accountNumber.empty()) {
    text += QStringLiteral("    Rachunek w pliku: ") + toQt(preview_->statement.accountNumber);
  }
  if (!preview_->profileName.empty()) {
    text += QStringLiteral("    Odczyt: ") + toQt(preview_->profileName);
  }
  if (preview_->span) {
    text += QStringLiteral("\nOkres: %1 - %2").arg(toQt(preview_->span->first), toQt(preview_->span->last));
  }
  fileLabel_->setText(text);
  // Encoding stays enabled for every format, while separator, decimal mark and date order apply to
  // CSV only.
  encoding_->setCurrentIndex(static_cast<int>(options.csv.encoding));
  const bool csv = options.format == StatementFormat::Csv;
  // Any separator other than ';' or tab is shown as the comma.
  separator_->setCurrentIndex(options.csv.separator == ';' ? 0 : options.csv.separator == '\t' ? 1 : 2);
  decimalMark_->setCurrentIndex(options.csv.decimalMark == '.' ? 1 : 0);
  dateOrder_->setCurrentIndex(static_cast<int>(options.csv.dateOrder));
  for (QComboBox* combo : {separator_, decimalMark_, dateOrder_}) combo->setEnabled(csv);
  fillColumnCombos();
  filling_ = false;
}

void Timportwyciagu::fillColumnCombos() {
  const StatementOptions& options = preview_->options;
  CsvLayout layout = options.layout;
  int description2 = layout.description.size() > 1 ? layout.description[1] : -1;
  const auto fields = layoutFields(layout, description2);
  for (std::size_t i = 0; i < columnCombos_.size(); ++i) {
    QComboBox* combo = columnCombos_[i];
    combo->clear();
    combo->addItem(QStringLiteral("(brak)"));
    for (const std::string& name : options.columnNames) combo->addItem(toQt(name));
    // Positions are shifted by one because position 0 is "(brak)": -1 selects it, and column 0
    // selects the first column name.
    const int column = fields[i] ? *fields[i] : (layout.description.empty() ? -1 : layout.description[0]);
    combo->setCurrentIndex(column + 1);
    combo->setEnabled(options.format == StatementFormat::Csv);
  }
}

StatementOptions Timportwyciagu::optionsFromFields() const {
  StatementOptions options = preview_->options;
  options.csv.encoding = static_cast<TextEncoding>(encoding_->currentIndex());
  static constexpr char kSeparators[] = {';', '\t', ','};
  options.csv.separator = kSeparators[separator_->currentIndex()];
  options.csv.decimalMark = decimalMark_->currentIndex() == 1 ? '.' : ',';
  options.csv.dateOrder = static_cast<DateFieldOrder>(dateOrder_->currentIndex());
  int description2 = -1;
  const auto fields = layoutFields(options.layout, description2);
  int description1 = -1;
  for (std::size_t i = 0; i < columnCombos_.size(); ++i) {
    // Position 0 ("(brak)") becomes -1, meaning no column.
    const int column = columnCombos_[i]->currentIndex() - 1;
    if (fields[i]) *fields[i] = column;
    else description1 = column;
  }
  // The list is rebuilt from the two description combos, leaving out those set to "(brak)", so it
  // holds zero, one or two columns.
  options.layout.description.clear();
  for (const int column : {description1, description2}) {
    if (column >= 0) options.layout.description.push_back(column);
  }
  return options;
}

void Timportwyciagu::settingsChanged() {
  if (filling_ || !preview_) return;
  const auto failure = (*reread_)(*preview_, optionsFromFields());
  readFailed_ = failure.has_value();
  error_->setVisible(readFailed_);
  // On failure the earlier rows stay in the table, and updateStatus disables Import while the
  // error shows.
  if (failure) {
    error_->setText(toQt(*failure));
  } else {
    // A new encoding or separator can bring new column names and a new layout, so the model is
    // reset and the column combos are refilled.
    model_->rowsReplaced();
    filling_ = true;
    fillColumnCombos();
    filling_ = false;
  }
  updateStatus();
}

std::vector<int> Timportwyciagu::selectedRows() const {
  std::set<int> rows;
  // selectedIndexes gives one index per cell of a selected row; the set removes the repeats and
  // sorts the row numbers.
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) rows.insert(index.row());
  // With no selection the current row is used; with neither, the list is empty and the setters
  // change nothing.
  if (rows.empty() && table_->currentIndex().isValid()) rows.insert(table_->currentIndex().row());
  return {rows.begin(), rows.end()};
}

void Timportwyciagu::updateStatus() {
  if (!preview_) return;
  status_->setText(QStringLiteral("Do importu: %1 z %2 operacji")
                       .arg(model_->tickedCount())
                       .arg(preview_->rows.size()));
  // Import needs a file read without error and at least one ticked row.
  import_->setEnabled(!readFailed_ && model_->tickedCount() > 0);
}

}  // namespace budget::ui
