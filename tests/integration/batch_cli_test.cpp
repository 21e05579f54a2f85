// orvex-cli batch against the stand-in: the table of many places, a place the service refuses,
// a run stopped with Ctrl+C and started again, and a places file refused before any request.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"
#include "standin_process.h"
#include "support/temp_dir.h"
#include "text_helpers.h"

// The stopped-run test passes this to execve, after its child has added the test's own folders to
// it with setenv.
extern char** environ;

namespace orvex {
namespace {

using test::Lines;

using test::TCommandResult;
using test::TStandin;

// Splits at tabs and keeps empty cells, the last one too: "A\t\t" gives "A" and two empty cells.
// The width checks need this, because a place that succeeded ends with an empty message cell.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    cells.push_back(line.substr(start, tab - start));
  cells.push_back(line.substr(start));
  return cells;
}

size_t CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  size_t count = 0;
  for (const std::string& line : lines) count += line.find(part) != std::string::npos;
  return count;
}

class BatchCli : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }

  explicit BatchCli(std::vector<std::string> standinArguments = {}) : Standin(standinArguments) {
    std::filesystem::create_directories(Dir.Path() / "config" / "orvex");
  }

  // The unnamed stream is destroyed at the end of its statement, so the file is flushed and closed
  // before a run opens it.
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = (Dir.Path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::vector<std::string> Command(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {ORVEX_CLI, "--pvgis", Standin.Url("")});
    return arguments;
  }
  std::map<std::string, std::string> Environment() const {
    return {{"XDG_CONFIG_HOME", (Dir.Path() / "config").string()},
            {"XDG_CACHE_HOME", (Dir.Path() / "cache").string()}};
  }
  TCommandResult Run(std::vector<std::string> arguments) const {
    return test::RunCommand(Command(std::move(arguments)), Environment());
  }

  TTempDir Dir;
  TStandin Standin;
};

// Budapest and Szeged on land, one place in the stand-in's sea between them in the file.
const char ThreePlaces[] =
    "name;lat;lon;megye\n"
    "Budapest;47,4979;19,0402;Pest\n"
    "Jón-tenger;35;19;\n"
    "Szeged;46,253;20,1414;Csongrád\n";

TEST_F(BatchCli, OneLinePerPlaceInTheFilesOrderTheSeaPlaceFailsThenAllFromTheCache) {
  const std::string places = Write("places.csv", ThreePlaces);
  const std::vector<std::string> command = {"batch", "--places", places, "degree-hours", "--from",
                                            "2005",  "--to",     "2023", "--tmy"};
  const TCommandResult first = Run(command);
  EXPECT_EQ(first.ExitCode, 1) << first.Errors;
  EXPECT_NE(first.Errors.find("1 hely nem sikerült a 3 közül"), std::string::npos) << first.Errors;
  const std::vector<std::string> lines = Lines(first.Output);
  ASSERT_EQ(lines.size(), 4u) << first.Output;
  const std::vector<std::string> header = Cells(lines[0]);
  // Three place columns, an hK and an h column for each of 21 items (19 years, the mean and the
  // typical year), then the message: 3 + 42 + 1 = 46. The years fill columns 3 to 40, so the mean
  // starts at 41 and the typical year at 43.
  ASSERT_EQ(header.size(), 3u + 2 * 21 + 1) << lines[0];
  EXPECT_EQ(header[0] + header[1] + header[2], "namelatlon");
  EXPECT_EQ(header[3], "2005 hK");
  EXPECT_EQ(header[4], "2005 h");
  EXPECT_EQ(header[41], "átlag hK");
  EXPECT_EQ(header[43], "TMY hK");
  EXPECT_EQ(header.back(), "message");
  for (const size_t row : {1u, 3u}) {
    const std::vector<std::string> cells = Cells(lines[row]);
    ASSERT_EQ(cells.size(), header.size()) << lines[row];
    // From column 3 on, odd indexes hold hK and even ones h; the bound leaves out the message.
    for (size_t i = 3; i + 1 < cells.size(); ++i)
      EXPECT_TRUE(cells[i].ends_with(i % 2 ? " hK" : " h")) << header[i] << ": " << cells[i];
    EXPECT_EQ(cells.back(), "") << lines[row];
  }
  EXPECT_EQ(Cells(lines[1])[0], "Budapest");
  EXPECT_EQ(Cells(lines[1])[1], "47.4979");
  EXPECT_EQ(Cells(lines[3])[0], "Szeged");
  const std::vector<std::string> sea = Cells(lines[2]);
  ASSERT_EQ(sea.size(), header.size()) << lines[2];
  EXPECT_EQ(sea[0], "Jón-tenger");
  EXPECT_EQ(sea[3], "");
  EXPECT_NE(sea.back().find("Location over the sea"), std::string::npos) << sea.back();
  // Each land place: its years and its typical year; the sea place its one refused request.
  const std::vector<std::string> log = Standin.RequestLog();
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(CountContaining(log, "lat=35.000000"), 1u);

  const TCommandResult second = Run(command);
  EXPECT_EQ(second.ExitCode, 1);
  // Cached replies must give the same table byte for byte, the refused place's message included.
  EXPECT_EQ(second.Output, first.Output);
  // Only the refused place asks again: a refusal is no reply to keep.
  const std::vector<std::string> again = Standin.RequestLog();
  ASSERT_EQ(again.size(), 6u);
  EXPECT_NE(again.back().find("lat=35.000000"), std::string::npos) << again.back();
}

