#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <libxml/tree.h>

#include "geo/gpspos.h"

namespace orvex {

// One place found by the geocoding service.
struct TGPSResult {
  std::string Description;
  TGPSPos Position;

  TGPSResult() = default;
  // Reads both coordinates with FromText; a text that is no number fails.
  TGPSResult(std::string description, const std::string& latitude, const std::string& longitude);
};

// UTF-16 code units of the text, each written on its own: below 0x80 one byte, below 0x800
// two, else three (so each half of a surrogate pair takes three bytes). Input is UTF-8.
std::string EncodeUtf8(std::string_view text);

// The request of an address search; the key is part of it, so it is never shown or logged.
std::string GeocodingRequestUrl(const std::string& baseAddress, const std::string& accessKey,
                                std::string_view address);

// Follows a ";"-separated path of element names, always into the first child of that name.
xmlNodePtr FindNode(xmlNodePtr element, std::string path);
// The text of the element at the path when it holds only text; otherwise "".
std::string NodeText(xmlNodePtr element, const std::string& path);

// The service answers a few kB; a longer reply, or more hits than anyone picks from, is refused
// rather than held in memory and listed.
inline constexpr std::size_t MaxGeocodeReplyBytes = std::size_t{4} << 20;
inline constexpr std::size_t MaxGeocodeHits = 100;

// The hits of a reply along "results;result;locations", COUNTRY-quality ones dropped. A reply
// that is not XML, lacks the path or holds a bad coordinate ends the walk quietly with the
// hits found so far. More than MaxGeocodeHits hits throw TOrvexError.
std::vector<TGPSResult> GeocodeReplyHits(std::string_view reply);

}  // namespace orvex
