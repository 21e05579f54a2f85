#include "net/request_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvex {
namespace {

using std::chrono::milliseconds;
using TTime = TRequestLimiter::TTime;

// A clock the test moves by hand.
struct TFakeClock {
  TTime Now{};
  TRequestLimiter::TNow Fn() {
    return [this] { return Now; };
  }
};

// The most starts that fall in any half-open window [t, t + 1 s).
size_t MostInAnySecond(std::vector<TTime> starts) {
  std::sort(starts.begin(), starts.end());
  size_t most = 0;
  for (size_t i = 0, j = 0; i < starts.size(); ++i) {
    while (starts[i] - starts[j] >= std::chrono::seconds(1)) ++j;
    most = std::max(most, i - j + 1);
  }
  return most;
}

// Transfers asking as often as they may (every millisecond, or at the time the limiter names),
// each running `runFor` before it finishes.
std::vector<TTime> Drive(TRequestLimiter& limiter, TFakeClock& clock, int requests,
                         milliseconds runFor) {
  std::vector<TTime> starts, running;
  const TTime end = clock.Now + std::chrono::minutes(5);
  while (static_cast<int>(starts.size()) < requests && clock.Now < end) {
    for (auto it = running.begin(); it != running.end();) {
      if (*it + runFor <= clock.Now) {
        limiter.Finish();
        it = running.erase(it);
      } else {
        ++it;
      }
    }
    const std::optional<TTime> wait = limiter.TryStart();
    if (!wait) {
      starts.push_back(clock.Now);
      running.push_back(clock.Now);
      continue;
    }
    EXPECT_GT(*wait, clock.Now);
    clock.Now += milliseconds(1);
  }
  return starts;
}

TEST(RequestLimiter, NeverMoreThanTheRateInAnySecondAndKeepsUpWithIt) {
  const struct {
    int PerSecond, Parallel;
    milliseconds RunFor;
    bool RateBinds;
  } cases[] = {
      {20, 4, milliseconds{0}, true},   // instant replies: the window alone holds them back
      {20, 4, milliseconds{50}, true},  // the stand-in's pace in the benchmark
      {30, 13, milliseconds{5}, true},
      {5, 1, milliseconds{300}, false},  // one at a time: slower than the rate allows
  };
  for (const auto& c : cases) {
    TFakeClock clock;
    clock.Now = TTime{} + std::chrono::hours(1);
    TRequestLimiter limiter(clock.Fn());
    limiter.Configure(c.PerSecond, c.Parallel);
    const TTime begin = clock.Now;
    const std::vector<TTime> starts = Drive(limiter, clock, 200, c.RunFor);
    ASSERT_EQ(starts.size(), 200u);
    const size_t most = MostInAnySecond(starts);
    EXPECT_LE(most, static_cast<size_t>(c.PerSecond)) << c.PerSecond;
    if (c.RateBinds) {
      EXPECT_EQ(most, static_cast<size_t>(c.PerSecond)) << c.PerSecond;
    }
    // Not slower than needed either: a full window each RequestWindow, the last one's starts in a
    // few replies of its beginning; or, one at a time, back to back.
    const double seconds = std::chrono::duration<double>(starts.back() - begin).count();
    const double run = std::chrono::duration<double>(c.RunFor).count();
    const double window = std::chrono::duration<double>(RequestWindow).count();
    const double pace =
        c.RateBinds ? (std::ceil(200.0 / c.PerSecond) - 1) * window +
                          (std::ceil(static_cast<double>(c.PerSecond) / c.Parallel) - 1) * run
                    : 200.0 / c.Parallel * run;
    EXPECT_LE(seconds, pace + 0.01) << c.PerSecond << "/" << c.Parallel;
  }
}

TEST(RequestLimiter, RunningTransfersCapAndFinishFreesAPlace) {
  TFakeClock clock;
  TRequestLimiter limiter(clock.Fn());
  limiter.Configure(30, 2);
  EXPECT_FALSE(limiter.TryStart());
  EXPECT_FALSE(limiter.TryStart());
  EXPECT_TRUE(limiter.TryStart()) << "a third at once";
  limiter.Finish();
  EXPECT_FALSE(limiter.TryStart());
  EXPECT_EQ(limiter.RunningNow(), 2u);
}

TEST(RequestLimiter, APauseHoldsEveryStartUntilItEnds) {
  TFakeClock clock;
  TRequestLimiter limiter(clock.Fn());
  limiter.Configure(20, 4);
  limiter.PauseUntil(clock.Now + milliseconds(1500));
  limiter.PauseUntil(clock.Now + milliseconds(500));  // a shorter pause does not cut it short
  const std::optional<TTime> wait = limiter.TryStart();
  ASSERT_TRUE(wait);
  EXPECT_EQ(*wait, clock.Now + milliseconds(1500));
  clock.Now += milliseconds(1499);
  EXPECT_TRUE(limiter.TryStart());
  clock.Now += milliseconds(1);
  EXPECT_FALSE(limiter.TryStart());
}

TEST(RequestLimiter, TheRateIsClampedToTheServicesLimit) {
  TFakeClock clock;
  TRequestLimiter limiter(clock.Fn());
  for (const auto& [asked, kept] : {std::pair{100, 30}, {0, 1}, {-3, 1}, {12, 12}}) {
    limiter.Configure(asked, 4);
    EXPECT_EQ(limiter.PerSecond(), kept) << asked;
  }
}

}  // namespace
}  // namespace orvex
