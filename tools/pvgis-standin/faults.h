#pragma once
// Everything that happens to a request before and after its route: the request log, latency,
// the injected faults and the replay of recorded answers.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>

#include "standin_options.h"

namespace standin {

class TFaults {
 public:
  explicit TFaults(const TStandinOptions& options);
  const std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();

  // Pre-routing: Handled when the request was answered (or dropped) here.
  httplib::Server::HandlerResponse Before(const httplib::Request& req, httplib::Response& res);
  // Post-routing: the truncation of every body.
  void After(const httplib::Request& req, httplib::Response& res);

 private:
  void Log(const httplib::Request& req);
  bool ShouldFail(long number, const httplib::Request& req) const;
  void Fail(const httplib::Request& req, httplib::Response& res) const;
  void Replay(const httplib::Request& req, httplib::Response& res) const;

  const TStandinOptions Options;
  std::atomic<long> Requests{0};
  std::mutex LogMutex;
  std::ofstream LogStream;
  // Made before the stand-in listens: compressing takes a second or two.
  std::string GzipBomb;
};

// The file under --replay that answers a request target ("/api/seriescalc?lat=45..."): the
// target without its leading "/", every character other than a letter, digit, "." or "-"
// replaced by "_", and ".txt" appended.
std::string ReplayFileName(const std::string& target);

}  // namespace standin
