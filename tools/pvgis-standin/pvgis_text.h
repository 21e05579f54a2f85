#pragma once
// The two text answers of the PVGIS API that Orvex reads, laid out as the real service lays
// them out (LF line ends, no line feed after the closing notice).
#include <string>

namespace standin {

struct TPlaneQuery {
  double Latitude = 0;
  double Longitude = 0;
  std::string Database;
  double Angle = 0;   // tilt
  double Aspect = 0;  // 0 south, -90 east, 90 west
  int StartYear = 0;  // hourly series only
  int EndYear = 0;
};

// "seriescalc" with components=1: one line per hour of every day of the years.
std::string SeriesText(const TPlaneQuery& query);
// "DRcalc" with global, temperatures and the two-axis tracker, month=0, local time: twelve
// monthly blocks of 24 hourly means.
std::string ProfileText(const TPlaneQuery& query);

// A value as PVGIS prints it: rounded to two decimals, trailing zeros dropped, at least one
// decimal ("0.0", "7.1", "197.71").
std::string PvgisNumber(double value);

}  // namespace standin
