#pragma once
// Showing the tip of the day from the help menu and at start-up, with its
// check box bound to the start-up option.

#include "budget/data/settings.h"
#include "budget/data/settings_file.h"

namespace budget {

// The "Porada dnia" window as the flows see it.
class TipWindow {
 public:
  virtual ~TipWindow() = default;
  // Shows the window modally with "Nie pokazuj tego okna przy następnym
  // uruchomieniu" ticked as given; the box's state when the window closed.
  virtual bool showTipWindow(bool doNotShowTicked) = 0;
};

// "Porada dnia": shows the window, takes the start-up option from the check
// box and saves the settings at once (throws common::FileError).
void ShowTipOfTheDay(TipWindow& window, SettingsFile& settings);

// The first paint: shows the window only when the start-up option is set and
// takes the option from the check box; the start-up step saves the settings.
void showStartupTip(TipWindow& window, TconfigGW& config);

}  // namespace budget
