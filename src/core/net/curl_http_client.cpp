#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "base/messages.h"
#include "net/curl_handles.h"
#include "net/http_client.h"
#include "net/request_limiter.h"
#include "net/transfer_messages.h"
#include "net/transfer_retry.h"

namespace orvex {
namespace {

using TClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// While nothing finishes, the caller's progress callback still hears from us this often, so a
// cancel (or a long retry wait) never outlasts it by much.
constexpr milliseconds ProgressInterval{200};
// Without a progress callback we only wake up for retries; libcurl wakes us for its own work.
constexpr milliseconds IdleInterval{1000};
constexpr long MaxRedirects = 5;

struct TRequest {
  std::string_view Url;
  bool EmptyForm = false;
};

TTransferFailure FailureKind(CURLcode code, bool https) {
  // The request itself was https, which is allowed: only a redirect can lead to a refused scheme.
  if (https && code == CURLE_UNSUPPORTED_PROTOCOL) return TTransferFailure::InsecureRedirect;
  switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return TTransferFailure::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return TTransferFailure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
      return TTransferFailure::Tls;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return TTransferFailure::ConnectionLost;
    case CURLE_TOO_MANY_REDIRECTS:
      return TTransferFailure::Redirects;
    default:
      return TTransferFailure::Other;
  }
}

THttpResult FailedResult(std::string error) {
  THttpResult result;
  result.Error = std::move(error);
  return result;
}

// One transfer: the easy handle and what libcurl writes while it runs. libcurl keeps pointers
// to it, so it lives at a fixed address (owned through a unique_ptr) and never moves.
class TTransfer {
 public:
  TTransfer(std::size_t index, const TRequest& request, const THttpOptions& options,
            std::size_t& batchBytes)
      : Index(index),
        BatchBytes(batchBytes),
        Url(request.Url),
        MaxBytes(options.MaxResponseBytes),
        MaxErrorBytes(options.MaxErrorBodyBytes) {
    Easy.Reset(Curl().EasyInit());
    SetupResult = Easy ? Configure(request, options) : CURLE_FAILED_INIT;
  }
  ~TTransfer() { Detach(); }
  TTransfer(const TTransfer&) = delete;
  TTransfer& operator=(const TTransfer&) = delete;

  const std::size_t Index;
  CURLcode SetupResult = CURLE_OK;
  bool HoldsGate = false;  // counted as running by the process's limiter
  int Retries = 0;
  TClock::time_point RetryAt{};

  CURLMcode Attach(CURLM* multi) {
    const CURLMcode code = Curl().MultiAddHandle(multi, Easy.Get());
    if (code == CURLM_OK) Multi = multi;
    return code;
  }

  void Detach() noexcept {
    if (Multi) Curl().MultiRemoveHandle(Multi, Easy.Get());
    Multi = nullptr;
    if (HoldsGate) ProcessRequestLimiter().Finish();
    HoldsGate = false;
  }

  long Status() const {
    long status = 0;
    Curl().EasyGetinfo(Easy.Get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

  long RetryAfterSeconds() const {
    curl_off_t seconds = 0;
    if (Curl().EasyGetinfo(Easy.Get(), CURLINFO_RETRY_AFTER, &seconds) != CURLE_OK) return 0;
    return static_cast<long>(std::clamp<curl_off_t>(seconds, 0, MaxRetryAfterSeconds));
  }

  // Before the same handle goes out again.
  void ForgetAnswer() {
    BatchBytes -= Counted;
    Counted = 0;
    Body.clear();
    Reason.clear();
    TooLarge = false;
    ErrorBuffer[0] = '\0';
  }

  THttpResult Result(CURLcode code) {
    THttpResult result;
    result.Status = Status();
    result.Body = std::move(Body);
    if (code == CURLE_OK && result.Status < 400) {
      result.Ok = true;
      return result;
    }
    if (code == CURLE_OK) {
      result.Error = StatusMessage(result.Status, Reason);
    } else if (TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      result.Error = TooLargeMessage(MaxBytes);
    } else {
      const std::string_view detail =
          ErrorBuffer[0] != '\0' ? ErrorBuffer.data() : Curl().EasyStrerror(code);
      result.Error = TransferFailureMessage(FailureKind(code, IsHttps()), detail);
    }
    result.Error = WithoutUrl(std::move(result.Error), Url);
    return result;
  }

  bool IsHttps() const {
    constexpr std::string_view scheme = "https://";
    return Url.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), Url.begin(), [](char a, char b) {
             return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
           });
  }

