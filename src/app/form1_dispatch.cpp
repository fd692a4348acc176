// The bezel keys' dispatch: for the pressed key, find which page is on screen
// (in a fixed order per key) and call the procedure that owns it. Every press
// of an active key first resets the bezel's side keys and arrows and stops the
// message poll; an inert key does nothing at all. A failing step is passed
// over and the next one runs, so one missing file never leaves the crew with
// a dead key.
#include <QListWidget>

#include "ui/forecolor.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "app/perfresultspage.h"
#include "comms/linkssetuppage.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"
#include "comms/printing/toldcardwindow.h"
#include "comms/resultmailer.h"
#include "comms/serverlink.h"
#include "comms/webbrowserpane.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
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

void saveKey(Form1& f) {
  Steps step(f);
  if (f.controls.shown("CompanyInfo")) step("SaveCompany", [&] { f.SaveCompany(); });
  if (f.controls.shown("AircraftSelect")) step("ACSelection", [&] { f.ACSelection(); });
  if (f.controls.shown("WBCalcFrame")) step("SaveAC", [&] { f.SaveAC(); });
  if (f.controls.shown("WBMailSetup")) step("SaveMail", [&] { f.mailSetupPage->SaveMail(MailSetupPage::SavedFrom::SettingsPage); });
  if (f.controls.shown("SetupLinks")) step("SaveLinks", [&] { f.setupLinksPage->SaveLinks(); });
  if (f.controls.shown("FRATFrame")) step("SaveRisk", [&] { f.fratPage->SaveRisk(); });
}

void backKey(Form1& f) {
  Steps step(f);
  // First match.
  if (f.controls.shown("Departure")) {
    step("Weather", [&] { f.weatherPage->Weather(); });
    return;
  }
  if (f.controls.shown("Main")) {
    step("ShowDP", [&] { f.ShowDP(); });
    return;
  }
  if (f.controls.shown("Chart4Frame")) {
    step("fBack2Perf", [&] { f.perfInputsPage->fBack2Perf(); });
    return;
  }
  if (f.controls.shown("PerfFrame")) {
    step("fBack3", [&] { f.perfInputsPage->fBack3(); });
    return;
  }
  if (f.controls.shown("WBCalcFrame")) {
    step("BackKey", [&] { f.wbCalcPage->BackKey(); });
    return;
  }
  if (f.controls.shown("CompanyInfo") || f.controls.shown("AircraftSelect")) {
    step("MainMenuAppear", [&] { f.MainMenuAppear(); });
    step("ResetMainButtons", [&] { f.ResetMainButtons(); });
    return;
  }
  if (f.controls.shown("GridTankered")) {
    // The table is put away so that the entries can be changed and Calc
    // pressed again.
    step("hide GridTankered", [&] { f.tankeringPage->GridTankered->hide(); });
    step("SetNavButton", [&] { f.SetNavButton("A1"); });
    step("Calc key lit", [&] { setForeColor(f.NavButton[kCalc], kVbYellow); });
    return;
  }
  if (f.controls.shown("HOT", 0) || f.controls.shown("HOT", 2)) {
    step("MainMenuAppear", [&] { f.MainMenuAppear(); });
    step("ResetMainButtons", [&] { f.ResetMainButtons(); });
    // While the holdover clock is on, the HOT key stays the way back to it.
    if (f.st.deicing.HOTClockOn == 0)
      step("HOT key inert", [&] { setForeColor(f.NavButton[kNavKeyHot], kVbWindowText); });
    return;
  }
  if (f.controls.shown("HOT", 1)) {
    step("stop the holdover clock", [&] { f.hotResultPage->BackToInputs(); });
    return;
  }
  if (f.controls.shown("FuelCalc")) {
    step("hide FuelCalc", [&] { f.fuelCalcPage->FuelCalc->hide(); });
    step("show PerfFrame", [&] { f.perfResultsPage->PerfFrame->show(); });
    step("SetNavButton", [&] { f.SetNavButton("A1B1B2B3B6"); });
    return;
  }
  if (f.controls.shown("WebBrowser1")) step("GoBack", [&] { f.webBrowserPane->GoBack(); });
}

void printKey(Form1& f) {
  Steps step(f);
  // First match.
  if (f.controls.shown("WBFrame")) {
    // The load sheet printed, then the summary mailed.
    step("Command4_Click(0)", [&] { f.summaryPage->Command4_Click(0); });
    return;
  }
  if (f.controls.shown("CompanyInfo")) {
    step("SetPrinter", [&] { f.SetPrinter(); });
    return;
  }
  if (f.controls.shown("FRATFrame")) {
    // A typed answer being entered is complete once the leg is printed.
    step("complete the typed answer", [&] { f.fratPage->completeTypedEntry(); });
    step("PrintRiskReport", [&] { f.fratPage->PrintRiskReport(); });
    return;
  }
  // Otherwise the takeoff/landing card, then its mail, whether the card
  // printed or not.
  step("PrintTOLDCard", [&] { PrintTOLDCard(*f.commsPages); });
  step("MakeMessage(1)", [&] { MakeMessage(*f.commsPages, kPerformanceDocument); });
}

