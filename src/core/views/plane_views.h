#pragma once
#include <array>
#include <string>

#include "data/metdata.h"

namespace orvex {

// "3.15." for the date 20xx0315: the item of a day in the date lists.
std::string DateListItem(const std::string& date);

// The column names of a single-plane day, as the grids and the copied text head them.
inline constexpr std::array<const char*, 7> PlaneDayColumns{"T",     "h",     "t",   "IDir",
                                                            "IDiff", "IRefl", "ISum"};

// One grid row of a single-plane hour: T, h, t, IDir, IDiff, IRefl, ISum.
std::array<std::string, 7> PlaneDayRow(const TPVGISPlaneHour& hour, char separator);

// The day for a spreadsheet: the date, the header line and 24 hour lines (26 lines).
std::string PlaneDayText(const TPVGISPlaneDay& day, char separator);

}  // namespace orvex
