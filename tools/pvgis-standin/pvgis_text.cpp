/*
 * Turns a plane query into the two text replies, an hourly series and monthly mean days.
 * SeriesText walks every hour of the asked years and gets each from SeriesHour, which joins the
 * sky model, a recorded hour if given and the user horizon. ProfileText writes one block per
 * month; each line is first computed by ModelLine from multi-year sums, then overwritten by name
 * with recorded values where a recording fits. Printed irradiances, temperatures and wind speeds
 * pass through whole hundredths (Cents, CentsText), which keeps totals and their parts in step.
 */
#include "pvgis_text.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "horizon.h"
#include "recorded_profiles.h"
#include "sky.h"

namespace standin {
namespace {

std::string Notice(const TPlaneQuery& query) {
  return query.Release == "5.2" ? "PVGIS (c) European Union, 2001-2022"
                                : "PVGIS (c) European Union, 2001-2024";
}

// Years over which the monthly profiles are averaged, like the service's multi-year means.
constexpr int ProfileFirstYear = 2011;
// Both ends count, so a mean covers ten years: January averages 310 days, February 283 because
// 2012, 2016 and 2020 are leap years.
constexpr int ProfileLastYear = 2020;

// Indexed by month - 1, so callers must pass a month from 1 to 12.
constexpr std::array<const char*, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Whole hundredths add without floating-point drift; llround takes halves away from zero, for
// negative values too.
long long Cents(double value) { return std::llround(value * 100.0); }

// Drops trailing zeros but keeps one decimal: 19771 gives "197.71", 710 gives "7.1", 700 gives
// "7.0" and 5 gives "0.05". The sign is written separately because the whole part of -5 is 0 and
// would lose it.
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
  fmt::format_to(std::back_inserter(text), "Slope: {:g} deg. \r\nAzimuth: {:g} deg. \r\n",
                 query.Angle, query.Aspect);
}

// The series names the elevation, the daily profiles do not; the rest of the place header is
// common to both.
void AppendPlaceLines(std::string& text, const TPlaneQuery& query, bool withElevation) {
  auto out = std::back_inserter(text);
  fmt::format_to(out, "Latitude (decimal degrees):\t{:.3f}\r\n", query.Latitude);
  fmt::format_to(out, "Longitude (decimal degrees):\t{:.3f}\r\n", query.Longitude);
  if (withElevation)
    fmt::format_to(out, "Elevation (m):\t{}\r\n", ElevationAt(query.Latitude, query.Longitude));
  fmt::format_to(out, "Radiation database:\t{}\r\n", query.Database);
}

void AppendSeriesLine(std::string& text, const TPlaneQuery& query, const TDate& date, int hour,
                      const TRecordedMonth* recorded) {
  // Recorded hours run on from the first of the month, so day 3, hour 5 is index 53. An index past
  // the end falls back to the model, as on 29 February when the recorded month holds only 28 days
  // (672 hours).
  const auto index = static_cast<std::size_t>((date.Day - 1) * 24 + hour);
  const TSeriesHour at =
      SeriesHour(query, date, hour,
                 recorded && index < recorded->Hours.size() ? &recorded->Hours[index] : nullptr);
  // The stamp reads like 20050103:0510, with the fixed minute 10 at which SeriesHour samples the
  // sun. A sun below the horizon is printed as height 0.0, and the closing 0.0 fills the Int
  // column.
  fmt::format_to(std::back_inserter(text), "{:04}{:02}{:02}:{:02}10,{},{},{},{},{},{},0.0\r\n",
                 date.Year, date.Month, date.Day, hour, PvgisNumber(at.On.Beam),
                 PvgisNumber(at.On.Diffuse), PvgisNumber(at.On.Reflected),
                 PvgisNumber(std::max(0.0, at.Sky.Sun.Elevation)),
                 PvgisNumber(at.Sky.AirTemperature), PvgisNumber(at.Sky.WindSpeed));
}

// Sums of one hour over the days of a month and the profile years.
struct TProfileSums {
  // On and Tracker sum the sky as modelled, the Clear pair the same hours under a clear sky; all
  // are divided by Count only in ModelLine.
  TIrradiance On, Tracker, ClearOn, ClearTracker;
  double AirTemperature = 0;
  int Count = 0;
};

void Add(TIrradiance& sum, const TIrradiance& value) {
  sum.Beam += value.Beam;
  sum.Diffuse += value.Diffuse;
  sum.Reflected += value.Reflected;
}

// The hour from utcHours to utcHours + 1, sampled at its middle.
TProfileSums ProfileHour(const TPlaneQuery& query, int month, double utcHours) {
  TProfileSums sums;
  for (int year = ProfileFirstYear; year <= ProfileLastYear; ++year) {
    // The length of the month is asked for each year, so leap days enter the sums and Count grows
    // with them.
    for (int day = 1; day <= DaysInMonth(year, month); ++day) {
      const TDate date{year, month, day};
      const TSky sky = SkyAt(query.Latitude, query.Longitude, date, utcHours + 0.5);
      const TSky clear = ClearSkyAt(query.Latitude, query.Longitude, date, utcHours + 0.5);
      TIrradiance on = OnPlane(sky, query.Angle, query.Aspect), tracker = OnTracker(sky);
      TIrradiance clearOn = OnPlane(clear, query.Angle, query.Aspect);
      TIrradiance clearTracker = OnTracker(clear);
      // A horizon takes away only the direct beam; diffuse and reflected light stay. One test
      // serves all four values, since both skies are taken for the same place and instant.
      if (!query.UserHorizon.empty() && HiddenByHorizon(query.UserHorizon, sky.Sun))
        on.Beam = tracker.Beam = clearOn.Beam = clearTracker.Beam = 0;
      Add(sums.On, on);
      Add(sums.Tracker, tracker);
      Add(sums.ClearOn, clearOn);
      Add(sums.ClearTracker, clearTracker);
      sums.AirTemperature += sky.AirTemperature;
      ++sums.Count;
    }
  }
  return sums;
}

// The columns of one line by name, in the order the service prints them.
struct TProfileLine {
  // A vector, not a map, because insertion order is the column order of the reply. Set changes
  // only a name already here, so a recording can't add a column that the query left out.
  std::vector<std::pair<const char*, std::string>> Fields;
  void Set(const char* name, std::string value) {
    for (auto& field : Fields)
      if (std::string_view(field.first) == name) field.second = std::move(value);
  }
};

TProfileLine ModelLine(const TPlaneQuery& query, int month, double utcHours) {
  const TProfileSums sums = ProfileHour(query, month, utcHours);
  const double n = sums.Count;
  // Globals are summed from the rounded parts, so global - beam - diffuse is exactly the
  // reflected part as printed and never negative.
  const auto parts = [n](const TIrradiance& sum) {
    // Example: means of 100.004, 50.004 and 1.004 become 10000, 5000 and 100 cents, so the total
    // prints as 151.0, where rounding the raw sum would give 151.01.
    const long long beam = Cents(sum.Beam / n), diffuse = Cents(sum.Diffuse / n),
                    reflected = Cents(sum.Reflected / n);
    return std::array<std::string, 3>{CentsText(beam + diffuse + reflected), CentsText(beam),
                                      CentsText(diffuse)};
  };
  // Clear-sky columns print no parts, but their total follows the same rounding rule as the
  // others.
  const auto global = [n](const TIrradiance& sum) {
    return CentsText(Cents(sum.Beam / n) + Cents(sum.Diffuse / n) + Cents(sum.Reflected / n));
  };
  const TProfileColumns& columns = query.Columns;
  TProfileLine line;
  if (columns.Global) {
    const auto on = parts(sums.On);
    line.Fields.insert(line.Fields.end(), {{"G(i)", on[0]}, {"Gb(i)", on[1]}, {"Gd(i)", on[2]}});
  }
  if (columns.ClearSky) line.Fields.push_back({"Gcs(i)", global(sums.ClearOn)});
  if (columns.Tracker) {
    const auto tracker = parts(sums.Tracker);
    line.Fields.insert(line.Fields.end(),
                       {{"G(n)", tracker[0]}, {"Gb(n)", tracker[1]}, {"Gd(n)", tracker[2]}});
    // Needs both choices: the clear-sky value on the tracker appears only when the tracker columns
    // do.
    if (columns.ClearSky) line.Fields.push_back({"Gcs(n)", global(sums.ClearTracker)});
  }
  if (columns.Temperature) line.Fields.push_back({"T2m", PvgisNumber(sums.AirTemperature / n)});
  return line;
}

void AppendProfileBlock(std::string& text, const TPlaneQuery& query, int month) {
  // The inserter holds a pointer to the string, not a position in it, so writes through it and
  // direct appends to text can alternate and stay in order even when the string reallocates.
  auto out = std::back_inserter(text);
  fmt::format_to(out, "{}\r\n", MonthNames[static_cast<std::size_t>(month - 1)]);
  AppendPlaneLines(text, query);
  // Local time is the zone of the longitude, which is what a clock there roughly shows.
  const int zone = query.LocalTime ? static_cast<int>(std::lround(query.Longitude / 15.0)) : 0;
  // The recordings were taken with the terrain horizon: with a user horizon the model answers.
  const TRecordedProfile* recorded =
      query.Release == "5.3" && query.UserHorizon.empty()
          ? FindRecordedProfile(query.Latitude, query.Longitude, query.Angle, query.Aspect,
                                query.Database, month)
          : nullptr;
  for (int hour = 0; hour < 24; ++hour) {
    // The remainder of a negative number is negative in C++, hence the second + 24. At longitude 8
    // the zone is 1, so local hour 0 gives -1 and then UTC hour 23; at -75 the zone is -5 and
    // local hour 20 gives UTC hour 1.
    const int utcHour = ((hour - zone) % 24 + 24) % 24;
    TProfileLine line = ModelLine(query, month, utcHour);
    // Recorded hours are kept by UTC hour, so they are looked up with utcHour, not the printed
    // hour. Columns the recording lacks keep the model's value.
    if (recorded)
      for (const auto& [name, value] : recorded->Hours[static_cast<std::size_t>(utcHour)])
        line.Set(name.c_str(), PvgisNumber(value));
    // The column line is written from the first computed line, so the names match the fields below
    // them without a second list of columns.
    if (hour == 0) {
      text += "time";
      for (const auto& field : line.Fields) fmt::format_to(out, "\t\t{}", field.first);
      text += "\r\n";
    }
    fmt::format_to(out, "{:02}:00", hour);
    for (const auto& field : line.Fields) fmt::format_to(out, "\t\t{}", field.second);
    text += "\r\n";
  }
  text += "\r\n";
}

}  // namespace

