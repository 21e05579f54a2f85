// The stand-in as today's service: its entry points and catalogues, and its daily profiles
// against the real service's JSON replies of the same query.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "net/http_client.h"
#include "pvgis/readers.h"
#include "standin_process.h"

namespace orvex {
namespace {

struct TRecordedHour {
  int Hour;
  float Global, Beam, Diffuse;
};

// The fixed plane's columns of every record of a DRcalc JSON reply.
std::vector<TRecordedHour> RecordedHours(const std::string& fixture) {
  std::ifstream in(std::string(ORVEX_FIXTURES_DIR) + "/pvgis/" + fixture, std::ios::binary);
  std::stringstream json;
  json << in.rdbuf();
  const std::string text = json.str();
  // The four fields must follow each other in this order with only white space after the commas. A
  // record written otherwise, such as one with a negative number, is skipped without an error, so
  // callers need to check the count.
  const std::regex record(
      R"re("time": "(\d\d):00",\s*"G\(i\)": ([0-9.]+),\s*"Gb\(i\)": ([0-9.]+),\s*"Gd\(i\)": ([0-9.]+))re");
  std::vector<TRecordedHour> hours;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), record);
       it != std::sregex_iterator(); ++it)
    hours.push_back(
        {std::stoi((*it)[1]), std::stof((*it)[2]), std::stof((*it)[3]), std::stof((*it)[4])});
  return hours;
}

TEST(StandinService, EntryPointsAndCatalogues) {
  test::KeepLocalRequestsOffProxies();
  // Builds an hourly query for 45 N 8 E on a horizontal plane; only the entry point, database and
  // years vary between cases.
  const auto series = [](const char* path, const char* database, int from, int to) {
    return fmt::format(
        "{}/seriescalc?lat=45.000000&lon=8.000000&raddatabase={}&usehorizon=1"
        "&components=1&angle=0.000000&aspect=0.000000&startyear={}&endyear={}",
        path, database, from, to);
  };
  const struct {
    std::string Target;
    // Chooses the server: /api with PVGIS-SARAH for 2016 is answered with 200 by the lenient one
    // and 400 by the strict one.
    bool CurrentNamesOnly;
    int Status;
    // Null in the other rows, which is fine because it is formatted only when the expected status
    // is 400.
    const char* Message;  // of a 400 answer
  } cases[] = {
      {series("/api/v5_3", "PVGIS-SARAH3", 2023, 2023), false, 200, nullptr},
      {series("/api/v5_3", "PVGIS-ERA5", 2005, 2005), false, 200, nullptr},
      {series("/api/v5_3", "PVGIS-SARAH", 2015, 2015), false, 400, "raddatabase: Incorrect value"},
      {series("/api/v5_3", "PVGIS-SARAH3", 2024, 2024), false, 400, "startyear: Incorrect value"},
      {series("/api/v5_3", "PVGIS-SARAH3", 2012, 2010), false, 400,
       "startyear: must not be after endyear"},
      {series("/api/v5_2", "PVGIS-SARAH2", 2020, 2020), false, 200, nullptr},
      {series("/api/v5_2", "PVGIS-SARAH2", 2020, 2021), false, 400, "endyear: Incorrect value"},
      {series("/api/v5_2", "PVGIS-SARAH3", 2015, 2015), false, 400, "raddatabase: Incorrect value"},
      {series("/api/v5_2", "PVGIS-CMSAF", 2015, 2015), false, 400, "raddatabase: Incorrect value"},
      {series("/api", "PVGIS-SARAH3", 2023, 2023), false, 200, nullptr},
      {series("/api", "PVGIS-SARAH", 2016, 2016), false, 200, nullptr},
      {series("/api", "PVGIS-SARAH", 2016, 2016), true, 400, "raddatabase: Incorrect value"},
      {series("/api/v5_1", "PVGIS-SARAH", 2016, 2016), false, 404, nullptr},
      {"/api/v5_3/DRcalc?lat=91&lon=8&month=0", false, 400, "lat: Incorrect value"},
      {"/api/v5_3/DRcalc?lat=45&lon=8&month=13", false, 400, "month: Incorrect value"},
      {"/api/v5_3/PVcalc?lat=45&lon=8", false, 404, nullptr},
  };
  test::TStandin lenient;
  test::TStandin strict({"--current-names-only"});
  const auto client = MakeCurlHttpClient(THttpOptions{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Target);
    const THttpResult reply = client->Get((c.CurrentNamesOnly ? strict : lenient).Url(c.Target));
    EXPECT_EQ(reply.Status, c.Status);
    // Each row that expects 200 asks for latitude 45, so one first line fits them all.
    if (c.Status == 200) {
      EXPECT_TRUE(reply.Body.starts_with("Latitude (decimal degrees):\t45.000\r\n"));
    }
    if (c.Status == 400) {
      // The doubled brace is fmt's escape for a single one. The expected text has no closing
      // quote, so a message may go on after it: "lat: Incorrect value" matches any longer message
      // with that beginning.
      EXPECT_TRUE(reply.Body.starts_with(fmt::format("{{\"message\": \"{}", c.Message)))
          << reply.Body;
      EXPECT_TRUE(reply.Body.ends_with("\"status\": 400}")) << reply.Body;
    }
  }
}

