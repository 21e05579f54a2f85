// The window in English: chosen by the Language setting or the locale, with the window's own
// captions, Qt's and the core's texts all in English, and Hungarian kept when asked for.
#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/locale_info.h"
#include "base/messages.h"
#include "charts.h"
#include "language.h"
#include "load_settings.h"
#include "main_window.h"

namespace {

// Writes orvex.ini into the test's own config folder (see own_cache_home.cpp).
void WriteSettingsFile(const std::string& text) {
  const std::filesystem::path folder =
      std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "orvex";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "orvex.ini") << text;
}

}  // namespace

class TLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void settingAndLocaleChooseTheLanguage() {
    // The setting wins over the locale both ways; without it the locale decides.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "en_GB.UTF-8", 1);
    WriteSettingsFile("[General]\nLanguage=hu\n");
    QCOMPARE(orvex::ChosenLanguage(orvex::LoadSettings()), orvex::TLanguage::Hungarian);
    WriteSettingsFile("[General]\n");
    QCOMPARE(orvex::ChosenLanguage(orvex::LoadSettings()), orvex::TLanguage::English);
    setenv("LANG", "hu_HU.UTF-8", 1);
    QCOMPARE(orvex::ChosenLanguage(orvex::LoadSettings()), orvex::TLanguage::Hungarian);
    WriteSettingsFile("[General]\nLanguage=en\n");
    QCOMPARE(orvex::ChosenLanguage(orvex::LoadSettings()), orvex::TLanguage::English);
  }

  void windowSpeaksEnglish() {
    QVERIFY(orvex::UseLanguage(*QCoreApplication::instance(), orvex::TLanguage::English));
    orvex::TMainWindow window(orvex::EnglishLocale(), orvex::LoadSettings());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Captions of the .ui file.
    auto* fetch = window.findChild<QPushButton*>(QStringLiteral("GetMetDataButton"));
    QVERIFY(fetch);
    QCOMPARE(fetch->text(), QStringLiteral("Download"));
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QVERIFY(pages);
    QStringList titles;
    for (int page = 0; page < pages->count(); ++page) titles << pages->tabText(page);
    QVERIFY2(titles.contains(QStringLiteral("Monthly statistics")), qPrintable(titles.join('|')));
    QVERIFY2(titles.contains(QStringLiteral("Daily statistics")), qPrintable(titles.join('|')));
    auto* file = window.findChild<QMenu*>(QStringLiteral("Fjl1"));
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("File"));
    // A text of the window's code, and one of the core's catalogue.
    QCOMPARE(QCoreApplication::translate("Orvex", "Mégse"), QStringLiteral("Cancel"));
    QCOMPARE(std::string(orvex::Text(orvex::TMsg::Cancelled)), std::string("Cancelled"));
    // A chart's axis title: the longer English one keeps its unit on a line of its own, so
    // that a small chart elides none of it.
    // Chart5's page is not in sight: it is made after the window's first paint, from its own
    // form, and speaks English too.
    QTRY_VERIFY(window.findChild<QChartView*>(QStringLiteral("Chart5")));
    auto* years = window.findChild<QChartView*>(QStringLiteral("Chart5"));
    auto* everyYear = window.findChild<QPushButton*>(QStringLiteral("CalcAllYearsButton"));
    QVERIFY(everyYear);
    QCOMPARE(everyYear->text(), QStringLiteral("Calculate for every year"));
    QCOMPARE(orvex::BuiltChart(*years).axes(Qt::Vertical).constFirst()->titleText(),
             QStringLiteral("Degree-hours<br>[hK]<br>(not from zero)"));
    window.close();
  }
};

QTEST_MAIN(TLanguageTest)
#include "language_test.moc"
