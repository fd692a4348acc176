/*
 * Builds the address of the outside portal's weather view. The portal address is checked first;
 * the non-empty airports are then joined in order, and the base, without trailing slashes, gets
 * the fixed query.
 */
#include "risk/routeweather.h"

#include <QHostAddress>
#include <QUrl>

namespace xev {

namespace {
// The portal signs the weather view in under this name, whatever the crew's
// own portal account is.
const QString kWeatherUser = QStringLiteral("PILOT");
// Written already encoded, it is appended beside the encoded airports and never encoded again.
const QString kAirportSeparator = QStringLiteral("%2C");
}  // namespace

bool isAcceptedPortalAddress(const QString& portalAddress) {
  const QUrl url(portalAddress, QUrl::StrictMode);
  // A user part would carry credentials, and a query or fragment would clash with the query
  // appended later.
  if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
    return false;
  if (url.scheme() == QLatin1String("https")) return true;
  if (url.scheme() != QLatin1String("http")) return false;
  const QHostAddress host(url.host());
  return host.isLoopback() || url.host() == QLatin1String("localhost");
}

QString routeWeatherAddress(const QString& portalAddress, const QString& departure,
                            const QString& destination, const QString& alternate) {
  if (!isAcceptedPortalAddress(portalAddress)) return {};
  QString airports;
  for (const QString& airport : {departure, destination, alternate}) {
    if (airport.isEmpty()) continue;
    if (!airports.isEmpty()) airports += kAirportSeparator;
    // Encoding each airport keeps an "&" or "=" in it from starting a query item of its own.
    airports += QString::fromLatin1(QUrl::toPercentEncoding(airport));
  }
  QString base = portalAddress;
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  return base + QStringLiteral("/AwViewWx.exe?a=1&CRN10=1&CARRYUNAME=") + kWeatherUser +
         QStringLiteral("&WXSEL=") + airports + QStringLiteral("&end=end");
}

}  // namespace xev
