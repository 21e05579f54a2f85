/*
 * Rewrites the recorded typical year line by line for the place and period asked for, and also
 * reads its hours back out by month. The CSV and EPW functions pass their text through EachLine
 * and recognise a line by its shape; what they don't recognise goes through unchanged. MovedYear
 * dates the month table and the hours alike, so the two agree. CSV hours go on to TypicalHour,
 * which relies on column positions taken from the heading line, so the heading must come before
 * the hours.
 */
#include "typical_year_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "sky.h"

namespace standin {

namespace {

// With the period 2010-2014 the span is 5, and 2018 becomes 2010 + 13 mod 5 = 2013. Adding the
// span before the second remainder keeps years before 2005 from giving a negative offset. LastYear
// must not lie before FirstYear, or the span could be 0 and the division undefined.
int MovedYear(int year, const TTypicalYearPlace& place) {
  if (place.FirstYear == RecordedFirstYear && place.LastYear == RecordedLastYear) return year;
  const int span = place.LastYear - place.FirstYear + 1;
  return place.FirstYear + ((year - RecordedFirstYear) % span + span) % span;
}

// Calls `edit` with each line (without its end) and puts back what it returns.
template <typename TEdit>
std::string EachLine(const std::string& text, TEdit&& edit) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    size_t lineEnd = end;
    // A carriage return counts as part of the line end, so `edit` never sees it and the last field
    // of a line stays clean for comparing and parsing.
    if (lineEnd > at && text[lineEnd - 1] == '\r') --lineEnd;
    out += edit(std::string_view(text).substr(at, lineEnd - at));
    // Copies the original line end, be it CRLF, LF or nothing after the last line, so the text
    // keeps its own style.
    out.append(text, lineEnd, (last ? end : end + 1) - lineEnd);
    at = last ? end : end + 1;
  }
  return out;
}

// Empty text is refused, so a caller may pass accepted text to std::stoi without it throwing for
// lack of digits.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  // The loop runs while `at` equals the size too, so a trailing comma yields a last empty field:
  // "a,b," gives three fields. Quotes have no special meaning.
  for (size_t at = 0; at <= line.size();) {
    const size_t comma = std::min(line.find(',', at), line.size());
    fields.emplace_back(line.substr(at, comma - at));
    at = comma + 1;
  }
  return fields;
}

// Index 0 means not found, which works because column 0 holds the time stamp.
struct TCsvColumns {
  size_t Temperature = 0, Global = 0, BeamNormal = 0, Diffuse = 0;
  bool Found() const { return Temperature && Global && BeamNormal && Diffuse; }
};

// One hour line, dated into the period. A month the recording holds for this place and year
// keeps its numbers (the planes of that year serve them too), its beam gone behind a user
// horizon; any other month is the model's horizontal plane at the planes' instant, exactly as
// seriescalc prints it: G(h) = Gb(i) + Gd(i), Gd(h) = Gd(i), and T2m.
std::string TypicalHour(std::string_view line, const TCsvColumns& columns,
                        const TTypicalYearPlace& place, const TPlaneQuery& horizontal) {
  std::vector<std::string> fields = Fields(line);
  const int year = std::stoi(fields[0].substr(0, 4));
  const int moved = MovedYear(year, place);
  fields[0] = fmt::format("{}{}", moved, fields[0].substr(4));
  const size_t last =
      std::max({columns.Temperature, columns.Global, columns.BeamNormal, columns.Diffuse});
  // Without all four columns, or on a line too short to hold them, only the year is changed.
  if (!columns.Found() || last >= fields.size()) return fmt::format("{}{}", moved, line.substr(4));
  // The stamp has fixed positions: in "20180101:0000" the month is at 4, the day at 6 and the hour
  // at 9.
  const TDate date{moved, std::stoi(fields[0].substr(4, 2)), std::stoi(fields[0].substr(6, 2))};
  const int hour = std::stoi(fields[0].substr(9, 2));
  const TSeriesHour at = SeriesHour(horizontal, date, hour);
  // An unchanged year is what marks a month as the recording's own. For 2005-2014, 2008 stays 2008
  // and keeps its numbers, while 2018 also lands on 2008 but takes the model's.
  if (moved == year && IsRecordedPlace(place.Latitude, place.Longitude)) {
    if (!at.Hidden) return fmt::format("{}{}", moved, line.substr(4));
    // With the beam gone only diffuse light is left on the horizontal; copying the text keeps the
    // recorded digits.
    fields[columns.Global] = fields[columns.Diffuse];
    fields[columns.BeamNormal] = "0.0";
  } else {
    fields[columns.Temperature] = PvgisNumber(at.Sky.AirTemperature);
    fields[columns.Global] = PvgisTotal({at.On.Beam, at.On.Diffuse});
    fields[columns.BeamNormal] = PvgisNumber(at.Hidden ? 0.0 : at.Sky.BeamNormal);
    fields[columns.Diffuse] = PvgisNumber(at.On.Diffuse);
  }
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
  return out;
}

}  // namespace

