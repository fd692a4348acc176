// The browser pane, the library pages, the portal and version browsers in
// the window: built with the other pages, once the page readers exist, and
// the main menu's web keys.
#include "app/form1.h"
#include "comms/linksmenupage.h"
#include "comms/linkssetuppage.h"
#include "comms/portalbrowser.h"
#include "comms/versioncheck.h"
#include "comms/webbrowserpane.h"
#include "performance/inputs/pagereaders.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 8400;  // twips, where pages are parked
constexpr int kMenuTop = 68000, kSetupTop = 72000;

// A page object holds only pointers to its controls; it goes with `owner`.
template <typename Page>
void deleteWith(QObject* owner, Page* page) {
  QObject::connect(owner, &QObject::destroyed, [page] { delete page; });
}
}  // namespace

void Form1::buildWebPages(Designer& d) {
  webBrowserPane = new WebBrowserPane(*this, d);
  websiteMenuPage = new WebsiteMenuPage(*this, d, kDesignLeft, kMenuTop);
  setupLinksPage = new SetupLinksPage(*this, d, kDesignLeft, kSetupTop);
  portalBrowser = new PortalBrowser(*this, d);
  versionChecker = new VersionCheck(*this, d);
  deleteWith(webBrowserPane->WebBrowser1, webBrowserPane);
  deleteWith(websiteMenuPage->WebsiteMenu, websiteMenuPage);
  deleteWith(setupLinksPage->SetupLinks, setupLinksPage);
  deleteWith(portalBrowser->WebBrowser3, portalBrowser);
  deleteWith(versionChecker->WebBrowser4, versionChecker);

  pageReaders->WebBrowser3 = portalBrowser->WebBrowser3;
  pageReaders->WebBrowser4 = versionChecker->WebBrowser4;
  versionCheck = [this] { versionChecker->CheckVersion(); };

  connect(AccessButton3, &QPushButton::clicked, this, &Form1::AccessButton3_Click);
  connect(Button2572, &QPushButton::clicked, this, &Form1::Button2572_Click);
  connect(Button2400, &QPushButton::clicked, this, &Form1::Button2400_Click);
  connect(AccessButton5, &QPushButton::clicked, this, &Form1::AccessButton5_Click);
}

void Form1::AccessButton3_Click() { webBrowserPane->openPortal(WebBrowserPane::PortalPage::Login); }
void Form1::Button2572_Click() { webBrowserPane->openPortal(WebBrowserPane::PortalPage::Login); }
void Form1::Button2400_Click() { webBrowserPane->openPortal(WebBrowserPane::PortalPage::AirportSearch); }
void Form1::AccessButton5_Click() { websiteMenuPage->AccessButton5_Click(); }

}  // namespace xev
