#pragma once
// The two text answers of the PVGIS API that Orvex reads, laid out as the real service lays
// them out: CR LF line ends, no line end after the closing notice.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "sky.h"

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
  // "userhorizon": heights from north, clockwise; the beam is 0 while the sun is below them.
  std::vector<double> UserHorizon;
};

// Hours of the recorded typical year, by month: the year its table names and, hour by hour from
// the month's first, G(h), Gd(h) and T2m.
struct TRecordedMonth {
  int Year = 0;
  std::vector<std::array<double, 3>> Hours;
};
using TRecordedTypicalHours = std::array<TRecordedMonth, 12>;

// One hour of the hourly series: the sky at the hour's stamp (minute 10, UTC) and the plane's
// parts, with `recorded` (G(h), Gd(h), T2m) in place of the model's temperature and horizontal
// plane, and the beam gone (Hidden) while the sun is below the user horizon. The typical year
// takes its hours from here too, so that it and the planes of its years tell the same.
struct TSeriesHour {
  TSky Sky;
  TIrradiance On;
  bool Hidden = false;
};
TSeriesHour SeriesHour(const TPlaneQuery& query, const TDate& date, int hour,
                       const std::array<double, 3>* recorded = nullptr);

// "seriescalc" with components=1: one line per hour of every day of the years. Where `typical`
// has a month of that year, its hours are served instead of the model's: T2m on every plane, and
// on the horizontal plane G(h) - Gd(h) as the beam and Gd(h) as the diffuse part, so that the
// typical year and the planes of its years tell the same.
std::string SeriesText(const TPlaneQuery& query, const TRecordedTypicalHours* typical = nullptr);
// "DRcalc": per month its name, slope, azimuth, the column line and 24 lines "HH:00" of hourly
// means; recorded replies of the real service give the numbers where they match the query.
std::string ProfileText(const TPlaneQuery& query);

// A value as PVGIS prints it: rounded to two decimals, trailing zeros dropped, at least one
// decimal ("0.0", "7.1", "197.71").
std::string PvgisNumber(double value);
// A total as the service prints it beside its parts: the sum of the parts as printed, so that
// the total and its parts agree to the last digit.
std::string PvgisTotal(std::initializer_list<double> parts);

}  // namespace standin
