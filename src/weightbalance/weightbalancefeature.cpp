// The weight-and-balance feature: building its pages, its main-menu
// entries, and the bezel keys pressed on its pages.
#include "weightbalance/weightbalancefeature.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "platform/messagebox.h"
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "ui/performanceresults.h"
#include "ui/shell.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/fuelflow.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/seatmap.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tankeringpage.h"
#include "weightbalance/tripcg.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/wbdefinition.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbsettings.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages (twips).
constexpr int kStationsLeft = 8400, kStationsTop = 88000;
constexpr int kFuelDesignLeft = 8400;
constexpr int kTankeringTop = 80000, kFuelCalcTop = 84500;

// The bezel keys these pages answer, by their NavButton index.
constexpr int kCrewKey = 2, kFuelKey = 3, kBagsKey = 4, kSaveKey = kNavKeySave, kBackKey = 7, kCalcKey = 8,
              kPrintKey = kNavKeyPrint, kNextKey = 13, kClearKey = kNavKeyTest;
}  // namespace

WeightBalanceFeature::WeightBalanceFeature(Shell& shell, DataFiles& files, WeightBalanceState& wb, FuelState& fuel,
                                           LatePages& late, Services services)
    : summaryPage(late),
      tankeringPage(late),
      fuelCalcPage(late),
      shell_(shell),
      files_(files),
      wb_(wb),
      fuel_(fuel),
      services_(std::move(services)) {
  wbPages = std::make_unique<WeightBalancePages>(WeightBalancePages{
      shell, files, wb, fuel, services_.mainMenu, services_.settingsGate, services_.browser, services_.mail,
      services_.crewBoxes});
  WeightBalancePages& pages = *wbPages;
  pages.altimeter = services_.altimeter;
  pages.envelopeFlapText = services_.envelopeFlapText;
  // A new loading reaches the summary on screen and the alert line.
  pages.loadingChanged = [this] {
    if (SummaryPage* summary = summaryPage.ifBuilt(); summary && isShown(summary->c.WBFrame))
      summary->showLoading();
    shell_.CheckAlerts();
  };
  pages.needSummary = [this]() -> SummaryPage& { return *summaryPage; };
}

WeightBalanceFeature::~WeightBalanceFeature() = default;

// ---- building -----------------------------------------------------------------

void WeightBalanceFeature::buildSeatPage(Designer& d) { wbPages->pax = paxPage = PaxPage::build(d, *wbPages); }

void WeightBalanceFeature::buildStationPages(Designer& d) {
  WeightBalancePages& pages = *wbPages;
  auto* page = new WBCalcPage(d, pages, kStationsLeft, kStationsTop);
  pages.stations = wbCalcPage = ownedByFrame(page, page->WBCalcFrame);
  installTotals(pages);
  // The station pages open the summary through these; the summary page is
  // built when first shown, and a load sheet never made needs no hiding.
  page->fshowCG = [this] { summaryPage->fshowCG(); };
  page->hideLoadSheet = [this] {
    if (LoadSheet* sheet = madeLoadSheet()) sheet->hide();
  };
}

void WeightBalanceFeature::buildSummaryPage(Designer& d) {
  auto* page = new SummaryPage(d, *wbPages);
  wbPages->summary = ownedByFrame(page, page->c.WBFrame);
  summaryPage = page;
  // A page brought over the stations page (the holdover clock, the address
  // page) takes the summary beside it out of the crew's reach too.
  if (wbCalcPage) showTogether(page->c.WBFrame, wbCalcPage->WBCalcFrame);
}

FuelPages& WeightBalanceFeature::fuelPagesNow() {
  if (!fuelPages) {
    fuelPages = std::make_unique<FuelPages>(FuelPages{shell_, files_, fuel_});
    fuelPages->definitionProblem = [this] { return wb_.definitionProblem; };
    fuelPages->grossWeight = services_.grossWeight;
    fuelPages->resultLines = services_.resultLines;
  }
  return *fuelPages;
}

void WeightBalanceFeature::buildTankeringPage(Designer& d) {
  auto* page = new TankeringPage(d, fuelPagesNow(), kFuelDesignLeft, kTankeringTop);
  tankeringPage = ownedByFrame(page, page->Tankering);
}

