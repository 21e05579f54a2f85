#include "support/pvgis_text.h"

#include <fmt/format.h>

namespace orvex {

namespace {

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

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
