#include "performance/inputs/websettings.h"

#include <QFileInfo>
#include <QSettings>

namespace xev {

WebSettings readWebSettings(const QString& path) {
  WebSettings s;
  if (!QFileInfo(path).isFile()) return s;
  QSettings ini(path, QSettings::IniFormat);
  const QString metar = ini.value(QStringLiteral("Web/MetarServer")).toString().trimmed();
  if (!metar.isEmpty()) s.metarServer = metar;
  s.portalServer = ini.value(QStringLiteral("Web/PortalServer"), s.portalServer).toString().trimmed();
  // An empty password would log no one in: the built-in one stays.
  const QString password = ini.value(QStringLiteral("Web/PortalDefaultPassword")).toString().trimmed();
  if (!password.isEmpty()) s.portalDefaultPassword = password;
  return s;
}

bool isOnServer(const QUrl& page, const QString& server) {
  const QUrl base(server.trimmed(), QUrl::StrictMode);
  if (server.trimmed().isEmpty() || !base.isValid() || base.host().isEmpty()) return false;
  const int defaultPort = base.scheme() == QLatin1String("https") ? 443 : 80;
  return page.scheme() == base.scheme() && page.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
         page.port(defaultPort) == base.port(defaultPort);
}

}  // namespace xev
