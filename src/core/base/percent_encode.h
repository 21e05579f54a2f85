#pragma once
#include <string>
#include <string_view>

namespace orvex {

// Bytes for a query value: the unreserved characters of RFC 3986 (ASCII letters, digits and
// "-._~") stay, every other byte becomes %XX with upper-case hex. So a text can never add or
// change a query key, and names like "PVGIS-SARAH" go out as they are.
std::string PercentEncode(std::string_view bytes);

}  // namespace orvex
