#pragma once
#include <string>

namespace orvex {

struct TChartPoint {
  double X = 0;
  double Y = 0;
  std::string Label;  // the value mark; empty when the series shows none
};

}  // namespace orvex
