#pragma once
// What can be told of an input file before it is read: that it is there, that it is a file
// (a FIFO or a device would block or never end), and that it is not larger than its kind allows.
#include <cstdint>
#include <string>

#include "base/messages.h"

namespace orvex {

// The messages of one kind of input: `notRegular` takes the path; `tooLarge` the size and the
// bound in MiB, then the path.
struct TInputFileKind {
  std::uintmax_t MaxBytes;
  TMsg NotRegular;
  TMsg TooLarge;
};

// Throws TOrvexError with the kind's message (FileNotOpened when it is not there).
void CheckInputFile(const std::string& path, const TInputFileKind& kind);

// The file whole, after CheckInputFile.
std::string ReadInputFile(const std::string& path, const TInputFileKind& kind);

}  // namespace orvex
