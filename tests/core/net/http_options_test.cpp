/*
 * Checks that HttpOptionsFrom copies the timeouts, the CA file and the user agent into the HTTP
 * options, and that a timeout of zero or less leaves the default in place.
 */
#include <gtest/gtest.h>

#include "net/http_client.h"

namespace orvex {
namespace {

TEST(HttpOptionsFrom, TakesTimeoutsCAFileAndTheGivenUserAgent) {
  TSettings settings;
  settings.ConnectTimeoutSeconds = 7;
  settings.TransferTimeoutSeconds = 90;
  settings.CAFile = "/etc/orvex/ca.pem";
  const THttpOptions options = HttpOptionsFrom(settings, "Orvex/9.99");
  EXPECT_EQ(options.UserAgent, "Orvex/9.99");
  EXPECT_EQ(options.ConnectTimeoutSeconds, 7);
  EXPECT_EQ(options.TransferTimeoutSeconds, 90);
  EXPECT_EQ(options.CAFile, "/etc/orvex/ca.pem");
}

TEST(HttpOptionsFrom, KeepsTheDefaultTimeoutsForNonPositiveSettings) {
  // Comparing with a default-built object instead of fixed numbers lets the defaults change
  // without breaking this test.
  const THttpOptions defaults;
  for (int value : {0, -1}) {
    TSettings settings;
    settings.ConnectTimeoutSeconds = value;
    settings.TransferTimeoutSeconds = value;
    const THttpOptions options = HttpOptionsFrom(settings, "");
    EXPECT_EQ(options.ConnectTimeoutSeconds, defaults.ConnectTimeoutSeconds) << value;
    EXPECT_EQ(options.TransferTimeoutSeconds, defaults.TransferTimeoutSeconds) << value;
  }
}

}  // namespace
}  // namespace orvex
