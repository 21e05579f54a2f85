#pragma once
#include <QString>

#include "base/settings.h"

namespace orvex {

// Writes every key that LoadSettings reads, in the same INI form, so that the window and
// orvex-cli see the same values. Other keys and groups of the file stay as they were. Throws
// TOrvexError naming the file when it cannot be written. SettingsFilePath is not a key.
void SaveSettings(const TSettings& settings, const QString& iniPath);

// The same into the user's orvex.ini that LoadSettings() reads.
void SaveSettings(const TSettings& settings);

}  // namespace orvex
