#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace orvex {

// A search for the first CR or LF in [p, end), giving end where there is none: one pass for all
// three kinds of line end.
using TFindLineEnd = const char* (*)(const char*, const char*);
// That search as fast as this processor does it. Taken once by a caller that searches per line.
TFindLineEnd LineEndFinder();

// Walks a response body line by line (lines end at CR, LF or CR LF) without building a list,
// so a body of any size or shape costs no more memory than the body itself.
class TLineCursor {
 public:
  explicit TLineCursor(std::string_view text);
  // The next line without its end; false after the last line.
  bool Next(std::string_view& line) {
    if (Done_) return false;
    const char* lineEnd = Find_(Pos_, End_);
    line = std::string_view(Pos_, static_cast<size_t>(lineEnd - Pos_));
    if (lineEnd == End_) {
      Done_ = true;
      return true;
    }
    Pos_ = lineEnd + (*lineEnd == '\r' && lineEnd + 1 < End_ && lineEnd[1] == '\n' ? 2 : 1);
    if (Pos_ == End_) Done_ = true;  // a final line end does not open another line
    return true;
  }
  // True when the line given last was the body's last one.
  bool AtEnd() const { return Done_; }

 private:
  const char* Pos_;
  const char* End_;
  TFindLineEnd Find_ = LineEndFinder();
  bool Done_ = false;
};

// The lines joined again, each followed by a line feed (the failure message shows them so).
std::string JoinLines(std::string_view text);

// A short piece of a body for a message: control characters and broken UTF-8 give way to
// one blank each run, at most `maxChars` characters, "…" where it was cut.
std::string BodyExcerpt(std::string_view text, size_t maxChars = 200);

}  // namespace orvex
