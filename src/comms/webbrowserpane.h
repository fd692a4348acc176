// The browser pane of the window (`WebBrowser1`): reference pages, the
// operator's links, airport charts and the outside portal open in it. On a
// landscape screen with docking off it sits beside the head and the window
// widens to hold it; on an upright screen or with docking on it lies over the
// window with the "Close Browser" bar (`Command7`) along the bottom. Sizes are
// in twips, scroll offsets in CSS pixels.
#pragma once
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include "comms/webreferences.h"
#include "datafiles/webaddresssettings.h"
#include "platform/webpane.h"

namespace xev {

class Designer;
struct CommsPages;
class Shell;

class WebBrowserPane {
 public:
  // Builds the pane (hidden, beside the head) and the bar (hidden) on the
  // window, adding both to its control collection.
  WebBrowserPane(CommsPages& pages, Designer& d);

  // ---- controls -------------------------------------------------------------
  WebPane* WebBrowser1 = nullptr;
  QPushButton* Command7 = nullptr;  // "Close Browser"

  // ---- state ----------------------------------------------------------------
  // The offset every document the pane completes is scrolled to: set by each
  // opening of a page, kept for the pages reached by following its links.
  int PageScrollX = 0;
  int PageScrollY = 0;

  // ---- procedures and event handlers ------------------------------------------
  // Opens page `Index` (reference pages 0..5, user links 7..13, airport
  // charts 20), or closes a pane open beside the window.
  void websites(int Index);
  // The portal keys: the login page ("Wx Reports", "Flight Planning") or the
  // airport search ("Airport/FBO").
  enum class PortalPage { Login, AirportSearch };
  // Closes the pane whatever its layout: the window back to its normal
  // width, the pane and its bar hidden, the portal keys on again. A page
  // shown in the window's own place (the link set-up page) leaves no page
  // of the pane beside it.
  void closePane();
  void openPortal(PortalPage page);
  void Command7_Click();
  void WebBrowser1_DocumentComplete(const QUrl& url);
  void WebBrowser1_NewWindow2(WebNewWindowRequest& request);
  // True when a new window was not asked for by the crew (no click or key
  // led to it): the page opened it by itself and it is stopped.
  static bool BrowserPageHasFocus(const WebNewWindowRequest& request);
  // Back and Next while the pane is shown.
  void GoBack();
  void GoForward();

  // True in the overlaid layout (the pane at the window's inner left).
  bool overlaid() const;
  // The pages opened by their own new-window requests, newest last.
  QList<WebPane*> popups() const;

 private:
  void connectEvents();
  WebAddressSettings addressSettings() const;
  // The pane at its opening place: beside the head, `heightTwips` high.
  void placeBesideHead(double topTwips, double heightTwips);
  // Overlaid or beside, by the screen's orientation and the docking switch.
  void layOut();
  void navigate(const QUrl& url);
  // Narrows a window widened for the pane; true when it did.
  bool narrowIfWidened();
  void hideLoadSheet();
  CommsPages& pages_;
  Shell& shell_;
  QList<QPointer<WebPane>> popups_;
};

}  // namespace xev
