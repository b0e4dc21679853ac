/*
 * Runs the notes window: a date field, a read-only note number and a memo, over a NotesPager that
 * does the paging and storing. The paging buttons hand the pager what is on screen (onScreen) and
 * then show what it returns, so the note being left is handed over before the next one appears.
 * done hands the note over the same way on closing. clearNote leaves the decision to clear to the
 * pager. keepWithinLimit runs on every text change and trims the memo to the stored limit. Until
 * run is called the number shows "b.d." and the fields stay empty.
 */
#include "budget/notebook/ui/notatnik.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "budget/notebook/ui/notebook_widgets.h"
#include "common/ui/date_field.h"
#include "common/ui/dialog_band.h"
#include "common/ui/field_checks.h"
#include "common/ui/qtext.h"

namespace budget::ui {
namespace {

using common::ui::fromQt;
using common::ui::toQt;

// The limit is measured with storedNoteLength; the status notice spells out the same number, so
// the two must change together.
constexpr int kNoteLimit = 255;

}  // namespace

int storedNoteLength(const QString& memoText) {
  // The converted string gives the Windows-1250 byte count, and each '\n' adds one more so a break
  // counts as CR LF; e.g. "ab\ncd" converts to 5 bytes, plus 1 for the break, giving 6.
  return static_cast<int>(fromQt(memoText).size()) + static_cast<int>(memoText.count('\n'));
}

Tnotatnik::Tnotatnik(Notes& notes, const common::Formats& formats,
                     common::MessageDialogs& messages, QWidget* parent)
    : QDialog(parent),
      pager_(notes, formats),
      messages_(messages),
      termin_(new common::ui::DateField(formats, "termin", "DateTimePicker1")),
      number_(new QLineEdit("b.d.")),
      text_(new QPlainTextEdit),
      prev_(pagingButton("<<", "prev", "Poprzednia notatka z listy notatek")),
      next_(pagingButton(">>", "next", "Następna notatka z listy notatek")),
      print_(notebookButton("  Drukuj          ", "SpeedButton17",
                            "Otwiera panel wydruku wskazanych danych")),
      clear_(notebookButton("  Wyczyść      ", "usun", "Czyści bieżącą notatkę")),
      ok_(notebookButton("    &OK          ", "ok")),
      help_(notebookButton("  Pomoc      ", "pomoc", "Pomoc")) {
  setObjectName("Tnotatnik");
  termin_->edit()->setToolTip(
      "Termin od kiedy notatka nabiera ważności. Po tej dacie tej program bedzie wyświetlał "
      "przypomnienie o notatce");
  number_->setObjectName("ilosc_n");
  number_->setReadOnly(true);
  number_->setFixedWidth(40);
  number_->setBackgroundRole(QPalette::ToolTipBase);
  number_->setStyleSheet("background: palette(tool-tip-base);");
  number_->setToolTip("Numer edytowanej notatki z listy notatek (od 1 do 30)");
  text_->setObjectName("notatka");
  // Tab moves focus out of the memo instead of typing a tab, so the tab order set in buildLayout
  // reaches the buttons.
  text_->setTabChangesFocus(true);
  // Only characters the Windows-1250 count in storedNoteLength can measure may be typed.
  common::ui::restrictToCp1250(text_);
  buildLayout();
  // This comes after buildLayout because makeFixedToolWindow fixes the size only when the dialog
  // already has a layout.
  makeFixedToolWindow(this, "Notatki");

  // Typing and pasting both pass the limit check, and so do setPlainText in showNote and clear in
  // clearNote; a loaded note over the limit is trimmed as soon as it is shown.
  connect(text_, &QPlainTextEdit::textChanged, this, &Tnotatnik::keepWithinLimit);
  // onScreen is evaluated before the pager moves, so the note being left is handed over first,
  // then the returned note is shown.
  connect(prev_, &QPushButton::clicked, this, [this] { showNote(pager_.previous(onScreen())); });
  connect(next_, &QPushButton::clicked, this, [this] { showNote(pager_.next(onScreen())); });
  connect(clear_, &QPushButton::clicked, this, &Tnotatnik::clearNote);
  connect(print_, &QPushButton::clicked, this, &Tnotatnik::printRequested);
  connect(help_, &QPushButton::clicked, this, &Tnotatnik::helpRequested);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void Tnotatnik::buildLayout() {
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel("Termin notatki:"), 0, 0);
  fields->addWidget(termin_, 0, 1);
  // Column 2 takes the spare width, keeping the date at the left and the number at the right.
  fields->setColumnStretch(2, 1);
  fields->addWidget(new QLabel("Numer notatki:"), 0, 3);
  fields->addWidget(number_, 0, 4);
  text_->setFixedSize(440, 170);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {prev_, next_}) {
    button->setFixedWidth(40);
    buttons->addWidget(button);
  }
  buttons->addSpacing(12);
  buttons->addWidget(print_);
  buttons->addWidget(clear_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(help_);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(10, 8, 10, 10);
  body->addLayout(fields);
  body->addWidget(text_);
  body->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(common::ui::dialogBand("Edytuj notatki"));
  layout->addLayout(body);
  // Tab runs through the date edit, its calendar button, the number, the memo, and then the
  // buttons from left to right.
  setTabOrder(termin_->edit(), termin_->calendarButton());
  setTabOrder(termin_->calendarButton(), number_);
  setTabOrder(number_, text_);
  setTabOrder(text_, prev_);
  setTabOrder(prev_, next_);
  setTabOrder(next_, print_);
  setTabOrder(print_, clear_);
  setTabOrder(clear_, ok_);
  setTabOrder(ok_, help_);
}

void Tnotatnik::run() {
  // The first note is put on screen before the modal loop starts, with focus already in the memo.
  showNote(pager_.start());
  text_->setFocus();
  exec();
}

void Tnotatnik::done(int result) {
  // Every way of closing passes through done, so the note on screen reaches the pager before the
  // dialog goes.
  pager_.leave(onScreen());
  QDialog::done(result);
}

void Tnotatnik::showNote(const NoteOnScreen& note) {
  // The number is read after the pager has moved, so it names the note now shown.
  number_->setText(QString::number(pager_.number()));
  text_->setPlainText(toQt(note.text));
  termin_->setDateText(note.date);
}

NoteOnScreen Tnotatnik::onScreen() const {
  return {fromQt(text_->toPlainText()), termin_->dateText()};
}

void Tnotatnik::clearNote() {
  // The fields are emptied only when the pager reports the note cleared; otherwise they stay as
  // they are.
  if (!pager_.clear(messages_)) return;
  text_->clear();
  termin_->setDateText("");
}

// The memo holds at most what a note stores; what goes beyond is taken out
// again at once, with a word in the status bar.
void Tnotatnik::keepWithinLimit() {
  QString text = text_->toPlainText();
  // Most changes fit and return here without touching the memo.
  if (storedNoteLength(text) <= kNoteLimit) return;
  while (!text.isEmpty() && storedNoteLength(text) > kNoteLimit) text.chop(1);
  // textChanged is blocked while the trimmed text is put back, so this slot does not run again on
  // its own change.
  const QSignalBlocker blocker(text_);
  text_->setPlainText(text);
  // The cursor goes to the end so typing continues after the kept text.
  text_->moveCursor(QTextCursor::End);
  common::ui::showStatusNotice(text_, "Notatka mieści najwyżej 255 znaków");
}

}  // namespace budget::ui
