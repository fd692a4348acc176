// The browser pane: opening a page (where it goes, how it is laid out), the
// portal keys, and what the pane does with the pages it loads and the new
// windows they ask for.
#include "comms/webbrowserpane.h"

#include <QPointer>
#include <algorithm>

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "comms/commspagecontext.h"
#include "comms/commsfeature.h"
#include "ui/airportentry.h"
#include "ui/loadsheetwindow.h"
#include "ui/pagesonscreen.h"
#include "ui/navprofile.h"
#include "comms/linkssetuppage.h"
#include "comms/linksmenupage.h"
#include "comms/portaladdresses.h"
#include "datafiles/websettings.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "platform/webpane.h"
#include "datafiles/datafiles.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kPaneWidth = 10500;  // twips, the pane's width in every layout
constexpr int kPaneGap = 100;      // twips between the head and the pane, and after the pane
constexpr int kPaneTop = 50;       // twips
constexpr int kPaneMargin = 100;   // twips the opened pane is shorter than the window
// The pane's place at design: beside the head, outside the window.
constexpr int kDesignLeft = 8400, kDesignHeight = 9710;
constexpr int kBarTop = 9315, kBarWidth = 7875, kBarHeight = 495;
constexpr double kBarFontPoints = 9.75;
constexpr QSize kPopupSize{900, 700};  // pixels

const char* const kServiceInterruption = "Service Interruption";

// The window's client area (below its menu bar, as wide as the window) in
// twips; the pane and the bar are placed on it.
double innerWidthTwips(Shell& f) { return pixelsToTwips(f.mainWindow().width(), TwipsPerPixelX()); }
double innerHeightTwips(Shell& f) {
  return pixelsToTwips(std::max(0, f.mainWindow().height() - f.menuBarHeight()), TwipsPerPixelY());
}

QRect twipRect(double left, double top, double width, double height) {
  const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  return QRect(twipsToPixels(left, tx), twipsToPixels(top, ty), twipsToPixels(width, tx),
               twipsToPixels(height, ty));
}
}  // namespace

WebBrowserPane::WebBrowserPane(CommsPages& pages, Designer& d) : pages_(pages), shell_(pages.shell) {
  QWidget* window = &shell_.mainWindow();
  WebBrowser1 = d.browser(window, "WebBrowser1", kDesignLeft, kPaneTop, kPaneWidth, kDesignHeight);
  Command7 = d.button(window, "Command7", -1, "Close Browser", 0, kBarTop, kBarWidth, kBarHeight, kBarFontPoints);
  Command7->hide();
  connectEvents();
}

void WebBrowserPane::connectEvents() {
  QObject::connect(WebBrowser1, &WebPane::DocumentComplete, WebBrowser1,
                   [this](const QUrl& url, bool) { WebBrowser1_DocumentComplete(url); });
  QObject::connect(WebBrowser1, &WebPane::NewWindowRequested, WebBrowser1,
                   [this](WebNewWindowRequest& request) { WebBrowser1_NewWindow2(request); });
  QObject::connect(Command7, &QPushButton::clicked, Command7, [this] { Command7_Click(); });
}

WebAddressSettings WebBrowserPane::addressSettings() const {
  return readWebAddressSettings(joinPath(pages_.files.folders.BaseFolder, kWebSettingsFile));
}

bool WebBrowserPane::narrowIfWidened() {
  if (!(shell_.windowWidthTwips() > shell_.common().layout.NormalWidth)) return false;
  shell_.setWindowWidthTwips(shell_.common().layout.NormalWidth);
  return true;
}

// A page opened over the window would sit behind the load sheet's own
// window: the sheet goes first.
void WebBrowserPane::hideLoadSheet() {
  pages_.loadSheet.hideSheet();
}

