#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/metdata.h"
#include "net/http_client.h"
#include "pvgis/transfer_all.h"

namespace orvex {

// Complete 13-plane downloads of this program run, oldest first. Entries are independent
// copies and are never changed or removed.
class TDataSetCache {
 public:
  // The first entry that answers the same question (TDataSetIdentity::SameQuestion); nullptr
  // on a miss.
  const TPVGISMetData* Find(const TDataSetIdentity& request) const;
  void Add(const TPVGISMetData& data) { Entries_.push_back(data); }
  size_t Size() const { return Entries_.size(); }

 private:
  std::vector<TPVGISMetData> Entries_;
};

// Service aspect of vertical plane i (0..11): i x 30 - 180.
float VerticalPlaneAspect(int plane);

// The 13 request URLs of a data set: the horizontal plane first, then vertical planes 0..11.
std::vector<std::string> DataSetRequestUrls(const std::string& baseAddress,
                                            const TPVGISMetData& data);

// A 13-plane download: what it asks, and where.
struct TFetchRequest : TDataSetIdentity {
  std::string BaseAddress;  // the service root: address and API path (PVGISServiceRoot)
};

enum class TTransferOutcome { Complete, Cancelled };

// Replaces `data` with the set of the request: from the cache, or by 13 transfers read in plane
// order, each as soon as it and those before it are in. All or nothing: a failed transfer
// (TransferError) or a reply that is no data (TOrvexError) throws, and a cancelled one returns
// Cancelled, each leaving `data` exactly as it was. Only a complete set is cached.
TTransferOutcome FetchDataSet(const TFetchRequest& request, TDataSetCache& cache,
                              const TTransferAll& transfer, TPVGISMetData& data);

// One plane for one year. Tilt and aspect in the service's convention (aspect 0 south).
struct TPlaneQuery {
  float Latitude = 0;
  float Longitude = 0;
  std::string DatabaseName;
  std::string Year;
  TDataType DataType = DataTypeDaily;  // chooses the response form
  float Tilt = 0;
  float Aspect = 0;
  std::string BaseAddress;  // the service root, as above
  THorizonProfile Horizon;  // sent as userhorizon when set

  // What the plane's days answer: its one year as the period. The window's data set takes it
  // after a plane query.
  TDataSetIdentity Identity() const;
};

// The days of the plane; nullopt when the user cancelled the transfer. A failed transfer throws
// TransferError().
std::optional<std::vector<TPVGISPlaneDay>> QueryPlane(const TPlaneQuery& query,
                                                      const TTransferAll& transfer);

// The one reply of a plane request for `identity` (position, database, years, form) read and
// checked against it, then settled with its supplier: nullopt when cancelled.
std::optional<std::vector<TPVGISPlaneDay>> ReadPlaneReply(const TPVGISMetData& identity, float tilt,
                                                          std::vector<THttpResult>& results);

}  // namespace orvex