std::string PvgisNumber(double value) { return CentsText(Cents(value)); }

// Rounds each part before adding: 1.004, 2.004 and 3.004 give 6.0, not 6.01.
std::string PvgisTotal(std::initializer_list<double> parts) {
  long long cents = 0;
  for (const double part : parts) cents += Cents(part);
  return CentsText(cents);
}

TSeriesHour SeriesHour(const TPlaneQuery& query, const TDate& date, int hour,
                       const std::array<double, 3>* recorded) {
  // The service stamps each hour at minute 10 (UTC) and gives the sun at that instant.
  const double utcHours = hour + 10.0 / 60.0;
  TSeriesHour at;
  at.Sky = SkyAt(query.Latitude, query.Longitude, date, utcHours);
  at.On = OnPlane(at.Sky, query.Angle, query.Aspect);
  // A recorded temperature holds for any plane, but the recorded irradiances are horizontal, so
  // they replace the model only at angle 0. There 500 global and 120 diffuse give a beam of 380
  // and nothing reflected.
  if (recorded) {
    const auto& [global, diffuse, temperature] = *recorded;
    at.Sky.AirTemperature = temperature;
    if (query.Angle == 0) at.On = {global - diffuse, diffuse, 0.0};
  }
  // Must come after the recorded values are put in, or a recorded beam would survive behind the
  // horizon.
  at.Hidden = !query.UserHorizon.empty() && HiddenByHorizon(query.UserHorizon, at.Sky.Sun);
  if (at.Hidden) at.On.Beam = 0;
  return at;
}

