#pragma once
// The analysis of one meter kind: its readings as counter states or as
// consumption between consecutive readings, each with its value in złoty,
// and the chart of up to twelve consecutive entries with every coordinate
// the chart window draws.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "verozize/meter_register.h"

namespace verozize {

enum class ChartType { Consumption = 0, CumulativeState = 1 };
enum class ChartSeries { Money = 0, CounterState = 1 };
// The chart window's two drawings: bars of consumption, or the rising state.
enum class ChartMode { ROZNICE, ROSNACO };

struct AnalysisEntry {
  std::string date;  // DateText, Windows-1250
  double value = 0;
  std::int32_t money = 0;  // hundredths of a złoty
};

using MeterAnalysisList = std::vector<AnalysisEntry>;

// The readings of kind k (1..30) sorted by date; for Consumption one entry
// per reading after the first (its date, the increase over the previous
// reading), for CumulativeState the readings themselves. Money is
// Round(value × price), half to even.
MeterAnalysisList buildAnalysisList(const MeterRegister& data, int kind, ChartType type);

// The unit price label: price ÷ 100 as "0.00 zł".
std::string priceLabelText(std::int32_t price, char decimalSeparator);

inline constexpr int kMaxChartPoints = 12;

struct ChartPoint {
  std::string date;
  double value = 0;
};

struct ChartData {
  ChartMode mode = ChartMode::ROZNICE;
  std::vector<ChartPoint> points;  // 2..12
};

// The entries from firstRow (0-based) on, at most twelve, with the chosen
// series; none when fewer than two entries or points result.
std::optional<ChartData> buildChartData(const MeterAnalysisList& list, int firstRow,
                                        ChartType type, ChartSeries series);

// Where everything lands on the 570 × 313 drawing surface.
struct ChartGeometry {
  static constexpr int kWidth = 570;
  static constexpr int kHeight = 313;
  static constexpr int kBaseline = 305;
  static constexpr int kBarHalfWidth = 10;
  std::vector<int> x;  // per point
  std::vector<int> y;  // per point
  std::array<std::string, 7> scaleLabels;  // bottom to top, "0.00"
  std::array<int, 7> tickY{};              // top to bottom
};

// All values equal (no range) put every point on the middle line.
ChartGeometry chartGeometry(const ChartData& chart, char decimalSeparator);

}  // namespace verozize
