#pragma once
// The program's two message dialogs, Tdinformacja (information) and
// TDpytanie (yes/no question), and the MessageDialogs implementation that
// shows them.

#include <QDialog>
#include <QPointer>

#include "common/messages.h"

class QLabel;
class QPushButton;

namespace common::ui {

// A small fixed dialog: black header band with a white word, the message in
// a word-wrapped label, and the buttons given by the subclass.
class MessageDialogBase : public QDialog {
  Q_OBJECT

 public:
  void setMessage(const QString& title, const QString& text);

 protected:
  MessageDialogBase(const QString& header, QWidget* parent);
  QWidget* buttonRow() const { return buttons_; }
  // The button that has the focus at every showing, whatever was pressed
  // the last time the reused dialog was shown.
  void setFirstButton(QPushButton* button) { first_ = button; }
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* text_;
  QWidget* buttons_;
  QPushButton* first_ = nullptr;
};

class Tdinformacja : public MessageDialogBase {
  Q_OBJECT

 public:
  explicit Tdinformacja(QWidget* parent = nullptr);
};

class TDpytanie : public MessageDialogBase {
  Q_OBJECT

 public:
  explicit TDpytanie(QWidget* parent = nullptr);
};

// Shows messages and questions with the two dialogs above, created once and
// reused. Texts arrive as Windows-1250 bytes from the core. A program whose
// windows name the two dialogs otherwise (the meter register's "TinfoForm"
// and "Tpytanie") gives those object names.
class QtMessageDialogs : public common::MessageDialogs {
 public:
  explicit QtMessageDialogs(QWidget* parent, const char* infoName = "Tdinformacja",
                            const char* questionName = "TDpytanie");
  // The dialogs go with it: made without a parent window, nobody else
  // would delete them.
  ~QtMessageDialogs() override;
  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;

 private:
  // Created at their first showing and reused.
  QWidget* parent_;
  const char* infoName_;
  const char* questionName_;
  QPointer<Tdinformacja> info_;
  QPointer<TDpytanie> question_;
};

}  // namespace common::ui
