// The main menu's launchers of the shell's own pages and the settings-password
// gate: while a settings password is stored and has not been given in this
// run, the protected pages open only through the password prompt.
#include "app/companyinfopage.h"
#include "app/form1.h"
#include "app/passwordpromptpage.h"
#include "ui/navprofile.h"
#include "platform/messagebox.h"
#include "performance/inputs/configurationpage.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/wbcalcpage.h"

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
  wbCalcPage->enterSetup(kAircraftMode);
}

void Form1::AccessButton2_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  SetNavButton("A1B6B7C1C3");
  st.shell.PendingPage = kPendingWBDefaults;
  if (showPasswordPromptIfNeeded()) return;
  wbCalcPage->enterSetup(kDefaultsMode);
}

void Form1::AccessButton11_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  configurationPage->CalcTO();
}

void Form1::AccessButton12_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  ShowDP();
}

void Form1::Button1320_Click() {
  // The trip weight and balance starts at the seat map: without a seat-arm
  // file there is none to open, and the crew is told so rather than left
  // with a key that does nothing.
  const AircraftState& ac = st.aircraft;
  // No weight, moment or CG is computed from a definition that is missing
  // or damaged; the crew is told which file, not shown a load of 0 lb.
  if (!st.wb.definitionProblem.isEmpty()) {
    MsgBox(st.wb.definitionProblem, kOkOnly, QStringLiteral("W&B"));
    return;
  }
  if (!hasTripSeatMap(files.folders.DataFolder, files.folders.ACFolder, ac.currentName(), ac.CurrentAC)) {
    MsgBox(QStringLiteral("No seat map for this aircraft: ") +
               seatArmFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo).value_or(QStringLiteral("its seat-arm file")) +
               QStringLiteral(" is missing"),
           kOkOnly, QStringLiteral("W&B"));
    return;
  }
  paxPage->CalculatePaxMnt();
  // No weight and balance is opened on passenger sums that could not be made.
  if (const QString& damage = st.wb.pax.problem; !damage.isEmpty()) {
    MsgBox(damage + QStringLiteral(" The weight and balance cannot be computed."), kOkOnly, QStringLiteral("W&B"));
    return;
  }
  NavButton[kNavKeyTest]->setText("CLR");
  wbCalcPage->fCalculateWB();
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
