#include "pvgis/cached_transfer.h"

#include "base/error.h"
#include "pvgis/readers.h"
#include "pvgis/tmy.h"

namespace orvex {

namespace {

// The tool is the last path segment before the query: ".../api/v5_3/seriescalc?lat=...".
std::string_view ToolOf(std::string_view url) {
  url = url.substr(0, url.find('?'));
  const size_t slash = url.rfind('/');
  return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

// An EPW file: its LOCATION line, the other seven header lines, then one line per hour.
bool EpwIsData(std::string_view body) {
  if (!body.starts_with("LOCATION,")) return false;
  size_t lines = 0;
  for (char c : body) lines += c == '\n';
  if (!body.empty() && body.back() != '\n') ++lines;
  return lines >= 8 + TypicalYearHours;
}

}  // namespace

bool ReplyIsData(std::string_view url, std::string_view body) {
  const std::string_view tool = ToolOf(url);
  try {
    if (tool == "tmy") {
      if (url.find("outputformat=epw") != std::string_view::npos) return EpwIsData(body);
      ReadTypicalYear(body);
      return true;
    }
    if (tool == "seriescalc" || tool == "DRcalc") {
      TPVGISMetData form;
      form.DataType = tool == "DRcalc" ? DataTypeMonthly : DataTypeDaily;
      std::vector<TPVGISPlaneDay> days;
      ReadPlaneDays(form, body, 0, days);
      return !days.empty();
    }
  } catch (const TOrvexError&) {
  }
  return false;
}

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
      } else {
        missing.push_back(urls[i]);
        missingAt.push_back(i);
      }
    }
    if (missing.empty()) return results;
    std::vector<THttpResult> fetched = transfer(missing);
    fetched.resize(missing.size());  // a short answer stays a failed transfer for the caller
    // A list of URLs is one download (the 13 planes of a set): it is kept only when every reply
    // is data, so that a failed download is tried again whole, as the all-or-nothing set says.
    bool allData = true;
    for (size_t k = 0; k < missing.size() && allData; ++k)
      allData = fetched[k].Ok && ReplyIsData(missing[k], fetched[k].Body);
    for (size_t k = 0; k < missing.size(); ++k) {
      if (allData) cache->Store(missing[k], fetched[k].Body);
      results[missingAt[k]] = std::move(fetched[k]);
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

}  // namespace orvex
