// orvex-cli never writes an output over one of its own inputs, whatever name or link leads there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_command.h"
#include "standin_process.h"
#include "support/temp_dir.h"
#include "text_helpers.h"

namespace orvex {
namespace {

using test::SavedSeries;

using test::TCommandResult;
using test::TStandin;

// The inputs and outputs of a test all lie in one temporary folder, together with the settings and
// the cache. The settings file is therefore an input of each run here, even when no option names
// it.
class CliOutputs : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }

  TTempDir Dir;
  TStandin Standin;

  std::string File(const std::string& name) const { return Dir.File(name); }
  TCommandResult Run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {ORVEX_CLI, "--pvgis", Standin.Url("")});
    return test::RunCommand(arguments, {{"XDG_CONFIG_HOME", (Dir.Path() / "config").string()},
                                        {"XDG_CACHE_HOME", (Dir.Path() / "cache").string()}});
  }
};

// Each refusal names both options, comes before any download, prints nothing and leaves the
// input as it was; an output of another name still works.
TEST_F(CliOutputs, AnOutputThatIsAnInputIsRefusedBeforeAnyWork) {
  const std::string project = File("p.xml");
  const TCommandResult fetched = Run({"fetch", "--lat", "46.25", "--lon", "20.14", "--from", "2015",
                                      "--to", "2015", "--output", project});
  ASSERT_EQ(fetched.ExitCode, 0) << fetched.Errors;
  const std::string series = File("series.csv");
  // A copy, so a run that did overwrite its input could not damage the saved series that other
  // tests read.
  std::filesystem::copy_file(SavedSeries, series);
  const std::string planes = File("planes.tsv");
  {
    // The block closes the stream, so the 13 rows are on disk before a run reads them.
    std::ofstream out(planes);
    out << "0\t0\t240\n";
    for (int orientation = 0; orientation < 360; orientation += 30)
      out << orientation << "\t90\t" << 100 + (orientation == 180 ? 60 : 0) << "\n";
  }
  const std::string settings = File("config/orvex/orvex.ini");
  std::filesystem::create_directories(Dir.Path() / "config" / "orvex");
  std::ofstream(settings) << "[General]\nConnectTimeout=30\n";
  // Other names of the same files: a symbolic link, a hard link and a detour through a folder.
  std::filesystem::create_symlink(project, File("link.xml"));
  // A hard link has no target to resolve: both names are equally the file. Comparing resolved
  // paths is enough for the symbolic link and the detour, but this case needs the identity of the
  // file itself.
  std::filesystem::create_hard_link(series, File("hard.csv"));
  std::filesystem::create_directory(Dir.Path() / "sub");
  const std::string detour = (Dir.Path() / "sub" / ".." / "planes.tsv").string();

  const std::vector<std::string> weather = {"weather", "--lat",  "45", "--year",
                                            "2016",    "--name", "x"};
  // Takes the base by value, so weather stays as it is for the next case.
  const auto with = [](std::vector<std::string> base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  // The cases cover the same path twice, a symbolic link as the output, a hard link as the input,
  // a path through "..", and the settings file. In the last one no option names the input, so the
  // message calls it the settings file instead of giving an option.
  const struct {
    std::vector<std::string> Arguments;
    std::string Input;    // the file that must stay as it was
    std::string Options;  // the output's option, then the input's
  } cases[] = {
      {{"day", "--project", project, "--date", "20150615", "--output", project},
       project,
       "(--output " + project + ") ugyanaz a fájl, mint a bemenet (--project "},
      {{"day", "--project", project, "--month", "201506", "--plot", File("link.xml")},
       project,
       "(--plot " + File("link.xml") + ") ugyanaz a fájl, mint a bemenet (--project "},
      {with(weather, {"--input", series, "--output", series}), series,
       "(--output " + series + ") ugyanaz a fájl, mint a bemenet (--input "},
      {with(weather, {"--input", File("hard.csv"), "--output", series}), series,
       "(--output " + series + ") ugyanaz a fájl, mint a bemenet (--input "},
      {{"generate", "--input", planes, "--lat", "46.25", "--month", "6", "--day", "15", "--plot",
        detour},
       planes,
       "(--plot " + detour + ") ugyanaz a fájl, mint a bemenet (--input "},
      {{"fetch", "--lat", "46.25", "--lon", "20.14", "--output", settings},
       settings,
       "(--output " + settings + ") ugyanaz a fájl, mint a bemenet (beállításfájl "},
  };
  // The fetch above has already made requests, so the refusals are measured against this count and
  // not against zero.
  const size_t requests = Standin.RequestLog().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments.front() + " " + c.Arguments.back());
    // Read anew for each case, because the cases have different inputs and some share one.
    const std::string before = ReadWholeFile(c.Input);
    const TCommandResult result = Run(c.Arguments);
    EXPECT_NE(result.ExitCode, 0);
    // The expected text holds the output path just as it was typed, so for link.xml the message
    // must show the link's name and not its target.
    EXPECT_NE(result.Errors.find("A kimenet " + c.Options), std::string::npos) << result.Errors;
    EXPECT_TRUE(result.Output.empty()) << result.Output;
    EXPECT_EQ(ReadWholeFile(c.Input), before);
  }
  EXPECT_EQ(Standin.RequestLog().size(), requests) << "a refusal downloads nothing";

  // Beside the input, under another name, the same commands write.
  const TCommandResult day =
      Run({"day", "--project", project, "--date", "20150615", "--output", File("result.xml")});
  ASSERT_EQ(day.ExitCode, 0) << day.Errors;
  EXPECT_TRUE(std::filesystem::exists(File("result.xml")));
  // The series that was refused as an output above is still a good input when the result goes to
  // met.xml.
  const TCommandResult met = Run(with(weather, {"--input", series, "--output", File("met.xml")}));
  ASSERT_EQ(met.ExitCode, 0) << met.Errors;
  EXPECT_TRUE(std::filesystem::exists(File("met.xml")));
}

}  // namespace
}  // namespace orvex
