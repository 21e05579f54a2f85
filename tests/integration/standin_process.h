#pragma once
// pvgis-standin as a child process on a free port of 127.0.0.1, logging every request.
#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace orvex::test {

// Requests to 127.0.0.1 must not wander off to a proxy of the machine running the tests; child
// processes inherit this too.
void KeepLocalRequestsOffProxies();

class TStandin {
 public:
  // `arguments` go to the stand-in after --port 0 and --log; with `https` the URLs use https.
  explicit TStandin(const std::vector<std::string>& arguments = {}, bool https = false);
  ~TStandin();
  TStandin(const TStandin&) = delete;
  TStandin& operator=(const TStandin&) = delete;

  int Port() const { return Port_; }
  // Scheme, host and port before `target` ("/api/..."); `host` may be "localhost".
  std::string Url(std::string_view target, std::string_view host = "127.0.0.1") const;
  // One line per request received so far: "GET /api/seriescalc?...".
  std::vector<std::string> RequestLog() const;

 private:
  TTempDir Dir_;
  bool Https_ = false;
  pid_t Pid_ = -1;
  int Output_ = -1;
  int Port_ = 0;
};

}  // namespace orvex::test
