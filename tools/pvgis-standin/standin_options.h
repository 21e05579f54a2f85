#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace standin {

enum class TFailMode {
  Status500,
  Status429,
  Close,
  Html200,
  Json200,
  Empty200,
  Escape500,
  Drip,
  BigChunked,
  GzipBomb,
  RedirectLoop,
  RedirectToHttp
};

struct TStandinOptions {
  std::string Host = "127.0.0.1";
  int Port = 0;  // 0: any free port
  std::string CertFile;
  std::string KeyFile;
  int Threads = 64;
  int LatencyMilliseconds = 0;
  int FailNth = 0;  // 1-based request number; 0: none
  std::string FailPath;
  TFailMode FailMode = TFailMode::Status500;
  std::optional<std::size_t> TruncateBytes;
  bool Garbage = false;
  int OversizeMebibytes = 0;
  bool NeverAnswer = false;
  std::string ReplayDir;
  std::string LogFile;
  bool LogTimes = false;  // each log line ends with a tab and the arrival in ms since the start
  std::string GeocodingKey = "TESTKEY0123456789TESTKEY01234567";
  bool CurrentNamesOnly = false;  // /api/ refuses the database names of older releases
};

// Exits the process (with CLI11's message) on --help or bad arguments.
TStandinOptions ParseStandinOptions(int argc, char** argv);

}  // namespace standin