std::string TypicalYearCsv(std::string recorded, const TTypicalYearPlace& place,
                           const std::vector<double>& userHorizon) {
  // Filled by the heading line and read by the hours after it, so it must live outside the lambda.
  TCsvColumns columns;
  TPlaneQuery horizontal;
  horizontal.Latitude = place.Latitude;
  horizontal.Longitude = place.Longitude;
  horizontal.UserHorizon = userHorizon;
  return EachLine(recorded, [&](std::string_view line) -> std::string {
    // Only notes the positions; the heading then matches none of the tests below and is returned
    // as it came.
    if (line.starts_with("time(UTC),")) {
      const std::vector<std::string> names = Fields(line);
      for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "T2m") columns.Temperature = i;
        if (names[i] == "G(h)") columns.Global = i;
        if (names[i] == "Gb(n)") columns.BeamNormal = i;
        if (names[i] == "Gd(h)") columns.Diffuse = i;
      }
    }
    if (line.starts_with("Latitude (decimal degrees):"))
      return fmt::format("Latitude (decimal degrees): {:.3f}", place.Latitude);
    if (line.starts_with("Longitude (decimal degrees):"))
      return fmt::format("Longitude (decimal degrees): {:.3f}", place.Longitude);
    // "1,2018": a row of the month table.
    const size_t comma = line.find(',');
    // In "1,2018" the comma is at 1 and the size is 6: one or two digits, the comma and exactly
    // four digits.
    if (comma != std::string_view::npos && comma <= 2 && AllDigits(line.substr(0, comma)) &&
        line.size() == comma + 5 && AllDigits(line.substr(comma + 1)))
      return fmt::format("{},{}", line.substr(0, comma),
                         MovedYear(std::stoi(std::string(line.substr(comma + 1))), place));
    // "20180101:0000,...": an hour.
    if (line.size() > 13 && line[8] == ':' && AllDigits(line.substr(0, 8)))
      return TypicalHour(line, columns, place, horizontal);
    return std::string(line);
  });
}

// Only the coordinates and the years change; the weather columns stay as recorded even for another
// place.
std::string TypicalYearEpw(std::string recorded, const TTypicalYearPlace& place) {
  return EachLine(recorded, [&](std::string_view line) -> std::string {
    // LOCATION,city,state,country,source,WMO,latitude,longitude,zone,elevation
    if (line.starts_with("LOCATION,")) {
      std::string out;
      size_t at = 0;
      // Fields count from 0 with LOCATION itself as the first, so latitude is 6 and longitude 7.
      for (int field = 0; at <= line.size(); ++field) {
        size_t comma = line.find(',', at);
        if (comma == std::string_view::npos) comma = line.size();
        if (field) out += ',';
        if (field == 6)
          out += fmt::format("{:.6f}", place.Latitude);
        else if (field == 7)
          out += fmt::format("{:.6f}", place.Longitude);
        else
          out += line.substr(at, comma - at);
        at = comma + 1;
      }
      return out;
    }
    // "2018,1,1,1,0,...": an hour.
    if (line.size() > 5 && line[4] == ',' && AllDigits(line.substr(0, 4)))
      return fmt::format("{}{}", MovedYear(std::stoi(std::string(line.substr(0, 4))), place),
                         line.substr(4));
    return std::string(line);
  });
}

TRecordedTypicalHours RecordedTypicalHours(const std::string& recorded) {
  TRecordedTypicalHours months;
  // Here -1 means not found, and hour lines are skipped until the heading has set all three.
  int global = -1, diffuse = -1, temperature = -1;
  // EachLine serves only as the line walker: the lambda returns empty text and the joined result
  // is dropped.
  EachLine(recorded, [&](std::string_view line) -> std::string {
    std::vector<std::string_view> fields;
    for (size_t at = 0; at <= line.size();) {
      const size_t comma = std::min(line.find(',', at), line.size());
      fields.push_back(line.substr(at, comma - at));
      at = comma + 1;
    }
    if (line.starts_with("time(UTC),")) {
      for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] == "G(h)") global = static_cast<int>(i);
        if (fields[i] == "Gd(h)") diffuse = static_cast<int>(i);
        if (fields[i] == "T2m") temperature = static_cast<int>(i);
      }
    } else if (fields.size() == 2 && fields[0].size() <= 2 && AllDigits(fields[0]) &&
               AllDigits(fields[1])) {
      const int month = std::stoi(std::string(fields[0]));
      // A two-field row with a month outside 1..12 is ignored.
      if (month >= 1 && month <= 12)
        months[static_cast<size_t>(month - 1)].Year = std::stoi(std::string(fields[1]));
    } else if (global >= 0 && diffuse >= 0 && temperature >= 0 && line.size() > 13 &&
               line[8] == ':' && AllDigits(line.substr(0, 8))) {
      // An hour line with too few fields throws std::out_of_range here, and one without a number
      // throws from std::stod, so a damaged recording isn't read as zeros.
      const auto value = [&](int i) { return std::stod(std::string(fields.at(size_t(i)))); };
      const int month = std::stoi(std::string(line.substr(4, 2)));
      months.at(static_cast<size_t>(month - 1))
          .Hours.push_back({value(global), value(diffuse), value(temperature)});
    }
    return {};
  });
  return months;
}

// Compares the printed form, so 45.0004 still matches while 45.0006 prints as 45.001 and does not.
bool IsRecordedPlace(double latitude, double longitude) {
  return fmt::format("{:.3f} {:.3f}", latitude, longitude) == "45.000 8.000";
}

}  // namespace standin
