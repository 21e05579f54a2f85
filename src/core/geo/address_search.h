#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "geo/geocoding.h"
#include "net/http_client.h"

namespace orvex {

// An address search as both front ends run it.
struct TAddressSearch {
  std::string BaseAddress;       // of the geocoding service
  std::string AccessKey;         // empty: not configured
  std::string SettingsFilePath;  // named in the message about a missing key
  std::string Address;
};

// Sends the request (an empty form POST) and returns its result; a reply longer than
// `maxBytes` fails as too large while it arrives.
using TPostForm = std::function<THttpResult(const std::string& url, std::size_t maxBytes)>;

// The hits for the address, possibly none (TMsg::NoGeocodeHits tells the user so); nullopt when the
// user cancelled the transfer. A failed transfer, a reply beyond MaxGeocodeReplyBytes and more
// than MaxGeocodeHits hits throw TOrvexError; whatever it reports, the access key never reaches
// the message.
std::optional<std::vector<TGPSResult>> SearchAddress(const TAddressSearch& search,
                                                     const TPostForm& post);

}  // namespace orvex
