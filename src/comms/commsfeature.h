// The crew's communications as one feature: it owns their pages (the mail
// settings and address pages and the library pages, built when first
// needed; the message board, the browser pane with its bar, and the hidden
// portal and version browsers, built with the window), the context they
// share, and the main-menu entries and bezel keys that act on them (a key
// its pages take while on top, and the Print, Email and NOS keys, which are
// always theirs). It is
// handed what it reads of the window and the services it calls in other
// parts (CommsHand), and answers for the browser pane and the result mail
// to the parts below it.
#pragma once
#include "comms/commspagecontext.h"
#include "comms/risksummarymail.h"
#include "ui/bezelkeys.h"
#include "ui/latepages.h"
#include "ui/services.h"

namespace xev {

class Designer;
class MailSetupPage;
class MailAddressPage;
class MsgBoardPage;
class WebBrowserPane;
class WebsiteMenuPage;
class SetupLinksPage;
class PortalBrowser;
class VersionCheck;
struct RiskSummary;

class CommsFeature : public BrowserPane, public ResultMail, public RiskSummaryMail, public BezelKeys {
 public:
  // `late` builds the pages registered as built on first use.
  CommsFeature(LatePages& late, const CommsHand& hand);
  CommsFeature(const CommsFeature&) = delete;
  CommsFeature& operator=(const CommsFeature&) = delete;
  ~CommsFeature() override;

  // What the pages are built with.
  CommsPages& pages() { return pages_; }

  // ---- building, in design order ---------------------------------------------
  // The mail settings page ("WBMailSetup") and the address page ("EnterEmail").
  void buildMailPages(Designer& d);
  // The message board ("Msgboard"), polled by the window's message poll.
  void buildMessageBoard(Designer& d);
  // The browser pane (WebBrowser1) and its "Close Browser" bar.
  void buildBrowserPane(Designer& d);
  // The library ("WebsiteMenu") and the link set-up page ("SetupLinks").
  void buildLinkPages(Designer& d);
  // The hidden portal (WebBrowser3) and version (WebBrowser4) browsers.
  void buildPortalAndVersionBrowsers(Designer& d);

  // ---- the pages: reaching one held as a LatePage builds it -------------------
  LatePage<MailSetupPage> mailSetupPage;
  LatePage<MailAddressPage> mailAddressPage;
  MsgBoardPage* msgBoardPage = nullptr;
  WebBrowserPane* webBrowserPane = nullptr;
  LatePage<WebsiteMenuPage> websiteMenuPage;
  LatePage<SetupLinksPage> setupLinksPage;
  PortalBrowser* portalBrowser = nullptr;
  VersionCheck* versionChecker = nullptr;

  // ---- the main menu's entries ----------------------------------------------
  void openMailSetup();      // Email: the mail settings, behind the settings password
  void openPortalLogin();    // Wx Reports and Flight Planning: the portal's login
  void openAirportSearch();  // Airport/FBO: the portal's airport search
  void openLibrary();        // Library
  void openLinksSetup();     // the link set-up page, once the settings password is given

  // ---- the bezel keys ------------------------------------------------------------
  // True when a page of the feature's on screen takes `key` (NavButton
  // index), or the key is always the feature's; NavKey then answers it.
  bool takesKey(int key) const override;
  void NavKey(int key, KeySteps& step) override;
  // Whether the browser pane, the library or the link set-up page is on
  // screen (Close over a widened window goes back by them).
  bool browserShown() const;
  bool linkPagesShown() const;
  // Leaving the message board by any road (Main, another page over it, the
  // pages hidden) closes its tunnel and gives its roles back: the window
  // asks after every key and whenever it hides the pages.
  void leaveBoardIfGone();

  // The message board's check for a new message of the current aircraft.
  void checkNewMessage();
  // The portal's hidden login page, loaded at start-up.
  void startPortal();
  // The version check, run once the splash has shown.
  void checkVersion();
  // The risk summary of an uploaded leg, mailed to the recipient it names.
  void mailRiskSummary(const RiskSummary& summary) override;

  // ---- BrowserPane ------------------------------------------------------------
  void close() override;
  // ---- ResultMail -------------------------------------------------------------
  void lightMailKeys() override;
  void mailWeightBalance() override;

 private:
  bool boardInFront() const;    // the board itself, where SEND posts
  bool browserInFront() const;  // the pane no page lies over
  bool mailSetupInFront() const, linksSetupInFront() const;
  CommsPages pages_;
};

}  // namespace xev
