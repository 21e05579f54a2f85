#pragma once
#include <QString>

#include "base/settings.h"

namespace orvex {

// Writes every key that LoadSettings reads, in the same INI form, so that the window and
// orvex-cli see the same values; keys of KeptInFile keep the file's text. Every other line of
// the file (other keys and groups, comments) stays as it was. The new file is written beside the
// old one, readable by its owner only from its first byte, and renamed over it once on disk.
// Throws TOrvexError naming the file when it cannot be written. SettingsFilePath is not a key.
void SaveSettings(const TSettings& settings, const QString& iniPath);

// The same into the user's orvex.ini that LoadSettings() reads.
void SaveSettings(const TSettings& settings);

}  // namespace orvex
