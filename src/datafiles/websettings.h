// The outside web servers the page readers talk to: the weather service that
// serves the METAR pages and the portal whose main-menu page carries the
// portal password. The operator keeps them in "XEVWeb.ini" in the settings
// folder ([Web] MetarServer=..., PortalServer=..., PortalDefaultPassword=...);
// a missing file or key keeps the built-in value.
#pragma once
#include <QMap>
#include <QString>
#include <QUrl>

namespace xev {

inline constexpr const char* kWebSettingsFile = "XEVWeb.ini";

struct WebSettings {
  // Scheme and host (and port) of the weather service's public server.
  QString metarServer = QStringLiteral("https://weather.noaa.gov");
  // Scheme and host of the portal; empty until the portal's address is
  // configured, and then no page is trusted with the portal password.
  QString portalServer;
  // The one-character password the portal account takes when the crew has
  // set none (with the user name "PILOT").
  QString portalDefaultPassword = QStringLiteral("1");
  // The servers not taken, by key ("MetarServer", "PortalServer"): what the
  // crew is told of each (refusedWebSettingText). Their servers are then
  // empty: nothing is asked of the built-in weather service either.
  QMap<QString, QString> refused;
};

inline constexpr const char* kMetarServerKey = "MetarServer";
inline constexpr const char* kPortalServerKey = "PortalServer";

// Reads the settings file at `path`; missing keys keep their built-in values.
WebSettings readWebSettings(const QString& path);

// True when `page` lies on `server`: same scheme, host and port. An empty or
// unreadable server matches nothing.
bool isOnServer(const QUrl& page, const QString& server);

}  // namespace xev
