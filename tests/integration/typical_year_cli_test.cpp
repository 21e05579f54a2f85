// orvex-cli against the stand-in: the typical year, the degree-hours of every year of a period,
// and the disk cache of replies between runs.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "net/http_client.h"
#include "run_command.h"
#include "standin_process.h"
#include "support/temp_dir.h"
#include "text_helpers.h"

namespace orvex {
namespace {

using test::Lines;

using test::TCommandResult;
using test::TStandin;

const std::string FixtureDir = std::string(ORVEX_FIXTURES_DIR) + "/pvgis/tmy/";

class TypicalYearCli : public testing::Test {
 protected:
  // Runs before the first fixture object exists, so servers and programs started later inherit the
  // setting.
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }

  TTempDir Dir;
  TStandin Standin;

  TCommandResult Run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {ORVEX_CLI, "--pvgis", Standin.Url("")});
    return test::RunCommand(arguments, {{"XDG_CONFIG_HOME", (Dir.Path() / "config").string()},
                                        {"XDG_CACHE_HOME", (Dir.Path() / "cache").string()}});
  }
  std::vector<std::filesystem::path> CacheFiles() const {
    std::vector<std::filesystem::path> files;
    // Iterating over a missing directory would throw; before the first cached reply the answer is
    // an empty list.
    if (std::filesystem::exists(Dir.Path() / "cache"))
      for (const auto& entry : std::filesystem::recursive_directory_iterator(Dir.Path() / "cache"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
  }
};

TEST_F(TypicalYearCli, EveryYearTheMeanAndTheTypicalYearThenFromTheCacheAlone) {
  const std::vector<std::string> command = {"degree-hours", "--lat", "47.5", "--lon", "19.04",
                                            "--from",       "2005",  "--to", "2023",  "--tmy"};
  const TCommandResult first = Run(command);
  ASSERT_EQ(first.ExitCode, 0) << first.Errors;
  const std::vector<std::string> lines = Lines(first.Output);
  // 19 years from 2005 to 2023, then the mean and the typical year, which therefore sit at indexes
  // 19 and 20.
  ASSERT_EQ(lines.size(), 21u) << first.Output;
  for (int year = 2005; year <= 2023; ++year) {
    const std::string& line = lines[static_cast<size_t>(year - 2005)];
    EXPECT_TRUE(line.starts_with(std::to_string(year) + "\t")) << line;
    EXPECT_TRUE(line.ends_with(" h")) << line;
    EXPECT_NE(line.find(" hK\t"), std::string::npos) << line;
  }
  EXPECT_TRUE(lines[19].starts_with("átlag\t")) << lines[19];
  EXPECT_TRUE(lines[20].starts_with("TMY\t")) << lines[20];
  const std::vector<std::string> log = Standin.RequestLog();
  // All 19 years come in one series request; the typical year is the second.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("/api/v5_3/seriescalc?"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("startyear=2005&endyear=2023"), std::string::npos) << log[0];
  // The longitude reads 19.040001 because 19.04 held as a float is about 19.0400009, printed here
  // with six decimals.
  EXPECT_NE(log[1].find("/api/v5_3/tmy?lat=47.500000&lon=19.040001&usehorizon=1&startyear=2005"
                        "&endyear=2023&outputformat=csv"),
            std::string::npos)
      << log[1];

  const TCommandResult second = Run(command);
  ASSERT_EQ(second.ExitCode, 0) << second.Errors;
  EXPECT_EQ(second.Output, first.Output);
  // The log still has the two lines of the first run, so the second run sent nothing.
  EXPECT_EQ(Standin.RequestLog().size(), 2u) << "a warm cache answers everything";

  // Damaged entries are dropped and fetched again, with the same result.
  const std::vector<std::filesystem::path> files = CacheFiles();
  ASSERT_EQ(files.size(), 2u);
  // The files keep their names and lose only their content, so the program has to notice the
  // damage from what it reads.
  for (const auto& file : files) std::ofstream(file, std::ios::trunc) << "garbage";
  const TCommandResult third = Run(command);
  ASSERT_EQ(third.ExitCode, 0) << third.Errors;
  EXPECT_EQ(third.Output, first.Output);
  // Two requests of the first run and one for each of the two damaged entries.
  EXPECT_EQ(Standin.RequestLog().size(), 4u);

  const TCommandResult cleared = Run({"cache", "clear"});
  ASSERT_EQ(cleared.ExitCode, 0) << cleared.Errors;
  // The count is still 2: the replies fetched again did not leave additional entries.
  EXPECT_EQ(cleared.Output, "2 bejegyzés törölve\n");
  EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(TypicalYearCli, AShortPeriodIsNotSentATenYearOneIsAndTheTypicalYearAlone) {
  const TCommandResult shortPeriod = Run({"degree-hours", "--lat", "47.5", "--lon", "19.04",
                                          "--from", "2015", "--to", "2016", "--tmy"});
  ASSERT_EQ(shortPeriod.ExitCode, 0) << shortPeriod.Errors;
  // Two years, their mean and the typical year.
  EXPECT_EQ(Lines(shortPeriod.Output).size(), 4u) << shortPeriod.Output;
  EXPECT_NE(shortPeriod.Errors.find("A(z) 2015–2016 időszak rövidebb 10 évnél"), std::string::npos)
      << shortPeriod.Errors;
  // The last request is the one for the typical year, and it carries no period: the short one is
  // reported on stderr and the typical year is still delivered.
  EXPECT_EQ(Standin.RequestLog().back().find("startyear"), std::string::npos);

  // Alone, over the whole period of the database: the two texts of a single year.
  const TCommandResult alone = Run({"degree-hours", "--tmy", "--lat", "47.5", "--lon", "19.04"});
  ASSERT_EQ(alone.ExitCode, 0) << alone.Errors;
  const std::vector<std::string> lines = Lines(alone.Output);
  // Without --from and --to there are no rows for single years and no mean, just this one line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(" hK\t"), std::string::npos) << lines[0];
  // Ten years are sent, here through the unversioned entry point.
  const TCommandResult tenYears = Run({"--api-path", "/api", "degree-hours", "--tmy", "--lat",
                                       "47.5", "--lon", "19.04", "--from", "2010", "--to", "2019"});
  ASSERT_EQ(tenYears.ExitCode, 0) << tenYears.Errors;
  EXPECT_NE(Standin.RequestLog().back().find("/api/tmy?lat=47.500000&lon=19.040001&usehorizon=1"
                                             "&startyear=2010&endyear=2019"),
            std::string::npos)
      << Standin.RequestLog().back();
}

TEST_F(TypicalYearCli, TheTypicalYearAsTermoplanEpwAndCsv) {
  const std::vector<std::string> base = {"weather", "--tmy", "--lat", "45", "--lon", "8"};
  // Works on a copy, so `base` stays the same for each of the three formats.
  auto with = [&base](std::vector<std::string> more) {
    std::vector<std::string> all = base;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const std::string xml = Dir.File("met.xml"), epw = Dir.File("tmy.epw"), csv = Dir.File("tmy.csv");
  TCommandResult result = Run(with({"--name", "Torino", "--output", xml}));
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  // The dash between the years is written as a numeric character reference, so the raw file text
  // holds &#8211; and not the character. The years are the period used when none is given.
  EXPECT_NE(ReadWholeFile(xml).find("Name=\"Torino TMY 2005&#8211;2023\""), std::string::npos);

  result = Run(with({"--format", "epw", "--output", epw}));
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  // At the recorded place the export must equal the recorded file byte for byte.
  EXPECT_EQ(ReadWholeFile(epw), ReadWholeFile(FixtureDir + "tmy_45.000_8.000_2005_2023.epw"));

  result = Run(with({"--format", "csv", "--output", csv}));
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  const std::vector<std::string> lines = Lines(ReadWholeFile(csv));
  // One header line and 365 times 24 hours.
  ASSERT_EQ(lines.size(), 8761u);
  EXPECT_EQ(lines[0], "time,T2m,G(h),Gb(h),Gd(h),H_sun");
  // The stamps keep the year each month was taken from, so the file begins in 2018, the source of
  // its January.
  EXPECT_TRUE(lines[1].starts_with("20180101:0000,2.04,")) << lines[1];
  // The CSV needed no new request: the typical year came from the cache of the first run.
  EXPECT_EQ(Standin.RequestLog().size(), 2u);
}

// A failed typical year costs none of the years already computed: they and their mean are
// printed as a healthy run prints them, the TMY row has no data, and the failure comes last,
// named, with a non-zero exit.
TEST(TypicalYearCliFailure, TheYearsAndTheirMeanAreKeptWhenTheTypicalYearFails) {
  test::KeepLocalRequestsOffProxies();
  // The same command for both servers, so that any difference in output comes from the server
  // alone.
  const auto run = [](const TStandin& standin, const TTempDir& dir) {
    return test::RunCommand({ORVEX_CLI, "--pvgis", standin.Url(""), "degree-hours", "--lat", "47.5",
                             "--lon", "19.04", "--from", "2005", "--to", "2023", "--tmy"},
                            {{"XDG_CONFIG_HOME", (dir.Path() / "config").string()},
                             {"XDG_CACHE_HOME", (dir.Path() / "cache").string()}});
  };
  // Two directories, so that replies cached by one run cannot answer the other.
  TTempDir failingDir, healthyDir;
  // The text "/tmy?" occurs in the typical-year request but not in "/seriescalc?", so the request
  // for the single years still succeeds.
  const TStandin failing({"--fail-path", "/tmy?"}), healthy;
  const TCommandResult failed = run(failing, failingDir);
  EXPECT_NE(failed.ExitCode, 0);
  EXPECT_NE(failed.Errors.find("A típusév (TMY) lekérése nem sikerült: "), std::string::npos)
      << failed.Errors;
  const TCommandResult whole = run(healthy, healthyDir);
  ASSERT_EQ(whole.ExitCode, 0) << whole.Errors;

  // The first 20 lines of both outputs are compared, indexes 0 to 19; only the last line may
  // differ.
  const std::vector<std::string> lines = Lines(failed.Output), expected = Lines(whole.Output);
  ASSERT_EQ(lines.size(), 21u) << failed.Output;
  ASSERT_EQ(expected.size(), 21u) << whole.Output;
  // 19 years and the mean, as without the failure.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 20),
            std::vector<std::string>(expected.begin(), expected.begin() + 20));
  // The row keeps its separators: the tab at the end leaves the second value empty.
  EXPECT_EQ(lines[20], "TMY\tnincs adat\t");
}

// The stand-in's tmy tool: the recorded replies, and the service's refusals in its JSON form.
TEST(StandinTypicalYear, RecordedRepliesAndRefusals) {
  test::KeepLocalRequestsOffProxies();
  const std::string csv = ReadWholeFile(FixtureDir + "tmy_45.000_8.000_2005_2023.csv");
  const std::string epw = ReadWholeFile(FixtureDir + "tmy_45.000_8.000_2005_2023.epw");
  const struct {
    std::string Target;
    int Status;
    // Points at one of the two strings above, which have to outlive the table. A row sets either
    // this or Message, and the null one skips its check.
    const std::string* Body;  // of a 200 answer
    const char* Message;      // of a 400 answer
  } cases[] = {
      {"/api/v5_3/tmy?lat=45&lon=8&usehorizon=1&startyear=2005&endyear=2023&outputformat=csv", 200,
       &csv, nullptr},
      {"/api/v5_2/tmy?lat=45&lon=8&usehorizon=1&outputformat=csv", 200, &csv, nullptr},
      {"/api/tmy?lat=45&lon=8&outputformat=epw", 200, &epw, nullptr},
      {"/api/v5_3/tmy?lat=47.5&lon=19.04&startyear=2015&endyear=2023&outputformat=csv", 400,
       nullptr, "startyear, endyear: the period must span at least 10 years"},
      {"/api/v5_2/tmy?lat=47.5&lon=19.04&startyear=2005&endyear=2023", 400, nullptr,
       "startyear, endyear: Incorrect value (PVGIS 5.2 offers 2005-2020)"},
      {"/api/v5_3/tmy?lat=47.5&lon=19.04&startyear=2005", 400, nullptr, "endyear: Missing value"},
      {"/api/v5_3/tmy?lat=95&lon=19.04", 400, nullptr, "lat: Incorrect value"},
      {"/api/v5_3/tmy?lat=47.5&lon=19.04&outputformat=json", 400, nullptr,
       "outputformat: Incorrect value"},
  };
  test::TStandin standin;
  const auto client = MakeCurlHttpClient(THttpOptions{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Target);
    const THttpResult reply = client->Get(standin.Url(c.Target));
    EXPECT_EQ(reply.Status, c.Status);
    if (c.Body) {
      // Compared inside EXPECT_TRUE, so a mismatch does not print two whole yearly files.
      EXPECT_TRUE(reply.Body == *c.Body);
    }
    if (c.Message) {
      // Only the beginning is compared, so the reply may continue after the expected text, for
      // instance with the range of years on offer.
      EXPECT_TRUE(reply.Body.starts_with(std::string("{\"message\": \"") + c.Message))
          << reply.Body;
    }
  }

  // Another place and period: the recording told for the question asked; its columns other
  // than radiation and temperature stay as recorded (RH 94.38 in the first hour).
  const THttpResult other = client->Get(
      standin.Url("/api/v5_3/tmy?lat=47.5&lon=19.04&startyear=2010&endyear=2019&outputformat=csv"));
  ASSERT_EQ(other.Status, 200);
  EXPECT_TRUE(other.Body.starts_with(
      "Latitude (decimal degrees): 47.500\nLongitude (decimal degrees): 19.040\n"));
  // 2018 is moved although it already lies in the new period. Both results fit the distance from
  // 2005 taken modulo 10 and added to 2010: 13 leaves 3, giving 2013, and 2 gives 2012.
  EXPECT_NE(other.Body.find("month,year\n1,2013\n2,2012\n"), std::string::npos)
      << "2018 and 2007 moved into 2010-2019";
  // The newline in the search text ties the match to the start of a line. It is then skipped: with
  // it at 100 and the next one at 160, substr(101, 59) takes characters 101 to 159.
  const size_t first = other.Body.find("\n20130101:0000,");
  ASSERT_NE(first, std::string::npos);
  const std::string firstHour =
      other.Body.substr(first + 1, other.Body.find('\n', first + 1) - first - 1);
  // The commas on both sides make it a whole field, so 194.38 would not match.
  EXPECT_NE(firstHour.find(",94.38,"), std::string::npos) << firstHour;
  const THttpResult otherEpw =
      client->Get(standin.Url("/api/v5_3/tmy?lat=47.5&lon=19.04&outputformat=epw"));
  EXPECT_TRUE(otherEpw.Body.starts_with(
      "LOCATION,unknown,-,unknown,ECMWF/ERA,unknown,47.500000,19.040000,1,250"));
}

// The typical year and the horizontal plane of the years its table names tell the same, hour by
// hour to the printed digit, wherever the stand-in answers: at the recorded place, with its
// years moved into another period, elsewhere, behind a user horizon, on the older entry point.
TEST(StandinTypicalYear, EveryHourIsThatOfTheHorizontalPlaneOfItsYear) {
  test::KeepLocalRequestsOffProxies();
  const struct {
    const char* Api;
    const char* Place;
    // Goes only into the typical-year request, while Place and Horizon go into both; the planes
    // are asked for the years that the reply's table names.
    const char* Period;
    const char* Horizon;
  } cases[] = {
      {"/api/v5_3", "lat=45&lon=8", "", ""},
      {"/api/v5_3", "lat=45&lon=8", "", "&userhorizon=0,0,0,60,60,60,60,0"},
      {"/api/v5_3", "lat=45&lon=8", "&startyear=2010&endyear=2019", ""},
      {"/api/v5_3", "lat=47.5&lon=19.04", "", ""},
      {"/api/v5_3", "lat=47.5&lon=19.04", "&startyear=2008&endyear=2021",
       "&userhorizon=0,0,0,60,60,60,60,0"},
      {"/api/v5_2", "lat=-33.9&lon=18.4", "&startyear=2005&endyear=2020", ""},
  };
  // Hundredths, as both replies print them.
  const auto cents = [](const std::string& text) { return std::llround(std::stod(text) * 100); };
  // A carriage return at the end of a line stays on its last cell.
  const auto fields = [](const std::string& line) {
    std::vector<std::string> parts;
    std::istringstream in(line);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    return parts;
  };
  test::TStandin standin;
  const auto client = MakeCurlHttpClient(THttpOptions{});
  for (const auto& c : cases) {
    const std::string tmy = fmt::format("{}/tmy?{}&usehorizon=1{}&outputformat=csv{}", c.Api,
                                        c.Place, c.Period, c.Horizon);
    SCOPED_TRACE(tmy);
    const THttpResult typical = client->Get(standin.Url(tmy));
    ASSERT_EQ(typical.Status, 200) << typical.Body;
    // By "YYYYMMDD:HH": G(h), Gd(h) and T2m of the typical year; the same of the planes.
    std::map<std::string, std::array<long long, 3>> typicalHours, planeHours;
    std::set<std::string> years;
    bool hours = false;
    for (const std::string& line : Lines(typical.Body)) {
      const std::vector<std::string> cells = fields(line);
      // Until the hourly header appears, rows of two cells belong to the table of months and
      // years; its own heading is left out.
      if (!hours && cells.size() == 2 && cells[0] != "month") years.insert(cells[1]);
      if (hours && cells.size() == 10) {
        ASSERT_EQ(cells[0].substr(11), "00") << line;
        // The table comes before the hours in the reply, so `years` is already filled when the
        // first hour is checked.
        ASSERT_TRUE(years.contains(cells[0].substr(0, 4))) << line << ": a year the table lacks";
        typicalHours[cells[0].substr(0, 11)] = {cents(cells[3]), cents(cells[5]), cents(cells[1])};
      }
      // Set after the row checks, so the header line itself is not parsed as an hour.
      hours = hours || line.starts_with("time(UTC),T2m,RH,G(h),Gb(n),Gd(h),");
    }
    // Repeated stamps would overwrite each other in the map, so this count also shows that each
    // hour occurs once.
    ASSERT_EQ(typicalHours.size(), 8760u);
    // Guards against a typical year that is merely one calendar year, which would test no change
    // between years.
    ASSERT_GE(years.size(), 2u);
    // A set, so a year that supplies several months is requested once.
    for (const std::string& year : years) {
      const THttpResult plane = client->Get(standin.Url(fmt::format(
          "{}/seriescalc?{}&usehorizon=1&components=1&angle=0&aspect=0&startyear={}&endyear={}{}",
          c.Api, c.Place, year, year, c.Horizon)));
      ASSERT_EQ(plane.Status, 200) << plane.Body;
      // time,Gb(i),Gd(i),Gr(i),H_sun,T2m,WS10m,Int
      for (const std::string& line : Lines(plane.Body)) {
        const std::vector<std::string> cells = fields(line);
        // Data rows are told from the surrounding text by eight cells and a stamp with a colon
        // after the date. The plane has no total column, so it is the sum of beam, diffuse and
        // reflected: 10.12, 5.03 and 0.00 give 1012 + 503 + 0 = 1515.
        if (cells.size() == 8 && cells[0].size() == 13 && cells[0][8] == ':')
          planeHours[cells[0].substr(0, 11)] = {cents(cells[1]) + cents(cells[2]) + cents(cells[3]),
                                                cents(cells[2]), cents(cells[5])};
      }
    }
    int mismatches = 0;
    // Goes through the typical year only; the planes hold whole years, so many of their hours have
    // no partner here.
    for (const auto& [stamp, expected] : typicalHours) {
      const auto found = planeHours.find(stamp);
      // A missing hour ends the whole test, since there is nothing to compare with; differing
      // values let it go on.
      ASSERT_NE(found, planeHours.end()) << stamp << ": an hour the planes lack";
      EXPECT_EQ(expected[0], found->second[0]) << stamp << " G(h)";
      EXPECT_EQ(expected[1], found->second[1]) << stamp << " Gd(h)";
      EXPECT_EQ(expected[2], found->second[2]) << stamp << " T2m";
      // The counter rises only for an hour that differs, as && skips it otherwise. At the
      // twentieth such hour the loop stops, which keeps the output short if a whole year is off,
      // and the next case still runs.
      if (expected != found->second && ++mismatches == 20) {
        ADD_FAILURE() << "and more: the next case";
        break;
      }
    }
  }
}

}  // namespace
}  // namespace orvex
