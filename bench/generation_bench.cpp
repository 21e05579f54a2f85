// The minimal correction with 50 planes on 15 June at latitude 47.4.
#include <benchmark/benchmark.h>
#include <cmath>

#include "solar/generation.h"

namespace {

void MinimalCorrectionFiftyPlanes(benchmark::State& state) {
  const orvex::TSunPositions sun = orvex::GenerationSunPositions(6, 15, 47.4f);
  std::vector<orvex::TPlane> planes;
  // Counts kept planes, not rows, so i can pass 50 when rows are dropped. Tilt cycles through 0 to
  // 90 in steps of 15 while orientation steps by 37 modulo 360; i = 10 gives tilt 45, orientation
  // 10.
  for (int i = 0; planes.size() < 50; ++i) {
    const float tilt = static_cast<float>((i % 7) * 15);
    const float orientation = static_cast<float>((i * 37) % 360);
    // 0.0174533 turns degrees into radians. A flat plane gets 180; a vertical one gets 240 at
    // orientation 180 and 120 at 0.
    const double value =
        180 + 60 * std::cos((orientation - 180) * 0.0174533) * std::sin(tilt * 0.0174533);
    auto plane = orvex::ReadPlaneRow(std::to_string(orientation), std::to_string(tilt),
                                     std::to_string(value), 24, i + 1, sun);
    bool duplicate = false;
    for (const auto& other : planes) duplicate = duplicate || orvex::SamePlane(other, *plane);
    if (!duplicate) planes.push_back(*plane);
  }
  const auto solved = orvex::SolvePlaneModel(planes, static_cast<int>(sun.Azimuths.size()));
  for (auto _ : state) {
    // A fresh copy each round gives every round the same starting point; the copy is timed, the
    // solve above is not.
    orvex::TPlaneModel model = *solved;
    // Start off the optimum so that the search has work to do.
    for (double& v : model.DirectValues) v = std::round(v) + 3;
    orvex::MinimalCorrection(planes, model, 24);
    benchmark::DoNotOptimize(model.DiffuseSky);
  }
}

BENCHMARK(MinimalCorrectionFiftyPlanes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
