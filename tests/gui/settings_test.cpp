#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QSettings>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error.h"
#include "load_settings.h"
#include "save_settings.h"

using orvex::LoadSettings;
using orvex::TSettings;

namespace {

QString S(const std::string& text) { return QString::fromStdString(text); }

QString Joined(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << S(line);
  return list.join(QLatin1Char('\n'));
}

// The folder whose files the hooks below look at; empty: none.
std::string WatchedFolder;
int StepsSeen = 0;
std::vector<std::string> WideFiles;  // "name mode" of every file seen readable by others

// Called at every fsync, fdatasync and rename of the process, whoever calls them (our save or
// Qt's own file writing): no file under the watched folder may then let group or others in.
void LookAtTheFolder() {
  if (WatchedFolder.empty()) return;
  ++StepsSeen;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(WatchedFolder, error), end;
       !error && it != end; it.increment(error)) {
    struct stat status {};
    if (lstat(it->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (status.st_mode & 077)
      WideFiles.push_back(it->path().filename().string() + " " +
                          std::to_string(status.st_mode & 0777));
  }
}

}  // namespace

// The test program's own definitions go before libc's, for Qt's calls as for ours. Each looks
// at the folder before and after the real call.
template <typename TCall>
int Watched(TCall call) {
  LookAtTheFolder();
  const int result = static_cast<int>(call());
  const int error = errno;
  LookAtTheFolder();
  errno = error;
  return result;
}
extern "C" int fsync(int fd) {
  return Watched([&] { return syscall(SYS_fsync, fd); });
}
extern "C" int fdatasync(int fd) {
  return Watched([&] { return syscall(SYS_fdatasync, fd); });
}
extern "C" int rename(const char* from, const char* to) {
  return Watched([&] { return syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0); });
}
extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) {
  return Watched([&] { return syscall(SYS_renameat2, fromDir, from, toDir, to, 0); });
}
extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to,
                         unsigned int flags) {
  return Watched([&] { return syscall(SYS_renameat2, fromDir, from, toDir, to, flags); });
}
extern "C" int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  return Watched([&] { return syscall(SYS_linkat, fromDir, from, toDir, to, flags); });
}
// A file made readable by all and narrowed only afterwards is caught here, before the narrowing.
extern "C" int chmod(const char* path, mode_t mode) {
  return Watched([&] { return syscall(SYS_fchmodat, AT_FDCWD, path, mode); });
}
extern "C" int fchmod(int fd, mode_t mode) {
  return Watched([&] { return syscall(SYS_fchmod, fd, mode); });
}

