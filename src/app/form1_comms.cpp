// The communications in the window: their feature builds their pages (the
// mail settings and address pages and the library pages when first needed,
// the message board, the browser pane and the portal and version browsers
// with the window) and answers their keys; the window hands it what it
// reads and the services it calls (windowservices.cpp), files the
// board's frames in its control list, and wires the main menu's web keys.
#include <QPushButton>

#include "app/form1.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/pagewiring.h"
#include "app/settingsbinding.h"
#include "comms/msgboardpage.h"
#include "comms/portalbrowser.h"
#include "comms/versioncheck.h"
#include "performance/inputs/pagereaders.h"
#include "performance/inputs/perfresultspage.h"

namespace xev {

CommsHand commsHand(Form1& f, WindowServices& services) {
  return CommsHand{
      .shell = f,
      .files = f.files,
      .mail = f.st.mail,
      .perf = f.st.perf,
      .computation = f.st.perfComputation,
      .wb = f.st.wb,
      .server = [&f]() -> ServerLink& { return f.server(); },
      .closeTunnel = [&f] { f.CloseTunnel(); },
      .settingsFolder = [&f] { return settingsFolder(f); },
      .performanceNotCurrent = [&f] { return notCurrentText(f.performanceCurrency()); },
      .mainMenu = services,
      .settingsGate = services,
      .userInformation = services,
      .airport = services,
      .pageReader = services,
      .loadSheet = services,
      .screen = services,
      .focus = services,
  };
}

void buildMailPages(Designer& d, Form1& f) { f.comms.buildMailPages(d); }

void buildMsgBoardPages(Designer& d, Form1& f) {
  f.comms.buildMessageBoard(d);
  // A control array of two frames: the shell asks for each by its index.
  for (int i = 0; i < 2; ++i) {
    QFrame* frame = f.comms.msgBoardPage->Msgboard[std::size_t(i)];
    f.controls.at(f.controls.indexOf(frame)).arrayIndex = i;
  }
}

void buildWebBrowserPane(Designer& d, Form1& f) { f.comms.buildBrowserPane(d); }

void buildLinkPages(Designer& d, Form1& f) { f.comms.buildLinkPages(d); }

void buildPortalAndVersionBrowsers(Designer& d, Form1& f) {
  f.comms.buildPortalAndVersionBrowsers(d);
  f.performance->pageReaders->WebBrowser3 = f.comms.portalBrowser->WebBrowser3;
  f.performance->pageReaders->WebBrowser4 = f.comms.versionChecker->WebBrowser4;
  f.versionCheck = [&f] { f.comms.checkVersion(); };

  const std::pair<QPushButton*, void (Form1::*)()> launchers[] = {
      {f.AccessButton3, &Form1::AccessButton3_Click},
      {f.Button2572, &Form1::Button2572_Click},
      {f.Button2400, &Form1::Button2400_Click},
      {f.AccessButton5, &Form1::AccessButton5_Click},
  };
  for (const auto& [button, handler] : launchers) f.connectLauncher(button, handler);
}

// The main menu's communication entries: the feature opens each.
void Form1::AccessButton6_Click() { comms.openMailSetup(); }
void Form1::AccessButton3_Click() { comms.openPortalLogin(); }
void Form1::Button2572_Click() { comms.openPortalLogin(); }
void Form1::Button2400_Click() { comms.openAirportSearch(); }
void Form1::AccessButton5_Click() { comms.openLibrary(); }

}  // namespace xev
