#pragma once
#include <string>
#include <vector>

#include "data/horizon.h"
#include "views/chart_point.h"

namespace orvex {

// The sun-path diagram of a point: the sun's elevation against its compass bearing (0 north,
// clockwise) on the 21st of every month, in solar time, with the terrain horizon and the user's
// profile. Toolkit-free: the charts draw it as it is.
struct TSunPathChart {
  struct TDayPath {
    int Month = 0;                  // 1..12
    std::string Name;               // "jún. 21."
    std::vector<TChartPoint> Path;  // every SunPathStepMinutes while the sun is up
  };
  std::vector<TDayPath> Days;
  // Full solar hours on the paths, each marked with its hour; those hidden by the terrain or the
  // user's profile apart from those in the open sky.
  std::vector<TChartPoint> OpenHours;
  std::vector<TChartPoint> HiddenHours;
  // The hour texts to write beside the marks: on the paths of the solstices (21 June and
  // 21 December), the outermost ones, so that they do not crowd.
  std::vector<TChartPoint> HourLabels;
  // The stretches of the paths behind a horizon, sampled as the paths are.
  std::vector<TChartPoint> HiddenPath;
  // The profiles as lines round the compass, 0 to 360 (the first point repeated at 360); empty
  // when not given.
  std::vector<TChartPoint> Terrain;
  std::vector<TChartPoint> User;
};

inline constexpr int SunPathStepMinutes = 10;

// The diagram for `latitude` (degrees). The sun is hidden where it stands below the higher of
// the two profiles.
TSunPathChart FillSunPathChart(double latitude, const THorizonProfile& terrain,
                               const THorizonProfile& user);

}  // namespace orvex
