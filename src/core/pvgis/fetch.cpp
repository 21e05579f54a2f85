#include "pvgis/fetch.h"

#include <algorithm>

#include "base/parse.h"
#include "pvgis/cached_transfer.h"
#include "pvgis/query.h"
#include "pvgis/readers.h"
#include "pvgis/reply_check.h"

namespace orvex {

namespace {

int ParseYear(const std::string& year) { return static_cast<int>(ParseInteger(year)); }

bool HasEveryYear(const std::vector<TPVGISPlaneDay>& days, int first, int last) {
  std::vector<bool> seen(static_cast<size_t>(std::max(last - first + 1, 0)));
  for (const TPVGISPlaneDay& day : days) {
    const int year = DateYear(day.Date);
    if (year >= first && year <= last) seen[static_cast<size_t>(year - first)] = true;
  }
  return std::all_of(seen.begin(), seen.end(), [](bool s) { return s; });
}

}  // namespace

const TPVGISMetData* TDataSetCache::Find(const TDataSetIdentity& request) const {
  for (const TPVGISMetData& entry : Entries_)
    if (request.SameQuestion(entry)) return &entry;
  return nullptr;
}

float VerticalPlaneAspect(int plane) {
  return static_cast<float>(static_cast<int>(plane * 30.0 - 180.0));
}

std::vector<std::string> DataSetRequestUrls(const std::string& baseAddress,
                                            const TPVGISMetData& data) {
  std::vector<std::string> urls{PVGISRequestUrl(baseAddress, data, 0, 0)};
  for (int plane = 0; plane < VerticalPlaneCount; ++plane)
    urls.push_back(PVGISRequestUrl(baseAddress, data, 90, VerticalPlaneAspect(plane)));
  return urls;
}

TTransferOutcome FetchDataSet(const TFetchRequest& request, TDataSetCache& cache,
                              const TTransferAll& transfer, TPVGISMetData& data) {
  // All or nothing: the replies are read into a fresh set that replaces `data` only when every
  // plane arrived and was read, like loading a project.
  TPVGISMetData fresh;
  fresh.Identity() = request.Identity();
  if (const TPVGISMetData* hit = cache.Find(fresh)) {
    data = *hit;
    return TTransferOutcome::Complete;
  }

  // Each reply is read as it arrives and its text let go: the replies of a long period together
  // take several times the set they make.
  std::optional<TReplyVerdicts> verdicts = TransferDataSet(fresh, request.BaseAddress, transfer);
  const bool complete = verdicts.has_value();
  if (complete && fresh.DataType == DataTypeDaily) {
    try {
      CheckReplyYears(fresh.Days, ParseYear(fresh.FromYear), ParseYear(fresh.ToYear));
    } catch (const TOrvexError&) {
      verdicts->Refuse();
      throw;
    }
  }
  // The set is kept in the disk cache only when whole.
  if (complete) verdicts->Accept();
  if (!complete) return TTransferOutcome::Cancelled;
  cache.Add(fresh);
  data = std::move(fresh);
  return TTransferOutcome::Complete;
}

TDataSetIdentity TPlaneQuery::Identity() const {
  return {Latitude, Longitude, DatabaseName, Year, Year, DataType, Horizon};
}

std::optional<std::vector<TPVGISPlaneDay>> QueryPlane(const TPlaneQuery& query,
                                                      const TTransferAll& transfer) {
  TPVGISMetData identity;
  identity.Identity() = query.Identity();
  std::vector<THttpResult> results =
      transfer({PVGISRequestUrl(query.BaseAddress, identity, query.Tilt, query.Aspect)});
  results.resize(1);
  return ReadPlaneReply(identity, query.Tilt, results);
}

std::optional<std::vector<TPVGISPlaneDay>> ReadPlaneReply(const TPVGISMetData& identity, float tilt,
                                                          std::vector<THttpResult>& results) {
  TReplyVerdicts verdicts(results);
  const std::optional<std::string> text = TransferText(std::move(results.front()));
  if (!text) return std::nullopt;  // cancelled
  std::vector<TPVGISPlaneDay> days;
  bool whole = true;
  try {
    CheckReplyPlace(*text, identity.Latitude, identity.Longitude);
    ReadPlaneDays(identity, *text, tilt, days);
    if (identity.DataType == DataTypeDaily) {
      const int first = ParseYear(identity.FromYear), last = ParseYear(identity.ToYear);
      CheckReplyYears(days, first, last);
      whole = HasEveryYear(days, first, last);
    }
  } catch (const TOrvexError&) {
    verdicts.Refuse();
    throw;
  }
  // A year missing is shown as such, but such a reply is not kept: asked again next time.
  if (whole) verdicts.Accept();
  return days;
}

}  // namespace orvex
