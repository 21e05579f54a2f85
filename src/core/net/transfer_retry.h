#pragma once
// When a transfer is tried again. Private to net/.
#include <chrono>

namespace orvex {

// 429 (too many requests) and 529 (PVGIS: overloaded) say "later"; every other status is final.
bool IsRetryStatus(long status);

// The wait before retry number `retry` (1 for the first): the server's Retry-After when it
// gave one (capped, so a hostile or confused server cannot park us for hours), else the first
// wait doubled for each earlier retry.
std::chrono::milliseconds RetryWait(int retry, long retryAfterSeconds, long firstWaitMilliseconds);

inline constexpr long MaxRetryAfterSeconds = 60;

}  // namespace orvex
