#pragma once
// The reminder dialogs scripted: each answers from a queue prepared by the
// test and records what it was shown.

#include <deque>
#include <optional>
#include <vector>

#include "budget/notebook/due_reminders.h"
#include "tests/support/scripted_messages.h"

namespace notebook_testing {

using namespace budget;

class ScriptedReminders : public ReminderInteraction {
 public:
  testing_support::ScriptedMessages messages;
  std::deque<ReminderChoice> choices;  // Leave when empty
  // Unlike the queues this answer is never consumed: every transfer dialog returns the same value,
  // and transferDialogs counts how many were opened.
  std::optional<PlannedToExpenseChoice> transferAnswer;
  std::deque<std::optional<EntryForm>> editAnswers;
  std::deque<bool> noteDeletions;  // "Usuń" pressed; OK when empty

  std::vector<ReminderRow> asked;
  std::vector<EntryExchange> edited;
  std::vector<int> shownNotes;
  // Note windows and planned-expense windows both push here, so the vector keeps their interleaved
  // order across the two kinds.
  std::vector<std::string> captions;  // of every reminder window, in turn
  int transferDialogs = 0;
  int refreshes = 0;

  void showInfo(std::string_view text, std::string_view title) override {
    messages.showInfo(text, title);
  }
  bool askYesNo(std::string_view text, std::string_view title) override {
    return messages.askYesNo(text, title);
  }
  bool showDueNote(int number, const Note&, ReminderPlace place) override {
    shownNotes.push_back(number);
    captions.push_back(reminderCaption("Notatka", place));
    // Returns true when the scripted "Usuń" answer is queued; an empty queue means OK, so the note
    // is kept.
    return pop(noteDeletions, false);
  }
  ReminderChoice askAboutPlanned(const ReminderRow& row, ReminderPlace place) override {
    asked.push_back(row);
    captions.push_back(reminderCaption("Przypomnienie", place));
    return pop(choices, ReminderChoice::Leave);
  }
  std::optional<PlannedToExpenseChoice> confirmTransfer() override {
    ++transferDialogs;
    return transferAnswer;
  }
  std::optional<EntryForm> editPlanned(const EntryExchange& value) override {
    edited.push_back(value);
    // An empty optional is the cancelled edit, which is what an exhausted queue gives.
    return pop(editAnswers, std::optional<EntryForm>{});
  }
  void ledgersChanged() override { ++refreshes; }

  std::vector<std::string> askedDescriptions() const {
    std::vector<std::string> result;
    for (const ReminderRow& row : asked) result.push_back(row.description);
    return result;
  }

 private:
  // Copies the front before popping it. An empty queue is left untouched and the caller's fallback
  // is returned instead.
  template <typename T>
  static T pop(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
  }
};

}  // namespace notebook_testing
