#include "pvgis/fetch.h"

#include "pvgis/query.h"
#include "pvgis/readers.h"

namespace orvex {

namespace {

void SetIdentity(TPVGISMetData& data, float latitude, float longitude, const std::string& database,
                 const std::string& fromYear, const std::string& toYear) {
  data.Latitude = latitude;
  data.Longitude = longitude;
  data.DatabaseName = database;
  data.FromYear = fromYear;
  data.ToYear = toYear;
}

}  // namespace

const TPVGISMetData* TDataSetCache::Find(const TPVGISMetData& request) const {
  for (const TPVGISMetData& entry : Entries_) {
    if (entry.Latitude != request.Latitude || entry.Longitude != request.Longitude) continue;
    if (entry.DatabaseName != request.DatabaseName || entry.DataType != request.DataType)
      continue;
    // Monthly averages do not depend on the years: they are not sent.
    if (request.DataType != DataTypeMonthly &&
        (entry.FromYear != request.FromYear || entry.ToYear != request.ToYear))
      continue;
    return &entry;
  }
  return nullptr;
}

float VerticalPlaneAspect(int plane) { return static_cast<float>(static_cast<int>(plane * 30.0 - 180.0)); }

std::vector<std::string> DataSetRequestUrls(const std::string& baseAddress,
                                            const TPVGISMetData& data) {
  std::vector<std::string> urls{PVGISRequestUrl(baseAddress, data, 0, 0)};
  for (int plane = 0; plane < 12; ++plane)
    urls.push_back(PVGISRequestUrl(baseAddress, data, 90, VerticalPlaneAspect(plane)));
  return urls;
}

bool FetchDataSet(TPVGISMetData& data, float latitude, float longitude,
                  const std::string& databaseName, const std::string& fromYear,
                  const std::string& toYear, TDataSetCache& cache, const std::string& baseAddress,
                  const TTransferAll& transfer, const TMessageFn& message) {
  SetIdentity(data, latitude, longitude, databaseName, fromYear, toYear);
  if (const TPVGISMetData* hit = cache.Find(data)) {
    data = *hit;
    return true;
  }
  data.Days.clear();

  std::vector<THttpResult> results = transfer(DataSetRequestUrls(baseAddress, data));
  results.resize(PlaneCount);  // a short answer counts as failed transfers
  // Read in the order of the sequential download: horizontal first, then planes 0..11.
  for (int i = 0; i < PlaneCount; ++i) {
    const std::optional<std::string> text = TransferText(std::move(results[static_cast<size_t>(i)]), message);
    if (!text) return false;
    ReadPlaneLines(data, *text, i == 0 ? HorizontalPlane : i - 1);
  }
  cache.Add(data);
  return true;
}

bool QueryPlane(TPVGISMetData& data, float latitude, float longitude,
                const std::string& databaseName, const std::string& year, float tilt, float aspect,
                std::vector<TPVGISPlaneDay>& output, const std::string& baseAddress,
                const TTransferAll& transfer, const TMessageFn& message) {
  SetIdentity(data, latitude, longitude, databaseName, year, year);
  std::vector<THttpResult> results = transfer({PVGISRequestUrl(baseAddress, data, tilt, aspect)});
  results.resize(1);
  const std::optional<std::string> text = TransferText(std::move(results.front()), message);
  if (!text) return false;
  ReadPlaneDays(data, *text, tilt, output);
  return true;
}

}  // namespace orvex
