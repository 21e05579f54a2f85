/*
 * Checks the degree-hour sums for heating and summer, over a season given by two month-day keys.
 * Synthetic days go in with a set of options, and both the sum and the number of counted hours are
 * compared. The same calculation is then made per calendar year, and those results are averaged.
 */
#include "weather/degree_hours.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace orvex {
namespace {

// A non-leap year whose every hour has the same temperature.
std::vector<TPVGISPlaneDay> Year(float temperature) {
  static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::vector<TPVGISPlaneDay> days;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= Lengths[m - 1]; ++d) {
      TPVGISPlaneDay day;
      day.Date = fmt::format("2015{:02}{:02}", m, d);
      for (TPVGISPlaneHour& hour : day.HourRecords) hour.AirTemp = temperature;
      // The daily limit looks at the day's mean, so this has to follow the filling of the hours.
      day.ComputeDaySums();
      days.push_back(day);
    }
  return days;
}

// The mean is set by hand and contradicts the hours, which shows which of the two a mode reads.
// ComputeDaySums is not called, as it would work from the hours.
TPVGISPlaneDay OneDay(const char* date, float mean, float firstHour) {
  TPVGISPlaneDay day;
  day.Date = date;
  day.AverageAirTemp = mean;
  day.HourRecords[0].AirTemp = firstHour;
  for (size_t h = 1; h < 24; ++h) day.HourRecords[h].AirTemp = 100;  // never counted in winter
  return day;
}

TEST(CalcDegreeHours, Examples) {
  const struct {
    const char* Name;
    std::vector<TPVGISPlaneDay> Days;
    // In order: summer, hourly limit, first and last day as month * 100 + day, room and limit
    // temperature. Both end days belong to the season, so equal keys mean one day, and a first key
    // after the last runs over the year end.
    TDegreeHourOptions Options;
    // Heating adds room minus outside temperature: 18 * 8760 = 157680 for the start values. Summer
    // adds outside minus room, (25 - 20) * 24 = 120. A limit above the room lets 20 - 21 = -1
    // through unclamped.
    float DegreeHours;
    // With the daily limit a day counts with 24 hours or none; with the hourly limit each hour is
    // judged alone, and one equal to the limit counts when heating.
    int Hours;
  } cases[] = {
      {"start values, 2 degrees all year", Year(2), {}, 157680, 8760},
      {"hourly, exactly at the limit",
       {OneDay("20150110", 50, 12)},
       {false, true, 101, 1231, 20, 12},
       8,
       1},
      {"summer, daily mean 25",
       {OneDay("20150710", 25, 0)},
       {true, false, 101, 1231, 20, 12},
       120,
       24},
      {"summer, daily mean 11.9",
       {OneDay("20150710", 11.9f, 0)},
       {true, false, 101, 1231, 20, 12},
       0,
       0},
      {"15 March to 15 March", Year(2), {false, false, 315, 315, 20, 12}, 432, 24},
      {"15 April to 15 October, inside the year",
       Year(2),
       {false, false, 415, 1015, 20, 12},
       184 * 18 * 24,
       184 * 24},
      // 1 January-15 April (105 days) and 15 October-31 December (78 days).
      {"15 October to 15 April runs over the year end",
       Year(2),
       {false, false, 1015, 415, 20, 12},
       183 * 18 * 24,
       183 * 24},
      {"over the year end, hour by hour",
       Year(2),
       {false, true, 1015, 415, 20, 12},
       183 * 18 * 24,
       183 * 24},
      {"31 December to 1 January: two days",
       Year(2),
       {false, false, 1231, 101, 20, 12},
       2 * 18 * 24,
       2 * 24},
      {"limit above the room: hours between lower the sum",
       {OneDay("20150101", 50, 21)},
       {false, true, 101, 1231, 20, 25},
       -1,
       1},
  };
  for (const auto& c : cases) {
    const TDegreeHours result = CalcDegreeHours(c.Days, c.Options);
    EXPECT_FLOAT_EQ(result.DegreeHours, c.DegreeHours) << c.Name;
    EXPECT_EQ(result.Hours, c.Hours) << c.Name;
  }
}

TEST(CalcDegreeHoursPerYear, EachYearOnItsOwnDaysAndTheirMean) {
  std::vector<TPVGISPlaneDay> days = Year(2);  // 2015 at 2 degrees
  for (TPVGISPlaneDay day : Year(8)) {         // 2016 (its days as 2015's, renamed) at 8 degrees
    // The loop variable is a copy, so renaming it is local. No 29 February is added, and the
    // season keeps its 183 days.
    day.Date.replace(0, 4, "2016");
    days.push_back(day);
  }
  const TDegreeHourOptions heating{false, false, 1015, 415, 20, 12};
  const auto years = CalcDegreeHoursPerYear(days, heating);
  ASSERT_EQ(years.size(), 2u);
  EXPECT_EQ(years[0].Year, 2015);
  // A season over the year end is not joined across years: 2015 uses its own January to April and
  // October to December.
  EXPECT_FLOAT_EQ(years[0].Result.DegreeHours, 183 * 18 * 24);
  EXPECT_EQ(years[1].Year, 2016);
  EXPECT_FLOAT_EQ(years[1].Result.DegreeHours, 183 * 12 * 24);
  const TDegreeHours mean = MeanDegreeHours(years);
  // The mean of 18 and 12 degrees is 15. The hours are averaged as well, not added up.
  EXPECT_FLOAT_EQ(mean.DegreeHours, 183 * 15 * 24);
  EXPECT_EQ(mean.Hours, 183 * 24);
  EXPECT_TRUE(CalcDegreeHoursPerYear({}, heating).empty());
  // No years give zero instead of a division by their count.
  EXPECT_EQ(MeanDegreeHours({}).Hours, 0);
}

}  // namespace
}  // namespace orvex
