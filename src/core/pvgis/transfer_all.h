#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/http_client.h"

namespace orvex {

class TTransferAll;

// A function that returns the results of the URLs it is given, in their order.
template <typename F>
concept TCollectingTransfer =
    !std::same_as<std::remove_cvref_t<F>, TTransferAll> &&
    std::is_invocable_r_v<std::vector<THttpResult>, F&, const std::vector<std::string>&>;

// A function that hands each result of the URLs it is given to a sink as its transfer ends.
template <typename F>
concept THandingTransfer =
    !std::same_as<std::remove_cvref_t<F>, TTransferAll> &&
    !std::is_invocable_v<F&, const std::vector<std::string>&> &&
    std::is_invocable_v<F&, const std::vector<std::string>&, const TResultSink&>;

// Runs the given transfers. The window runs them in parallel under a progress dialog; tests and
// the command line run them directly. Called with URLs alone it returns the results in their
// order; called with a sink it hands each result on as its transfer ends (THttpClient::GetEach),
// so that a reader taking them one by one never holds every reply of a large download at once.
//
// Made from either kind of function, implicitly as a lambda is: one that hands results to a
// sink, or one that returns them all (a test's canned replies), whose results then reach a sink
// in order once all are in.
class TTransferAll {
 public:
  using TUrls = std::vector<std::string>;

  TTransferAll() = default;

  template <TCollectingTransfer F>
  TTransferAll(F collect)
      : Each_([collect = std::move(collect)](const TUrls& urls, const TResultSink& each) mutable {
          std::vector<THttpResult> results = collect(urls);
          results.resize(urls.size());  // a short answer: the rest are failed transfers
          for (std::size_t i = 0; i < results.size(); ++i) each(i, std::move(results[i]));
        }) {}

  template <THandingTransfer F>
  TTransferAll(F each) : Each_(std::move(each)) {}

  std::vector<THttpResult> operator()(const TUrls& urls) const {
    std::vector<THttpResult> results(urls.size());
    Each_(urls, [&results](std::size_t index, THttpResult&& result) {
      if (index < results.size()) results[index] = std::move(result);
    });
    return results;
  }

  void operator()(const TUrls& urls, const TResultSink& each) const { Each_(urls, each); }

  explicit operator bool() const { return static_cast<bool>(Each_); }

 private:
  std::function<void(const TUrls&, const TResultSink&)> Each_;
};

}  // namespace orvex
