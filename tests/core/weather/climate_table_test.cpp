#include "weather/climate_table.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace orvex {
namespace {

// A day whose first twelve hours have `temperature` and the last twelve 4 degrees more; every
// hour brings dir + p direct, 2 diffuse and 1 reflected W/m2 on plane p.
TPVGISMetDay Day(const char* date, float temperature, float dir) {
  TPVGISMetDay day;
  day.Date = date;
  for (size_t h = 0; h < 24; ++h) {
    TPVGISMetHour& hour = day.HourRecords[h];
    hour.AirTemp = h < 12 ? temperature : temperature + 4;
    for (size_t p = 0; p < PlaneCount; ++p) {
      hour.IDIR[p] = dir + static_cast<float>(p);
      hour.IDIFF[p] = 2;
      hour.IReflected[p] = 1;
    }
  }
  return day;
}

// Two months of two years, worked out by hand below (day means 2, 12, -2, 10; 22, 18).
TPVGISMetData TwoMonthsTwoYears() {
  TPVGISMetData data;
  data.Days = {Day("20010101", 0, 10),  Day("20010102", 10, 20), Day("20010701", 20, 100),
               Day("20020101", -4, 30), Day("20020102", 8, 6),   Day("20020701", 16, 50)};
  return data;
}

TEST(CalcClimateTable, DailySetByHand) {
  const TPVGISMetData data = TwoMonthsTwoYears();
  TDegreeHourOptions options;  // room 20, limit 12
  for (const bool hourly : {false, true}) {
    SCOPED_TRACE(hourly ? "hourly limit" : "daily limit");
    options.HourlyLimit = hourly;
    // Summer and a season that leaves January out must not matter: the table is heating, by month.
    options.Summer = true;
    options.StartKey = 601;
    options.EndKey = 831;
    const TClimateTable table = CalcClimateTable(data, options);
    ASSERT_TRUE(table.Months[0] && table.Months[6]);
    const TClimateRow& january = *table.Months[0];
    const TClimateRow& july = *table.Months[6];
    // January: 2001 mean (2 + 12) / 2 = 7, 2002 (-2 + 10) / 2 = 4; July 22 and 18.
    EXPECT_DOUBLE_EQ(january.MeanTemp, 5.5);
    EXPECT_DOUBLE_EQ(july.MeanTemp, 20);
    // Daily limit: 2001 18*24 + 8*24 (a mean equal to the limit counts) = 624, 2002 22*24 +
    // 10*24 = 768. Hourly: 2001 12*20 + 12*16 + 12*10 = 552, 2002 12*24 + 12*20 + 12*12 + 12*8
    // = 768.
    EXPECT_DOUBLE_EQ(january.DegreeHours, hourly ? (552 + 768) / 2.0 : (624 + 768) / 2.0);
    EXPECT_DOUBLE_EQ(july.DegreeHours, 0);
    for (size_t p = 0; p < PlaneCount; ++p) {
      const double plane = static_cast<double>(p);
      // January: 2001 24*(13+p) + 24*(23+p), 2002 24*(33+p) + 24*(9+p); mean 24*(39+2p) Wh.
      EXPECT_NEAR(january.Irradiation[p], 0.024 * (39 + 2 * plane), 1e-12) << "plane " << p;
      // July: 24*(103+p) and 24*(53+p), mean 24*(78+p) Wh.
      EXPECT_NEAR(july.Irradiation[p], 0.024 * (78 + plane), 1e-12) << "plane " << p;
    }
  }
  const TClimateTable table = CalcClimateTable(data, {});
  EXPECT_FALSE(table.Months[1]);
  EXPECT_FALSE(table.Year) << "an annual sum without ten of its months";
  const auto rows = ClimateTableRows(table, '.');
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[1][1], "5.5");
  EXPECT_EQ(rows[1][2], "696");
  EXPECT_EQ(rows[1][3], "1.5");  // horizontal: 0.024 * 63 = 1.512
  EXPECT_EQ(rows[1][4], "0.9");  // 0 degrees: 0.024 * 39 = 0.936
  for (const size_t missing : {2u, 13u}) {
    EXPECT_EQ(rows[missing].size(), 16u);
    for (size_t cell = 1; cell < rows[missing].size(); ++cell)
      EXPECT_EQ(rows[missing][cell], "nincs adat") << "row " << missing << " cell " << cell;
  }
}

