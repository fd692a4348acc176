// Whether the computer has a network connection, as the operating system
// reports it. A yes says nothing about whether a given server answers: the
// callers meet that when they connect.
#pragma once
#include <QNetworkInformation>

namespace xev {

// True unless the system reports the network disconnected. Where no
// reachability service is available (no network manager, as on a build
// machine) or it cannot tell, the computer counts as online, so that the
// servers are tried rather than silently skipped.
bool IsOnline();

// The rule IsOnline applies to what the system reports.
bool onlineFromReachability(bool serviceAvailable, QNetworkInformation::Reachability reachability);

}  // namespace xev