std::string SeriesText(const TPlaneQuery& query, const TRecordedTypicalHours* typical) {
  std::string text;
  const int years = query.EndYear - query.StartYear + 1;
  // Reserves 48 bytes per hour of a leap year, about 420 kB a year, to spare repeated
  // reallocation. The max keeps a reversed period from turning into a huge unsigned size; the
  // loops below then write no hours.
  text.reserve(static_cast<std::size_t>(std::max(years, 0)) * 366 * 24 * 48 + 1024);
  AppendPlaceLines(text, query, true);
  text += "\r\n\r\n";
  AppendPlaneLines(text, query);
  text += "time,Gb(i),Gd(i),Gr(i),H_sun,T2m,WS10m,Int\r\n";
  for (int year = query.StartYear; year <= query.EndYear; ++year)
    for (int month = 1; month <= 12; ++month) {
      // Each month of a typical year may come from a different year, so the year is compared month
      // by month and a recorded month serves only the year it names.
      const TRecordedMonth* recorded =
          typical && (*typical)[static_cast<std::size_t>(month - 1)].Year == year
              ? &(*typical)[static_cast<std::size_t>(month - 1)]
              : nullptr;
      for (int day = 1; day <= DaysInMonth(year, month); ++day)
        for (int hour = 0; hour < 24; ++hour)
          AppendSeriesLine(text, query, TDate{year, month, day}, hour, recorded);
    }
  text +=
      "\r\n"
      "Gb(i): Beam (direct) irradiance on the inclined plane (plane of the array) (W/m2)\r\n"
      "Gd(i): Diffuse irradiance on the inclined plane (plane of the array) (W/m2)\r\n"
      "Gr(i): Reflected irradiance on the inclined plane (plane of the array) (W/m2)\r\n"
      "H_sun: Sun height (degree)\r\n"
      "T2m: 2-m air temperature (degree Celsius)\r\n"
      "WS10m: 10-m total wind speed (m/s)\r\n"
      "Int: 1 means solar radiation values are reconstructed\r\n"
      "\r\n\r\n\r\n";
  text += Notice(query);
  return text;
}

