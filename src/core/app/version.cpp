/*
 * Turns the build's version macros into texts for people and services; UserAgentText goes through
 * VersionText, so a change to the minor number's padding reaches web services too.
 */
#include "app/version.h"

#include <fmt/format.h>

#include "app/version_info.h"

namespace orvex {

std::string VersionText(unsigned major, unsigned minor) {
  return fmt::format("{}.{:02}", major, minor);
}

std::string VersionText() { return VersionText(ORVEX_VERSION_MAJOR, ORVEX_VERSION_MINOR); }

std::string ReleaseText() { return ORVEX_VERSION_FULL; }

std::string UserAgentText() { return "Orvex/" + VersionText(); }

std::string AboutVersionCaption(const std::string& versionText) {
  return versionText.empty() ? "2.10 (2005. 6. 24.)" : versionText;
}

}  // namespace orvex
