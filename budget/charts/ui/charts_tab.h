#pragma once
// The "Wykresy" tab: which chart to draw and how, and the three chart
// windows it opens. The main window only places the tab, calls enter() when
// the tab is entered and forwards helpRequested to its help.

#include <QWidget>
#include <array>

#include "budget/charts/chart_options.h"
#include "budget/data/session.h"
#include "common/formats.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLineEdit;
class QRadioButton;

namespace common::ui {
class DateField;
}

namespace budget::ui {

class Twykrespaint;
class Twykres1;
class Twykres2;

class ChartsTab : public QWidget {
  Q_OBJECT

 public:
  ChartsTab(Session& session, const common::Formats& formats, QWidget* parent = nullptr);

  // Tab entry: the first one in a run sets the month, the year and the
  // dates to today's and selects the year chart.
  void enter();

  const ChartOptions& options() const { return options_; }
  // The chart windows, created at their first use and kept for the run.
  Twykrespaint& timeChart();
  Twykres2& balanceChart();
  Twykres1& forecastChart();

 signals:
  void helpRequested();

 private:
  QWidget* buildSeriesBox();
  QWidget* buildChartChoice();
  QWidget* buildButtons();
  void addSeriesRow(QGridLayout* grid, int series);
  common::ui::DateField* addDateField(const char* name, const char* hint, ChartKind kind);
  QRadioButton* radio(ChartKind kind) const;
  void choose(ChartKind kind);
  void showOptions();
  void colourChosen(int series, int item);
  void draw();
  bool eventFilter(QObject* watched, QEvent* event) override;

  Session& session_;
  const common::Formats& formats_;
  ChartOptions options_;
  std::array<QCheckBox*, kChartSeriesCount> seriesBoxes_{};
  std::array<QComboBox*, kChartSeriesCount> colourLists_{};
  std::array<QFrame*, kChartSeriesCount> swatches_{};
  std::array<Rgb, kChartSeriesCount> colours_{};
  std::array<QRadioButton*, 4> radios_{};
  QComboBox* monthList_ = nullptr;
  QComboBox* monthYearList_ = nullptr;
  QComboBox* yearList_ = nullptr;
  std::array<common::ui::DateField*, 4> dateFields_{};  // wod, wdo, wod2, wdo2
  QLineEdit* mc_ = nullptr;
  QLineEdit* rk_ = nullptr;
  QCheckBox* grid_ = nullptr;
  Twykrespaint* timeChart_ = nullptr;
  Twykres2* balanceChart_ = nullptr;
  Twykres1* forecastChart_ = nullptr;
};

}  // namespace budget::ui
