#include <fmt/format.h>
#include <gtest/gtest.h>
#include <algorithm>

#include <functional>

#include "app/main_form.h"
#include "base/error.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"
#include "support/gtest_extra.h"
#include "support/pvgis_text.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

// Answers every plane with a small consistent response; the plane's aspect goes into its
// direct radiation so the tests can see which plane landed where.
THttpResult PlaneAnswer(const std::string& url) {
  const bool monthly = url.find("/api/v5_3/DRcalc?") != std::string::npos;
  const size_t a = url.find("aspect=") + 7;
  const double aspect = std::stod(url.substr(a, url.find('&', a) - a));
  const bool horizontal = url.find("angle=0.000000") != std::string::npos;
  const double marker = horizontal ? 1000 : aspect + 200;
  if (monthly)
    return OkBody(ProfileResponse(12, [&](int, int) {
      return fmt::format("\t\t{}\t\t{}\t\t10\t\t0\t\t900\t\t0\t\t15", marker + 20, marker);
    }));
  const int years = std::stoi(url.substr(url.find("endyear=") + 8)) -
                    std::stoi(url.substr(url.find("startyear=") + 10)) + 1;
  return OkBody(SeriesResponse(
      std::stoi(url.substr(url.find("startyear=") + 10)), 365 * years,
      [&](int, int hour) { return fmt::format("{},10,1,{},4", marker, hour < 6 ? 0 : 30); }));
}

class FetchTest : public ::testing::Test {
 protected:
  TFakeView View;
  TFakeHttpClient Client;
  TMainForm Form{View, HungarianLocale(), TSettings{}, &Client};

  void SetUp() override { Client.Answer = PlaneAnswer; }
  void Click() { Form.Source().GetMetDataButtonClick(); }
  // The made-up hours of PlaneAnswer do not follow the sun, so showing a day of them may warn
  // about the sun path fit; any other message is a fault.
  bool NoMessageButFitWarnings() const {
    return std::all_of(View.Messages.begin(), View.Messages.end(),
                       [](const TFakeView::TMessage& m) { return m.Caption == "CalcSunPath"; });
  }
};

TEST_F(FetchTest, DailyDownloadFillsYearsAndIsCached) {
  View.Choose(TControl::FromYear, "2005");
  View.Choose(TControl::ToYear, "2007");
  Click();
  ASSERT_EQ(Client.Requests.size(), 13u);
  EXPECT_EQ(Client.ParallelAsked, std::vector<int>{4});
  EXPECT_NE(Client.Requests[0].find("angle=0.000000&aspect=0.000000"), std::string::npos);
  EXPECT_EQ(Form.Data().MetData.DayCount(), 3 * 365);
  const TPVGISMetHour& hour = Form.Data().MetData.DayAt(0).HourRecords[10];
  EXPECT_EQ(hour.IDIR[12], 1000);
  EXPECT_EQ(hour.IDIR[0], 20);    // north: aspect -180
  EXPECT_EQ(hour.IDIR[6], 200);   // south: aspect 0
  EXPECT_EQ(hour.IDIR[11], 350);  // aspect 150
  EXPECT_EQ(View.State(TControl::Year).Items, (std::vector<std::string>{"2005", "2006", "2007"}));
  EXPECT_TRUE(View.State(TControl::SaveProject).Enabled);
  EXPECT_TRUE(View.State(TControl::TabSheet1).Visible);
  EXPECT_TRUE(NoMessageButFitWarnings());

  // Same inputs again: no network, an identical set, even after the set was changed here (a
  // day that is not on screen, whose sun path is not fitted again).
  Form.Data().MetData.DayAt(9).TimeOffset = 7;
  Click();
  EXPECT_EQ(Client.Requests.size(), 13u);
  EXPECT_EQ(Form.Data().MetData.DayAt(9).TimeOffset, 0);
  EXPECT_EQ(Form.Data().MetData.DayCount(), 3 * 365);

  // Another last year: a miss and 13 new downloads.
  View.Choose(TControl::ToYear, "2005");
  Click();
  EXPECT_EQ(Client.Requests.size(), 26u);
  EXPECT_EQ(Form.Data().DataSetCache.Size(), 2u);
}

