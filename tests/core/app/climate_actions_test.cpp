// The climate page over the fake view: the table of the set on screen, its chart, the clipboard
// and the CSV file.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "base/messages.h"
#include "data/project_file.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"
#include "support/temp_dir.h"
#include "weather/climate_table.h"

namespace orvex {
namespace {

// A monthly-type set: month m at a constant m °C, 100 * (p + 1) W/m2 on plane p at noon.
TPVGISMetData MonthlyClimateSet() {
  TPVGISMetData data;
  data.DatabaseName = "PVGIS-SARAH3";
  data.FromYear = data.ToYear = "2010";
  data.DataType = DataTypeMonthly;
  for (int m = 1; m <= 12; ++m) {
    TPVGISMetDay day;
    day.Date = fmt::format("2000{:02}15", m);
    for (TPVGISMetHour& hour : day.HourRecords) hour.AirTemp = static_cast<float>(m);
    // Some diffuse light: the project file drops the radiation of dark hours.
    for (size_t p = 0; p < PlaneCount; ++p) {
      day.HourRecords[12].IDIR[p] = 100 * static_cast<float>(p + 1) - 10;
      day.HourRecords[12].IDIFF[p] = 10;
    }
    data.Days.push_back(day);
  }
  return data;
}

class ClimateActionsTest : public ::testing::Test {
 protected:
  TTempDir Dir;
  TFakeView View;
  TFakeHttpClient Client;
  TMainForm Form{View, HungarianLocale(), TSettings{}, &Client};

  void SetUp() override {
    View.SetText(TControl::RoomTemp, "20");
    View.SetText(TControl::LimitTemp, "12");
    View.SetItems(TControl::LimitType, {"Órai értékkel", "Napi átlagértékkel"});
    View.SetItemIndex(TControl::LimitType, 1);
  }
  std::vector<std::string> Row(int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < 16; ++column)
      cells.push_back(View.Cell(TControl::ClimateTable, column, row));
    return cells;
  }
  void Load(const TPVGISMetData& data) {
    const std::string path = (Dir.Path() / "p.xml").string();
    SaveProjectFile(path, data);
    View.NextOpenFileName = path;
    Form.Source().LoadProjectClick();
  }
};

TEST_F(ClimateActionsTest, ALoadedSetShowsItsTableAndChartAndTheButtonTakesNewLimits) {
  Load(MonthlyClimateSet());
  ASSERT_EQ(View.RowCount(TControl::ClimateTable), 14);
  EXPECT_EQ(Row(0)[0], "hónap");
  EXPECT_EQ(Row(0)[3], "vízszintes");
  EXPECT_EQ(Row(2), (std::vector<std::string>{"2", "2,0", "12096", "36,4", "2,8", "5,6", "8,4",
                                              "11,2", "14,0", "16,8", "19,6", "22,4", "25,2",
                                              "28,0", "30,8", "33,6"}));
  EXPECT_EQ(Row(13)[0], "év");
  EXPECT_EQ(View.Text(TControl::ClimateTableCaption),
            "szél. 0,0000°, hossz. 0,0000°; PVGIS-SARAH3, havi átlagértékek; szobahőmérséklet "
            "20,0 °C, határ 12,0 °C");
  // The horizontal line first, then the bearings 0..330 degrees.
  const auto& horizontal = View.ClimateCharts[TControl::Chart6].Planes[0];
  ASSERT_EQ(horizontal.size(), 12u);
  EXPECT_DOUBLE_EQ(horizontal[1].X, 2);
  EXPECT_NEAR(horizontal[1].Y, 36.4, 1e-9);
  const auto& south = View.ClimateCharts[TControl::Chart6].Planes[7];  // 180 degrees: plane 6
  ASSERT_EQ(south.size(), 12u);
  EXPECT_NEAR(south[1].Y, 700 * 28 / 1000.0, 1e-9);

  // Hourly limit and another room temperature, then the button: February 18 K less 2 K.
  View.SetItemIndex(TControl::LimitType, 0);
  View.SetText(TControl::RoomTemp, "18");
  Form.Climate().CalcClimateButtonClick();
  EXPECT_EQ(Row(2)[2], "10752");  // 16 * 24 * 28
  EXPECT_NE(View.Text(TControl::ClimateTableCaption).find("szobahőmérséklet 18,0 °C"),
            std::string::npos);

  Form.Climate().CopyClimateButtonClick();
  std::string expected;
  for (int row = 0; row < 14; ++row) {
    const std::vector<std::string> cells = Row(row);
    for (size_t i = 0; i < cells.size(); ++i) expected += (i ? "\t" : "") + cells[i];
    expected += '\n';
  }
  EXPECT_EQ(View.Clipboard, expected);

  const std::string csv = (Dir.Path() / "climate.csv").string();
  View.NextSaveFileName = csv;
  Form.Climate().ClimateCsvSaveButtonClick();
  EXPECT_NE(View.LastSuggestedName.find("havi_klima"), std::string::npos) << View.LastSuggestedName;
  const std::string text = ReadWholeFile(csv);
  EXPECT_TRUE(text.starts_with("hónap,T,hK,vízszintes,0,30,")) << text;
  EXPECT_NE(text.find("\n2,2.0,10752,36.4,2.8,"), std::string::npos) << text;
}

// In English the page and its copy read English; the CSV file is for other tools and stays as it
// is, only its suggested name follows the language.
TEST_F(ClimateActionsTest, InEnglishTheCopyFollowsTheLanguageAndTheCsvDoesNot) {
  struct TEnglish {
    TEnglish() { SetLanguage(TLanguage::English); }
    ~TEnglish() { SetLanguage(TLanguage::Hungarian); }
  } english;
  Load(MonthlyClimateSet());
  Form.Climate().CopyClimateButtonClick();
  EXPECT_TRUE(View.Clipboard.starts_with("month\tT\thK\thorizontal\t0\t30\t")) << View.Clipboard;
  EXPECT_NE(View.Clipboard.find("\nyear\t"), std::string::npos) << View.Clipboard;

  const std::string csv = (Dir.Path() / "climate.csv").string();
  View.NextSaveFileName = csv;
  Form.Climate().ClimateCsvSaveButtonClick();
  EXPECT_NE(View.LastSuggestedName.find("monthly_climate"), std::string::npos)
      << View.LastSuggestedName;
  EXPECT_TRUE(ReadWholeFile(csv).starts_with("hónap,T,hK,vízszintes,0,30,"));
}

TEST_F(ClimateActionsTest, WithoutADataSetOrWithABadLimitTheButtonSaysWhy) {
  Form.Run([&] { Form.Climate().CalcClimateButtonClick(); });
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_NE(View.Messages[0].Text.find("Nincs adatsor"), std::string::npos);
  EXPECT_EQ(View.RowCount(TControl::ClimateTable), 1);

  Load(MonthlyClimateSet());
  View.SetText(TControl::LimitTemp, "x");
  Form.Run([&] { Form.Climate().CalcClimateButtonClick(); });
  ASSERT_EQ(View.Messages.size(), 2u);
  EXPECT_NE(View.Messages[1].Text.find('x'), std::string::npos) << View.Messages[1].Text;
}

}  // namespace
}  // namespace orvex
