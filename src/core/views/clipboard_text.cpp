/*
 * Joins table cells into tab-separated clipboard text and splits pasted text into lines, leaving
 * the tabs inside them.
 */
#include "views/clipboard_text.h"

namespace orvex {

std::string GridText(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const auto& row : rows) {
    if (row.empty() || row.front().empty()) continue;
    for (size_t c = 0; c < row.size(); ++c) {
      if (c > 0) text += '\t';
      text += row[c];
    }
    text += '\n';
  }
  return text;
}

std::vector<std::string> SplitClipboardLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // Takes CR LF as one line end, so that it adds no empty line; two separate line ends in a row
    // do give one.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace orvex
