#pragma once
#include <optional>
#include <string>

#include "base/message.h"
#include "data/metdata.h"
#include "net/http_client.h"

namespace orvex {

// The request URL for one plane of a data set: base address, endpoint and query, every number
// printed "%f" with a point. Tilt and aspect in the service's convention (aspect 0 south,
// -90 east).
std::string PVGISRequestUrl(const std::string& baseAddress, const TPVGISMetData& data, float tilt,
                            float aspect);

// The text of a transfer, or nullopt after telling the user why it failed. A cancelled
// transfer is not reported.
std::optional<std::string> TransferText(THttpResult result, const TMessageFn& message);

// One blocking transfer for one plane.
std::optional<std::string> QueryPVGIS(THttpClient& client, const std::string& baseAddress,
                                      const TPVGISMetData& data, float tilt, float aspect,
                                      const TMessageFn& message);

}  // namespace orvex
