/*
 * Puts a disk cache in front of a transfer function and reads the replies of a data-set request
 * into its data in plane order. Each result carries a Settle callback from the cache layer; the
 * reader takes these out before it consumes the bodies and hands them back as TReplyVerdicts. Only
 * the verdict given at the end turns a prepared reply into a cache entry or removes a stored one,
 * so a caller has to finish reading before it accepts.
 */
#include "pvgis/cached_transfer.h"

#include <utility>

#include "pvgis/readers.h"
#include "pvgis/reply_check.h"

namespace orvex {

TTransferAll CachingTransfer(TTransferAll transfer, std::shared_ptr<const TReplyCache> cache) {
  return [transfer = std::move(transfer), cache = std::move(cache)](
             const std::vector<std::string>& urls, const TResultSink& each) {
    std::vector<std::string> missing;
    std::vector<size_t> missingAt;
    for (size_t i = 0; i < urls.size(); ++i) {
      if (std::optional<std::string> body = cache->Find(urls[i])) {
        THttpResult result;
        result.Ok = true;
        result.Status = 200;
        result.Body = std::move(*body);
        result.Settle = [cache, url = urls[i]](TReplyVerdict verdict) {
          if (verdict == TReplyVerdict::Refused) cache->Remove(url);
        };
        each(i, std::move(result));
      } else {
        // Position k in `missing` belongs to index missingAt[k] of the caller. If only URLs 2 and
        // 5 are not cached, the transfer numbers them 0 and 1, and `each` still gets 2 and 5.
        missing.push_back(urls[i]);
        missingAt.push_back(i);
      }
    }
    if (missing.empty()) return;
    transfer(missing, [&](size_t k, THttpResult&& result) {
      if (k >= missing.size()) return;
      if (result.Ok && result.Status == 200) {
        // Written now, while the reply is at hand; an entry only once accepted, removed when the
        // last copy of the result goes without that.
        std::optional<TPendingReply> prepared = cache->Prepare(missing[k], result.Body);
        if (prepared) {
          // std::function needs a copyable callable, so the copies of Settle share one pending
          // reply. It stays alive as long as any of them does.
          auto pending = std::make_shared<TPendingReply>(std::move(*prepared));
          result.Settle = [cache, pending](TReplyVerdict verdict) {
            if (verdict == TReplyVerdict::Accepted && pending->Commit())
              cache->TrimAfterAdding(pending->Bytes());
          };
        }
      }
      each(missingAt[k], std::move(result));
    });
  };
}

// Null means no cache at all. CachingTransfer calls through its pointer unchecked, so a null
// result must not be passed to it.
std::shared_ptr<const TReplyCache> ReplyCacheFor(const TSettings& settings) {
  if (settings.CacheSizeLimitMB <= 0) return nullptr;
  return std::make_shared<const TReplyCache>(
      settings.CacheDirectory.empty() ? DefaultReplyCacheDirectory() : settings.CacheDirectory,
      static_cast<std::uintmax_t>(settings.CacheSizeLimitMB) << 20);
}

std::optional<TReplyVerdicts> ReadDataSetReplies(TPVGISMetData& data,
                                                 std::vector<THttpResult>& results) {
  results.resize(PlaneCount);  // a short answer counts as failed transfers
  // Looks for the real failure across all results first, so that it is reported before any reply
  // is read into `data`.
  for (THttpResult& result : results)
    if (!result.Ok && !result.Cancelled && !result.StoppedBySibling)
      TransferText(std::move(result));
  TDataSetReplyReader reader(data);
  for (size_t i = 0; i < results.size(); ++i) reader.Take(i, std::move(results[i]));
  return reader.Finish();
}

TDataSetReplyReader::TDataSetReplyReader(TPVGISMetData& data)
    : Data_(data), Waiting_(PlaneCount), Settles_(PlaneCount), Arrived_(PlaneCount, false) {}

void TDataSetReplyReader::Take(size_t index, THttpResult&& result) {
  // A repeated or out-of-range index is ignored, so a plane is read at most once.
  if (index >= Arrived_.size() || Arrived_[index]) return;
  Arrived_[index] = true;
  if (!result.Ok) {
    // The transfers a failure stopped say nothing of their own; the failure itself throws.
    if (result.Cancelled)
      Cancelled_ = true;
    else if (!result.StoppedBySibling)
      TransferText(std::move(result));
    else if (!Stopped_)
      Stopped_ = std::move(result);
    return;
  }
  Settles_[index] = std::exchange(result.Settle, nullptr);
  Waiting_[index] = std::move(result);
  if (!Cancelled_) ReadWaiting();
}

void TDataSetReplyReader::ReadWaiting() {
  // Reads as far as the replies are unbroken. If 2, 0, 1 arrive in that order, 2 waits, 0 is read
  // at once, and the arrival of 1 releases both 1 and 2.
  while (Next_ < Waiting_.size() && Waiting_[Next_]) {
    const size_t i = Next_;
    // Out of the list before reading: the text goes with this scope, whatever the outcome.
    const THttpResult result = std::move(*Waiting_[i]);
    Waiting_[i].reset();
    try {
      CheckReplyPlace(result.Body, Data_.Latitude, Data_.Longitude);
      // Index 0 is the horizontal plane, so the others shift by one: index 1 is plane 0.
      ReadPlaneLines(Data_, result.Body, i == 0 ? HorizontalPlane : static_cast<int>(i) - 1);
    } catch (const TOrvexError&) {
      if (Settles_[i]) Settles_[i](TReplyVerdict::Refused);
      // The other replies were not judged, so their callbacks are dropped untold.
      Settles_.assign(Settles_.size(), nullptr);
      throw;
    }
    ++Next_;
  }
}

std::optional<TReplyVerdicts> TDataSetReplyReader::Finish() {
  // Comes before the check for absent replies: after a cancel some may never have arrived, and
  // that must not be reported as a failure.
  if (Cancelled_) return std::nullopt;
  for (size_t i = 0; i < Arrived_.size(); ++i)
    if (!Arrived_[i]) TransferText(THttpResult{});  // throws: no reply is a failed transfer
  // Stopped with no failure given: the stop speaks for it.
  if (Next_ < Waiting_.size() && Stopped_) TransferText(std::move(*Stopped_));
  return TReplyVerdicts(std::exchange(Settles_, {}));
}

std::optional<TReplyVerdicts> TransferDataSet(TPVGISMetData& data, const std::string& baseAddress,
                                              const TTransferAll& transfer) {
  TDataSetReplyReader reader(data);
  // The sink refers to the local `reader`, so `transfer` must have made its last call to it by the
  // time it returns.
  transfer(DataSetRequestUrls(baseAddress, data), [&reader](size_t index, THttpResult&& result) {
    reader.Take(index, std::move(result));
  });
  return reader.Finish();
}

TReplyVerdicts::TReplyVerdicts(std::vector<THttpResult>& results) {
  for (THttpResult& result : results) Settles_.push_back(std::exchange(result.Settle, nullptr));
}

void TReplyVerdicts::Accept() { Give(TReplyVerdict::Accepted); }
void TReplyVerdicts::Refuse() { Give(TReplyVerdict::Refused); }

void TReplyVerdicts::Refuse(size_t index) {
  if (index < Settles_.size() && Settles_[index]) Settles_[index](TReplyVerdict::Refused);
  // Cleared in either case, so a later verdict on this object reaches nobody.
  Settles_.clear();
}

void TReplyVerdicts::Give(TReplyVerdict verdict) {
  for (const auto& settle : Settles_)
    if (settle) settle(verdict);
  Settles_.clear();
}

}  // namespace orvex
