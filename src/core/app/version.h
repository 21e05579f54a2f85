#pragma once
#include <string>

namespace orvex {

// "major.minor" with the minor number in at least two digits: 1.1 gives "1.01".
std::string VersionText(unsigned major, unsigned minor);
// The program's own version; empty for a build without version information.
std::string VersionText();
// What the About box shows as the version: the version text, or the designed caption
// "2.10 (2005. 6. 24.)" for a build without version information.
std::string AboutVersionCaption(const std::string& versionText);

}  // namespace orvex
