// The outside web servers of the browser panes: the public reference sites of
// the library, the two airport-chart sites and the maker's version page (the
// portal's server and default password are read with the page readers' web
// settings, websettings.h). The operator keeps
// them in "XEVWeb.ini" of the settings folder, beside the METAR and portal
// servers ([Web] RegulationsServer=..., VersionPage=...); a missing key keeps
// the built-in value. Only https servers are taken (plain http only on a
// loopback address, where the test pages are served); a server that is not
// taken is not replaced by the built-in one either: the page that would
// open it names it and says why, so the operator can mend it.
#pragma once
#include <QMap>
#include <QString>
#include <QUrl>

class QSettings;

namespace xev {

struct WebAddressSettings {
  // Scheme and host of each reference site.
  QString regulations = QStringLiteral("https://www.ecfr.gov");            // FARs
  QString authority = QStringLiteral("https://www.faa.gov");               // advisory circulars, AIM
  QString restrictions = QStringLiteral("https://tfr.faa.gov");            // TFR map
  QString aviationWeather = QStringLiteral("https://aviationweather.gov"); // icing levels
  QString systemStatus = QStringLiteral("https://www.fly.faa.gov");        // NAS status
  QString terminalProcedures = QStringLiteral("https://aeronav.faa.gov");  // procedures search
  // The site whose PDF charts the departure page opens; none until set.
  QString airportCharts;
  // The whole address of the maker's version page; none until set, and then
  // start-up asks no one.
  QString versionPage;
  // The settings not taken, by key ("RegulationsServer"): what the crew is
  // told of each (refusedWebSettingText). Their sites are then empty.
  QMap<QString, QString> refused;
};

// Reads the settings file at `path`. A server that is not trusted (see
// below) is not taken: its site is left empty and the refusal noted.
WebAddressSettings readWebAddressSettings(const QString& path);

// True for an https address with a host, and for a plain http address on a
// loopback IP address (127.0.0.1, ::1). Nothing else is sent anything.
bool isTrustedWebAddress(const QUrl& url);
bool isTrustedWebServer(const QString& server);
// Why an address is not trusted, in the crew's words ("plain http is taken
// only for ..."); empty when it is.
QString webAddressRefusal(const QUrl& url);
QString webServerRefusal(const QString& server);
// What the crew is told of a setting of XEVWeb.ini that names an address
// not trusted: 'The address "<value>" (XEVWeb.ini, <key>) is not used:
// <why>.'
QString refusedWebSettingText(const QString& key, const QString& value);
// Reads the server `key` of the [Web] section of `ini` into `value` when
// it is trusted; one that is not leaves `value` empty and is noted in
// `refused`. A missing or empty key changes nothing.
void takeWebServer(const QSettings& ini, const char* key, QString& value, QMap<QString, QString>& refused);

// `server` (scheme, host, port, perhaps a folder) with `path` appended and
// the query `query`, taken as it is written (every value in it already
// percent-encoded). An empty address when the server is not trusted.
QUrl addressOnServer(const QString& server, const QString& path, const QString& query = {});

// `value` as one query value: every character but letters, digits and
// "-._~" percent-encoded ("&", "=", "+", "#", blanks, "%"), plus those
// in `keep`.
QString queryValue(const QString& value, const QByteArray& keep = {});

}  // namespace xev
