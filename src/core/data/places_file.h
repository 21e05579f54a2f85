#pragma once
// The list of places of a batch run: a CSV file with a header naming at least name, lat, lon.
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

struct TPlace {
  std::string Name;
  float Latitude = 0;
  float Longitude = 0;
  int Line = 0;  // in the file, 1 for the header
};

// UTF-8 text (a leading byte-order mark is skipped), fields separated by commas or, when the
// header has semicolons and no commas, by semicolons; a field may be quoted ("..."), with ""
// for a quote inside. Columns other than name, lat and lon are ignored, blank lines skipped;
// a coordinate may have a decimal comma in a semicolon file. Throws TOrvexError naming the
// line for a missing column, a line that is not CSV, a coordinate that is not a number or out
// of range, an empty or repeated name, and a file without places.
std::vector<TPlace> ReadPlaces(std::string_view text);

}  // namespace orvex
