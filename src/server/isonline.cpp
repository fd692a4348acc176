#include "server/isonline.h"

namespace xev {

bool onlineFromReachability(bool serviceAvailable, QNetworkInformation::Reachability reachability) {
  if (!serviceAvailable) return true;
  return reachability != QNetworkInformation::Reachability::Disconnected;
}

bool IsOnline() {
  // The reachability service is loaded once and then follows the system's
  // changes by itself.
  static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
  QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
  return onlineFromReachability(info != nullptr,
                                info ? info->reachability() : QNetworkInformation::Reachability::Unknown);
}

}  // namespace xev
