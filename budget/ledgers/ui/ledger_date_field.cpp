/*
 * Turns a masked line edit into the dialogs' date field, with a tool button that drops a calendar
 * down under it. The mask fixes the "dd-mm-yyyy" shape with the configured separator, and `text()`
 * turns the mask's '_' blanks into spaces. `openCalendar` opens the calendar on the typed day, or
 * on today when the text makes no valid date. A click in the calendar writes the day back through
 * `setText`, closes the drop-down and returns the focus to the edit.
 */
#include "budget/ledgers/ui/ledger_date_field.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "common/date_text.h"
#include "common/ui/qtext.h"

namespace budget::ui {

LedgerDateField::LedgerDateField(const common::Formats& formats, const char* objectName, QWidget* parent)
    : QWidget(parent),
      formats_(formats),
      edit_(new QLineEdit),
      button_(new QToolButton),
      popup_(new QMenu(this)),
      calendar_(new QCalendarWidget) {
  // The separator is escaped so that no separator is taken for a mask symbol.
  const QString separator = QString("\\") + QLatin1Char(formats.dateSeparator());
  edit_->setObjectName(objectName);
  edit_->setInputMask("99" + separator + "99" + separator + "9999;_");
  // The width fits the sample text one digit longer than a full date, plus 12 pixels for the frame
  // and cursor.
  edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance("00-00-00000") + 12);

  button_->setObjectName(QString(objectName) + "Kalendarz");
  button_->setArrowType(Qt::DownArrow);
  // Without focus the button is skipped by Tab, so Tab goes from the date straight to the next
  // field.
  button_->setFocusPolicy(Qt::NoFocus);
  calendar_->setGridVisible(true);
  calendar_->setFirstDayOfWeek(Qt::Monday);
  auto* holder = new QWidgetAction(popup_);
  holder->setDefaultWidget(calendar_);
  popup_->addAction(holder);
  connect(button_, &QToolButton::clicked, this, &LedgerDateField::openCalendar);
  // The chosen day is written in the same text form the core holds, and the focus goes back to the
  // edit so that typing can go on.
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate day) {
    setText(common::makeDateText(day.day(), day.month(), day.year(), formats_.dateSeparator()).str());
    popup_->close();
    edit_->setFocus();
  });

  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_);
  layout->addWidget(button_);
}

void LedgerDateField::setText(const std::string& date) {
  // Only digits take the mask's places; anything else stays blank.
  edit_->setText(common::ui::toQt(date));
}

std::string LedgerDateField::text() const {
  // `displayText` includes the mask's blank character and the separators, so an empty field still
  // gives ten characters.
  QString shown = edit_->displayText();
  shown.replace(QLatin1Char('_'), QLatin1Char(' '));
  return common::ui::fromQt(shown);
}

void LedgerDateField::openCalendar() {
  const auto day = common::splitDateText(text());
  // A text like "31-02-2024" splits into numbers but gives an invalid QDate, so the calendar falls
  // back to today as for a blank field.
  const QDate shown = day ? QDate(day->year, day->month, day->day) : QDate();
  const common::CivilDate today = formats_.today();
  calendar_->setSelectedDate(shown.isValid() ? shown : QDate(today.year, today.month, today.day));
  // The drop-down opens just below the field's bottom-left corner.
  popup_->popup(mapToGlobal(QPoint(0, height())));
}

}  // namespace budget::ui
