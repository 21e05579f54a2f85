#include "pvgis/readers.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "support/pvgis_text.h"

namespace orvex {
namespace {

TPVGISMetData EmptySet(int16_t dataType) {
  TPVGISMetData data;
  data.DataType = dataType;
  return data;
}

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ORVEX_FIXTURES_DIR) + "/pvgis/" + name, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Horizontal profile fields: G, Gb, Gd, G(n), Gb(n), Gd(n), T.
std::string HorizontalProfile(int month, int hour) {
  return fmt::format("\t\t{}\t\t{}\t\t{}\t\t900\t\t800\t\t50\t\t{}", 500 + hour, 400, 100,
                     month + hour / 100.0);
}

TEST(ReadPlaneLines, MonthlyBlocksMakeTwelveDays) {
  for (int blocks : {12, 13}) {  // a 13th block is never read
    TPVGISMetData data = EmptySet(DataTypeMonthly);
    ReadPlaneLines(data, ProfileResponse(blocks, HorizontalProfile), HorizontalPlane);
    ASSERT_EQ(data.DayCount(), 12) << blocks;
    EXPECT_EQ(data.DayAt(0).Date, "20000115");
    EXPECT_EQ(data.DayAt(11).Date, "20001215");
    EXPECT_NEAR(data.DayAt(0).Declination, -0.3706, 0.001);  // 15 January, radians
    const TPVGISMetHour& hour = data.DayAt(6).HourRecords[23];
    EXPECT_FLOAT_EQ(hour.Time, 23.5f);
    EXPECT_FLOAT_EQ(hour.AirTemp, 7.23f);
    EXPECT_FLOAT_EQ(hour.IReflected[HorizontalPlane], 523 - 400 - 100);
    EXPECT_FLOAT_EQ(hour.SunHeight, 30.0f);  // asin(400 / 800)
    EXPECT_FLOAT_EQ(data.DayAt(6).IrradiationProDay, 24 * 500 + 276);
  }
}

TEST(ReadProfileLine, FieldsAndPartialLines) {
  const struct {
    const char* Line;
    int Plane;
    float Time, Reflected, Direct, Diffuse, SunHeight;
  } cases[] = {
      {"10:30\t\t500\t\t300\t\t150\t\t0\t\t0\t\t0\t\t12", HorizontalPlane, 10.5f, 50, 300, 150, 0},
      {"10:30\t\t500\t\t400\t\t50\t\t0\t\t800\t\t0\t\t12", HorizontalPlane, 10.5f, 50, 400, 50, 30},
      // beam beyond the beam normal by rounding: 90 degrees, not NaN
      {"12:00\t\t900\t\t800,5\t\t50\t\t0\t\t800\t\t0\t\t12", HorizontalPlane, 12, 49.5f, 800.5f, 50, 90},
      {"10:30\t\t500\t\tx\t\t150", HorizontalPlane, 10.5f, 500, 0, 0, 0},  // keeps the raw global
      {"10:30\t\t500\t\t300\t\t150", 4, 0, 50, 300, 150, 0},  // a vertical plane: no time
      {"ab:cd\t\t500\t\t300\t\t150", 4, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TPVGISMetHour hour;
    ReadProfileLine(hour, c.Line, c.Plane);
    const auto p = static_cast<size_t>(c.Plane);
    EXPECT_FLOAT_EQ(hour.Time, c.Time) << c.Line;
    EXPECT_FLOAT_EQ(hour.IReflected[p], c.Reflected) << c.Line;
    EXPECT_FLOAT_EQ(hour.IDIR[p], c.Direct) << c.Line;
    EXPECT_FLOAT_EQ(hour.IDIFF[p], c.Diffuse) << c.Line;
    EXPECT_FLOAT_EQ(hour.SunHeight, c.SunHeight) << c.Line;
  }
}

TEST(ReadPlaneLines, SeriesLineExample) {
  TPVGISMetData data = EmptySet(DataTypeDaily);
  ReadPlaneLines(data, "20100101:0010,0.0,0.0,0.0,0.0,-2.5,3.1,0\n20100101:0110,1,2,3,4,12,5", HorizontalPlane);
  ASSERT_EQ(data.DayCount(), 1);
  const TPVGISMetHour& first = data.DayAt(0).HourRecords[0];
  EXPECT_NEAR(first.Time, 0.1667f, 1e-4);
  EXPECT_EQ(first.IDIR[12] + first.IDIFF[12] + first.IReflected[12] + first.SunHeight, 0);
  EXPECT_FLOAT_EQ(first.AirTemp, -2.5f);
  const TPVGISMetHour& second = data.DayAt(0).HourRecords[1];
  EXPECT_FLOAT_EQ(second.SunHeight, 4);
  EXPECT_FLOAT_EQ(second.AirTemp, 12);  // the sixth field is ignored
}

TEST(ReadPlaneLines, SeriesDayChangesHourLimitsAndErrors) {
  // Hour 24 is ignored but its new date still starts a day; a non-numeric hour ends it all.
  const std::string text =
      "20100101:0010,1,0,0,5,1\n"
      "20100102:2410,9,9,9,9,9\n"
      "20100103:0010,3,0,0,5,3\n"
      "20100103:xx10,4,0,0,5,4\n"
      "20100104:0010,5,0,0,5,5\n";
  TPVGISMetData data = EmptySet(DataTypeDaily);
  ReadPlaneLines(data, text, HorizontalPlane);
  ASSERT_EQ(data.DayCount(), 3);
  EXPECT_EQ(data.DayAt(1).Date, "20100102");
  EXPECT_EQ(data.DayAt(1).HourRecords[0].IDIR[12], 0);
  EXPECT_EQ(data.DayAt(2).Date, "20100103");  // the day in progress is kept
  EXPECT_EQ(data.DayAt(2).HourRecords[0].IDIR[12], 3);
}

TEST(ReadPlaneLines, BlankDatesAreReadButNeverStored) {
  const std::string text =
      "        :0010,9,9,9,9,9\n"
      "20100101:0010,1,0,0,5,1\n"
      "        :0110,8,8,8,8,8\n"
      "20100102:0010,2,0,0,5,2\n";
  for (int plane : {HorizontalPlane, 3}) {
    TPVGISMetData data = EmptySet(DataTypeDaily);
    if (plane != HorizontalPlane) ReadPlaneLines(data, text, HorizontalPlane);
    ReadPlaneLines(data, text, plane);
    ASSERT_EQ(data.DayCount(), 2) << plane;
    EXPECT_EQ(data.DayAt(1).Date, "20100102");
    const auto p = static_cast<size_t>(plane);
    EXPECT_EQ(data.DayAt(0).HourRecords[0].IDIR[p], 1);
    EXPECT_EQ(data.DayAt(1).HourRecords[0].IDIR[p], 2);
  }
  std::vector<TPVGISPlaneDay> days;
  ReadPlaneDays(EmptySet(DataTypeDaily), text, 0, days);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[1].HourRecords[0].IDIR, 2);
}

TEST(ReadPlaneLines, VerticalPlanesFillDaysByPosition) {
  TPVGISMetData data = EmptySet(DataTypeDaily);
  const auto horizontal = [](int, int hour) { return fmt::format("{},1,1,{},2", hour, hour); };
  ReadPlaneLines(data, SeriesResponse(2010, 2, horizontal), HorizontalPlane);
  ASSERT_EQ(data.DayCount(), 2);
  // Three days of another year: dates are not compared, the third has no day to fill.
  const auto vertical = [](int day, int hour) {
    return fmt::format("{},{},0.5,77,3", 100 * (day + 1) + hour, day + 1);
  };
  ReadPlaneLines(data, SeriesResponse(2012, 3, vertical), 4);
  ASSERT_EQ(data.DayCount(), 2);
  EXPECT_EQ(data.DayAt(0).Date, "20100101");
  EXPECT_EQ(data.DayAt(1).HourRecords[5].IDIR[4], 205);
  EXPECT_EQ(data.DayAt(1).HourRecords[5].IDIFF[4], 2);
  EXPECT_EQ(data.DayAt(1).HourRecords[5].IReflected[4], 0.5f);
  // Only the plane's own three values change.
  EXPECT_EQ(data.DayAt(1).HourRecords[5].SunHeight, 5);
  EXPECT_EQ(data.DayAt(1).HourRecords[5].AirTemp, 2);
  EXPECT_EQ(data.DayAt(1).HourRecords[5].IDIR[12], 5);
}

TEST(ReadPlaneLines, SeriesStopsAtTenThousandDays) {
  TPVGISMetData data = EmptySet(DataTypeDaily);
  std::string text;
  for (int day = 0; day < 10005; ++day) text += fmt::format("{:08}:0010,1,1,1,1,1\n", 10000000 + day);
  ReadPlaneLines(data, text, HorizontalPlane);
  EXPECT_EQ(data.DayCount(), 10000);
}

TEST(ReadPlaneLines, AnyBytesAreSafe) {
  std::string binary;
  for (int i = 0; i < 200000; ++i) binary += static_cast<char>((i * 7919 + i / 3) & 0xFF);
  const std::string inputs[] = {
      "",
      binary,
      std::string(3'000'000, 'x'),                                   // one huge line
      "20100101:0010,1,2,3,4,5\r20100101:0110,1,2,3,4,5\r",          // CR-only line ends
      "<html><body>Internal error</body></html>",
      std::string("20100101:0010,\0\0\0,1", 19),
      "12:\t\t\t\t\t\t\t\t",
  };
  for (int16_t type : {DataTypeDaily, DataTypeMonthly})
    for (const std::string& input : inputs) {
      TPVGISMetData data = EmptySet(type);
      ReadPlaneLines(data, input, HorizontalPlane);
      ReadPlaneLines(data, input, 3);
      EXPECT_LE(data.DayCount(), 12);
    }
  TPVGISMetData data = EmptySet(DataTypeDaily);
  ReadPlaneLines(data, inputs[3], HorizontalPlane);
  ASSERT_EQ(data.DayCount(), 1);
  EXPECT_EQ(data.DayAt(0).HourRecords[1].AirTemp, 5);
}

TEST(ReadPlaneLines, RealHourlyResponse) {
  TPVGISMetData data = EmptySet(DataTypeDaily);
  ReadPlaneLines(data, ReadFixture("seriescalc_45.000_8.000_SARAH_30deg_0deg_2016.csv"),
                 HorizontalPlane);
  ASSERT_EQ(data.DayCount(), 366);
  EXPECT_EQ(data.DayAt(0).Date, "20160101");
  EXPECT_EQ(data.DayAt(365).Date, "20161231");
  EXPECT_FLOAT_EQ(data.DayAt(0).HourRecords[0].AirTemp, 2.04f);
  EXPECT_FLOAT_EQ(data.DayAt(365).HourRecords[23].AirTemp, -0.71f);
  EXPECT_FLOAT_EQ(data.DayAt(365).HourRecords[23].Time, 23 + 10 / 60.0f);
  for (const TPVGISMetDay& day : data.Days) EXPECT_GE(day.IrradiationProDay, 0);

  TPVGISMetData cut = EmptySet(DataTypeDaily);
  ReadPlaneLines(cut, ReadFixture("seriescalc_abridged_2016.csv"), HorizontalPlane);
  ASSERT_EQ(cut.DayCount(), 1);
  EXPECT_FLOAT_EQ(cut.DayAt(0).HourRecords[0].AirTemp, 3.44f);
  EXPECT_EQ(cut.DayAt(0).HourRecords[20].AirTemp, 0);  // hours after the cut stay empty
}

TEST(ReadPlaneDays, DailyAndMonthlyForms) {
  std::vector<TPVGISPlaneDay> days;
  const auto fields = [](int, int hour) { return fmt::format("{},2,1,{},{}", hour, 45 - hour, hour); };
  ReadPlaneDays(EmptySet(DataTypeDaily), SeriesResponse(2012, 366, fields), 90, days);
  ASSERT_EQ(days.size(), 366u);
  EXPECT_EQ(days[59].Date, "20120229");
  EXPECT_EQ(days[365].Date, "20121231");
  EXPECT_FLOAT_EQ(days[0].IrradiationProDay, 276 + 24 * 3);
  EXPECT_FLOAT_EQ(days[0].AverageAirTemp, 11.5f);
  EXPECT_FLOAT_EQ(days[0].HourRecords[3].SunHeight, 42);  // the service's height, any plane

  for (float tilt : {0.0f, 30.0f}) {
    std::vector<TPVGISPlaneDay> months;
    ReadPlaneDays(EmptySet(DataTypeMonthly), ProfileResponse(13, HorizontalProfile), tilt, months);
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[0].Date, "20000115");
    EXPECT_EQ(months[11].Date, "20001215");
    EXPECT_FLOAT_EQ(months[2].HourRecords[4].Time, 4.5f);
    EXPECT_FLOAT_EQ(months[2].HourRecords[4].SunHeight, tilt == 0 ? 30.0f : 0.0f);
  }
}

}  // namespace
}  // namespace orvex
