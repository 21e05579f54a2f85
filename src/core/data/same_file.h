#pragma once
#include <string>

namespace orvex {

// Whether two paths name one file: the same device and inode when both exist (so links and
// hard links count), else the same path once "." and ".." and the links on the way are resolved.
// An empty path names no file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace orvex