void WeightBalanceFeature::buildFuelCalcPage(Designer& d) {
  auto* page = new FuelCalcPage(d, fuelPagesNow(), kFuelDesignLeft, kFuelCalcTop);
  fuelCalcPage = ownedByFrame(page, page->FuelCalc);
}

// ---- the bezel ----------------------------------------------------------------

// One route per key and page: for `key`, when the page whose frame is named
// `frame` is on screen, `action` answers it.
struct WeightBalanceFeature::KeyRoute {
  int key;
  const char* frame;  // empty: a key only these pages light
  void (*action)(WeightBalanceFeature& f, KeySteps& step, int key);
};

// Whether the page a route names is the crew's: in front, no other page
// shown over it.
bool WeightBalanceFeature::frameInFront(const char* frame) const {
  const QLatin1String name(frame);
  if (name.isEmpty()) return true;
  // The results page is the performance's: it says whether it is in front.
  if (name == QLatin1String("PerfFrame")) return services_.performanceResults.inFront();
  const QWidget* summary = summaryPage.ifBuilt() ? summaryPage.ifBuilt()->c.WBFrame : nullptr;
  const QWidget* w = nullptr;
  if (name == QLatin1String("Pax")) w = paxPage ? paxPage->Pax : nullptr;
  else if (name == QLatin1String("SeatsGrid")) w = paxPage ? paxPage->SeatsGrid : nullptr;
  // The summary lies over or beside the stations page it was opened from,
  // shown together with it (buildSummaryPage), and their keys are the
  // stations page's (Next closes the summary).
  else if (name == QLatin1String("WBCalcFrame")) w = wbCalcPage ? wbCalcPage->WBCalcFrame : nullptr;
  else if (name == QLatin1String("WBFrame")) w = summary;
  else if (name == QLatin1String("Tankering"))
    w = tankeringPage.ifBuilt() ? tankeringPage.ifBuilt()->Tankering : nullptr;
  else if (name == QLatin1String("GridTankered"))
    w = tankeringPage.ifBuilt() ? tankeringPage.ifBuilt()->GridTankered : nullptr;
  else if (name == QLatin1String("FuelCalc")) w = fuelCalcPage.ifBuilt() ? fuelCalcPage.ifBuilt()->FuelCalc : nullptr;
  return w && isInFront(w);
}

