#pragma once
// A date field: a masked edit for "dd-mm-yyyy" (with the system date
// separator) and a calendar drop-down button beside it. Picking a day writes
// it into the field in the program's date format; the field may also stay
// blank or incomplete, which its users resolve themselves. Alt+Down and F4
// open the calendar from the keyboard; it takes the arrows, Page Up/Down,
// Enter (pick) and Esc (close), and the focus returns to the field.

#include <QWidget>
#include <string>
#include <string_view>

#include "common/formats.h"

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;

namespace common::ui {

class DateField : public QWidget {
  Q_OBJECT

 public:
  // fieldName and calendarName become the object names of the edit and of
  // the calendar button (fieldName + "Kalendarz" when none is given).
  DateField(const common::Formats& formats, const QString& fieldName,
            const QString& calendarName = {}, QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }
  QToolButton* calendarButton() const { return button_; }

  // The field as Qt reports it (blanks of the mask left out).
  QString text() const;
  void setText(const QString& text);

  // The field as the core keeps dates (Windows-1250): every position kept,
  // a blank where no digit was typed, so an empty field reads "  -  -    ".
  std::string dateText() const;
  void setDateText(std::string_view date);

 signals:
  // A day was picked in the calendar and written into the field.
  void datePicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void openCalendar();
  void pick(const QDate& day);

  const common::Formats& formats_;
  QLineEdit* edit_;
  QToolButton* button_;
  QFrame* popup_;
  QCalendarWidget* calendar_ = nullptr;  // created when first opened
};

}  // namespace common::ui
