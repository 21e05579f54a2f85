#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/message.h"
#include "data/metdata.h"
#include "net/http_client.h"

namespace orvex {

// Runs the given transfers and returns their results in the same order. The window runs them
// in parallel under a progress dialog; tests and the command line run them directly.
using TTransferAll = std::function<std::vector<THttpResult>(const std::vector<std::string>& urls)>;

// Complete 13-plane downloads of this program run, oldest first. Entries are independent
// copies and are never changed or removed.
class TDataSetCache {
public:
  // The first entry with the same position (exact float32), database, data type and, for daily
  // data, the same years; nullptr on a miss.
  const TPVGISMetData* Find(const TPVGISMetData& request) const;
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

// Fills `data` with the set for that position, database, period and the DataType already set:
// from the cache, or by 13 transfers read in plane order. The first failed transfer in that
// order is reported once (a cancelled one is not) and ends the fetch with the planes read
// before it; only a complete set is cached.
bool FetchDataSet(TPVGISMetData& data, float latitude, float longitude,
                  const std::string& databaseName, const std::string& fromYear,
                  const std::string& toYear, TDataSetCache& cache, const std::string& baseAddress,
                  const TTransferAll& transfer, const TMessageFn& message);

// One plane for one year into `output` (appended). `data` carries the request identity and
// keeps it afterwards; its DataType chooses the response form.
bool QueryPlane(TPVGISMetData& data, float latitude, float longitude,
                const std::string& databaseName, const std::string& year, float tilt, float aspect,
                std::vector<TPVGISPlaneDay>& output, const std::string& baseAddress,
                const TTransferAll& transfer, const TMessageFn& message);

}  // namespace orvex
