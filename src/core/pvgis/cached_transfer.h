#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "base/settings.h"
#include "pvgis/fetch.h"
#include "pvgis/reply_cache.h"

namespace orvex {

// Whether a reply to `url` holds what its form promises, read with the reader of the tool the
// URL names (seriescalc, DRcalc, tmy in CSV or EPW). Replies of other tools are never data here.
bool ReplyIsData(std::string_view url, std::string_view body);

// `transfer` behind the disk cache: URLs found in the cache are answered from it without a
// request, the rest go to `transfer` in one call, and their replies are stored only when every
// one of them arrived and reads as data (ReplyIsData). A failed, cancelled or unreadable reply is
// passed on as it came. The callers read the replies as before, so an all-or-nothing download
// stays one.
// Only for PVGIS requests: the URL is written into the cache, and geocoding URLs carry a key.
TTransferAll CachingTransfer(TTransferAll transfer, std::shared_ptr<const TReplyCache> cache);

// The disk cache the settings ask for (CacheDirectory, else DefaultReplyCacheDirectory(), and
// CacheSizeLimitMB); nullptr when the limit is 0.
std::shared_ptr<const TReplyCache> ReplyCacheFor(const TSettings& settings);

}  // namespace orvex
