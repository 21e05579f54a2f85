#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace orvex {

// The clipboard convention: fields separated by one tab, every line ended by a line feed.

// Rows of cells as clipboard text; rows whose first cell is empty are left out.
std::string GridText(const std::vector<std::vector<std::string>>& rows);

// Lines of a pasted text: CR LF, LF or CR end a line; a final line end adds no empty line.
std::vector<std::string> SplitClipboardLines(std::string_view text);

}  // namespace orvex