  THttpResult SetupFailure() const {
    return FailedResult(
        TransferFailureMessage(TTransferFailure::Other, Curl().EasyStrerror(SetupResult)));
  }

 private:
  CURLcode Configure(const TRequest& request, const THttpOptions& options) {
    CURL* easy = Easy.Get();
    CURLcode code = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
      if (code == CURLE_OK) code = Curl().EasySetopt(easy, option, value);
    };
    set(CURLOPT_URL, Url.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    // No signals: transfers run on worker threads.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that went out encrypted stays encrypted: a redirect to plain http would carry
    // the query (and a geocoding key in it) in the clear.
    set(CURLOPT_REDIR_PROTOCOLS_STR, IsHttps() ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.CAFile.empty()) {
      // The settings' CA file replaces the system store: libcurl would still search its
      // built-in certificate folder next to a bundle of ours.
      set(CURLOPT_CAINFO, options.CAFile.c_str());
      set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_CONNECTTIMEOUT, options.ConnectTimeoutSeconds);
    set(CURLOPT_TIMEOUT, options.TransferTimeoutSeconds);
    // A service that answers nothing, or a byte now and then, fails long before the time-out.
    if (options.LowSpeedBytesPerSecond > 0 && options.LowSpeedSeconds > 0) {
      set(CURLOPT_LOW_SPEED_LIMIT, options.LowSpeedBytesPerSecond);
      set(CURLOPT_LOW_SPEED_TIME, options.LowSpeedSeconds);
    }
    set(CURLOPT_USERAGENT, options.UserAgent.c_str());
    // Empty: offer every encoding this libcurl can decode; the size cap counts decoded bytes.
    set(CURLOPT_ACCEPT_ENCODING, "");
    // Refuses at once a body whose announced length is already too large.
    if (MaxBytes <= static_cast<std::size_t>(INT64_MAX))
      set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxBytes));
    set(CURLOPT_WRITEFUNCTION, &TTransfer::WriteBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &TTransfer::ReadHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, ErrorBuffer.data());
    if (!options.Accept.empty()) {
      Headers.Reset(Curl().SlistAppend(nullptr, ("Accept: " + options.Accept).c_str()));
      if (!Headers) return CURLE_OUT_OF_MEMORY;
      set(CURLOPT_HTTPHEADER, Headers.Get());
    }
    if (request.EmptyForm) {
      // A form without parts still goes out as multipart/form-data with a closing boundary.
      Form.Reset(Curl().MimeInit(easy));
      if (!Form) return CURLE_OUT_OF_MEMORY;
      set(CURLOPT_MIMEPOST, Form.Get());
    }
    return code;
  }

  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count,
                               void* user) noexcept {
    auto& transfer = *static_cast<TTransfer*>(user);
    const std::size_t length = size * count;
    // An error reply is wanted only for its first words: keep a little, let the rest pass by.
    if (transfer.Status() >= 400) {
      if (transfer.Body.size() < transfer.MaxErrorBytes) {
        try {
          transfer.Body.append(data,
                               std::min(length, transfer.MaxErrorBytes - transfer.Body.size()));
        } catch (...) {
          return length;  // the excerpt is a courtesy: the status alone still tells the failure
        }
      }
      return length;
    }
    // The cap holds for the replies of one call together, so that many transfers at once do
    // not multiply the memory it allows.
    if (length > transfer.MaxBytes - transfer.BatchBytes) {
      transfer.TooLarge = true;
      return 0;  // a short count ends the transfer
    }
    try {
      transfer.Body.append(data, length);
    } catch (...) {
      transfer.TooLarge = true;
      return 0;
    }
    transfer.BatchBytes += length;
    transfer.Counted += length;
    return length;
  }

  // Only for the reason phrase, which libcurl does not keep; every new status line (a redirect,
  // a 100 Continue) replaces the one before.
  static std::size_t ReadHeader(char* data, std::size_t size, std::size_t count,
                                void* user) noexcept {
    auto& transfer = *static_cast<TTransfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
      try {
        transfer.Reason = ReasonPhrase(line);
      } catch (...) {
        transfer.Reason.clear();  // the status code alone then names the failure
        return size * count;
      }
    }
    return size * count;
  }

  // Data bytes held by every transfer of the batch, and by this one.
  std::size_t& BatchBytes;
  std::size_t Counted = 0;
  const std::string Url;
  const std::size_t MaxBytes;
  const std::size_t MaxErrorBytes;
  std::string Body;
  std::string Reason;
  bool TooLarge = false;
  std::array<char, CURL_ERROR_SIZE> ErrorBuffer{};
  CURLM* Multi = nullptr;
  // The handle goes first on destruction: the header list and the form must outlive it.
  TSlist Headers;
  TMime Form;
  TEasyHandle Easy;
};

