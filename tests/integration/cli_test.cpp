// orvex-cli as a whole program: against the stand-in, and on a saved PVGIS answer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"
#include "standin_process.h"
#include "support/temp_dir.h"
#include "text_helpers.h"

namespace orvex {
namespace {

using test::Fields;
using test::Lines;
using test::SavedSeries;
using test::StandinKey;

using test::TCommandResult;
using test::TStandin;

// Each run reads its settings and keeps its replies in folders of the test's own, never the
// user's.
class Cli : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }

  TTempDir Dir;

  TCommandResult Run(std::vector<std::string> arguments,
                     std::map<std::string, std::string> environment = {}) const {
    arguments.insert(arguments.begin(), ORVEX_CLI);
    environment.emplace("XDG_CONFIG_HOME", (Dir.Path() / "config").string());
    environment.emplace("XDG_CACHE_HOME", (Dir.Path() / "cache").string());
    return test::RunCommand(arguments, environment);
  }
  // Opening the stream empties the file, so a second call replaces the key and does not add
  // another line.
  void WriteSettings(const std::string& key) const {
    std::filesystem::create_directories(Dir.Path() / "config" / "orvex");
    std::ofstream(Dir.Path() / "config" / "orvex" / "orvex.ini")
        << "[General]\nGeocodingAccessKey=" << key << "\n";
  }
};

TEST_F(Cli, FetchSavesAProjectThatDayReads) {
  TStandin standin;
  const std::string project = (Dir.Path() / "p.xml").string();
  const TCommandResult fetch =
      Run({"--pvgis", standin.Url(""), "fetch", "--lat", "46.25", "--lon", "20.14", "--from",
           "2015", "--to", "2015", "--output", project});
  ASSERT_EQ(fetch.ExitCode, 0) << fetch.Errors;
  const std::vector<std::string> sums = Lines(fetch.Output);
  ASSERT_EQ(sums.size(), 365u);
  EXPECT_TRUE(sums[0].starts_with("20150101\t")) << sums[0];
  // One year on 13 planes, one request for each. The count is checked again after day has run.
  EXPECT_EQ(standin.RequestLog().size(), 13u);

  const TCommandResult day = Run({"day", "--project", project, "--date", "20150615"});
  ASSERT_EQ(day.ExitCode, 0) << day.Errors;
  const std::vector<std::string> lines = Lines(day.Output);
  ASSERT_EQ(lines.size(), 25u);
  for (const std::string& line : lines) EXPECT_EQ(Fields(line).size(), 9u) << line;
  EXPECT_EQ(standin.RequestLog().size(), 13u) << "the project file needs no network";
}

TEST_F(Cli, GeocodePrintsEveryPlaceWithTheKeyOfTheSettings) {
  TStandin standin;
  WriteSettings(StandinKey);
  const TCommandResult found = Run({"geocode", "Fő utca", "--geocoding", standin.Url("")});
  ASSERT_EQ(found.ExitCode, 0) << found.Errors;
  const std::vector<std::string> lines = Lines(found.Output);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "HU 1011 Budapest Víziváros Fő utca\t47.505100\t19.038300");
  for (const std::string& line : lines) EXPECT_EQ(Fields(line).size(), 3u) << line;

  // A key with a text of its own, so it can be searched for in the error output. The refusal has
  // to show the status 403 but must not repeat the key, since error output is easily copied into
  // logs.
  const std::string wrongKey = "WRONGKEY0123456789WRONGKEY012345";
  WriteSettings(wrongKey);
  const TCommandResult refused = Run({"geocode", "Fő utca", "--geocoding", standin.Url("")});
  EXPECT_NE(refused.ExitCode, 0);
  EXPECT_TRUE(refused.Output.empty());
  EXPECT_NE(refused.Errors.find("403"), std::string::npos) << refused.Errors;
  EXPECT_EQ(refused.Errors.find(wrongKey), std::string::npos) << refused.Errors;
}