void WebBrowserPane::websites(int Index) {
  PageScrollX = pageScroll(kAirportChartsPage).x;
  PageScrollY = pageScroll(kAirportChartsPage).y;
  hideLoadSheet();
  if (narrowIfWidened()) {
    // A second press closes the pane and lights the page's keys again.
    shell_.SetNavButton(pages_.screen.departureShown() ? "A1A6B1B6C1C3" : "A1A6B1B6C1C2C3");
    return;
  }
  const WebAddressSettings sites = addressSettings();
  QUrl url;
  if (Index >= kFirstReferencePage && Index <= kLastReferencePage) {
    url = referencePageAddress(sites, Index);
  } else if (Index >= kFirstUserLinkPage && Index <= kLastUserLinkPage) {
    const int k = Index - kFirstUserLinkPage;
    const UserLinkAddress link = userLinkAddress(pages_.feature.websiteMenuPage->Command14[std::size_t(Index)]->text(),
                                                 pages_.feature.setupLinksPage->LinkLink[std::size_t(k)]->text());
    if (!link.refusal.isEmpty()) {
      MsgBox(link.refusal);
      return;
    }
    url = link.url;
  } else if (Index == kAirportChartsPage) {
    const QString id = pages_.airport.airportId();
    if (const auto refusal = airportIdRefusal(id)) {
      MsgBox(*refusal);
      return;
    }
    url = airportChartAddress(sites, id, pages_.screen.departureShown(), clock().localNow().date());
  } else {
    return;
  }
  if (url.isEmpty()) {
    // A site the operator set to an address that is not taken is named,
    // with why, rather than said to be unset.
    const QString refused = sites.refused.value(referenceSettingKey(Index, pages_.screen.departureShown()));
    MsgBox(refused.isEmpty() ? siteNotSetMessage() : refused);
    return;
  }
  const ScrollOffset scroll = pageScroll(Index);
  PageScrollX = scroll.x;
  PageScrollY = scroll.y;
  WebBrowser1->show();
  placeBesideHead(kPaneTop, innerHeightTwips(shell_) - kPaneMargin);
  layOut();
  navigate(url);
  // The chart page keeps NOS lit: pressed again it closes the page.
  shell_.SetNavButton(Index == kAirportChartsPage ? "A6B6" : "B6");
}

void WebBrowserPane::openPortal(PortalPage page) {
  // The portal opens beside or over the main menu, whose Test key stays the
  // lamp test: the portal has nothing for CLR to clear.
  PageScrollX = 0;
  PageScrollY = 0;
  hideLoadSheet();
  const WebSettings web = readWebSettings(joinPath(pages_.files.folders.BaseFolder, kWebSettingsFile));
  if (page == PortalPage::Login) {
    SettingsState& s = shell_.common().settings;
    applyPortalAccountDefaults(s.PortalUser, s.PortalPW, web.portalDefaultPassword);
  }
  if (narrowIfWidened()) return;
  const SettingsState& account = shell_.common().settings;
  const QUrl url = page == PortalPage::Login
                       ? portalLoginAddress(web.portalServer, account.PortalUser, account.PortalPW)
                       : portalAirportSearchAddress(web.portalServer);
  if (url.isEmpty()) {
    const QString refused = web.refused.value(QLatin1String(kPortalServerKey));
    MsgBox(refused.isEmpty() ? portalNotSetMessage() : refused);
    return;
  }
  shell_.common().shell.BrowserURL = url.toString(QUrl::FullyEncoded);
  WebBrowser1->show();
  // The pane is as high as the window here; the reference pages leave a margin.
  placeBesideHead(kPaneTop, innerHeightTwips(shell_));
  layOut();
  navigate(url);
  shell_.setKeyColour(kNavKeyClose, kVbYellow);
  pages_.mainMenu.setPortalKeysEnabled(false);
}

void WebBrowserPane::closePane() {
  narrowIfWidened();
  pages_.feature.close();
}

void WebBrowserPane::placeBesideHead(double topTwips, double heightTwips) {
  WebBrowser1->setGeometry(
      twipRect(shell_.common().layout.NormalWidth + kPaneGap, topTwips, kPaneWidth, std::max(0.0, heightTwips)));
}

