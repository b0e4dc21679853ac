/*
 * Builds the "Stan budżetu" page: a header with the day field and read-only owner and period
 * fields, the status grid, and a row of buttons. recompute reads the session, computes the status
 * on the typed day and replaces all lines in the model. The grid's copy and select-all requests
 * come back here, and copying takes the selected span of rows straight from the model's lines. An
 * event filter on the day field's edit turns focus changes and Enter into a recompute, and
 * "Całkowity Stan budżetu" writes the latest ledger day into the field before recomputing.
 */
#include "budget/analysis/ui/budget_status_tab.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "budget/analysis/grid_text.h"
#include "budget/analysis/ui/analysis_grid.h"
#include "budget/analysis/ui/analysis_models.h"
#include "common/date_text.h"
#include "common/ui/date_field.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::toQt;

constexpr int kRowHeight = 20;

void setHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

QLineEdit* readOnlyField(const QString& name, const QString& hint, QWidget* parent) {
  // Each field shows "b.d." until recompute writes it; the period field keeps it while the current
  // period lies outside 1 to kMaxPeriods.
  auto* field = new QLineEdit(QStringLiteral("b.d."), parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  setHint(field, hint);
  return field;
}

}  // namespace

BudgetStatusTab::BudgetStatusTab(Session& session, const common::Formats& formats,
                                 common::MessageDialogs& messages, QWidget* parent)
    : QWidget(parent),
      session_(session),
      formats_(formats),
      messages_(messages),
      model_(new BudgetStatusModel(formats.decimalSeparator(), this)),
      grid_(new AnalysisGrid({kStatusGridFactors.begin(), kStatusGridFactors.end()}, kRowHeight,
                             this)) {
  setObjectName(QStringLiteral("Stan budżetu"));
  grid_->setObjectName(QStringLiteral("stankonta"));
  grid_->setModel(model_);
  // The model is set before selectFirstRow, which needs rows to put the current row on.
  grid_->selectFirstRow();
  connect(grid_, &AnalysisGrid::copyRequested, this, &BudgetStatusTab::copySelection);
  connect(grid_, &AnalysisGrid::selectAllRequested, this, &BudgetStatusTab::selectAll);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(buildHeader());
  layout->addWidget(grid_, 1);
  layout->addWidget(buildButtons());
}

QWidget* BudgetStatusTab::buildHeader() {
  auto* header = new QWidget(this);
  day_ = new common::ui::DateField(formats_, QStringLiteral("stannadzien"),
                                   QStringLiteral("DateTimePicker1"), header);
  // The day starts at today, so the first recompute shows the status as of now.
  day_->setText(toQt(common::todayText(formats_).view()));
  setHint(day_->edit(), QStringLiteral("Na jaką datę sporządzić podsumowanie budżetu?"));
  // This object sees the edit's events first; eventFilter below decides when they recompute.
  day_->edit()->installEventFilter(this);
  owner_ = readOnlyField(QStringLiteral("stanuzytkownik"),
                         QStringLiteral("Nazwa właściciela edytowanej bazy"), header);
  periodName_ = readOnlyField(QStringLiteral("stanokres"),
                              QStringLiteral("Nazwa otwartego okresu księgowania"), header);

  // Two rows, so that a long owner name shows whole beside the day and the
  // period at any window width.
  auto* rows = new QGridLayout(header);
  rows->setContentsMargins(0, 0, 0, 0);
  const auto labelled = [&](const QString& text, QWidget* field, int row, int column, int span) {
    auto* label = new QLabel(text, header);
    // The label becomes the field's buddy, and the field takes span columns to the right of its
    // label.
    label->setBuddy(field);
    rows->addWidget(label, row, column);
    rows->addWidget(field, row, column + 1, 1, span);
  };
  labelled(QStringLiteral("Stan budżetu na dzień:"), day_, 0, 0, 1);
  labelled(QStringLiteral("Bieżący okres księgowania:"), periodName_, 0, 2, 1);
  labelled(QStringLiteral("Użytkownik:"), owner_, 1, 0, 3);
  // Column 3 holds the period field, so it takes the spare width while the labels and the day
  // field keep their natural size; the owner field spans columns 1 to 3.
  rows->setColumnStretch(3, 1);
  return header;
}

