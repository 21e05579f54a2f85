#pragma once
#include <QString>

#include "base/messages.h"
#include "base/settings.h"

namespace orvex {

// The user's orvex.ini: $XDG_CONFIG_HOME/orvex/orvex.ini, by default ~/.config/orvex/orvex.ini.
QString UserSettingsPath();

// The window's own state (size, position, page), apart from the settings the user edits:
// $XDG_STATE_HOME/orvex/state.ini when XDG_STATE_HOME is absolute, else
// ~/.local/state/orvex/state.ini.
QString WindowStatePath();

// Reads the user's orvex.ini. A missing file or key keeps the default of TSettings, and so does
// a number that does not read as a positive integer. A file that is not a regular file or
// cannot be read is not read at all (one message in Problems, the defaults); ConnectTimeout and
// TransferTimeout outside 1 s … 1 day and a CacheDirectory that is not an absolute path are
// named in Problems and keep their defaults (the disk cache is off for the run). A file holding
// a geocoding key that group or others may read is narrowed to 0600 (a line in Notices). The
// messages are in the language the settings choose (ChosenLanguage).
TSettings LoadSettings();

// The same for an INI file at a given path.
TSettings LoadSettings(const QString& iniPath);

// The language both programs speak: the Language setting ("en" or "hu"), else the locale of the
// environment (LC_ALL, LC_MESSAGES, LANG), Hungarian when nothing says English.
TLanguage ChosenLanguage(const TSettings& settings);

}  // namespace orvex
