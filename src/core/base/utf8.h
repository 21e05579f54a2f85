#pragma once
// Reading UTF-8 one character at a time, the one way every reader of outside text does it.
#include <cstddef>
#include <string_view>

namespace orvex {

// The character at byte `i` of `text`: its code point and its length in bytes. Length 0 when
// the bytes there are no well-formed character: a stray continuation byte, a sequence cut short,
// an overlong form, a surrogate, or beyond U+10FFFF.
struct TUtf8Char {
  char32_t CodePoint = 0;
  std::size_t Length = 0;
};
TUtf8Char DecodeUtf8(std::string_view text, std::size_t i);

// Whether the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace orvex
