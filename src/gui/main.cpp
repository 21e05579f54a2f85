// orvex: the desktop front end.
#include <QApplication>
#include <QLocale>

#include "handler_guard.h"
#include "language.h"
#include "load_settings.h"
#include "main_window.h"
#include "startup_probe.h"
#include "window_icon.h"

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
  // The desktop file name lets a Wayland desktop match the window to the menu entry, whose
  // icon the window gets once it is shown.
  QGuiApplication::setDesktopFileName(QStringLiteral("orvex"));

  try {
    const orvex::TSettings settings = orvex::LoadSettings();
    const orvex::TLanguage language = orvex::ChosenLanguage(settings);
    orvex::UseLanguage(app, language);
    orvex::TMainWindow window(SystemLocaleInfo(language), settings);
    orvex::SetProgramIconWhenShown(window);
    window.show();
    return QApplication::exec();
  } catch (const std::exception& error) {
    orvex::SetProgramIcon();
    orvex::ShowErrorBox(nullptr, QString::fromUtf8(error.what()));
  } catch (...) {
    orvex::SetProgramIcon();
    orvex::ShowErrorBox(nullptr, QCoreApplication::translate("Orvex", "Ismeretlen hiba."));
  }
  return 1;
}
