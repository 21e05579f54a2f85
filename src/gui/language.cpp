#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvex {
namespace {

// Loads a translation file into a translator owned by the application; false when the file is
// not there.
bool Install(QCoreApplication& app, const QString& name, const QString& directory) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(name, directory)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

bool UseLanguage(QCoreApplication& app, TLanguage language) {
  SetLanguage(language);
  const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == TLanguage::English)
    // Qt's own texts are English already.
    return Install(app, QStringLiteral("orvex_en"), QStringLiteral(":/i18n"));
  // Qt's standard dialogs in Hungarian too; without the file they stay English, as Qt ships.
  Install(app, QStringLiteral("qtbase_hu"), qtDirectory);
  return true;
}

}  // namespace orvex
