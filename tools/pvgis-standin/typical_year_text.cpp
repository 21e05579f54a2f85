#include "typical_year_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "horizon.h"
#include "sky.h"

namespace standin {

namespace {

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
    if (lineEnd > at && text[lineEnd - 1] == '\r') --lineEnd;
    out += edit(std::string_view(text).substr(at, lineEnd - at));
    out.append(text, lineEnd, (last ? end : end + 1) - lineEnd);
    at = last ? end : end + 1;
  }
  return out;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The hour line with its beam taken away when the sun at the middle of the hour is below the
// user horizon.
std::string WithoutHiddenBeam(std::string_view line, size_t globalColumn, size_t beamColumn,
                              size_t diffuseColumn, const TTypicalYearPlace& place,
                              const std::vector<double>& horizon) {
  std::vector<std::string> fields;
  for (size_t at = 0; at <= line.size();) {
    const size_t comma = std::min(line.find(',', at), line.size());
    fields.emplace_back(line.substr(at, comma - at));
    at = comma + 1;
  }
  if (std::max({globalColumn, beamColumn, diffuseColumn}) >= fields.size())
    return std::string(line);
  const TDate date{std::stoi(fields[0].substr(0, 4)), std::stoi(fields[0].substr(4, 2)),
                   std::stoi(fields[0].substr(6, 2))};
  const double utcHours = std::stoi(fields[0].substr(9, 2)) + 0.5;
  if (!HiddenByHorizon(horizon, SunAt(place.Latitude, place.Longitude, date, utcHours)))
    return std::string(line);
  fields[globalColumn] = fields[diffuseColumn];
  fields[beamColumn] = "0.0";
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
  return out;
}

}  // namespace

std::string TypicalYearCsv(std::string recorded, const TTypicalYearPlace& place,
                           const std::vector<double>& userHorizon) {
  size_t global = 0, beam = 0, diffuse = 0;
  bool columns = false;
  return EachLine(recorded, [&](std::string_view line) -> std::string {
    if (line.starts_with("time(UTC),")) {
      size_t i = 0;
      for (size_t at = 0; at <= line.size(); ++i) {
        const size_t comma = std::min(line.find(',', at), line.size());
        const std::string_view name = line.substr(at, comma - at);
        if (name == "G(h)") global = i;
        if (name == "Gb(n)") beam = i;
        if (name == "Gd(h)") diffuse = i;
        at = comma + 1;
      }
      columns = global && beam && diffuse;
    }
    if (line.starts_with("Latitude (decimal degrees):"))
      return fmt::format("Latitude (decimal degrees): {:.3f}", place.Latitude);
    if (line.starts_with("Longitude (decimal degrees):"))
      return fmt::format("Longitude (decimal degrees): {:.3f}", place.Longitude);
    // "1,2018": a row of the month table.
    const size_t comma = line.find(',');
    if (comma != std::string_view::npos && comma <= 2 && AllDigits(line.substr(0, comma)) &&
        line.size() == comma + 5 && AllDigits(line.substr(comma + 1)))
      return fmt::format("{},{}", line.substr(0, comma),
                         MovedYear(std::stoi(std::string(line.substr(comma + 1))), place));
    // "20180101:0000,...": an hour.
    if (line.size() > 13 && line[8] == ':' && AllDigits(line.substr(0, 8))) {
      const std::string kept =
          columns && !userHorizon.empty()
              ? WithoutHiddenBeam(line, global, beam, diffuse, place, userHorizon)
              : std::string(line);
      return fmt::format("{}{}", MovedYear(std::stoi(kept.substr(0, 4)), place), kept.substr(4));
    }
    return std::string(line);
  });
}

std::string TypicalYearEpw(std::string recorded, const TTypicalYearPlace& place) {
  return EachLine(recorded, [&](std::string_view line) -> std::string {
    // LOCATION,city,state,country,source,WMO,latitude,longitude,zone,elevation
    if (line.starts_with("LOCATION,")) {
      std::string out;
      size_t at = 0;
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
  int global = -1, diffuse = -1, temperature = -1;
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
      if (month >= 1 && month <= 12)
        months[static_cast<size_t>(month - 1)].Year = std::stoi(std::string(fields[1]));
    } else if (global >= 0 && diffuse >= 0 && temperature >= 0 && line.size() > 13 &&
               line[8] == ':' && AllDigits(line.substr(0, 8))) {
      const auto value = [&](int i) { return std::stod(std::string(fields.at(size_t(i)))); };
      const int month = std::stoi(std::string(line.substr(4, 2)));
      months.at(static_cast<size_t>(month - 1))
          .Hours.push_back({value(global), value(diffuse), value(temperature)});
    }
    return {};
  });
  return months;
}

bool IsRecordedPlace(double latitude, double longitude) {
  return fmt::format("{:.3f} {:.3f}", latitude, longitude) == "45.000 8.000";
}

}  // namespace standin
