// The geocoding service's reply.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/error.h"
#include "geo/geocoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  try {
    const auto hits =
        orvex::GeocodeReplyHits(std::string_view(reinterpret_cast<const char*>(bytes), size));
    // Converts the latitude of each parsed hit too, so the coordinate code runs on whatever the
    // reader let through, not just the reply's parsing.
    for (const auto& hit : hits) (void)hit.Position.Latitude().ToDecimal();
  } catch (const orvex::TOrvexError&) {
  }
  return 0;
}
