#pragma once
#include <vector>

#include "data/metdata.h"

namespace orvex {

struct TDegreeHourOptions {
  bool Summer = false;       // cooling instead of heating
  bool HourlyLimit = false;  // compare each hour, not the day's mean, with the limit
  int StartKey = 101;        // month x 100 + day of the season's first day
  int EndKey = 1231;         // ... and of its last day
  float RoomTemp = 20;
  float LimitTemp = 12;
};

struct TDegreeHours {
  float DegreeHours = 0;  // summed in single precision, value by value
  int Hours = 0;
};

// Degree-hours and season length over the days from the first date to the last, both included;
// when the first comes later in the year than the last, the season runs over the year end
// (the series' days up to the last date and from the first date on). Limits count with equality.
TDegreeHours CalcDegreeHours(const std::vector<TPVGISPlaneDay>& days,
                             const TDegreeHourOptions& options);

// Degree-hours of every calendar year of a multi-year series, oldest first, each year's season
// counted on that year's days alone (a season over the year end takes the year's start and end).
struct TYearDegreeHours {
  int Year = 0;
  TDegreeHours Result;
};
std::vector<TYearDegreeHours> CalcDegreeHoursPerYear(const std::vector<TPVGISPlaneDay>& days,
                                                     const TDegreeHourOptions& options);

// The mean of the years' degree-hours and season lengths (hours rounded to the nearest whole).
TDegreeHours MeanDegreeHours(const std::vector<TYearDegreeHours>& years);

}  // namespace orvex
