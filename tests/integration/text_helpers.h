#pragma once
// What several integration tests read from a program's output or a reply, and the fixtures they
// share.
#include <sstream>
#include <string>
#include <vector>

namespace orvex::test {

// The key the stand-in's geocoding accepts when it is started without one.
inline constexpr const char* StandinKey = "TESTKEY0123456789TESTKEY01234567";

// A saved PVGIS hourly reply (45 N 8 E, 30° facing south, 2016).
inline const std::string SavedSeries =
    std::string(ORVEX_FIXTURES_DIR) + "/pvgis/seriescalc_45.000_8.000_SARAH_30deg_0deg_2016.csv";

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The tab-separated fields of a line; a line ending in a tab has no empty last field.
inline std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace orvex::test
