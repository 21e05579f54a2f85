// orvex-cli batch over many places against pvgis-standin answering each request after 50 ms,
// the way a user runs it: a program with its own disk cache.
//
// Read together:
// - ThousandPlacesFirstRun: `degree-hours --tmy` over 1,000 places with an empty cache. Counters:
//   requests per second over the run (the stand-in's arrivals, first to last) against the
//   limit of 20, the most requests that arrived in any one-second window (never above 20; the
//   stand-in stamps each arrival), and
//   the program's peak memory.
// - TenPlacesFirstRun: the same over 10 places; its peak memory is the yardstick of the
//   thousand's (within 1.2x).
// - ThousandPlacesFromCache against ThousandRepliesFromMemory: the second run of the thousand
//   (no request) against reading the same replies, already in memory, into degree-hours. Within
//   1.5x.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pvgis/period_query.h"
#include "pvgis/reply_cache.h"
#include "standin_process.h"
#include "weather/degree_hours.h"

namespace {

#if defined(ORVEX_PVGIS_STANDIN) && defined(ORVEX_CLI)
using TClock = std::chrono::steady_clock;

const std::filesystem::path& WorkDir() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("orvex-batch-bench-{}", getpid());
    std::filesystem::create_directories(path / "config" / "orvex");
    // A thousand typical years take about 560 MiB: more than the default cache keeps.
    std::ofstream(path / "config" / "orvex" / "orvex.ini") << "[General]\nCacheSizeLimitMB=2000\n";
    return path;
  }();
  // The thousand replies take more than half a gigabyte: gone with the run. Registered after
  // `dir` is made, so it runs before `dir` goes, and after the stand-in (made later) has stopped.
  static const bool removed = std::atexit([] {
                                std::error_code ignored;
                                std::filesystem::remove_all(WorkDir(), ignored);
                              }) == 0;
  (void)removed;
  return dir;
}

const orvex::bench::TStandinProcess& Standin() {
  setenv("no_proxy", "127.0.0.1", 1);
  static orvex::bench::TStandinProcess standin({ORVEX_PVGIS_STANDIN, "--port", "0", "--latency-ms",
                                                "50", "--log-times", "--log",
                                                (WorkDir() / "requests.log").string()});
  return standin;
}

struct TPlace {
  float Latitude, Longitude;
};

// A grid over Hungary, every place apart from the others.
std::vector<TPlace> Places(int count) {
  std::vector<TPlace> places;
  for (int i = 0; i < count; ++i)
    places.push_back({45.8f + 0.0625f * static_cast<float>(i / 40),
                      16.2f + 0.15625f * static_cast<float>(i % 40)});
  return places;
}

std::string PlacesFile(int count) {
  const std::filesystem::path path = WorkDir() / fmt::format("places-{}.csv", count);
  std::ofstream out(path);
  out << "name,lat,lon\n";
  int n = 0;
  for (const TPlace& place : Places(count))
    out << fmt::format("P{},{},{}\n", ++n, place.Latitude, place.Longitude);
  return path.string();
}

// The arrivals the stand-in logged (milliseconds since its start), from line `first` on.
std::vector<double> Arrivals(size_t first) {
  std::ifstream in(WorkDir() / "requests.log");
  std::vector<double> times;
  size_t number = 0;
  for (std::string line; std::getline(in, line); ++number)
    if (number >= first) times.push_back(std::stod(line.substr(line.rfind('\t') + 1)));
  return times;
}

struct TRun {
  double Seconds = 0;
  long PeakKiB = 0;
  std::vector<double> Arrivals;  // at the stand-in, in milliseconds
};

