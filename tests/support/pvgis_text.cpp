/*
 * Builds canned replies in two text forms and rewrites the place named in a reply. The builders
 * write a fixed position into the header and take the data fields from a callback; WithAskedPlace
 * then puts the position from a request URL in its stead.
 */
#include "support/pvgis_text.h"

#include <fmt/format.h>

namespace orvex {

namespace {

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::string QueryValue(const std::string& url, const std::string& name) {
  // The separator and "=" are part of the search, so a longer name that merely ends in `name` does
  // not match.
  size_t at = url.find("?" + name + "=");
  if (at == std::string::npos) at = url.find("&" + name + "=");
  if (at == std::string::npos) return "";
  at += name.size() + 2;
  // For the last parameter find gives npos, and substr cuts the oversized count at the end of the
  // URL.
  return url.substr(at, url.find('&', at) - at);
}

// The number after `label` and its blanks, up to the line end, replaced by `value`.
void ReplaceAfter(std::string& body, const std::string& label, const std::string& value) {
  size_t at = body.find(label);
  // Only a label starting within the first 4096 characters counts as header.
  if (at == std::string::npos || at > 4096) return;
  at = body.find_first_not_of(" \t", at + label.size());
  const size_t end = body.find_first_of("\r\n", at);
  if (at == std::string::npos || end == std::string::npos) return;
  body.replace(at, end - at, value);
}

}  // namespace

std::string WithAskedPlace(const std::string& url, std::string body) {
  const std::string lat = QueryValue(url, "lat"), lon = QueryValue(url, "lon");
  if (lat.empty() || lon.empty()) return body;
  // std::stod throws when the value does not start with a number.
  const double latitude = std::stod(lat), longitude = std::stod(lon);
  ReplaceAfter(body, "Latitude (decimal degrees):", fmt::format("{:.3f}", latitude));
  ReplaceAfter(body, "Longitude (decimal degrees):", fmt::format("{:.3f}", longitude));
  if (body.starts_with("LOCATION,")) {
    // LOCATION,city,state,country,source,WMO,latitude,longitude,...
    size_t at = 0;
    // Passing six commas puts `at` on the seventh field, the latitude.
    for (int field = 0; field < 6 && at != std::string::npos; ++field) at = body.find(',', at) + 1;
    const size_t latEnd = body.find(',', at);
    const size_t lonEnd = latEnd == std::string::npos ? latEnd : body.find(',', latEnd + 1);
    if (lonEnd != std::string::npos)
      body.replace(at, lonEnd - at, fmt::format("{:.6f},{:.6f}", latitude, longitude));
  }
  return body;
}

std::string SeriesResponse(int year, int days,
                           const std::function<std::string(int day, int hour)>& fields) {
  std::string text =
      "Latitude (decimal degrees):\t47.500\nLongitude (decimal degrees):\t19.040\n"
      "Radiation database:\tPVGIS-SARAH\n\n\nSlope: 0 deg. \nAzimuth: 0 deg. \n"
      "time,Gb(i),Gd(i),Gr(i),H_sun,T2m,WS10m,Int\n";
  int y = year, m = 1, d = 1;
  static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int day = 0; day < days; ++day) {
    for (int hour = 0; hour < 24; ++hour)
      text += fmt::format("{:04}{:02}{:02}:{:02}10,{}\n", y, m, d, hour, fields(day, hour));
    // In February 2020 the limit is 28 + 1, so day 29 is kept and day 30 becomes 1 March. After
    // December the year moves on, so `days` may exceed one year.
    if (++d > Lengths[m - 1] + (m == 2 && Leap(y) ? 1 : 0)) {
      d = 1;
      if (++m > 12) m = 1, ++y;
    }
  }
  text +=
      "\nGb(i): Beam (direct) irradiance on the inclined plane (W/m2)\n"
      "H_sun: Sun height (degree)\n\nPVGIS (c) European Union, 2001-2022";
  return text;
}

std::string ProfileResponse(int blocks,
                            const std::function<std::string(int month, int hour)>& fields) {
  std::string text = "Latitude (decimal degrees):\t47.500\nLongitude (decimal degrees):\t19.040\n";
  for (int month = 1; month <= blocks; ++month) {
    // The number is not wrapped at 12: 13 blocks end with "Month: 13".
    text += fmt::format(
        "\nMonth: {}\nTime\t\tG(i)\t\tGb(i)\t\tGd(i)\t\tG(n)\t\tGb(n)\t\tGd(n)\t\tT2m\n", month);
    for (int hour = 0; hour < 24; ++hour)
      text += fmt::format("{:02}:30{}\n", hour, fields(month, hour));
  }
  text +=
      "\nG(i): Global irradiance on a fixed plane (W/m2)\nPVGIS (c) European Union, 2001-2022\n";
  return text;
}

}  // namespace orvex