const WeightBalanceFeature::KeyRoute* WeightBalanceFeature::keyRoute(int key) const {
  // The routes, each key's in the order its pages are tried.
  static const KeyRoute kRoutes[] = {
      {kCrewKey, "", [](WeightBalanceFeature& f, KeySteps& step, int k) {
         step("StationKey", [&] { f.wbCalcPage->StationKey(k); });
       }},
      {kFuelKey, "", [](WeightBalanceFeature& f, KeySteps& step, int k) {
         step("StationKey", [&] { f.wbCalcPage->StationKey(k); });
       }},
      {kBagsKey, "", [](WeightBalanceFeature& f, KeySteps& step, int k) {
         step("StationKey", [&] { f.wbCalcPage->StationKey(k); });
       }},
      {kSaveKey, "WBCalcFrame",
       [](WeightBalanceFeature& f, KeySteps& step, int) { step("SaveAC", [&] { f.SaveAC(); }); }},
      {kBackKey, "WBCalcFrame",
       [](WeightBalanceFeature& f, KeySteps& step, int) { step("BackKey", [&] { f.wbCalcPage->BackKey(); }); }},
      // The table is put away so that the entries can be changed and Calc
      // pressed again.
      {kBackKey, "GridTankered",
       [](WeightBalanceFeature& f, KeySteps& step, int) {
         step("hide GridTankered", [&] { f.tankeringPage->GridTankered->hide(); });
         step("SetNavButton", [&] { f.shell_.SetNavButton("A1"); });
         step("Calc key lit", [&] { f.shell_.setKeyColour(kCalcKey, kVbYellow); });
       }},
      // Back to the performance results the fuel page was opened from.
      {kBackKey, "FuelCalc",
       [](WeightBalanceFeature& f, KeySteps& step, int) {
         step("hide FuelCalc", [&] { f.fuelCalcPage->FuelCalc->hide(); });
         step("show PerfFrame", [&] { f.services_.performanceResults.showAgain(); });
         step("SetNavButton", [&] { f.shell_.SetNavButton("A1B1B2B3B6"); });
       }},
      {kCalcKey, "PerfFrame",
       [](WeightBalanceFeature& f, KeySteps& step, int) {
         step("ShowFuelCalc", [&] { f.fuelCalcPage->ShowFuelCalc(); });
       }},
      {kCalcKey, "Tankering",
       [](WeightBalanceFeature& f, KeySteps& step, int) { step("TankCalc", [&] { f.tankeringPage->TankCalc(); }); }},
      // Print: the load sheet printed, then the summary mailed.
      {kPrintKey, "WBFrame",
       [](WeightBalanceFeature& f, KeySteps& step, int) {
         step("Command4_Click(0)", [&] { f.summaryPage->Command4_Click(0); });
       }},
      {kNextKey, "Pax",
       [](WeightBalanceFeature& f, KeySteps& step, int) {
         step("fSeatsDone", [&] { f.paxPage->fSeatsDone(); });
         f.wb_.WBPageLive = 1;
       }},
      {kNextKey, "WBCalcFrame",
       [](WeightBalanceFeature& f, KeySteps& step, int) { step("NextKey", [&] { f.wbCalcPage->NextKey(); }); }},
      {kClearKey, "SeatsGrid",
       [](WeightBalanceFeature& f, KeySteps& step, int) {
         step("clear seats", [&] { f.paxPage->clearSeats(); });
       }},
  };
  for (const KeyRoute& route : kRoutes)
    if (route.key == key && frameInFront(route.frame)) return &route;
  return nullptr;
}

bool WeightBalanceFeature::takesKey(int key) const { return keyRoute(key) != nullptr; }

void WeightBalanceFeature::NavKey(int key, KeySteps& step) {
  if (const KeyRoute* route = keyRoute(key)) route->action(*this, step, key);
}


// ---- the main menu ------------------------------------------------------------

void WeightBalanceFeature::openWeightBalance() {
  // The trip weight and balance starts at the seat map: without a seat-arm
  // file there is none to open, and the crew is told so rather than left
  // with a key that does nothing.
  const AircraftState& ac = shell_.common().aircraft;
  // No weight, moment or CG is computed from a definition that is missing
  // or damaged; the crew is told which file, not shown a load of 0 lb.
  if (!wb_.definitionProblem.isEmpty()) {
    MsgBox(wb_.definitionProblem, kOkOnly, QStringLiteral("W&B"));
    return;
  }
  if (!hasTripSeatMap(files_.folders.DataFolder, files_.folders.ACFolder, ac.currentName(), ac.CurrentAC)) {
    MsgBox(QStringLiteral("No seat map for this aircraft: ") +
               seatArmFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo).value_or(QStringLiteral("its seat-arm file")) +
               QStringLiteral(" is missing"),
           kOkOnly, QStringLiteral("W&B"));
    return;
  }
  paxPage->CalculatePaxMnt();
  // No weight and balance is opened on passenger sums that could not be made.
  if (const QString& damage = wb_.pax.problem; !damage.isEmpty()) {
    MsgBox(damage + QStringLiteral(" The weight and balance cannot be computed."), kOkOnly, QStringLiteral("W&B"));
    return;
  }
  shell_.setKeyCaption(kNavKeyTest, "CLR");
  wbCalcPage->fCalculateWB();
}

