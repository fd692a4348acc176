#include "comms/commsfeature.h"

#include <QTimer>

#include "comms/linksmenupage.h"
#include "comms/linkssetuppage.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"
#include "comms/msgboardpage.h"
#include "comms/portalbrowser.h"
#include "comms/printing/toldcardwindow.h"
#include "comms/resultmailer.h"
#include "comms/versioncheck.h"
#include "comms/webbrowserpane.h"
#include "ui/designer.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 8400;  // twips, where pages are parked
constexpr int kMailSetupTop = 60000, kMailAddressTop = 64000;
constexpr int kBoardTop = 68000;
constexpr int kMenuTop = 68000, kLinksSetupTop = 72000;
// The page the settings password prompt opens once the password is given.
constexpr int kPendingMailSetup = 14;
}  // namespace

CommsFeature::CommsFeature(LatePages& late, const CommsHand& hand)
    : mailSetupPage(late), mailAddressPage(late), websiteMenuPage(late), setupLinksPage(late),
      pages_{hand, *this} {}

CommsFeature::~CommsFeature() = default;

// ---- building --------------------------------------------------------------

void CommsFeature::buildMailPages(Designer& d) {
  auto* setup = new MailSetupPage(d, pages_, kDesignLeft, kMailSetupTop);
  mailSetupPage = ownedByFrame(setup, setup->WBMailSetup);
  auto* address = new MailAddressPage(d, pages_, kDesignLeft, kMailAddressTop);
  mailAddressPage = ownedByFrame(address, address->EnterEmail);
}

void CommsFeature::buildMessageBoard(Designer& d) {
  msgBoardPage = new MsgBoardPage(d, pages_, kDesignLeft, kBoardTop);
  ownedByFrame(msgBoardPage, msgBoardPage->Msgboard[0]);
  MsgBoardPage* board = msgBoardPage;
  pages_.shell.onMessagePoll(board->Msgboard[0], [board] { board->Timer3_Timer(); });
}

void CommsFeature::buildBrowserPane(Designer& d) {
  webBrowserPane = new WebBrowserPane(pages_, d);
  ownedByFrame(webBrowserPane, webBrowserPane->WebBrowser1);
}

void CommsFeature::buildLinkPages(Designer& d) {
  auto* menu = new WebsiteMenuPage(pages_, d, kDesignLeft, kMenuTop);
  websiteMenuPage = ownedByFrame(menu, menu->WebsiteMenu);
  auto* setup = new SetupLinksPage(pages_, d, kDesignLeft, kLinksSetupTop);
  setupLinksPage = ownedByFrame(setup, setup->SetupLinks);
}

void CommsFeature::buildPortalAndVersionBrowsers(Designer& d) {
  portalBrowser = new PortalBrowser(pages_, d);
  ownedByFrame(portalBrowser, portalBrowser->WebBrowser3);
  versionChecker = new VersionCheck(pages_, d);
  ownedByFrame(versionChecker, versionChecker->WebBrowser4);
}

// ---- the main menu's entries -------------------------------------------------

void CommsFeature::openMailSetup() {
  pages_.shell.common().shell.PendingPage = kPendingMailSetup;
  if (pages_.settingsGate.askPasswordFirst()) return;
  mailSetupPage->MailSetup();
}

void CommsFeature::openPortalLogin() { webBrowserPane->openPortal(WebBrowserPane::PortalPage::Login); }
void CommsFeature::openAirportSearch() { webBrowserPane->openPortal(WebBrowserPane::PortalPage::AirportSearch); }
void CommsFeature::openLibrary() { websiteMenuPage->AccessButton5_Click(); }
void CommsFeature::openLinksSetup() { websiteMenuPage->Command14_Click(WebsiteMenuPage::kSetupLinksButton); }

// ---- the bezel keys ------------------------------------------------------------

void CommsFeature::restoreBoardRoles() {
  // Left before a role was pressed, the roles are still on and stay on.
  if (!msgBoardPage->Command11[0]->isEnabled()) msgBoardPage->ToggleIam();
}

bool CommsFeature::boardShown() const { return msgBoardPage->boardShown(); }
void CommsFeature::postMessage() { msgBoardPage->PostMessage(); }
void CommsFeature::saveMailSettings() { mailSetupPage->SaveMail(MailSetupPage::SavedFrom::SettingsPage); }
void CommsFeature::saveLinks() { setupLinksPage->SaveLinks(); }
void CommsFeature::openAirportCharts() { webBrowserPane->websites(kAirportChartsPage); }
void CommsFeature::browserBack() { webBrowserPane->GoBack(); }
void CommsFeature::browserForward() { webBrowserPane->GoForward(); }

void CommsFeature::printCard() {
  if (performanceCardMayGo(pages_, CardRoad::Print)) PrintTOLDCard(pages_);
}

void CommsFeature::mailCard() { MakeMessage(pages_, kPerformanceDocument); }
void CommsFeature::askMailAddress() { mailAddressPage->showForEmailKey(); }

void CommsFeature::checkNewMessage() { msgBoardPage->CheckNewMsg(); }
void CommsFeature::startPortal() { portalBrowser->Start(); }
void CommsFeature::checkVersion() { versionChecker->CheckVersion(); }
void CommsFeature::mailRiskSummary(const RiskSummary& summary) { xev::mailRiskSummary(pages_, summary); }

// ---- the services it answers -----------------------------------------------------

// The browser pane lives in the widened part of the window, or over the
// window with its bar: once the window is back to its normal width, or a
// page is shown, the pane is closed. Left shown, it would be back on top of
// the next page that widens the window (the risk questionnaire, the report
// grid), with that page's Send and Print keys lit under it.
// The portal's keys, kept off while it is open, come back with the pane's
// closing, whichever way the crew left it.
void CommsFeature::close() {
  if (!webBrowserPane) return;
  webBrowserPane->WebBrowser1->hide();
  webBrowserPane->Command7->hide();
  pages_.mainMenu.setPortalKeysEnabled(true);
}

// TurnonEmail: the stored mail settings light the Email key and leave Save
// inert.
void CommsFeature::lightMailKeys() {
  if (mailSetupPage) mailSetupPage->TurnonEmail();
}

void CommsFeature::mailWeightBalance() { MakeMessage(pages_, kWeightBalanceDocument); }

}  // namespace xev
