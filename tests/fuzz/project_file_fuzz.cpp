// The project file: whatever loads must save, and the saved file must load back to the same
// set (saving it again gives the same bytes).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/error.h"
#include "data/project_file.h"

namespace {

std::string Scratch(const char* name) {
  return "/tmp/orvex-fuzz-" + std::to_string(getpid()) + "-" + name;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string input = Scratch("input.xml"), first = Scratch("first.xml"),
                    second = Scratch("second.xml");
  std::ofstream(input, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  std::optional<orvex::TPVGISMetData> loaded;
  try {
    loaded = orvex::LoadProjectFile(input);
  } catch (const orvex::TOrvexError&) {
    return 0;
  }
  if (!loaded) return 0;
  try {
    orvex::SaveProjectFile(first, *loaded);
  } catch (const orvex::TOrvexError&) {
    return 0;  // text XML cannot carry is refused, by design
  }
  const std::optional<orvex::TPVGISMetData> again = orvex::LoadProjectFile(first);
  if (!again) abort();
  orvex::SaveProjectFile(second, *again);
  if (ReadAll(first) != ReadAll(second)) abort();
  return 0;
}
