#include "views/sun_path_views.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvex {
namespace {

const TChartPoint* Hour(const std::vector<TChartPoint>& marks, const char* hour, double minX,
                        double maxX) {
  const auto found = std::find_if(marks.begin(), marks.end(), [&](const TChartPoint& mark) {
    return mark.Label == hour && mark.X >= minX && mark.X <= maxX;
  });
  return found == marks.end() ? nullptr : &*found;
}

TEST(SunPathChart, TheTwelveDaysAndTheirNoon) {
  const TSunPathChart chart = FillSunPathChart(47.5, THorizonProfile{}, THorizonProfile{});
  ASSERT_EQ(chart.Days.size(), 12u);
  const auto highest = [](const TSunPathChart::TDayPath& day) {
    return std::max_element(day.Path.begin(), day.Path.end(),
                            [](const TChartPoint& a, const TChartPoint& b) { return a.Y < b.Y; });
  };
  // Noon in the south, as high as 90 - latitude + declination: 21 June about 65.9, 21 December
  // about 19.1 degrees.
  EXPECT_NEAR(highest(chart.Days[5])->Y, 65.9, 0.3);
  EXPECT_NEAR(highest(chart.Days[5])->X, 180, 0.5);
  EXPECT_NEAR(highest(chart.Days[11])->Y, 19.1, 0.3);
  // The June sun rises north of east, the December sun south of it.
  EXPECT_LT(chart.Days[5].Path.front().X, 60);
  EXPECT_GT(chart.Days[11].Path.front().X, 120);
  EXPECT_TRUE(chart.HiddenHours.empty());
  EXPECT_TRUE(chart.HiddenPath.empty());
  EXPECT_TRUE(chart.Terrain.empty());
  EXPECT_TRUE(Hour(chart.HourLabels, "12", 179, 181));
}

TEST(SunPathChart, HoursBehindEitherProfileAreHidden) {
  THorizonProfile terrain;
  terrain.Heights.assign(48, 2.0f);
  // A house 25 degrees high from 150 to 210 (south), nothing else.
  const THorizonProfile user = CombineHorizon(terrain, {{150, 210, 25}});
  const TSunPathChart chart = FillSunPathChart(47.5, terrain, user);
  // December's noon (19 degrees) is behind the house, June's (66) above it.
  const TChartPoint* hidden = Hour(chart.HiddenHours, "12", 179, 181);
  ASSERT_TRUE(hidden);
  EXPECT_LT(hidden->Y, 25);
  EXPECT_TRUE(Hour(chart.OpenHours, "12", 179, 181));
  // Outside the house only the terrain's 2 degrees hide anything: no hour of June is hidden.
  for (const TChartPoint& mark : chart.HiddenHours) EXPECT_LT(mark.Y, 25);
  ASSERT_EQ(chart.Terrain.size(), 49u);
  EXPECT_EQ(chart.Terrain.back().X, 360);
  EXPECT_EQ(chart.Terrain.back().Y, chart.Terrain.front().Y);
  EXPECT_EQ(chart.User.size(), 145u);
}

}  // namespace
}  // namespace orvex