TEST_F(BatchCli, AMalformedPlacesFileIsRefusedWithItsLineBeforeAnyRequest) {
  const struct {
    const char* Text;
    const char* Expected;
  } cases[] = {
      {"name,lat,lon\nA,47,19\nB,47.5\n", "3. sorában 2 mező van"},
      {"name,lat,lon\nA,47,19\nB,95,19\n", "3. sorában a(z) lat értéke 95"},
      {"name,lat,lon\nA,47,19\nA,46,20\n", "3. sorában a(z) „A” név már szerepelt"},
      {"name,lon\nA,19\n", "hiányzik a(z) lat oszlop"},
  };
  for (const auto& c : cases) {
    const TCommandResult result =
        Run({"batch", "--places", Write("bad.csv", c.Text), "degree-hours", "--tmy"});
    EXPECT_EQ(result.ExitCode, 1) << c.Text;
    EXPECT_EQ(result.Output, "") << c.Text;
    EXPECT_NE(result.Errors.find(c.Expected), std::string::npos) << result.Errors;
  }
  EXPECT_TRUE(Standin.RequestLog().empty());
}

TEST_F(BatchCli, WeatherWritesOneFilePerPlaceAndLeavesAnotherFileAloneUnlessForced) {
  const std::string places =
      Write("places.csv", "name,lat,lon\n\"Pécs/Baranya\",46.0727,18.2323\nGyőr,47.687,17.635\n");
  const std::filesystem::path out = Dir.Path() / "out";
  std::filesystem::create_directories(out);
  // This file stands where the second place's output would go. Without --force that place fails
  // and the exit code is 1, yet the first place is still written.
  std::ofstream(out / "Győr.xml") << "someone's file";
  const std::vector<std::string> command = {"batch", "--places",     places,      "weather",
                                            "--tmy", "--output-dir", out.string()};
  const TCommandResult first = Run(command);
  EXPECT_EQ(first.ExitCode, 1) << first.Errors;
  const std::vector<std::string> lines = Lines(first.Output);
  ASSERT_EQ(lines.size(), 3u) << first.Output;
  EXPECT_EQ(lines[0], "name\tlat\tlon\tfile\tmessage");
  EXPECT_EQ(Cells(lines[1])[3], "Pécs_Baranya.xml");
  EXPECT_TRUE(std::filesystem::is_regular_file(out / "Pécs_Baranya.xml"));
  EXPECT_NE(Cells(lines[2]).back().find("nem ez a futás írta"), std::string::npos) << lines[2];
  std::ifstream kept(out / "Győr.xml");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "someone's file");

  std::vector<std::string> forced = command;
  forced.push_back("--force");
  const TCommandResult second = Run(forced);
  EXPECT_EQ(second.ExitCode, 0) << second.Errors;
  std::ifstream written(out / "Győr.xml");
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(written), {}).find("<?xml"),
            std::string::npos);
}

