// The day computation from a loaded project: sun path fit and the hourly approximation.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "base/error.h"
#include "data/project_file.h"
#include "solar/approximation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  // The process id keeps fuzzers running side by side from overwriting each other's input.
  const std::string input = "/tmp/orvex-fuzz-" + std::to_string(getpid()) + "-day.xml";
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is loaded.
  std::ofstream(input, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  std::optional<orvex::TPVGISMetData> data;
  try {
    data = orvex::LoadProjectFile(input);
  } catch (const orvex::TOrvexError&) {
    // A refused file is an expected outcome; other exceptions still reach the fuzzer.
    return 0;
  }
  if (!data) return 0;
  int computed = 0;
  for (orvex::TPVGISMetDay& day : data->Days) {
    // Four days are computed at most, which bounds the time per input.
    if (++computed > 4) break;
    try {
      orvex::CalcSunPath(day, data->Latitude, data->DataType, '.',
                         [](std::string_view, std::string_view) {});
      (void)orvex::ApproximateDay(day);
    } catch (const orvex::TOrvexError&) {
    }
  }
  return 0;
}