TEST_F(Cli, SavedHourlySeriesGivesDaySumsAndDegreeHours) {
  const TCommandResult series = Run({"series", "--input", SavedSeries});
  ASSERT_EQ(series.ExitCode, 0) << series.Errors;
  const std::vector<std::string> days = Lines(series.Output);
  ASSERT_EQ(days.size(), 366u);  // 2016 is a leap year
  EXPECT_TRUE(days.front().starts_with("20160101\t")) << days.front();
  EXPECT_TRUE(days.back().starts_with("20161231\t")) << days.back();

  const TCommandResult degreeHours = Run({"degree-hours", "--input", SavedSeries});
  ASSERT_EQ(degreeHours.ExitCode, 0) << degreeHours.Errors;
  // regex_match has to cover the whole output, so this allows exactly one line with two whole
  // numbers and nothing before or after it.
  EXPECT_TRUE(std::regex_match(degreeHours.Output, std::regex("[0-9]+ hK\t[0-9]+ h\n")))
      << degreeHours.Output;
}

// Option values are read whole and checked before any request; input files must hold PVGIS
// data. Each case ends non-zero with one message naming what was wrong, and the stand-in hears
// nothing.
TEST_F(Cli, BadOptionValuesAndInputsAreRefusedBeforeAnyRequest) {
  TStandin standin;
  const std::string html = (Dir.Path() / "page.html").string();
  // Text that a service may send in place of data: readable, but without any hourly rows.
  std::ofstream(html) << "<html><body>Service unavailable</body></html>\n";
  const std::string pvgis = standin.Url("");
  // A sparse gigabyte: no disk space, but a size no reading may take whole.
  const std::string big = (Dir.Path() / "big.csv").string();
  // resize_file needs a file that exists, so an empty one is made first. Its new size is 2^30
  // bytes, which is the 1024 MiB the message has to name, four times the 256 MiB limit.
  std::ofstream(big).close();
  std::filesystem::resize_file(big, std::uintmax_t{1} << 30);
  // Several values start with a valid number, so a reader that stopped at the first bad character
  // would accept them: "30abc" as 30, "4x" as 4, and "2O", which ends in a letter, as 2. Others
  // are well formed but out of range, such as month 13, longitude 190 or a first year after the
  // last. The remaining cases concern the input: no hourly data, a folder, or too large a file.
  const struct {
    std::vector<std::string> Arguments;
    const char* Message;
  } cases[] = {
      {{"series", "--input", SavedSeries, "--tilt", "30abc"},
       "A(z) --tilt értéke nem szám: \"30abc\""},
      {{"degree-hours", "--input", SavedSeries, "--room", "2O"},
       "A(z) --room értéke nem szám: \"2O\""},
      {{"degree-hours", "--input", SavedSeries, "--start", "13-1"},
       "A(z) --start értéke hónap-nap"},
      {{"--pvgis", pvgis, "fetch", "--lat", "4x", "--lon", "19"},
       "A(z) --lat értéke nem szám: \"4x\""},
      {{"--pvgis", pvgis, "fetch", "--lat", "65583", "--lon", "19"}, "A(z) --lat értéke 65583;"},
      {{"--pvgis", pvgis, "fetch", "--lat", "47", "--lon", "190"}, "A(z) --lon értéke 190;"},
      {{"--pvgis", pvgis, "fetch", "--lat", "47", "--lon", "19", "--database", "PVGIS-COSMO"},
       "A(z) \"PVGIS-COSMO\" adatbázist a PVGIS szolgáltatás ma már nem kínálja"},
      {{"--pvgis", pvgis, "fetch", "--lat", "47", "--lon", "19", "--from", "2012", "--to", "2010"},
       "Az első év (2012) későbbi az utolsó évnél (2010)"},
      {{"degree-hours", "--input", html}, "A PVGIS válaszában nincs óránkénti adat."},
      {{"series", "--input", "/etc/hostname"}, "A PVGIS válaszában nincs óránkénti adat."},
      {{"series", "--input", Dir.Path().string()}, "A bemenet nem közönséges fájl"},
      {{"weather", "--input", big, "--lat", "47", "--year", "2016", "--name", "x", "--output",
        (Dir.Path() / "met.xml").string()},
       "A bemeneti fájl túl nagy (1024 MiB; legfeljebb 256 MiB)"},
  };
  for (const auto& c : cases) {
    const TCommandResult result = Run(c.Arguments);
    EXPECT_NE(result.ExitCode, 0) << c.Message;
    EXPECT_NE(result.Errors.find(c.Message), std::string::npos) << result.Errors;
    EXPECT_TRUE(result.Output.empty()) << result.Output;
  }
  EXPECT_TRUE(standin.RequestLog().empty());
}

