#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "data/metdata.h"
#include "net/http_client.h"

namespace orvex {

// Where the service's tools live: the base address and the API path ("/api/v5_3"), with one
// slash between them and none at the end.
std::string PVGISServiceRoot(std::string_view baseAddress, std::string_view apiPath);

// The request URL for one plane of a data set: service root, tool and query, every number
// printed "%f" with a point. Tilt and aspect in the service's convention (aspect 0 south,
// -90 east).
std::string PVGISRequestUrl(const std::string& serviceRoot, const TPVGISMetData& data, float tilt,
                            float aspect);

// The "message" of the service's JSON error reply, unescaped; nullopt when the body has none.
std::optional<std::string> ServiceMessage(std::string_view body);

// The text of a transfer; nullopt when the user cancelled it. A failed transfer throws
// TransferError(): the service's own message when its reply carries one, else the transfer's
// reason with a short, cleaned excerpt of the body (never the body whole).
std::optional<std::string> TransferText(THttpResult result);

// One blocking transfer for one plane, with TransferText's outcomes.
std::optional<std::string> QueryPVGIS(THttpClient& client, const std::string& serviceRoot,
                                      const TPVGISMetData& data, float tilt, float aspect);

}  // namespace orvex
