/*
 * Builds the texts that name a place and a period in captions and suggested file names.
 * SuggestedFileName cleans its parts through FileNamePart and falls back to PositionName when no
 * usable place name remains.
 */
#include "app/file_names.h"

#include <fmt/format.h>

#include <cmath>

#include "app/day_selection.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

namespace {

// The sign becomes a letter: -33.5 and 18.25 give "33.50S_18.25E", and zero counts as N or E.
std::string PositionName(float latitude, float longitude) {
  return fmt::format("{}{}_{}{}", FormatFixed(std::abs(latitude), 2, '.'), latitude < 0 ? 'S' : 'N',
                     FormatFixed(std::abs(longitude), 2, '.'), longitude < 0 ? 'W' : 'E');
}

// Letters (accented ones too), digits, '.', '-' and '_' stay; an en dash becomes '-'; runs of
// anything else become one '_'.
std::string FileNamePart(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (text.substr(i).starts_with("\u2013")) {
      out += '-';
      // The en dash takes three bytes in UTF-8; two are skipped here and the third by the loop.
      i += 2;
    } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '.' || c == '-' || c >= 0x80) {
      // Bytes from 0x80 up are copied one by one, which keeps accented letters whole.
      out += static_cast<char>(c);
    } else if (!out.empty() && out.back() != '_') {
      // An underscore in the text lands here too, so " a__b" becomes "a_b" with nothing in front.
      out += '_';
    }
  }
  while (!out.empty() && (out.back() == '_' || out.back() == '.')) out.pop_back();
  return out;
}

}  // namespace

std::string SuggestedFileName(std::string_view place, float latitude, float longitude,
                              std::string_view what, std::string_view extension) {
  std::string name = FileNamePart(TrimBlanks(place));
  if (name.empty()) name = PositionName(latitude, longitude);
  const std::string part = FileNamePart(what);
  if (!part.empty()) name += "_" + part;
  return fmt::format("{}.{}", name, extension);
}

std::string PlaceText(float latitude, float longitude, char separator) {
  return Msg(TMsg::ImagePlace, FormatFixed(latitude, 4, separator),
             FormatFixed(longitude, 4, separator));
}

std::string SetPeriod(const TPVGISMetData& data) {
  if (data.DataType != DataTypeDaily) return std::string(Text(TMsg::MonthlyFileNamePart));
  if (IsTypicalYear(data)) return StripYears(data).front();
  return fmt::format("{}–{}", data.FromYear, data.ToYear);
}

}  // namespace orvex
