// orvex: the desktop front end.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "handler_guard.h"
#include "load_settings.h"
#include "main_window.h"

namespace {

// The decimal separator and month names the user's desktop asks for.
orvex::TLocaleInfo SystemLocaleInfo() {
  const QLocale locale = QLocale::system();
  orvex::TLocaleInfo info;
  const QString point = locale.decimalPoint();
  if (point.size() == 1 && point.at(0).unicode() < 0x80)
    info.DecimalSeparator = point.at(0).toLatin1();
  for (int month = 1; month <= 12; ++month)
    info.LongMonthNames[static_cast<size_t>(month - 1)] =
        locale.monthName(month, QLocale::LongFormat).toStdString();
  return info;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // No display name: Qt would append it to every window caption.
  QApplication::setApplicationName(QString::fromLatin1(orvex::ApplicationTitle));

  try {
    // The window speaks Hungarian, so Qt's own buttons and dialogs do too.
    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_hu"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QApplication::installTranslator(&qtTranslator);

    orvex::TMainWindow window(SystemLocaleInfo(), orvex::LoadSettings());
    window.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    orvex::ShowErrorBox(nullptr, QString::fromUtf8(error.what()));
  } catch (...) {
    orvex::ShowErrorBox(nullptr, QCoreApplication::translate("Orvex", "Ismeretlen hiba."));
  }
  return 1;
}
