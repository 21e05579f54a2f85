// orvex-cli and the horizon against the stand-in: the terrain profile, a user horizon carried by
// every request and what it does to the beam, and bad input refused before any request.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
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

using test::TCommandResult;
using test::TStandin;

class HorizonCli : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }

  TTempDir Dir;
  TStandin Standin;

  TCommandResult Run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {ORVEX_CLI, "--pvgis", Standin.Url("")});
    return test::RunCommand(arguments, {{"XDG_CONFIG_HOME", (Dir.Path() / "config").string()},
                                        {"XDG_CACHE_HOME", (Dir.Path() / "cache").string()}});
  }
  std::string File(const std::string& name) const { return (Dir.Path() / name).string(); }
  // The row of houses opposite a south facade, 30 degrees high and wide enough to hide the
  // whole winter path.
  std::string HouseOpposite() const {
    // The stream is a temporary, destroyed at the end of this statement, so the text is on disk
    // before the path goes to the child process. Bearings 100 to 260 lie evenly about south (180),
    // 80 degrees to each side.
    std::ofstream(File("house.txt")) << "# the houses opposite\n100, 260, 30\n";
    return File("house.txt");
  }
  // The hours of 21 December on a south facade: hour -> {beam, diffuse}.
  std::vector<std::pair<double, double>> DecemberFacade(const TCommandResult& run) const {
    std::vector<std::pair<double, double>> hours;
    for (const std::string& line : Lines(run.Output)) {
      const std::vector<std::string> fields = Fields(line);
      // Drops the heading, whose first field is "T", and lines of another shape; stod would throw
      // on a word. The index in the result is the hour only while the rows come in hour order and
      // none is missing, so callers check for 24 entries first.
      if (fields.size() == 7 && fields[0] != "T")
        hours.emplace_back(std::stod(fields[3]), std::stod(fields[4]));
    }
    return hours;
  }
};