// orvex-cli batch over `count` places with the cache in `cacheName`; stdout to /dev/null.
TRun RunBatch(int count, const std::string& cacheName) {
  const std::string places = PlacesFile(count);
  std::vector<std::string> words = {
      ORVEX_CLI,      "--pvgis",  fmt::format("http://127.0.0.1:{}", Standin().Port),
      "batch",        "--places", places,
      "degree-hours", "--tmy"};
  std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + (WorkDir() / "config").string(),
                                          "XDG_CACHE_HOME=" + (WorkDir() / cacheName).string(),
                                          "no_proxy=127.0.0.1", "LC_ALL=C.UTF-8"};
  std::vector<char*> argv, envp;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  for (auto& word : environment) envp.push_back(word.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  TRun run;
  const size_t before = Arrivals(0).size();
  const auto start = TClock::now();
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
    throw std::runtime_error("cannot start orvex-cli");
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.Seconds = std::chrono::duration<double>(TClock::now() - start).count();
  run.Arrivals = Arrivals(before);
  run.PeakKiB = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("orvex-cli batch failed");
  return run;
}

size_t MostInAnySecond(const std::vector<double>& arrivals) {
  size_t most = 0;
  for (size_t i = 0, j = 0; i < arrivals.size(); ++i) {
    while (arrivals[i] - arrivals[j] >= 1000) ++j;
    most = std::max(most, i - j + 1);
  }
  return most;
}

void Report(benchmark::State& state, const TRun& run) {
  state.SetIterationTime(run.Seconds);
  state.counters["peak_MiB"] = static_cast<double>(run.PeakKiB) / 1024;
  state.counters["requests"] = static_cast<double>(run.Arrivals.size());
  if (run.Arrivals.size() > 1) {
    const double span = (run.Arrivals.back() - run.Arrivals.front()) / 1000;
    state.counters["requests_per_s"] = static_cast<double>(run.Arrivals.size() - 1) / span;
    state.counters["max_in_any_s"] = static_cast<double>(MostInAnySecond(run.Arrivals));
  }
}

void ThousandPlacesFirstRun(benchmark::State& state) {
  for (auto _ : state) {
    std::filesystem::remove_all(WorkDir() / "cache-1000");
    Report(state, RunBatch(1000, "cache-1000"));
  }
}

void TenPlacesFirstRun(benchmark::State& state) {
  for (auto _ : state) {
    std::filesystem::remove_all(WorkDir() / "cache-10");
    Report(state, RunBatch(10, "cache-10"));
  }
}

void ThousandPlacesFromCache(benchmark::State& state) {
  for (auto _ : state) Report(state, RunBatch(1000, "cache-1000"));
}

// The replies the first run kept, loaded into memory before the clock starts.
void ThousandRepliesFromMemory(benchmark::State& state) {
  const orvex::TReplyCache cache((WorkDir() / "cache-1000" / "orvex").string(),
                                 orvex::DefaultReplyCacheLimitBytes);
  const std::string root = fmt::format("http://127.0.0.1:{}/api/v5_3", Standin().Port);
  std::vector<orvex::TTypicalYearQuery> queries;
  std::vector<std::string> bodies;
  for (const TPlace& place : Places(1000)) {
    queries.push_back(
        orvex::TypicalYearQueryFor(place.Latitude, place.Longitude, 2005, 2023, root));
    std::optional<std::string> body = cache.Find(orvex::TypicalYearUrl(queries.back(), "csv"));
    if (!body) {
      state.SkipWithError("run ThousandPlacesFirstRun first: a reply is not in the cache");
      return;
    }
    bodies.push_back(std::move(*body));
  }
  for (auto _ : state) {
    const auto start = TClock::now();
    float sum = 0;
    for (size_t i = 0; i < queries.size(); ++i) {
      const orvex::TTransferAll memory = [&](const std::vector<std::string>&) {
        std::vector<orvex::THttpResult> results(1);
        results[0].Ok = true;
        results[0].Status = 200;
        results[0].Body = bodies[i];
        return results;
      };
      const std::optional<orvex::TTypicalYear> year = orvex::QueryTypicalYear(queries[i], memory);
      if (year) sum += orvex::CalcDegreeHours(year->Days, {}).DegreeHours;
    }
    benchmark::DoNotOptimize(sum);
    state.SetIterationTime(std::chrono::duration<double>(TClock::now() - start).count());
  }
}

BENCHMARK(TenPlacesFirstRun)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(ThousandPlacesFirstRun)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(ThousandPlacesFromCache)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(ThousandRepliesFromMemory)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
#endif

}  // namespace

BENCHMARK_MAIN();
