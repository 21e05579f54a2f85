#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QSettings>

#include "base/error.h"
#include "load_settings.h"
#include "save_settings.h"

using orvex::LoadSettings;
using orvex::TSettings;

namespace {

QString S(const std::string& text) { return QString::fromStdString(text); }

void WriteFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

}  // namespace

class TSettingsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir ConfigHome;

 private slots:
  void initTestCase() {
    QVERIFY(ConfigHome.isValid());
    // Before the first QSettings of the process: Qt takes the user directory once.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome.path()));
  }

  void readsEveryKeyOfTheUserFile() {
    const QString path = ConfigHome.filePath(QStringLiteral("orvex/orvex.ini"));
    WriteFile(path,
              "[General]\n"
              "PVGISBaseAddress=http://127.0.0.1:8080\n"
              "GeocodingBaseAddress=http://127.0.0.1:8081\n"
              "GeocodingAccessKey=kulcs-123\n"
              "MapBaseAddress=https://maps.example.org\n"
              "ConnectTimeout=5\n"
              "TransferTimeout=90\n"
              "CAFile=/tmp/ca.pem\n"
              "ParallelTransfers=8\n");
    const TSettings settings = LoadSettings();
    QCOMPARE(S(settings.PVGISBaseAddress), "http://127.0.0.1:8080");
    QCOMPARE(S(settings.GeocodingBaseAddress), "http://127.0.0.1:8081");
    QCOMPARE(S(settings.GeocodingAccessKey), "kulcs-123");
    QCOMPARE(S(settings.MapBaseAddress), "https://maps.example.org");
    QCOMPARE(settings.ConnectTimeoutSeconds, 5);
    QCOMPARE(settings.TransferTimeoutSeconds, 90);
    QCOMPARE(S(settings.CAFile), "/tmp/ca.pem");
    QCOMPARE(settings.ParallelTransfers, 8);
    QCOMPARE(QString::fromStdString(settings.SettingsFilePath), path);
  }

  void missingKeysKeepTheDefaults() {
    const QString path = ConfigHome.filePath(QStringLiteral("partial.ini"));
    WriteFile(path, "[General]\nMapBaseAddress=https://maps.example.org\n");
    const TSettings settings = LoadSettings(path);
    const TSettings defaults;
    QCOMPARE(S(settings.MapBaseAddress), "https://maps.example.org");
    QCOMPARE(S(settings.PVGISBaseAddress), S(defaults.PVGISBaseAddress));
    QCOMPARE(S(settings.GeocodingBaseAddress), S(defaults.GeocodingBaseAddress));
    QCOMPARE(S(settings.GeocodingAccessKey), "");
    QCOMPARE(settings.ConnectTimeoutSeconds, defaults.ConnectTimeoutSeconds);
    QCOMPARE(settings.TransferTimeoutSeconds, defaults.TransferTimeoutSeconds);
    QCOMPARE(S(settings.CAFile), "");
    QCOMPARE(settings.ParallelTransfers, defaults.ParallelTransfers);
  }

  void missingFileGivesTheDefaultsAndItsPath() {
    const QString path = ConfigHome.filePath(QStringLiteral("nincs.ini"));
    const TSettings settings = LoadSettings(path);
    QCOMPARE(S(settings.PVGISBaseAddress), S(TSettings{}.PVGISBaseAddress));
    QCOMPARE(QString::fromStdString(settings.SettingsFilePath), path);
  }

  void numbersThatAreNotPositiveIntegersKeepTheDefaults_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("letters") << QByteArray("abc");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("zero") << QByteArray("0");
    QTest::newRow("negative") << QByteArray("-5");
    QTest::newRow("fraction") << QByteArray("2.5");
  }
  void numbersThatAreNotPositiveIntegersKeepTheDefaults() {
    QFETCH(QByteArray, text);
    const QString path =
        ConfigHome.filePath(QStringLiteral("number-%1.ini").arg(QTest::currentDataTag()));
    WriteFile(path, "[General]\nConnectTimeout=" + text + "\nTransferTimeout=" + text +
                        "\nParallelTransfers=" + text + "\n");
    const TSettings settings = LoadSettings(path);
    const TSettings defaults;
    QCOMPARE(settings.ConnectTimeoutSeconds, defaults.ConnectTimeoutSeconds);
    QCOMPARE(settings.TransferTimeoutSeconds, defaults.TransferTimeoutSeconds);
    QCOMPARE(settings.ParallelTransfers, defaults.ParallelTransfers);
  }

  void aTextWithACommaStaysOneText() {
    const QString path = ConfigHome.filePath(QStringLiteral("comma.ini"));
    WriteFile(path, "[General]\nGeocodingAccessKey=ab,cd\n");
    QCOMPARE(S(LoadSettings(path).GeocodingAccessKey), "ab,cd");
  }

  // A save rewrites its keys and leaves the rest of the file (the window's [Window]) alone;
  // a file that cannot be written is an error naming it, not a silent loss.
  void saveKeepsOtherGroupsAndReportsAFileItCannotWrite() {
    const QString path = ConfigHome.filePath(QStringLiteral("save.ini"));
    WriteFile(path, "[General]\nConnectTimeout=9\n[Window]\nPage=3\n");
    TSettings settings = LoadSettings(path);
    settings.ConnectTimeoutSeconds = 12;
    settings.CacheDirectory = "/tmp/orvex-cache";
    orvex::SaveSettings(settings, path);
    const TSettings again = LoadSettings(path);
    QCOMPARE(again.ConnectTimeoutSeconds, 12);
    QCOMPARE(S(again.CacheDirectory), "/tmp/orvex-cache");
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("Window/Page").toInt(), 3);

    const QString blocked = ConfigHome.filePath(QStringLiteral("save.ini/inside.ini"));
    try {
      orvex::SaveSettings(settings, blocked);
      QFAIL("no error for a file inside a file");
    } catch (const orvex::TOrvexError& error) {
      QVERIFY2(QString::fromUtf8(error.what()).contains(blocked), error.what());
    }
  }
};

QTEST_GUILESS_MAIN(TSettingsTest)
#include "settings_test.moc"
