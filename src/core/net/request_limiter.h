#pragma once
// One gate for every transfer of the process: how many requests may start in any second, how
// many may run at once, and a pause that a 429 or 529 imposes on all of them.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "base/settings.h"

namespace orvex {

// The window the starts are counted in: a second and a margin, since a request reaches the
// service a little after it starts here, and late ones must not crowd into the next second there.
// The margin is also the rate given up: 20 starts per 1.05 s still allow 19 a second, where
// 1.1 s allowed no more than 18.2, below what a long batch run should reach.
inline constexpr std::chrono::milliseconds RequestWindow{1050};

class TRequestLimiter {
 public:
  using TTime = std::chrono::steady_clock::time_point;
  using TNow = std::function<TTime()>;

  // `now` is the clock the window slides on; tests give a clock of their own.
  explicit TRequestLimiter(TNow now = [] { return std::chrono::steady_clock::now(); });

  // At most `perSecond` starts in any RequestWindow (1..MaxRequestsPerSecondLimit), at most
  // `parallel` transfers running at once (at least 1).
  void Configure(int perSecond, int parallel);

  // Takes a start when the window, the running count and any pause allow it: nullopt, and the
  // transfer counts as running until Finish(). Otherwise the time to ask again.
  std::optional<TTime> TryStart();
  // A started transfer ended, or went to wait for a retry: its running place is free.
  void Finish();
  // The service said "later": nothing starts before `until`, whoever asks.
  void PauseUntil(TTime until);

  int PerSecond() const;
  std::size_t RunningNow() const;

 private:
  TNow Now_;
  mutable std::mutex Mutex_;
  int PerSecond_ = DefaultRequestsPerSecond;
  std::size_t Parallel_ = 4;
  std::size_t Running_ = 0;
  std::deque<TTime> Starts_;  // within the last second, oldest first
  TTime PausedUntil_{};
};

// The limiter every libcurl transfer of this process passes through.
TRequestLimiter& ProcessRequestLimiter();

}  // namespace orvex
