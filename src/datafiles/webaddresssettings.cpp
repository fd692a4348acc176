/*
 * Reads the reference-site addresses from the [Web] section of an INI file and decides which
 * addresses may be used. Every read and every built address goes through webAddressRefusal. It
 * gives the crew's reason for refusing an address, or an empty string when the address is taken.
 * The trust tests, the refusal texts and addressOnServer all rest on that one check.
 */
#include "datafiles/webaddresssettings.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QSettings>

namespace xev {

void takeWebServer(const QSettings& ini, const char* key, QString& value, QMap<QString, QString>& refused) {
  const QString name = QLatin1String(key);
  // The key is prefixed with "Web/", so it is read from the [Web] section; surrounding blanks are
  // dropped before the check.
  const QString read = ini.value(QStringLiteral("Web/") + name).toString().trimmed();
  if (read.isEmpty()) return;
  if (isTrustedWebServer(read)) {
    value = read;
    return;
  }
  // Not replaced by the built-in site: the crew would read another site
  // than the operator chose, without a word.
  value.clear();
  refused.insert(name, refusedWebSettingText(name, read));
}

WebAddressSettings readWebAddressSettings(const QString& path) {
  WebAddressSettings s;
  // No file, or a folder in its place, leaves every built-in value and no refusals.
  if (!QFileInfo(path).isFile()) return s;
  const QSettings ini(path, QSettings::IniFormat);
  takeWebServer(ini, "RegulationsServer", s.regulations, s.refused);
  takeWebServer(ini, "AuthorityServer", s.authority, s.refused);
  takeWebServer(ini, "RestrictionsServer", s.restrictions, s.refused);
  takeWebServer(ini, "AviationWeatherServer", s.aviationWeather, s.refused);
  takeWebServer(ini, "SystemStatusServer", s.systemStatus, s.refused);
  takeWebServer(ini, "ProceduresServer", s.terminalProcedures, s.refused);
  takeWebServer(ini, "AirportChartServer", s.airportCharts, s.refused);
  takeWebServer(ini, "VersionPage", s.versionPage, s.refused);
  return s;
}

QString webAddressRefusal(const QUrl& url) {
  // The checks run in order: no valid URL with a host, then https accepted, then any scheme but
  // http refused, then http only on a loopback IP.
  if (!url.isValid() || url.host().isEmpty()) return QStringLiteral("it is no web address with a server");
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return {};
  if (scheme != QLatin1String("http"))
    return QStringLiteral("only https addresses are taken (plain http only for a loopback address such as "
                          "127.0.0.1)");
  // QHostAddress parses only a literal IP, so a host name such as localhost gives a null address
  // and is refused.
  const QHostAddress address(url.host());
  if (!address.isNull() && address.isLoopback()) return {};
  return QStringLiteral("plain http is taken only for a loopback address such as 127.0.0.1 (not localhost by "
                        "name); any other server must be reached over https");
}

QString webServerRefusal(const QString& server) {
  return webAddressRefusal(QUrl(server.trimmed(), QUrl::StrictMode));
}

bool isTrustedWebAddress(const QUrl& url) { return webAddressRefusal(url).isEmpty(); }

QString refusedWebSettingText(const QString& key, const QString& value) {
  return QStringLiteral("The address \"%1\" (XEVWeb.ini, %2) is not used: %3.").arg(value, key, webServerRefusal(value));
}

bool isTrustedWebServer(const QString& server) { return webServerRefusal(server).isEmpty(); }

QUrl addressOnServer(const QString& server, const QString& path, const QString& query) {
  QUrl url(server.trimmed(), QUrl::StrictMode);
  if (!isTrustedWebAddress(url)) return {};
  // Trailing slashes of the server's folder are cut so that appending `path` gives a single slash:
  // a folder "/charts/" and a path "/a.pdf" give "/charts/a.pdf".
  QString base = url.path();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  url.setPath(base + path);
  if (!query.isEmpty()) url.setQuery(query, QUrl::StrictMode);
  return url;
}

QString queryValue(const QString& value, const QByteArray& keep) {
  // Percent-encoding leaves only ASCII, so Latin-1 decoding gives the encoded text back unchanged.
  return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}

}  // namespace xev
