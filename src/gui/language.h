#pragma once
#include "base/messages.h"

class QCoreApplication;

namespace orvex {

// Makes the window and the core speak `language`: the core's message catalogue, the window's
// own texts (English from :/i18n/orvex_en.qm; Hungarian is the source) and Qt's standard
// dialogs and buttons. The translators belong to `app`. Returns false when a translation that
// the language needs could not be loaded (the window then shows the source texts).
bool UseLanguage(QCoreApplication& app, TLanguage language);

}  // namespace orvex
