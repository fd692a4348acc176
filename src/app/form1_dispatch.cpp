// The bezel keys' dispatch: for the pressed key, find which page is on screen
// (in a fixed order per key) and call the procedure that owns it. The routes
// are one table of rows (key, page shown, further condition, action), tried
// in order. Every press of an active key first resets the bezel's side keys
// and arrows and stops the message poll; an inert key does nothing at all. A
// failing step is passed over and the next one runs, so one missing file
// never leaves the crew with a dead key.
#include <QListWidget>

#include "ui/forecolor.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "app/aircraftselectpage.h"
#include "performance/inputs/perfresultspage.h"
#include "app/printerchoicepage.h"
#include "comms/linkssetuppage.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"
#include "comms/printing/toldcardwindow.h"
#include "comms/resultmailer.h"
#include "server/serverlink.h"
#include "comms/webbrowserpane.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "comms/msgboardpage.h"
#include "risk/centralrisk.h"
#include "risk/fratpage.h"
#include "risk/riskreportspage.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/tankeringpage.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/summarypage.h"

namespace xev {

namespace {
enum Key {
  kMain = 0, kRwy, kCrew, kFuel, kBags, kNos, kSave, kBack, kCalc, kPrint, kEmail, kHot, kClose, kNext,
  kEnter, kMakeDefault, kTestClr,
};

// The steps of one key press: each is told by name to the window's step
// recorder (tests follow the road a key took by it), then runs with its
// error passed over.
class Steps {
 public:
  explicit Steps(Form1& f) : f_(f) {}
  template <typename F>
  void operator()(const char* name, F&& statement) {
    if (f_.dispatchRecorder) f_.dispatchRecorder(name);
    resumeNext(std::forward<F>(statement));
  }

 private:
  Form1& f_;
};

// The page a row tests: a frame (or member `index` of a frame array) on
// screen, or either of two. No name: the row tests no page.
struct PageShown {
  const char* name = nullptr;
  int index = -1;
  const char* orName = nullptr;
  int orIndex = -1;

