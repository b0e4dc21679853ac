#pragma once
// The register's small shared dialogs: the question box Tpytanie, the
// information box TinfoForm, the MessageDialogs that shows them, and the
// black banner every dialog of the program wears.

#include "common/messages.h"
#include "common/ui/message_dialogs.h"

class QLabel;
class QWidget;

namespace verozize::ui {


// "Zdecyduj": a question line, an optional second line, "&Tak" and "&Nie".
class Tpytanie : public common::ui::TDpytanie {
  Q_OBJECT

 public:
  explicit Tpytanie(QWidget* parent = nullptr);
};

// "Informacja": a message and "&OK"; Enter and Escape close it.
class TinfoForm : public common::ui::Tdinformacja {
  Q_OBJECT

 public:
  explicit TinfoForm(QWidget* parent = nullptr);
};

// Questions arrive as one text; a line break separates the second line.
class VerozizeMessages : public common::MessageDialogs {
 public:
  explicit VerozizeMessages(QWidget* parent);
  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;

 private:
  QWidget* parent_;
  TinfoForm* info_ = nullptr;
  Tpytanie* question_ = nullptr;
};

}  // namespace verozize::ui
