// A disk cache entry file through the cache's reader: any bytes, for a fixed URL and for the
// URL the file itself names.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pvgis/reply_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(bytes), size);
  (void)orvex::ReadReplyEntry("https://re.jrc.ec.europa.eu/api/v5_3/seriescalc?lat=47.5", file);
  // The URL line of the file, so that the check value and the length are reached too.
  const size_t start = file.find('\n');
  if (start != std::string_view::npos) {
    const size_t end = file.find('\n', start + 1);
    const std::string_view url =
        file.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
    if (const auto body = orvex::ReadReplyEntry(url, file))
      if (body->size() > file.size()) __builtin_trap();
  }
  return 0;
}
