#pragma once
#include <string>
#include <string_view>

namespace orvex {

// Walks a response body line by line (lines end at CR, LF or CR LF) without building a list,
// so a body of any size or shape costs no more memory than the body itself.
class TLineCursor {
public:
  explicit TLineCursor(std::string_view text);
  // The next line without its end; false after the last line.
  bool Next(std::string_view& line);

private:
  std::string_view Rest_;
  bool Done_ = false;
};

// The lines joined again, each followed by a line feed (the failure message shows them so).
std::string JoinLines(std::string_view text);

}  // namespace orvex