TEST(StandinService, TextRepliesCarryTheRealNumbers) {
  test::KeepLocalRequestsOffProxies();
  const struct {
    const char* Fixture;
    float Tilt, Aspect;
    // Counted from 1, as in the calendar; the index below subtracts 1, so June (6) reads
    // months[5].
    int Month;
  } cases[] = {
      {"drcalc_45.000_8.000_SARAH3_30deg_20deg_june.json", 30, 20, 6},
      {"drcalc_45.000_8.000_SARAH3_0deg_march.json", 0, 0, 3},
  };
  test::TStandin standin;
  const auto client = MakeCurlHttpClient(THttpOptions{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Fixture);
    const std::vector<TRecordedHour> recorded = RecordedHours(c.Fixture);
    // Without this check a recording that the pattern fails to match would leave the loop below
    // with nothing to compare.
    ASSERT_EQ(recorded.size(), 24u);
    // All twelve months, as Orvex asks, but in UTC like the recording.
    const THttpResult reply = client->Get(standin.Url(fmt::format(
        "/api/v5_3/DRcalc?lat=45.000000&lon=8.000000&raddatabase=PVGIS-SARAH3&usehorizon=1"
        "&global=1&showtemperatures=1&glob_2axis=1&angle={:f}&aspect={:f}&month=0",
        c.Tilt, c.Aspect)));
    ASSERT_TRUE(reply.Ok) << reply.Error;
    EXPECT_NE(reply.Body.find("\r\n"), std::string::npos);
    TPVGISMetData request;
    request.DataType = DataTypeMonthly;
    std::vector<TPVGISPlaneDay> months;
    // The reply covers all months because of month=0, and the tilt passed here is the one in the
    // query.
    ReadPlaneDays(request, reply.Body, c.Tilt, months);
    ASSERT_EQ(months.size(), 12u);
    const TPVGISPlaneDay& month = months[static_cast<size_t>(c.Month - 1)];
    float daySum = 0;
    for (const TRecordedHour& expected : recorded) {
      const TPVGISPlaneHour& hour = month.HourRecords[static_cast<size_t>(expected.Hour)];
      // The record was picked by its index, so this proves that the hour at index 13, say, is
      // really labelled 13.
      EXPECT_FLOAT_EQ(hour.Time, static_cast<float>(expected.Hour));
      EXPECT_NEAR(hour.IDIR, expected.Beam, 1e-3) << expected.Hour;
      EXPECT_NEAR(hour.IDIFF, expected.Diffuse, 1e-3) << expected.Hour;
      // The recording's reflected part is not read on its own; it is checked through the sum,
      // since beam and diffuse already match.
      EXPECT_NEAR(hour.IDIR + hour.IDIFF + hour.IReflected, expected.Global, 1e-3) << expected.Hour;
      daySum += expected.Global;
    }
    // Wider than the hourly tolerance because small differences add up: 24 hours at 1e-3 each can
    // make 0.024.
    EXPECT_NEAR(month.IrradiationProDay, daySum, 0.05);
    EXPECT_GT(daySum, 1000);  // a real day of sun, not a recording read as zeros
  }
}

}  // namespace
}  // namespace orvex
