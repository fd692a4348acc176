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
#include "ui/navprofile.h"
#include "ui/shell.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 8400;  // twips, where pages are parked
constexpr int kMailSetupTop = 60000, kMailAddressTop = 64000;
constexpr int kBoardTop = 68000;
constexpr int kMenuTop = 68000, kLinksSetupTop = 72000;
// The page the settings password prompt opens once the password is given.
constexpr int kPendingMailSetup = 14;
// The bezel keys the feature answers, by their NavButton index, beside the
// shell's named ones.
constexpr int kNosKey = 5, kBackKey = 7, kEmailKey = 10, kNextKey = 13;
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

void CommsFeature::leaveBoardIfGone() {
  if (msgBoardPage) msgBoardPage->leaveIfNotInFront();
}

// The keys act on the pages in front: a page another lies over takes none.
bool CommsFeature::boardInFront() const { return msgBoardPage && isInFront(msgBoardPage->Msgboard[1]); }

bool CommsFeature::mailSetupInFront() const {
  return mailSetupPage.ifBuilt() && isInFront(mailSetupPage.ifBuilt()->WBMailSetup);
}

bool CommsFeature::linksSetupInFront() const {
  return setupLinksPage.ifBuilt() && isInFront(setupLinksPage.ifBuilt()->SetupLinks);
}

bool CommsFeature::browserInFront() const { return webBrowserPane && isInFront(webBrowserPane->WebBrowser1); }

bool CommsFeature::browserShown() const { return webBrowserPane && isShown(webBrowserPane->WebBrowser1); }

bool CommsFeature::linkPagesShown() const {
  return (websiteMenuPage.ifBuilt() && isShown(websiteMenuPage.ifBuilt()->WebsiteMenu)) ||
         (setupLinksPage.ifBuilt() && isShown(setupLinksPage.ifBuilt()->SetupLinks));
}

bool CommsFeature::takesKey(int key) const {
  switch (key) {
    // NOS, Print and Email are the feature's whatever the page: the airport
    // charts, the takeoff/landing card, the address page.
    case kNosKey:
    case kNavKeyPrint:
    case kEmailKey: return true;
    case kNavKeySave: return mailSetupInFront() || linksSetupInFront();
    case kBackKey:
    case kNextKey: return browserInFront();
    // The link set-up page lights Close.
    case kNavKeyClose: return linksSetupInFront();
    case kNavKeyEnter: return boardInFront();
    default: return false;
  }
}

void CommsFeature::NavKey(int key, KeySteps& step) {
  switch (key) {
    case kNosKey:
      step("websites(20)", [&] { webBrowserPane->websites(kAirportChartsPage); });
      break;
    case kNavKeySave:
      // Every set-up page of these shown is saved, each tested after the
      // saving before it.
      if (mailSetupInFront())
        step("SaveMail", [&] { mailSetupPage->SaveMail(MailSetupPage::SavedFrom::SettingsPage); });
      if (linksSetupInFront()) step("SaveLinks", [&] { setupLinksPage->SaveLinks(); });
      break;
    case kBackKey:
      if (browserInFront()) step("GoBack", [&] { webBrowserPane->GoBack(); });
      break;
    case kNextKey:
      if (browserInFront()) step("GoForward", [&] { webBrowserPane->GoForward(); });
      break;
    case kNavKeyPrint:
      // The takeoff/landing card, then its mail, whether the card printed or
      // not; neither from figures that are no longer current.
      step("PrintTOLDCard", [&] {
        if (performanceCardMayGo(pages_, CardRoad::Print)) PrintTOLDCard(pages_);
      });
      step("MakeMessage(1)", [&] { MakeMessage(pages_, kPerformanceDocument); });
      break;
    case kEmailKey:
      step("show EnterEmail", [&] { mailAddressPage->showForEmailKey(); });
      break;
    case kNavKeyClose:
      // Back to the library, even when no browser pane was opened in this run.
      if (linksSetupInFront()) step("AccessButton5_Click", [&] { openLibrary(); });
      break;
    case kNavKeyEnter:
      if (boardInFront()) step("PostMessage", [&] { msgBoardPage->PostMessage(); });
      break;
    default: break;
  }
}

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
