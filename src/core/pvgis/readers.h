#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "data/metdata.h"

namespace orvex {

// Response readers of the two PVGIS text forms: the monthly daily profiles (DRcalc, fields
// separated by two tabs) and the hourly series (seriescalc, comma-separated). Lines that do not
// look like data are skipped; a bad field ends its line only. Nothing is reported to the user.

// One response into the 13-plane data set: plane 12 (horizontal) creates the days, planes 0..11
// fill the existing days by position. The form follows the set's DataType.
void ReadPlaneLines(TPVGISMetData& data, std::string_view text, int plane);
// One data line into one hour. They return false where a field ended the line early.
bool ReadProfileLine(TPVGISMetHour& hour, std::string_view line, int plane);
bool ReadSeriesLine(TPVGISMetHour& hour, std::string_view time, std::string_view rest, int plane);

// One response of a single plane into `output` (appended), one element per day.
void ReadPlaneDays(const TPVGISMetData& data, std::string_view text, float tilt,
                   std::vector<TPVGISPlaneDay>& output);
bool ReadPlaneProfileLine(TPVGISPlaneHour& hour, std::string_view line, float tilt);
bool ReadPlaneSeriesLine(TPVGISPlaneHour& hour, std::string_view time, std::string_view rest);

// A reading of the hourly form stops growing here.
inline constexpr size_t MaxSeriesDays = 10000;

}  // namespace orvex