void WeightBalanceFeature::openTankering() {
  const QString index = machIndexFileName(shell_.common().aircraft.currentType());
  // An aircraft without fuel-flow data has no tankering page to show.
  if (!FileExists(safeJoin(files_.folders.ACFolder, index))) {
    MsgBox(TankeringPage::machIndexMissingMessage(index), kOkOnly, QStringLiteral("Tankering"));
    return;
  }
  shell_.setKeyCaption(kNavKeyTest, QStringLiteral("CLR"));
  tankeringPage->Mach->clear();
  shell_.placeAtPagePosition(tankeringPage->Tankering);
  shell_.Framesoff();
  tankeringPage->ShowTanker();
  // An empty takeoff weight box is offered the loading's takeoff weight, once
  // the crew has entered a loading that has one.
  const Loading& loading = wb_.loading;
  if (tankeringPage->MTOW->text().trimmed().isEmpty() && wb_.loadingEntered && loading.usable &&
      loading.takeoffKnown)
    tankeringPage->MTOW->setText(Format(loading.weights.takeoff, "0"));
  shell_.SetNavButton(QStringLiteral("A1"));
  // Entries kept from the last visit light Calc as a new entry would.
  tankeringPage->FlightTime_Change();
}

void WeightBalanceFeature::enterSetup(int mode) { wbCalcPage->enterSetup(mode); }

void WeightBalanceFeature::SaveAC() {
  // "1000000" typed into a weight keeps "100000" in the box beside the note
  // refusing it: that is not what the crew typed, and is not saved.
  if (const QString held = wbCalcPage->heldRefusal(); !held.isEmpty()) {
    MsgBox(QStringLiteral("The weight and balance definition was not saved: ") + held, kOkOnly, QStringLiteral("W&B"));
    return;
  }
  keepAircraftValuesAsNumbers(wb_.stations);
  // A save that failed keeps the key lit, so the crew can try again.
  if (wbsettings(*wbPages, 1)) shell_.setKeyColour(kNavKeySave, kVbWindowText);
}

bool WeightBalanceFeature::tripIsOfCurrentAircraft() const {
  const AircraftState& ac = shell_.common().aircraft;
  const auto file = definitionFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  return file && !wb_.definitionReadFile.isEmpty() && *file == wb_.definitionReadFile &&
         ac.currentName() == wb_.definitionReadAircraft && ac.currentType() == wb_.definitionReadType;
}

QString WeightBalanceFeature::readDefinitionAgain() {
  const DefinitionReread read = xev::readDefinitionAgain(*wbPages);
  wb_.WBSetupMode = kTripMode;
  wb_.WBBasePage = 0;
  wb_.WBPage = 1;
  // The seat map of an aircraft read anew; the crew's own cabin stays when
  // its loading does.
  if (read.loadingKept)
    wb_.WBPageLive = 0;
  else
    wbCalcPage->wbpages(1, kTripMode);
  const QString note = definitionRereadNote(read, shell_.common().aircraft.currentName(), leftBehind_);
  leftBehind_.clear();
  return note;
}

void WeightBalanceFeature::forgetPreviousAircraftsTrip() {
  // What of the trip was the crew's, to be told when the new aircraft is read.
  leftBehind_.clear();
  if (wb_.pax.PaxCount > 0)
    leftBehind_ << (wb_.pax.PaxCount == 1 ? QStringLiteral("1 passenger")
                                          : QString::number(wb_.pax.PaxCount) + QStringLiteral(" passengers"));
  if (wb_.burnTyped && burnValue(wb_.burnText).pounds > 0)
    leftBehind_ << QStringLiteral("the en-route burn of ") + wb_.burnText.trimmed() + QStringLiteral(" lb");
  clearForAircraftChange(wb_.seats);
  wb_.pax = PaxSums{};
  wb_.totals = WBTotals{};
  wb_.trip = TripResults{};
  if (SummaryPage* summary = summaryPage.ifBuilt()) {
    summary->forgetBurn();
  } else {
    wb_.burnText = QString::fromLatin1(kPageBurnDesignText);
    wb_.burnTyped = false;
  }
  // Nobody has entered or looked at the new aircraft's loading yet: its
  // checks are not done, and the charts take its maximum weights.
  wb_.loadingEntered = false;
  wb_.loadingReviewed = false;
  shell_.common().shell.WBAlert.fill(0);
}

void WeightBalanceFeature::crewBoxEdited(int Index, const QString& text) {
  copyCrewBoxToLoadSheet(*wbPages, Index, text);
}

LoadSheet* WeightBalanceFeature::madeLoadSheet() const { return xev::madeLoadSheet(*wbPages); }

}  // namespace xev