TEST_F(HorizonCli, TheTerrainProfileFromNorthClockwise) {
  const TCommandResult run = Run({"horizon", "--lat", "47.5", "--lon", "19.04"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const std::vector<std::string> lines = Lines(run.Output);
  // One line for each 7.5 degrees: 360 / 7.5 = 48, so the last bearing is 352.5 and north is not
  // repeated as 360.
  ASSERT_EQ(lines.size(), 48u) << run.Output;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> fields = Fields(lines[i]);
    ASSERT_EQ(fields.size(), 2u) << lines[i];
    EXPECT_DOUBLE_EQ(std::stod(fields[0]), 7.5 * static_cast<double>(i)) << lines[i];
    const double height = std::stod(fields[1]);
    EXPECT_TRUE(height >= 0 && height <= 90) << lines[i];
  }
  // The position is sent as float32 with six decimals: 47.5 is exact, but the float nearest to
  // 19.04 is about 19.0400009 and prints as 19.040001.
  EXPECT_EQ(Standin.RequestLog(),
            std::vector<std::string>{"GET /api/v5_3/printhorizon?lat=47.500000"
                                     "&lon=19.040001&outputformat=json"});
  // Kept in the disk cache like every reply.
  const TCommandResult again = Run({"horizon", "--lat", "47.5", "--lon", "19.04"});
  EXPECT_EQ(again.Output, run.Output);
  EXPECT_EQ(Standin.RequestLog().size(), 1u);
}

TEST_F(HorizonCli, TheHouseOppositeTakesTheWinterBeamAndOnlyIt) {
  // Both runs start from this list, so the horizon file is the only difference between them. A
  // tilt of 90 makes the plane a wall.
  const std::vector<std::string> series = {"series", "--lat",  "47.5",    "--lon",
                                           "19.04",  "--year", "2010",    "--tilt",
                                           "90",     "--date", "20101221"};
  const TCommandResult open = Run(series);
  ASSERT_EQ(open.ExitCode, 0) << open.Errors;
  std::vector<std::string> shadedCommand = series;
  shadedCommand.insert(shadedCommand.end(), {"--horizon-file", HouseOpposite()});
  const TCommandResult shaded = Run(shadedCommand);
  ASSERT_EQ(shaded.ExitCode, 0) << shaded.Errors;

  const auto openHours = DecemberFacade(open), shadedHours = DecemberFacade(shaded);
  // Must stop the test on failure, since the loop below indexes both lists up to 23.
  ASSERT_EQ(openHours.size(), 24u) << open.Output;
  ASSERT_EQ(shadedHours.size(), 24u) << shaded.Output;
  int sunny = 0;
  for (size_t h = 0; h < 24; ++h) {
    // The December sun stays below 20 degrees here: behind the houses all day.
    if (openHours[h].first > 0) ++sunny;
    EXPECT_EQ(shadedHours[h].first, 0) << "hour " << h;
    EXPECT_EQ(shadedHours[h].second, openHours[h].second) << "hour " << h << ": diffuse stays";
  }
  // Guards the zeros checked above: a day without any beam would satisfy them too.
  EXPECT_GE(sunny, 4) << "without the house the facade has the sun";

  // The obstruction went with the terrain into the one request, after everything else.
  const std::vector<std::string> log = Standin.RequestLog();
  // The open series, then the terrain profile, then the shaded series. The last is not answered
  // from the cache because its horizon makes it a different request.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].find("userhorizon"), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("/printhorizon?"), std::string::npos) << log[1];
  const size_t suffix = log[2].find("&userhorizon=");
  // Must stop here when nothing was found: npos + 13 wraps round to 12, and the heights would be
  // cut from the middle of the address.
  ASSERT_NE(suffix, std::string::npos) << log[2];
  EXPECT_EQ(log[2].substr(0, suffix), log[0]);
  // 13 is the length of "&userhorizon=".
  const std::string heights = log[2].substr(suffix + 13);
  // 143 commas separate 144 heights, which is one for each 2.5 degrees of the circle.
  EXPECT_EQ(std::count(heights.begin(), heights.end(), ','), 143) << heights;
  EXPECT_NE(heights.find(",30,30,30,"), std::string::npos) << heights;
}

TEST_F(HorizonCli, AFetchCarriesTheProfileIntoEveryRequestAndTheProject) {
  const std::string project = File("shaded.xml");
  const TCommandResult run =
      Run({"fetch", "--lat", "47.5", "--lon", "19.04", "--from", "2010", "--to", "2010",
           "--horizon", "0,10,20,30,40,15,25,5", "--output", project});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const std::vector<std::string> log = Standin.RequestLog();
  // One request for each of the 13 planes and none to printhorizon.
  ASSERT_EQ(log.size(), 13u) << "whole heights need no terrain";
  for (const std::string& request : log)
    EXPECT_TRUE(request.ends_with("&userhorizon=0,10,20,30,40,15,25,5")) << request;
  std::ifstream in(project);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("<UserHorizon Heights=\"0,10,20,30,40,15,25,5\"/>"), std::string::npos);
  // The project says which horizon its numbers are for, to every command that reads it.
  const TCommandResult day = Run({"day", "--project", project, "--date", "20100621"});
  EXPECT_EQ(day.ExitCode, 0) << day.Errors;
  // Checked besides the exit code, because a warning printed by a successful run would otherwise
  // pass unseen.
  EXPECT_TRUE(day.Errors.empty()) << day.Errors;
}

