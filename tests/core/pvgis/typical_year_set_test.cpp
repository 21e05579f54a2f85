// The typical year on 13 planes: the month table checked, one year of planes per named year,
// every month from its year, and the horizontal plane compared with the typical year's G(h).
#include "pvgis/typical_year_set.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/error.h"
#include "base/parse.h"
#include "net/http_client.h"
#include "support/pvgis_text.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

const std::string TypicalYearCsv =
    ReadWholeFile(std::string(ORVEX_FIXTURES_DIR) + "/pvgis/tmy/tmy_45.000_8.000_2005_2023.csv");

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// A service whose hourly series of the horizontal plane repeat the typical year's own hours in
// the months its table takes from that year (July scaled by `julyFactor`), with the year as the
// temperature elsewhere; the vertical planes bring a constant.
struct TTypicalYearService {
  std::string Tmy = TypicalYearCsv;
  double JulyFactor = 1;
  std::vector<std::string> Urls;
  std::map<std::string, TPVGISPlaneDay> TypicalDays = [] {
    std::map<std::string, TPVGISPlaneDay> days;
    for (const TPVGISPlaneDay& day : ReadTypicalYear(TypicalYearCsv).Days) days[day.Date] = day;
    return days;
  }();

  std::vector<THttpResult> operator()(const std::vector<std::string>& urls) {
    std::vector<THttpResult> results;
    for (const std::string& url : urls) {
      Urls.push_back(url);
      results.push_back({true, false, 200, WithAskedPlace(url, Answer(url)), ""});
    }
    return results;
  }

  std::string Answer(const std::string& url) const {
    if (url.find("/tmy?") != std::string::npos) return Tmy;
    const int year = std::stoi(url.substr(url.find("startyear=") + 10));
    const bool horizontal = url.find("angle=0") != std::string::npos;
    std::vector<std::string> dates;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= MonthDays[static_cast<size_t>(m - 1)] + (m == 2 && Leap(year)); ++d)
        dates.push_back(fmt::format("{:04}{:02}{:02}", year, m, d));
    return SeriesResponse(year, static_cast<int>(dates.size()), [&](int day, int hour) {
      const std::string& date = dates[static_cast<size_t>(day)];
      const auto found = TypicalDays.find(date);
      if (!horizontal || found == TypicalDays.end())
        return fmt::format("{},5,1,10,{},1,0", horizontal ? 0 : 20, year - 2000);
      const TPVGISPlaneHour& h = found->second.HourRecords[static_cast<size_t>(hour)];
      const double factor = DateMonth(date) == 7 ? JulyFactor : 1;
      return fmt::format("{},{},0,10,{},1,0", h.IDIR * factor, h.IDIFF * factor, h.AirTemp);
    });
  }
};

TTypicalYearSetRequest Request() {
  return {TypicalYearQueryFor(45, 8, 2005, 2023, "http://pvgis.test/api/v5_3"), "PVGIS-SARAH3",
          2005, 2023};
}

TEST(QueryTypicalYearSet, EveryMonthFromItsYearAndTheHorizontalAgreesWithTheTypicalYear) {
  TTypicalYearService service;
  service.JulyFactor = 1.02;  // the only month off by more than 1 %
  const std::optional<TTypicalYearSet> set =
      QueryTypicalYearSet(Request(), [&](const auto& urls) { return service(urls); });
  ASSERT_TRUE(set);
  // The table: 1 2018, 2 2007, 3 2009, 4 2013, 5 2008, 6 2006, 7 2011, 8 2010, 9 2020,
  // 10 2006, 11 2007, 12 2016: ten years, thirteen planes each, after the typical year.
  const int tableYears[] = {2018, 2007, 2009, 2013, 2008, 2006, 2011, 2010, 2020, 2006, 2007, 2016};
  EXPECT_EQ(service.Urls.size(), 1u + 13u * 10u);
  std::set<int> asked;
  for (size_t i = 1; i < service.Urls.size(); ++i) {
    const std::string& url = service.Urls[i];
    const int first = std::stoi(url.substr(url.find("startyear=") + 10));
    EXPECT_NE(url.find(fmt::format("endyear={}", first)), std::string::npos) << url;
    asked.insert(first);
  }
  EXPECT_EQ(asked, std::set<int>(std::begin(tableYears), std::end(tableYears)));

  const TPVGISMetData& data = set->Data;
  ASSERT_EQ(data.DayCount(), 365);
  EXPECT_EQ(set->Name, "TMY 2005–2023");
  EXPECT_EQ(data.FromYear, "2005");
  EXPECT_EQ(data.ToYear, "2023");
  int month = 1, dayOfMonth = 0;
  for (const TPVGISMetDay& day : data.Days) {
    if (++dayOfMonth > MonthDays[static_cast<size_t>(month - 1)]) month++, dayOfMonth = 1;
    const int year = tableYears[month - 1];
    ASSERT_EQ(day.Date, fmt::format("{:04}{:02}{:02}", year, month, dayOfMonth));
    // The typical year's own hour on the horizontal plane, the constant on the vertical ones.
    const TPVGISPlaneHour& typical = service.TypicalDays.at(day.Date).HourRecords[10];
    const double factor = month == 7 ? 1.02 : 1;
    EXPECT_NEAR(day.HourRecords[10].IDIFF[HorizontalPlane], typical.IDIFF * factor, 0.01)
        << day.Date;
    EXPECT_FLOAT_EQ(day.HourRecords[10].IDIFF[3], 5) << day.Date;
  }
  ASSERT_EQ(set->Disagreements.size(), 1u);
  EXPECT_EQ(set->Disagreements[0].Month, 7);
  EXPECT_EQ(set->Disagreements[0].Year, 2011);
  EXPECT_NEAR(set->Disagreements[0].SetKWh / set->Disagreements[0].TypicalKWh, 1.02, 1e-4);
}

TEST(QueryTypicalYearSet, AMonthTableThatCannotBeUsedIsRefusedBeforeAnyPlane) {
  const struct {
    const char* Name;
    std::string From, To;
    std::string Named;
  } cases[] = {
      {"a year the database lacks", "\n1,2018\n", "\n1,2004\n", "2004"},
      {"a month missing", "\n3,2009\n", "\n", "3."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTypicalYearService service;
    service.Tmy.replace(service.Tmy.find(c.From), c.From.size(), c.To);
    try {
      QueryTypicalYearSet(Request(), [&](const auto& urls) { return service(urls); });
      ADD_FAILURE() << "accepted";
    } catch (const TOrvexError& refused) {
      EXPECT_NE(std::string(refused.what()).find(c.Named), std::string::npos) << refused.what();
    }
    EXPECT_EQ(service.Urls.size(), 1u);
  }
}

}  // namespace
}  // namespace orvex
