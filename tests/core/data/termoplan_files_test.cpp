/*
 * Checks the two XML files written for another program: a result with one approximated day, and a
 * meteorology file with a whole year. The tests write into a temporary folder, read the text back
 * and search it for exact fragments, since layout, decimal separator and encoding are all part of
 * the format. The number of decimals differs from attribute to attribute.
 */
#include "data/termoplan_files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orvex {
namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search resumes one character after a hit, so overlapping hits would count too; the parts
  // counted here begin with "<" and cannot overlap.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ApproximatedDataFile, LayoutAndNumberForms) {
  TTempDir dir;
  TPVGISMetData data;
  data.Latitude = 47.433334f;
  data.Longitude = 19.183332f;
  data.DatabaseName = "PVGIS-SARAH";
  data.FromYear = data.ToYear = "2010";
  data.DataType = DataTypeMonthly;
  TMetDay day;
  day.YearNumber = 2000;
  day.MonthNumber = 3;
  day.DayNumber = 15;
  day.HourRecords[10].Time = 10.5f;
  day.HourRecords[10].DIR = 12.34f;
  day.HourRecords[10].Azimut = -5.06f;
  // The separator applies to the measured values of an hour. The hour's Time and the coordinates
  // keep their point in both rounds.
  for (char separator : {',', '.'}) {
    const std::string path = dir.File("result.xml");
    WriteApproximatedDataFile(path, data, day, separator);
    const std::string text = ReadWholeFile(path);
    // The date is put together from the day's three numbers without leading zeros, hence
    // 2000.3.15.
    EXPECT_NE(text.find("<OrvexResult><PVGISMetData Latitude=\"47.433\" Longitude=\"19.183\" "
                        "DatabaseName=\"PVGIS-SARAH\" FromYear=\"2010\" ToYear=\"2010\" "
                        "DataType=\"1\"/><MetDay Date=\"2000.3.15\"><MetHour Time=\"0\""),
              std::string::npos)
        << text.substr(0, 300);
    EXPECT_EQ(Count(text, "<MetHour "), 24u);
    // fmt puts the separator in place of {0}. Values have one decimal, even for zero: 12.34
    // becomes 12.3, -5.06 becomes -5.1 and an unset value 0.0.
    const std::string expected = fmt::format(
        "<MetHour Time=\"10.5\" SunHeight=\"0{0}0\" Azimut=\"-5{0}1\" AirTemp=\"0{0}0\" "
        "IDIR=\"12{0}3\" IDIFF_f=\"0{0}0\" IDIFF_i=\"0{0}0\" IDIFF_v=\"0{0}0\" "
        "IDIFF_f2=\"0{0}0\"/>",
        separator);
    EXPECT_NE(text.find(expected), std::string::npos) << separator;
  }
}

TEST(MeteorologyFile, LayoutEncodingAndTimeCorrection) {
  TTempDir dir;
  std::vector<TPVGISPlaneDay> days(365);
  // The days need a readable date, because Month and Day are taken from it.
  for (int d = 0; d < 365; ++d) days[static_cast<size_t>(d)].Date = "20150101";
  TPVGISPlaneDay& day = days[0];
  day.Date = "20150305";
  day.AverageAirTemp = 4.26f;
  // The second value is above zero here and zero in the night hour below; the radiation there is
  // not zero, so it is not what keeps that hour out.
  day.HourRecords[10] = {10.17f, 30, 512.26f, 100.04f, 9, 5};
  day.HourRecords[2] = {2.17f, 0, 50, 50, 50, 1};  // a night hour: never written
  // The time is the whole hour plus the correction, at half past: 10.17 gives 10, and with -2 it
  // is 8:30. The fraction is dropped, and the hour gets no leading zero.
  const struct {
    int Correction;
    const char* Time;
  } corrections[] = {{1, "11:30"}, {-2, "8:30"}, {0, "10:30"}};
  for (const auto& c : corrections) {
    const std::string path = dir.File("met.xml");
    WriteMeteorologyFile(path, days, "Győr–Ős", "2015", 47.433334f, c.Correction, ',');
    const std::string text = ReadWholeFile(path);
    EXPECT_EQ(text.substr(0, 43), "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>");
    // ő is one ISO-8859-2 byte; the dash has no place there and becomes a reference.
    EXPECT_NE(text.find("<MeteorologyDatas Name=\"Gy\xF5r&#8211;\xD5s 2015\" Latitude=\"47,43\">"),
              std::string::npos)
        << text.substr(0, 120);
    EXPECT_NE(text.find(fmt::format("<MeteorologyDayData Month=\"3\" Day=\"5\" AvarageTemp=\"4,3\">"
                                    "<Radiation Time=\"{}\" IDir=\"512,3\" IDiff=\"100,0\"/>"
                                    "</MeteorologyDayData>",
                                    c.Time)),
              std::string::npos);
    // Days without a daylight hour are still written, so there are 365 of them but a single
    // Radiation.
    EXPECT_EQ(Count(text, "<MeteorologyDayData "), 365u);
    EXPECT_EQ(Count(text, "<Radiation "), 1u);
  }
  // No days and no name are accepted: the name is then just the space and the year. Latitude has
  // two decimals, so -1.5 becomes -1.50.
  WriteMeteorologyFile(dir.File("m.xml"), {}, "", "2015", -1.5f, 0, '.');
  EXPECT_NE(ReadWholeFile(dir.File("m.xml")).find("Name=\" 2015\" Latitude=\"-1.50\""),
            std::string::npos);
}

}  // namespace
}  // namespace orvex
