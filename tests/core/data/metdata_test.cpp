/*
 * Checks the weather set held in memory: finding a day by its date, splitting the date text,
 * adding up a day, clearing it and copying the whole set. A day is known by a text of eight
 * digits, year, month and day, and both the search and the date parts rely on that form. Expected
 * messages are Hungarian, so these tests need that language to be in force.
 */
#include "data/metdata.h"

#include <gtest/gtest.h>

#include "base/error.h"
#include "support/gtest_extra.h"

namespace orvex {
namespace {

// The marker goes into the first hour's temperature, so two days of the same date can be told
// apart.
TPVGISMetDay DayWithDate(const std::string& date, float marker = 0) {
  TPVGISMetDay day;
  day.Date = date;
  day.HourRecords[0].AirTemp = marker;
  return day;
}

TPVGISMetData MonthlyDays() {
  TPVGISMetData set;
  set.DataType = DataTypeMonthly;
  // Months below 10 get a leading zero, so July is "20000715"; without it the text would be too
  // short for the date parts.
  for (int month = 1; month <= 12; ++month)
    set.Days.push_back(
        DayWithDate("2000" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "15"));
  return set;
}

TEST(TPVGISMetData, FindDay) {
  const TPVGISMetData set = MonthlyDays();
  // Asserted because the next line goes through the pointer, which is null when no day matches.
  ASSERT_NE(set.FindDay(2000, 7, 15), nullptr);
  EXPECT_EQ(set.FindDay(2000, 7, 15)->Date, "20000715");
  EXPECT_EQ(set.FindDay(2000, 7, 14), nullptr);
  EXPECT_EQ(TPVGISMetData{}.FindDay(2000, 7, 15), nullptr);
  EXPECT_EQ(TPVGISMetData{}.DayCount(), 0);

  TPVGISMetData twice;
  twice.Days = {DayWithDate("20100301", 1), DayWithDate("20100301", 2)};
  EXPECT_EQ(twice.FindDay(2010, 3, 1)->HourRecords[0].AirTemp, 1);  // the earlier one
}

TEST(TPVGISMetData, DatePartsNeedDigits) {
  EXPECT_EQ(DateYear("20100305"), 2010);
  EXPECT_EQ(DateMonth("20100305"), 3);
  EXPECT_EQ(DateDay("20100305"), 5);
  // The month is the fifth and sixth character, the day the last two. A text of six characters
  // leaves nothing for the day, and an empty part is refused as well.
  EXPECT_THROW_MSG(DateMonth("2010xx05"), TOrvexError, "„xx” nem érvényes egész szám.");
  EXPECT_THROW_MSG(DateDay("201003"), TOrvexError, "„” nem érvényes egész szám.");
}

TEST(TPVGISMetDay, ComputeDaySumsUsesHorizontalPlaneOnly) {
  TPVGISMetDay day;
  for (TPVGISMetHour& hour : day.HourRecords) hour.AirTemp = 10;
  day.ComputeDaySums();
  EXPECT_EQ(day.IrradiationProDay, 0);
  EXPECT_EQ(day.AverageAirTemp, 10);

  day.HourRecords[12].IDIR[HorizontalPlane] = 500;
  day.HourRecords[12].IDIFF[HorizontalPlane] = 100;
  day.HourRecords[12].IReflected[HorizontalPlane] = 0.5f;
  day.HourRecords[12].IDIR[6] = 900;  // vertical planes have no daily sum
  day.HourRecords[3].AirTemp = 34;
  // Computing again replaces the earlier sums. The radiation is 500 + 100 + 0.5 = 600.5, without
  // the 900 of plane 6, and the temperature is (23 * 10 + 34) / 24 = 11.
  day.ComputeDaySums();
  EXPECT_FLOAT_EQ(day.IrradiationProDay, 600.5f);
  EXPECT_FLOAT_EQ(day.AverageAirTemp, 11);
}

TEST(TPVGISPlaneDay, ComputeDaySums) {
  TPVGISPlaneDay day;
  for (int h = 0; h < 24; ++h) {
    day.HourRecords[static_cast<size_t>(h)].IDIR = 1;
    day.HourRecords[static_cast<size_t>(h)].IDIFF = 2;
    day.HourRecords[static_cast<size_t>(h)].IReflected = 0.5f;
    day.HourRecords[static_cast<size_t>(h)].AirTemp = static_cast<float>(h);
  }
  day.ComputeDaySums();
  // 24 hours of 1 + 2 + 0.5 make 84; the temperatures 0 to 23 add up to 276, and 276 / 24 = 11.5.
  EXPECT_FLOAT_EQ(day.IrradiationProDay, 84);
  EXPECT_FLOAT_EQ(day.AverageAirTemp, 11.5f);
}

TEST(TPVGISMetDay, ResetKeepsDayNumbers) {
  TPVGISMetDay day = DayWithDate("20100101", 5);
  day.Declination = 0.3f;
  day.TimeOffset = 2;
  day.IrradiationProDay = 1000;
  day.HourRecords[5].IDIFF[3] = 7;
  // Reset clears the date and the hours but leaves the daily sum, so a day that is filled again
  // shows the old sum until ComputeDaySums runs.
  day.Reset();
  EXPECT_TRUE(day.Date.empty());
  EXPECT_EQ(day.HourRecords[0].AirTemp, 0);
  EXPECT_EQ(day.HourRecords[5].IDIFF[3], 0);
  EXPECT_EQ(day.Declination, 0.3f);
  EXPECT_EQ(day.TimeOffset, 2);
  EXPECT_EQ(day.IrradiationProDay, 1000);
}

TEST(TPVGISMetData, CopiesAreIndependent) {
  TPVGISMetData first = MonthlyDays();
  TPVGISMetData copy = first;
  copy.Days.clear();
  copy.DatabaseName = "x";
  EXPECT_EQ(first.DayCount(), 12);
  EXPECT_TRUE(first.DatabaseName.empty());
  TPVGISMetData second = first;
  // Changes a value deep inside a day, so a copy that shared its days with the source would show
  // it there.
  second.DayAt(0).HourRecords[0].IDIR[12] = 99;
  EXPECT_EQ(first.DayAt(0).HourRecords[0].IDIR[12], 0);
}

}  // namespace
}  // namespace orvex
