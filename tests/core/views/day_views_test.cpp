/*
 * Checks how weather days become text and chart points for display and the clipboard. Day and
 * month records are filled by hand, passed to the formatting functions with a decimal separator,
 * and the strings and points are compared. Several number forms are in play: four significant
 * digits in the source text, fixed decimals in table cells, and kWh made from Wh in the charts.
 */
#include "views/day_views.h"

#include <gtest/gtest.h>

#include "views/clipboard_text.h"

namespace orvex {
namespace {

// Empty parts are kept, so n separators give n + 1 parts. A text that ends with the separator
// therefore has an empty last part, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts{""};
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

TEST(DaySourceText, LinesHeadersAndNumbers) {
  TPVGISMetDay day;
  day.Date = "20160709";
  day.HourRecords[10].Time = 10.5f;
  day.HourRecords[10].IDIR[12] = 123.46f;
  day.HourRecords[10].IReflected[0] = 0.000001f;
  day.HourRecords[10].IDIFF[5] = 12345;
  for (char separator : {',', '.'}) {
    const std::string text = DaySourceText(day, separator);
    const auto lines = Split(text, '\n');
    ASSERT_EQ(lines.size(), 28u);  // 27 lines, each ended by a line feed
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[0], "20160709");
    const auto header1 = Split(lines[1], '\t');
    EXPECT_EQ(header1[3], "IDIR");
    EXPECT_EQ(header1[16], "IDIFF");
    EXPECT_EQ(header1[29], "IRefl");
    const auto header2 = Split(lines[2], '\t');
    // Three leading columns, three groups of 13 planes, and an empty part after the closing tab: 3
    // + 39 + 1 = 43.
    ASSERT_EQ(header2.size(), 43u);
    EXPECT_EQ(header2[0], "");
    EXPECT_EQ(header2[3], "0");
    EXPECT_EQ(header2[4], "30");
    for (size_t column : {15u, 28u, 41u}) EXPECT_EQ(header2[column], "Vízszintes");
    // Hour 10 follows the date and two header lines: 3 + 10 = 13.
    const auto hour = Split(lines[13], '\t');
    ASSERT_EQ(hour.size(), 43u);
    EXPECT_EQ(hour[0], separator == ',' ? "10,5" : "10.5");
    // Column 3 + 12 holds IDIR[12]. Four significant digits turn 123.46 into 123.5.
    EXPECT_EQ(hour[15], separator == ',' ? "123,5" : "123.5");
    EXPECT_EQ(hour[1], "0");
    EXPECT_EQ(hour[29], separator == ',' ? "1E-6" : "1E-6");
    // Column 16 + 5 holds IDIFF[5]. 12345 has more than four integer digits, so it goes to
    // exponent form with a rounded mantissa.
    EXPECT_EQ(hour[21], separator == ',' ? "1,235E4" : "1.235E4");
    EXPECT_EQ(hour[42], "");
  }
}

TEST(FillMonthChart, DaysOfTheMonthAndAverages) {
  TPVGISMetData data;
  const struct {
    const char* Date;
    float Wh, Temp;
  } days[] = {{"20160630", 1, 1},
              {"20160701", 4000, 21.0f},
              {"20160709", 5134, 21.52f},
              {"20160709", 9999, 0},
              {"20170701", 3, 3}};
  for (const auto& d : days) {
    TPVGISMetDay day;
    day.Date = d.Date;
    day.IrradiationProDay = d.Wh;
    day.AverageAirTemp = d.Temp;
    data.Days.push_back(day);
  }
  const TMonthChart chart = FillMonthChart(data, 2016, 7, ',');
  // The neighbouring month and the same month of another year are left out.
  ASSERT_EQ(chart.Radiation.size(), 3u);  // both copies of a doubled date are drawn
  EXPECT_EQ(chart.Radiation[1].X, 9);
  EXPECT_FLOAT_EQ(chart.Radiation[1].Y, 5.134f);
  EXPECT_EQ(chart.Radiation[1].Label, "5,13");
  // A radiation label drops trailing zeros, while a temperature label keeps its one decimal.
  EXPECT_EQ(chart.Radiation[0].Label, "4");
  EXPECT_EQ(chart.Temperature[0].Label, "21,0");
  // (4000 + 5134 + 9999) / 3 = 6377.7 Wh, so the doubled date counts twice; the temperatures give
  // 42.52 / 3 = 14.17.
  EXPECT_EQ(chart.RadiationText, "6,38 kWh/m2");
  EXPECT_EQ(chart.TemperatureText, "14,2 °C");

  const TMonthChart empty = FillMonthChart(data, 2015, 7, ',');
  EXPECT_TRUE(empty.Radiation.empty());
  // A month without days has no average, so the text is empty instead of showing a zero.
  EXPECT_EQ(empty.RadiationText, "");
  EXPECT_EQ(empty.TemperatureText, "");
}

TEST(FillMonthChart, AverageTextsRound) {
  TPVGISMetData data;
  TPVGISMetDay day;
  day.Date = "20160701";
  day.IrradiationProDay = 4567;
  day.AverageAirTemp = 21.26f;
  data.Days.push_back(day);
  const TMonthChart chart = FillMonthChart(data, 2016, 7, ',');
  EXPECT_EQ(chart.RadiationText, "4,57 kWh/m2");
  EXPECT_EQ(chart.TemperatureText, "21,3 °C");
}

TEST(FillDayChart, HourlyPoints) {
  TPVGISMetDay day;
  for (int h = 0; h < 24; ++h) {
    day.HourRecords[static_cast<size_t>(h)].Time = h + 0.5f;
    day.HourRecords[static_cast<size_t>(h)].IDIR[12] = static_cast<float>(h);
    day.HourRecords[static_cast<size_t>(h)].IDIFF[12] = 2;
    day.HourRecords[static_cast<size_t>(h)].IReflected[12] = 1000;  // not shown
  }
  // The caption takes this stored sum; the hourly values set above would add up to something else.
  day.IrradiationProDay = 1234;
  // Rounds to zero, and the text must then carry no minus sign.
  day.AverageAirTemp = -0.04f;
  const TDayChart chart = FillDayChart(day, '.');
  ASSERT_EQ(chart.Direct.size(), 24u);
  EXPECT_EQ(chart.Direct[3].X, 3.5);
  EXPECT_EQ(chart.Direct[3].Y, 3);
  EXPECT_EQ(chart.Diffuse[3].Y, 2);
  EXPECT_EQ(chart.RadiationText, "1.23 kWh/m2");
  EXPECT_EQ(chart.TemperatureText, "0.0 °C");
}

TEST(DayDataRow, FormsOfTheCells) {
  TMetHour hour;
  hour.Time = 10.5f;
  hour.SunHeight = 42.25f;
  hour.DIR = 800.04f;
  hour.ErrMaxDIR = 12.34f;
  hour.ErrRmsDIR = 3.21f;
  const auto row = DayDataRow(hour, ',');
  EXPECT_EQ(row[0], "10,50");
  // 42.25 is exact in binary, so this is a true tie, and it is rounded away from zero.
  EXPECT_EQ(row[1], "42,3");
  EXPECT_EQ(row[4], "800,0");
  // The maximum error comes first, the RMS error in parentheses.
  EXPECT_EQ(row[9], "12,3 (3,2)");
  EXPECT_EQ(row[10], "");
}

TEST(ClipboardText, GridTextAndLineSplitting) {
  // A row whose first cell is empty is dropped, even with text further on; an empty later cell
  // keeps its tab.
  EXPECT_EQ(GridText({{"a", "b"}, {"", "x"}, {"1", ""}}), "a\tb\n1\t\n");
  const struct {
    const char* Text;
    std::vector<std::string> Lines;
  } cases[] = {
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n", {"a"}},
      {"a\n\nb\r\n", {"a", "", "b"}},
      {"", {}},
  };
  // CR LF, LF and a lone CR each end a line. A final line end opens no further line, but an empty
  // line in the middle is kept.
  for (const auto& c : cases) EXPECT_EQ(SplitClipboardLines(c.Text), c.Lines) << c.Text;
}

}  // namespace
}  // namespace orvex
