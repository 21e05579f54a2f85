/*
 * Turns the outcome of a transfer into the text a user reads. Status lines, library messages and
 * size limits come in raw, are trimmed where they need it, and are set into the program's own
 * message frames. The functions keep no state and can be called in any order, but WithoutUrl works
 * only on a finished text, so it belongs after the message is built.
 */
#include "net/transfer_messages.h"

#include <fmt/format.h>

#include "base/messages.h"

namespace orvex {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// An empty `what` is found at every position, so without the early return the loop would not end.
// Each search resumes behind the inserted text, so a `with` that contains `what` is not replaced
// again.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::string StatusMessage(long status, std::string_view reason) {
  reason = Trimmed(reason);
  if (reason.empty()) return Msg(TMsg::ServerErrorStatus, status);
  return Msg(TMsg::ServerErrorStatusReason, status, reason);
}

std::string TooLargeMessage(std::size_t maxBytes) {
  constexpr std::size_t mebibyte = std::size_t{1} << 20;
  // Only a whole number of MiB is shown as MiB: 256 << 20 gives 256, while 1572864 (one and a
  // half) is given in bytes, so the stated limit is exact.
  if (maxBytes >= mebibyte && maxBytes % mebibyte == 0)
    return Msg(TMsg::ReplyTooLargeMiB, maxBytes / mebibyte);
  return Msg(TMsg::ReplyTooLargeBytes, maxBytes);
}

std::string TransferFailureMessage(TTransferFailure failure, std::string_view detail) {
  TMsg frame = TMsg::NetworkError;
  switch (failure) {
    case TTransferFailure::Connect:
      frame = TMsg::ConnectFailed;
      break;
    case TTransferFailure::Tls:
      frame = TMsg::TlsFailed;
      break;
    case TTransferFailure::Timeout:
      frame = TMsg::TimedOut;
      break;
    case TTransferFailure::ConnectionLost:
      frame = TMsg::ConnectionLost;
      break;
    case TTransferFailure::Redirects:
      frame = TMsg::TooManyRedirects;
      break;
    case TTransferFailure::InsecureRedirect:
      frame = TMsg::InsecureRedirect;
      break;
    case TTransferFailure::Other:
      break;
  }
  detail = Trimmed(detail);
  if (detail.empty()) return std::string(Text(frame));
  // Our words first; the library's own English words follow for whoever looks them up.
  return fmt::format("{} ({})", Text(frame), detail);
}

std::string CancelledMessage() { return std::string(Text(TMsg::Cancelled)); }

std::string ReasonPhrase(std::string_view statusLine) {
  statusLine = Trimmed(statusLine);
  if (!statusLine.starts_with("HTTP/")) return {};
  const auto afterVersion = statusLine.find(' ');
  if (afterVersion == std::string_view::npos) return {};
  // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 bound the status, and the rest is the
  // reason. "HTTP/2 200" has no second space and gives an empty string.
  const auto afterStatus = statusLine.find(' ', afterVersion + 1);
  if (afterStatus == std::string_view::npos) return {};
  return std::string(Trimmed(statusLine.substr(afterStatus + 1)));
}

std::string WithoutUrl(std::string message, std::string_view url) {
  // The whole URL goes first: blanking the query before it would change the text, and the URL
  // would no longer match.
  ReplaceAll(message, url, "…");
  if (const auto query = url.find('?'); query != std::string_view::npos)
    ReplaceAll(message, url.substr(query + 1), "…");
  return message;
}

}  // namespace orvex
