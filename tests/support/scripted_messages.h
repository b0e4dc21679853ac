#pragma once
// A scripted stand-in for the message dialogs: answers questions from a queue
// prepared by the test and records everything shown, in UTF-8 for readable
// assertions.

#include <deque>
#include <string>
#include <vector>

#include "common/messages.h"

namespace testing_support {

struct ShownMessage {
  std::string kind;   // "info" or "question"
  std::string text;   // UTF-8
  std::string title;  // UTF-8
};

class ScriptedMessages : public common::MessageDialogs {
 public:
  void showInfo(std::string_view text, std::string_view title) override;
  bool askYesNo(std::string_view text, std::string_view title) override;

  // Queues the answers of the next questions; an unscripted question fails
  // the test and answers "Nie".
  void answer(std::initializer_list<bool> answers);
  void answer(const std::vector<bool>& answers);

  const std::vector<ShownMessage>& shown() const { return shown_; }
  std::vector<std::string> texts() const;
  bool allAnswersUsed() const { return answers_.empty(); }

 private:
  std::deque<bool> answers_;
  std::vector<ShownMessage> shown_;
};

}  // namespace testing_support