void closeKey(Form1& f) {
  Steps step(f);
  const bool wide = f.windowWidthTwips() > f.st.layout.NormalWidth;
  if (wide || f.controls.shown("WebBrowser1")) {
    step("NormalWidth", [&] { f.setWindowWidthTwips(f.st.layout.NormalWidth); });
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
    return;
  }
  if (f.controls.shown("AirportSelect")) {
    step("ExitArptSelect(0)", [&] { f.airportSelectPage->ExitArptSelect(0); });
    return;
  }
  // The link set-up page lights Close: it returns to the library even when
  // no browser pane was opened in this run.
  if (f.controls.shown("SetupLinks")) step("AccessButton5_Click", [&] { f.AccessButton5_Click(); });
}
void nextKey(Form1& f) {
  Steps step(f);
  // First match.
  if (f.controls.shown("FirstFrame")) {
    step("ShowDP", [&] { f.ShowDP(); });
    return;
  }
  if (f.controls.shown("Departure")) {
    step("CalcTO", [&] { f.configurationPage->CalcTO(); });
    return;
  }
  if (f.controls.shown("Main")) {
    step("fInput", [&] { f.perfInputsPage->fInput(); });
    return;
  }
  if (f.controls.shown("Chart4Frame")) {
    if (f.st.perf.rows.ResultsValid == 1) {
      // The results still match the inputs: shown again, not recomputed.
      step("show PerfFrame", [&] { f.perfResultsPage->PerfFrame->show(); });
      step("hide Chart4Frame", [&] { f.controls.widget("Chart4Frame")->hide(); });
      step("SetNavButton", [&] { f.SetNavButton("A1B1B2B3B6"); });
    } else {
      if (!f.perfInputsPage->entriesAcceptable()) return;
      f.st.shell.PerfAlert = 1;
      step("CheckAlerts", [&] { f.CheckAlerts(); });
      step("ResultsLayout", [&] { f.perfResultsPage->ResultsLayout(); });
      step("CalcPerf", [&] { f.CalcPerf(); });
      step("HighlightLowest", [&] { f.HighlightLowest(); });
    }
    return;
  }
  if (f.controls.shown("Pax")) {
    step("fSeatsDone", [&] { f.paxPage->fSeatsDone(); });
    f.st.wb.WBPageLive = 1;
    return;
  }
  if (f.controls.shown("WBCalcFrame")) {
    step("NextKey", [&] { f.wbCalcPage->NextKey(); });
    return;
  }
  if (f.controls.shown("HOT", 0)) {
    step("DeiceCheck", [&] { f.hotInputPage->DeiceCheck(); });
    return;
  }
  if (f.controls.shown("Risk")) {
    step("Next key inert", [&] { setForeColor(f.NavButton[kNext], kVbWindowText); });
    step("RebuildFRAT", [&] { f.fratPage->RebuildFRAT(); });
    return;
  }
  if (f.controls.shown("RiskReports")) {
    step("Next key inert", [&] { setForeColor(f.NavButton[kNext], kVbWindowText); });
    step("FRATreports", [&] { f.riskReportsPage->FRATreports(); });
    return;
  }
  // Last the browser.
  if (f.controls.shown("WebBrowser1")) step("GoForward", [&] { f.webBrowserPane->GoForward(); });
}

void hotKey(Form1& f) {
  Steps step(f);
  step("show HOT(1)", [&] {
    f.hotResultPage->HOT->raise();
    f.hotResultPage->HOT->show();
  });
  step("SetNavButton", [&] { f.SetNavButton(f.hotResultPage->Timer1->isActive() ? "A1B1B5" : "A1B1"); });
}

// Empties a box of another part's page, by its control name; its change
// handler runs as for any edit.
void setBox(Form1& f, const char* name, const QString& text, int index = -1) {
  if (auto* box = qobject_cast<QLineEdit*>(f.controls.widget(name, index))) box->setText(text);
}