// A finished download puts its first day on the month and day pages at once; a day the user
// chose earlier stays chosen as long as the new set holds it.
TEST_F(FetchTest, NewDataSetIsOnScreenAtOnce) {
  struct TCase {
    const char* From;
    const char* To;
    const char* UserYear;  // nullptr: no choice of the user before the download
    int UserMonth, UserDay;
    const char* Year;
    int Month, Day;
  };
  const TCase cases[] = {
      {"2005", "2007", nullptr, 0, 0, "2005", 1, 1},
      {"2005", "2007", "2006", 3, 5, "2006", 3, 5},  // kept
      {"2008", "2009", "2006", 3, 5, "2008", 1, 1},  // not in the new set: its first day
      {"2009", "2009", "2009", 12, 31, "2009", 12, 31},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.From) + "-" + c.To);
    if (c.UserYear) {
      View.Choose(TControl::Year, c.UserYear);
      View.SetItemIndex(TControl::Month, c.UserMonth - 1);
      View.SetItemIndex(TControl::Day, c.UserDay - 1);
    }
    View.Choose(TControl::FromYear, c.From);
    View.Choose(TControl::ToYear, c.To);
    View.MonthCharts[TControl::Chart1].Radiation.clear();
    View.DayCharts[TControl::Chart2].Direct.clear();
    View.State(TControl::DayData).Cells.erase({1, 12});
    Click();
    EXPECT_EQ(View.Text(TControl::Year), c.Year);
    EXPECT_EQ(View.ItemIndex(TControl::Month), c.Month - 1);
    EXPECT_EQ(View.ItemIndex(TControl::Day), c.Day - 1);
    // The month chart has a bar a day, the day chart and table their hours.
    const size_t monthDays = c.Month == 12 || c.Month == 1 || c.Month == 3 ? 31 : 30;
    EXPECT_EQ(View.MonthCharts[TControl::Chart1].Radiation.size(), monthDays);
    EXPECT_FALSE(View.DayCharts[TControl::Chart2].Direct.empty());
    EXPECT_FALSE(View.Cell(TControl::DayData, 1, 12).empty());
    EXPECT_NE(View.Text(TControl::MonthAverageRadiation), "");
  }
  EXPECT_TRUE(NoMessageButFitWarnings());
}

TEST_F(FetchTest, StatusBarTellsWhatTheDownloadGave) {
  View.Choose(TControl::FromYear, "2005");
  View.Choose(TControl::ToYear, "2006");
  Form.Run([&] { Click(); });
  ASSERT_EQ(View.StatusTexts.size(), 1u);
  const std::string& fetched = View.StatusTexts.back();
  EXPECT_TRUE(fetched.starts_with("13 sík letöltve: 2005–2006, 730 nap, ")) << fetched;
  EXPECT_TRUE(fetched.ends_with(" s")) << fetched;
  EXPECT_EQ(fetched.find('.'), std::string::npos) << "Hungarian decimal comma: " << fetched;

  Form.Run([&] { Click(); });
  EXPECT_EQ(View.StatusTexts.back(), "13 sík a korábbi letöltésből: 2005–2006, 730 nap");

  View.SetChecked(TControl::MonthAverage, true);
  Form.Run([&] { Click(); });
  EXPECT_TRUE(View.StatusTexts.back().starts_with("13 sík letöltve: havi átlagok, 12 hónap, "))
      << View.StatusTexts.back();

  // A cancelled or failed download replaces the earlier success: it no longer shows.
  View.SetChecked(TControl::DailyData, true);
  View.Choose(TControl::ToYear, "2011");
  View.CancelAfterReports = 1;
  Form.Run([&] { Click(); });
  EXPECT_EQ(View.StatusTexts.back(), "Az adatlekérés megszakítva; a korábbi adatok változatlanok.");
  Client.Answer = [](const std::string&) { return Failure("HTTP 500"); };
  View.CancelAfterReports = -1;
  Form.Run([&] { Click(); });
  EXPECT_EQ(View.StatusTexts.back(),
            "Az adatlekérés nem sikerült; a korábbi adatok változatlanok.");
  // So does a request refused before any transfer.
  View.SetChecked(TControl::GPSByNumber, true);
  Form.Run([&] { Form.Source().GPSModeChange(); });
  View.SetText(TControl::Latitude, "95");
  EXPECT_THROW(Form.Source().GetMetDataButtonClick(), TOrvexError);
  EXPECT_EQ(View.StatusTexts.back(),
            "Az adatlekérés nem sikerült; a korábbi adatok változatlanok.");
}

