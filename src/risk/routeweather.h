// The route weather shown beside the questionnaire: the outside portal's
// weather view for the trip's departure, destination and alternate.
#pragma once
#include <QString>

namespace xev {

// True for a portal address of scheme, host and, where the portal lives
// below the host's root, a path: https, or plain http for a loopback host
// (a server on this machine). No user, query or fragment.
bool isAcceptedPortalAddress(const QString& portalAddress);

// The weather view's address: the portal's "/AwViewWx.exe" with the query
// "a=1&CRN10=1&CARRYUNAME=PILOT&WXSEL=", the non-empty airports among
// departure, destination and alternate in that order, each percent-encoded
// and each after the first preceded by "%2C", and "&end=end". Empty when the
// portal address is not accepted.
QString routeWeatherAddress(const QString& portalAddress, const QString& departure,
                            const QString& destination, const QString& alternate);

}  // namespace xev