std::string ProfileText(const TPlaneQuery& query) {
  std::string text;
  AppendPlaceLines(text, query, false);
  text += "\r\n";
  for (int month = 1; month <= 12; ++month)
    if (query.Month == 0 || query.Month == month) AppendProfileBlock(text, query, month);
  // These conditions mirror those in ModelLine; a column added there needs its legend here too.
  const TProfileColumns& columns = query.Columns;
  if (columns.Global)
    text +=
        "G(i): Global irradiance on a fixed plane (W/m2)\r\n"
        "Gb(i): Direct irradiance on a fixed plane (W/m2)\r\n"
        "Gd(i): Diffuse irradiance on a fixed plane (W/m2)\r\n";
  if (columns.ClearSky) text += "Gcs(i): Global clear-sky irradiance on a fixed plane (W/m2)\r\n";
  if (columns.Tracker)
    text +=
        "G(n): Global irradiance on a two-axis tracking plane (W/m2)\r\n"
        "Gb(n): Direct irradiance on a two-axis tracking plane (W/m2)\r\n"
        "Gd(n): Diffuse irradiance on a two-axis tracking plane (W/m2)\r\n";
  if (columns.ClearSky && columns.Tracker)
    text += "Gcs(n): Global clear-sky irradiance on a two-axis tracking plane (W/m2)\r\n";
  if (columns.Temperature) text += "T2m: 2-m air temperature (degree Celsius)\r\n";
  text += "\r\n\r\n\r\n";
  text += Notice(query);
  return text;
}

}  // namespace standin
