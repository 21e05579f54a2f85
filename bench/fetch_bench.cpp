// How much parallel transfers save on a 13-plane download when every answer takes 300 ms,
// against pvgis-standin on 127.0.0.1. Read the runs against GetOnePlane: 13 at once should take
// little more than one plane, 4 at once (the default) little more than four rounds.
//
// NineteenYearFetchPeak: the peak memory of a whole 19-year 13-plane fetch (FetchDataSet, the
// default 4 transfers at once), in a child process of its own so that nothing else this program
// did counts. Counters: base_MiB (the child before the fetch), peak_MiB (its high-water mark),
// fetch_MiB (the peak above the base: what the fetch adds to any program), data_MiB (the data set
// read), and limit_MiB = 2 x (base + data), the peak it must stay within. This program's base is
// far below the window's (about 27 MiB), so limit_MiB is the stricter yardstick.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/http_client.h"
#include "pvgis/fetch.h"
#include "standin_process.h"

namespace {

#ifdef ORVEX_PVGIS_STANDIN
const orvex::bench::TStandinProcess& Standin() {
  setenv("no_proxy", "127.0.0.1", 1);
  static orvex::bench::TStandinProcess standin(
      {ORVEX_PVGIS_STANDIN, "--port", "0", "--latency-ms", "300"});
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

// A line "Name:  1234 kB" of /proc/self/status, in KiB; 0 when missing.
long StatusKiB(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
  return 0;
}

struct TFetchPeak {
  long BaseKiB = 0;
  long PeakKiB = 0;
  long DataKiB = 0;
};

// The fetch, run in a forked child; what it measured comes back through a pipe.
TFetchPeak MeasureFetchPeak() {
  const int port = Standin().Port;
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    TFetchPeak peak;
    peak.BaseKiB = StatusKiB("VmRSS");
    orvex::TFetchRequest request;
    request.Latitude = 47.5f;
    request.Longitude = 19.04f;
    request.DatabaseName = "PVGIS-SARAH3";
    request.FromYear = "2005";
    request.ToYear = "2023";
    request.DataType = orvex::DataTypeDaily;
    request.BaseAddress = fmt::format("http://127.0.0.1:{}/api/v5_3", port);
    const auto client = orvex::MakeCurlHttpClient(orvex::THttpOptions{});
    // As the programs run it: each reply handed on as it arrives.
    const orvex::TTransferAll transfer = [&](const std::vector<std::string>& urls,
                                             const orvex::TResultSink& each) {
      client->GetEach(urls, 4, nullptr, each);
    };
    orvex::TDataSetCache cache;
    orvex::TPVGISMetData data;
    bool ok = false;
    try {
      ok = orvex::FetchDataSet(request, cache, transfer, data) == orvex::TTransferOutcome::Complete;
    } catch (const std::exception& failed) {
      std::fprintf(stderr, "fetch failed: %s\n", failed.what());  // ok stays false: no figure
    }
    peak.PeakKiB = StatusKiB("VmHWM");
    peak.DataKiB = static_cast<long>(data.Days.capacity() * sizeof(orvex::TPVGISMetDay) / 1024);
    if (ok && write(fds[1], &peak, sizeof peak) != sizeof peak) ok = false;
    _exit(ok ? 0 : 1);
  }
  close(fds[1]);
  TFetchPeak peak;
  const bool got = read(fds[0], &peak, sizeof peak) == sizeof peak;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the fetch failed");
  return peak;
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

void NineteenYearFetchPeak(benchmark::State& state) {
#ifndef ORVEX_PVGIS_STANDIN
  state.SkipWithError("built without pvgis-standin");
  for (auto _ : state) {
  }
#else
  TFetchPeak peak;
  for (auto _ : state) peak = MeasureFetchPeak();
  const auto mib = [](long kib) { return static_cast<double>(kib) / 1024; };
  state.counters["base_MiB"] = mib(peak.BaseKiB);
  state.counters["peak_MiB"] = mib(peak.PeakKiB);
  state.counters["fetch_MiB"] = mib(peak.PeakKiB - peak.BaseKiB);
  state.counters["data_MiB"] = mib(peak.DataKiB);
  state.counters["limit_MiB"] = 2 * mib(peak.BaseKiB + peak.DataKiB);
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
BENCHMARK(NineteenYearFetchPeak)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
