#include "datafiles/websettings.h"

#include <QFileInfo>
#include <QSettings>

#include "datafiles/webaddresssettings.h"

namespace xev {

WebSettings readWebSettings(const QString& path) {
  WebSettings s;
  if (!QFileInfo(path).isFile()) return s;
  QSettings ini(path, QSettings::IniFormat);
  // A server is taken only when it is trusted (https, or plain http on a
  // loopback address): the crew's reports and the portal account never
  // travel in the clear. An untrusted server is not replaced by the built-in
  // one: the weather comes from no server the operator did not choose, and
  // the portal's password, the default one included, goes to no server at
  // all. The airport page and the portal keys say which setting and why.
  takeWebServer(ini, kMetarServerKey, s.metarServer, s.refused);
  takeWebServer(ini, kPortalServerKey, s.portalServer, s.refused);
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
