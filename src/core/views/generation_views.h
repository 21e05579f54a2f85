#pragma once
#include <string>

#include "solar/generation.h"

namespace orvex {

// The two error cells of a source-table row: "computed" and "deviation (percent%)".
struct TPlaneErrorCells {
  std::string Computed;
  std::string Deviation;
};
TPlaneErrorCells PlaneErrorCells(const TPlaneError& error, char separator);

// "min ; max ; mean ; sum" of the percentages, one decimal each.
std::string ErrorSummaryText(const TErrorSummary& summary, char separator);

}  // namespace orvex