// One call of the client: runs the requests on a multi handle, at most `parallel` at once
// (a transfer waiting to be retried keeps its place), and reports on the calling thread. Each
// result goes to `each` as soon as its transfer ends, so a caller that reads and drops it holds
// no more than the replies under way. Should `each` throw, the transfers still running end and
// the exception goes on to the caller.
class TBatch {
 public:
  TBatch(const std::vector<TRequest>& requests, int parallel, const THttpOptions& options,
         const TTransferProgress* progress, const TResultSink& each)
      : Requests(requests),
        Options(options),
        Progress(progress),
        Each(each),
        Parallel(static_cast<std::size_t>(std::max(1, parallel))),
        Transfers(requests.size()),
        Done(requests.size(), false) {}

  void Run() {
    Multi.Reset(Curl().MultiInit());
    if (!Multi) {
      FailRest(TransferFailureMessage(TTransferFailure::Other, "curl_multi_init"));
      return;
    }
    LastReport = TClock::now();
    Deadline = LastReport + std::chrono::seconds(std::max(1L, Options.TotalTimeoutSeconds));
    while (Finished < Requests.size() && !Cancelled && !Stopped) {
      if (TClock::now() >= Deadline) {
        FailRest(
            TransferFailureMessage(TTransferFailure::Timeout, Text(TMsg::TransferTookTooLong)));
        break;
      }
      StartMore();
      ResumeDueRetries();
      int running = 0;
      if (const CURLMcode code = Curl().MultiPerform(Multi.Get(), &running); code != CURLM_OK) {
        FailRest(TransferFailureMessage(TTransferFailure::Other, Curl().MultiStrerror(code)));
        break;
      }
      CollectFinished();
      if (Finished == Requests.size() || Cancelled || Stopped) break;
      // A slot just came free: fill it now rather than after a wait on an idle handle.
      if (Running < Parallel && NextToStart < Requests.size() && GateOpensAt <= TClock::now())
        continue;
      Curl().MultiPoll(Multi.Get(), nullptr, 0, static_cast<int>(PollTimeout().count()), nullptr);
      if (Progress && TClock::now() - LastReport >= ProgressInterval) Report();
    }
    if (Cancelled) CancelRest();
    if (Stopped) StopRest();
  }

  // The results of the call in the order of the requests.
  static std::vector<THttpResult> Collect(const std::vector<TRequest>& requests, int parallel,
                                          const THttpOptions& options,
                                          const TTransferProgress* progress) {
    std::vector<THttpResult> results(requests.size());
    TBatch(
        requests, parallel, options, progress,
        [&results](std::size_t index, THttpResult&& result) { results[index] = std::move(result); })
        .Run();
    return results;
  }

