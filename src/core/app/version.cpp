#include "app/version.h"

#include <fmt/format.h>

#include "app/version_info.h"

namespace orvex {

std::string VersionText(unsigned major, unsigned minor) {
  return fmt::format("{}.{:02}", major, minor);
}

std::string VersionText() {
#ifdef ORVEX_HAS_VERSION_INFO
  return VersionText(ORVEX_VERSION_MAJOR, ORVEX_VERSION_MINOR);
#else
  return {};
#endif
}

}  // namespace orvex
