#include "pvgis_text.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "sky.h"

namespace standin {
namespace {

constexpr const char* Notice = "PVGIS (c) European Union, 2001-2022";

// Years over which the monthly profiles are averaged, like the service's multi-year means.
constexpr int ProfileFirstYear = 2011;
constexpr int ProfileLastYear = 2020;

constexpr std::array<const char*, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

long long Cents(double value) { return std::llround(value * 100.0); }

std::string CentsText(long long cents) {
  if (cents == 0) return "0.0";  // never "-0.0"
  const char* sign = cents < 0 ? "-" : "";
  const long long magnitude = std::llabs(cents);
  const long long whole = magnitude / 100;
  const long long fraction = magnitude % 100;
  if (fraction == 0) return fmt::format("{}{}.0", sign, whole);
  if (fraction % 10 == 0) return fmt::format("{}{}.{}", sign, whole, fraction / 10);
  return fmt::format("{}{}.{:02}", sign, whole, fraction);
}

// The header of both answers names the plane as the query gave it.
void AppendPlaneLines(std::string& text, const TPlaneQuery& query) {
  fmt::format_to(std::back_inserter(text), "Slope: {:g} deg. \nAzimuth: {:g} deg. \n",
                 query.Angle, query.Aspect);
}

void AppendPlaceLines(std::string& text, const TPlaneQuery& query, bool withElevation) {
  auto out = std::back_inserter(text);
  fmt::format_to(out, "Latitude (decimal degrees):\t{:.3f}\n", query.Latitude);
  fmt::format_to(out, "Longitude (decimal degrees):\t{:.3f}\n", query.Longitude);
  if (withElevation)
    fmt::format_to(out, "Elevation (m):\t{}\n", ElevationAt(query.Latitude, query.Longitude));
  fmt::format_to(out, "Radiation database:\t{}\n", query.Database);
}

void AppendSeriesLine(std::string& text, const TPlaneQuery& query, const TDate& date, int hour) {
  // The service stamps each hour at minute 10 (UTC) and gives the sun at that instant.
  const double utcHours = hour + 10.0 / 60.0;
  const TSky sky = SkyAt(query.Latitude, query.Longitude, date, utcHours);
  const TIrradiance on = OnPlane(sky, query.Angle, query.Aspect);
  fmt::format_to(std::back_inserter(text), "{:04}{:02}{:02}:{:02}10,{},{},{},{},{},{},0.0\n",
                 date.Year, date.Month, date.Day, hour, PvgisNumber(on.Beam),
                 PvgisNumber(on.Diffuse), PvgisNumber(on.Reflected),
                 PvgisNumber(std::max(0.0, sky.Sun.Elevation)),
                 PvgisNumber(sky.AirTemperature), PvgisNumber(sky.WindSpeed));
}

// Sums of one local hour over the days of a month and the profile years.
struct TProfileSums {
  double Beam = 0, Diffuse = 0, Reflected = 0;
  double TrackerBeam = 0, TrackerDiffuse = 0, TrackerReflected = 0;
  double AirTemperature = 0;
  int Count = 0;
};

TProfileSums ProfileHour(const TPlaneQuery& query, int month, int localHour) {
  // Local time is the zone of the longitude, which is what a clock there roughly shows.
  const double zone = std::round(query.Longitude / 15.0);
  const double utcHours = localHour + 0.5 - zone;
  TProfileSums sums;
  for (int year = ProfileFirstYear; year <= ProfileLastYear; ++year) {
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
      const TSky sky = SkyAt(query.Latitude, query.Longitude, TDate{year, month, day}, utcHours);
      const TIrradiance on = OnPlane(sky, query.Angle, query.Aspect);
      const TIrradiance tracker = OnTracker(sky);
      sums.Beam += on.Beam;
      sums.Diffuse += on.Diffuse;
      sums.Reflected += on.Reflected;
      sums.TrackerBeam += tracker.Beam;
      sums.TrackerDiffuse += tracker.Diffuse;
      sums.TrackerReflected += tracker.Reflected;
      sums.AirTemperature += sky.AirTemperature;
      ++sums.Count;
    }
  }
  return sums;
}

void AppendProfileLine(std::string& text, const TPlaneQuery& query, int month, int localHour) {
  const TProfileSums sums = ProfileHour(query, month, localHour);
  const double n = sums.Count;
  // Globals are summed from the rounded parts, so global - beam - diffuse is exactly the
  // reflected part as printed and never negative.
  const long long beam = Cents(sums.Beam / n);
  const long long diffuse = Cents(sums.Diffuse / n);
  const long long reflected = Cents(sums.Reflected / n);
  const long long trackerBeam = Cents(sums.TrackerBeam / n);
  const long long trackerDiffuse = Cents(sums.TrackerDiffuse / n);
  const long long trackerReflected = Cents(sums.TrackerReflected / n);
  fmt::format_to(std::back_inserter(text), "{:02}:30\t\t{}\t\t{}\t\t{}\t\t{}\t\t{}\t\t{}\t\t{}\n",
                 localHour, CentsText(beam + diffuse + reflected), CentsText(beam),
                 CentsText(diffuse), CentsText(trackerBeam + trackerDiffuse + trackerReflected),
                 CentsText(trackerBeam), CentsText(trackerDiffuse),
                 PvgisNumber(sums.AirTemperature / n));
}

}  // namespace

