/*
 * Pins the Hungarian texts for bad statuses, oversized replies and failed transfers letter for
 * letter, together with the reading of a status line and the blanking of URLs in a text. The
 * functions take plain values and return text, so the tests need neither a client nor a server.
 */
#include "net/transfer_messages.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(StatusMessage, NamesTheStatusAndTheReasonWhenThereIsOne) {
  EXPECT_EQ(StatusMessage(500, "Internal Server Error"),
            "A szerver hibát jelzett: HTTP 500 Internal Server Error");
  EXPECT_EQ(StatusMessage(404, ""), "A szerver hibát jelzett: HTTP 404");
  // A reason of nothing but whitespace counts as none, so no blank trails the number.
  EXPECT_EQ(StatusMessage(503, " \r\n"), "A szerver hibát jelzett: HTTP 503");
}

TEST(TooLargeMessage, GivesWholeMebibytesOrBytes) {
  EXPECT_EQ(TooLargeMessage(std::size_t{256} << 20), "A válasz túl nagy (több mint 256 MiB).");
  EXPECT_EQ(TooLargeMessage(std::size_t{1} << 20), "A válasz túl nagy (több mint 1 MiB).");
  EXPECT_EQ(TooLargeMessage(1000), "A válasz túl nagy (több mint 1000 bájt).");
  // One byte above 1 MiB is no whole number of mebibytes, so the exact byte count is given.
  EXPECT_EQ(TooLargeMessage((std::size_t{1} << 20) + 1),
            "A válasz túl nagy (több mint 1048577 bájt).");
}

// Hungarian first; the library's English words follow in parentheses.
TEST(TransferFailureMessage, FramesTheLibraryTextInHungarian) {
  // The newline ending the timeout detail is trimmed, and an empty detail drops the parentheses as
  // well.
  const struct {
    TTransferFailure Failure;
    const char* Detail;
    const char* Expected;
  } cases[] = {
      {TTransferFailure::Timeout, "Operation timed out\n", "Időtúllépés (Operation timed out)"},
      {TTransferFailure::Tls, "SSL certificate problem",
       "A biztonságos kapcsolat nem jött létre (SSL certificate problem)"},
      {TTransferFailure::Connect, "Connection refused",
       "A kapcsolat nem jött létre (Connection refused)"},
      {TTransferFailure::ConnectionLost, "Empty reply from server",
       "A kapcsolat megszakadt (Empty reply from server)"},
      {TTransferFailure::Redirects, "Maximum (5) redirects followed",
       "Túl sok átirányítás (Maximum (5) redirects followed)"},
      {TTransferFailure::Other, "", "Hálózati hiba"},
  };
  for (const auto& c : cases) EXPECT_EQ(TransferFailureMessage(c.Failure, c.Detail), c.Expected);
}

TEST(ReasonPhrase, TakesWhatFollowsTheStatusCode) {
  // HTTP/2 status lines carry no reason, and a header line is no status line; both give an empty
  // text.
  const struct {
    const char* Line;
    const char* Expected;
  } cases[] = {
      {"HTTP/1.1 404 Not Found\r\n", "Not Found"},
      {"HTTP/1.1 429 Too Many Requests\r\n", "Too Many Requests"},
      {"HTTP/1.0 200 OK\n", "OK"},
      {"HTTP/2 500\r\n", ""},
      {"HTTP/1.1 500 \r\n", ""},
      {"Content-Type: text/plain\r\n", ""},
      {"\r\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReasonPhrase(c.Line), c.Expected) << c.Line;
}

TEST(WithoutUrl, BlanksTheUrlAndItsQuery) {
  const std::string url = "https://example.org/geocoding/v1/address?key=SECRET&location=x";
  EXPECT_EQ(WithoutUrl("failed for " + url + " twice " + url, url), "failed for … twice …");
  // The query is blanked on its own too, because it holds the key even when the rest of the URL is
  // absent.
  EXPECT_EQ(WithoutUrl("bad query key=SECRET&location=x", url), "bad query …");
  EXPECT_EQ(WithoutUrl("Connection refused", url), "Connection refused");
  // This URL has no query, and the empty part must not match anywhere in the text.
  EXPECT_EQ(WithoutUrl("no query here", "https://example.org/"), "no query here");
}

}  // namespace
}  // namespace orvex
