// The portal browser (`WebBrowser3`), out of sight: at start-up it is given
// the portal's start address; on that start page it logs the crew in with
// their portal account, and every other portal page it completes is handed
// to the page reader, which takes the portal's main-menu page.
#pragma once
#include <QUrl>

namespace xev {

class Designer;
struct CommsPages;
class WebPane;

class PortalBrowser {
 public:
  PortalBrowser(CommsPages& pages, Designer& d);

  // ---- controls -------------------------------------------------------------
  WebPane* WebBrowser3 = nullptr;

  // ---- procedures and event handlers --------------------------------------------
  // Start-up: the browser made visible (it lies outside the window) and
  // StartURL set to the portal's start address (empty while the portal is
  // not set up or not on https).
  void Start();
  void WebBrowser3_DocumentComplete(const QUrl& url);

 private:
  QString portalServer() const;
  CommsPages& pages_;
};

}  // namespace xev