std::string PvgisNumber(double value) { return CentsText(Cents(value)); }

std::string SeriesText(const TPlaneQuery& query) {
  std::string text;
  const int years = query.EndYear - query.StartYear + 1;
  text.reserve(static_cast<std::size_t>(std::max(years, 0)) * 366 * 24 * 48 + 1024);
  AppendPlaceLines(text, query, true);
  text += "\n\n";
  AppendPlaneLines(text, query);
  text += "time,Gb(i),Gd(i),Gr(i),H_sun,T2m,WS10m,Int\n";
  for (int year = query.StartYear; year <= query.EndYear; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= DaysInMonth(year, month); ++day)
        for (int hour = 0; hour < 24; ++hour)
          AppendSeriesLine(text, query, TDate{year, month, day}, hour);
  text +=
      "\n"
      "Gb(i): Beam (direct) irradiance on the inclined plane (plane of the array) (W/m2)\n"
      "Gd(i): Diffuse irradiance on the inclined plane (plane of the array) (W/m2)\n"
      "Gr(i): Reflected irradiance on the inclined plane (plane of the array) (W/m2)\n"
      "H_sun: Sun height (degree)\n"
      "T2m: 2-m air temperature (degree Celsius)\n"
      "WS10m: 10-m total wind speed (m/s)\n"
      "Int: 1 means solar radiation values are reconstructed\n"
      "\n\n\n";
  text += Notice;
  return text;
}

std::string ProfileText(const TPlaneQuery& query) {
  std::string text;
  AppendPlaceLines(text, query, false);
  text += "\n";
  for (int month = 1; month <= 12; ++month) {
    fmt::format_to(std::back_inserter(text), "Month: {}\n", MonthNames[month - 1]);
    AppendPlaneLines(text, query);
    text += "Time\t\tG(i)\t\tGb(i)\t\tGd(i)\t\tG(n)\t\tGb(n)\t\tGd(n)\t\tT2m\n";
    for (int hour = 0; hour < 24; ++hour) AppendProfileLine(text, query, month, hour);
    text += "\n";
  }
  text +=
      "G(i): Global irradiance on a fixed plane (W/m2)\n"
      "Gb(i): Direct irradiance on a fixed plane (W/m2)\n"
      "Gd(i): Diffuse irradiance on a fixed plane (W/m2)\n"
      "G(n): Global irradiance on a two-axis tracking plane (W/m2)\n"
      "Gb(n): Direct irradiance on a two-axis tracking plane (W/m2)\n"
      "Gd(n): Diffuse irradiance on a two-axis tracking plane (W/m2)\n"
      "T2m: 2-m air temperature (degree Celsius)\n"
      "\n\n\n";
  text += Notice;
  return text;
}

}  // namespace standin
