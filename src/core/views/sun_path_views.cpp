/*
 * Computes the points of a sun-path diagram without drawing them. For the 21st of each month it
 * steps through solar time, turns the calculated sun position into a compass point and compares it
 * with the two horizon profiles. That comparison sorts the hour marks into open and hidden ones.
 * The lists of marks and hidden points are shared by all months, so they run month by month and by
 * time within a month.
 */
#include "views/sun_path_views.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/messages.h"
#include "solar/sun_position.h"

namespace orvex {

namespace {

// The month names of the legend, in the current language.
std::vector<std::string> ShortMonthNames() {
  std::vector<std::string> names;
  std::string_view all = Text(TMsg::ChartSunPathMonths);
  while (!all.empty()) {
    // With no comma left, find gives npos, substr takes the whole rest, and the view is emptied to
    // end the loop.
    const size_t comma = all.find(',');
    names.emplace_back(all.substr(0, comma));
    all = comma == std::string_view::npos ? std::string_view() : all.substr(comma + 1);
  }
  // Twelve entries whatever the text holds, so that indexing by month stays in range; lacking
  // names are empty.
  names.resize(12);
  return names;
}

std::vector<TChartPoint> ProfileLine(const THorizonProfile& profile) {
  std::vector<TChartPoint> line;
  if (!profile.IsSet()) return line;
  const double step = 360.0 / static_cast<double>(profile.Heights.size());
  // The index runs one past the last height and the modulo wraps it: with 36 heights the step is
  // 10°, and point 36 repeats height 0 at 360°.
  for (size_t i = 0; i <= profile.Heights.size(); ++i)
    line.push_back({static_cast<double>(i) * step, profile.Heights[i % profile.Heights.size()],
                    std::string()});
  return line;
}

}  // namespace

TSunPathChart FillSunPathChart(double latitude, const THorizonProfile& terrain,
                               const THorizonProfile& user) {
  TSunPathChart chart;
  const std::vector<std::string> months = ShortMonthNames();
  const double latitudeRadians = latitude * DegToRad;
  for (int month = 1; month <= 12; ++month) {
    TPVGISMetDay day;
    // A year that is not a leap year, as the design days of the handbooks are.
    day.Date = fmt::format("2023{:02}21", month);
    const double declination = CalcDeclination(day);
    TSunPathChart::TDayPath& path = chart.Days.emplace_back();
    path.Month = month;
    path.Name = Msg(TMsg::ChartSunPathDay, months[static_cast<size_t>(month - 1)]);
    // Counting in whole minutes keeps rounding errors from piling up and lets full hours be tested
    // exactly. Both 0 and 1440 are sampled.
    for (int minutes = 0; minutes <= 24 * 60; minutes += SunPathStepMinutes) {
      TPVGISMetHour hour;
      hour.Time = static_cast<float>(minutes / 60.0);
      CalcSunPosition(hour, latitudeRadians, declination, 0);
      // Written as a negated comparison so that a height that is not a number is skipped too.
      if (!(hour.SunHeight > 0)) continue;
      // The solar code counts the azimuth from south, east negative.
      const double bearing = std::fmod(static_cast<double>(hour.Azimut) + 180.0 + 360.0, 360.0);
      const double elevation = hour.SunHeight;
      // The comparison is strict: a sun exactly at the horizon's height counts as open.
      const bool hidden =
          elevation < std::max(HorizonHeightAt(terrain, bearing), HorizonHeightAt(user, bearing));
      path.Path.push_back({bearing, elevation, std::string()});
      if (hidden) chart.HiddenPath.push_back({bearing, elevation, std::string()});
      // Full hours are met because the step of 10 minutes divides 60; a step that does not would
      // lose marks.
      if (minutes % 60 != 0) continue;
      const TChartPoint mark{bearing, elevation, std::to_string(minutes / 60)};
      (hidden ? chart.HiddenHours : chart.OpenHours).push_back(mark);
      if (month == 6 || month == 12) chart.HourLabels.push_back(mark);
    }
  }
  chart.Terrain = ProfileLine(terrain);
  chart.User = ProfileLine(user);
  return chart;
}

}  // namespace orvex
