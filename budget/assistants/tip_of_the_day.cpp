/*
 * Both flows store the opposite of the check box in the start-up option, and only the menu flow
 * saves the settings itself.
 */
#include "budget/assistants/tip_of_the_day.h"

namespace budget {

void ShowTipOfTheDay(TipWindow& window, SettingsFile& settings) {
  TconfigGW& config = settings.values.config;
  config.pokazujPoradeDnia = !window.showTipWindow(!config.pokazujPoradeDnia);
  settings.save();
}

void showStartupTip(TipWindow& window, TconfigGW& config) {
  if (!config.pokazujPoradeDnia) return;
  config.pokazujPoradeDnia = !window.showTipWindow(false);
}

}  // namespace budget
