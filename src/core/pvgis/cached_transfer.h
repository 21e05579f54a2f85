#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings.h"
#include "pvgis/fetch.h"
#include "pvgis/query.h"
#include "pvgis/reply_cache.h"

namespace orvex {

// `transfer` behind the disk cache: URLs found in the cache are answered from it without a
// request, the rest go to `transfer` in one call. Nothing is stored yet: a transferred reply is
// written beside the cache as it arrives (so its text need not be kept) and becomes an entry only
// when the operation that asked for it settles it Accepted (TReplyVerdicts), so a reply that fails
// as a whole (a plane short of days, a year missing, another place) is asked for again next time.
// A cached reply settled Refused is removed. A failed, cancelled or unread reply is passed on as
// it came. Called with a sink, each reply is handed on as it is in.
// Only for PVGIS requests: the URL is written into the cache, and geocoding URLs carry a key.
TTransferAll CachingTransfer(TTransferAll transfer, std::shared_ptr<const TReplyCache> cache);

// The disk cache the settings ask for (CacheDirectory, else DefaultReplyCacheDirectory(), and
// CacheSizeLimitMB); nullptr when the limit is 0. See TReplyCache::Problem() for a folder that
// must not be used.
std::shared_ptr<const TReplyCache> ReplyCacheFor(const TSettings& settings);

// The verdicts an operation owes for the replies of one call: taken out of the results before
// they are read (reading consumes them), given once the operation knows.
class TReplyVerdicts {
 public:
  using TSettle = std::function<void(TReplyVerdict)>;
  explicit TReplyVerdicts(std::vector<THttpResult>& results);
  // Settles already taken out of the results, by their index in the call.
  explicit TReplyVerdicts(std::vector<TSettle> settles) : Settles_(std::move(settles)) {}
  // Every reply was read and answers the question.
  void Accept();
  // A reply was refused by its reader or did not answer the question: all of them, or the one
  // at `index` of the call.
  void Refuse();
  void Refuse(size_t index);

 private:
  void Give(TReplyVerdict verdict);
  std::vector<TSettle> Settles_;
};

// The 13 replies of a data-set request (DataSetRequestUrls) read into `data` in the order of the
// sequential download, horizontal first, each checked against the place of `data`. The failure
// that ended the download is reported, not the transfers it stopped; a reply its reader refuses
// is refused (dropped from the disk cache) and the error goes on. Returns the verdicts still owed
// for the replies, nullopt when the user cancelled.
std::optional<TReplyVerdicts> ReadDataSetReplies(TPVGISMetData& data,
                                                 std::vector<THttpResult>& results);

// The same reading, fed one reply at a time as the transfers end (a TResultSink), so that each
// reply's text goes as soon as it is read: a reply that comes before its turn waits for the ones
// before it. A failed transfer (not one it stopped) throws at once, which ends the transfers
// still under way; so does a reply its reader refuses, refused as above.
class TDataSetReplyReader {
 public:
  explicit TDataSetReplyReader(TPVGISMetData& data);
  void Take(size_t index, THttpResult&& result);
  // Once the call is over: the verdicts owed, nullopt when the user cancelled. A reply that never
  // came counts as a failed transfer.
  std::optional<TReplyVerdicts> Finish();

 private:
  void ReadWaiting();

  TPVGISMetData& Data_;
  std::vector<std::optional<THttpResult>> Waiting_;  // arrived before their turn
  std::vector<TReplyVerdicts::TSettle> Settles_;
  std::vector<bool> Arrived_;
  std::optional<THttpResult> Stopped_;  // the first transfer another's failure ended
  size_t Next_ = 0;  // the plane to read next, in the order of the sequential download
  bool Cancelled_ = false;
};

// The 13 transfers of a data-set request for `data` (DataSetRequestUrls) read into it as they
// arrive. As ReadDataSetReplies.
std::optional<TReplyVerdicts> TransferDataSet(TPVGISMetData& data, const std::string& baseAddress,
                                              const TTransferAll& transfer);

// Runs `read` (which returns an optional: nullopt when the user cancelled) over the replies of
// one call and settles them: accepted when it returned a value, refused when it threw a
// TOrvexError other than a failed transfer's, untold otherwise.
template <typename TRead>
auto ReadSettled(std::vector<THttpResult>& results, TRead&& read) -> decltype(read()) {
  TReplyVerdicts verdicts(results);
  decltype(read()) value;
  try {
    value = read();
  } catch (const TOrvexError& error) {
    // A failed transfer judged no reply; anything else is a reply refused.
    if (error.Caption != TCaption::Failure) verdicts.Refuse();
    throw;
  }
  if (value) verdicts.Accept();
  return value;
}

}  // namespace orvex
