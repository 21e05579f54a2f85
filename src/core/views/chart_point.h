#pragma once
#include <array>
#include <string>
#include <vector>

namespace orvex {

struct TChartPoint {
  double X = 0;
  double Y = 0;
  std::string Label;  // the value mark; empty when the series shows none
};

// The per-year chart: a bar per year and the years' mean as a level line.
struct TYearChart {
  std::vector<TChartPoint> Years;
  std::vector<TChartPoint> Mean;
};

// The climate chart: each plane's irradiation by month, one line per plane; the horizontal
// plane first, then the vertical ones facing 0, 30, ... 330 degrees.
struct TClimateChart {
  std::array<std::vector<TChartPoint>, 13> Planes;
};

}  // namespace orvex
