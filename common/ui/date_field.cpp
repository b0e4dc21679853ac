#include "common/ui/date_field.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "common/date_text.h"
#include "common/ui/qtext.h"

namespace common::ui {

DateField::DateField(const common::Formats& formats, const QString& fieldName,
                     const QString& calendarName, QWidget* parent)
    : QWidget(parent),
      formats_(formats),
      edit_(new QLineEdit),
      button_(new QToolButton),
      popup_(new QMenu(this)) {
  // The separator is escaped so that it is never taken for a mask symbol.
  const QString separator = QString("\\") + QLatin1Char(formats.dateSeparator());
  edit_->setObjectName(fieldName);
  edit_->setInputMask("99" + separator + "99" + separator + "9999;_");
  edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance("00-00-00000") + 12);

  button_->setObjectName(calendarName.isEmpty() ? fieldName + "Kalendarz" : calendarName);
  button_->setArrowType(Qt::DownArrow);
  button_->setFocusPolicy(Qt::NoFocus);
  connect(button_, &QToolButton::clicked, this, &DateField::openCalendar);

  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(edit_);
  layout->addWidget(button_);
}

QString DateField::text() const { return edit_->text(); }

void DateField::setText(const QString& text) { edit_->setText(text); }

std::string DateField::dateText() const {
  QString shown = edit_->displayText();
  shown.replace(QLatin1Char('_'), QLatin1Char(' '));
  return fromQt(shown);
}

void DateField::setDateText(std::string_view date) { edit_->setText(toQt(date)); }

// The calendar opens at the field's day, or at today when the field holds
// no readable date.
void DateField::openCalendar() {
  if (!calendar_) {
    calendar_ = new QCalendarWidget;
    calendar_->setGridVisible(true);
    calendar_->setFirstDayOfWeek(Qt::Monday);
    auto* holder = new QWidgetAction(popup_);
    holder->setDefaultWidget(calendar_);
    popup_->addAction(holder);
    connect(calendar_, &QCalendarWidget::clicked, this, &DateField::pick);
    connect(calendar_, &QCalendarWidget::activated, this, &DateField::pick);
  }
  const auto day = common::splitDateText(dateText());
  const QDate shown = day ? QDate(day->year, day->month, day->day) : QDate();
  const common::CivilDate today = formats_.today();
  calendar_->setSelectedDate(shown.isValid() ? shown : QDate(today.year, today.month, today.day));
  popup_->popup(mapToGlobal(QPoint(0, height())));
}

void DateField::pick(const QDate& day) {
  setDateText(common::makeDateText(day.day(), day.month(), day.year(), formats_.dateSeparator()));
  popup_->close();
  edit_->setFocus();
  emit datePicked();
}

}  // namespace common::ui