TEST_F(FetchTest, MonthlyAveragesIgnoreYearsAndHideDailyControls) {
  View.SetChecked(TControl::MonthAverage, true);
  Click();
  ASSERT_EQ(Client.Requests.size(), 13u);
  EXPECT_NE(Client.Requests[0].find("/api/v5_3/DRcalc?"), std::string::npos);
  EXPECT_EQ(Form.Data().MetData.DataType, DataTypeMonthly);
  EXPECT_EQ(Form.Data().MetData.DayCount(), 12);
  EXPECT_EQ(View.State(TControl::Year).Items, std::vector<std::string>{"2000"});
  EXPECT_EQ(View.Text(TControl::Year), "2000");
  EXPECT_EQ(View.Text(TControl::Day), "15");
  EXPECT_FALSE(View.State(TControl::Year).Visible);
  EXPECT_FALSE(View.State(TControl::Day).Visible);
  EXPECT_FALSE(View.State(TControl::TabSheet1).Visible);

  View.Choose(TControl::ToYear, "2014");  // the period is not part of a monthly request
  Click();
  EXPECT_EQ(Client.Requests.size(), 13u);

  View.SetChecked(TControl::DailyData, true);  // another data type: a miss
  Click();
  EXPECT_EQ(Client.Requests.size(), 26u);
  EXPECT_TRUE(View.State(TControl::TabSheet1).Visible);
}

TEST_F(FetchTest, LastBitOfLatitudeMatters) {
  View.SetChecked(TControl::GPSByNumber, true);
  View.SetText(TControl::Latitude, "47.5");
  Click();
  View.SetText(TControl::Latitude, "47.500004");  // the next float32 above 47.5
  Click();
  EXPECT_EQ(Client.Requests.size(), 26u);
}

// All or nothing: a download that fails at the horizontal plane or at the 5th vertical one
// leaves the set, the cache, the years and the save exactly as the last good download left them.
TEST_F(FetchTest, AFailedDownloadLeavesTheSetBeforeItWhole) {
  Form.Run([&] { Click(); });
  const TPVGISMetData before = Form.Data().MetData;
  const auto yearsBefore = View.State(TControl::Year).Items;
  View.Choose(TControl::ToYear, "2011");
  for (const char* failing : {"angle=0.000000", "aspect=-60.000000"}) {
    View.Messages.clear();
    Client.Answer = [failing](const std::string& url) {
      return url.find(failing) != std::string::npos ? Failure("HTTP 503", "busy\x1b[31m")
                                                    : PlaneAnswer(url);
    };
    Form.Run([&] { Click(); });
    ASSERT_EQ(View.Messages.size(), 1u) << failing;
    EXPECT_EQ(View.Messages[0].Text, "Hiba az adatlekéréskor! HTTP 503. A válasz eleje: busy [31m");
    EXPECT_EQ(View.Messages[0].Caption, "Hiba");
    EXPECT_EQ(Form.Data().DataSetCache.Size(), 1u);
    EXPECT_EQ(View.State(TControl::Year).Items, yearsBefore);
    EXPECT_EQ(Form.Data().MetData.ToYear, "2010") << failing;
    EXPECT_EQ(Form.Data().MetData.DayCount(), before.DayCount());
    EXPECT_EQ(Form.Data().MetData.DayAt(0).HourRecords[10].IDIR[4],
              before.DayAt(0).HourRecords[10].IDIR[4]);
    EXPECT_TRUE(View.State(TControl::SaveProject).Enabled);
  }
}

