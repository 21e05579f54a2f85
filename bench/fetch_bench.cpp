// How much parallel transfers save on a 13-plane download when every answer takes 300 ms,
// against pvgis-standin on 127.0.0.1. Read the runs against GetOnePlane: 13 at once should take
// little more than one plane, 4 at once (the default) little more than four rounds.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/http_client.h"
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
