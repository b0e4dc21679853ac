#pragma once
// The "Porada dnia" window. It reads the tips once, when the program creates
// it, and draws a new tip at every showing and at "Następna porada >>".

#include <QDialog>
#include <filesystem>

#include "budget/assistants/tip_of_the_day.h"
#include "budget/assistants/tip_table.h"

class QCheckBox;
class QLabel;

namespace budget::ui {

class TporadaDnia : public QDialog, public TipWindow {
  Q_OBJECT

 public:
  TporadaDnia(const std::filesystem::path& tipsFile, SettingsFile& settings,
              QWidget* parent = nullptr);

  bool showTipWindow(bool doNotShowTicked) override;

  // "Porada dnia" of the help menu; throws common::FileError when the
  // settings cannot be saved.
  void showTipOfTheDay();
  // The first paint's tip; the start-up step saves the settings after it.
  void showAtStartup();

  const TipTable& tips() const { return tips_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void pickNextTip();

  SettingsFile& settings_;
  TipTable tips_;
  QLabel* porada_;
  QCheckBox* niePokazuj_;
};

}  // namespace budget::ui