 private:
  void StartMore() {
    while (Running < Parallel && NextToStart < Requests.size() && !Cancelled) {
      // Every start of the process passes the same gate: the service's limit is per address.
      if (const auto wait = ProcessRequestLimiter().TryStart()) {
        GateOpensAt = *wait;
        return;
      }
      const std::size_t index = NextToStart++;
      auto& transfer = Transfers[index];
      transfer = std::make_unique<TTransfer>(index, Requests[index], Options, BodyBytes);
      transfer->HoldsGate = true;
      ++Running;
      if (transfer->SetupResult != CURLE_OK)
        Complete(index, transfer->SetupFailure());
      else
        AttachOrFail(*transfer);
    }
  }

  void AttachOrFail(TTransfer& transfer) {
    if (const CURLMcode code = transfer.Attach(Multi.Get()); code != CURLM_OK)
      Complete(transfer.Index, FailedResult(TransferFailureMessage(TTransferFailure::Other,
                                                                   Curl().MultiStrerror(code))));
  }

  void ResumeDueRetries() {
    const auto now = TClock::now();
    const auto due = std::stable_partition(Waiting.begin(), Waiting.end(),
                                           [&](TTransfer* t) { return t->RetryAt > now; });
    std::vector<TTransfer*> resumed(due, Waiting.end());
    Waiting.erase(due, Waiting.end());
    for (TTransfer* transfer : resumed) {
      if (Cancelled) break;
      // A retry is a new request: it waits for the gate like any other.
      if (const auto wait = ProcessRequestLimiter().TryStart()) {
        transfer->RetryAt = *wait;
        Waiting.push_back(transfer);
        continue;
      }
      transfer->HoldsGate = true;
      AttachOrFail(*transfer);
    }
  }

