/*
 * Records every info and question with its text and title converted from CP1250 to UTF-8.
 * Questions take answers from the front of a queue that answer() fills in call order.
 */
#include "tests/support/scripted_messages.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"

namespace testing_support {

void ScriptedMessages::showInfo(std::string_view text, std::string_view title) {
  shown_.push_back({"info", common::cp1250ToUtf8(text), common::cp1250ToUtf8(title)});
}

bool ScriptedMessages::askYesNo(std::string_view text, std::string_view title) {
  shown_.push_back({"question", common::cp1250ToUtf8(text), common::cp1250ToUtf8(title)});
  // With no answer queued, the question adds a non-fatal test failure, and the run goes on with
  // false.
  if (answers_.empty()) {
    ADD_FAILURE() << "unscripted question: " << shown_.back().text;
    return false;
  }
  const bool answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedMessages::answer(std::initializer_list<bool> answers) {
  // The answers are appended, so two answer() calls queue up in call order.
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void ScriptedMessages::answer(const std::vector<bool>& answers) {
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

std::vector<std::string> ScriptedMessages::texts() const {
  std::vector<std::string> result;
  for (const auto& message : shown_) result.push_back(message.text);
  return result;
}

}  // namespace testing_support
