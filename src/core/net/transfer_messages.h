#pragma once
// The texts a failed transfer reports. Private to net/; kept apart from libcurl so that the
// wording can be checked without a network.
#include <cstddef>
#include <string>
#include <string_view>

namespace orvex {

enum class TTransferFailure {
  Connect,  // no connection: name resolution, refused, unreachable
  Tls,      // handshake or certificate verification
  Timeout,
  ConnectionLost,  // the peer went away before the answer was complete
  Redirects,
  InsecureRedirect,  // an https request sent elsewhere than https
  Other,
};

// "A szerver hibát jelzett: HTTP 500 Internal Server Error" (the reason when one arrived).
std::string StatusMessage(long status, std::string_view reason);
// "A válasz túl nagy (több mint 256 MiB)."
std::string TooLargeMessage(std::size_t maxBytes);
// Our own frame around the client library's own text.
std::string TransferFailureMessage(TTransferFailure failure, std::string_view detail);
std::string CancelledMessage();

// The reason phrase of a status line ("HTTP/1.1 404 Not Found\r\n" gives "Not Found");
// empty for anything else and for HTTP/2, which has none.
std::string ReasonPhrase(std::string_view statusLine);

// The message with every copy of the URL, and of its query, blanked: a query may carry an
// access key, and messages end up on screen.
std::string WithoutUrl(std::string message, std::string_view url);

}  // namespace orvex