  void CollectFinished() {
    int left = 0;
    while (CURLMsg* message = Curl().MultiInfoRead(Multi.Get(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message dies with the handle's removal: copy what we need first.
      CURL* easy = message->easy_handle;
      const CURLcode code = message->data.result;
      void* owner = nullptr;
      Curl().EasyGetinfo(easy, CURLINFO_PRIVATE, &owner);
      auto& transfer = *static_cast<TTransfer*>(owner);
      transfer.Detach();
      if (ShouldRetry(transfer, code)) {
        ScheduleRetry(transfer);
        continue;
      }
      Complete(transfer.Index, transfer.Result(code));
      if (Cancelled || Stopped) return;
    }
  }

  bool ShouldRetry(const TTransfer& transfer, CURLcode code) const {
    return code == CURLE_OK && IsRetryStatus(transfer.Status()) &&
           transfer.Retries < Options.MaxRetries;
  }

  void ScheduleRetry(TTransfer& transfer) {
    ++transfer.Retries;
    transfer.RetryAt = TClock::now() + RetryWait(transfer.Retries, transfer.RetryAfterSeconds(),
                                                 Options.FirstRetryWaitMilliseconds);
    transfer.ForgetAnswer();
    Waiting.push_back(&transfer);
    // The service is overloaded for everyone: the other transfers of the process wait too.
    ProcessRequestLimiter().PauseUntil(transfer.RetryAt);
  }

  void Complete(std::size_t index, THttpResult result) {
    if (!result.Ok && !result.Cancelled) Stopped = true;
    Done[index] = true;
    Transfers[index].reset();
    --Running;
    ++Finished;
    // The books are straight before the caller sees the result: it may throw.
    Each(index, std::move(result));
    if (Progress) Report();
  }

  void Report() {
    LastReport = TClock::now();
    if (!(*Progress)(static_cast<int>(Finished))) Cancelled = true;
  }

  milliseconds PollTimeout() const {
    milliseconds timeout = Progress ? ProgressInterval : IdleInterval;
    const auto now = TClock::now();
    timeout = std::clamp(std::chrono::ceil<milliseconds>(Deadline - now), milliseconds{0}, timeout);
    for (const TTransfer* transfer : Waiting) {
      const auto untilDue = std::chrono::ceil<milliseconds>(transfer->RetryAt - now);
      timeout = std::clamp(untilDue, milliseconds{0}, timeout);
    }
    if (Running < Parallel && NextToStart < Requests.size())
      timeout =
          std::clamp(std::chrono::ceil<milliseconds>(GateOpensAt - now), milliseconds{0}, timeout);
    return timeout;
  }

  // Hands on a result for every request that has none yet.
  void GiveRest(const THttpResult& result) {
    for (std::size_t i = 0; i < Done.size(); ++i) {
      if (Done[i]) continue;
      Done[i] = true;
      Each(i, THttpResult(result));
    }
  }

  void CancelRest() {
    THttpResult cancelled = FailedResult(CancelledMessage());
    cancelled.Cancelled = true;
    GiveRest(cancelled);
  }

  void StopRest() {
    THttpResult stopped = FailedResult(std::string(Text(TMsg::StoppedAfterOtherFailure)));
    stopped.StoppedBySibling = true;
    GiveRest(stopped);
  }

  void FailRest(const std::string& error) { GiveRest(FailedResult(error)); }

  const std::vector<TRequest>& Requests;
  const THttpOptions& Options;
  const TTransferProgress* Progress;
  const TResultSink& Each;
  const std::size_t Parallel;
  // Declared before the transfers, so that they leave the multi handle before it goes.
  TMultiHandle Multi;
  std::vector<std::unique_ptr<TTransfer>> Transfers;  // by request; released when finished
  std::vector<TTransfer*> Waiting;                    // for a retry
  std::vector<bool> Done;                             // its result handed on
  std::size_t NextToStart = 0;
  std::size_t BodyBytes = 0;  // see TTransfer::BatchBytes
  std::size_t Running = 0;
  std::size_t Finished = 0;
  bool Cancelled = false;
  bool Stopped = false;  // a transfer failed: the rest are not waited for
  TClock::time_point LastReport{};
  TClock::time_point Deadline{};
  TClock::time_point GateOpensAt{};  // when the limiter last refused a start
};

class TCurlHttpClient final : public THttpClient {
 public:
  explicit TCurlHttpClient(THttpOptions options) : Options(std::move(options)) {
    Curl();  // a missing library is reported here, before any transfer
    if (Options.UserAgent.empty()) Options.UserAgent = "Orvex";
    ProcessRequestLimiter().Configure(Options.MaxRequestsPerSecond, Options.ParallelTransfers);
  }

  THttpResult Get(const std::string& url) override {
    return TBatch::Collect({TRequest{url}}, 1, Options, nullptr).front();
  }

  THttpResult PostEmptyForm(const std::string& url) override {
    return TBatch::Collect({TRequest{url, true}}, 1, Options, nullptr).front();
  }

  THttpResult PostEmptyForm(const std::string& url, std::size_t maxBytes,
                            const TTransferProgress& progress) override {
    THttpOptions options = Options;
    options.MaxResponseBytes = std::min(options.MaxResponseBytes, maxBytes);
    return TBatch::Collect({TRequest{url, true}}, 1, options, progress ? &progress : nullptr)
        .front();
  }

  void GetEach(const std::vector<std::string>& urls, int parallel,
               const TTransferProgress& progress, const TResultSink& each) override {
    std::vector<TRequest> requests;
    requests.reserve(urls.size());
    for (const auto& url : urls) requests.push_back(TRequest{url});
    TBatch(requests, parallel, Options, progress ? &progress : nullptr, each).Run();
  }

 private:
  THttpOptions Options;
};

}  // namespace

std::unique_ptr<THttpClient> MakeCurlHttpClient(const THttpOptions& options) {
  return std::make_unique<TCurlHttpClient>(options);
}

}  // namespace orvex
