#pragma once
// The masked date field of the entry dialogs ("99-99-9999" with the date
// separator) with a calendar drop-down button on its right. Its text keeps
// blanks where no digit was typed, so an empty field reads "  -  -    ".

#include <QWidget>
#include <string>

#include "common/formats.h"

class QCalendarWidget;
class QLineEdit;
class QMenu;
class QToolButton;

namespace budget::ui {

class LedgerDateField : public QWidget {
  Q_OBJECT

 public:
  LedgerDateField(const common::Formats& formats, const char* objectName, QWidget* parent = nullptr);

  // Windows-1250 text as the core holds dates.
  void setText(const std::string& date);
  std::string text() const;

  QLineEdit* edit() const { return edit_; }
  QToolButton* calendarButton() const { return button_; }

 private:
  void openCalendar();

  const common::Formats& formats_;
  QLineEdit* edit_;
  QToolButton* button_;
  QMenu* popup_;
  QCalendarWidget* calendar_;
};

}  // namespace budget::ui
