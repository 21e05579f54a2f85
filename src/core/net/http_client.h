#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/settings.h"

namespace orvex {

// What the caller made of a reply once it had read the replies of its call together.
enum class TReplyVerdict { Accepted, Refused };

// The outcome of one transfer. On failure `Error` holds a short human-readable message (never
// the request URL, which may carry an access key) and `Body` what arrived before the failure.
struct THttpResult {
  bool Ok = false;
  bool Cancelled = false;  // by the user
  long Status = 0;         // HTTP status, 0 when none arrived
  std::string Body;
  std::string Error;
  bool StoppedBySibling = false;  // ended because another transfer of the same call failed
  // Set by a layer that keeps replies (the disk cache): told whether the reply was used whole.
  // Never called when the caller gave up for another reason (a cancel, a failed transfer).
  std::function<void(TReplyVerdict)> Settle = nullptr;
};

// Takes the result of the transfer of `index` (in the call's URLs) as soon as it ended, on the
// thread that made the call. Every index comes once, in any order.
using TResultSink = std::function<void(std::size_t index, THttpResult&& result)>;

// Called after each finished transfer with the number finished so far, and also every few
// hundred milliseconds with an unchanged number while transfers run or wait for a retry, so that
// a cancel takes effect promptly. Returning false cancels the transfers still running or waiting.
using TTransferProgress = std::function<bool(int finished)>;

// Moves bytes; knows nothing of PVGIS or of the window. Implementations must be safe to call
// from a worker thread (one call at a time per client).
class THttpClient {
 public:
  virtual ~THttpClient() = default;

  virtual THttpResult Get(const std::string& url) = 0;
  // POST of an empty multipart form.
  virtual THttpResult PostEmptyForm(const std::string& url) = 0;
  // The same with a reply of at most `maxBytes` (a transfer going beyond it ends as too large,
  // below the client's own cap), reporting to `progress` so that the caller can cancel it while
  // it waits.
  virtual THttpResult PostEmptyForm(const std::string& url, std::size_t maxBytes,
                                    const TTransferProgress& progress) = 0;
  // All URLs, at most `parallel` at once, each result handed to `each` as its transfer ends, so
  // that a caller reading the replies one by one never holds them all. The first failure ends
  // the transfers still running or waiting (they come back StoppedBySibling): the callers need
  // all or nothing, and waiting on the rest would only delay the message. An exception thrown by
  // `each` ends them too, and goes on to the caller.
  virtual void GetEach(const std::vector<std::string>& urls, int parallel,
                       const TTransferProgress& progress, const TResultSink& each) = 0;
  // The same, the results collected in the order of `urls`.
  std::vector<THttpResult> GetAll(const std::vector<std::string>& urls, int parallel,
                                  const TTransferProgress& progress) {
    std::vector<THttpResult> results(urls.size());
    GetEach(urls, parallel, progress, [&results](std::size_t index, THttpResult&& result) {
      if (index < results.size()) results[index] = std::move(result);
    });
    return results;
  }
};

struct THttpOptions {
  long ConnectTimeoutSeconds = 30;
  long TransferTimeoutSeconds = 600;
  std::string CAFile;  // empty: the system store; else only it
  // The replies of one call together; a transfer that would go beyond it ends as too large.
  std::size_t MaxResponseBytes = std::size_t{256} << 20;
  std::size_t MaxErrorBodyBytes = std::size_t{64} << 10;  // of a 4xx/5xx reply, the rest dropped
  long LowSpeedBytesPerSecond = 10;  // slower than this for LowSpeedSeconds fails a transfer
  long LowSpeedSeconds = 30;
  long TotalTimeoutSeconds = 600;          // one call as a whole, however many rounds it takes
  int MaxRetries = 3;                      // for 429 and 529 only
  long FirstRetryWaitMilliseconds = 1000;  // doubled each time, unless Retry-After
  std::string UserAgent;                   // empty: "Orvex"
  // For the whole process (ProcessRequestLimiter): starts in any one second, transfers at once.
  int MaxRequestsPerSecond = DefaultRequestsPerSecond;
  int ParallelTransfers = 4;
  std::string Accept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
};

// The program passes its own name and version as `userAgent` (the transport knows neither).
THttpOptions HttpOptionsFrom(const TSettings& settings, std::string userAgent);

// The libcurl client (TLS with certificate and host-name verification, proxy environment
// honoured).
std::unique_ptr<THttpClient> MakeCurlHttpClient(const THttpOptions& options);

}  // namespace orvex