TEST_F(HorizonCli, TheTypicalYearIsAskedWithTheProfileToo) {
  const std::vector<std::string> command = {"weather", "--tmy", "--lat",    "45",
                                            "--lon",   "8",     "--format", "csv"};
  std::vector<std::string> open = command, shaded = command;
  open.insert(open.end(), {"--output", File("open.csv")});
  // A wall of 60 degrees from south-east round to west: most of the sunny hours lie behind it.
  shaded.insert(shaded.end(), {"--output", File("shaded.csv"), "--horizon", "0,0,0,60,60,60,60,0"});
  // The open run must come first: log[0] and log[1] below are read in this order.
  for (const auto& arguments : {open, shaded}) {
    const TCommandResult run = Run(arguments);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  }
  const std::vector<std::string> log = Standin.RequestLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].find("userhorizon"), std::string::npos) << log[0];
  EXPECT_TRUE(log[1].ends_with("&outputformat=csv&userhorizon=0,0,0,60,60,60,60,0")) << log[1];

  // time,T2m,G(h),Gb(h),Gd(h),H_sun: the same hours, the beam gone where the wall stands.
  std::ifstream openFile(File("open.csv")), shadedFile(File("shaded.csv"));
  std::string openLine, shadedLine;
  int lines = 0, lostBeam = 0;
  // Reads the two files in step and ends with the shorter one, so a file cut short shows up in the
  // line count below.
  while (std::getline(openFile, openLine) && std::getline(shadedFile, shadedLine)) {
    if (++lines == 1) continue;
    std::vector<std::string> a, b;
    // Each turn appends an empty string and reads into it, so the read that fails at the end
    // leaves one empty element behind: "x,y" gives "x", "y" and "". Hence the size checks below
    // ask for at least five, not for an exact number.
    for (std::istringstream in(openLine); std::getline(in, a.emplace_back(), ',');) {
    }
    for (std::istringstream in(shadedLine); std::getline(in, b.emplace_back(), ',');) {
    }
    ASSERT_GE(a.size(), 5u) << openLine;
    ASSERT_GE(b.size(), 5u) << shadedLine;
    EXPECT_EQ(b[0], a[0]);
    EXPECT_EQ(b[4], a[4]) << a[0] << ": the diffuse stays";
    EXPECT_LE(std::stod(b[3]), std::stod(a[3])) << a[0];
    if (std::stod(b[3]) < std::stod(a[3])) ++lostBeam;
  }
  // The heading and 365 * 24 = 8760 hours.
  EXPECT_EQ(lines, 8761);
  // Two equal files would pass every check in the loop; this one demands that the wall really took
  // beam away.
  EXPECT_GT(lostBeam, 500);
}

TEST_F(HorizonCli, BadInputIsRefusedBeforeAnyRequest) {
  // The first line is valid and the second has a bearing of 400, so the message has to name
  // obstruction 2.
  std::ofstream(File("bad.txt")) << "150, 210, 25\n200, 400, 10\n";
  // Positions in the messages count from one: in "0,10,x,5" the x is value 3. The file none.txt is
  // never written. The last case gives both horizon options, and that must be reported although
  // bad.txt has an error of its own.
  const struct {
    std::vector<std::string> Arguments;
    const char* Message;
  } cases[] = {
      {{"horizon", "--lat", "47.5", "--lon", "19.04", "--horizon", "0,10,x,5"},
       "A horizontprofil 3. értéke nem szám: „x”"},
      {{"fetch", "--lat", "47.5", "--lon", "19.04", "--horizon", "0,10,5"},
       "legalább 4 magasság kell, most 3 van megadva"},
      {{"fetch", "--lat", "47.5", "--lon", "19.04", "--horizon", "0,10,95,5"},
       "A horizontprofil 3. értéke nincs 0 és 90 fok között: 95"},
      {{"series", "--lat", "47.5", "--lon", "19.04", "--horizon-file", File("bad.txt")},
       "A(z) 2. takarás iránya nincs 0 és 360 fok között: „200, 400, 10”"},
      {{"degree-hours", "--lat", "47.5", "--lon", "19.04", "--horizon-file", File("none.txt")},
       "A takarások fájlja nem olvasható"},
      {{"fetch", "--lat", "47.5", "--lon", "19.04", "--horizon", "0,0,0,0", "--horizon-file",
        File("bad.txt")},
       "csak az egyik adható meg"},
  };
  for (const auto& c : cases) {
    const TCommandResult run = Run(c.Arguments);
    EXPECT_NE(run.ExitCode, 0) << c.Message;
    EXPECT_NE(run.Errors.find(c.Message), std::string::npos) << run.Errors;
  }
  EXPECT_TRUE(Standin.RequestLog().empty());
}

}  // namespace
}  // namespace orvex
