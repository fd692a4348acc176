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

void Form1::AccessButton0_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  SetNavButton("A1C1C3");
  st.shell.PendingPage = kPendingUserInfo;
  if (showPasswordPromptIfNeeded()) return;
  Framesoff();
  showAtPagePosition(companyInfoPage->CompanyInfo);
  SetNavButton("A1B3C1C3");
}

// The weight-and-balance set-up entries: station defaults and the aircraft.
void Form1::AccessButton1_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  SetNavButton("A1B6B7C1C3");
  st.shell.PendingPage = kPendingWBSetup;
  if (showPasswordPromptIfNeeded()) return;
  weightBalance->enterSetup(kAircraftMode);
}

void Form1::AccessButton2_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  SetNavButton("A1B6B7C1C3");
  st.shell.PendingPage = kPendingWBDefaults;
  if (showPasswordPromptIfNeeded()) return;
  weightBalance->enterSetup(kDefaultsMode);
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
