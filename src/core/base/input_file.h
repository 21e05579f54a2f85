#pragma once
// What can be told of an input file before it is read: that it is there, that it is a file
// (a FIFO or a device would block or never end), and that it is not larger than its kind allows.
#include <cstdint>
#include <string>

namespace orvex {

// The kinds of input, each with its own words for a refusal.
enum class TInputFileKind {
  Project,      // a project file
  CommandInput  // a file orvex-cli reads whole: a table, a series, a list
};

// Throws TOrvexError with the kind's message (FileNotOpened when it is not there) for a file
// that is not there, is no regular file, or is larger than `maxBytes`.
void CheckInputFile(const std::string& path, TInputFileKind kind, std::uintmax_t maxBytes);

// The file whole, after CheckInputFile.
std::string ReadInputFile(const std::string& path, TInputFileKind kind, std::uintmax_t maxBytes);

}  // namespace orvex
