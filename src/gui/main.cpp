// orvex: the desktop front end.
#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "handler_guard.h"
#include "language.h"
#include "load_settings.h"
#include "main_window.h"
#include "startup_probe.h"

namespace {

// The decimal separator the user's desktop asks for, and the month names of the window's
// language (a Hungarian window names its months in Hungarian whatever the desktop's locale).
orvex::TLocaleInfo SystemLocaleInfo(orvex::TLanguage language) {
  const QLocale system = QLocale::system();
  const QLocale names(language == orvex::TLanguage::English ? QLocale::English
                                                            : QLocale::Hungarian);
  orvex::TLocaleInfo info;
  const QString point = system.decimalPoint();
  if (point.size() == 1 && point.at(0).unicode() < 0x80)
    info.DecimalSeparator = point.at(0).toLatin1();
  for (int month = 1; month <= 12; ++month)
    info.LongMonthNames[static_cast<size_t>(month - 1)] =
        names.monthName(month, QLocale::LongFormat).toStdString();
  return info;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  orvex::InstallStartupProbe();
  // No display name: Qt would append it to every window caption.
  QApplication::setApplicationName(QString::fromLatin1(orvex::ApplicationTitle));
  // The icon of the menu entry, also on the window and in the task bar; the desktop file name
  // lets a Wayland desktop match the window to the entry.
  QIcon icon;
  for (const char* size : {"48", "128", "256"})
    icon.addFile(QStringLiteral(":/icons/orvex-%1.png").arg(QLatin1String(size)));
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral("orvex"));

  try {
    const orvex::TSettings settings = orvex::LoadSettings();
    const orvex::TLanguage language = orvex::ChosenLanguage(settings);
    orvex::UseLanguage(app, language);
    orvex::TMainWindow window(SystemLocaleInfo(language), settings);
    window.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    orvex::ShowErrorBox(nullptr, QString::fromUtf8(error.what()));
  } catch (...) {
    orvex::ShowErrorBox(nullptr, QCoreApplication::translate("Orvex", "Ismeretlen hiba."));
  }
  return 1;
}
