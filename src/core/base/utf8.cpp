/*
 * Decodes one UTF-8 character at a given byte and checks a whole text by repeating that step, so
 * both accept the same sequences.
 */
#include "base/utf8.h"

namespace orvex {

// Needs i < text.size(): the lead byte is read before any length check.
TUtf8Char DecodeUtf8(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
  if (length == 0 || i + length > text.size()) return {};
  // Masks off the length marker: 0x7F >> 2 leaves 0x1F for two bytes, then 0x0F for three and 0x07
  // for four.
  char32_t value = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return {};
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by length: C0 80 decodes to 0, below 0x80, and is refused as overlong.
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < Smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return {};
  return {value, length};
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = DecodeUtf8(text, i).Length;
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace orvex
