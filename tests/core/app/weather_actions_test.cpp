// The weather page over a fake service: the typical year, every year of the period, the disk
// cache of replies and the files for other programs.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "app/main_form.h"
#include "base/text_forms.h"
#include "pvgis/tmy.h"
#include "support/fake_http_client.h"
#include "support/fake_view.h"
#include "support/pvgis_text.h"
#include "support/temp_dir.h"
#include "weather/degree_hours.h"

namespace orvex {
namespace {

const std::string TypicalYearCsv =
    ReadWholeFile(std::string(ORVEX_FIXTURES_DIR) + "/pvgis/tmy/tmy_45.000_8.000_2005_2023.csv");

// The hours of the years asked, of at most 2005 and 2006: 0 °C all through 2005, 10 °C all
// through 2006.
std::string TwoYears(const std::string& url) {
  const int first = std::stoi(url.substr(url.find("startyear=") + 10));
  const int last = std::stoi(url.substr(url.find("endyear=") + 8));
  return SeriesResponse(first, 365 * (std::min(last, 2006) - first + 1), [first](int day, int) {
    return fmt::format("0,0,0,0,{},1,0", first == 2005 && day < 365 ? 0 : 10);
  });
}

THttpResult Service(const std::string& url) {
  if (url.find("/tmy?") != std::string::npos) return OkBody(TypicalYearCsv);
  if (url.find("/seriescalc?") != std::string::npos) return OkBody(TwoYears(url));
  return Failure("unexpected request");
}

class WeatherActionsTest : public ::testing::Test {
 protected:
  TTempDir Cache;
  TFakeView View;
  TFakeHttpClient Client;
  TMainForm Form{View, HungarianLocale(),
                 [this] {
                   TSettings settings;
                   settings.CacheDirectory = Cache.Path().string();
                   return settings;
                 }(),
                 &Client};
  void SetUp() override {
    Client.Answer = Service;
    View.Choose(TControl::FromYear, "2005");
    View.Choose(TControl::ToYear, "2023");
  }
};

TEST_F(WeatherActionsTest, TypicalYearFillsThePageAndNamesTheMeteorologyFile) {
  View.SetItemIndex(TControl::WeatherSource, TWeatherController::TypicalYearSource);
  Form.Weather().GetHorisontalDataButtonClick();
  ASSERT_EQ(Client.Requests.size(), 1u);
  EXPECT_EQ(Client.Requests[0],
            "https://re.jrc.ec.europa.eu/api/v5_3/tmy?lat=47.433334&lon=19.183332&usehorizon=1"
            "&startyear=2005&endyear=2023&outputformat=csv");
  EXPECT_EQ(View.Text(TControl::WeatherSourceNote), "");
  ASSERT_EQ(View.ItemCount(TControl::DateList2), 365);
  // January is taken from 2018, December from 2016: the days keep their own years.
  EXPECT_EQ(View.ItemText(TControl::DateList2, 0), "1.1.");

  View.SetText(TControl::RoomTemp, "20");
  View.SetText(TControl::LimitTemp, "12");
  Form.Weather().CalcTempGradButtonClick();
  TDegreeHourOptions options;
  options.RoomTemp = 20;
  options.LimitTemp = 12;
  options.HourlyLimit = View.ItemIndex(TControl::LimitType) == 0;
  const TDegreeHours expected = CalcDegreeHours(ReadTypicalYear(TypicalYearCsv).Days, options);
  EXPECT_GT(expected.Hours, 0);
  EXPECT_EQ(View.Text(TControl::Hours), fmt::format("{} h", expected.Hours));

  TTempDir dir;
  View.NextSaveFileName = dir.File("met.xml");
  View.SetText(TControl::DataName, "Torino");
  View.SetText(TControl::TimeCorrection, "1");
  Form.Weather().MetXMLSaveButtonClick();
  // ISO-8859-2 has no en dash: the writer gives it as a character reference.
  EXPECT_NE(ReadWholeFile(dir.File("met.xml")).find("Name=\"Torino TMY 2005&#8211;2023\""),
            std::string::npos);

  // A shown year of the period names the file by its year again.
  View.SetItemIndex(TControl::WeatherSource, TWeatherController::FirstYearSource);
  Form.Weather().GetHorisontalDataButtonClick();
  EXPECT_FALSE(Form.Weather().ShownTypicalYear());
}

TEST_F(WeatherActionsTest, APeriodUnderTenYearsIsNotSentAndThePageSaysSo) {
  View.Choose(TControl::FromYear, "2015");
  View.SetItemIndex(TControl::WeatherSource, TWeatherController::TypicalYearSource);
  Form.Weather().GetHorisontalDataButtonClick();
  ASSERT_EQ(Client.Requests.size(), 1u);
  EXPECT_EQ(Client.Requests[0].find("startyear"), std::string::npos) << Client.Requests[0];
  EXPECT_EQ(View.Text(TControl::WeatherSourceNote),
            "A(z) 2015–2023 időszak rövidebb 10 évnél, ezért a típusév a szolgáltatás teljes "
            "időszakából készül.");
  // Named after the years its months came from (2006 ... 2020 in the fixture).
  EXPECT_EQ(Form.Weather().ShownTypicalYear(), std::optional<std::string>("TMY 2006–2020"));
}

TEST_F(WeatherActionsTest, EveryYearOfThePeriodWithItsMeanTheTypicalYearAndTheMissingYear) {
  View.Choose(TControl::ToYear, "2007");
  View.SetText(TControl::RoomTemp, "20");
  View.SetText(TControl::LimitTemp, "12");
  View.SetItemIndex(TControl::LimitType, 1);  // the day's mean against the limit
  Form.Run([&] { Form.Weather().CalcAllYearsButtonClick(); });
  ASSERT_EQ(Client.Requests.size(), 2u);
  EXPECT_NE(
      Client.Requests[0].find("seriescalc?lat=47.433334&lon=19.183332&raddatabase=PVGIS-SARAH3"
                              "&usehorizon=1&components=1&angle=0.000000&aspect=0.000000"
                              "&startyear=2005&endyear=2007"),
      std::string::npos)
      << Client.Requests[0];
  // 2007 is under ten years from 2005: the typical year comes without a period.
  EXPECT_EQ(Client.Requests[1].find("startyear"), std::string::npos);

  // 20 K for 8760 hours in 2005, 10 K in 2006, 2007 absent from the reply.
  TDegreeHourOptions options;
  const TDegreeHours typical = CalcDegreeHours(ReadTypicalYear(TypicalYearCsv).Days, options);
  const std::string expected = fmt::format(
      "Szélesség 47.433334, hosszúság 19.183332; PVGIS-SARAH3, 2005–2007; idény: január 1. – "
      "december 31.; szobahőmérséklet 20,0 °C, határ 12,0 °C\n"
      "Év\thK\th\n2005\t175200 hK\t8760 h\n2006\t87600 hK\t8760 h\n2007\tnincs adat\t\n"
      "átlag\t131400 hK\t8760 h\nTMY 2006–2020\t{} hK\t{} h\n",
      FormatFixed(typical.DegreeHours, 0, ','), typical.Hours);
  Form.Run([&] { Form.Weather().CopyYearDegreeHoursButtonClick(); });
  EXPECT_EQ(View.Clipboard, expected);
  ASSERT_EQ(View.Messages.size(), 1u);
  EXPECT_EQ(View.Messages[0].Text, "A válaszban nincs adat ezekre az évekre: 2007");

  // The chart beside the table: a bar for each year found, the mean level under each of them.
  const auto xy = [](const std::vector<TChartPoint>& series) {
    std::vector<std::pair<double, double>> points;
    for (const TChartPoint& point : series) points.emplace_back(point.X, point.Y);
    return points;
  };
  using TPoints = std::vector<std::pair<double, double>>;
  EXPECT_EQ(xy(View.YearCharts[TControl::Chart5].Years), (TPoints{{2005, 175200}, {2006, 87600}}));
  EXPECT_EQ(xy(View.YearCharts[TControl::Chart5].Mean), (TPoints{{2005, 131400}, {2006, 131400}}));
  // A new calculation starts from an empty chart, as from an empty table: here it stops at once.
  View.SetText(TControl::RoomTemp, "x");
  Form.Run([&] { Form.Weather().CalcAllYearsButtonClick(); });
  EXPECT_TRUE(View.YearCharts[TControl::Chart5].Years.empty());
  EXPECT_TRUE(View.YearCharts[TControl::Chart5].Mean.empty());
}

// The years of the period stay in the table whatever becomes of the typical year: failed, the
// message names it; cancelled, it is only missing from its row.
TEST_F(WeatherActionsTest, TheYearsStayWhenTheTypicalYearFailsOrIsCancelled) {
  const struct {
    const char* Name;
    THttpResult TypicalYear;
    const char* Message;  // the beginning of the one message; nullptr: none
  } cases[] = {
      {"failed", Failure("HTTP 500"), "A típusév (TMY) lekérése nem sikerült: "},
      {"cancelled", {false, true, 0, "", "Megszakítva"}, nullptr},
  };
  View.Choose(TControl::ToYear, "2006");
  View.SetText(TControl::RoomTemp, "20");
  View.SetText(TControl::LimitTemp, "12");
  View.SetItemIndex(TControl::LimitType, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    View.Messages.clear();
    Client.Answer = [&c](const std::string& url) {
      return url.find("/tmy?") != std::string::npos ? c.TypicalYear : Service(url);
    };
    Form.Weather().CalcAllYearsButtonClick();
    Form.Weather().CopyYearDegreeHoursButtonClick();
    EXPECT_TRUE(
        View.Clipboard.ends_with("\nÉv\thK\th\n2005\t175200 hK\t8760 h\n2006\t87600 hK\t8760 h\n"
                                 "átlag\t131400 hK\t8760 h\nTMY\tnincs adat\t\n"))
        << View.Clipboard;
    EXPECT_EQ(View.YearCharts[TControl::Chart5].Years.size(), 2u);
    if (c.Message) {
      ASSERT_EQ(View.Messages.size(), 1u);
      EXPECT_TRUE(View.Messages[0].Text.starts_with(c.Message)) << View.Messages[0].Text;
    } else {
      EXPECT_TRUE(View.Messages.empty()) << View.Messages[0].Text;
    }
  }
}

TEST_F(WeatherActionsTest, RepliesComeFromTheDiskCacheUntilItIsCleared) {
  View.SetItemIndex(TControl::WeatherSource, TWeatherController::TypicalYearSource);
  Form.Weather().GetHorisontalDataButtonClick();
  Form.Weather().GetHorisontalDataButtonClick();
  EXPECT_EQ(Client.Requests.size(), 1u);

  // A window of a later run finds the reply on disk.
  TFakeView later;
  TSettings settings;
  settings.CacheDirectory = Cache.Path().string();
  TMainForm laterForm{later, HungarianLocale(), settings, &Client};
  later.Choose(TControl::FromYear, "2005");
  later.Choose(TControl::ToYear, "2023");
  later.SetItemIndex(TControl::WeatherSource, TWeatherController::TypicalYearSource);
  laterForm.Weather().GetHorisontalDataButtonClick();
  EXPECT_EQ(Client.Requests.size(), 1u);
  EXPECT_EQ(later.ItemCount(TControl::DateList2), 365);

  laterForm.Weather().ClearCacheButtonClick();
  ASSERT_EQ(later.Messages.size(), 1u);
  EXPECT_EQ(later.Messages[0].Text, "1 bejegyzés törölve a gyorsítótárból.");
  laterForm.Weather().GetHorisontalDataButtonClick();
  EXPECT_EQ(Client.Requests.size(), 2u);
}

TEST_F(WeatherActionsTest, ARefusedOrUnreadableReplyIsNeverKept) {
  const struct {
    THttpResult Reply;
    const char* Message;
  } cases[] = {
      {Failure("HTTP 400", R"({"message": "startyear: Incorrect value", "status": 400})"),
       "A PVGIS szolgáltatás hibát jelzett: startyear: Incorrect value"},
      {OkBody("time(UTC),T2m\n"), "A típusév (TMY) válasza nem olvasható"},
  };
  View.SetItemIndex(TControl::WeatherSource, TWeatherController::TypicalYearSource);
  for (const auto& c : cases) {
    Client.Requests.clear();
    View.Messages.clear();
    Client.Answer = [&c](const std::string&) { return c.Reply; };
    Form.Run([&] { Form.Weather().GetHorisontalDataButtonClick(); });
    Form.Run([&] { Form.Weather().GetHorisontalDataButtonClick(); });
    EXPECT_EQ(Client.Requests.size(), 2u) << c.Message;
    ASSERT_EQ(View.Messages.size(), 2u);
    EXPECT_NE(View.Messages[0].Text.find(c.Message), std::string::npos) << View.Messages[0].Text;
    EXPECT_EQ(View.ItemCount(TControl::DateList2), 0);
  }
}

TEST_F(WeatherActionsTest, TheTypicalYearSavedAsEpwAndAsCsv) {
  const std::string epw = "LOCATION,unknown\n" + std::string(8767, '\n');
  Client.Answer = [&epw](const std::string& url) {
    return url.find("outputformat=epw") != std::string::npos ? OkBody(epw) : Service(url);
  };
  TTempDir dir;
  View.NextSaveFileName = dir.File("tmy.epw");
  Form.Weather().EpwSaveButtonClick();
  EXPECT_EQ(ReadWholeFile(dir.File("tmy.epw")), epw);
  // The name says the period the year is chosen from; for a period too short to send, the
  // database's whole one, which the service then takes.
  for (const auto& [from, to, name] :
       {std::tuple("2006", "2019", "_TMY_2006-2019.epw"), {"2010", "2010", "_TMY_2005-2023.epw"}}) {
    View.Choose(TControl::FromYear, from);
    View.Choose(TControl::ToYear, to);
    View.NextSaveFileName = std::nullopt;
    Form.Weather().EpwSaveButtonClick();
    EXPECT_TRUE(View.LastSuggestedName.ends_with(name)) << View.LastSuggestedName;
  }
  View.Choose(TControl::FromYear, "2005");
  View.Choose(TControl::ToYear, "2023");

  View.SetItemIndex(TControl::WeatherSource, TWeatherController::TypicalYearSource);
  Form.Weather().GetHorisontalDataButtonClick();
  View.NextSaveFileName = dir.File("tmy.csv");
  Form.Weather().CsvSaveButtonClick();
  const std::string csv = ReadWholeFile(dir.File("tmy.csv"));
  EXPECT_TRUE(
      csv.starts_with("time,T2m,G(h),Gb(h),Gd(h),H_sun\n20180101:0000,2.04,0.00,0.00,0.00,"))
      << csv.substr(0, 120);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 8761);
}

// The per-year table says what it answers, and goes when the window asks another question.
TEST_F(WeatherActionsTest, TheYearTableBelongsToItsPositionAndPeriod) {
  View.Choose(TControl::ToYear, "2006");
  Form.Weather().CalcAllYearsButtonClick();
  EXPECT_TRUE(
      View.Text(TControl::YearDegreeHoursCaption)
          .starts_with("Szélesség 47.433334, hosszúság 19.183332; PVGIS-SARAH3, 2005–2006; "))
      << View.Text(TControl::YearDegreeHoursCaption);
  const int rows = View.RowCount(TControl::YearDegreeHours);
  ASSERT_GT(rows, 1);
  ASSERT_FALSE(View.StatusTexts.empty());
  EXPECT_EQ(View.StatusTexts.back(), "Évenkénti fokórák kiszámítva: 2005–2006, adatot adó évek: 2");

  // The same question again (a database chosen anew, a download of the same place) keeps it.
  Form.Source().DatabaseNameChange();
  EXPECT_EQ(View.RowCount(TControl::YearDegreeHours), rows);

  const struct {
    const char* Name;
    std::function<void()> Change;
  } changes[] = {
      {"another position",
       [this] {
         View.SetText(TControl::LatitudeDegree, "46");
         Form.Source().PositionEdited(TControl::LatitudeDegree);
       }},
      {"another database",
       [this] {
         View.Choose(TControl::DatabaseName, "PVGIS-ERA5");
         Form.Source().DatabaseNameChange();
       }},
  };
  for (const auto& change : changes) {
    Form.Weather().CalcAllYearsButtonClick();
    ASSERT_GT(View.RowCount(TControl::YearDegreeHours), 1) << change.Name;
    change.Change();
    EXPECT_EQ(View.RowCount(TControl::YearDegreeHours), 1) << change.Name;
    EXPECT_TRUE(View.YearCharts[TControl::Chart5].Years.empty()) << change.Name;
    EXPECT_EQ(View.Text(TControl::YearDegreeHoursCaption), "") << change.Name;
  }
}

}  // namespace
}  // namespace orvex