void WebBrowserPane::layOut() {
  const LayoutState& layout = shell_.common().layout;
  if (layout.ScreenPixX < layout.ScreenPixY || shell_.common().settings.DockingOn == 1) {
    WebBrowser1->raise();
    Command7->show();
    WebBrowser1->show();
    const double barHeight = pixelsToTwips(Command7->height(), TwipsPerPixelY());
    const double paneHeight = std::max(0.0, innerHeightTwips(shell_) - barHeight);
    if (double(kPaneWidth) / TwipsPerPixelX() > double(layout.ScreenPixX)) {
      WebBrowser1->setGeometry(twipRect(0, 0, innerWidthTwips(shell_), paneHeight));
    } else {
      WebBrowser1->setGeometry(twipRect(0, 0, kPaneWidth, paneHeight));
      shell_.setWindowWidthTwips(kPaneWidth + kPaneGap);
    }
    // The bar along the bottom, as wide as the window.
    Command7->setGeometry(twipRect(0, innerHeightTwips(shell_) - barHeight, innerWidthTwips(shell_), barHeight));
    Command7->raise();
    return;
  }
  WebBrowser1->resize(twipRect(0, 0, kPaneWidth, 0).width(), WebBrowser1->height());
  shell_.setWindowWidthTwips(pixelsToTwips(WebBrowser1->x(), TwipsPerPixelX()) + kPaneWidth + kPaneGap);
}

void WebBrowserPane::navigate(const QUrl& url) { WebBrowser1->Navigate(url); }

bool WebBrowserPane::overlaid() const { return WebBrowser1->x() == 0; }

void WebBrowserPane::Command7_Click() {
  if (!overlaid()) return;  // beside the window the bezel's Close key closes the pane
  shell_.NavButton_Click(kNavKeyClose);
  WebBrowser1->hide();
  Command7->hide();
}

void WebBrowserPane::WebBrowser1_DocumentComplete(const QUrl&) {
  // Scrolling or reading a page that went away meanwhile is passed over.
  resumeNext([&] {
    if (isShown(WebBrowser1)) WebBrowser1->ScrollTo(PageScrollX, PageScrollY);
    if (!WebBrowser1->BodyText().contains(QLatin1String(kServiceInterruption))) return;
    // The site is down: the pane closes by itself. Over the window the bar
    // closes it; the Close key alone would leave it covering the window.
    if (overlaid() && isShown(Command7))
      Command7_Click();
    else
      shell_.NavButton_Click(kNavKeyClose);
  });
}

bool WebBrowserPane::BrowserPageHasFocus(const WebNewWindowRequest& request) {
  return !request.isUserInitiated();
}

void WebBrowserPane::WebBrowser1_NewWindow2(WebNewWindowRequest& request) {
  if (BrowserPageHasFocus(request)) return;  // cancelled: no window opens
  auto* popup = new WebPane(&shell_.mainWindow());
  popup->setWindowFlag(Qt::Window);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  popup->resize(request.requestedGeometry().isValid() ? request.requestedGeometry().size() : kPopupSize);
  QObject::connect(popup, &WebPane::TitleChanged, popup, &QWidget::setWindowTitle);
  // Windows the new page asks for follow the same rule.
  QObject::connect(popup, &WebPane::NewWindowRequested, popup,
                   [this](WebNewWindowRequest& r) { WebBrowser1_NewWindow2(r); });
  popup->OpenNewWindow(request);
  popup->show();
  popups_.append(popup);
  shell_.mainWindow().activateWindow();
  shell_.mainWindow().raise();
}

QList<WebPane*> WebBrowserPane::popups() const {
  QList<WebPane*> alive;
  for (const QPointer<WebPane>& p : popups_)
    if (p) alive.append(p.data());
  return alive;
}

void WebBrowserPane::GoBack() { WebBrowser1->Back(); }
void WebBrowserPane::GoForward() { WebBrowser1->Forward(); }

}  // namespace xev
