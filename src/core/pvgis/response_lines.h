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
  // True when the line given last was the body's last one.
  bool AtEnd() const { return Done_; }

private:
  const char* Pos_;
  const char* End_;
  // The next CR at or after Pos_ (End_ when there is none). Bodies with LF line ends search
  // for CR once, not once per line.
  const char* NextCr_ = nullptr;
  bool Done_ = false;
};

// The lines joined again, each followed by a line feed (the failure message shows them so).
std::string JoinLines(std::string_view text);

// A short piece of a body for a message: control characters and broken UTF-8 give way to
// one blank each run, at most `maxChars` characters, "…" where it was cut.
std::string BodyExcerpt(std::string_view text, size_t maxChars = 200);

}  // namespace orvex
