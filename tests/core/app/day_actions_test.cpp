#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "solar/sun_position.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"

namespace orvex {
namespace {

// A month of daily data whose sun heights follow the formula, so the fit finds them.
TPVGISMetData JulyData() {
  TPVGISMetData data;
  data.Latitude = 47.5f;
  data.DataType = DataTypeDaily;
  for (int d = 1; d <= 31; ++d) {
    TPVGISMetDay day;
    day.Date = fmt::format("201607{:02}", d);
    CalcDeclination(day);
    for (int h = 0; h < 24; ++h) {
      TPVGISMetHour& hour = day.HourRecords[static_cast<size_t>(h)];
      hour.Time = h + 10 / 60.0f;
      hour.SunHeight = 1;
      CalcSunHeight(hour, 47.5 * DegToRad, day.Declination, 0, true);
      if (hour.SunHeight <= 0) {
        hour.SunHeight = 0;
        continue;
      }
      hour.IDIR[12] = 500;
      hour.IDIFF[12] = 100 + static_cast<float>(d);
      hour.AirTemp = 20;
    }
    day.ComputeDaySums();
    data.Days.push_back(day);
  }
  return data;
}

class DayActionsTest : public ::testing::Test {
 protected:
  TFakeView View;
  TFakeHttpClient Client;
  TMainForm Form{View, HungarianLocale(), TSettings{}, &Client};

  void SetUp() override {
    Form.Data().MetData = JulyData();
    Form.Source().RefreshDataSetControls();
  }
  void Select(const char* year, const char* month, const char* day) {
    View.Choose(TControl::Year, year);
    View.Choose(TControl::Month, month);
    if (day) View.Choose(TControl::Day, day);
    Form.Approximation().ShowDataButtonClick();
  }
};

TEST_F(DayActionsTest, ChoosingADayFillsChartsAndTable) {
  Select("2016", "7", "9");
  EXPECT_EQ(View.MonthCharts[TControl::Chart1].Radiation.size(), 31u);
  EXPECT_EQ(View.MonthCharts[TControl::Chart1].Temperature[8].X, 9);
  EXPECT_FALSE(View.Text(TControl::MonthAverageRadiation).empty());
  EXPECT_EQ(View.MonthCharts[TControl::Chart1].Radiation[0].X, 1);
  ASSERT_EQ(View.DayCharts[TControl::Chart2].Direct.size(), 24u);
  EXPECT_EQ(View.DayCharts[TControl::Chart2].Diffuse[12].Y, 109);
  EXPECT_EQ(View.Cell(TControl::DayData, 0, 0), "idő");
  EXPECT_EQ(View.Cell(TControl::DayData, 0, 1), "0,17");
  EXPECT_EQ(View.Cell(TControl::DayData, 0, 24), "23,17");
  EXPECT_NE(View.Cell(TControl::DayData, 4, 13), "0,0");  // noon: a beam was fitted
  EXPECT_TRUE(View.Messages.empty());                     // the heights fit
  EXPECT_NE(Form.Data().MetData.FindDay(2016, 7, 9)->HourRecords[12].Azimut, 0);

  // Copying the table: 25 lines of 9 fields, the error columns left out.
  Form.Approximation().CopyTableButtonClick();
  int lines = 0;
  for (char c : View.Clipboard) lines += c == '\n';
  EXPECT_EQ(lines, 25);
  EXPECT_EQ(View.StatusTexts.back(), "Vágólapra másolva: 25 sor");
  EXPECT_EQ(View.Clipboard.substr(0, View.Clipboard.find('\n')),
            "idő\th\tAzimut\tt\tDIR\tDIFF_f\tDIFF_i\tDIFF_v\tDIFF_f2");

  Form.Day().CopySrcDataButtonClick();
  EXPECT_EQ(View.Clipboard.substr(0, 9), "20160709\n");
}

TEST_F(DayActionsTest, MissingSelectionsStopEarly) {
  // The set's first day went on screen when it arrived; here the user has no day chosen.
  View.SetItemIndex(TControl::Day, -1);
  View.DayCharts[TControl::Chart2].Direct.clear();
  std::erase_if(View.State(TControl::DayData).Cells,
                [](const auto& cell) { return cell.first.second > 0; });
  Select("2016", "7", nullptr);  // no day: the month is drawn, nothing else
  EXPECT_EQ(View.MonthCharts[TControl::Chart1].Radiation.size(), 31u);
  EXPECT_TRUE(View.DayCharts[TControl::Chart2].Direct.empty());
  EXPECT_EQ(View.Cell(TControl::DayData, 0, 1), "");

  Form.Day().CopySrcDataButtonClick();
  Form.Approximation().CopyTableButtonClick();
  // An empty table still copies 25 lines of 9 fields: the header and 24 lines of 8 tabs.
  const size_t header = View.Clipboard.find('\n') + 1;
  EXPECT_EQ(View.Clipboard.substr(header), [] {
    std::string rows;
    for (int i = 0; i < 24; ++i) rows += std::string(8, '\t') + "\n";
    return rows;
  }());

  View.Clipboard.clear();
  Form.Day().CopySrcDataButtonClick();
  EXPECT_TRUE(View.Clipboard.empty());
}

TEST_F(DayActionsTest, HoverAndClickOnTheMonthChart) {
  Select("2016", "7", "1");
  Form.Month().Chart1MouseMove(8);
  EXPECT_EQ(View.Text(TControl::SelectedDay), "2016.7.9");
  EXPECT_EQ(View.DayCharts[TControl::Chart3].Diffuse[12].Y, 109);
  EXPECT_EQ(View.Text(TControl::Day), "1");  // hovering selects nothing

  Form.Month().Chart1MouseMove(-1);
  EXPECT_EQ(View.Text(TControl::SelectedDay), "2016.7.9");

  const std::string firstDay = View.Cell(TControl::DayData, 4, 13);
  Form.Month().Chart1ClickSeries(30);
  EXPECT_EQ(View.Text(TControl::Day), "31");
  EXPECT_EQ(View.DayCharts[TControl::Chart2].Diffuse[12].Y, 131);
  // The approximation follows the clicked day: the same table as choosing it in the strip.
  std::vector<std::string> clicked;
  for (int row = 0; row < 25; ++row) clicked.push_back(View.Cell(TControl::DayData, 4, row));
  EXPECT_NE(clicked[13], firstDay);
  Select("2016", "7", "31");
  for (int row = 0; row < 25; ++row)
    EXPECT_EQ(clicked[static_cast<size_t>(row)], View.Cell(TControl::DayData, 4, row)) << row;
}

}  // namespace
}  // namespace orvex
