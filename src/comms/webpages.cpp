// The browser pane, the library pages, the portal and version browsers in
// the window: built with the other pages, once the page readers exist (the
// library pages when first needed), and the main menu's web keys.
#include "ui/designer.h"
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
}  // namespace

void buildWebBrowserPane(Designer& d, Form1& f) {
  f.webBrowserPane = new WebBrowserPane(f, d);
  ownedByFrame(f.webBrowserPane, f.webBrowserPane->WebBrowser1);
}

void buildLinkPages(Designer& d, Form1& f) {
  auto* menu = new WebsiteMenuPage(f, d, kDesignLeft, kMenuTop);
  f.websiteMenuPage = ownedByFrame(menu, menu->WebsiteMenu);
  auto* setup = new SetupLinksPage(f, d, kDesignLeft, kSetupTop);
  f.setupLinksPage = ownedByFrame(setup, setup->SetupLinks);
}

void buildPortalAndVersionBrowsers(Designer& d, Form1& f) {
  f.portalBrowser = new PortalBrowser(f, d);
  ownedByFrame(f.portalBrowser, f.portalBrowser->WebBrowser3);
  f.versionChecker = new VersionCheck(f, d);
  ownedByFrame(f.versionChecker, f.versionChecker->WebBrowser4);

  f.pageReaders->WebBrowser3 = f.portalBrowser->WebBrowser3;
  f.pageReaders->WebBrowser4 = f.versionChecker->WebBrowser4;
  f.versionCheck = [&f] { f.versionChecker->CheckVersion(); };

  QObject::connect(f.AccessButton3, &QPushButton::clicked, &f, &Form1::AccessButton3_Click);
  QObject::connect(f.Button2572, &QPushButton::clicked, &f, &Form1::Button2572_Click);
  QObject::connect(f.Button2400, &QPushButton::clicked, &f, &Form1::Button2400_Click);
  QObject::connect(f.AccessButton5, &QPushButton::clicked, &f, &Form1::AccessButton5_Click);
}

void Form1::AccessButton3_Click() { webBrowserPane->openPortal(WebBrowserPane::PortalPage::Login); }
void Form1::Button2572_Click() { webBrowserPane->openPortal(WebBrowserPane::PortalPage::Login); }
void Form1::Button2400_Click() { webBrowserPane->openPortal(WebBrowserPane::PortalPage::AirportSearch); }
void Form1::AccessButton5_Click() { websiteMenuPage->AccessButton5_Click(); }

}  // namespace xev
