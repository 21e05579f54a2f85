// Hovering over the month chart: FindDay and the side chart of one day on a 10-year set.
#include <benchmark/benchmark.h>
#include "bench_days.h"

#include "views/day_views.h"

namespace {

orvex::TPVGISMetData TenYears() {
  orvex::TPVGISMetData data;
  orvex::bench::ForEachDay(2005, 2014, [&](int, int, int, const std::string& date) {
    orvex::TPVGISMetDay& day = data.Days.emplace_back();
    day.Date = date;
    for (int h = 0; h < 24; ++h) day.HourRecords[static_cast<size_t>(h)].Time = h + 0.1667f;
  });
  return data;
}

void HoverLastMonth(benchmark::State& state) {
  const orvex::TPVGISMetData data = TenYears();
  int d = 1;
  for (auto _ : state) {
    // The worst case: the last month of the set, found at the end of the scan.
    const orvex::TPVGISMetDay* day = data.FindDay(2014, 12, d);
    orvex::TDayChart chart = orvex::FillDayChart(*day, ',');
    benchmark::DoNotOptimize(chart.Direct.data());
    d = d % 31 + 1;
  }
}

BENCHMARK(HoverLastMonth)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