TEST_F(BatchCli, ClimatePutsEachPlacesMonthlyTableOnItsLine) {
  const std::string places =
      Write("places.csv", "name,lat,lon\nBudapest,47.4979,19.0402\nSzeged,46.253,20.1414\n");
  const TCommandResult result =
      Run({"batch", "--places", places, "climate", "--from", "2010", "--to", "2010"});
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  const std::vector<std::string> lines = Lines(result.Output);
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> header = Cells(lines[0]);
  // Months 1-12 and the year, each with T, hK and the 13 planes.
  ASSERT_EQ(header.size(), 3u + 13 * 15 + 1);
  // Month m starts at column 3 + (m - 1) * 15. The year follows the twelve months at column 183,
  // so its hK is column 184.
  EXPECT_EQ(header[3], "1 T");
  EXPECT_EQ(header[5], "1 vízszintes");
  EXPECT_EQ(header[3 + 12 * 15 + 1], "év hK");
  for (const size_t row : {1u, 2u}) {
    const std::vector<std::string> cells = Cells(lines[row]);
    ASSERT_EQ(cells.size(), header.size());
    for (size_t i = 3; i + 1 < cells.size(); ++i) EXPECT_NE(cells[i], "") << header[i];
  }
  // The two places tell apart: the figures are each place's own.
  EXPECT_NE(Cells(lines[1])[4], Cells(lines[2])[4]);
  EXPECT_EQ(Standin.RequestLog().size(), 26u);
}

// A file that cannot be written (here a folder holds its name) stops the run: the message says
// which, and the files written before stay whole, with no temporary left beside them.
TEST_F(BatchCli, WeatherStopsWhenAFileCannotBeWrittenAndKeepsTheOthersWhole) {
  // With one transfer at a time the places run in the file's order, so Pécs is done and Eger not
  // begun when Győr fails. With more, the files present at the stop would depend on timing.
  std::ofstream(Dir.Path() / "config" / "orvex" / "orvex.ini")
      << "[General]\nParallelTransfers=1\n";
  const std::string places = Write(
      "places.csv", "name,lat,lon\nPécs,46.0727,18.2323\nGyőr,47.687,17.635\nEger,47.9,20.37\n");
  const std::filesystem::path out = Dir.Path() / "out";
  // This makes Győr.xml itself a folder, and one that is not empty, so no file can take its place.
  // The run is given --force, so it is the writing that fails, not the check for an existing file.
  std::filesystem::create_directories(out / "Győr.xml" / "inside");
  const TCommandResult result = Run(
      {"batch", "--places", places, "weather", "--tmy", "--output-dir", out.string(), "--force"});
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Errors.find("A futás megállt, mert a(z) " + (out / "Győr.xml").string()),
            std::string::npos)
      << result.Errors;
  const std::vector<std::string> lines = Lines(result.Output);
  ASSERT_EQ(lines.size(), 2u) << result.Output;
  EXPECT_TRUE(lines[1].starts_with("Pécs\t")) << lines[1];
  std::ifstream written(out / "Pécs.xml");
  const std::string text(std::istreambuf_iterator<char>(written), {});
  EXPECT_TRUE(text.starts_with("<?xml")) << text.substr(0, 40);
  EXPECT_NE(text.find("</"), std::string::npos);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(out))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives entries in no set order. The whole sorted list is compared, so a
  // leftover temporary would show as an extra name.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Győr.xml", "Pécs.xml"}));
  EXPECT_FALSE(std::filesystem::exists(out / "Eger.xml")) << "the run went on after the stop";
}

// The replies come slowly and one place runs at a time, so Ctrl+C lands while the second place
// is under way.
class BatchCliStopped : public BatchCli {
 protected:
  BatchCliStopped() : BatchCli({"--latency-ms", "400"}) {}
};

