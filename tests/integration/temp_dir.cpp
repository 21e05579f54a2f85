/*
 * Creates a uniquely named directory on construction and deletes it with its contents on
 * destruction.
 */
#include "temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace orvex::test {

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvex-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  Path_ = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ignored;
  // With an error_code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(Path_, ignored);
}

}  // namespace orvex::test
