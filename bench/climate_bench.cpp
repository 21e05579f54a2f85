// The monthly climate table of a 19-year 13-plane set against reading that set's replies from
// memory: the table should cost at most twice the reading.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_days.h"
#include "pvgis/readers.h"
#include "weather/climate_table.h"

namespace {

constexpr int FirstYear = 2005, LastYear = 2023;

// One plane's reply in the service's hourly text form over the 19 years.
std::string HourlyResponse(int plane) {
  std::string text =
      "Latitude (decimal degrees):\t47.500\nLongitude (decimal degrees):\t19.040\n"
      "Elevation (m):\t105\nRadiation database:\tPVGIS-SARAH3\n\n\nSlope: 90 deg. \n"
      "Azimuth: 0 deg. \ntime,Gb(i),Gd(i),Gr(i),H_sun,T2m,WS10m,Int\n";
  orvex::bench::ForEachDay(FirstYear, LastYear, [&](int, int month, int, const std::string& date) {
    for (int h = 0; h < 24; ++h) {
      const bool day = h > 5 && h < 19;
      text += fmt::format("{}:{:02}10,{:.2f},{:.2f},{:.2f},{:.2f},{:.2f},{:.2f},0.0\n", date, h,
                          day ? 123.45 + plane : 0.0, day ? 67.89 : 0.0, day ? 1.23 : 0.0,
                          day ? 35.5 : 0.0, month * 2.0 - 8 + h * 0.3, 3.21);
    }
  });
  text += "\nPVGIS (c) European Union, 2001-2024";
  return text;
}

const std::vector<std::string>& Responses() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> responses;
    for (int p = 0; p < orvex::PlaneCount; ++p) responses.push_back(HourlyResponse(p));
    return responses;
  }();
  return all;
}

orvex::TPVGISMetData ReadSet() {
  orvex::TPVGISMetData data;
  data.DataType = orvex::DataTypeDaily;
  const std::vector<std::string>& responses = Responses();
  orvex::ReadPlaneLines(data, responses[0], orvex::HorizontalPlane);
  for (int p = 0; p < orvex::VerticalPlaneCount; ++p)
    orvex::ReadPlaneLines(data, responses[static_cast<size_t>(p + 1)], p);
  return data;
}

void ReadNineteenYears(benchmark::State& state) {
  Responses();  // built once, outside the timing
  for (auto _ : state) {
    orvex::TPVGISMetData data = ReadSet();
    benchmark::DoNotOptimize(data.Days.data());
  }
}

void ClimateTableOfNineteenYears(benchmark::State& state) {
  const orvex::TPVGISMetData data = ReadSet();
  orvex::TDegreeHourOptions options;
  options.HourlyLimit = state.range(0) != 0;
  for (auto _ : state) {
    const orvex::TClimateTable table = orvex::CalcClimateTable(data, options);
    benchmark::DoNotOptimize(table.Year);
  }
}

// On a machine shared with other work the fastest of several repetitions is the steadiest
// figure (--benchmark_repetitions=N shows it as _min).
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

BENCHMARK(ReadNineteenYears)->ComputeStatistics("min", Fastest)->Unit(benchmark::kMillisecond);
BENCHMARK(ClimateTableOfNineteenYears)
    ->ArgName("hourly")
    ->Arg(0)
    ->Arg(1)
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
