#include "pvgis/response_lines.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "base/utf8.h"

namespace orvex {

namespace {

const char* FindLineEndPortable(const char* p, const char* end) {
#if defined(__SSE2__)
  // Sixteen bytes at a time.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; end - p >= 16; p += 16) {
    __m128i bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    const int hits =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
    if (hits != 0) return p + __builtin_ctz(static_cast<unsigned>(hits));
  }
#endif
  for (; p < end; ++p)
    if (*p == '\n' || *p == '\r') return p;
  return end;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Thirty-two bytes at a time where the processor has AVX2: a line of the hourly form takes two
// steps instead of four.
__attribute__((target("avx2"))) const char* FindLineEndAvx2(const char* p, const char* end) {
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i lf = _mm256_set1_epi8('\n');
  for (; end - p >= 32; p += 32) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const auto hits = static_cast<unsigned>(_mm256_movemask_epi8(
        _mm256_or_si256(_mm256_cmpeq_epi8(bytes, cr), _mm256_cmpeq_epi8(bytes, lf))));
    if (hits != 0) return p + __builtin_ctz(hits);
  }
  return FindLineEndPortable(p, end);
}

const TFindLineEnd FindLineEndBest =
    __builtin_cpu_supports("avx2") ? FindLineEndAvx2 : FindLineEndPortable;
#endif

}  // namespace

TFindLineEnd LineEndFinder() {
#if defined(__x86_64__) && defined(__GNUC__)
  return FindLineEndBest;
#else
  return FindLineEndPortable;
#endif
}

TLineCursor::TLineCursor(std::string_view text)
    : Pos_(text.data()), End_(text.data() + text.size()) {
  // A UTF-8 byte-order mark is not part of the first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") Pos_ += 3;
  Done_ = Pos_ == End_;
}

std::string JoinLines(std::string_view text) {
  std::string joined;
  TLineCursor cursor(text);
  std::string_view line;
  while (cursor.Next(line)) {
    joined += line;
    joined += '\n';
  }
  return joined;
}

std::string BodyExcerpt(std::string_view text, size_t maxChars) {
  std::string out;
  size_t chars = 0;
  bool blank = true;  // no blank at the start, nor two in a row
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t length = DecodeUtf8(text, i).Length;
    const bool printable = length > 0 && b >= 0x20 && b != 0x7F;
    const bool space = !printable || b == ' ';
    if (space && blank) {
      i += printable ? length : 1;
      continue;
    }
    if (chars == maxChars) {
      // The last character makes room for the mark, so the excerpt stays within the limit.
      while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80)
        out.pop_back();
      if (!out.empty()) out.pop_back();
      out += "…";
      return out;
    }
    if (printable) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += ' ';
      ++i;
    }
    blank = space;
    ++chars;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace orvex
