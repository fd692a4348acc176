// The outside flight-planning and weather portal: its login address (the
// portal's own GET form with the crew's account), its airport search, the
// account defaults for a crew without one, and the test that a page is the
// portal's start page, the only page whose login form is filled. The portal
// server (scheme and host) is a setting; the password goes to no other host.
#pragma once
#include <QString>
#include <QUrl>

namespace xev {

inline constexpr const char* kPortalDefaultUser = "PILOT";

// Empty values become the defaults: the user "PILOT", the password
// `defaultPassword`. The values keep their defaults afterwards.
void applyPortalAccountDefaults(QString& user, QString& password, const QString& defaultPassword);

// "/AwRegUserCk.exe?USERNAME=<user>&PASSWORD=<password>" on the portal
// server, each value percent-encoded so that "&", "=", "+" or blanks stay
// inside their value. Empty when the server is not trusted.
QUrl portalLoginAddress(const QString& server, const QString& user, const QString& password);

// The portal's airport search, a fixed address on the portal server.
QUrl portalAirportSearchAddress(const QString& server);

// True when `page` is the start page `startUrl` (or it with a "/" added) and
// that address lies on a trusted server.
bool isPortalStartPage(const QUrl& page, const QString& startUrl);

// The message for a portal key pressed while the portal is not set up.
QString portalNotSetMessage();

}  // namespace xev