TEST_F(BatchCliStopped, AStoppedRunPrintsWhatIsCompleteAndAsksOnlyForTheRestWhenStartedAgain) {
  std::ofstream(Dir.Path() / "config" / "orvex" / "orvex.ini")
      << "[General]\nParallelTransfers=1\n";
  const std::string places =
      Write("places.csv", "name,lat,lon\nA,47.25,19.25\nB,47.5,19.5\nC,47.75,19.75\n");
  const std::vector<std::string> command =
      Command({"batch", "--places", places, "degree-hours", "--tmy"});

  // Run returns only once the command has ended. Here the pid is needed for the signal and the
  // output as it arrives, so the test starts the process itself.
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    for (const auto& [name, value] : Environment()) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    // The pointers lead into the strings of command, which outlive the call. execve takes
    // non-const pointers but does not change the text, hence the cast.
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execve(argv[0], argv.data(), environ);
    // Reached only if execve failed; _exit skips the clean-up that belongs to the parent test
    // process.
    _exit(127);
  }
  // While the parent holds a write end open, read never reports the end of the output, and the
  // loop would run on to the deadline.
  close(out[1]);
  // Reads until the first place's line is in (the header and one line), then stops the run.
  std::string printed;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool signalled = false;
  for (;;) {
    pollfd ready{out[0], POLLIN, 0};
    // The wait is at most 100 ms, so the deadline is checked even when nothing arrives. A closed
    // pipe also wakes poll, and read then gives 0.
    if (poll(&ready, 1, 100) > 0) {
      char buffer[4096];
      const ssize_t got = read(out[0], buffer, sizeof buffer);
      if (got <= 0) break;
      printed.append(buffer, static_cast<size_t>(got));
    }
    if (!signalled && Lines(printed).size() >= 2) {
      // Sent once; the loop then reads on until the pipe closes, so rows printed while the run
      // winds down are kept.
      kill(pid, SIGINT);
      signalled = true;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      // Without this a hung run would block the waitpid below for good; once killed, it fails the
      // checks after it.
      kill(pid, SIGKILL);
      break;
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(signalled) << printed;
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal, not by itself";
  // 128 + 2, the shell convention for SIGINT, here returned as an ordinary exit code.
  EXPECT_EQ(WEXITSTATUS(status), 130);
  const std::vector<std::string> stopped = Lines(printed);
  ASSERT_GE(stopped.size(), 2u);
  // Four lines would be the header and all three places, with nothing left for the second run to
  // ask for.
  ASSERT_LT(stopped.size(), 4u) << "the run was stopped before its end";
  EXPECT_TRUE(stopped[1].starts_with("A\t")) << stopped[1];
  // A closing tab means an empty message cell, so each printed row is a place that succeeded.
  for (size_t i = 1; i < stopped.size(); ++i) EXPECT_TRUE(stopped[i].ends_with("\t")) << i;
  const size_t askedBefore = Standin.RequestLog().size();

  const TCommandResult resumed = test::RunCommand(command, Environment());
  ASSERT_EQ(resumed.ExitCode, 0) << resumed.Errors;
  const std::vector<std::string> all = Lines(resumed.Output);
  ASSERT_EQ(all.size(), 4u);
  for (size_t i = 0; i < stopped.size(); ++i) EXPECT_EQ(all[i], stopped[i]);
  // The places already printed come from the cache; every other one is asked for once.
  const std::vector<std::string> log = Standin.RequestLog();
  const std::vector<std::string> asked(log.begin() + static_cast<long>(askedBefore), log.end());
  // With --tmy alone a place costs one request. If the header and A were printed, 4 - 2 = 2
  // requests remain, for B and C; if B was printed too, one remains.
  EXPECT_EQ(asked.size(), 4 - stopped.size());
  const char* const latitudes[] = {"lat=47.250000", "lat=47.500000", "lat=47.750000"};
  // Place i is on line i + 1. With two lines printed, i = 0 gives 1 < 2, so A is not asked for
  // again; i = 1 gives 2 < 2, which is false, so B is asked for once.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(CountContaining(asked, latitudes[i]), i + 1 < stopped.size() ? 0u : 1u) << i;
}

}  // namespace
}  // namespace orvex
