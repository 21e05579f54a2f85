// Reading a 10-year hourly response for 13 planes against a plain line split of the same bytes;
// ReadAgainstSplit gives the ratio of the two, which the reading is to keep within 2.5.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>

#include <string>
#include <vector>
#include "bench_days.h"

#include "pvgis/readers.h"

namespace {

// One plane's response in the service's hourly text form: header, 10 years of hours, legend.
std::string HourlyResponse(int plane) {
  std::string text =
      "Latitude (decimal degrees):\t47.500\nLongitude (decimal degrees):\t19.040\n"
      "Elevation (m):\t105\nRadiation database:\tPVGIS-SARAH\n\n\nSlope: 90 deg. \n"
      "Azimuth: 0 deg. \ntime,Gb(i),Gd(i),Gr(i),H_sun,T2m,WS10m,Int\n";
  orvex::bench::ForEachDay(2005, 2014, [&](int, int, int, const std::string& date) {
    for (int h = 0; h < 24; ++h) {
      const bool day = h > 5 && h < 19;
      text += fmt::format("{}:{:02}10,{:.2f},{:.2f},{:.2f},{:.2f},{:.2f},{:.2f},0.0\n", date, h,
                          day ? 123.45 + plane : 0.0, day ? 67.89 : 0.0, day ? 1.23 : 0.0,
                          day ? 35.5 : 0.0, 12.34, 3.21);
    }
  });
  text +=
      "\nGb(i): Beam (direct) irradiance on the inclined plane (plane of the array) (W/m2)\n"
      "\n\n\nPVGIS (c) European Union, 2001-2022";
  return text;
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The 13 replies with LF line ends (crLf 0) or with CR LF, as the service sends them.
const std::vector<std::string>& Responses(int64_t crLf = 0) {
  static const std::vector<std::string> responses[2] = {
      [] {
        std::vector<std::string> all;
        for (int p = 0; p < 13; ++p) all.push_back(HourlyResponse(p));
        return all;
      }(),
      [] {
        std::vector<std::string> all;
        for (int p = 0; p < 13; ++p) all.push_back(WithCrLf(HourlyResponse(p)));
        return all;
      }()};
  return responses[crLf != 0];
}

size_t Bytes(int64_t crLf) {
  size_t n = 0;
  for (const std::string& r : Responses(crLf)) n += r.size();
  return n;
}

// The floor: the replies' lines found with memchr and nothing else.
size_t SplitLines(const std::vector<std::string>& responses) {
  size_t lines = 0;
  for (const std::string& r : responses) {
    const char* p = r.data();
    const char* end = p + r.size();
    while (const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
      ++lines;
      p = static_cast<const char*>(lf) + 1;
    }
  }
  return lines;
}

void LineSplitMemchr(benchmark::State& state) {
  Responses();  // built once, outside the timing
  Responses(1);
  for (auto _ : state) benchmark::DoNotOptimize(SplitLines(Responses(state.range(0))));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(state.range(0))));
}

// The days of the horizontal reply: the first reading, which creates the set's days.
orvex::TPVGISMetData DaysOf(const std::string& horizontal) {
  orvex::TPVGISMetData data;
  data.DataType = orvex::DataTypeDaily;
  orvex::ReadPlaneLines(data, horizontal, orvex::HorizontalPlane);
  return data;
}

// The twelve vertical replies into the days already there.
void ReadVerticals(orvex::TPVGISMetData& data, const std::vector<std::string>& responses) {
  for (int p = 0; p < 12; ++p)
    orvex::ReadPlaneLines(data, responses[static_cast<size_t>(p + 1)], p);
}

void ReadThirteenPlanes(benchmark::State& state) {
  Responses();
  Responses(1);
  for (auto _ : state) {
    const std::vector<std::string>& responses = Responses(state.range(0));
    orvex::TPVGISMetData data = DaysOf(responses[0]);
    ReadVerticals(data, responses);
    benchmark::DoNotOptimize(data.Days.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bytes(state.range(0))));
}

// The reading against the split as one figure: each round times the split and the reading of
// the same bytes one right after the other, so that a busy minute of a shared machine slows
// both and leaves their ratio. ratio_median is the median of the rounds' ratios; ratio_of_min
// the fastest reading over the fastest split.
void ReadAgainstSplit(benchmark::State& state) {
  const std::vector<std::string>& responses = Responses(state.range(0));
  using TClock = std::chrono::steady_clock;
  std::vector<double> splits, reads;
  for (auto _ : state) {
    const TClock::time_point start = TClock::now();
    benchmark::DoNotOptimize(SplitLines(responses));
    const TClock::time_point split = TClock::now();
    orvex::TPVGISMetData data = DaysOf(responses[0]);
    ReadVerticals(data, responses);
    benchmark::DoNotOptimize(data.Days.data());
    const TClock::time_point read = TClock::now();
    splits.push_back(std::chrono::duration<double>(split - start).count());
    reads.push_back(std::chrono::duration<double>(read - split).count());
  }
  if (reads.empty()) return;
  std::vector<double> ratios(reads.size());
  std::transform(reads.begin(), reads.end(), splits.begin(), ratios.begin(), std::divides<>());
  std::sort(ratios.begin(), ratios.end());
  state.counters["ratio_median"] = ratios[ratios.size() / 2];
  state.counters["ratio_of_min"] = *std::min_element(reads.begin(), reads.end()) /
                                   *std::min_element(splits.begin(), splits.end());
}

// The two parts of ReadThirteenPlanes apart: the horizontal reply, which creates the days, and
// the twelve vertical ones, which fill three numbers of each hour of those days.
void ReadHorizontalPlane(benchmark::State& state) {
  const std::string& horizontal = Responses(state.range(0))[0];
  for (auto _ : state) {
    orvex::TPVGISMetData data = DaysOf(horizontal);
    benchmark::DoNotOptimize(data.Days.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * horizontal.size()));
}

void ReadVerticalPlanes(benchmark::State& state) {
  const std::vector<std::string>& responses = Responses(state.range(0));
  // The days, created once outside the timing; each round fills them again.
  orvex::TPVGISMetData data = DaysOf(responses[0]);
  for (auto _ : state) {
    ReadVerticals(data, responses);
    benchmark::DoNotOptimize(data.Days.data());
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * (Bytes(state.range(0)) - responses[0].size())));
}

// On a machine shared with other work the fastest of several repetitions is the steadiest
// figure (--benchmark_repetitions=N shows it as _min).
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}

// Each reading with LF (crlf 0) and with CR LF line ends, its fastest repetition reported.
void BothLineEnds(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("crlf")
      ->Arg(0)
      ->Arg(1)
      ->ComputeStatistics("min", Fastest)
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(LineSplitMemchr)->Apply(BothLineEnds);
BENCHMARK(ReadThirteenPlanes)->Apply(BothLineEnds);
BENCHMARK(ReadAgainstSplit)->Apply(BothLineEnds);
BENCHMARK(ReadHorizontalPlane)->Apply(BothLineEnds);
BENCHMARK(ReadVerticalPlanes)->Apply(BothLineEnds);

}  // namespace

BENCHMARK_MAIN();
