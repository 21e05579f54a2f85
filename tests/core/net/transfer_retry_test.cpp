#include "net/transfer_retry.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

using std::chrono::milliseconds;

TEST(IsRetryStatus, OnlyTooManyRequestsAndOverloaded) {
  for (long status : {429L, 529L}) EXPECT_TRUE(IsRetryStatus(status)) << status;
  for (long status : {0L, 200L, 408L, 500L, 502L, 503L, 504L})
    EXPECT_FALSE(IsRetryStatus(status)) << status;
}

TEST(RetryWait, HonoursRetryAfterUpToTheCapElseDoubles) {
  const struct {
    int Retry;
    long RetryAfter;
    long FirstWait;
    milliseconds Expected;
  } cases[] = {
      {1, 3, 1000, milliseconds{3000}},      // the server's word wins
      {3, 1, 1000, milliseconds{1000}},      // also on later retries
      {1, 3600, 1000, milliseconds{60000}},  // but not beyond the cap
      {1, 0, 1000, milliseconds{1000}},     {2, 0, 1000, milliseconds{2000}},
      {3, 0, 1000, milliseconds{4000}},     {3, 0, 250, milliseconds{1000}},
      {30, 0, 1000, milliseconds{60000}},  // doubling stops at the cap, without overflow
      {1, 0, -5, milliseconds{0}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RetryWait(c.Retry, c.RetryAfter, c.FirstWait), c.Expected)
        << c.Retry << " " << c.RetryAfter << " " << c.FirstWait;
}

}  // namespace
}  // namespace orvex