namespace {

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
              "ParallelTransfers=8\n"
              "MaxRequestsPerSecond=12\n");
    const TSettings settings = LoadSettings();
    QCOMPARE(S(settings.PVGISBaseAddress), "http://127.0.0.1:8080");
    QCOMPARE(S(settings.GeocodingBaseAddress), "http://127.0.0.1:8081");
    QCOMPARE(S(settings.GeocodingAccessKey), "kulcs-123");
    QCOMPARE(S(settings.MapBaseAddress), "https://maps.example.org");
    QCOMPARE(settings.ConnectTimeoutSeconds, 5);
    QCOMPARE(settings.TransferTimeoutSeconds, 90);
    QCOMPARE(S(settings.CAFile), "/tmp/ca.pem");
    QCOMPARE(settings.ParallelTransfers, 8);
    QCOMPARE(settings.MaxRequestsPerSecond, 12);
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

  // The key must never be readable by another user, not even for a moment: at every step of a
  // save (each sync and rename, with a umask that lets everything through) no file of the
  // folder has group or other bits, and the saved file is the owner's alone.
  void saveNeverLetsOthersReadTheFileAtAnyStep() {
    const QString folder = ConfigHome.filePath(QStringLiteral("private"));
    const QString path = folder + QStringLiteral("/orvex.ini");
    TSettings settings;
    settings.GeocodingAccessKey = "titkos-kulcs";
    const mode_t oldMask = umask(0);
    WatchedFolder = QFile::encodeName(folder).toStdString();
    StepsSeen = 0;
    WideFiles.clear();
    bool saved = true;
    try {
      orvex::SaveSettings(settings, path);  // a new file
      settings.ConnectTimeoutSeconds = 45;
      orvex::SaveSettings(settings, path);  // over the one before
    } catch (const orvex::TOrvexError&) {
      saved = false;
    }
    WatchedFolder.clear();
    umask(oldMask);
    QVERIFY(saved);
    QVERIFY2(StepsSeen >= 4, "the save neither synced nor renamed a file");
    QVERIFY2(WideFiles.empty(), qPrintable(Joined(WideFiles)));
    QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(LoadSettings(path).ConnectTimeoutSeconds, 45);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"orvex.ini"});
  }

  // A file with the key that others may read is narrowed at the next start, and the user hears
  // of it; one without a key is left as the user made it.
  void aFileWithTheKeyIsNarrowedToItsOwner() {
    const struct {
      const char* Name;
      QByteArray Text;
      QFile::Permissions After;
    } cases[] = {
        {"with-key.ini", "[General]\nGeocodingAccessKey=k1\n",
         QFile::ReadOwner | QFile::WriteOwner},
        {"without-key.ini", "[General]\nConnectTimeout=5\n",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther},
    };
    for (const auto& c : cases) {
      const QString path = ConfigHome.filePath(QString::fromLatin1(c.Name));
      WriteFile(path, c.Text);
      QVERIFY(chmod(QFile::encodeName(path).constData(), 0644) == 0);
      const TSettings settings = LoadSettings(path);
      QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser), c.After);
      QCOMPARE(settings.Notices.size(),
               c.After == (QFile::ReadOwner | QFile::WriteOwner) ? 1u : 0u);
      if (!settings.Notices.empty()) QVERIFY(S(settings.Notices.front()).contains(path));
      QVERIFY(settings.Problems.empty());
    }
  }

  // A FIFO made start-up hang; a folder or a file that cannot be read was passed over without
  // a word. Each gives one message naming the file, and the defaults.
  void aSettingsFileThatCannotBeReadGivesOneMessageAndTheDefaults() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    QVERIFY(QDir().mkpath(folder));
    // Unreadable even for root: a link that leads back to itself.
    const QString loop = dir.filePath(QStringLiteral("loop.ini"));
    QVERIFY(QFile::link(loop, loop));
    QStringList paths = {fifo, folder, loop};
    if (geteuid() != 0) {
      const QString locked = dir.filePath(QStringLiteral("locked.ini"));
      WriteFile(locked, "[General]\nConnectTimeout=5\n");
      QVERIFY(chmod(QFile::encodeName(locked).constData(), 0) == 0);
      paths << locked;
    }
    for (const QString& path : paths) {
      const TSettings settings = LoadSettings(path);
      QCOMPARE(settings.Problems.size(), 1u);
      QVERIFY2(S(settings.Problems.front()).contains(path), settings.Problems.front().c_str());
      QCOMPARE(settings.ConnectTimeoutSeconds, TSettings{}.ConnectTimeoutSeconds);
      QCOMPARE(S(settings.PVGISBaseAddress), S(TSettings{}.PVGISBaseAddress));
    }
  }

  // A time-out libcurl cannot take, or a cache folder that depends on where the program was
  // started, is refused with a message naming the key; the key keeps its default, and a bad
  // cache folder means no disk cache for the run.
  void valuesOutsideTheirRangeAreNamedAndKeepTheirDefaults_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::newRow("connect beyond libcurl")
        << QByteArray("ConnectTimeout=2147484") << "ConnectTimeout";
    QTest::newRow("transfer over a day")
        << QByteArray("TransferTimeout=86401") << "TransferTimeout";
    QTest::newRow("transfer zero") << QByteArray("TransferTimeout=0") << "TransferTimeout";
    QTest::newRow("connect not a number") << QByteArray("ConnectTimeout=soká") << "ConnectTimeout";
    QTest::newRow("relative cache") << QByteArray("CacheDirectory=cache/orvex") << "CacheDirectory";
    // The service refuses more than 30 calls a second per address.
    QTest::newRow("rate over the service's")
        << QByteArray("MaxRequestsPerSecond=31") << "MaxRequestsPerSecond";
    QTest::newRow("rate zero") << QByteArray("MaxRequestsPerSecond=0") << "MaxRequestsPerSecond";
  }
  void valuesOutsideTheirRangeAreNamedAndKeepTheirDefaults() {
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    const QString path = ConfigHome.filePath(QStringLiteral("range.ini"));
    WriteFile(path, "[General]\nParallelTransfers=2\n" + line + "\n");
    const TSettings settings = LoadSettings(path);
    const TSettings defaults;
    QCOMPARE(settings.Problems.size(), 1u);
    QVERIFY2(S(settings.Problems.front()).contains(key), settings.Problems.front().c_str());
    QCOMPARE(settings.ConnectTimeoutSeconds, defaults.ConnectTimeoutSeconds);
    QCOMPARE(settings.TransferTimeoutSeconds, defaults.TransferTimeoutSeconds);
    QCOMPARE(S(settings.CacheDirectory), "");
    QCOMPARE(settings.CacheSizeLimitMB, key == "CacheDirectory" ? 0 : defaults.CacheSizeLimitMB);
    QCOMPARE(settings.ParallelTransfers, 2);
    QCOMPARE(settings.MaxRequestsPerSecond, defaults.MaxRequestsPerSecond);

    // The edges of the range are fine.
    WriteFile(path,
              "[General]\nConnectTimeout=1\nTransferTimeout=86400\nCacheDirectory=/var/c\n"
              "MaxRequestsPerSecond=30\n");
    const TSettings edges = LoadSettings(path);
    QVERIFY2(edges.Problems.empty(), qPrintable(Joined(edges.Problems)));
    QCOMPARE(edges.ConnectTimeoutSeconds, 1);
    QCOMPARE(edges.TransferTimeoutSeconds, 86400);
    QCOMPARE(S(edges.CacheDirectory), "/var/c");
    QCOMPARE(edges.MaxRequestsPerSecond, 30);
  }

  // A save after a refused cache folder leaves the user's text for the next start to refuse
  // again, rather than the stand-in of this run (no cache, size 0).
  void aSaveKeepsTheTextOfARefusedCacheFolder() {
    const QString path = ConfigHome.filePath(QStringLiteral("kept.ini"));
    WriteFile(path, "[General]\nCacheDirectory=cache\nCacheSizeLimitMB=700\n");
    TSettings settings = LoadSettings(path);
    QCOMPARE(settings.CacheSizeLimitMB, 0);
    settings.MapBaseAddress = "https://maps.example.org";
    orvex::SaveSettings(settings, path);
    const QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value("CacheDirectory").toString(), "cache");
    QCOMPARE(file.value("CacheSizeLimitMB").toInt(), 700);
    QCOMPARE(file.value("MapBaseAddress").toString(), "https://maps.example.org");
  }

  // The file is written by our own hand now: every text reads back as it was given, and the
  // user's comments and unknown keys stay where they were.
  void saveWritesTextsThatReadBackTheSameAndKeepsTheRest() {
    const QString path = ConfigHome.filePath(QStringLiteral("texts.ini"));
    const QByteArray before =
        "; a comment of the user\n"
        "[General]\n"
        "# another one\n"
        "PVGISBaseAddress=http://old\n"
        "Unknown=kept as it was\n"
        "\n"
        "[Other]\n"
        "PVGISBaseAddress=not ours\n";
    WriteFile(path, before);
    const char* texts[] = {"a,b;c=d",     "two  spaces, inside",    "\"quoted\" back\\slash",
                           "@Variant(x)", "árvíztűrő tükörfúrógép", "tab\there",
                           "plain"};
    for (const char* text : texts) {
      TSettings settings;
      settings.GeocodingAccessKey = text;
      settings.CAFile = text;
      orvex::SaveSettings(settings, path);
      const TSettings again = LoadSettings(path);
      QCOMPARE(S(again.GeocodingAccessKey), S(text));
      QCOMPARE(S(again.CAFile), S(text));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    for (const char* line : {"; a comment of the user\n[General]\n# another one\n",
                             "PVGISBaseAddress=https://re.jrc.ec.europa.eu\n",
                             "Unknown=kept as it was\n", "[Other]\nPVGISBaseAddress=not ours\n"})
      QVERIFY2(after.contains(line), after.constData());
    QCOMPARE(after.count("PVGISBaseAddress="), 2);
  }
};

QTEST_GUILESS_MAIN(TSettingsTest)
#include "settings_test.moc"
