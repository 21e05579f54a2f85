#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/metdata.h"

namespace orvex {

// Horizontal hourly days as CSV for other tools: the column line
// `time,T2m,G(h),Gb(h),Gd(h),H_sun`, then one line per hour stamped "YYYYMMDD:HH00", numbers
// with a point (a comma separates the fields), in °C, W/m² and degrees.
std::string WeatherCsvText(const std::vector<TPVGISPlaneDay>& days);

// Writes `text` to a temporary file beside `path` and renames it over `path` only when complete,
// so a failed write leaves the old file whole. Throws TOrvexError naming the file.
void WriteTextFileAtomically(const std::string& path, std::string_view text);

}  // namespace orvex
