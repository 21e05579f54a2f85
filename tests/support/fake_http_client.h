#pragma once
#include <functional>
#include <string>
#include <vector>

#include "net/http_client.h"
#include "support/pvgis_text.h"

namespace orvex {

// Answers from a function of the URL and records every request, so tests can count network
// access and check the exact URLs.
class TFakeHttpClient : public THttpClient {
 public:
  std::function<THttpResult(const std::string& url)> Answer = [](const std::string&) {
    return THttpResult{true, false, 200, "", ""};
  };
  std::vector<std::string> Requests;
  std::vector<int> ParallelAsked;
  // The service names the place it answers for in the reply's header; canned replies are made
  // to name the place of the request, unless a test wants to see another place come back.
  bool NameAskedPlace = true;

  THttpResult Get(const std::string& url) override {
    Requests.push_back(url);
    THttpResult result = Answer(url);
    if (NameAskedPlace) result.Body = WithAskedPlace(url, std::move(result.Body));
    return result;
  }
  THttpResult PostEmptyForm(const std::string& url) override { return Get(url); }
  // The cap as the real client holds it: a longer answer fails.
  THttpResult PostEmptyForm(const std::string& url, std::size_t maxBytes,
                            const TTransferProgress&) override {
    THttpResult result = Get(url);
    if (result.Ok && result.Body.size() > maxBytes)
      return {false, false, result.Status, "", "too large"};
    return result;
  }
  // In the order of the URLs, each handed on as it is made.
  void GetEach(const std::vector<std::string>& urls, int parallel,
               const TTransferProgress& progress, const TResultSink& each) override {
    ParallelAsked.push_back(parallel);
    bool cancelled = false;
    for (size_t i = 0; i < urls.size(); ++i) {
      if (cancelled) {
        each(i, {false, true, 0, "", "Megszakítva"});
        continue;
      }
      each(i, Get(urls[i]));
      if (progress && !progress(static_cast<int>(i + 1))) cancelled = true;
    }
  }
};

inline THttpResult OkBody(std::string body) { return {true, false, 200, std::move(body), ""}; }
inline THttpResult Failure(std::string error, std::string body = "") {
  return {false, false, 500, std::move(body), std::move(error)};
}

}  // namespace orvex
