#include "net/request_limiter.h"

#include <algorithm>

namespace orvex {

namespace {
// A transfer waiting for a running place asks again this soon: the place is freed by another
// thread, which has no way to wake this one's poll.
constexpr std::chrono::milliseconds RunningRecheck{5};
}  // namespace

TRequestLimiter::TRequestLimiter(TNow now) : Now_(std::move(now)) {}

void TRequestLimiter::Configure(int perSecond, int parallel) {
  const std::lock_guard lock(Mutex_);
  PerSecond_ = std::clamp(perSecond, 1, MaxRequestsPerSecondLimit);
  Parallel_ = static_cast<std::size_t>(std::max(1, parallel));
}

std::optional<TRequestLimiter::TTime> TRequestLimiter::TryStart() {
  const std::lock_guard lock(Mutex_);
  const TTime now = Now_();
  if (now < PausedUntil_) return PausedUntil_;
  // A start a whole window ago or earlier no longer shares a window with one made now.
  while (!Starts_.empty() && Starts_.front() + RequestWindow <= now) Starts_.pop_front();
  if (Starts_.size() >= static_cast<std::size_t>(PerSecond_))
    return Starts_[Starts_.size() - static_cast<std::size_t>(PerSecond_)] + RequestWindow;
  if (Running_ >= Parallel_) return now + RunningRecheck;
  Starts_.push_back(now);
  ++Running_;
  return std::nullopt;
}

void TRequestLimiter::Finish() {
  const std::lock_guard lock(Mutex_);
  if (Running_ > 0) --Running_;
}

void TRequestLimiter::PauseUntil(TTime until) {
  const std::lock_guard lock(Mutex_);
  PausedUntil_ = std::max(PausedUntil_, until);
}

int TRequestLimiter::PerSecond() const {
  const std::lock_guard lock(Mutex_);
  return PerSecond_;
}

std::size_t TRequestLimiter::RunningNow() const {
  const std::lock_guard lock(Mutex_);
  return Running_;
}

TRequestLimiter& ProcessRequestLimiter() {
  static TRequestLimiter limiter;
  return limiter;
}

}  // namespace orvex
