// orvex-cli climate against the stand-in: the monthly table of a downloaded set, of its project
// file, and of a project without days.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "net/http_client.h"
#include "run_command.h"
#include "standin_process.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

using test::TCommandResult;
using test::TStandin;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

double Number(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  size_t used = 0;
  const double value = std::stod(text, &used);
  EXPECT_EQ(used, text.size()) << text;
  return value;
}

class ClimateCli : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }

  TTempDir Dir;
  TStandin Standin;

  TCommandResult Run(std::vector<std::string> arguments, const std::string& language = "") const {
    const std::filesystem::path settings = Dir.Path() / "config" / "orvex" / "orvex.ini";
    std::filesystem::create_directories(settings.parent_path());
    std::ofstream(settings) << "[General]\n"
                            << (language.empty() ? "" : "Language=" + language) << "\n";
    arguments.insert(arguments.begin(), {ORVEX_CLI, "--pvgis", Standin.Url("")});
    return test::RunCommand(arguments, {{"XDG_CONFIG_HOME", (Dir.Path() / "config").string()},
                                        {"XDG_CACHE_HOME", (Dir.Path() / "cache").string()}});
  }
};

// The table's horizontal column and temperatures agree with the day sums `fetch` prints for the
// same set, month by month; the year is the sum of the months.
TEST_F(ClimateCli, TheTableOfADownloadedSetAgreesWithItsDaySums) {
  const std::string project = (Dir.Path() / "p.xml").string();
  const std::vector<std::string> place = {"--lat",  "47.5", "--lon", "19.04",
                                          "--from", "2020", "--to",  "2021"};
  std::vector<std::string> fetchCommand{"fetch", "--output", project};
  fetchCommand.insert(fetchCommand.end(), place.begin(), place.end());
  const TCommandResult fetch = Run(fetchCommand);
  ASSERT_EQ(fetch.ExitCode, 0) << fetch.Errors;
  // Per month: the horizontal Wh/m2 of both years, the sum of the day means, the day count.
  std::array<double, 12> irradiation{}, temperatureSum{}, days{};
  for (const std::string& line : Split(fetch.Output, '\n')) {
    const std::vector<std::string> cells = Split(line, '\t');
    ASSERT_EQ(cells.size(), 3u) << line;
    const size_t month = static_cast<size_t>(std::stoi(cells[0].substr(4, 2)) - 1);
    irradiation[month] += Number(cells[1]);
    temperatureSum[month] += Number(cells[2]);
    days[month] += 1;
  }

  std::vector<std::string> climateCommand{"climate"};
  climateCommand.insert(climateCommand.end(), place.begin(), place.end());
  const TCommandResult climate = Run(climateCommand);
  ASSERT_EQ(climate.ExitCode, 0) << climate.Errors;
  const std::vector<std::string> lines = Split(climate.Output, '\n');
  ASSERT_EQ(lines.size(), 14u) << climate.Output;
  EXPECT_EQ(lines[0],
            "hónap\tT\thK\tvízszintes\t0\t30\t60\t90\t120\t150\t180\t210\t240\t270\t300\t330");
  double yearIrradiation = 0, yearDegreeHours = 0;
  for (size_t m = 0; m < 12; ++m) {
    const std::vector<std::string> cells = Split(lines[m + 1], '\t');
    ASSERT_EQ(cells.size(), 16u) << lines[m + 1];
    EXPECT_EQ(cells[0], std::to_string(m + 1));
    EXPECT_EQ(cells[2].find('.'), std::string::npos) << "whole degree-hours: " << cells[2];
    for (size_t c = 1; c < cells.size(); ++c) {
      if (c != 2) {
        EXPECT_EQ(cells[c].size() - cells[c].find('.'), 2u) << cells[c];
      }
    }
    // Both years have the month whole: the mean of the years is half the sum.
    EXPECT_NEAR(Number(cells[3]), irradiation[m] / 2 / 1000, 0.051) << "month " << m + 1;
    EXPECT_NEAR(Number(cells[1]), temperatureSum[m] / days[m], 0.051) << "month " << m + 1;
    yearIrradiation += Number(cells[3]);
    yearDegreeHours += Number(cells[2]);
  }
  const std::vector<std::string> year = Split(lines[13], '\t');
  ASSERT_EQ(year.size(), 16u) << lines[13];
  EXPECT_EQ(year[0], "év");
  EXPECT_NEAR(Number(year[3]), yearIrradiation, 0.6);
  EXPECT_NEAR(Number(year[2]), yearDegreeHours, 6.5);
  EXPECT_GT(Number(year[2]), 1000) << "Budapest has a heating season";

  // The project file gives the same table without a request; the comma and English headers
  // change nothing else.
  const size_t requests = Standin.RequestLog().size();
  const TCommandResult fromProject = Run({"climate", "--project", project});
  ASSERT_EQ(fromProject.ExitCode, 0) << fromProject.Errors;
  EXPECT_EQ(fromProject.Output, climate.Output);
  const TCommandResult english =
      Run({"--decimal-separator", ",", "climate", "--project", project}, "en");
  ASSERT_EQ(english.ExitCode, 0) << english.Errors;
  const std::vector<std::string> englishLines = Split(english.Output, '\n');
  ASSERT_EQ(englishLines.size(), 14u);
  EXPECT_EQ(englishLines[0],
            "month\tT\thK\thorizontal\t0\t30\t60\t90\t120\t150\t180\t210\t240\t270\t300\t330");
  std::string withPoints = english.Output.substr(english.Output.find('\n'));
  for (char& c : withPoints)
    if (c == ',') c = '.';
  EXPECT_EQ(withPoints, climate.Output.substr(climate.Output.find('\n')));
  EXPECT_EQ(Standin.RequestLog().size(), requests);
}

