// The bezel keys' dispatch: for the pressed key, find which page is on screen
// (in a fixed order per key) and call the procedure that owns it. Every press
// of an active key first resets the bezel's side keys and arrows and stops the
// message poll; an inert key does nothing at all. A failing step is passed
// over and the next one runs, so one missing file never leaves the crew with
// a dead key. Pages of parts not yet built are never shown, so their rows
// cannot match; the calls they will make are noted in place.
#include <QListWidget>

#include "app/forecolor.h"
#include "app/form1.h"
#include "app/navprofile.h"
#include "app/perfresultspage.h"
#include "comms/linkssetuppage.h"
#include "comms/mailaddresspage.h"
#include "comms/mailsetuppage.h"
#include "comms/printing/toldcardwindow.h"
#include "comms/resultmailer.h"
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

namespace xev {

namespace {
enum Key {
  kMain = 0, kRwy, kCrew, kFuel, kBags, kNos, kSave, kBack, kCalc, kPrint, kEmail, kHot, kClose, kNext,
  kEnter, kMakeDefault, kTestClr,
};

// Every step of the dispatch runs like this: an error is passed over.
template <typename F>
void step(F&& statement) {
  resumeNext(std::forward<F>(statement));
}

void saveKey(Form1& f) {
  if (f.controls.shown("CompanyInfo")) step([&] { f.SaveCompany(); });
  if (f.controls.shown("AircraftSelect")) step([&] { f.ACSelection(); });
  if (f.controls.shown("WBCalcFrame")) step([&] { f.SaveAC(); });
  if (f.controls.shown("WBMailSetup")) step([&] { f.mailSetupPage->SaveMail(); });
  if (f.controls.shown("SetupLinks")) step([&] { f.setupLinksPage->SaveLinks(); });
  if (f.controls.shown("FRATFrame")) step([&] { f.fratPage->SaveRisk(); });
}

void backKey(Form1& f) {
  // First match.
  if (f.controls.shown("Departure")) {
    step([&] { f.weatherPage->Weather(); });
    return;
  }
  if (f.controls.shown("Main")) {
    step([&] { f.ShowDP(); });
    return;
  }
  if (f.controls.shown("Chart4Frame")) {
    step([&] { f.perfInputsPage->fBack2Perf(); });
    return;
  }
  if (f.controls.shown("PerfFrame")) {
    step([&] { f.perfInputsPage->fBack3(); });
    return;
  }
  // Then WBCalcFrame in trip or set-up mode (weight-and-balance part).
  if (f.controls.shown("CompanyInfo") || f.controls.shown("AircraftSelect")) {
    step([&] { f.MainMenuAppear(); });
    step([&] { f.ResetMainButtons(); });
    return;
  }
  if (f.controls.shown("GridTankered")) {
    // The table is put away so that the entries can be changed and Calc
    // pressed again.
    step([&] { f.tankeringPage->GridTankered->hide(); });
    step([&] { f.SetNavButton("A1"); });
    step([&] { setForeColor(f.NavButton[kCalc], kVbYellow); });
    return;
  }
  if (f.controls.shown("HOT", 0) || f.controls.shown("HOT", 2)) {
    step([&] { f.MainMenuAppear(); });
    step([&] { f.ResetMainButtons(); });
    // While the holdover clock is on, the HOT key stays the way back to it.
    if (f.st.deicing.HOTClockOn == 0) step([&] { setForeColor(f.NavButton[kNavKeyHot], kVbWindowText); });
    return;
  }
  if (f.controls.shown("HOT", 1)) {
    step([&] { f.hotResultPage->BackToInputs(); });
    return;
  }
  if (f.controls.shown("FuelCalc")) {
    step([&] { f.fuelCalcPage->FuelCalc->hide(); });
    step([&] { f.perfResultsPage->PerfFrame->show(); });
    step([&] { f.SetNavButton("A1B1B2B3B6"); });
    return;
  }
  if (f.controls.shown("WebBrowser1")) step([&] { f.webBrowserPane->GoBack(); });
}

void printKey(Form1& f) {
  // First match.
  if (f.controls.shown("WBFrame")) {
    // Command4_Click(0): the load sheet (weight-and-balance part), then its mail.
    step([&] { MakeMessage(f, kWeightBalanceDocument); });
    return;
  }
  if (f.controls.shown("CompanyInfo")) {
    step([&] { f.SetPrinter(); });
    return;
  }
  if (f.controls.shown("FRATFrame")) {
    // A typed answer being entered is complete once the leg is printed.
    step([&] { f.fratPage->completeTypedEntry(); });
    step([&] { f.fratPage->PrintRiskReport(); });
    return;
  }
  // Otherwise the takeoff/landing card, then its mail, whether the card
  // printed or not.
  step([&] { PrintTOLDCard(f); });
  step([&] { MakeMessage(f, kPerformanceDocument); });
}

void closeKey(Form1& f) {
  const bool wide = f.windowWidthTwips() > f.st.layout.NormalWidth;
  if (wide || f.controls.shown("WebBrowser1")) {
    step([&] { f.setWindowWidthTwips(f.st.layout.NormalWidth); });
    if (f.controls.shown("NewFirstFrame")) {
      step([&] { f.SetNavButton(""); });
    } else if (f.controls.shown("Departure")) {
      step([&] { f.SetNavButton("A1A6B1B7C1C3"); });
    } else if (f.controls.shown("WebsiteMenu") || f.controls.shown("SetupLinks")) {
      step([&] { f.AccessButton5_Click(); });
    } else {
      const QLineEdit* runway = nullptr;
      if (const ControlEntry* e = f.controls.find("RunwayID")) runway = qobject_cast<const QLineEdit*>(e->widget);
      step([&] { f.SetNavButton(runway && !runway->text().isEmpty() ? "A1A6B1B6B7C1C2C3" : "A1A6B1B6B7C2C3"); });
      step([&] { f.airportSelectPage->ExitArptSelect(0); });
    }
    for (QPushButton* portal : {f.Button2572, f.AccessButton3, f.Button2400})
      step([&] { portal->setEnabled(true); });
    return;
  }
  if (f.controls.shown("AirportSelect")) {
    step([&] { f.airportSelectPage->ExitArptSelect(0); });
    return;
  }
  // The link set-up page lights Close: it returns to the library even when
  // no browser pane was opened in this run.
  if (f.controls.shown("SetupLinks")) step([&] { f.AccessButton5_Click(); });
}
void nextKey(Form1& f) {
  // First match.
  if (f.controls.shown("FirstFrame")) {
    step([&] { f.ShowDP(); });
    return;
  }
  if (f.controls.shown("Departure")) {
    step([&] { f.configurationPage->CalcTO(); });
    return;
  }
  if (f.controls.shown("Main")) {
    step([&] { f.fInput(); });
    return;
  }
  if (f.controls.shown("Chart4Frame")) {
    if (f.st.perf.rows.ResultsValid == 1) {
      // The results still match the inputs: shown again, not recomputed.
      if (QWidget* results = f.controls.widget("PerfFrame")) step([&] { results->show(); });
      step([&] { f.controls.widget("Chart4Frame")->hide(); });
      step([&] { f.SetNavButton("A1B1B2B3B6"); });
    } else {
      if (!f.perfInputsPage->entriesAcceptable()) return;
      f.st.shell.PerfAlert = 1;
      step([&] { f.CheckAlerts(); });
      step([&] { f.ResultsLayout(); });
      step([&] { f.CalcPerf(); });
      step([&] { f.HighlightLowest(); });
    }
    return;
  }
  if (f.controls.shown("Pax")) {
    step([&] { f.paxPage->fSeatsDone(); });
    f.st.wb.WBPageLive = 1;
    return;
  }
  // Then the station pages (weight-and-balance part).
  if (f.controls.shown("HOT", 0)) {
    step([&] { f.hotInputPage->DeiceCheck(); });
    return;
  }
  if (f.controls.shown("Risk")) {
    step([&] { setForeColor(f.NavButton[kNext], kVbWindowText); });
    step([&] { f.fratPage->RebuildFRAT(); });
    return;
  }
  if (f.controls.shown("RiskReports")) {
    step([&] { setForeColor(f.NavButton[kNext], kVbWindowText); });
    step([&] { f.riskReportsPage->FRATreports(); });
    return;
  }
  // Last the browser.
  if (f.controls.shown("WebBrowser1")) step([&] { f.webBrowserPane->GoForward(); });
}

void hotKey(Form1& f) {
  step([&] {
    f.hotResultPage->HOT->raise();
    f.hotResultPage->HOT->show();
  });
  step([&] { f.SetNavButton(f.hotResultPage->Timer1->isActive() ? "A1B1B5" : "A1B1"); });
}

// Empties a box of another part's page, by its control name; its change
// handler runs as for any edit.
void setBox(Form1& f, const char* name, const QString& text, int index = -1) {
  if (auto* box = qobject_cast<QLineEdit*>(f.controls.widget(name, index))) box->setText(text);
}

void clearKey(Form1& f) {
  // First match.
  if (f.controls.shown("FirstFrame")) {
    if (f.controls.shown("AirportSelect")) {
      step([&] { setBox(f, "AirportID", ""); });
      step([&] { setBox(f, "RunwayID", ""); });
      step([&] {
        if (auto* metar = qobject_cast<QLabel*>(f.controls.widget("Label9"))) metar->setText("METAR");
      });
      step([&] {
        if (auto* runways = qobject_cast<QListWidget*>(f.controls.widget("List1"))) runways->clear();
      });
    } else {
      for (const char* name : {"WindDirection", "WindSpeed", "OAT", "DP"}) step([&] { setBox(f, name, ""); });
      step([&] { setBox(f, "Barometric", "29.92"); });
      for (const char* name : {"Elevation", "Slope", "RLength", "RNumber"}) step([&] { setBox(f, name, ""); });
    }
    return;
  }
  if (f.controls.shown("Departure")) {
    step([&] { setBox(f, "FtNMGradient", ""); });
    step([&] { setBox(f, "DPtop", ""); });
    return;
  }
  if (f.controls.shown("Chart4Frame")) {
    for (int i = 0; i < f.st.perf.params.ParamIdx; ++i) step([&] { setBox(f, "TCondition", "", i); });
    return;
  }
  if (f.controls.shown("SeatsGrid")) {
    step([&] { f.paxPage->clearSeats(); });
    return;
  }
  // Otherwise nothing: the main menu's Test key works through its press and
  // release (the lamp test).
}

void enterKey(Form1& f) {
  // The entry on the page first: the runway picked on the airport list is
  // accepted, else the focus moves to the next box.
  if (f.controls.shown("AirportSelect"))
    step([&] { f.airportSelectPage->ExitArptSelect(1); });
  else
    step([&] { f.EnterButton(0); });
  // Online, the message typed on the board is posted.
  // The risk page's leg is saved and sent; offline it is saved and the crew
  // told it was not sent.
  if (f.msgBoardPage->boardShown()) step([&] { f.msgBoardPage->PostMessage(); });
  if (f.controls.shown("FRATFrame")) step([&] { SendRiskLeg(f); });
}
}  // namespace

void Form1::NavButton_Click(int Index) {
  if (Index < 0 || Index >= int(NavButton.size())) return;
  if (foreColor(NavButton[std::size_t(Index)]) == kVbWindowText) return;  // inert

  for (QLabel* side : LeftSide) step([&] { setForeColor(side, kVbWindowText); });
  step([&] { FlashBtn(RightSide[0], "N"); });
  step([&] { FlashBtn(RightSide[5], "N"); });
  if (ControlEntry* weather = controls.find("FirstFrame"); weather && weather->widget)
    step([&] { weather->widget->setEnabled(true); });
  step([&] { Timer3->stop(); });

  switch (Index) {
    case kMain:
      if (controls.shown("Msgboard", 0) || controls.shown("Msgboard", 1)) {
        step([&] { CloseTunnel(); });
        // The roles come back for the next visit; left before a role was
        // pressed, they are still on and stay on.
        step([&] { if (!msgBoardPage->Command11[0]->isEnabled()) msgBoardPage->ToggleIam(); });
      }
      step([&] { MainMenuAppear(); });
      step([&] { ResetMainButtons(); });
      break;
    case kSave: saveKey(*this); break;
    case kBack: backKey(*this); break;
    case kPrint: printKey(*this); break;
    case kClose: closeKey(*this); break;
    case kNos: step([&] { webBrowserPane->websites(kAirportChartsPage); }); break;
    case kNext: nextKey(*this); break;
    case kTestClr: clearKey(*this); break;
    case kCalc:
      if (controls.shown("PerfFrame"))
        step([&] { fuelCalcPage->ShowFuelCalc(); });
      else
        step([&] { tankeringPage->TankCalc(); });
      break;
    case kRwy:
      step([&] { setForeColor(NavButton[kRwy], kVbWindowText); });
      step([&] { showAtPagePosition(airportSelectPage->AirportSelect); });
      step([&] { airportSelectPage->FetchMetar(); });
      break;
    case kEnter: enterKey(*this); break;
    case kMakeDefault:
      if (NavButton[kMakeDefault]->text() == QLatin1String("Risk Report"))
        step([&] { RiskReport(); });
      else
        step([&] { airportSelectPage->ExitArptSelect(2); });
      break;
    case kEmail: step([&] { mailAddressPage->showForEmailKey(); }); break;
    case kHot: hotKey(*this); break;
    // Waiting for their parts:
    //   Crew, Fuel, Bags: the station pages (weight and balance);
    default: break;
  }
}

}  // namespace xev