// Messages and help speak the Language setting ("hu", "en"), else the locale of LC_ALL,
// LC_MESSAGES and LANG; the data printed stays the same.
// A refused setting, or a settings file that cannot be read (a FIFO hung the start), stops
// orvex-cli before any request with a message naming it: the run would otherwise go on with
// values the user did not write.
TEST_F(Cli, ASettingsProblemStopsBeforeAnyRequest) {
  TStandin standin;
  const std::filesystem::path ini = Dir.Path() / "config" / "orvex" / "orvex.ini";
  // Named is what the message must contain: the setting's name if its value is refused, or the
  // path of the file if the file itself cannot be read.
  const struct {
    const char* Line;  // nullptr: a FIFO in the file's place
    std::string Named;
  } cases[] = {
      {"TransferTimeout=2147484", "TransferTimeout"},
      {"ConnectTimeout=0", "ConnectTimeout"},
      {"CacheDirectory=relative/cache", "CacheDirectory"},
      {nullptr, ini.string()},
  };
  const std::string project = (Dir.Path() / "p.xml").string();
  for (const auto& c : cases) {
    std::filesystem::create_directories(ini.parent_path());
    // Each case starts without the file left by the one before. This matters most for the FIFO,
    // because mkfifo fails when the name is already taken.
    std::filesystem::remove(ini);
    // Opening a FIFO for reading blocks until someone opens it for writing, and nobody does here.
    // The program must notice what kind of file it is before an ordinary open, or this run would
    // never return.
    if (c.Line)
      std::ofstream(ini) << "[General]\n" << c.Line << "\n";
    else
      ASSERT_EQ(mkfifo(ini.c_str(), 0600), 0);
    const TCommandResult fetch =
        Run({"--pvgis", standin.Url(""), "fetch", "--lat", "46.25", "--lon", "20.14", "--from",
             "2015", "--to", "2015", "--output", project});
    EXPECT_NE(fetch.ExitCode, 0) << c.Named;
    EXPECT_NE(fetch.Errors.find(c.Named), std::string::npos) << fetch.Errors;
    EXPECT_EQ(fetch.Output, "") << c.Named;
  }
  EXPECT_TRUE(standin.RequestLog().empty());
  // One check is enough for all the cases, because they share the output path and none of them may
  // create it.
  EXPECT_FALSE(std::filesystem::exists(project));
}

// The network library is loaded on the first transfer: a broken one stops the download with a
// message naming it, and nothing is written.
TEST_F(Cli, ABrokenNetworkLibraryStopsTheDownloadWithAMessage) {
  TStandin standin;
  const std::filesystem::path lib = Dir.Path() / "lib";
  std::filesystem::create_directories(lib);
  // The loader searches the folders of LD_LIBRARY_PATH before the system's own, so it meets this
  // text file under the library's name first.
  std::ofstream(lib / "libcurl.so.4") << "no library\n";
  const std::string project = (Dir.Path() / "p.xml").string();
  // LC_ALL fixes the language, because the message is compared with its Hungarian text and this
  // test writes no settings file.
  const TCommandResult fetch = Run({"--pvgis", standin.Url(""), "fetch", "--lat", "46.25", "--lon",
                                    "20.14", "--from", "2015", "--to", "2015", "--output", project},
                                   {{"LD_LIBRARY_PATH", lib.string()}, {"LC_ALL", "hu_HU.UTF-8"}});
  EXPECT_NE(fetch.ExitCode, 0);
  EXPECT_NE(fetch.Errors.find("A hálózati könyvtár (libcurl.so.4) nem indítható el"),
            std::string::npos)
      << fetch.Errors;
  EXPECT_TRUE(standin.RequestLog().empty());
  EXPECT_FALSE(std::filesystem::exists(project));
}