void clearKey(Form1& f) {
  Steps step(f);
  // First match.
  if (f.controls.shown("FirstFrame")) {
    if (f.controls.shown("AirportSelect")) {
      step("AirportID", [&] { setBox(f, "AirportID", ""); });
      step("RunwayID", [&] { setBox(f, "RunwayID", ""); });
      step("Label9", [&] {
        if (auto* metar = qobject_cast<QLabel*>(f.controls.widget("Label9"))) metar->setText("METAR");
      });
      step("List1", [&] {
        if (auto* runways = qobject_cast<QListWidget*>(f.controls.widget("List1"))) runways->clear();
      });
    } else {
      for (const char* name : {"WindDirection", "WindSpeed", "OAT", "DP"}) step(name, [&] { setBox(f, name, ""); });
      step("Barometric", [&] { setBox(f, "Barometric", "29.92"); });
      for (const char* name : {"Elevation", "Slope", "RLength", "RNumber"}) step(name, [&] { setBox(f, name, ""); });
    }
    return;
  }
  if (f.controls.shown("Departure")) {
    step("FtNMGradient", [&] { setBox(f, "FtNMGradient", ""); });
    step("DPtop", [&] { setBox(f, "DPtop", ""); });
    return;
  }
  if (f.controls.shown("Chart4Frame")) {
    for (int i = 0; i < f.st.perf.params.ParamIdx; ++i) step("TCondition", [&] { setBox(f, "TCondition", "", i); });
    return;
  }
  if (f.controls.shown("SeatsGrid")) {
    step("clear seats", [&] { f.paxPage->clearSeats(); });
    return;
  }
  // Otherwise nothing: the main menu's Test key works through its press and
  // release (the lamp test).
}

void enterKey(Form1& f) {
  Steps step(f);
  // The entry on the page first: the runway picked on the airport list is
  // accepted, else the focus moves to the next box.
  if (f.controls.shown("AirportSelect"))
    step("ExitArptSelect(1)", [&] { f.airportSelectPage->ExitArptSelect(1); });
  else
    step("EnterButton(0)", [&] { f.EnterButton(0); });
  // Online, the message typed on the board is posted.
  // The risk page's leg is saved and sent; offline it is saved and the crew
  // told it was not sent. Not while the board lies over the risk page (ENTER
  // is then the board's SEND), nor while its grid holds a report.
  const bool boardShown = f.msgBoardPage->boardShown();
  if (boardShown) step("PostMessage", [&] { f.msgBoardPage->PostMessage(); });
  if (f.controls.shown("FRATFrame") && !boardShown && !f.fratPage->holdsReport())
    step("send risk leg", [&] { SendRiskLeg(f); });
}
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

  switch (Index) {
    case kMain:
      if (controls.shown("Msgboard", 0) || controls.shown("Msgboard", 1)) {
        step("CloseTunnel", [&] { CloseTunnel(); });
        // The roles come back for the next visit; left before a role was
        // pressed, they are still on and stay on.
        step("ToggleIam", [&] {
          if (!msgBoardPage->Command11[0]->isEnabled()) msgBoardPage->ToggleIam();
        });
      }
      step("MainMenuAppear", [&] { MainMenuAppear(); });
      step("ResetMainButtons", [&] { ResetMainButtons(); });
      break;
    case kSave: saveKey(*this); break;
    case kBack: backKey(*this); break;
    case kPrint: printKey(*this); break;
    case kClose: closeKey(*this); break;
    case kNos: step("websites(20)", [&] { webBrowserPane->websites(kAirportChartsPage); }); break;
    case kNext: nextKey(*this); break;
    case kTestClr: clearKey(*this); break;
    case kCalc:
      if (controls.shown("PerfFrame"))
        step("ShowFuelCalc", [&] { fuelCalcPage->ShowFuelCalc(); });
      else
        step("TankCalc", [&] { tankeringPage->TankCalc(); });
      break;
    case kRwy:
      step("Rwy key inert", [&] { setForeColor(NavButton[kRwy], kVbWindowText); });
      step("show AirportSelect", [&] { showAtPagePosition(airportSelectPage->AirportSelect); });
      step("FetchMetar", [&] { airportSelectPage->FetchMetar(); });
      break;
    case kEnter: enterKey(*this); break;
    case kMakeDefault:
      if (NavButton[kMakeDefault]->text() == QLatin1String("Risk Report"))
        step("RiskReport", [&] { RiskReport(); });
      else
        step("ExitArptSelect(2)", [&] { airportSelectPage->ExitArptSelect(2); });
      break;
    case kEmail: step("show EnterEmail", [&] { mailAddressPage->showForEmailKey(); }); break;
    case kHot: hotKey(*this); break;
    case kCrew:
    case kFuel:
    case kBags:
      // Lit only by the weight-and-balance pages: no page test.
      step("StationKey", [&] { wbCalcPage->StationKey(Index); });
      break;
    default: break;
  }
}

}  // namespace xev