  bool holds(Form1& f) const {
    if (!name) return true;
    return f.controls.shown(name, index) || (orName && f.controls.shown(orName, orIndex));
  }
};

using Condition = bool (*)(Form1&);
using Action = void (*)(Form1&, Steps&);

// One route: for `key`, when `shown` and `condition` (none: always) hold,
// `action` runs.
struct Route {
  Key key;
  PageShown shown;
  Condition condition;
  Action action;
};

// Most keys act on the first route that holds; these try every route of the
// key in order, each test made after the actions before it.
bool triesEveryRoute(int key) { return key == kMain || key == kSave; }

// Sets a box of another part's page, by its control name; its change
// handler runs as for any edit.
void setBox(Form1& f, const char* name, const QString& text, int index = -1) {
  if (auto* box = qobject_cast<QLineEdit*>(f.controls.widget(name, index))) box->setText(text);
}

void mainMenu(Form1& f, Steps& step) {
  step("MainMenuAppear", [&] { f.MainMenuAppear(); });
  step("ResetMainButtons", [&] { f.ResetMainButtons(); });
}

void stationKey(Form1& f, Steps& step, int key) {
  // Lit only by the weight-and-balance pages: no page test.
  step("StationKey", [&] { f.wbCalcPage->StationKey(key); });
}

// Close with the window widened or the browser pane shown: back to the
// normal width with the pane closed (beside the head or over it, it would
// otherwise cover the next page that widens the window), the keys of the
// page underneath, and the portal buttons enabled again.
void closeWide(Form1& f, Steps& step) {
  step("NormalWidth", [&] { f.setWindowWidthTwips(f.st.layout.NormalWidth); });
  step("close the browser pane", [&] { f.closeBrowserPane(); });
  if (f.controls.shown("NewFirstFrame")) {
    step("SetNavButton", [&] { f.SetNavButton(""); });
  } else if (f.controls.shown("Departure")) {
    step("SetNavButton", [&] { f.SetNavButton("A1A6B1B7C1C3"); });
  } else if (f.controls.shown("WebsiteMenu") || f.controls.shown("SetupLinks")) {
    step("AccessButton5_Click", [&] { f.AccessButton5_Click(); });
  } else {
    const QLineEdit* runway = nullptr;
    if (const ControlEntry* e = f.controls.find("RunwayID")) runway = qobject_cast<const QLineEdit*>(e->widget);
    const bool picked = runway && !runway->text().isEmpty();
    step("SetNavButton", [&] { f.SetNavButton(picked ? "A1A6B1B6B7C1C2C3" : "A1A6B1B6B7C2C3"); });
    step("ExitArptSelect(0)", [&] { f.airportSelectPage->ExitArptSelect(0); });
  }
  for (QPushButton* portal : {f.Button2572, f.AccessButton3, f.Button2400})
    step("enable portal button", [&] { portal->setEnabled(true); });
}

// The inputs page's Next when its results no longer match the inputs: the
// performance computation, once the entries are acceptable.
void computePerformance(Form1& f, Steps& step) {
  if (!f.perfInputsPage->entriesAcceptable()) return;
  // A weight above the aircraft's maximum is computed, and said.
  resumeNext([&] {
    for (const QString& warning : f.perfInputsPage->weightWarnings()) MsgBox(warning);
  });
  f.st.shell.PerfAlert = 1;
  step("CheckAlerts", [&] { f.CheckAlerts(); });
  step("ResultsLayout", [&] { f.perfResultsPage->ResultsLayout(); });
  step("CalcPerf", [&] { f.CalcPerf(); });
  step("HighlightLowest", [&] { f.HighlightLowest(); });
}

// ENTER: the entry on the page first (the runway picked on the airport list
// is accepted, else the focus moves to the next box); online, the message
// typed on the board is posted; the risk page's leg is saved and sent
// (offline it is saved and the crew told it was not sent), but not while the
// board lies over the risk page (ENTER is then the board's SEND), nor while
// its grid holds a report.
void enterKey(Form1& f, Steps& step) {
  if (f.controls.shown("AirportSelect"))
    step("ExitArptSelect(1)", [&] { f.airportSelectPage->ExitArptSelect(1); });
  else
    step("EnterButton(0)", [&] { f.EnterButton(0); });
  const bool boardShown = f.comms.boardShown();
  if (boardShown) step("PostMessage", [&] { f.comms.postMessage(); });
  if (f.controls.shown("FRATFrame") && !boardShown && !f.fratPage->holdsReport())
    step("send risk leg", [&] { f.fratPage->SendRiskLeg(); });
}

// The routes, key by key, each key's in the order its tests are made.
const Route kRoutes[] = {
    // Main: the board's tunnel closed and its roles restored when it is
    // left, then the main menu.
    {kMain, {"Msgboard", 0, "Msgboard", 1}, nullptr,
     [](Form1& f, Steps& step) {
       step("CloseTunnel", [&] { f.CloseTunnel(); });
       // The roles come back for the next visit.
       step("ToggleIam", [&] { f.comms.restoreBoardRoles(); });
     }},
    {kMain, {}, nullptr, mainMenu},

    {kRwy, {}, nullptr,
     [](Form1& f, Steps& step) {
       step("Rwy key inert", [&] { setForeColor(f.NavButton[kRwy], kVbWindowText); });
       step("show AirportSelect", [&] { f.showAtPagePosition(f.airportSelectPage->AirportSelect); });
       step("FetchMetar", [&] { f.airportSelectPage->FetchMetar(); });
     }},

    {kCrew, {}, nullptr, [](Form1& f, Steps& step) { stationKey(f, step, kCrew); }},
    {kFuel, {}, nullptr, [](Form1& f, Steps& step) { stationKey(f, step, kFuel); }},
    {kBags, {}, nullptr, [](Form1& f, Steps& step) { stationKey(f, step, kBags); }},

    {kNos, {}, nullptr,
     [](Form1& f, Steps& step) { step("websites(20)", [&] { f.comms.openAirportCharts(); }); }},

    // Save: every set-up page shown is saved.
    {kSave, {"CompanyInfo"}, nullptr,
     [](Form1& f, Steps& step) { step("SaveCompany", [&] { f.SaveCompany(); }); }},
    {kSave, {"AircraftSelect"}, nullptr,
     [](Form1& f, Steps& step) { step("ACSelection", [&] { f.aircraftSelectPage->ACSelection(); }); }},
    {kSave, {"WBCalcFrame"}, nullptr, [](Form1& f, Steps& step) { step("SaveAC", [&] { f.SaveAC(); }); }},
    {kSave, {"WBMailSetup"}, nullptr,
     [](Form1& f, Steps& step) {
       step("SaveMail", [&] { f.comms.saveMailSettings(); });
     }},
    {kSave, {"SetupLinks"}, nullptr,
     [](Form1& f, Steps& step) { step("SaveLinks", [&] { f.comms.saveLinks(); }); }},
    {kSave, {"FRATFrame"}, nullptr,
     [](Form1& f, Steps& step) { step("SaveRisk", [&] { f.fratPage->SaveRisk(); }); }},

    {kBack, {"Departure"}, nullptr,
     [](Form1& f, Steps& step) { step("Weather", [&] { f.weatherPage->Weather(); }); }},
    {kBack, {"Main"}, nullptr, [](Form1& f, Steps& step) { step("ShowDP", [&] { f.ShowDP(); }); }},
    {kBack, {"Chart4Frame"}, nullptr,
     [](Form1& f, Steps& step) { step("fBack2Perf", [&] { f.perfInputsPage->fBack2Perf(); }); }},
    {kBack, {"PerfFrame"}, nullptr,
     [](Form1& f, Steps& step) { step("fBack3", [&] { f.perfInputsPage->fBack3(); }); }},
    {kBack, {"WBCalcFrame"}, nullptr,
     [](Form1& f, Steps& step) { step("BackKey", [&] { f.wbCalcPage->BackKey(); }); }},
    {kBack, {"CompanyInfo", -1, "AircraftSelect"}, nullptr, mainMenu},
    {kBack, {"GridTankered"}, nullptr,
     [](Form1& f, Steps& step) {
       // The table is put away so that the entries can be changed and Calc
       // pressed again.
       step("hide GridTankered", [&] { f.tankeringPage->GridTankered->hide(); });
       step("SetNavButton", [&] { f.SetNavButton("A1"); });
       step("Calc key lit", [&] { setForeColor(f.NavButton[kCalc], kVbYellow); });
     }},
    {kBack, {"HOT", 0, "HOT", 2}, nullptr,
     [](Form1& f, Steps& step) {
       mainMenu(f, step);
       // While the holdover clock is on, the HOT key stays the way back to it.
       if (f.st.deicing.HOTClockOn == 0)
         step("HOT key inert", [&] { setForeColor(f.NavButton[kNavKeyHot], kVbWindowText); });
     }},
    {kBack, {"HOT", 1}, nullptr,
     [](Form1& f, Steps& step) { step("stop the holdover clock", [&] { f.hotResultPage->BackToInputs(); }); }},
    {kBack, {"FuelCalc"}, nullptr,
     [](Form1& f, Steps& step) {
       step("hide FuelCalc", [&] { f.fuelCalcPage->FuelCalc->hide(); });
       step("show PerfFrame", [&] { f.perfResultsPage->PerfFrame->show(); });
       step("SetNavButton", [&] { f.SetNavButton("A1B1B2B3B6"); });
     }},
    {kBack, {"WebBrowser1"}, nullptr,
     [](Form1& f, Steps& step) { step("GoBack", [&] { f.comms.browserBack(); }); }},

    {kCalc, {"PerfFrame"}, nullptr,
     [](Form1& f, Steps& step) { step("ShowFuelCalc", [&] { f.fuelCalcPage->ShowFuelCalc(); }); }},
    {kCalc, {}, nullptr, [](Form1& f, Steps& step) { step("TankCalc", [&] { f.tankeringPage->TankCalc(); }); }},

    // Print: the load sheet printed, then the summary mailed.
    {kPrint, {"WBFrame"}, nullptr,
     [](Form1& f, Steps& step) { step("Command4_Click(0)", [&] { f.summaryPage->Command4_Click(0); }); }},
    {kPrint, {"CompanyInfo"}, nullptr,
     [](Form1& f, Steps& step) { step("SetPrinter", [&] { f.printerPage->SetPrinter(); }); }},
    {kPrint, {"FRATFrame"}, nullptr,
     [](Form1& f, Steps& step) {
       // A typed answer being entered is complete once the leg is printed.
       step("complete the typed answer", [&] { f.fratPage->completeTypedEntry(); });
       step("PrintRiskReport", [&] { f.fratPage->PrintRiskReport(); });
     }},
    // Otherwise the takeoff/landing card, then its mail, whether the card
    // printed or not; neither from figures that are no longer current.
    {kPrint, {}, nullptr,
     [](Form1& f, Steps& step) {
       step("PrintTOLDCard", [&] { f.comms.printCard(); });
       step("MakeMessage(1)", [&] { f.comms.mailCard(); });
     }},

    {kEmail, {}, nullptr,
     [](Form1& f, Steps& step) { step("show EnterEmail", [&] { f.comms.askMailAddress(); }); }},

    {kHot, {}, nullptr,
     [](Form1& f, Steps& step) {
       step("show HOT(1)", [&] {
         f.hotResultPage->HOT->raise();
         f.hotResultPage->HOT->show();
       });
       step("SetNavButton", [&] { f.SetNavButton(f.hotResultPage->Timer1->isActive() ? "A1B1B5" : "A1B1"); });
     }},

    {kClose, {},
     [](Form1& f) { return f.windowWidthTwips() > f.st.layout.NormalWidth || f.controls.shown("WebBrowser1"); },
     closeWide},
    {kClose, {"AirportSelect"}, nullptr,
     [](Form1& f, Steps& step) { step("ExitArptSelect(0)", [&] { f.airportSelectPage->ExitArptSelect(0); }); }},
    // The link set-up page lights Close: it returns to the library even when
    // no browser pane was opened in this run.
    {kClose, {"SetupLinks"}, nullptr,
     [](Form1& f, Steps& step) { step("AccessButton5_Click", [&] { f.AccessButton5_Click(); }); }},

    {kNext, {"FirstFrame"}, nullptr, [](Form1& f, Steps& step) { step("ShowDP", [&] { f.ShowDP(); }); }},
    {kNext, {"Departure"}, nullptr,
     [](Form1& f, Steps& step) { step("CalcTO", [&] { f.configurationPage->CalcTO(); }); }},
    {kNext, {"Main"}, nullptr,
     [](Form1& f, Steps& step) { step("fInput", [&] { f.perfInputsPage->fInput(); }); }},
    // The results still match the inputs: shown again, not recomputed.
    {kNext, {"Chart4Frame"}, [](Form1& f) { return f.st.perf.rows.ResultsValid == 1; },
     [](Form1& f, Steps& step) {
       step("show PerfFrame", [&] { f.perfResultsPage->PerfFrame->show(); });
       step("hide Chart4Frame", [&] { f.controls.widget("Chart4Frame")->hide(); });
       step("SetNavButton", [&] { f.SetNavButton("A1B1B2B3B6"); });
     }},
    {kNext, {"Chart4Frame"}, nullptr, computePerformance},
    {kNext, {"Pax"}, nullptr,
     [](Form1& f, Steps& step) {
       step("fSeatsDone", [&] { f.paxPage->fSeatsDone(); });
       f.st.wb.WBPageLive = 1;
     }},
    {kNext, {"WBCalcFrame"}, nullptr,
     [](Form1& f, Steps& step) { step("NextKey", [&] { f.wbCalcPage->NextKey(); }); }},
    {kNext, {"HOT", 0}, nullptr,
     [](Form1& f, Steps& step) { step("DeiceCheck", [&] { f.hotInputPage->DeiceCheck(); }); }},
    {kNext, {"Risk"}, nullptr,
     [](Form1& f, Steps& step) {
       step("Next key inert", [&] { setForeColor(f.NavButton[kNext], kVbWindowText); });
       step("RebuildFRAT", [&] { f.fratPage->RebuildFRAT(); });
     }},
    {kNext, {"RiskReports"}, nullptr,
     [](Form1& f, Steps& step) {
       step("Next key inert", [&] { setForeColor(f.NavButton[kNext], kVbWindowText); });
       step("FRATreports", [&] { f.riskReportsPage->FRATreports(); });
     }},
    // Last the browser.
    {kNext, {"WebBrowser1"}, nullptr,
     [](Form1& f, Steps& step) { step("GoForward", [&] { f.comms.browserForward(); }); }},

    {kEnter, {}, nullptr, enterKey},

    {kMakeDefault, {}, [](Form1& f) { return f.NavButton[kMakeDefault]->text() == QLatin1String("Risk Report"); },
     [](Form1& f, Steps& step) { step("RiskReport", [&] { f.RiskReport(); }); }},
    {kMakeDefault, {}, nullptr,
     [](Form1& f, Steps& step) { step("ExitArptSelect(2)", [&] { f.airportSelectPage->ExitArptSelect(2); }); }},

    // CLR: the boxes of the page shown emptied. Otherwise nothing: the main
    // menu's Test key works through its press and release (the lamp test).
    {kTestClr, {"FirstFrame"}, [](Form1& f) { return f.controls.shown("AirportSelect"); },
     [](Form1& f, Steps& step) {
       step("AirportID", [&] { setBox(f, "AirportID", ""); });
       step("RunwayID", [&] { setBox(f, "RunwayID", ""); });
       step("Label9", [&] {
         if (auto* metar = qobject_cast<QLabel*>(f.controls.widget("Label9"))) metar->setText("METAR");
       });
       step("List1", [&] {
         if (auto* runways = qobject_cast<QListWidget*>(f.controls.widget("List1"))) runways->clear();
       });
     }},
    {kTestClr, {"FirstFrame"}, nullptr,
     [](Form1& f, Steps& step) {
       for (const char* name : {"WindDirection", "WindSpeed", "OAT", "DP"}) step(name, [&] { setBox(f, name, ""); });
       step("Barometric", [&] { setBox(f, "Barometric", "29.92"); });
       for (const char* name : {"Elevation", "Slope", "RLength", "RNumber"}) step(name, [&] { setBox(f, name, ""); });
     }},
    {kTestClr, {"Departure"}, nullptr,
     [](Form1& f, Steps& step) {
       step("FtNMGradient", [&] { setBox(f, "FtNMGradient", ""); });
       step("DPtop", [&] { setBox(f, "DPtop", ""); });
     }},
    {kTestClr, {"Chart4Frame"}, nullptr,
     [](Form1& f, Steps& step) {
       for (int i = 0; i < f.st.perf.params.ParamIdx; ++i) step("TCondition", [&] { setBox(f, "TCondition", "", i); });
     }},
    {kTestClr, {"SeatsGrid"}, nullptr,
     [](Form1& f, Steps& step) { step("clear seats", [&] { f.paxPage->clearSeats(); }); }},
};
}  // namespace

void Form1::NavButton_Click(int Index) {
  if (Index < 0 || Index >= int(NavButton.size())) return;
  if (foreColor(NavButton[std::size_t(Index)]) == kVbWindowText) return;  // inert
  // While the window waits for the company server (the line at the foot of
  // the screen says for what) the keys do nothing: a second Send or Next
  // would start the same work again, and another page would leave the one
  // the answer belongs to. Typing into boxes goes on.
  if (server_ && server_->busy()) return;

  // The common steps, the same for every key: not told to the recorder.
  for (QLabel* side : LeftSide) resumeNext([&] { setForeColor(side, kVbWindowText); });
  resumeNext([&] { FlashBtn(RightSide[0], "N"); });
  resumeNext([&] { FlashBtn(RightSide[5], "N"); });
  if (ControlEntry* weather = controls.find("FirstFrame"); weather && weather->widget)
    resumeNext([&] { weather->widget->setEnabled(true); });
  resumeNext([&] { Timer3->stop(); });

  Steps step(*this);
  const bool every = triesEveryRoute(Index);
  for (const Route& route : kRoutes) {
    if (route.key != Index || !route.shown.holds(*this)) continue;
    if (route.condition && !route.condition(*this)) continue;
    route.action(*this, step);
    if (!every) break;
  }
}

}  // namespace xev
