/*
 * Reads a CSV text into a list of named coordinates and throws at the first problem it meets. The
 * text is cut into lines first, so a quoted field cannot run over a line end. The first line that
 * is not blank fixes the separator and the positions of the three needed columns, and the later
 * lines are split and checked against these. Names already read are kept with their lines, so that
 * a repeat can point back to the first use.
 */
#include "data/places_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/utf8.h"

namespace orvex {

namespace {

// The fields of one line; nullopt when a quote is left open or stray text follows a closing
// quote.
std::optional<std::vector<std::string>> SplitLine(std::string_view line, char separator) {
  std::vector<std::string> fields(1);
  size_t i = 0;
  // Runs once more at the end of the line, so a trailing separator leaves a last empty field: "a,"
  // gives two fields.
  while (i <= line.size()) {
    std::string& field = fields.back();
    // A quote opens a quoted field only while the field holds nothing but blanks; those blanks are
    // then dropped.
    if (TrimBlanks(field).empty() && i < line.size() && line[i] == '"') {
      field.clear();
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          // A doubled quote stands for one and does not close the field: "a""b" reads as a"b.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        field += line[i++];
      }
      if (!closed) return std::nullopt;
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      // After the closing quote only blanks may come before the next separator or the end of the
      // line.
      if (i < line.size() && line[i] != separator) return std::nullopt;
    }
    if (i == line.size()) break;
    if (line[i] == separator) {
      fields.emplace_back();
    } else if (line[i] == '"') {
      return std::nullopt;  // a quote inside an unquoted field
    } else {
      field += line[i];
    }
    ++i;
  }
  return fields;
}

// Changes only ASCII letters, so the result does not depend on the locale and the bytes of other
// UTF-8 characters stay as they are.
std::string Lowered(std::string_view text) {
  std::string out(TrimBlanks(text));
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// One coordinate within -limit..limit, both included. In a semicolon file "48,25" is read as
// 48.25; the messages quote the text as it was written, not the changed copy.
float Coordinate(std::string_view text, char separator, int line, std::string_view column,
                 float limit) {
  std::string number(TrimBlanks(text));
  // A semicolon file is what a spreadsheet of a decimal-comma locale writes.
  if (separator == ';')
    for (char& c : number)
      if (c == ',') c = '.';
  float value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // The number must use up the whole text, so "48.2N" is refused; "inf" and "nan" do parse and are
  // refused by isfinite.
  if (number.empty() || error != std::errc() || stop != end || !std::isfinite(value))
    throw TOrvexError(Msg(TMsg::PlacesCoordinateNotNumber, line, column, text));
  if (value < -limit || value > limit)
    throw TOrvexError(Msg(TMsg::PlacesCoordinateOutOfRange, line, column, text, -limit, limit));
  return value;
}

}  // namespace

std::vector<TPlace> ReadPlaces(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Lines are cut at '\n', so a file with CRLF line ends leaves a '\r' that would otherwise
    // stick to the last field.
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  size_t headerAt = 0;
  while (headerAt < lines.size() && TrimBlanks(lines[headerAt]).empty()) ++headerAt;
  if (headerAt == lines.size()) throw TOrvexError(Msg(TMsg::PlacesNoHeader));
  const std::string_view header = lines[headerAt];
  const char separator =
      header.find(';') != std::string_view::npos && header.find(',') == std::string_view::npos
          ? ';'
          : ',';
  const int headerLine = static_cast<int>(headerAt) + 1;
  if (!IsValidUtf8(header)) throw TOrvexError(Msg(TMsg::PlacesNotUtf8, headerLine));
  const std::optional<std::vector<std::string>> names = SplitLine(header, separator);
  if (!names) throw TOrvexError(Msg(TMsg::PlacesNotCsv, headerLine));
  std::map<std::string, size_t> columns;
  // emplace keeps the first of two equal names: in "name,lat,lon,Name" the place name comes from
  // column 0.
  for (size_t i = 0; i < names->size(); ++i) columns.emplace(Lowered((*names)[i]), i);
  size_t at[3] = {};
  const char* const wanted[3] = {"name", "lat", "lon"};
  for (int k = 0; k < 3; ++k) {
    const auto found = columns.find(wanted[k]);
    if (found == columns.end())
      throw TOrvexError(Msg(TMsg::PlacesMissingColumn, headerLine, wanted[k]));
    at[k] = found->second;
  }
  // Only the columns up to the last needed one must be there: with name at 0, lat at 3 and lon at
  // 4 a line needs 5 fields, and those further right may be missing.
  const size_t needed = std::max({at[0], at[1], at[2]}) + 1;

  std::vector<TPlace> places;
  std::map<std::string, int> seen;  // name, line
  for (size_t i = headerAt + 1; i < lines.size(); ++i) {
    // Blank lines stay in `lines`, so the index plus one is the line number in the file.
    const int line = static_cast<int>(i) + 1;
    if (TrimBlanks(lines[i]).empty()) continue;
    if (!IsValidUtf8(lines[i])) throw TOrvexError(Msg(TMsg::PlacesNotUtf8, line));
    const std::optional<std::vector<std::string>> fields = SplitLine(lines[i], separator);
    if (!fields) throw TOrvexError(Msg(TMsg::PlacesNotCsv, line));
    if (fields->size() < needed)
      throw TOrvexError(Msg(TMsg::PlacesTooFewFields, line, fields->size(), needed));
    TPlace place;
    place.Line = line;
    place.Name = std::string(TrimBlanks((*fields)[at[0]]));
    if (place.Name.empty()) throw TOrvexError(Msg(TMsg::PlacesEmptyName, line));
    place.Latitude = Coordinate((*fields)[at[1]], separator, line, "lat", 90);
    place.Longitude = Coordinate((*fields)[at[2]], separator, line, "lon", 180);
    // emplace changes nothing when the name is already there, so `found` still holds the line of
    // its first use. Names compare byte for byte: "Wien" and "wien" are two places.
    if (const auto [found, added] = seen.emplace(place.Name, line); !added)
      throw TOrvexError(Msg(TMsg::PlacesDuplicateName, line, place.Name, found->second));
    places.push_back(std::move(place));
  }
  // Reached with an empty list when only blank lines, or none, follow the header.
  if (places.empty()) throw TOrvexError(Msg(TMsg::PlacesNone));
  return places;
}

}  // namespace orvex
