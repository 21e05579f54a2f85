/*
 * Compares a reply with the request it answers and throws TOrvexError on a mismatch. The place
 * check reads coordinates out of the first bytes of the raw text, from labelled lines or an EPW
 * LOCATION line, while the year check runs over days that are already parsed. Both keep no state
 * and return nothing, so a normal return means no contradiction was found, which includes a header
 * that names no place.
 */
#include "pvgis/reply_check.h"

#include <cmath>
#include <optional>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

namespace {

// The header ends where the data begin; a reply of a few MB is not walked for two lines.
constexpr size_t HeaderBytes = 4096;

// Takes the first occurrence of the label and reads only to the end of that line, so an empty
// value cannot pick up a number from the next one.
std::optional<float> NumberAfter(std::string_view header, std::string_view label) {
  const size_t at = header.find(label);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = header.substr(at + label.size());
  rest = rest.substr(0, rest.find_first_of("\r\n"));
  return TryParseNumber(TrimBlanks(rest));
}

// The 7th and 8th fields of "LOCATION,city,state,country,source,WMO,lat,lon,zone,elevation".
std::optional<std::pair<float, float>> EpwPlace(std::string_view header) {
  if (!header.starts_with("LOCATION,")) return std::nullopt;
  std::string_view line = header.substr(0, header.find_first_of("\r\n"));
  std::optional<float> fields[2];
  // Field 6 goes to fields[0] and field 7 to fields[1]. A line that runs out earlier leaves them
  // unset, which gives nullopt below.
  for (int field = 0; field < 8 && !line.empty(); ++field) {
    const size_t comma = line.find(',');
    const std::string_view value = line.substr(0, comma);
    if (field >= 6) fields[field - 6] = TryParseNumber(TrimBlanks(value));
    line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
  }
  if (!fields[0] || !fields[1]) return std::nullopt;
  return std::pair{*fields[0], *fields[1]};
}

// Equal as the service prints them: 3 decimals, with room for the float the request came from.
bool SamePlace(float asked, float replied) {
  // Asked 45.0004 and replied 45.000 differ by 0.0004 and pass; 45.002 against 45.000 is refused.
  return std::fabs(static_cast<double>(asked) - replied) <= 0.0005 + 1e-5;
}

template <typename TDay>
void CheckYears(const std::vector<TDay>& days, int fromYear, int toYear) {
  for (const TDay& day : days) {
    const int year = DateYear(day.Date);
    if (year < fromYear || year > toYear)
      throw TOrvexError(Msg(TMsg::ReplyYearMismatch, fromYear, toYear, year));
  }
}

}  // namespace

void CheckReplyPlace(std::string_view text, float latitude, float longitude) {
  const std::string_view header = text.substr(0, HeaderBytes);
  std::optional<float> lat = NumberAfter(header, "Latitude (decimal degrees):");
  std::optional<float> lon = NumberAfter(header, "Longitude (decimal degrees):");
  if (const auto epw = EpwPlace(header)) {
    lat = epw->first;
    lon = epw->second;
  }
  // One missing coordinate is enough to skip the check, even if the other was read.
  if (!lat || !lon) return;
  if (SamePlace(latitude, *lat) && SamePlace(longitude, *lon)) return;
  throw TOrvexError(Msg(TMsg::ReplyPlaceMismatch, FormatFixed(latitude, 3, '.'),
                        FormatFixed(longitude, 3, '.'), FormatFixed(*lat, 3, '.'),
                        FormatFixed(*lon, 3, '.')));
}

void CheckReplyYears(const std::vector<TPVGISMetDay>& days, int fromYear, int toYear) {
  CheckYears(days, fromYear, toYear);
}

void CheckReplyYears(const std::vector<TPVGISPlaneDay>& days, int fromYear, int toYear) {
  CheckYears(days, fromYear, toYear);
}

}  // namespace orvex
