#include "pvgis/tmy.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "base/error.h"
#include "base/messages.h"
#include "solar/sun_position.h"

namespace orvex {

namespace {

std::string_view NextLine(std::string_view& text) {
  const size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Into `fields`, which keeps its room from line to line.
void SplitCommas(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  while (true) {
    const size_t comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return;
    line.remove_prefix(comma + 1);
  }
}

std::vector<std::string_view> SplitCommas(std::string_view line) {
  std::vector<std::string_view> fields;
  SplitCommas(line, fields);
  return fields;
}

// A whole field as a number, nothing before or after it.
std::optional<float> StrictNumber(std::string_view field) {
  float value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// What a message may quote of the reply: a short, printable excerpt.
std::string Excerpt(std::string_view text) {
  std::string shown;
  for (char c : text.substr(0, 120)) shown += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  return shown;
}

[[noreturn]] void Refuse(const std::string& what) {
  throw TOrvexError(Msg(TMsg::TmyUnreadable, what));
}

// "Latitude (decimal degrees): 45.000" and its like.
std::optional<float> HeaderValue(std::string_view line, std::string_view name) {
  if (line.substr(0, name.size()) != name) return std::nullopt;
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return StrictNumber(value);
}

struct TColumns {
  int T2m = -1, Global = -1, BeamNormal = -1, Diffuse = -1;
};

TColumns FindColumns(std::string_view line) {
  const std::vector<std::string_view> names = SplitCommas(line);
  TColumns columns;
  for (size_t i = 0; i < names.size(); ++i) {
    const int index = static_cast<int>(i);
    if (names[i] == "T2m")
      columns.T2m = index;
    else if (names[i] == "G(h)")
      columns.Global = index;
    else if (names[i] == "Gb(n)")
      columns.BeamNormal = index;
    else if (names[i] == "Gd(h)")
      columns.Diffuse = index;
  }
  if (columns.T2m < 0 || columns.Global < 0 || columns.BeamNormal < 0 || columns.Diffuse < 0)
    Refuse(Msg(TMsg::TmyMissingColumns, Excerpt(line)));
  return columns;
}

// Sun height of an hour: from the beam ratio where the sun shines, else from its position on
// `day` (its declination worked out once a day, by the caller).
float HourSunHeight(float beamHorizontal, float beamNormal, const TPVGISMetDay& day, float time,
                    float latitude, float longitude) {
  if (beamNormal > 0) {
    const double ratio = std::clamp(static_cast<double>(beamHorizontal) / beamNormal, 0.0, 1.0);
    return static_cast<float>(std::asin(ratio) * 180.0 / Pi);
  }
  TPVGISMetHour hour;
  hour.Time = time;
  // The stamps are UTC: the longitude turns them into the local hour angle.
  CalcSunPosition(hour, latitude * DegToRad, day.Declination, longitude);
  return std::max(0.0f, hour.SunHeight);
}

}  // namespace

TTypicalYear ReadTypicalYear(std::string_view text) {
  TTypicalYear year;
  bool sawColumns = false;
  TColumns columns;
  // The head: position lines, the month/year table, up to the column line.
  while (!text.empty()) {
    const std::string_view line = NextLine(text);
    if (line.substr(0, 10) == "time(UTC),") {
      columns = FindColumns(line);
      sawColumns = true;
      break;
    }
    if (auto v = HeaderValue(line, "Latitude"))
      year.Latitude = *v;
    else if (auto v = HeaderValue(line, "Longitude"))
      year.Longitude = *v;
    else if (auto v = HeaderValue(line, "Elevation"))
      year.Elevation = *v;
    else if (auto v = HeaderValue(line, "Irradiance Time Offset"))
      year.TimeOffsetHours = *v;
    else if (line.find(',') != std::string_view::npos && line != "month,year") {
      const std::vector<std::string_view> pair = SplitCommas(line);
      const auto month = StrictNumber(pair[0]);
      const auto from = pair.size() == 2 ? StrictNumber(pair[1]) : std::nullopt;
      // Only a calendar month with a year that fits a calendar is a row of the month table.
      if (month && from && *month >= 1 && *month <= 12 && *from >= 1 && *from <= 9999)
        year.Months.push_back({static_cast<int>(*month), static_cast<int>(*from)});
    }
    if (year.Months.size() > 12) Refuse(std::string(Text(TMsg::TmyTooManyMonths)));
  }
  if (!sawColumns) Refuse(Msg(TMsg::TmyNoHeader, Excerpt(text)));

  const int needed = std::max({columns.T2m, columns.Global, columns.BeamNormal, columns.Diffuse});
  const float offset = year.TimeOffsetHours.value_or(0);
  int hours = 0;
  std::vector<std::string_view> fields;
  // Only its date and declination are used: one for all hours of a day.
  TPVGISMetDay sunDay;
  while (!text.empty()) {
    const std::string_view line = NextLine(text);
    if (line.size() < 14 || line[8] != ':') break;  // the blank line before the legend
    if (hours >= TypicalYearHours) Refuse(std::string(Text(TMsg::TmyTooManyHours)));
    SplitCommas(line, fields);
    if (static_cast<int>(fields.size()) <= needed)
      Refuse(Msg(TMsg::TmyHourTooFewFields, hours + 1, Excerpt(line)));
    const auto value = [&](int column) {
      const auto number = StrictNumber(fields[static_cast<size_t>(column)]);
      if (!number) Refuse(Msg(TMsg::TmyHourNotNumber, hours + 1, Excerpt(line)));
      return *number;
    };
    const std::string date(line.substr(0, 8));
    const auto hourOfDay = StrictNumber(line.substr(9, 2));
    if (!hourOfDay || *hourOfDay != static_cast<float>(hours % 24))
      Refuse(Msg(TMsg::TmyHourWrongStamp, hours + 1, Excerpt(line)));
    if (hours % 24 == 0) {
      year.Days.emplace_back();
      year.Days.back().Date = date;
      sunDay.Date = date;
      CalcDeclination(sunDay);
    } else if (year.Days.back().Date != date) {
      Refuse(Msg(TMsg::TmyDayNot24Hours, year.Days.back().Date));
    }
    TPVGISPlaneHour& hour = year.Days.back().HourRecords[static_cast<size_t>(hours % 24)];
    const float global = value(columns.Global), diffuse = value(columns.Diffuse);
    hour.Time = *hourOfDay + offset;
    hour.AirTemp = value(columns.T2m);
    hour.IDIFF = diffuse;
    hour.IDIR = global - diffuse;
    hour.SunHeight = HourSunHeight(hour.IDIR, value(columns.BeamNormal), sunDay, hour.Time,
                                   year.Latitude, year.Longitude);
    ++hours;
  }
  if (hours != TypicalYearHours) Refuse(Msg(TMsg::TmyHourCount, hours));
  for (TPVGISPlaneDay& day : year.Days) day.ComputeDaySums();
  return year;
}

std::string TypicalYearName(int first, int last) { return fmt::format("TMY {}–{}", first, last); }

}  // namespace orvex
