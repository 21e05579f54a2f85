#include "load_settings.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <cstdlib>

namespace orvex {

namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

// QSettings turns an unquoted comma into a list; an address or a key is one text all the same.
std::string ReadText(const QSettings& settings, const char* key, const std::string& fallback) {
  const QVariant value = settings.value(QString::fromLatin1(key));
  if (!value.isValid()) return fallback;
  const QString text = value.metaType().id() == QMetaType::QStringList
                           ? value.toStringList().join(QLatin1Char(','))
                           : value.toString();
  return text.trimmed().toStdString();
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

TSettings Read(const QSettings& settings) {
  TSettings result;
  result.PVGISBaseAddress = ReadText(settings, "PVGISBaseAddress", result.PVGISBaseAddress);
  result.PVGISApiPath = ReadText(settings, "PVGISApiPath", result.PVGISApiPath);
  result.GeocodingBaseAddress =
      ReadText(settings, "GeocodingBaseAddress", result.GeocodingBaseAddress);
  result.GeocodingAccessKey = ReadText(settings, "GeocodingAccessKey", result.GeocodingAccessKey);
  result.MapBaseAddress = ReadText(settings, "MapBaseAddress", result.MapBaseAddress);
  result.ConnectTimeoutSeconds =
      ReadPositive(settings, "ConnectTimeout", result.ConnectTimeoutSeconds);
  result.TransferTimeoutSeconds =
      ReadPositive(settings, "TransferTimeout", result.TransferTimeoutSeconds);
  result.CAFile = ReadText(settings, "CAFile", result.CAFile);
  result.ParallelTransfers = ReadPositive(settings, "ParallelTransfers", result.ParallelTransfers);
  result.CacheSizeLimitMB = ReadNonNegative(settings, "CacheSizeLimitMB", result.CacheSizeLimitMB);
  result.CacheDirectory = ReadText(settings, "CacheDirectory", result.CacheDirectory);
  result.Language = ReadText(settings, "Language", result.Language);
  result.SettingsFilePath = settings.fileName().toStdString();
  return result;
}

}  // namespace

TSettings LoadSettings() {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("orvex"),
                           QStringLiteral("orvex"));
  return Read(settings);
}

TSettings LoadSettings(const QString& iniPath) {
  const QSettings settings(iniPath, QSettings::IniFormat);
  return Read(settings);
}

TLanguage ChosenLanguage(const TSettings& settings) {
  return ChooseLanguage(settings.Language, Environment("LC_ALL"), Environment("LC_MESSAGES"),
                        Environment("LANG"));
}

}  // namespace orvex
