#pragma once
// The two text answers of the PVGIS API that Orvex reads, laid out as the real service lays
// them out: CR LF line ends, no line end after the closing notice.
#include <string>

namespace standin {

// The columns a daily-profile request asks for (global, clearsky, glob_2axis,
// showtemperatures); the time always comes first.
struct TProfileColumns {
  bool Global = false;       // G(i), Gb(i), Gd(i)
  bool ClearSky = false;     // Gcs(i), and Gcs(n) with the tracker
  bool Tracker = false;      // G(n), Gb(n), Gd(n)
  bool Temperature = false;  // T2m
};

struct TPlaneQuery {
  double Latitude = 0;
  double Longitude = 0;
  std::string Database;
  std::string Release = "5.3";  // of the data: "5.3" or "5.2"
  double Angle = 0;             // tilt
  double Aspect = 0;            // 0 south, -90 east, 90 west
  int StartYear = 0;            // hourly series only
  int EndYear = 0;
  int Month = 0;  // daily profiles: 1..12, or 0 for all twelve
  TProfileColumns Columns;
  bool LocalTime = false;  // daily profiles: hours of the local zone instead of UTC
};

// "seriescalc" with components=1: one line per hour of every day of the years.
std::string SeriesText(const TPlaneQuery& query);
// "DRcalc": per month its name, slope, azimuth, the column line and 24 lines "HH:00" of hourly
// means; recorded replies of the real service give the numbers where they match the query.
std::string ProfileText(const TPlaneQuery& query);

// A value as PVGIS prints it: rounded to two decimals, trailing zeros dropped, at least one
// decimal ("0.0", "7.1", "197.71").
std::string PvgisNumber(double value);

}  // namespace standin