// The monthly type: one day per month standing for each of its days, February 28. Month m has
// the constant temperature m and brings 100 * (p + 1) Wh/m2 on plane p at noon.
TEST(CalcClimateTable, MonthlySetByHand) {
  TPVGISMetData data;
  data.DataType = DataTypeMonthly;
  for (int m = 1; m <= 12; ++m) {
    TPVGISMetDay day;
    day.Date = fmt::format("2000{:02}15", m);
    for (TPVGISMetHour& hour : day.HourRecords) hour.AirTemp = static_cast<float>(m);
    for (size_t p = 0; p < PlaneCount; ++p)
      day.HourRecords[12].IDIR[p] = 100 * static_cast<float>(p + 1);
    data.Days.push_back(day);
  }
  const TClimateTable table = CalcClimateTable(data, {});
  ASSERT_TRUE(table.Months[1] && table.Year);
  EXPECT_DOUBLE_EQ(table.Months[1]->MeanTemp, 2);
  EXPECT_DOUBLE_EQ(table.Months[1]->DegreeHours, 18.0 * 24 * 28);
  EXPECT_DOUBLE_EQ(table.Months[1]->Irradiation[HorizontalPlane], 1300 * 28 / 1000.0);
  // The year: sum m * days(m) = 2382 over 365 days; 24 * (20 * 365 - 2382) hK.
  EXPECT_NEAR(table.Year->MeanTemp, 2382 / 365.0, 1e-12);
  EXPECT_NEAR(table.Year->DegreeHours, 24.0 * (20 * 365 - 2382), 1e-9);
  for (size_t p = 0; p < PlaneCount; ++p)
    EXPECT_NEAR(table.Year->Irradiation[p], 100.0 * static_cast<double>(p + 1) * 0.365, 1e-9);

  const auto rows = ClimateTableRows(table, ',');
  ASSERT_EQ(rows.size(), 14u);
  const std::vector<std::string> header{"hónap", "T",   "hK",  "vízszintes", "0",   "30",
                                        "60",    "90",  "120", "150",        "180", "210",
                                        "240",   "270", "300", "330"};
  EXPECT_EQ(rows[0], header);
  const std::vector<std::string> february{"2",    "2,0",  "12096", "36,4", "2,8",  "5,6",
                                          "8,4",  "11,2", "14,0",  "16,8", "19,6", "22,4",
                                          "25,2", "28,0", "30,8",  "33,6"};
  EXPECT_EQ(rows[2], february);
  const std::vector<std::string> year{"év",    "6,5",   "118032", "474,5", "36,5",  "73,0",
                                      "109,5", "146,0", "182,5",  "219,0", "255,5", "292,0",
                                      "328,5", "365,0", "401,5",  "438,0"};
  EXPECT_EQ(rows[13], year);
}

// With the season over the whole year, the months' heating degree-hours add up to what the
// weather page computes for the year.
TEST(CalcClimateTable, MonthsAddUpToTheYearsDegreeHours) {
  static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  TPVGISMetData data;
  std::vector<TPVGISPlaneDay> planeDays;
  int dayOfYear = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= Lengths[m - 1]; ++d, ++dayOfYear) {
      TPVGISMetDay day;
      TPVGISPlaneDay planeDay;
      day.Date = planeDay.Date = fmt::format("2015{:02}{:02}", m, d);
      for (size_t h = 0; h < 24; ++h) {
        const double t = 10 - 14 * std::cos(2 * std::numbers::pi * (dayOfYear - 15) / 365.0) -
                         5 * std::cos(2 * std::numbers::pi * (static_cast<double>(h) - 3) / 24);
        day.HourRecords[h].AirTemp = planeDay.HourRecords[h].AirTemp = static_cast<float>(t);
      }
      planeDay.ComputeDaySums();
      data.Days.push_back(day);
      planeDays.push_back(planeDay);
    }
  for (const bool hourly : {false, true}) {
    TDegreeHourOptions options;
    options.HourlyLimit = hourly;
    options.RoomTemp = 20;
    options.LimitTemp = 12;
    const TClimateTable table = CalcClimateTable(data, options);
    double months = 0;
    for (const auto& month : table.Months) months += month->DegreeHours;
    const double year = CalcDegreeHours(planeDays, options).DegreeHours;
    EXPECT_GT(year, 10000);
    EXPECT_NEAR(months, year, year * 1e-5) << (hourly ? "hourly limit" : "daily limit");
    ASSERT_TRUE(table.Year);
    EXPECT_NEAR(table.Year->DegreeHours, months, 1e-6);
  }
}

}  // namespace
}  // namespace orvex
