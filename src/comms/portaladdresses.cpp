#include "comms/portaladdresses.h"

#include "datafiles/webaddresssettings.h"

namespace xev {

void applyPortalAccountDefaults(QString& user, QString& password, const QString& defaultPassword) {
  if (user.isEmpty()) user = QString::fromLatin1(kPortalDefaultUser);
  if (password.isEmpty()) password = defaultPassword;
}

QUrl portalLoginAddress(const QString& server, const QString& user, const QString& password) {
  return addressOnServer(server, QStringLiteral("/AwRegUserCk.exe"),
                         QStringLiteral("USERNAME=") + queryValue(user) + QStringLiteral("&PASSWORD=") +
                             queryValue(password));
}

QUrl portalAirportSearchAddress(const QString& server) {
  return addressOnServer(server, QStringLiteral("/AwMainToAirportSearch.exe"),
                         QStringLiteral("CRN10=1&CARRYUNAME=PILOT&MODE=SEARCH&end=end"));
}

bool isPortalStartPage(const QUrl& page, const QString& startUrl) {
  const QUrl start(startUrl.trimmed(), QUrl::StrictMode);
  if (!isTrustedWebAddress(start)) return false;
  const QString shown = page.toString(QUrl::FullyEncoded);
  const QString expected = start.toString(QUrl::FullyEncoded);
  return shown == expected || shown == expected + QLatin1Char('/');
}

QString portalNotSetMessage() {
  return QStringLiteral("The portal's address is not set on this computer (XEVWeb.ini, PortalServer).");
}

}  // namespace xev