// The service's own words from its JSON error reply; a 404 points at the API path.
TEST_F(FetchTest, TheServiceErrorInItsOwnWords) {
  const struct {
    long Status;
    std::string Body;
    std::string Message;
  } cases[] = {
      {400, R"({"message": "Location out of the spatial coverage of PVGIS5", "status": 400})",
       "A PVGIS szolgáltatás hibát jelzett: Location out of the spatial coverage of PVGIS5 "
       "(HTTP 400)."},
      {404, R"({"message": "Not found"})",
       "A PVGIS szolgáltatás hibát jelzett: Not found (HTTP 404). Lehet, hogy hibás az API "
       "útvonala (a PVGISApiPath beállítás; ma /api/v5_3 vagy /api/v5_2)."},
      {404, "<html>nope</html>",
       "Hiba az adatlekéréskor! HTTP 404. Lehet, hogy hibás az API útvonala (a PVGISApiPath "
       "beállítás; ma /api/v5_3 vagy /api/v5_2). A válasz eleje: <html>nope</html>"},
  };
  for (const auto& c : cases) {
    View.Messages.clear();
    Client.Answer = [&c](const std::string&) {
      return THttpResult{false, false, c.Status, c.Body, "HTTP " + std::to_string(c.Status)};
    };
    Form.Run([&] { Click(); });
    ASSERT_EQ(View.Messages.size(), 1u);
    EXPECT_EQ(View.Messages[0].Text, c.Message);
    EXPECT_EQ(Form.Data().MetData.DayCount(), 0);
  }
}

// What the service would refuse is refused here, before any request.
TEST_F(FetchTest, RefusedBeforeAnyRequest) {
  const auto retired = [](TFakeView& view) {
    view.SetItems(TControl::DatabaseName, {"PVGIS-SARAH"});  // as a loaded old project names it
    view.SetItemIndex(TControl::DatabaseName, 0);
  };
  const auto lateFirstYear = [](TFakeView& view) {
    view.Choose(TControl::FromYear, "2012");
    view.Choose(TControl::ToYear, "2010");
  };
  const auto offTheGlobe = [](TFakeView& view) {
    view.SetChecked(TControl::GPSByNumber, true);
    view.SetText(TControl::Latitude, "95.5");
  };
  const struct {
    const char* Name;
    std::function<void(TFakeView&)> Arrange;
    const char* Message;
  } cases[] = {
      {"retired database", retired,
       "A(z) \"PVGIS-SARAH\" adatbázist a PVGIS szolgáltatás ma már nem kínálja, ezért nem "
       "tölthető le. Válassza helyette a PVGIS-SARAH3 adatbázist."},
      {"first year after the last", lateFirstYear,
       "Az első év (2012) későbbi az utolsó évnél (2010); az időszak első éve jöjjön előbb."},
      {"latitude", offTheGlobe, "A szélesség 95.5 fok; -90 és 90 fok között kell lennie."},
  };
  for (const auto& c : cases) {
    TFakeView view;
    TFakeHttpClient client;
    TMainForm form{view, HungarianLocale(), TSettings{}, &client};
    c.Arrange(view);
    EXPECT_THROW_MSG(form.Source().GetMetDataButtonClick(), TOrvexError, c.Message);
    EXPECT_TRUE(client.Requests.empty()) << c.Name;
    EXPECT_EQ(form.Data().MetData.DayCount(), 0) << c.Name;
  }
}