// At the place the stand-in's typical year was recorded and at one where it is modelled, the
// planes of its years tell the same as the typical year: every month comes from the year of the
// table, the horizontal plane's month sums are the TMY's G(h) (no disagreement reported), and a
// second run is answered by the disk cache alone.
TEST_F(ClimateCli, TheTypicalYearOnAllPlanes) {
  const auto client = MakeCurlHttpClient(THttpOptions{});
  for (const auto& [latitude, longitude] :
       {std::pair<const char*, const char*>{"45", "8"}, {"47.5", "19.04"}}) {
    SCOPED_TRACE(fmt::format("{} N {} E", latitude, longitude));
    const size_t before = Standin.RequestLog().size();
    const TCommandResult fetch = Run({"fetch", "--tmy", "--lat", latitude, "--lon", longitude});
    ASSERT_EQ(fetch.ExitCode, 0) << fetch.Errors;
    EXPECT_EQ(fetch.Errors, "") << "no month disagrees with the typical year";
    const std::vector<std::string> log = Standin.RequestLog();
    ASSERT_EQ(log.size(), before + 1u + 13u * 10u);  // ten distinct years in the table
    ASSERT_NE(log[before].find("/tmy?"), std::string::npos) << log[before];

    // The typical year Orvex was given, asked again: G(h) per YYYYMM and the month table.
    const THttpResult reply =
        client->Get(Standin.Url(log[before].substr(log[before].find(' ') + 1)));
    ASSERT_TRUE(reply.Ok) << reply.Error;
    std::map<std::string, double> typicalWh;
    std::map<int, int> tableYears;
    bool hours = false;
    for (const std::string& line : Split(reply.Body, '\n')) {
      const std::vector<std::string> cells = Split(line, ',');
      if (hours && cells.size() > 3) typicalWh[line.substr(0, 6)] += Number(cells[3]);
      if (!hours && cells.size() == 2 && cells[0] != "month")
        tableYears[std::stoi(cells[0])] = std::stoi(cells[1]);
      hours = hours || line.starts_with("time(UTC),");
    }
    ASSERT_EQ(tableYears.size(), 12u);
    ASSERT_EQ(typicalWh.size(), 12u);

    const std::vector<std::string> lines = Split(fetch.Output, '\n');
    ASSERT_EQ(lines.size(), 365u);
    std::map<std::string, double> setWh;
    for (const std::string& line : lines) {
      const std::vector<std::string> cells = Split(line, '\t');
      ASSERT_EQ(cells.size(), 3u) << line;
      const int month = std::stoi(cells[0].substr(4, 2));
      EXPECT_EQ(std::stoi(cells[0].substr(0, 4)), tableYears[month]) << line;
      setWh[cells[0].substr(0, 6)] += Number(cells[1]);
    }
    ASSERT_EQ(setWh.size(), 12u);
    for (const auto& [month, wh] : setWh)
      EXPECT_NEAR(wh, typicalWh[month], typicalWh[month] * 0.001) << month;
    std::set<std::string> years;
    for (size_t i = before + 1; i < log.size(); ++i) {
      const size_t at = log[i].find("startyear=");
      ASSERT_NE(at, std::string::npos) << log[i];
      years.insert(log[i].substr(at + 10, 4));
    }
    EXPECT_EQ(years.size(), 10u);

    const TCommandResult climate = Run({"climate", "--tmy", "--lat", latitude, "--lon", longitude});
    ASSERT_EQ(climate.ExitCode, 0) << climate.Errors;
    EXPECT_EQ(climate.Errors, "");
    const std::vector<std::string> table = Split(climate.Output, '\n');
    ASSERT_EQ(table.size(), 14u) << climate.Output;
    for (int month = 1; month <= 12; ++month) {
      const std::vector<std::string> cells = Split(table[static_cast<size_t>(month)], '\t');
      ASSERT_EQ(cells.size(), 16u);
      EXPECT_EQ(cells[0], std::to_string(month));
      const std::string key = fmt::format("{}{:02}", tableYears[month], month);
      EXPECT_NEAR(Number(cells[3]), typicalWh[key] / 1000, 0.051) << key;
    }
    EXPECT_TRUE(table[13].starts_with("év\t")) << table[13];
    // Only the test's own request came since: the disk cache answered the climate table.
    EXPECT_EQ(Standin.RequestLog().size(), log.size() + 1);
  }
}

TEST_F(ClimateCli, AProjectWithoutDaysIsRefused) {
  const std::string project = (Dir.Path() / "empty.xml").string();
  std::ofstream(project)
      << "<?xml version=\"1.0\"?>\n<OrvexProject><PVGISMetData Latitude=\"47.5\" "
         "Longitude=\"19.04\"/></OrvexProject>\n";
  const TCommandResult refused = Run({"climate", "--project", project});
  EXPECT_NE(refused.ExitCode, 0);
  EXPECT_EQ(refused.Output, "");
  EXPECT_NE(refused.Errors.find("nincs egyetlen nap"), std::string::npos) << refused.Errors;
  EXPECT_NE(refused.Errors.find(project), std::string::npos) << refused.Errors;
}

}  // namespace
}  // namespace orvex
