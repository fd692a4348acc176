// The aircraft-selection page: the Select Aircraft key opens the fleet list,
// and Save on that page makes the chosen aircraft the current one.
#include "app/aircraftselectpage.h"
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "comms/msgboardpage.h"
#include "performance/inputs/performancefeature.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev {

void Form1::Button4450_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  SetNavButton("A1A7");
  Framesoff();
  aircraftSelectPage->selectCurrent();
  showAtPagePosition(aircraftSelectPage->AircraftSelect);
}

void Form1::buildAircraftSelect(Designer& d) {
  AircraftSelectPage::Hands hands;
  hands.writeCompanySettings = [this](const QString& afterMessage) { return writeCompanySettings(afterMessage); };
  hands.aircraftChanged = [this](int row) {
    // Nothing of the previous aircraft's cabin or loading stays aboard the
    // new one, nor its landing weight: the new aircraft's landing is offered
    // at its own maximum landing weight until a landing computation or trip
    // burn sets one. The same aircraft chosen and saved again is no change:
    // its trip and figures stay.
    if (!weightBalance->tripIsOfCurrentAircraft()) {
      forgetPreviousAircraftsTrip();
      st.aircraft.PerfInitDone = 0;
    }
    loadAfterCompanySave();
    Button4450->setText(st.aircraft.ACName[std::size_t(row)]);
    // The new aircraft's crew messages.
    comms.checkNewMessage();
  };
  aircraftSelectPage = new AircraftSelectPage(d, *this, files, this, std::move(hands));
  ownedByFrame(aircraftSelectPage, aircraftSelectPage->AircraftSelect);
}

// An aircraft change empties the trip of the aircraft before: passenger
// sums, totals, CG points, burn and landing weight, and what the
// performance charts took from them. The new aircraft's loading is made
// when its definition is loaded.
void Form1::forgetPreviousAircraftsTrip() {
  weightBalance->forgetPreviousAircraftsTrip();
  performance->forgetTypedRows();
  // Every figure of the aircraft before is not current: the alert line says
  // there is no performance (the results of that aircraft say why).
  st.shell.PerfAlert = 0;
  st.perf.rows.ResultsValid = 0;
  CheckAlerts();
}

}  // namespace xev
