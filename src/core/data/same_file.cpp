#include "data/same_file.h"

#include <filesystem>
#include <system_error>

namespace orvex {

namespace {

namespace fs = std::filesystem;

// Where a path leads, for a file that does not exist (yet): its existing folders resolved.
fs::path ResolvedPath(const std::string& path) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(path, error);
  if (error) resolved = fs::absolute(path, error).lexically_normal();
  return resolved;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code errorA, errorB;
  const bool existsA = fs::exists(a, errorA), existsB = fs::exists(b, errorB);
  if (existsA && existsB) {
    std::error_code error;
    const bool same = fs::equivalent(a, b, error);
    if (!error) return same;
  }
  return ResolvedPath(a) == ResolvedPath(b);
}

}  // namespace orvex
