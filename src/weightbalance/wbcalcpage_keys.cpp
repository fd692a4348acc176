// The ways onto and between the station pages: the trip entry at the seat
// map, the two set-up entries, and the bezel keys pressed on a station page.
// The keys are read from one table of rows (key, page shown, condition,
// action), tried in order: the first row of the key whose page and condition
// hold runs, and no other.
#include <array>

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "ui/services.h"
#include "ui/shell.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/wbcalcpage.h"

#include "weightbalance/stationtotals.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbsettings.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
// The bezel keys the station pages answer: Crew, Fuel and Bags on the upper
// row, Back (B1) and Next (B7) on the lower.
constexpr int kCrewKey = 2, kFuelKey = 3, kBagsKey = 4, kBackKey = 7, kNextKey = 13;
constexpr int kAnyPage = 0;  // a row for whichever page is shown
const QString kTripEntryProfile = QStringLiteral("A1B6B7C3");
const QString kStationKeysProfile = QStringLiteral("A1A3A4A5B1B7C3");
const QString kSetupFirstProfile = QStringLiteral("A1B6B7C1C3");
const QString kSetupMiddleProfile = QStringLiteral("A1B1B6B7C1C3");
const QString kSetupLastProfile = QStringLiteral("A1B1B6C1C3");

struct StationKeyRow {
  int key;
  int page;  // the station page shown (WBPage), or kAnyPage
  bool (*condition)(WeightBalancePages& p);  // none: always
  void (*action)(WBCalcPage& page, WeightBalancePages& p);
};

bool tripMode(WeightBalancePages& p) { return p.wb.WBSetupMode == kTripMode; }
bool aircraftSetup(WeightBalancePages& p) { return p.wb.WBSetupMode == kAircraftMode; }
bool tripSummaryHidden(WeightBalancePages& p) {
  return tripMode(p) && !summaryShown(p);
}

void toNormalWidth(WeightBalancePages& p) {
  if (p.shell.common().layout.NormalWidth > 0) p.shell.setWindowWidthTwips(p.shell.common().layout.NormalWidth);
}

const std::array<StationKeyRow, 13> kStationKeyRows{{
    {kCrewKey, kAnyPage, nullptr, [](WBCalcPage& page, WeightBalancePages&) { page.fStation6_10(); }},
    {kFuelKey, kAnyPage, nullptr, [](WBCalcPage& page, WeightBalancePages&) { page.fStationFuel(); }},
    {kBagsKey, kAnyPage, nullptr, [](WBCalcPage& page, WeightBalancePages&) { page.fStationBags(); }},

    // Back: from a trip page to the seat map; in set-up a page back, from
    // the first page to the set-up entry it came by.
    {kBackKey, kAnyPage, tripMode,
     [](WBCalcPage& page, WeightBalancePages& p) {
       toNormalWidth(p);
       page.fCalculateWB();
     }},
    {kBackKey, 2, aircraftSetup, [](WBCalcPage&, WeightBalancePages& p) { p.settingsGate.openAircraftSetup(); }},
    {kBackKey, 2, nullptr, [](WBCalcPage&, WeightBalancePages& p) { p.settingsGate.openDefaults(); }},
    {kBackKey, 3, nullptr,
     [](WBCalcPage& page, WeightBalancePages& p) {
       page.fStation6_10();
       p.shell.SetNavButton(kSetupFirstProfile);
     }},
    {kBackKey, 4, nullptr,
     [](WBCalcPage& page, WeightBalancePages& p) {
       page.fStationFuel();
       p.shell.SetNavButton(kSetupMiddleProfile);
     }},

    // Next: on a trip page the summary, or away from the summary when it
    // is shown; in set-up a page on.
    {kNextKey, kAnyPage, tripSummaryHidden,
     [](WBCalcPage& page, WeightBalancePages&) {
       if (page.fshowCG) page.fshowCG();
     }},
    {kNextKey, kAnyPage, tripMode,
     [](WBCalcPage&, WeightBalancePages& p) {
       toNormalWidth(p);
       p.summary->c.WBFrame->hide();
       p.shell.setKeyColour(kNavKeyPrint, kVbWindowText);
       p.mail.lightMailKeys();
     }},
    {kNextKey, 1, nullptr,
     [](WBCalcPage& page, WeightBalancePages& p) {
       page.fStation6_10();
       p.shell.SetNavButton(kSetupMiddleProfile);
     }},
    {kNextKey, 2, nullptr,
     [](WBCalcPage& page, WeightBalancePages& p) {
       page.fStationFuel();
       p.shell.SetNavButton(kSetupMiddleProfile);
     }},
    {kNextKey, 3, nullptr,
     [](WBCalcPage& page, WeightBalancePages& p) {
       page.fStationBags();
       p.shell.SetNavButton(kSetupLastProfile);
     }},
}};
}  // namespace

