#pragma once
#include <QString>

#include "base/messages.h"
#include "base/settings.h"

namespace orvex {

// Reads the user's orvex.ini (organisation and application "orvex", user scope): by default
// ~/.config/orvex/orvex.ini, or under $XDG_CONFIG_HOME. A missing file or key, or a number that
// does not read as a positive integer, keeps the default of TSettings.
TSettings LoadSettings();

// The same for an INI file at a given path.
TSettings LoadSettings(const QString& iniPath);

// The language both programs speak: the Language setting ("en" or "hu"), else the locale of the
// environment (LC_ALL, LC_MESSAGES, LANG), Hungarian when nothing says English.
TLanguage ChosenLanguage(const TSettings& settings);

}  // namespace orvex
