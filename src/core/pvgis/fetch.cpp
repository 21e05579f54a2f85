#include "pvgis/fetch.h"

#include "pvgis/query.h"
#include "pvgis/readers.h"

namespace orvex {

const TPVGISMetData* TDataSetCache::Find(const TPVGISMetData& request) const {
  for (const TPVGISMetData& entry : Entries_) {
    if (entry.Latitude != request.Latitude || entry.Longitude != request.Longitude) continue;
    if (entry.DatabaseName != request.DatabaseName || entry.DataType != request.DataType) continue;
    // Monthly averages do not depend on the years: they are not sent.
    if (request.DataType != DataTypeMonthly &&
        (entry.FromYear != request.FromYear || entry.ToYear != request.ToYear))
      continue;
    return &entry;
  }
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
  fresh.Latitude = request.Latitude;
  fresh.Longitude = request.Longitude;
  fresh.DatabaseName = request.DatabaseName;
  fresh.FromYear = request.FromYear;
  fresh.ToYear = request.ToYear;
  fresh.DataType = request.DataType;
  if (const TPVGISMetData* hit = cache.Find(fresh)) {
    data = *hit;
    return TTransferOutcome::Complete;
  }

  std::vector<THttpResult> results = transfer(DataSetRequestUrls(request.BaseAddress, fresh));
  results.resize(PlaneCount);  // a short answer counts as failed transfers
  // The failure that ended the download is reported, not the transfers it stopped.
  for (THttpResult& result : results)
    if (!result.Ok && !result.Cancelled && !result.StoppedBySibling)
      TransferText(std::move(result));
  // Read in the order of the sequential download: horizontal first, then planes 0..11.
  for (int i = 0; i < PlaneCount; ++i) {
    const std::optional<std::string> text =
        TransferText(std::move(results[static_cast<size_t>(i)]));
    if (!text) return TTransferOutcome::Cancelled;
    ReadPlaneLines(fresh, *text, i == 0 ? HorizontalPlane : i - 1);
  }
  cache.Add(fresh);
  data = std::move(fresh);
  return TTransferOutcome::Complete;
}

void SetQueryIdentity(TPVGISMetData& data, const TPlaneQuery& query) {
  data.Latitude = query.Latitude;
  data.Longitude = query.Longitude;
  data.DatabaseName = query.DatabaseName;
  data.FromYear = query.Year;
  data.ToYear = query.Year;
  data.DataType = query.DataType;
}

std::optional<std::vector<TPVGISPlaneDay>> QueryPlane(const TPlaneQuery& query,
                                                      const TTransferAll& transfer) {
  TPVGISMetData identity;
  SetQueryIdentity(identity, query);
  std::vector<THttpResult> results =
      transfer({PVGISRequestUrl(query.BaseAddress, identity, query.Tilt, query.Aspect)});
  results.resize(1);
  const std::optional<std::string> text = TransferText(std::move(results.front()));
  if (!text) return std::nullopt;
  std::vector<TPVGISPlaneDay> days;
  ReadPlaneDays(identity, *text, query.Tilt, days);
  return days;
}

}  // namespace orvex
