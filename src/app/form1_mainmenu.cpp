// The main menu's launchers of the shell's own pages and the settings-password
// gate: while a settings password is stored and has not been given in this
// run, the protected pages open only through the password prompt.
#include "app/companyinfopage.h"
#include "app/form1.h"
#include <QLabel>

#include "app/passwordpromptpage.h"
#include "ui/navprofile.h"
#include "platform/messagebox.h"
#include "weightbalance/stationpages.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev {

namespace {
// PendingPage codes: the page a correct password opens.
constexpr int kPendingUserInfo = 9;
constexpr int kPendingWBSetup = 10;
constexpr int kPendingWBDefaults = 11;
constexpr int kPendingMailSetup = 14;
constexpr int kPendingLinksSetup = 20;
constexpr int kPendingRiskReports = 21;
}  // namespace

// Shows the password prompt when a settings password is stored and not yet
// given; true when it did (the launcher then stops).
bool Form1::showPasswordPromptIfNeeded() { return passwordPage->showIfNeeded(); }

// Each protected launcher stores its page first, then asks for the password
// when one is needed; the page's keys and the CLR caption come with the
// page, never behind the prompt over the main menu, whose keys stay its own.
void Form1::AccessButton0_Click() {
  st.shell.PendingPage = kPendingUserInfo;
  if (showPasswordPromptIfNeeded()) return;
  NavButton[kNavKeyTest]->setText("CLR");
  Framesoff();
  showAtPagePosition(companyInfoPage->CompanyInfo);
  SetNavButton("A1B3C1C3");
}

// The weight-and-balance set-up entries: station defaults and the aircraft.
void Form1::AccessButton1_Click() {
  st.shell.PendingPage = kPendingWBSetup;
  if (showPasswordPromptIfNeeded()) return;
  NavButton[kNavKeyTest]->setText("CLR");
  SetNavButton("A1B6B7C1C3");
  weightBalance->enterSetup(kAircraftMode);
}

void Form1::AccessButton2_Click() {
  st.shell.PendingPage = kPendingWBDefaults;
  if (showPasswordPromptIfNeeded()) return;
  NavButton[kNavKeyTest]->setText("CLR");
  SetNavButton("A1B6B7C1C3");
  weightBalance->enterSetup(kDefaultsMode);
}

// A settings password refused: the crew is told, and the main menu is back
// with its own keys (a page that asked behind the prompt is put away).
void Form1::settingsPasswordRefused() {
  MainMenuAppear();
  ResetMainButtons();
  MsgBox(QStringLiteral("The settings password is not correct: the page was not opened."), kOkOnly,
         QStringLiteral("Password Required"));
}

// After a launcher of the main menu: while the menu is still the page in
// front (a page that could not open, a portal beside it, the password
// prompt over it), its last key is the lamp test.
void Form1::mainMenuKeepsItsTestKey() {
  if (isInFront(NewFirstFrame)) NavButton[kNavKeyTest]->setText("Test");
}

void Form1::connectLauncher(QPushButton* button, void (Form1::*launcher)()) {
  connect(button, &QPushButton::clicked, this, [this, launcher] {
    (this->*launcher)();
    mainMenuKeepsItsTestKey();
  });
}

void Form1::openPendingPage() {
  switch (st.shell.PendingPage) {
    case kPendingUserInfo: AccessButton0_Click(); break;
    case kPendingWBSetup: AccessButton1_Click(); break;
    case kPendingWBDefaults: AccessButton2_Click(); break;
    case kPendingMailSetup: comms.openMailSetup(); break;
    case kPendingRiskReports: RiskReport(); break;
    case kPendingLinksSetup: comms.openLinksSetup(); break;
    default: break;
  }
}

}  // namespace xev