TEST_F(Cli, SpeaksTheLanguageOfTheSettingOrElseOfTheLocale) {
  const std::filesystem::path settings = Dir.Path() / "config" / "orvex" / "orvex.ini";
  std::filesystem::create_directories(settings.parent_path());
  // Used in place of the fixture's Run so that the locale variables are set for each command.
  // LC_ALL and LC_MESSAGES come before LANG, so values inherited from the user's session could
  // otherwise decide the language instead of the case.
  const auto run = [&](const std::string& lang, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{ORVEX_CLI};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return test::RunCommand(command, {{"XDG_CONFIG_HOME", (Dir.Path() / "config").string()},
                                      {"XDG_CACHE_HOME", (Dir.Path() / "cache").string()},
                                      {"LC_ALL", ""},
                                      {"LC_MESSAGES", ""},
                                      {"LANG", lang}});
  };
  // These are compared with the whole error output, newline included, so any further warning would
  // fail the test.
  const std::string hungarian = "orvex-cli: A(z) --tilt értéke nem szám: \"30abc\"\n";
  const std::string english = "orvex-cli: The value of --tilt is not a number: \"30abc\"\n";
  // Message is a reference to one of the two strings above, which therefore have to outlive the
  // table.
  const struct {
    const char* Lang;
    const char* Setting;  // nullptr: no settings file
    const std::string& Message;
    const char* Help;
  } cases[] = {
      {"en_US.UTF-8", nullptr, english, "Tilt angle, degrees"},
      {"hu_HU.UTF-8", nullptr, hungarian, "Dőlésszög, fok"},
      {"en_US.UTF-8", "Language=hu", hungarian, "Dőlésszög, fok"},
      {"hu_HU.UTF-8", "Language=en", english, "Tilt angle, degrees"},
  };
  for (const auto& c : cases) {
    // A null Setting must not reach std::string, so the trace text replaces it.
    SCOPED_TRACE(std::string(c.Lang) + ", " + (c.Setting ? c.Setting : "no settings"));
    // Does nothing if there is no file yet; otherwise it keeps one case's Language from reaching
    // the next.
    std::filesystem::remove(settings);
    if (c.Setting) std::ofstream(settings) << "[General]\n" << c.Setting << "\n";
    const TCommandResult refused =
        run(c.Lang, {"series", "--input", SavedSeries, "--tilt", "30abc"});
    EXPECT_NE(refused.ExitCode, 0);
    EXPECT_EQ(refused.Errors, c.Message);
    const TCommandResult help = run(c.Lang, {"series", "--help"});
    EXPECT_NE(help.Output.find(c.Help), std::string::npos) << help.Output;
  }
  // The day sums read alike in both languages.
  std::filesystem::remove(settings);
  // The last case left Language=en behind. Had the file not been removed, both runs would speak
  // English and comparing them would show nothing about the locale.
  const TCommandResult inHungarian = run("hu_HU.UTF-8", {"series", "--input", SavedSeries});
  const TCommandResult inEnglish = run("en_US.UTF-8", {"series", "--input", SavedSeries});
  ASSERT_EQ(inHungarian.ExitCode, 0) << inHungarian.Errors;
  // Two empty outputs would also be equal, so the comparison counts only once there is something
  // to compare.
  EXPECT_FALSE(inHungarian.Output.empty());
  EXPECT_EQ(inEnglish.Output, inHungarian.Output);
}

}  // namespace
}  // namespace orvex