// The typical year as the window's data source: one entry in the year list names it, the strip
// finds each month in the year it came from, and a month off the typical year's G(h) is told.
TEST_F(FetchTest, TypicalYearOnAllPlanesIsNamedByItsPeriodAndFollowsTheStrip) {
  const std::string typical =
      ReadWholeFile(std::string(ORVEX_FIXTURES_DIR) + "/pvgis/tmy/tmy_45.000_8.000_2005_2023.csv");
  Client.Answer = [&](const std::string& url) {
    if (url.find("/tmy?") != std::string::npos) return OkBody(typical);
    const int year = std::stoi(url.substr(url.find("startyear=") + 10));
    const bool leap = year % 4 == 0;
    // Flat hours: every month of the horizontal plane disagrees with the typical year.
    return OkBody(SeriesResponse(year, leap ? 366 : 365, [&](int, int hour) {
      return fmt::format("{},10,1,{},{}", hour < 6 ? 0 : 100, hour < 6 ? 0 : 30, year - 2000);
    }));
  };
  View.Choose(TControl::FromYear, "2005");
  View.Choose(TControl::ToYear, "2023");
  View.SetChecked(TControl::TypicalYearData, true);
  Click();
  // The typical year, then 13 planes for each of the ten years its month table names.
  EXPECT_EQ(Client.Requests.size(), 1u + 13u * 10u);
  ASSERT_EQ(Form.Data().MetData.DayCount(), 365);
  EXPECT_EQ(View.Controls[TControl::Year].Items, std::vector<std::string>{"TMY 2005–2023"});
  EXPECT_EQ(View.ItemIndex(TControl::Year), 0);
  // March comes from 2009, July from 2011 (the recorded table), each a year's own temperature.
  View.SetItemIndex(TControl::Month, 2);
  View.SetItemIndex(TControl::Day, 4);
  Form.Approximation().ShowDataButtonClick();
  EXPECT_EQ(View.MonthCharts[TControl::Chart1].Radiation.size(), 31u);
  View.SetItemIndex(TControl::Month, 6);
  Form.Month().Chart1MouseMove(0);
  EXPECT_EQ(View.Text(TControl::SelectedDay), "2011.7.1");

  const std::string& status = View.StatusTexts.back();
  EXPECT_NE(status.find("TMY 2005–2023, 365 nap"), std::string::npos) << status;
  EXPECT_NE(status.find("1 %-nál jobban eltér: 1, 2, 3"), std::string::npos) << status;
  const auto told = std::find_if(View.Messages.begin(), View.Messages.end(), [](const auto& m) {
    return m.Text.find("\n7. hónap (2011): TMY 205,2 kWh/m²") != std::string::npos;
  });
  EXPECT_NE(told, View.Messages.end());
}

TEST_F(FetchTest, CancelledFetchEndsSilently) {
  View.CancelAfterReports = 3;
  Click();
  EXPECT_EQ(View.ProgressRuns, 1);
  EXPECT_TRUE(View.Messages.empty());
  EXPECT_EQ(Form.Data().DataSetCache.Size(), 0u);
  EXPECT_EQ(View.ItemCount(TControl::Year), 0);
}

TEST_F(FetchTest, EmptyResponsesFailAndAreNotCached) {
  Client.Answer = [](const std::string&) { return OkBody(""); };
  EXPECT_THROW(Click(), TOrvexError);
  EXPECT_EQ(Form.Data().MetData.DayCount(), 0);
  EXPECT_EQ(Form.Data().DataSetCache.Size(), 0u);
  EXPECT_FALSE(View.State(TControl::SaveProject).Enabled);
}

TEST_F(FetchTest, BadPositionStopsBeforeAnyTransfer) {
  View.SetText(TControl::LatitudeSecond, "x");
  EXPECT_THROW_MSG(Click(), TOrvexError, "Hibás érték a Szélesség másodperc mezőben: x");
  EXPECT_TRUE(Client.Requests.empty());
}

}  // namespace
}  // namespace orvex
