/*
 * Feeds PVGIS reply text, built by helper functions or read from fixture files, to the readers and
 * compares the days and hours that come out. A set starts with only its data type; reading the
 * horizontal plane creates the days, and a later reading of a vertical plane fills its own slots
 * in them by position, so the horizontal reading has to come first. ReadPlaneDays is the second
 * route: it takes the same text but appends one plane's days to a vector. Replies that cannot be
 * used must end in a TOrvexError and leave the target as it was. The made-up numbers carry the
 * month, day or hour, so a value in the wrong slot shows up.
 */
#include "pvgis/readers.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <cmath>
#include <fstream>

#include <sstream>
#include "support/gtest_extra.h"

#include "base/error.h"
#include "base/parse.h"
#include "pvgis/response_lines.h"
#include "support/pvgis_text.h"

namespace orvex {
namespace {

// The data type is set before anything is read because it decides which form of reply the reader
// expects: the same JSON text gives a different message for daily and for monthly sets.
TPVGISMetData EmptySet(TDataType dataType) {
  TPVGISMetData data;
  data.DataType = dataType;
  return data;
}

// Binary mode keeps CR LF line ends as they are in the file. A fixture that cannot be opened gives
// an empty string, so the failure appears later, in the test's own checks.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ORVEX_FIXTURES_DIR) + "/pvgis/" + name, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Horizontal profile fields: G, Gb, Gd, G(n), Gb(n), Gd(n), T.
std::string HorizontalProfile(int month, int hour) {
  // G grows with the hour and T holds both month and hour: month 7, hour 23 gives G 523 and T
  // 7.23. Gb 400 against Gb(n) 800 fixes the sun height at 30 degrees.
  return fmt::format("\t\t{}\t\t{}\t\t{}\t\t900\t\t800\t\t50\t\t{}", 500 + hour, 400, 100,
                     month + hour / 100.0);
}

// Runs with the 12 blocks needed and with one more, and expects the same twelve days, each dated
// the 15th of its month in 2000.
TEST(ReadPlaneLines, MonthlyBlocksMakeTwelveDays) {
  for (int blocks : {12, 13}) {  // a 13th block is never read
    TPVGISMetData data = EmptySet(DataTypeMonthly);
    ReadPlaneLines(data, ProfileResponse(blocks, HorizontalProfile), HorizontalPlane);
    ASSERT_EQ(data.DayCount(), 12) << blocks;
    EXPECT_EQ(data.DayAt(0).Date, "20000115");
    EXPECT_EQ(data.DayAt(11).Date, "20001215");
    // -0.3706 radians is about -21.2 degrees, so a result left in degrees would fail here.
    EXPECT_NEAR(data.DayAt(0).Declination, -0.3706, 0.001);  // 15 January, radians
    // Day 6 is July and slot 23 the last hour. The profile is stamped at half past, hence 23.5,
    // and the reflected part is what remains of G: 523 - 400 - 100 = 23.
    const TPVGISMetHour& hour = data.DayAt(6).HourRecords[23];
    EXPECT_FLOAT_EQ(hour.Time, 23.5f);
    EXPECT_FLOAT_EQ(hour.AirTemp, 7.23f);
    EXPECT_FLOAT_EQ(hour.IReflected[HorizontalPlane], 523 - 400 - 100);
    EXPECT_FLOAT_EQ(hour.SunHeight, 30.0f);  // asin(400 / 800)
    // The day's sum adds G over 24 hours: 24 times 500, plus 0 + 1 + ... + 23 = 276, which makes
    // 12276.
    EXPECT_FLOAT_EQ(data.DayAt(6).IrradiationProDay, 24 * 500 + 276);
  }
}

TEST(ReadProfileValues, FieldsColumnsAndBadLines) {
  // A default-made TProfileColumns stands for the layout without clear-sky columns: time, G(i),
  // Gb(i), Gd(i), G(n), Gb(n), Gd(n), T2m.
  const TProfileColumns standard;
  // The documented layout with clear-sky columns: time, G(i), Gb(i), Gd(i), Gcs(i), G(n),
  // Gb(n), Gd(n), Gcs(n), T2m.
  const TProfileColumns clearSky =
      ReadProfileColumns("time\tG(i)\tGb(i)\tGd(i)\tGcs(i)\tG(n)\tGb(n)\tGd(n)\tGcs(n)\tT2m", true);
  // A run of tabs counts as one separator, a blank after a number is dropped, and a decimal comma
  // reads as a point, so "800,5" gives 800.5. In the clear-sky row 610 and 900 must be passed
  // over; taking columns by their standard position would put 900 into the air temperature.
  const struct {
    const char* Line;
    // A reference, so both layouts have to outlive the table; they are locals declared before it.
    const TProfileColumns& Columns;
    bool Read;
    float Time, Global, Beam, Diffuse, BeamNormal, AirTemp;
  } cases[] = {
      {"10:30\t\t500\t\t300\t\t150\t\t0\t\t800\t\t0\t\t12", standard, true, 10.5f, 500, 300, 150,
       800, 12},
      {"10:30\t500\t300\t150\t0\t800\t0\t12", standard, true, 10.5f, 500, 300, 150, 800, 12},
      {"07:10\t500\t\t\t300\t150 \t0\t800\t0\t-2.5", standard, true, 7 + 10 / 60.0f, 500, 300, 150,
       800, -2.5f},
      {"12:00\t\t900\t\t800,5\t\t50\t\t0\t\t800\t\t0\t\t12", standard, true, 12, 900, 800.5f, 50,
       800, 12},
      {"09:00\t500\t300\t150\t610\t0\t800\t0\t900\t12", clearSky, true, 9, 500, 300, 150, 800, 12},
      {"10:30\t\t500\t\tx\t\t150\t\t0\t\t800\t\t0\t\t12", standard, false, 0, 0, 0, 0, 0, 0},
      {"10:30\t\t500\t\t300\t\t150", standard, false, 0, 0, 0, 0, 0, 0},  // cut short
      {"ab:cd\t\t500\t\t300\t\t150\t\t0\t\t800\t\t0\t\t12", standard, false, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // With true as the last argument the tracker's columns are required too, which is why the line
    // cut short after Gd(i) is refused here but accepted further down with false.
    const std::optional<TProfileValues> v = ReadProfileValues(c.Line, c.Columns, true);
    ASSERT_EQ(v.has_value(), c.Read) << c.Line;
    // A refused line has no values to compare, and reading through the empty optional would be
    // undefined.
    if (!v) continue;
    EXPECT_FLOAT_EQ(v->Time, c.Time) << c.Line;
    EXPECT_FLOAT_EQ(v->Global, c.Global) << c.Line;
    EXPECT_FLOAT_EQ(v->Beam, c.Beam) << c.Line;
    EXPECT_FLOAT_EQ(v->Diffuse, c.Diffuse) << c.Line;
    EXPECT_FLOAT_EQ(v->BeamNormal, c.BeamNormal) << c.Line;
    EXPECT_FLOAT_EQ(v->AirTemp, c.AirTemp) << c.Line;
  }
  // A vertical plane needs no tracker columns, so a line that ends after Gd(i) is whole.
  const auto plain = ReadProfileValues("10:30\t\t500\t\t300\t\t150", standard, false);
  ASSERT_TRUE(plain.has_value());
  EXPECT_FLOAT_EQ(plain->Diffuse, 150);
  // A header without the tracker's beam names what it has.
  try {
    ReadProfileColumns("time\tG(i)\tGb(i)\tGd(i)\tT2m", true);
    // Reached only when the call above did not throw; without it a missing error would pass
    // unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const TOrvexError& e) {
    EXPECT_NE(std::string(e.what()).find("Gb(n)"), std::string::npos) << e.what();
    // The message must also list the columns found, joined with commas instead of the header's
    // tabs.
    EXPECT_NE(std::string(e.what()).find("time, G(i), Gb(i), Gd(i), T2m"), std::string::npos)
        << e.what();
  }
  // Without the tracker even T2m may be missing from the header.
  EXPECT_NO_THROW(ReadProfileColumns("time\tG(i)\tGb(i)\tGd(i)", false));
}

TEST(ReadPlaneLines, SeriesLineExample) {
  TPVGISMetData data = EmptySet(DataTypeDaily);
  // The fields after the stamp are beam, diffuse, reflected, sun height and air temperature. The
  // second line has one field fewer than the first and no line feed at its end, and is still read
  // whole.
  ReadPlaneLines(data, "20100101:0010,0.0,0.0,0.0,0.0,-2.5,3.1,0\n20100101:0110,1,2,3,4,12,5",
                 HorizontalPlane);
  ASSERT_EQ(data.DayCount(), 1);
  const TPVGISMetHour& first = data.DayAt(0).HourRecords[0];
  // The stamp 0010 means ten minutes past midnight: 10 / 60 = 0.1667 hours.
  EXPECT_NEAR(first.Time, 0.1667f, 1e-4);
  // Index 12 is the slot the horizontal plane is stored in.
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
  // The days are 1, 2 and 3 January. The line with hour "xx" stops the reading, so 4 January is
  // never reached.
  ASSERT_EQ(data.DayCount(), 3);
  EXPECT_EQ(data.DayAt(1).Date, "20100102");
  // Hour 24 must not wrap round to slot 0, where its 9 would show.
  EXPECT_EQ(data.DayAt(1).HourRecords[0].IDIR[12], 0);
  EXPECT_EQ(data.DayAt(2).Date, "20100103");  // the day in progress is kept
  // Still the 3 of the first line; the 4 on the line with the bad hour was not stored.
  EXPECT_EQ(data.DayAt(2).HourRecords[0].IDIR[12], 3);
}

TEST(ReadPlaneLines, BlankDatesAreReadButNeverStored) {
  // One blank-dated line stands before the first day and one between two days, so both a missing
  // current day and an interrupted one are covered.
  const std::string text =
      "        :0010,9,9,9,9,9\n"
      "20100101:0010,1,0,0,5,1\n"
      "        :0110,8,8,8,8,8\n"
      "20100102:0010,2,0,0,5,2\n";
  for (int plane : {HorizontalPlane, 3}) {
    TPVGISMetData data = EmptySet(DataTypeDaily);
    // A vertical plane only fills days that exist, so the horizontal plane is read first. If blank
    // dates took up a position, the vertical values would land one day off.
    if (plane != HorizontalPlane) ReadPlaneLines(data, text, HorizontalPlane);
    ReadPlaneLines(data, text, plane);
    ASSERT_EQ(data.DayCount(), 2) << plane;
    EXPECT_EQ(data.DayAt(1).Date, "20100102");
    const auto p = static_cast<size_t>(plane);
    EXPECT_EQ(data.DayAt(0).HourRecords[0].IDIR[p], 1);
    EXPECT_EQ(data.DayAt(1).HourRecords[0].IDIR[p], 2);
  }
  std::vector<TPVGISPlaneDay> days;
  // The single-plane reader must skip the blank dates as well, or its vector would hold more than
  // two days.
  ReadPlaneDays(EmptySet(DataTypeDaily), text, 0, days);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[1].HourRecords[0].IDIR, 2);
}

// A line cut short in the middle of a reply: the number words read there reach into the next
// line, whose bytes must neither end up in the short line nor be lost to the next.
TEST(ReadPlaneLines, ShortLinesInsideAReply) {
  // With CR LF the short line's end is one byte further from the next line's start, so both
  // distances are tried.
  for (const char* lineEnd : {"\n", "\r\n"}) {
    const std::string text = fmt::format(
        "20100101:0010,1.5,2.5{0}"
        "20100101:0110,7.25,{0}"
        "20100101:0210{0}"
        "20100101:0310,12.5,0.0,3.75,1.0,2.0{0}"
        "20100101:0410,-1.5,6.0,7.0,8.0,9.0{0}"
        "20100101:0510,4.5,5.5,6.5,7.5,8.5{0}",
        lineEnd);
    TPVGISMetData data = EmptySet(DataTypeDaily);
    ReadPlaneLines(data, text, HorizontalPlane);
    // The second reading goes through the code for vertical planes, which must treat short lines
    // in the same way as the horizontal one.
    ReadPlaneLines(data, text, 4);
    ASSERT_EQ(data.DayCount(), 1);
    // Fields that a short line lacks stay 0: "7.25," gives beam 7.25 and nothing else. Hours 3 to
    // 5 are whole lines that follow the short ones and must keep their values.
    const struct {
      size_t Hour;
      float Beam, Diffuse, Reflected;
    } expected[] = {{0, 1.5f, 2.5f, 0},   {1, 7.25f, 0, 0}, {2, 0, 0, 0},
                    {3, 12.5f, 0, 3.75f}, {4, -1.5f, 6, 7}, {5, 4.5f, 5.5f, 6.5f}};
    for (const auto& e : expected)
      for (const size_t plane : {size_t{4}, size_t{HorizontalPlane}}) {
        const TPVGISMetHour& hour = data.DayAt(0).HourRecords[e.Hour];
        EXPECT_EQ(hour.IDIR[plane], e.Beam) << e.Hour << " " << plane;
        EXPECT_EQ(hour.IDIFF[plane], e.Diffuse) << e.Hour << " " << plane;
        EXPECT_EQ(hour.IReflected[plane], e.Reflected) << e.Hour << " " << plane;
      }
    EXPECT_EQ(data.DayAt(0).HourRecords[3].AirTemp, 2.0f);
    EXPECT_EQ(data.DayAt(0).HourRecords[5].SunHeight, 7.5f);
  }
}

TEST(ReadPlaneLines, VerticalPlanesFillDaysByPosition) {
  TPVGISMetData data = EmptySet(DataTypeDaily);
  // Sun height and beam equal the hour and the temperature is 2, so a later overwrite by the
  // vertical plane would be seen.
  const auto horizontal = [](int, int hour) { return fmt::format("{},1,1,{},2", hour, hour); };
  ReadPlaneLines(data, SeriesResponse(2010, 2, horizontal), HorizontalPlane);
  ASSERT_EQ(data.DayCount(), 2);
  // Three days of another year: dates are not compared, the third has no day to fill.
  const auto vertical = [](int day, int hour) {
    // The beam encodes day and hour: the second day (index 1) at hour 5 gives 100 * 2 + 5 = 205.
    // Height 77 and temperature 3 differ from the horizontal plane's and must not turn up in the
    // set.
    return fmt::format("{},{},0.5,77,3", 100 * (day + 1) + hour, day + 1);
  };
  ReadPlaneLines(data, SeriesResponse(2012, 3, vertical), 4);
  // Still two days: a vertical plane adds none, and the first date stays that of the horizontal
  // reading.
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

// Up to the bound a series is read whole; beyond it the reply is refused with a message,
// never cut short without a word.
TEST(ReadPlaneLines, SeriesBeyondTenThousandDaysIsRefused) {
  // Makes one line per day. The dates are just consecutive eight-digit numbers, not calendar
  // dates; a change of those digits is enough to start a new day.
  const auto series = [](int days) {
    std::string text;
    for (int day = 0; day < days; ++day)
      text += fmt::format("{:08}:0010,1,1,1,1,1\n", 10000000 + day);
    return text;
  };
  TPVGISMetData data = EmptySet(DataTypeDaily);
  // Exactly 10000 days is the largest series accepted.
  ReadPlaneLines(data, series(10000), HorizontalPlane);
  EXPECT_EQ(data.DayCount(), 10000);

  TPVGISMetData tooLong = EmptySet(DataTypeDaily);
  const std::string message =
      "A PVGIS válasza több mint 10000 napot tartalmaz; legfeljebb ennyi olvasható be. Kérjen "
      "rövidebb időszakot.";
  EXPECT_THROW_MSG(ReadPlaneLines(tooLong, series(10005), HorizontalPlane), TOrvexError, message);
  // The days read before the bound was passed must not remain in the set; the single-plane reader
  // is held to the same below.
  EXPECT_EQ(tooLong.DayCount(), 0);
  std::vector<TPVGISPlaneDay> days;
  EXPECT_THROW_MSG(ReadPlaneDays(tooLong, series(10005), 0, days), TOrvexError, message);
  EXPECT_TRUE(days.empty());
}

TEST(ReadPlaneLines, AnyBytesAreSafe) {
  std::string binary;
  // The bytes follow from a fixed formula, so a failure can be repeated. The largest product,
  // 199999 * 7919, is about 1.58 billion and still fits a 32-bit int.
  for (int i = 0; i < 200000; ++i) binary += static_cast<char>((i * 7919 + i / 3) & 0xFF);
  // The text with zero bytes needs its length given, since a plain literal would end at the first
  // one: 14 characters, three zeros and ",1" make 19.
  const std::string inputs[] = {
      "",
      binary,
      std::string(3'000'000, 'x'),                           // one huge line
      "20100101:0010,1,2,3,4,5\r20100101:0110,1,2,3,4,5\r",  // CR-only line ends
      "<html><body>Internal error</body></html>",
      std::string("20100101:0010,\0\0\0,1", 19),
      "12:\t\t\t\t\t\t\t\t",
  };
  // Each either reads or fails with a message; nothing else gets out.
  for (TDataType type : {DataTypeDaily, DataTypeMonthly})
    for (const std::string& input : inputs) {
      TPVGISMetData data = EmptySet(type);
      try {
        ReadPlaneLines(data, input, HorizontalPlane);
        // Runs only if the horizontal plane was read without an error, as a throw goes straight to
        // the handler.
        ReadPlaneLines(data, input, 3);
      } catch (const TOrvexError& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
      }
      EXPECT_LE(data.DayCount(), 12);
    }
  TPVGISMetData data = EmptySet(DataTypeDaily);
  // Index 3 is the text with bare CR line ends. Finding the second line's 5 in hour 1 shows that a
  // lone CR also ends a line.
  ReadPlaneLines(data, inputs[3], HorizontalPlane);
  ASSERT_EQ(data.DayCount(), 1);
  EXPECT_EQ(data.DayAt(0).HourRecords[1].AirTemp, 5);
}

TEST(ReadPlaneLines, RealHourlyResponse) {
  TPVGISMetData data = EmptySet(DataTypeDaily);
  ReadPlaneLines(data, ReadFixture("seriescalc_45.000_8.000_SARAH_30deg_0deg_2016.csv"),
                 HorizontalPlane);
  // 2016 is a leap year, so the last day has index 365.
  ASSERT_EQ(data.DayCount(), 366);
  EXPECT_EQ(data.DayAt(0).Date, "20160101");
  EXPECT_EQ(data.DayAt(365).Date, "20161231");
  EXPECT_FLOAT_EQ(data.DayAt(0).HourRecords[0].AirTemp, 2.04f);
  EXPECT_FLOAT_EQ(data.DayAt(365).HourRecords[23].AirTemp, -0.71f);
  // This reply is stamped ten minutes past the hour.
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
  // The beam follows the hour, sun height falls as 45 - hour and the temperature equals the hour,
  // which makes the sums and averages below easy to work out.
  const auto fields = [](int, int hour) {
    return fmt::format("{},2,1,{},{}", hour, 45 - hour, hour);
  };
  ReadPlaneDays(EmptySet(DataTypeDaily), SeriesResponse(2012, 366, fields), 90, days);
  ASSERT_EQ(days.size(), 366u);
  // January and the first 28 days of February fill indexes 0 to 58, so index 59 is the leap day.
  EXPECT_EQ(days[59].Date, "20120229");
  EXPECT_EQ(days[365].Date, "20121231");
  // Beam adds up to 276 over the day, diffuse and reflected to 3 per hour: 276 + 72 = 348. The
  // mean temperature is 276 / 24 = 11.5.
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
    // A profile carries no sun height. It is worked out from beam on the horizontal over beam
    // normal to the sun, here asin(400 / 800), so it can only be had for tilt 0; other tilts leave
    // it 0.
    EXPECT_FLOAT_EQ(months[2].HourRecords[4].SunHeight, tilt == 0 ? 30.0f : 0.0f);
  }
}

// Expects bare LF line ends; a text that already has CR LF would come out with two CRs.
std::string WithCrLf(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The search goes on after the inserted text, so a replacement that contains the searched words is
// not replaced again. The searched text must not be empty, since that is found at any position. If
// it does not occur, the text comes back unchanged.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The daily-profile reply in its documented layout: header lines, then per month its name,
// slope, azimuth, the column line and 24 lines "HH:00", one tab between fields, CR LF line ends,
// clear-sky columns in between the ones Orvex reads.
std::string DocumentedProfileReply(int months) {
  // Limits months to 12. With 0 only the header and the closing notes are written, which gives a
  // reply without data.
  static const char* const names[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};
  std::string text =
      "Latitude (decimal degrees):\t45.000\r\nLongitude (decimal degrees):\t8.000\r\n"
      "Radiation database:\tPVGIS-SARAH3\r\n\r\n";
  for (int month = 1; month <= months; ++month) {
    text += fmt::format("{}\r\nSlope: 0 deg.\r\nAzimuth: 0 deg.\r\n", names[month - 1]);
    text += "time\tG(i)\tGb(i)\tGd(i)\tGcs(i)\tG(n)\tGb(n)\tGd(n)\tGcs(n)\tT2m\r\n";
    // The clear-sky fields 999 and 998 are far from their neighbours' values, so a column taken by
    // mistake would fail the checks.
    for (int hour = 0; hour < 24; ++hour)
      text += fmt::format("{:02}:00\t{}\t400\t100\t999\t950\t800\t50\t998\t{}\r\n", hour,
                          500 + hour, month + hour / 100.0);
    text += "\r\n";
  }
  text +=
      "G(i): Global irradiance on a fixed plane (W/m2)\r\n\r\nPVGIS (c) European Union, 2001-2024";
  return text;
}

// Beam equals the hour, diffuse is 2 and reflected 1; the last two fields are extra columns that
// the checks do not look at.
std::string SeriesFields(int, int hour) {
  return fmt::format("{},2,1,{},{},3.2,0.0", hour, 45 - hour, hour);
}

// Every form a reply can take, through the data-set reader: the horizontal plane, then one
// vertical plane of the same reply.
TEST(ReadPlaneLines, ReplyForms) {
  const std::string series = SeriesResponse(2012, 2, SeriesFields);
  const std::string profile = ProfileResponse(12, HorizontalProfile);
  const std::string jsonProfile =
      "{\"inputs\": {\"location\": {\"latitude\": 45.0}}, \"outputs\": {\"daily_profile\": "
      "[{\"month\": 6, \"time\": \"12:00\", \"G(i)\": 850.3}]}}";
  const std::string html =
      "<!DOCTYPE html>\r\n<html><head><title>PVGIS</title></head>\r\n<body>\t" +
      std::string(300, 'x') + "</body></html>";
  // Error holds only a part of the expected message. The monthly cut shows the count: the last
  // month's text stops before its 06:00 line, leaving hours 0 to 5, and the message says month 12
  // has only 6 hours. Tabs and line ends of the reply appear as blanks in what is quoted.
  const struct {
    const char* Case;
    TDataType Type;
    std::string Text;
    const char* Error;  // nullptr: the reply is read
  } cases[] = {
      {"hourly, LF", DataTypeDaily, series, nullptr},
      {"hourly, CR LF", DataTypeDaily, WithCrLf(series), nullptr},
      {"hourly, other columns", DataTypeDaily,
       Replaced(series, "time,Gb(i),Gd(i),Gr(i)", "time,G(i),Gb(i),Gd(i)"),
       "nem a várt „time,Gb(i),Gd(i),Gr(i),H_sun,T2m,…” oszlopok, hanem: "
       "„time,G(i),Gb(i),Gd(i),H_sun,T2m,WS10m,Int”"},
      {"hourly, the typical year's columns", DataTypeDaily,
       Replaced(series, "time,Gb(i),Gd(i),Gr(i),H_sun,T2m,WS10m,Int",
                "time(UTC),T2m,RH,G(h),Gb(n),Gd(h),IR(h),WS10m,WD10m,SP"),
       "hanem: „time(UTC),T2m,RH"},
      {"hourly, cut in the data", DataTypeDaily, series.substr(0, series.find("20120102:0510")),
       "csonka"},
      {"hourly, cut inside a line", DataTypeDaily,
       WithCrLf(series).substr(0, series.find("20120102:0510") + 70), "csonka"},
      {"monthly, two tabs", DataTypeMonthly, profile, nullptr},
      {"monthly, one tab, CR LF", DataTypeMonthly, WithCrLf(Replaced(profile, "\t\t", "\t")),
       nullptr},
      {"monthly, documented layout", DataTypeMonthly, DocumentedProfileReply(12), nullptr},
      {"monthly, eleven months", DataTypeMonthly, DocumentedProfileReply(11), "11 hónap"},
      {"monthly, cut inside a month", DataTypeMonthly,
       DocumentedProfileReply(12).substr(0, DocumentedProfileReply(12).rfind("06:00\t506")),
       "12. hónapnak csak 6 órája"},
      {"monthly, a line that is no number", DataTypeMonthly,
       Replaced(DocumentedProfileReply(12), "07:00\t507", "07:00\tn/a"),
       "nem olvasható: „07:00 n/a 400"},
      {"monthly as JSON", DataTypeMonthly, jsonProfile,
       "nincs havi napi profil adat. A válasz eleje: „{\"inputs\""},
      {"hourly as JSON", DataTypeDaily, jsonProfile, "nincs óránkénti adat"},
      {"JSON error", DataTypeDaily, R"({"message": "lat: Incorrect value", "status": 400})",
       "„{\"message\": \"lat: Incorrect value\", \"status\": 400}”"},
      {"HTML page", DataTypeDaily, html,
       "„<!DOCTYPE html> <html><head><title>PVGIS</title></head> <body> xxx"},
      {"HTML page, monthly", DataTypeMonthly, html, "nincs havi napi profil adat"},
      {"empty", DataTypeDaily, "", "„(üres)”"},
      {"only the header", DataTypeMonthly, DocumentedProfileReply(0),
       "nincs havi napi profil adat"},
  };
  for (const auto& c : cases) {
    // Adds the case's name to failures, which would otherwise all point to the same lines of this
    // loop.
    SCOPED_TRACE(c.Case);
    TPVGISMetData data = EmptySet(c.Type);
    if (c.Error) {
      try {
        ReadPlaneLines(data, c.Text, HorizontalPlane);
        ADD_FAILURE() << "read without an error";
      } catch (const TOrvexError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(c.Error), std::string::npos) << message;
        // The message has to stay on one line even when it quotes a reply full of tabs and line
        // breaks.
        EXPECT_EQ(message.find_first_of("\r\n\t"), std::string::npos) << message;
      }
      EXPECT_EQ(data.DayCount(), 0) << "nothing half-read stays";
      continue;
    }
    ReadPlaneLines(data, c.Text, HorizontalPlane);
    // Uses the days the line above created; the same text stands in for the vertical plane, so
    // both planes must hold equal values.
    ReadPlaneLines(data, c.Text, 7);
    const bool hourly = c.Type == DataTypeDaily;
    ASSERT_EQ(data.DayCount(), hourly ? 2 : 12);
    // Day 1, hour 13 is 2 January for the hourly form and February for the monthly one. There G is
    // 513, so reflected is 513 - 400 - 100 = 13, and T is 2 + 0.13.
    const TPVGISMetHour& hour = data.DayAt(1).HourRecords[13];
    for (int plane : {HorizontalPlane, 7}) {
      EXPECT_FLOAT_EQ(hour.Direct(plane), hourly ? 13 : 400);
      EXPECT_FLOAT_EQ(hour.Diffuse(plane), hourly ? 2 : 100);
      EXPECT_FLOAT_EQ(hour.Reflected(plane), hourly ? 1 : 13);
    }
    // Minutes as stamped: :10 in the hourly form, :30 or :00 in the monthly ones.
    const float minutes = hourly ? 10 : c.Text.find("13:00") != std::string::npos ? 0 : 30;
    EXPECT_FLOAT_EQ(hour.Time, 13 + minutes / 60);
    EXPECT_FLOAT_EQ(hour.AirTemp, hourly ? 13 : 2.13f);
    if (!hourly) {
      EXPECT_FLOAT_EQ(hour.SunHeight, 30.0f);  // asin(400 / 800)
    }
  }
}

TEST(ReadPlaneLines, HourlyReplyForms) {
  // The same bytes through the single-plane reader as through the set's.
  const std::string series = SeriesResponse(2012, 2, SeriesFields);
  std::vector<TPVGISPlaneDay> days;
  ReadPlaneDays(EmptySet(DataTypeDaily), WithCrLf(series), 0, days);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_FLOAT_EQ(days[1].HourRecords[13].AirTemp, 13);
  // One reply is cut near its end, one is no data at all, and one has two columns swapped, which
  // would mix sun height and temperature if only the number of columns were checked.
  for (const std::string& bad :
       {series.substr(0, series.size() - 200), std::string("<html></html>"),
        Replaced(series, "H_sun,T2m", "T2m,H_sun")})
    EXPECT_THROW(ReadPlaneDays(EmptySet(DataTypeDaily), bad, 0, days), TOrvexError);
  EXPECT_EQ(days.size(), 2u) << "a failed reading appends nothing";
  // Five months instead of twelve must also leave the earlier two days alone.
  EXPECT_THROW(ReadPlaneDays(EmptySet(DataTypeMonthly), DocumentedProfileReply(5), 0, days),
               TOrvexError);
  EXPECT_EQ(days.size(), 2u);
}

// The hourly reader's own number reading gives the very float TryParseNumber gives, for the
// shapes the service prints and for the odd ones that take the general way.
TEST(ReadPlaneDays, HourlyNumbersReadAsTryParseNumber) {
  std::vector<std::string> texts;
  // Two decimals from -20.00 up to just under 2000, in steps of 0.07.
  for (int i = -2000; i < 200000; i += 7) texts.push_back(fmt::format("{:.2f}", i / 100.0));
  uint64_t state = 12345;
  const auto random = [&state] {
    // Unsigned arithmetic wraps by definition, so the fixed start value gives the same numbers on
    // any platform. The shift keeps the upper bits, as the lower ones of such a generator repeat
    // quickly.
    return (state = state * 6364136223846793005u + 1442695040888963407u) >> 33;
  };
  for (int i = 0; i < 20000; ++i) {
    const int decimals = static_cast<int>(random() % 7);
    // The scale runs from 1 to 10000, so numbers reach up to 999990, with 0 to 6 decimals.
    const double scale = std::pow(10.0, static_cast<double>(random() % 5));
    texts.push_back(
        fmt::format("{:.{}f}", static_cast<double>(random() % 100000) / 1000.0 * scale, decimals));
  }
  for (const char* odd : {"1.", ".5", "-.5", "+3", "1e3", " 12", "0012.50", "12345678.25", "-", "",
                          "x", "16777217", "0.1", "-0.0", "99999.999", "1234567.5", "33554434.0",
                          "8388608.5", "4194304.25",  // these three: halfway
                                                      // between floats
                          "0.0", "0.00", "-0.0", "0.01", "0.001", "0.000", "00.0", "0.0e1"})
    texts.push_back(odd);
  std::string text;
  size_t lines = 0;
  for (size_t i = 0; i < texts.size(); i += 5, ++lines) {
    text += fmt::format("1{:07}:{:02}10", lines / 24, lines % 24);
    // The last line is filled up with "0" so that it too has five numbers.
    for (size_t k = i; k < i + 5; ++k) text += "," + (k < texts.size() ? texts[k] : "0");
    text += ",3.21,0.0\n";
  }
  std::vector<TPVGISPlaneDay> days;
  ReadPlaneDays(EmptySet(DataTypeDaily), text, 0, days);
  // Rounds up, as the last day may have fewer than 24 lines: 25 lines give 48 / 24 = 2 days.
  ASSERT_EQ(days.size(), (lines + 23) / 24);
  bool lineEnded = false;
  for (size_t i = 0; i < texts.size(); ++i) {
    const TPVGISPlaneHour& hour = days[i / 5 / 24].HourRecords[i / 5 % 24];
    const float read[] = {hour.IDIR, hour.IDIFF, hour.IReflected, hour.SunHeight, hour.AirTemp};
    // The flag lasts for one line only; a bad field must not affect the line after it.
    if (i % 5 == 0) lineEnded = false;
    const std::optional<float> expected = TryParseNumber(TrimBlanks(texts[i]));
    lineEnded = lineEnded || !expected;  // a field that is no number ends its line
    // Compares exactly, without a tolerance, because the two ways of reading must agree to the
    // last bit. Equality does not tell -0.0 from 0.0; the next test looks at the sign.
    ASSERT_EQ(read[i % 5], lineEnded ? 0.0f : *expected) << "\"" << texts[i] << "\"";
  }
}

// The last field read lies within a word of the line's end: the reading takes another way there.
TEST(ReadPlaneDays, NumbersNearTheLineEnd) {
  const std::pair<const char*, float> ends[] = {
      {"-1.5,0.0", -1.5f}, {"-1.5,0.00", -1.5f}, {"-12.5,0", -12.5f},   {"-1.5", -1.5f},
      {"0.0,0.0", 0.0f},   {"-0.0,1", -0.0f},    {"12.75,1.0", 12.75f}, {"1234567,1", 1234567.0f}};
  for (const auto& [end, expected] : ends) {
    std::vector<TPVGISPlaneDay> days;
    // The varied text begins with the fifth number, the air temperature, and there is no line feed
    // after it, so the line's end is also the end of the whole text.
    ReadPlaneDays(EmptySet(DataTypeDaily), std::string("20100101:0010,1,2,3,4,") + end, 0, days);
    ASSERT_EQ(days.size(), 1u) << end;
    EXPECT_EQ(days[0].HourRecords[0].AirTemp, expected) << end;
    // -0.0 equals 0.0 in a comparison, so a lost minus sign is seen only here.
    EXPECT_EQ(std::signbit(days[0].HourRecords[0].AirTemp), std::signbit(expected)) << end;
  }
}

TEST(BodyExcerpt, ShortCleanAndWhole) {
  // Runs of blanks and line breaks shrink to one blank, control characters and broken UTF-8 are
  // dropped, and the ends are trimmed. The limit counts characters, not bytes: 199 letters and "é"
  // are 201 bytes but 200 characters and stay whole, while one more letter leaves 199 and the
  // ellipsis.
  const struct {
    std::string Body;
    std::string Excerpt;
  } cases[] = {
      {"  <html>\r\n\t<body>\x01\x7F Hiba\r\n", "<html> <body> Hiba"},
      {"árvíztűrő \xFF\xFE tükörfúrógép", "árvíztűrő tükörfúrógép"},  // broken bytes
      {std::string(199, 'a') + "é", std::string(199, 'a') + "é"},     // 200 characters: whole
      {std::string(199, 'a') + "éb", std::string(199, 'a') + "…"},
      {std::string(300, '\n'), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BodyExcerpt(c.Body), c.Excerpt) << c.Body;
}

}  // namespace
}  // namespace orvex
