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

// The model as the generated table shows it: direct values with one decimal, the two diffuse
// coefficients with two. The small corrections start from these, whichever front end runs them.
TPlaneModel ModelAsShown(const TPlaneModel& model);

// The line that says a day was under-determined and what was shown instead; empty when the
// planes determined it.
std::string UnderDeterminedText(const TPlaneModel& model, size_t planes);

}  // namespace orvex
