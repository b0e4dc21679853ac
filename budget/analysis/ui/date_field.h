#pragma once
// A date field: a masked edit for "dd-mm-yyyy" (the system date separator)
// with a calendar drop-down beside it. Picking a day writes it into the
// field in the program's date format; the field may also stay blank or
// incomplete, which the callers resolve themselves.

#include <QWidget>

#include "common/formats.h"

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace budget::ui {

class DateField : public QWidget {
  Q_OBJECT

 public:
  // fieldName and calendarName become the object names of the edit and of
  // the calendar button.
  DateField(const common::Formats& formats, const QString& fieldName, const QString& calendarName,
            QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }
  QString text() const;
  void setText(const QString& text);

 signals:
  // A day was picked in the calendar and written into the field.
  void datePicked();

 private:
  void openCalendarAtFieldDate();
  void pick(const QDate& day);

  const common::Formats& formats_;
  QLineEdit* edit_;
  QToolButton* calendarButton_;
  QCalendarWidget* calendar_;
};

}  // namespace budget::ui
