// Saving and loading a 10-year daily data set (3653 days, 13 planes) as a project file. Read
// LoadTenYears against XmllintStreamTenYears: libxml2's own streaming check of the same file
// (`xmllint --stream --noout`, a process of its own) is the floor; loading should stay within
// 1.5x of it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include "bench_days.h"

#include "data/project_file.h"

// POSIX leaves this declaration to the program; the spawn below uses it to hand the environment on
// to xmllint.
extern char** environ;

namespace {

// The values depend only on the hour and the plane, so both reading benchmarks save the same
// content before they start.
orvex::TPVGISMetData TenYears() {
  orvex::TPVGISMetData data;
  data.Latitude = 47.5f;
  data.Longitude = 19.04f;
  data.DatabaseName = "PVGIS-SARAH";
  data.FromYear = "2005";
  data.ToYear = "2014";
  orvex::bench::ForEachDay(2005, 2014, [&](int, int, int, const std::string& date) {
    orvex::TPVGISMetDay& day = data.Days.emplace_back();
    day.Date = date;
    day.Declination = 0.12345f;
    for (int h = 0; h < 24; ++h) {
      orvex::TPVGISMetHour& hour = day.HourRecords[static_cast<size_t>(h)];
      hour.Time = h + 0.16667f;
      hour.AirTemp = 12.34f + h * 0.1f;
      // Hours 6 to 18, 13 of the 24, get sun and plane values; the others keep the record's
      // defaults. At h = 6 the height is 10.5 and the azimuth -48.25.
      if (h < 6 || h > 18) continue;
      hour.SunHeight = 10.5f * (h - 5);
      hour.Azimut = -90.25f + h * 7;
      for (size_t p = 0; p < orvex::PlaneCount; ++p) {
        hour.IDIR[p] = 123.45f + static_cast<float>(p);
        hour.IDIFF[p] = 67.891f;
        hour.IReflected[p] = 1.2345f;
      }
    }
  });
  return data;
}

// The three benchmarks share this path, and each saves to it before reading the file or its size.
std::string FilePath() {
  return (std::filesystem::temp_directory_path() / "orvex-bench-project.xml").string();
}

void SaveTenYears(benchmark::State& state) {
  const orvex::TPVGISMetData data = TenYears();
  for (auto _ : state) orvex::SaveProjectFile(FilePath(), data);
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * std::filesystem::file_size(FilePath())));
}

void LoadTenYears(benchmark::State& state) {
  // Saved outside the timing, so that this benchmark also works when a filter runs it alone.
  orvex::SaveProjectFile(FilePath(), TenYears());
  for (auto _ : state) {
    auto loaded = orvex::LoadProjectFile(FilePath());
    benchmark::DoNotOptimize(loaded->Days.data());
  }
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * std::filesystem::file_size(FilePath())));
}

void XmllintStreamTenYears(benchmark::State& state) {
  orvex::SaveProjectFile(FilePath(), TenYears());
  std::string file = FilePath();
  std::string program = "xmllint", stream = "--stream", noout = "--noout";
  // posix_spawnp wants pointers to mutable characters and a null at the end, hence the named
  // strings above.
  char* argv[] = {program.data(), stream.data(), noout.data(), file.data(), nullptr};
  for (auto _ : state) {
    pid_t pid = -1;
    if (posix_spawnp(&pid, "xmllint", nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("xmllint is not installed (Debian package libxml2-utils)");
      break;
    }
    // The wait is part of the timed round, so the figure covers the child from its start to its
    // exit.
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("xmllint failed");
  }
}

BENCHMARK(SaveTenYears)->Unit(benchmark::kMillisecond);
// Wall time for both readers: the CPU time of this process would leave out the work done in the
// xmllint child.
BENCHMARK(LoadTenYears)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(XmllintStreamTenYears)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
