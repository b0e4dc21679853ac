/*
 * Builds a masked line edit and an arrow button in a horizontal row; the calendar popup is made
 * lazily on first opening. The button, Alt+Down or F4 lead to openCalendar, which selects the
 * field's date or today; a click or activation leads to pick, which writes the day in the
 * program's format, closes the popup, returns focus and emits datePicked.
 */
#include "common/ui/date_field.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/date_text.h"
#include "common/ui/qtext.h"

namespace common::ui {

DateField::DateField(const common::Formats& formats, const QString& fieldName,
                     const QString& calendarName, QWidget* parent)
    : QWidget(parent),
      formats_(formats),
      edit_(new QLineEdit),
      button_(new QToolButton),
      popup_(new QFrame(this, Qt::Popup)) {
  // The separator is escaped so that it is never taken for a mask symbol.
  const QString separator = QString("\\") + QLatin1Char(formats.dateSeparator());
  edit_->setObjectName(fieldName);
  // Digits are required at each "9" position, and ";_" makes the underscore the mask's blank,
  // which dateText turns into spaces.
  edit_->setInputMask("99" + separator + "99" + separator + "9999;_");
  edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance("00-00-00000") + 12);
  edit_->installEventFilter(this);
  popup_->setFrameShape(QFrame::Box);

  button_->setObjectName(calendarName.isEmpty() ? fieldName + "Kalendarz" : calendarName);
  button_->setArrowType(Qt::DownArrow);
  // The button never takes the focus, so typing and the keyboard shortcuts stay in the edit.
  button_->setFocusPolicy(Qt::NoFocus);
  connect(button_, &QToolButton::clicked, this, &DateField::openCalendar);

  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(edit_);
  layout->addWidget(button_);
}

bool DateField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool altDown = key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier);
    // F4 counts only without modifiers, Alt+Down with any others held as well.
    if (altDown || (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier)) {
      openCalendar();
      // The key is consumed, so the edit never moves its cursor on it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QString DateField::text() const { return edit_->text(); }

void DateField::setText(const QString& text) { edit_->setText(text); }

std::string DateField::dateText() const {
  QString shown = edit_->displayText();
  // With "-" as separator an empty field displays "__-__-____" and reads "  -  -    ", keeping
  // every position.
  shown.replace(QLatin1Char('_'), QLatin1Char(' '));
  return fromQt(shown);
}

void DateField::setDateText(std::string_view date) { edit_->setText(toQt(date)); }

// The calendar opens at the field's day, or at today when the field holds
// no readable date. Esc reaches the popup, which closes itself; the focus
// then goes back to the field.
void DateField::openCalendar() {
  // Built and connected once, so later openings reuse it and pick is not connected twice.
  if (!calendar_) {
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setGridVisible(true);
    calendar_->setFirstDayOfWeek(Qt::Monday);
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(calendar_);
    connect(calendar_, &QCalendarWidget::clicked, this, &DateField::pick);
    connect(calendar_, &QCalendarWidget::activated, this, &DateField::pick);
  }
  const auto day = common::splitDateText(dateText());
  // A split that fails, or one such as month 13 giving an invalid QDate, falls back to today.
  const QDate shown = day ? QDate(day->year, day->month, day->day) : QDate();
  const common::CivilDate today = formats_.today();
  calendar_->setSelectedDate(shown.isValid() ? shown : QDate(today.year, today.month, today.day));
  // Placed just below the field, at its left edge, in screen coordinates.
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
  calendar_->setFocus(Qt::PopupFocusReason);
}

void DateField::pick(const QDate& day) {
  setDateText(common::makeDateText(day.day(), day.month(), day.year(), formats_.dateSeparator()));
  popup_->close();
  // As the focus coming back from the popup: the field was not entered anew.
  edit_->setFocus(Qt::PopupFocusReason);
  // Emitted only after the text is written, so listeners read the picked day.
  emit datePicked();
}

}  // namespace common::ui
