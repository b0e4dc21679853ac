#pragma once
// Dialogs built at their first use instead of with their owner: most are
// never opened in a session, and building them all made opening a database
// several times slower. Once built, a dialog is kept, so its fields persist
// between showings.

#include <utility>

namespace common::ui {

// The object `held` points to, built from `args` first if there is none yet.
template <typename T, typename... Args>
T& createOnce(T*& held, Args&&... args) {
  if (!held) held = new T(std::forward<Args>(args)...);
  return *held;
}

}  // namespace common::ui