void WBCalcPage::runKey(int key) {
  for (const StationKeyRow& row : kStationKeyRows) {
    if (row.key != key) continue;
    if (row.page != kAnyPage && row.page != p_.wb.WBPage) continue;
    if (row.condition && !row.condition(p_)) continue;
    row.action(*this, p_);
    return;
  }
}

void WBCalcPage::fCalculateWB() {
  WeightBalanceState& wb = p_.wb;
  QWidget& window = p_.shell.mainWindow();
  window.setWindowState(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  if (hideLoadSheet) hideLoadSheet();
  p_.shell.SetNavButton(kTripEntryProfile);
  p_.pax->SetLeftButton(1);
  p_.mainMenu.hide();
  wb.WBPage = 1;
  wb.WBSetupMode = kTripMode;
  wb.WBBasePage = 0;
  wbpages(1, kTripMode);
  // Shown even when no seat-arm file let the map load: the crew sees the
  // page and its note rather than nothing.
  showSeatMap();
  // From now on this is the crew's loading: the performance takes its
  // weights rather than the aircraft's maximum weights.
  wb.loadingEntered = true;
  recomputeLoading(p_);
}

void WBCalcPage::enterSetup(int mode) {
  WeightBalanceState& wb = p_.wb;
  p_.shell.Framesoff();
  wb.WBSetupMode = mode;
  wb.WBPage = 1;
  QString note;
  if (mode == kAircraftMode) {
    wb.WBBasePage = kAircraftBasePage;
    // Unsaved edits are dropped: the operator starts from the file. The
    // trip's loading stays unless the file has changed under it.
    note = definitionRereadNote(readDefinitionAgain(p_), p_.shell.common().aircraft.currentName());
  } else {
    wb.WBBasePage = 0;
  }
  StationNote->clear();
  wbpages(wb.WBBasePage + wb.WBPage, wb.WBSetupMode);
  p_.shell.showAtPagePosition(WBCalcFrame);  // over the main menu it replaces
  wb.WBPageLive = 1;
  // The pages edit a definition its file could not give: the crew is told
  // why they are empty, and that Save will not replace the file.
  if (wb.definitionUnreadable) MsgBox(wb.definitionFileProblem, kOkOnly, QStringLiteral("W&B"));
  if (!note.isEmpty()) MsgBox(note, kOkOnly, QStringLiteral("W&B"));
}

void WBCalcPage::StationKey(int Index) {
  WeightBalanceState& wb = p_.wb;
  p_.shell.SetNavButton(kStationKeysProfile);
  p_.shell.setKeyColour(Index, kVbWindowText);
  wb.WBPageLive = 0;
  resumeNext([&] {
    if (Index == kCrewKey || Index == kFuelKey || Index == kBagsKey) runKey(Index);
  });
  wb.WBPageLive = 1;
  WBCalcFrame->show();
  txtStaWgt[1]->setFocus();
}

void WBCalcPage::BackKey() { runKey(kBackKey); }

void WBCalcPage::NextKey() { runKey(kNextKey); }

}  // namespace xev
