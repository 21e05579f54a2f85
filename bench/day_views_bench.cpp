// Hovering over the month chart: FindDay and the side chart of one day on a 10-year set.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "views/day_views.h"

namespace {

orvex::TPVGISMetData TenYears() {
  orvex::TPVGISMetData data;
  static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int year = 2005; year <= 2014; ++year)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= Lengths[m - 1] + (m == 2 && year % 4 == 0 ? 1 : 0); ++d) {
        orvex::TPVGISMetDay day;
        day.Date = fmt::format("{}{:02}{:02}", year, m, d);
        for (int h = 0; h < 24; ++h) day.HourRecords[static_cast<size_t>(h)].Time = h + 0.1667f;
        data.Days.push_back(day);
      }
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
