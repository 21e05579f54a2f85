#pragma once
#include <string>

namespace orvex {

// The program's bare name: the task bar's, and the caption of a fault's message box.
inline constexpr char ProgramName[] = "Orvex";

// "major.minor" with the minor number in at least two digits: 1.1 gives "1.01".
std::string VersionText(unsigned major, unsigned minor);
// The program's own version, from the build.
std::string VersionText();
// The release number as the build and the package carry it: "1.1.0".
std::string ReleaseText();
// How the program names itself to web services: "Orvex/1.01".
std::string UserAgentText();
// What the About box shows as the version: the version text, or the designed caption
// "2.10 (2005. 6. 24.)" for a build without version information.
std::string AboutVersionCaption(const std::string& versionText);

}  // namespace orvex
