#pragma once
#include <string>
#include <vector>

#include "base/messages.h"
#include "solar/generation.h"
#include "views/chart_point.h"

namespace orvex {

// The headers of the source table (orientation, tilt, value, computed, error) and of the
// generated table (azimuth, sun height, direct, diffuse): the window's in its language, a
// printed table's in Hungarian, as data reads the same in every language.
std::vector<std::string> SourceTableHeader(TLanguage language = TLanguage::Hungarian);
std::vector<std::string> GeneratedTableHeader(TLanguage language = TLanguage::Hungarian);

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

// The plane chart of the given values and the model. By tilt: the planes of tilt `value` over
// their orientation, and the model's values for that tilt all round (0 to 360°). By orientation:
// the planes of that orientation and the horizontal ones over their tilt (0 to 90°). The curve
// has a point every 5°; values are as typed (divided by the value factor).
struct TPlaneChart {
  std::vector<TChartPoint> Given;
  std::vector<TChartPoint> Computed;
  double ValueMax = 0;  // the value axis runs from 0 to this, above the largest given value
  double AngleMax = 0;  // the angle axis runs from 0 to this
};
TPlaneChart FillPlaneChart(const std::vector<TPlane>& planes, const TPlaneModel& model,
                           const TSunPositions& sun, float valueFactor, bool byTilt, float value);

}  // namespace orvex
