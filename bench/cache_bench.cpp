// The disk cache and the per-year degree-hours, against pvgis-standin on 127.0.0.1 (no added
// latency, so the stand-in's own work is all the "network" there is).
//
// Read in pairs:
// - FetchTenYearsFromWarmDiskCache against FetchTenYearsFromMemory: the same 13 replies of
//   2010-2019, once handed over from memory and once read from the disk cache (every URL a hit,
//   no request). The cache should cost less than the reading itself: within 2x.
// - DegreeHoursOfNineteenYears against DownloadNineteenYears: the page's "every year" work
//   (one request for 2005-2023, read, 19 years counted) against the bare download of the same
//   reply. Within 1.5x.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "net/http_client.h"
#include "pvgis/cached_transfer.h"
#include "pvgis/fetch.h"
#include "pvgis/period_query.h"
#include "pvgis/reply_cache.h"
#include "standin_process.h"
#include "weather/degree_hour_table.h"

namespace {

#ifdef ORVEX_PVGIS_STANDIN
const orvex::bench::TStandinProcess& Standin() {
  setenv("no_proxy", "127.0.0.1", 1);
  static orvex::bench::TStandinProcess standin({ORVEX_PVGIS_STANDIN, "--port", "0"});
  return standin;
}

std::string ServiceRoot() { return fmt::format("http://127.0.0.1:{}/api/v5_3", Standin().Port); }

orvex::TFetchRequest TenYears() {
  orvex::TFetchRequest request;
  request.Latitude = 47.5f;
  request.Longitude = 19.04f;
  request.DatabaseName = "PVGIS-SARAH3";
  request.FromYear = "2010";
  request.ToYear = "2019";
  request.DataType = orvex::DataTypeDaily;
  request.BaseAddress = ServiceRoot();
  return request;
}

orvex::TTransferAll Curl() {
  auto client = std::shared_ptr<orvex::THttpClient>(orvex::MakeCurlHttpClient({}));
  return
      [client](const std::vector<std::string>& urls) { return client->GetAll(urls, 13, nullptr); };
}

// The 13 replies of the ten years, downloaded once.
const std::vector<orvex::THttpResult>& TenYearReplies(std::vector<std::string>* urls = nullptr) {
  static std::vector<std::string> requested;
  static const std::vector<orvex::THttpResult> replies = [] {
    orvex::TPVGISMetData identity;
    std::vector<orvex::THttpResult> got;
    // The URLs exactly as a fetch asks for them: record them on a first, real fetch.
    const orvex::TTransferAll curl = Curl();
    orvex::TDataSetCache none;
    orvex::FetchDataSet(
        TenYears(), none,
        [&](const std::vector<std::string>& asked) {
          requested = asked;
          got = curl(asked);
          return got;
        },
        identity);
    return got;
  }();
  if (urls) *urls = requested;
  return replies;
}

void FetchTenYearsFromMemory(benchmark::State& state) {
  const std::vector<orvex::THttpResult>& replies = TenYearReplies();
  for (auto _ : state) {
    orvex::TDataSetCache memoryCache;  // a fresh one: every round reads the replies
    orvex::TPVGISMetData data;
    orvex::FetchDataSet(
        TenYears(), memoryCache, [&](const std::vector<std::string>&) { return replies; }, data);
    benchmark::DoNotOptimize(data.Days.data());
  }
}

void FetchTenYearsFromWarmDiskCache(benchmark::State& state) {
  std::vector<std::string> urls;
  const std::vector<orvex::THttpResult>& replies = TenYearReplies(&urls);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "orvex-bench-reply-cache";
  std::filesystem::remove_all(folder);
  auto cache =
      std::make_shared<orvex::TReplyCache>(folder.string(), orvex::DefaultReplyCacheLimitBytes);
  for (std::size_t i = 0; i < urls.size(); ++i) cache->Store(urls[i], replies[i].Body);
  bool asked = false;
  const orvex::TTransferAll offline = orvex::CachingTransfer(
      [&](const std::vector<std::string>& missed) {
        asked = true;
        return std::vector<orvex::THttpResult>(missed.size());
      },
      cache);
  for (auto _ : state) {
    orvex::TDataSetCache memoryCache;
    orvex::TPVGISMetData data;
    orvex::FetchDataSet(TenYears(), memoryCache, offline, data);
    benchmark::DoNotOptimize(data.Days.data());
  }
  if (asked) state.SkipWithError("the warm cache missed a reply");
  std::filesystem::remove_all(folder);
}

orvex::TPlaneQuery NineteenYears() {
  return {47.5f, 19.04f, "PVGIS-SARAH3", "2005", orvex::DataTypeDaily, 0, 0, ServiceRoot(), {}};
}

void DownloadNineteenYears(benchmark::State& state) {
  // The same request the page sends, recorded from one real run.
  std::vector<std::string> url;
  const orvex::TTransferAll curl = Curl();
  orvex::QueryHorizontalYears(NineteenYears(), "2023", [&](const std::vector<std::string>& asked) {
    url = asked;
    return curl(asked);
  });
  for (auto _ : state) {
    const auto replies = curl(url);
    if (!replies.at(0).Ok) state.SkipWithError(replies[0].Error.c_str());
    benchmark::DoNotOptimize(replies.data());
  }
}

void DegreeHoursOfNineteenYears(benchmark::State& state) {
  const orvex::TTransferAll curl = Curl();
  orvex::TDegreeHourOptions heating;
  heating.StartKey = 1015;
  heating.EndKey = 415;
  for (auto _ : state) {
    const auto days = orvex::QueryHorizontalYears(NineteenYears(), "2023", curl);
    const orvex::TPeriodDegreeHours period =
        orvex::CalcPeriodDegreeHours(*days, 2005, 2023, heating);
    if (period.Years.size() != 19) state.SkipWithError("not 19 years");
    benchmark::DoNotOptimize(period.Mean);
  }
}

BENCHMARK(FetchTenYearsFromMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FetchTenYearsFromWarmDiskCache)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DownloadNineteenYears)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DegreeHoursOfNineteenYears)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
