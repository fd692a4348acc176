// The ways onto and between the station pages: the trip entry at the seat
// map, the two set-up entries, and the bezel keys pressed on a station page.
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "comms/mailsetuppage.h"
#include "platform/vberror.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/wbsettings.h"

namespace xev {

namespace {
constexpr int kDesignLeft = 8400, kDesignTop = 88000;  // twips
constexpr int kCrewKey = 2, kFuelKey = 3, kBagsKey = 4;
const QString kTripEntryProfile = QStringLiteral("A1B6B7C3");
const QString kStationKeysProfile = QStringLiteral("A1A3A4A5B1B7C3");
const QString kSetupFirstProfile = QStringLiteral("A1B6B7C1C3");
const QString kSetupMiddleProfile = QStringLiteral("A1B1B6B7C1C3");
const QString kSetupLastProfile = QStringLiteral("A1B1B6C1C3");
}  // namespace

void WBCalcPage::fCalculateWB() {
  WeightBalanceState& wb = f_.st.wb;
  f_.setWindowState(f_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  if (hideLoadSheet) hideLoadSheet();
  f_.SetNavButton(kTripEntryProfile);
  f_.paxPage->SetLeftButton(1);
  f_.NewFirstFrame->hide();
  wb.WBPage = 1;
  wb.WBSetupMode = kTripMode;
  wb.WBBasePage = 0;
  wbpages(1, kTripMode);
  // Shown even when no seat-arm file let the map load: the crew sees the
  // page and its note rather than nothing.
  showSeatMap();
}

void WBCalcPage::enterSetup(int mode) {
  WeightBalanceState& wb = f_.st.wb;
  f_.Framesoff();
  wb.WBSetupMode = mode;
  wb.WBPage = 1;
  if (mode == kAircraftMode) {
    wb.WBBasePage = kAircraftBasePage;
    // Unsaved edits are dropped: the operator starts from the file.
    wbsettings(f_, 0);
  } else {
    wb.WBBasePage = 0;
  }
  StationNote->clear();
  wbpages(wb.WBBasePage + wb.WBPage, wb.WBSetupMode);
  f_.showAtPagePosition(WBCalcFrame);  // over the main menu it replaces
  wb.WBPageLive = 1;
}

void WBCalcPage::StationKey(int Index) {
  WeightBalanceState& wb = f_.st.wb;
  f_.SetNavButton(kStationKeysProfile);
  setForeColor(f_.NavButton[std::size_t(Index)], kVbWindowText);
  wb.WBPageLive = 0;
  resumeNext([&] {
    if (Index == kCrewKey) fStation6_10();
    if (Index == kFuelKey) fStationFuel();
    if (Index == kBagsKey) fStationBags();
  });
  wb.WBPageLive = 1;
  WBCalcFrame->show();
  txtStaWgt[1]->setFocus();
}

void WBCalcPage::BackKey() {
  WeightBalanceState& wb = f_.st.wb;
  if (wb.WBSetupMode == kTripMode) {
    if (f_.st.layout.NormalWidth > 0) f_.setWindowWidthTwips(f_.st.layout.NormalWidth);
    fCalculateWB();
    return;
  }
  switch (wb.WBPage) {
    case 2:
      if (wb.WBSetupMode == kAircraftMode)
        f_.AccessButton1_Click();
      else
        f_.AccessButton2_Click();
      break;
    case 3:
      fStation6_10();
      f_.SetNavButton(kSetupFirstProfile);
      break;
    case 4:
      fStationFuel();
      f_.SetNavButton(kSetupMiddleProfile);
      break;
    default:
      break;
  }
}

void WBCalcPage::NextKey() {
  WeightBalanceState& wb = f_.st.wb;
  if (wb.WBSetupMode == kTripMode) {
    if (!f_.controls.shown(QStringLiteral("WBFrame"))) {
      if (fshowCG) fshowCG();
      return;
    }
    if (f_.st.layout.NormalWidth > 0) f_.setWindowWidthTwips(f_.st.layout.NormalWidth);
    f_.controls.widget(QStringLiteral("WBFrame"))->hide();
    setForeColor(f_.NavButton[kNavKeyPrint], kVbWindowText);
    f_.mailSetupPage->TurnonEmail();
    return;
  }
  switch (wb.WBPage) {
    case 1:
      fStation6_10();
      f_.SetNavButton(kSetupMiddleProfile);
      break;
    case 2:
      fStationFuel();
      f_.SetNavButton(kSetupMiddleProfile);
      break;
    case 3:
      fStationBags();
      f_.SetNavButton(kSetupLastProfile);
      break;
    default:
      break;
  }
}

void buildStationPages(Designer& d, Form1& f) {
  auto* page = new WBCalcPage(d, f, kDesignLeft, kDesignTop);
  f.wbCalcPage = ownedByFrame(page, page->WBCalcFrame);
  installTotals(f);
}

}  // namespace xev
