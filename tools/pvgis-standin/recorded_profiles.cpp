/*
 * Reads recorded JSON replies into profiles and finds the one that fits a query. The reader is no
 * general JSON parser: it searches for quoted keys and takes what follows, so it relies on the
 * order and flat records of these replies. FindRecordedProfile parses all replies on its first
 * call and afterwards only compares; a malformed reply raises runtime_error.
 */
#include "recorded_profiles.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace standin {
namespace {

// The position just after `"key":` at or after `from`.
std::size_t ValueAfter(std::string_view json, std::string_view key, std::size_t from) {
  // The quotes are part of the search, so a key is not found inside a longer one.
  const std::string quoted = "\"" + std::string(key) + "\"";
  const std::size_t at = json.find(quoted, from);
  if (at == std::string_view::npos) throw std::runtime_error("recording without " + quoted);
  const std::size_t colon = json.find(':', at + quoted.size());
  if (colon == std::string_view::npos) throw std::runtime_error("recording: no value of " + quoted);
  return colon + 1;
}

double NumberAt(std::string_view json, std::size_t at) {
  // strtod needs a terminated string, which a view doesn't promise, so a short copy is made.
  // Parsing skips leading spaces and stops at the comma or brace after the number.
  const std::string text(json.substr(at, 40));
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) throw std::runtime_error("recording: not a number: " + text);
  return value;
}

// The text ends at the next quote; escapes are not interpreted.
std::string StringAt(std::string_view json, std::size_t at) {
  const std::size_t open = json.find('"', at);
  const std::size_t close = json.find('"', open + 1);
  if (open == std::string_view::npos || close == std::string_view::npos)
    throw std::runtime_error("recording: a string expected");
  return std::string(json.substr(open + 1, close - open - 1));
}

}  // namespace

// Top-level keys are searched from the start, so the first occurrence counts. Slope and azimuth
// are nested: the inner call finds the object, the outer one the first "value" after it.
TRecordedProfile ReadRecordedProfile(std::string_view json) {
  TRecordedProfile profile;
  profile.Latitude = NumberAt(json, ValueAfter(json, "latitude", 0));
  profile.Longitude = NumberAt(json, ValueAfter(json, "longitude", 0));
  profile.Database = StringAt(json, ValueAfter(json, "radiation_db", 0));
  // The first slope and azimuth are the fixed plane's.
  profile.Slope = NumberAt(json, ValueAfter(json, "value", ValueAfter(json, "slope", 0)));
  profile.Azimuth = NumberAt(json, ValueAfter(json, "value", ValueAfter(json, "azimuth", 0)));
  std::size_t at = ValueAfter(json, "daily_profile", 0);
  // The first closing bracket ends the list, so records must hold no arrays; likewise a record
  // ends at its first closing brace and must hold no objects.
  const std::size_t listEnd = json.find(']', at);
  int records = 0;
  for (std::size_t open = json.find('{', at); open < listEnd; open = json.find('{', at)) {
    const std::size_t close = json.find('}', open);
    const std::string_view record = json.substr(open + 1, close - open - 1);
    int hour = -1;
    std::map<std::string, double, std::less<>> values;
    for (std::size_t field = 0; field < record.size();) {
      const std::size_t keyOpen = record.find('"', field);
      if (keyOpen == std::string_view::npos) break;
      const std::size_t keyClose = record.find('"', keyOpen + 1);
      const std::string key(record.substr(keyOpen + 1, keyClose - keyOpen - 1));
      const std::size_t value = record.find(':', keyClose) + 1;
      if (key == "time") {
        // atoi stops at the colon, so "13:00" gives 13.
        hour = std::atoi(StringAt(record, value).c_str());
      } else if (key == "month") {
        profile.Month = static_cast<int>(NumberAt(record, value));
      } else {
        // Any other key is kept under its own name, which must equal a column name such as "G(i)"
        // for TProfileLine::Set to use it.
        values[key] = NumberAt(record, value);
      }
      field = record.find(',', value);
      if (field == std::string_view::npos) break;
    }
    if (hour < 0 || hour > 23) throw std::runtime_error("recording: a record without its hour");
    // Stored by its hour, so the records may come in any order.
    profile.Hours[static_cast<std::size_t>(hour)] = std::move(values);
    ++records;
    at = close + 1;
  }
  if (records != 24 || profile.Month < 1 || profile.Month > 12)
    throw std::runtime_error("recording: not the 24 hours of one month");
  return profile;
}

const TRecordedProfile* FindRecordedProfile(double latitude, double longitude, double slope,
                                            double azimuth, std::string_view database, int month) {
  // Built once, even with concurrent first calls, and never changed, so returned pointers stay
  // valid while the program runs. If parsing throws, the next call tries again.
  static const std::vector<TRecordedProfile> profiles = [] {
    std::vector<TRecordedProfile> all;
    for (const std::string_view json : RecordedReplies()) all.push_back(ReadRecordedProfile(json));
    return all;
  }();
  // Tolerance in degrees: 45.0004 matches a recording at 45, 45.001 does not.
  const auto near = [](double a, double b) { return std::abs(a - b) < 5e-4; };
  for (const TRecordedProfile& profile : profiles) {
    if (profile.Month != month || profile.Database != database) continue;
    if (!near(profile.Latitude, latitude) || !near(profile.Longitude, longitude)) continue;
    if (!near(profile.Slope, slope)) continue;
    // A horizontal plane faces no direction, so its azimuth is ignored.
    if (slope != 0 && !near(profile.Azimuth, azimuth)) continue;
    return &profile;
  }
  return nullptr;
}

}  // namespace standin
