/*
 * Escapes text byte by byte, so a multi-byte UTF-8 character becomes several %XX groups.
 */
#include "base/percent_encode.h"

namespace orvex {

namespace {

bool Unreserved(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view bytes) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    // Unsigned before the shift: a negative char would index outside Hex. 0xC3 gives 12 and 3,
    // hence "%C3".
    const auto u = static_cast<unsigned char>(c);
    if (Unreserved(u)) {
      out += c;
    } else {
      out += '%';
      out += Hex[u >> 4];
      out += Hex[u & 0x0F];
    }
  }
  return out;
}

}  // namespace orvex
