#pragma once
// The two message dialogs every flow uses. Flows in the core talk to this
// interface; the Qt layer shows the real dialogs, tests use a scripted fake.
// All texts are Windows-1250 bytes.

#include <string_view>

namespace common {

class MessageDialogs {
 public:
  virtual ~MessageDialogs() = default;

  // Shows a message with an "OK" button.
  virtual void showInfo(std::string_view text, std::string_view title) = 0;

  // Asks a question; true when the user answered "Tak".
  virtual bool askYesNo(std::string_view text, std::string_view title) = 0;
};

}  // namespace common
