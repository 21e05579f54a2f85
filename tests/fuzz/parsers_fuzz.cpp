// The number, coordinate and plane-list parsers, with the generation that follows them.
// Input: a first line "latitude<TAB>month<TAB>day", then one plane per line
// "orientation<TAB>tilt<TAB>value".
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/parse.h"
#include "geo/gpspos.h"
#include "solar/generation.h"

namespace {

// Splits at tabs and keeps empty fields: "a", tab, tab, "b" gives three fields, and an empty line
// gives one empty field, so the result has at least one element.
std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  while (true) {
    const size_t tab = line.find('\t');
    fields.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::vector<std::vector<std::string>> lines;
  // The cap of 64 lines bounds the work for a long input; what follows is ignored.
  while (!text.empty() && lines.size() < 64) {
    const size_t end = text.find('\n');
    lines.push_back(Fields(text.substr(0, end)));
    // npos is handled apart because npos + 1 wraps to 0: nothing would be removed and the last
    // line would be read again.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  if (lines.empty()) return 0;
  for (const std::string& field : lines[0]) {
    (void)orvex::TryParseNumber(field);
    (void)orvex::TryParseInteger(field);
    // ToDecimal below runs after a rejected text as well, so whatever state FromText leaves behind
    // has to convert without harm.
    orvex::TGPSPosComponent component;
    try {
      component.FromText(field);
    } catch (const orvex::TOrvexError&) {
    }
    (void)component.ToDecimal();
  }
  if (lines[0].size() < 3) return 0;
  const std::optional<float> latitude = orvex::TryParseNumber(lines[0][0]);
  const std::optional<long long> month = orvex::TryParseInteger(lines[0][1]);
  const std::optional<long long> day = orvex::TryParseInteger(lines[0][2]);
  // The day is checked against 31 whatever the month, so month 2 with day 31 still goes on to
  // GenerationSunPositions.
  if (!latitude || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return 0;
  try {
    const orvex::TSunPositions sun =
        orvex::GenerationSunPositions(static_cast<int>(*month), static_cast<int>(*day), *latitude);
    const float factor = orvex::GenerationValueFactor(false, static_cast<int>(*month));
    std::vector<orvex::TPlane> planes;
    for (size_t row = 1; row < lines.size(); ++row) {
      if (lines[row].size() < 3) continue;
      if (auto plane = orvex::ReadPlaneRow(lines[row][0], lines[row][1], lines[row][2], factor,
                                           static_cast<int>(row), sun))
        planes.push_back(*plane);
    }
    const int positions = static_cast<int>(sun.Heights.size());
    // Without a model both steps below are skipped.
    if (auto model = orvex::SolvePlaneModel(planes, positions)) {
      orvex::EvaluatePlanes(planes, *model, factor);
      orvex::MinimalCorrection(planes, *model, factor);
    }
  } catch (const orvex::TOrvexError&) {
  }
  return 0;
}
