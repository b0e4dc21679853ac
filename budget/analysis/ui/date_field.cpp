/*
 * Implements the date field as a masked QLineEdit beside a tool button whose menu holds one
 * QCalendarWidget. Opening the menu selects the field's date in the calendar. A click or
 * activation in the calendar writes the picked day back in the program's format, closes the menu
 * and emits datePicked.
 */
#include "budget/analysis/ui/date_field.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "common/date_text.h"
#include "common/ui/qtext.h"

namespace budget::ui {

DateField::DateField(const common::Formats& formats, const QString& fieldName,
                     const QString& calendarName, QWidget* parent)
    : QWidget(parent),
      formats_(formats),
      edit_(new QLineEdit(this)),
      calendarButton_(new QToolButton(this)),
      calendar_(new QCalendarWidget(this)) {
  const QString separator(QLatin1Char(formats.dateSeparator()));
  edit_->setObjectName(fieldName);
  // With the separator '-', the mask reads "99-99-9999;_": two digits, two digits and four digits,
  // with unfilled places shown as underscores.
  edit_->setInputMask(QStringLiteral("99") + separator + QStringLiteral("99") + separator +
                      QStringLiteral("9999;_"));
  edit_->setMaxLength(10);
  // The width fits a sample one digit longer than a whole date, plus a margin of 12 pixels.
  edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("00-00-00000")) + 12);

  calendarButton_->setObjectName(calendarName);
  calendarButton_->setArrowType(Qt::DownArrow);
  calendarButton_->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(calendarButton_);
  auto* action = new QWidgetAction(menu);
  calendar_->setGridVisible(true);
  action->setDefaultWidget(calendar_);
  menu->addAction(action);
  calendarButton_->setMenu(menu);
  // aboutToShow runs before the menu appears, so the calendar already shows the field's date when
  // it opens.
  connect(menu, &QMenu::aboutToShow, this, &DateField::openCalendarAtFieldDate);
  connect(calendar_, &QCalendarWidget::clicked, this, [this, menu](const QDate& day) {
    pick(day);
    menu->close();
  });
  // clicked covers mouse picks and activated covers Enter or a double-click, so both ways write
  // the day and close the menu.
  connect(calendar_, &QCalendarWidget::activated, this, [this, menu](const QDate& day) {
    pick(day);
    menu->close();
  });

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(edit_);
  layout->addWidget(calendarButton_);
  // Giving the focus to the DateField gives it to the edit.
  setFocusProxy(edit_);
}

QString DateField::text() const { return edit_->text(); }

void DateField::setText(const QString& text) { edit_->setText(text); }

// The calendar opens at the field's day, or at today when the field holds
// no readable date.
void DateField::openCalendarAtFieldDate() {
  const auto parts = common::splitDateText(common::ui::fromQt(text()));
  common::CivilDate day = formats_.today();
  // The parsed parts count only when QDate accepts them, so a day 31 in month 02 falls back to
  // today.
  if (parts && QDate::isValid(parts->year, parts->month, parts->day)) day = *parts;
  calendar_->setSelectedDate(QDate(day.year, day.month, day.day));
}

void DateField::pick(const QDate& day) {
  const common::DateText text =
      common::makeDateText(day.day(), day.month(), day.year(), formats_.dateSeparator());
  edit_->setText(common::ui::toQt(text.view()));
  emit datePicked();
}

}  // namespace budget::ui
