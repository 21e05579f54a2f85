#pragma once
#include <filesystem>

namespace orvex::test {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& Path() const { return Path_; }

private:
  std::filesystem::path Path_;
};

}  // namespace orvex::test
