#include "load_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace orvex {

namespace {

// A day: longer than any download, and far below what libcurl takes in milliseconds.
constexpr int MaxTimeoutSeconds = 86400;

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

// QSettings turns an unquoted comma into a list; an address or a key is one text all the same.
QString ValueText(const QVariant& value) {
  return value.metaType().id() == QMetaType::QStringList
             ? value.toStringList().join(QLatin1Char(','))
             : value.toString();
}

std::string ReadText(const QSettings& settings, const char* key, const std::string& fallback) {
  const QVariant value = settings.value(QString::fromLatin1(key));
  if (!value.isValid()) return fallback;
  return ValueText(value).trimmed().toStdString();
}

int ReadPositive(const QSettings& settings, const char* key, int fallback) {
  bool ok = false;
  const int value = settings.value(QString::fromLatin1(key)).toString().trimmed().toInt(&ok);
  return ok && value > 0 ? value : fallback;
}

// 0 is a value of its own here (no disk cache), unlike the counts above.
int ReadNonNegative(const QSettings& settings, const char* key, int fallback) {
  bool ok = false;
  const int value = settings.value(QString::fromLatin1(key)).toString().trimmed().toInt(&ok);
  return ok && value >= 0 ? value : fallback;
}

// libcurl fails every transfer on a time-out it cannot hold in milliseconds, naming no setting;
// the user hears here which value is wrong instead.
int ReadTimeout(const QSettings& settings, const char* key, int fallback, TSettings& result,
                TLanguage language) {
  const QVariant value = settings.value(QString::fromLatin1(key));
  if (!value.isValid()) return fallback;
  const QString text = ValueText(value).trimmed();
  if (text.isEmpty()) return fallback;
  bool ok = false;
  const int seconds = text.toInt(&ok);
  if (ok && seconds >= 1 && seconds <= MaxTimeoutSeconds) return seconds;
  result.Problems.push_back(MsgIn(language, TMsg::SettingsTimeoutOutOfRange, key,
                                  text.toStdString(), 1, MaxTimeoutSeconds, fallback));
  return fallback;
}

// The service refuses more than 30 calls a second per address: a higher value is refused here
// rather than met with 429 replies.
int ReadRequestRate(const QSettings& settings, int fallback, TSettings& result,
                    TLanguage language) {
  const QVariant value = settings.value(QStringLiteral("MaxRequestsPerSecond"));
  if (!value.isValid()) return fallback;
  const QString text = ValueText(value).trimmed();
  if (text.isEmpty()) return fallback;
  bool ok = false;
  const int rate = text.toInt(&ok);
  if (ok && rate >= 1 && rate <= MaxRequestsPerSecondLimit) return rate;
  result.Problems.push_back(MsgIn(language, TMsg::SettingsRequestRateOutOfRange, text.toStdString(),
                                  MaxRequestsPerSecondLimit, fallback));
  return fallback;
}

void Read(const QSettings& settings, TSettings& result) {
  result.Language = ReadText(settings, "Language", result.Language);
  const TLanguage language = ChosenLanguage(result);
  result.PVGISBaseAddress = ReadText(settings, "PVGISBaseAddress", result.PVGISBaseAddress);
  result.PVGISApiPath = ReadText(settings, "PVGISApiPath", result.PVGISApiPath);
  result.GeocodingBaseAddress =
      ReadText(settings, "GeocodingBaseAddress", result.GeocodingBaseAddress);
  result.GeocodingAccessKey = ReadText(settings, "GeocodingAccessKey", result.GeocodingAccessKey);
  result.MapBaseAddress = ReadText(settings, "MapBaseAddress", result.MapBaseAddress);
  result.ConnectTimeoutSeconds =
      ReadTimeout(settings, "ConnectTimeout", result.ConnectTimeoutSeconds, result, language);
  result.TransferTimeoutSeconds =
      ReadTimeout(settings, "TransferTimeout", result.TransferTimeoutSeconds, result, language);
  result.CAFile = ReadText(settings, "CAFile", result.CAFile);
  result.ParallelTransfers = ReadPositive(settings, "ParallelTransfers", result.ParallelTransfers);
  result.MaxRequestsPerSecond =
      ReadRequestRate(settings, result.MaxRequestsPerSecond, result, language);
  result.CacheSizeLimitMB = ReadNonNegative(settings, "CacheSizeLimitMB", result.CacheSizeLimitMB);
  const std::string cacheDirectory = ReadText(settings, "CacheDirectory", result.CacheDirectory);
  if (cacheDirectory.empty() || cacheDirectory.starts_with('/')) {
    result.CacheDirectory = cacheDirectory;
  } else {
    // A relative folder would depend on where the program was started: nothing is written to
    // disk this run rather than somewhere unexpected, and a save keeps what the user wrote.
    result.Problems.push_back(
        MsgIn(language, TMsg::SettingsPathNotAbsolute, "CacheDirectory", cacheDirectory));
    result.CacheSizeLimitMB = 0;
    result.KeptInFile = {"CacheDirectory", "CacheSizeLimitMB"};
  }
}

// Whether QSettings may open the file: it would wait for ever on a FIFO and pass over a file it
// cannot read without a word. Empty when the file is missing (the defaults, quietly) or fine.
std::optional<std::string> FileProblem(const std::string& path, TLanguage language) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return MsgIn(language, TMsg::SettingsFileUnreadable, std::strerror(errno), path);
  }
  if (!S_ISREG(status.st_mode)) return MsgIn(language, TMsg::SettingsFileNotRegular, path);
  // Non-blocking, in case a FIFO took the file's place since the look above.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return MsgIn(language, TMsg::SettingsFileUnreadable, std::strerror(errno), path);
  const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  close(fd);
  if (!regular) return MsgIn(language, TMsg::SettingsFileNotRegular, path);
  return std::nullopt;
}

// The key is the user's secret: a file that holds it is for its owner only.
void NarrowIfItHoldsTheKey(const std::string& path, TSettings& result, TLanguage language) {
  if (result.GeocodingAccessKey.empty()) return;
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || (status.st_mode & 077) == 0) return;
  if (chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0)
    result.Notices.push_back(MsgIn(language, TMsg::SettingsFileNarrowed, path));
}

TSettings LoadFrom(const QString& iniPath) {
  TSettings result;
  const std::string path = QFile::encodeName(iniPath).toStdString();
  result.SettingsFilePath = iniPath.toStdString();
  if (std::optional<std::string> problem = FileProblem(path, ChosenLanguage(result))) {
    result.Problems.push_back(std::move(*problem));
    return result;
  }
  Read(QSettings(iniPath, QSettings::IniFormat), result);
  NarrowIfItHoldsTheKey(path, result, ChosenLanguage(result));
  return result;
}

}  // namespace

QString UserSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/orvex/orvex.ini");
}

QString WindowStatePath() {
  const QString state = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
  const QString home = state.startsWith(QLatin1Char('/'))
                           ? state
                           : QDir::homePath() + QStringLiteral("/.local/state");
  return home + QStringLiteral("/orvex/state.ini");
}

TSettings LoadSettings() { return LoadFrom(UserSettingsPath()); }

TSettings LoadSettings(const QString& iniPath) { return LoadFrom(iniPath); }

TLanguage ChosenLanguage(const TSettings& settings) {
  return ChooseLanguage(settings.Language, Environment("LC_ALL"), Environment("LC_MESSAGES"),
                        Environment("LANG"));
}

}  // namespace orvex
