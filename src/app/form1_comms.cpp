// The communication pages in the window: the mail settings and address
// pages and the library pages (built when first needed), the message board,
// the browser pane and the portal and version browsers, beside the head.
// They are handed the shell, the data files, the mail state, the company
// server and a function for every call they make into another part of the
// window; they find one another through the same hand. The main menu's web
// keys are wired here.
#include <QPushButton>
#include <QTimer>

#include "app/companyinfopage.h"
#include "app/form1.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/pagewiring.h"
#include "performance/inputs/perfresultspage.h"
#include "comms/commspagecontext.h"
#include "comms/linksmenupage.h"
#include "comms/linkssetuppage.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"
#include "comms/msgboardpage.h"
#include "comms/portalbrowser.h"
#include "comms/versioncheck.h"
#include "comms/webbrowserpane.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/pagereaders.h"
#include "ui/designer.h"
#include "app/settingsbinding.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 8400;  // twips, where pages are parked
constexpr int kMailSetupTop = 60000, kMailAddressTop = 64000;
constexpr int kBoardTop = 68000;
constexpr int kMenuTop = 68000, kLinksSetupTop = 72000;

// The hand the communication pages share, made with the first of them. Every
// other page is reached through the window's member when the call is made.
CommsPages& commsPages(Form1& f) {
  if (f.commsPages) return *f.commsPages;
  f.commsPages = std::make_unique<CommsPages>(CommsPages{
      .shell = f,
      .files = f.files,
      .mail = f.st.mail,
      .perf = f.st.perf,
      .computation = f.st.perfComputation,
      .wb = f.st.wb,
      .server = [&f]() -> ServerLink& { return f.server(); },
      .settingsFolder = [&f] { return settingsFolder(f); },
      .showPasswordPromptIfNeeded = [&f] { return f.showPasswordPromptIfNeeded(); },
      .companyInfoSave = [&f] { return f.CompanyInfoSave(); },
      .userInformationText =
          [&f](int index) {
            const QLineEdit* box = f.companyInfoPage->Text1[std::size_t(index)];
            return box ? box->text() : QString();
          },
      .enablePortalKeys =
          [&f](bool enabled) {
            for (QPushButton* key : {f.AccessButton3, f.Button2400, f.Button2572}) key->setEnabled(enabled);
          },
      .performanceNotCurrent = [&f] { return notCurrentText(f.performanceCurrency()); },
      .weatherPage = [&f]() -> const WeatherPage* { return f.performance->weatherPage; },
      .configurationPage = [&f]() -> const ConfigurationPage* { return f.performance->configurationPage; },
      .airportId = [&f] { return f.performance->airportSelectPage->AirportID->text(); },
      .readPage = [&f](int mode) { f.performance->pageReaders->FillLabel(mode); },
      .hideLoadSheet =
          [&f] {
            if (LoadSheet* sheet = f.weightBalance ? f.weightBalance->madeLoadSheet() : nullptr) sheet->hide();
          },
      .mailSetup = [&f]() -> MailSetupPage& { return *f.mailSetupPage; },
      .mailAddress = [&f]() -> MailAddressPage& { return *f.mailAddressPage; },
      .browser = [&f]() -> WebBrowserPane& { return *f.webBrowserPane; },
      .websiteMenu = [&f]() -> WebsiteMenuPage& { return *f.websiteMenuPage; },
      .setupLinks = [&f]() -> SetupLinksPage& { return *f.setupLinksPage; },
  });
  return *f.commsPages;
}

}  // namespace

void buildMailPages(Designer& d, Form1& f) {
  CommsPages& pages = commsPages(f);
  auto* setup = new MailSetupPage(d, pages, kDesignLeft, kMailSetupTop);
  f.mailSetupPage = ownedByFrame(setup, setup->WBMailSetup);
  auto* address = new MailAddressPage(d, pages, kDesignLeft, kMailAddressTop);
  f.mailAddressPage = ownedByFrame(address, address->EnterEmail);
}

void buildMsgBoardPages(Designer& d, Form1& f) {
  f.msgBoardPage = new MsgBoardPage(d, commsPages(f), kDesignLeft, kBoardTop);
  ownedByFrame(f.msgBoardPage, f.msgBoardPage->Msgboard[0]);
  MsgBoardPage* board = f.msgBoardPage;
  QObject::connect(f.Timer3, &QTimer::timeout, board->Msgboard[0], [board] { board->Timer3_Timer(); });
}

void buildWebBrowserPane(Designer& d, Form1& f) {
  f.webBrowserPane = new WebBrowserPane(commsPages(f), d);
  ownedByFrame(f.webBrowserPane, f.webBrowserPane->WebBrowser1);
}

void buildLinkPages(Designer& d, Form1& f) {
  CommsPages& pages = commsPages(f);
  auto* menu = new WebsiteMenuPage(pages, d, kDesignLeft, kMenuTop);
  f.websiteMenuPage = ownedByFrame(menu, menu->WebsiteMenu);
  auto* setup = new SetupLinksPage(pages, d, kDesignLeft, kLinksSetupTop);
  f.setupLinksPage = ownedByFrame(setup, setup->SetupLinks);
}

void buildPortalAndVersionBrowsers(Designer& d, Form1& f) {
  CommsPages& pages = commsPages(f);
  f.portalBrowser = new PortalBrowser(pages, d);
  ownedByFrame(f.portalBrowser, f.portalBrowser->WebBrowser3);
  f.versionChecker = new VersionCheck(pages, d);
  ownedByFrame(f.versionChecker, f.versionChecker->WebBrowser4);

  f.performance->pageReaders->WebBrowser3 = f.portalBrowser->WebBrowser3;
  f.performance->pageReaders->WebBrowser4 = f.versionChecker->WebBrowser4;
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
