#include "save_settings.h"

#include <QFile>
#include <QSettings>

#include "base/error.h"
#include "base/messages.h"

namespace orvex {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

void Write(QSettings& settings, const TSettings& values) {
  settings.setValue(QStringLiteral("PVGISBaseAddress"), Text(values.PVGISBaseAddress));
  settings.setValue(QStringLiteral("PVGISApiPath"), Text(values.PVGISApiPath));
  settings.setValue(QStringLiteral("GeocodingBaseAddress"), Text(values.GeocodingBaseAddress));
  settings.setValue(QStringLiteral("GeocodingAccessKey"), Text(values.GeocodingAccessKey));
  settings.setValue(QStringLiteral("MapBaseAddress"), Text(values.MapBaseAddress));
  settings.setValue(QStringLiteral("ConnectTimeout"), values.ConnectTimeoutSeconds);
  settings.setValue(QStringLiteral("TransferTimeout"), values.TransferTimeoutSeconds);
  settings.setValue(QStringLiteral("CAFile"), Text(values.CAFile));
  settings.setValue(QStringLiteral("ParallelTransfers"), values.ParallelTransfers);
  settings.setValue(QStringLiteral("CacheSizeLimitMB"), values.CacheSizeLimitMB);
  // Not edited in the window, but a value set by hand in the file must survive a save.
  settings.setValue(QStringLiteral("CacheDirectory"), Text(values.CacheDirectory));
  settings.setValue(QStringLiteral("Language"), Text(values.Language));
  settings.sync();
  if (settings.status() != QSettings::NoError)
    throw TOrvexError(Msg(TMsg::SettingsNotSaved, settings.fileName().toStdString()));
  // The file may hold the user's geocoding key: only its owner reads it.
  QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

void SaveSettings(const TSettings& settings, const QString& iniPath) {
  QSettings file(iniPath, QSettings::IniFormat);
  Write(file, settings);
}

void SaveSettings(const TSettings& settings) {
  QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("orvex"),
                 QStringLiteral("orvex"));
  Write(file, settings);
}

}  // namespace orvex
