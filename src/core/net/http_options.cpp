#include "net/http_client.h"

#include <utility>

namespace orvex {

THttpOptions HttpOptionsFrom(const TSettings& settings, std::string userAgent) {
  THttpOptions options;
  options.UserAgent = std::move(userAgent);
  // A zero or negative time-out in the INI file would mean "wait forever" to libcurl; the
  // defaults stay instead, so a transfer always ends.
  if (settings.ConnectTimeoutSeconds > 0)
    options.ConnectTimeoutSeconds = settings.ConnectTimeoutSeconds;
  if (settings.TransferTimeoutSeconds > 0)
    options.TransferTimeoutSeconds = settings.TransferTimeoutSeconds;
  // The time-out of the settings bounds the whole download too: four rounds of a stalled
  // service must not add up to four times the wait the user chose.
  options.TotalTimeoutSeconds = options.TransferTimeoutSeconds;
  options.CAFile = settings.CAFile;
  options.MaxRequestsPerSecond = settings.MaxRequestsPerSecond;
  options.ParallelTransfers = settings.ParallelTransfers;
  return options;
}

}  // namespace orvex
