#include "pvgis/response_lines.h"

#include <cstring>

namespace orvex {

TLineCursor::TLineCursor(std::string_view text) : Rest_(text) {
  // A UTF-8 byte-order mark is not part of the first line.
  if (Rest_.substr(0, 3) == "\xEF\xBB\xBF") Rest_.remove_prefix(3);
  Done_ = Rest_.empty();
}

bool TLineCursor::Next(std::string_view& line) {
  if (Done_) return false;
  size_t end = 0;
  const char* p = Rest_.data();
  const size_t n = Rest_.size();
  // memchr for LF is the fast path; a CR before it ends the line earlier.
  const void* lf = std::memchr(p, '\n', n);
  const size_t lfPos = lf ? static_cast<size_t>(static_cast<const char*>(lf) - p) : n;
  const void* cr = std::memchr(p, '\r', lfPos);
  end = cr ? static_cast<size_t>(static_cast<const char*>(cr) - p) : lfPos;
  line = Rest_.substr(0, end);
  if (end == n) {
    Done_ = true;
    return true;
  }
  size_t skip = 1;
  if (Rest_[end] == '\r' && end + 1 < n && Rest_[end + 1] == '\n') skip = 2;
  Rest_.remove_prefix(end + skip);
  if (Rest_.empty()) Done_ = true;  // a final line end does not open another line
  return true;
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

}  // namespace orvex
