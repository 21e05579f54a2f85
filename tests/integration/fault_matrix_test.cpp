// orvex-cli against a service that misbehaves in every way we know of. Each case must end in
// one readable message and a non-zero exit within the time-out of the settings, and must leave
// the project file of an earlier run exactly as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_command.h"
#include "standin_process.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

using test::TCommandResult;
using test::TStandin;

TEST(FaultMatrix, EveryFaultEndsInOneMessageAndLeavesThePriorFile) {
  test::KeepLocalRequestsOffProxies();
  const struct {
    const char* Case;
    std::vector<std::string> Standin;
    const char* Message;
  } cases[] = {
      {"200 with an HTML page",
       {"--fail-path", "seriescalc", "--fail-mode", "html200"},
       "A PVGIS válaszában nincs óránkénti adat."},
      {"200 with a JSON error",
       {"--fail-path", "seriescalc", "--fail-mode", "json200"},
       "A PVGIS válaszában nincs óránkénti adat."},
      {"200 with an empty body",
       {"--fail-path", "seriescalc", "--fail-mode", "empty200"},
       "A PVGIS válaszában nincs óránkénti adat."},
      {"random bytes", {"--garbage"}, "A PVGIS válaszában nincs óránkénti adat."},
      {"a cut reply", {"--truncate-bytes", "100000"}, "A PVGIS válasza csonka"},
      {"escape sequences in an error body",
       {"--fail-nth", "3", "--fail-mode", "escape500"},
       "Hiba az adatlekéréskor! A szerver hibát jelzett: HTTP 500"},
      // Every hourly request: libcurl sends a request again by itself when a connection it
      // reused closes unanswered, so a single closed one may pass unseen.
      {"a closed connection",
       {"--fail-path", "seriescalc", "--fail-mode", "close"},
       "Hiba az adatlekéréskor! A kapcsolat megszakadt"},
      {"a byte a second",
       {"--fail-nth", "1", "--fail-mode", "drip"},
       "Hiba az adatlekéréskor! Időtúllépés"},
      {"never an answer", {"--never-answer"}, "Hiba az adatlekéréskor! Időtúllépés"},
      {"a chunked body over the cap",
       {"--fail-nth", "1", "--fail-mode", "bigchunked"},
       "Hiba az adatlekéréskor! A válasz túl nagy (több mint 256 MiB). "},
      {"a gzip bomb",
       {"--fail-nth", "1", "--fail-mode", "gzipbomb"},
       "Hiba az adatlekéréskor! A válasz túl nagy (több mint 256 MiB)."},
      {"a redirect loop",
       {"--fail-path", "seriescalc", "--fail-mode", "redirectloop"},
       "Hiba az adatlekéréskor! Túl sok átirányítás"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TTempDir dir;
    std::filesystem::create_directories(dir.Path() / "config" / "orvex");
    std::ofstream(dir.Path() / "config" / "orvex" / "orvex.ini")
        << "[General]\nTransferTimeout=3\nConnectTimeout=3\n";
    const std::string project = dir.File("prior.xml");
    WriteWholeFile(project, "the project of an earlier run");
    TStandin standin(c.Standin);
    const auto started = std::chrono::steady_clock::now();
    const TCommandResult result =
        test::RunCommand({ORVEX_CLI, "--pvgis", standin.Url(""), "fetch", "--lat", "47.5", "--lon",
                          "19.04", "--from", "2015", "--to", "2015", "--output", project},
                         {{"XDG_CONFIG_HOME", (dir.Path() / "config").string()},
                          {"XDG_CACHE_HOME", (dir.Path() / "cache").string()}});
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
    EXPECT_NE(result.ExitCode, 0);
    EXPECT_NE(result.Errors.find(c.Message), std::string::npos) << result.Errors;
    // One line, nothing a terminal would act on, no screenful of body.
    EXPECT_EQ(result.Errors.find_first_of(std::string("\x1b\x07\r\t\0", 5)), std::string::npos)
        << result.Errors;
    EXPECT_EQ(result.Errors.find('\n'), result.Errors.size() - 1) << result.Errors;
    EXPECT_LT(result.Errors.size(), 600u);
    // A bound, not a speed: 3 s of time-out must not turn into minutes.
    EXPECT_LT(seconds.count(), 30) << "hangs instead of failing";
    EXPECT_TRUE(result.Output.empty()) << result.Output.substr(0, 200);
    EXPECT_EQ(ReadWholeFile(project), "the project of an earlier run");
  }
}

}  // namespace
}  // namespace orvex
