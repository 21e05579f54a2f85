/*
 * Decides whether a status deserves another try and how long to wait before it.
 */
#include "net/transfer_retry.h"

#include <algorithm>

namespace orvex {

bool IsRetryStatus(long status) { return status == 429 || status == 529; }

std::chrono::milliseconds RetryWait(int retry, long retryAfterSeconds, long firstWaitMilliseconds) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  if (retryAfterSeconds > 0) return seconds(std::min(retryAfterSeconds, MaxRetryAfterSeconds));
  // The doubling stops at the same cap as Retry-After.
  const long long cap = MaxRetryAfterSeconds * 1000LL;
  long long wait = std::max(0L, firstWaitMilliseconds);
  // With a first wait of 1000, retry 3 waits 4000 ms; retry 7 reaches 64000 and is cut to 60000.
  // Stopping at the cap also keeps a large `retry` from overflowing.
  for (int i = 1; i < retry && wait < cap; ++i) wait *= 2;
  return milliseconds(std::min(wait, cap));
}

}  // namespace orvex
