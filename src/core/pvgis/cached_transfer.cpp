#include "pvgis/cached_transfer.h"

#include <utility>

#include "pvgis/readers.h"
#include "pvgis/reply_check.h"

namespace orvex {

TTransferAll CachingTransfer(TTransferAll transfer, std::shared_ptr<const TReplyCache> cache) {
  return [transfer = std::move(transfer),
          cache = std::move(cache)](const std::vector<std::string>& urls) {
    std::vector<THttpResult> results(urls.size());
    std::vector<std::string> missing;
    std::vector<size_t> missingAt;
    for (size_t i = 0; i < urls.size(); ++i) {
      if (std::optional<std::string> body = cache->Find(urls[i])) {
        results[i].Ok = true;
        results[i].Status = 200;
        results[i].Body = std::move(*body);
        results[i].Settle = [cache, url = urls[i]](TReplyVerdict verdict) {
          if (verdict == TReplyVerdict::Refused) cache->Remove(url);
        };
      } else {
        missing.push_back(urls[i]);
        missingAt.push_back(i);
      }
    }
    if (missing.empty()) return results;
    std::vector<THttpResult> fetched = transfer(missing);
    fetched.resize(missing.size());  // a short answer stays a failed transfer for the caller
    for (size_t k = 0; k < missing.size(); ++k) {
      THttpResult& result = fetched[k];
      if (result.Ok && result.Status == 200) {
        // Written now, while the reply is at hand; an entry only once accepted, removed when the
        // last copy of the result goes without that.
        std::optional<TPendingReply> prepared = cache->Prepare(missing[k], result.Body);
        if (prepared) {
          auto pending = std::make_shared<TPendingReply>(std::move(*prepared));
          result.Settle = [cache, pending](TReplyVerdict verdict) {
            if (verdict == TReplyVerdict::Accepted && pending->Commit()) cache->Trim();
          };
        }
      }
      results[missingAt[k]] = std::move(result);
    }
    return results;
  };
}

std::shared_ptr<const TReplyCache> ReplyCacheFor(const TSettings& settings) {
  if (settings.CacheSizeLimitMB <= 0) return nullptr;
  return std::make_shared<const TReplyCache>(
      settings.CacheDirectory.empty() ? DefaultReplyCacheDirectory() : settings.CacheDirectory,
      static_cast<std::uintmax_t>(settings.CacheSizeLimitMB) << 20);
}

std::optional<TReplyVerdicts> ReadDataSetReplies(TPVGISMetData& data,
                                                 std::vector<THttpResult>& results) {
  results.resize(PlaneCount);  // a short answer counts as failed transfers
  for (THttpResult& result : results)
    if (!result.Ok && !result.Cancelled && !result.StoppedBySibling)
      TransferText(std::move(result));
  TReplyVerdicts verdicts(results);
  for (int i = 0; i < PlaneCount; ++i) {
    const std::optional<std::string> text =
        TransferText(std::move(results[static_cast<size_t>(i)]));
    if (!text) return std::nullopt;
    try {
      CheckReplyPlace(*text, data.Latitude, data.Longitude);
      ReadPlaneLines(data, *text, i == 0 ? HorizontalPlane : i - 1);
    } catch (const TOrvexError&) {
      verdicts.Refuse(static_cast<size_t>(i));
      throw;
    }
  }
  return verdicts;
}

TReplyVerdicts::TReplyVerdicts(std::vector<THttpResult>& results) {
  for (THttpResult& result : results) Settles_.push_back(std::exchange(result.Settle, nullptr));
}

void TReplyVerdicts::Accept() { Give(TReplyVerdict::Accepted); }
void TReplyVerdicts::Refuse() { Give(TReplyVerdict::Refused); }

void TReplyVerdicts::Refuse(size_t index) {
  if (index < Settles_.size() && Settles_[index]) Settles_[index](TReplyVerdict::Refused);
  Settles_.clear();
}

void TReplyVerdicts::Give(TReplyVerdict verdict) {
  for (const auto& settle : Settles_)
    if (settle) settle(verdict);
  Settles_.clear();
}

}  // namespace orvex
