#pragma once
#include <string>

#include "geo/gpspos.h"

namespace orvex {

// The web map's place address of a position: base + "/maps/place/" + DMS texts + "/@" +
// decimal texts. Not percent-encoded: the degree sign and the quotes stay as they are.
std::string MapLink(const TGPSPos& position, const std::string& mapBaseAddress);

}  // namespace orvex
