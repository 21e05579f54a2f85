// How much parallel transfers save on a 13-plane download when every answer takes 300 ms,
// against pvgis-standin on 127.0.0.1. Read the runs against GetOnePlane: 13 at once should take
// little more than one plane, 4 at once (the default) little more than four rounds.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/http_client.h"

extern char** environ;

namespace {

// The stand-in as a child process for the whole run.
class TStandinProcess {
 public:
  explicit TStandinProcess(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int spawned = posix_spawn(&Pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    Output = fds[0];
    if (spawned != 0) throw std::runtime_error("cannot start " + words[0]);
    std::string line;
    while (line.find('\n') == std::string::npos) {
      pollfd wait{Output, POLLIN, 0};
      char buffer[128];
      if (poll(&wait, 1, 10000) <= 0) throw std::runtime_error("the stand-in did not start");
      const ssize_t n = read(Output, buffer, sizeof buffer);
      if (n <= 0) throw std::runtime_error("the stand-in ended");
      line.append(buffer, static_cast<std::size_t>(n));
    }
    Port = std::stoi(line.substr(line.find_last_of(' ') + 1));
  }
  ~TStandinProcess() {
    kill(Pid, SIGTERM);
    waitpid(Pid, nullptr, 0);
    close(Output);
  }
  TStandinProcess(const TStandinProcess&) = delete;
  TStandinProcess& operator=(const TStandinProcess&) = delete;

  int Port = 0;

 private:
  pid_t Pid = -1;
  int Output = -1;
};

#ifdef ORVEX_PVGIS_STANDIN
const TStandinProcess& Standin() {
  setenv("no_proxy", "127.0.0.1", 1);
  static TStandinProcess standin({ORVEX_PVGIS_STANDIN, "--port", "0", "--latency-ms", "300"});
  return standin;
}

std::vector<std::string> ThirteenPlaneUrls() {
  std::vector<std::string> urls;
  for (int plane = 0; plane < 13; ++plane) {
    const double angle = plane == 0 ? 0.0 : 90.0;
    const double aspect = plane == 0 ? 0.0 : (plane - 1) * 30.0 - 180.0;
    urls.push_back(
        fmt::format("http://127.0.0.1:{}/api/v5_3/seriescalc?lat=47.500000&lon=19.040001"
                    "&raddatabase=PVGIS-SARAH3&usehorizon=1&components=1&angle={:f}&aspect={:f}"
                    "&startyear=2015&endyear=2015",
                    Standin().Port, angle, aspect));
  }
  return urls;
}
#endif

// One plane alone: the unit the parallel runs are measured in.
void GetOnePlane(benchmark::State& state) {
#ifndef ORVEX_PVGIS_STANDIN
  state.SkipWithError("built without pvgis-standin");
  for (auto _ : state) {
  }
#else
  const std::string url = ThirteenPlaneUrls()[0];
  const auto client = orvex::MakeCurlHttpClient(orvex::THttpOptions{});
  for (auto _ : state) {
    const auto result = client->Get(url);
    if (!result.Ok) state.SkipWithError(result.Error.c_str());
    benchmark::DoNotOptimize(result.Body.data());
  }
#endif
}

void GetAllThirteenPlanes(benchmark::State& state) {
#ifndef ORVEX_PVGIS_STANDIN
  state.SkipWithError("built without pvgis-standin");
  for (auto _ : state) {
  }
#else
  const std::vector<std::string> urls = ThirteenPlaneUrls();
  const auto client = orvex::MakeCurlHttpClient(orvex::THttpOptions{});
  const int parallel = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto results = client->GetAll(urls, parallel, nullptr);
    for (const auto& result : results)
      if (!result.Ok) state.SkipWithError(result.Error.c_str());
    benchmark::DoNotOptimize(results.data());
  }
#endif
}

BENCHMARK(GetOnePlane)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GetAllThirteenPlanes)
    ->ArgName("parallel")
    ->Arg(1)
    ->Arg(4)
    ->Arg(13)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