QWidget* BudgetStatusTab::buildButtons() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  const auto button = [&](const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, box);
    b->setObjectName(QString::fromLatin1(name));
    setHint(b, hint);
    row->addWidget(b);
    return b;
  };
  connect(button("odswiez", QStringLiteral("&Odśwież"),
                 QStringLiteral("Ponowne sporządzenie podsumowania budżetu")),
          &QPushButton::clicked, this, &BudgetStatusTab::recompute);
  connect(button("calkowity", QStringLiteral("Całkowity Stan budżetu"),
                 QStringLiteral("Stan budżetu w odniesieniu do całego Okresu księgowania")),
          &QPushButton::clicked, this, &BudgetStatusTab::showLatestDay);
  // The stretch pushes "Drukuj" and "Pomoc" to the right end of the row.
  row->addStretch(1);
  connect(button("drukuj", QStringLiteral("Drukuj"),
                 QStringLiteral("Otwiera panel wydruku wskazanych danych")),
          &QPushButton::clicked, this, &BudgetStatusTab::printRequested);
  connect(button("pomoc", QStringLiteral("Pomoc"), QStringLiteral("Pomoc")), &QPushButton::clicked,
          this, &BudgetStatusTab::helpRequested);
  return box;
}

void BudgetStatusTab::recompute() {
  if (!session_.databaseOpen) return;  // the day field keeps its events without a database
  // A name longer than its field shows its start.
  owner_->setText(toQt(session_.db().ownerName.view()));
  owner_->setCursorPosition(0);
  // The period name is set only for a period from 1 to kMaxPeriods; otherwise the field keeps its
  // previous text.
  const int period = session_.currentPeriod;
  if (period >= 1 && period <= kMaxPeriods) {
    periodName_->setText(toQt(session_.db().periodEntry(period).name.view()));
    periodName_->setCursorPosition(0);
  }
  // The day goes to ComputeBudgetStatus as typed, blank or incomplete, without a check here.
  const std::string day = common::ui::fromQt(day_->text());
  model_->setLines(
      budgetStatusLines(ComputeBudgetStatus(session_.period(), day), formats_.decimalSeparator()));
}

void BudgetStatusTab::copySelection() {
  const auto [first, last] = grid_->selectedRows();
  // -1 means there is no current row; otherwise first and last bound the span, so rows 2 to 4 copy
  // 3 lines starting at lines()[2].
  if (first < 0) return;
  const std::span<const StatusLineTexts> lines(model_->lines().data() + first,
                                               static_cast<std::size_t>(last - first + 1));
  // The copy comes from the model's lines rather than from display data, so the blanks the model
  // adds for display are left out.
  QApplication::clipboard()->setText(toQt(gridCopyText(lines)));
}

void BudgetStatusTab::selectAll() { grid_->selectAll(); }

void BudgetStatusTab::focusGrid() { grid_->setFocus(); }

void BudgetStatusTab::showLatestDay() {
  const std::optional<DateText> latest = latestLedgerDate(session_.period());
  // With no ledger date the day stays as it was and an information box is shown instead.
  if (!latest) {
    messages_.showInfo(noStatusDataMessage(), noStatusDataTitle());
    return;
  }
  day_->setText(toQt(latest->view()));
  // Setting the text raises no focus or key event, so the filter would not recompute; it is called
  // here.
  recompute();
}

// Entering or leaving the day field recomputes the status; the focus stays
// where the user put it. The focus passing to the calendar drop-down or to
// another window and back is no entry: a picked day waits for the field to
// be left, Enter or "&Odśwież". Enter is caught here because the masked edit
// reports it only for a complete date, and an incomplete day must show zeros.
bool BudgetStatusTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched != day_->edit()) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Any other reason, such as Tab, a mouse click or a mnemonic, recomputes both when the field
    // gains the focus and when it loses it.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) recompute();
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) recompute();
  }
  // The event is always passed on, so the edit still gets its focus and key events after the
  // recompute.
  return QWidget::eventFilter(watched, event);
}

}  // namespace budget::ui
