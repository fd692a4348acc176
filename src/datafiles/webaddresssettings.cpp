#include "datafiles/webaddresssettings.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>

namespace xev {

namespace {
// A server setting replaces `value` only when it names a trusted server.
void takeServer(const QSettings& ini, const char* key, QString& value) {
  const QString read = ini.value(QStringLiteral("Web/") + QLatin1String(key)).toString().trimmed();
  if (!read.isEmpty() && isTrustedWebServer(read)) value = read;
}
}  // namespace

WebAddressSettings readWebAddressSettings(const QString& path) {
  WebAddressSettings s;
  if (!QFileInfo(path).isFile()) return s;
  const QSettings ini(path, QSettings::IniFormat);
  takeServer(ini, "RegulationsServer", s.regulations);
  takeServer(ini, "AuthorityServer", s.authority);
  takeServer(ini, "RestrictionsServer", s.restrictions);
  takeServer(ini, "AviationWeatherServer", s.aviationWeather);
  takeServer(ini, "SystemStatusServer", s.systemStatus);
  takeServer(ini, "ProceduresServer", s.terminalProcedures);
  takeServer(ini, "AirportChartServer", s.airportCharts);
  takeServer(ini, "VersionPage", s.versionPage);
  return s;
}

bool isTrustedWebAddress(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QHostAddress address(url.host());
  return !address.isNull() && address.isLoopback();
}

bool isTrustedWebServer(const QString& server) {
  return isTrustedWebAddress(QUrl(server.trimmed(), QUrl::StrictMode));
}

QUrl addressOnServer(const QString& server, const QString& path, const QString& query) {
  QUrl url(server.trimmed(), QUrl::StrictMode);
  if (!isTrustedWebAddress(url)) return {};
  QString base = url.path();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  url.setPath(base + path);
  if (!query.isEmpty()) url.setQuery(query, QUrl::StrictMode);
  return url;
}

QString queryValue(const QString& value, const QByteArray& keep) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}

}  // namespace xev
