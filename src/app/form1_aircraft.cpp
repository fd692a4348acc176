// The aircraft-selection page: the Select Aircraft key opens the fleet list,
// Save on that page makes the chosen aircraft the current one, and Save on the
// weight-and-balance stations page stores the aircraft's definition.
#include "ui/forecolor.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "comms/msgboardpage.h"
#include "datafiles/aircraftlist.h"
#include "datafiles/filenames.h"
#include "platform/messagebox.h"
#include "weightbalance/seatmap.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbdefinition.h"
#include "weightbalance/wbsettings.h"

namespace xev {

void Form1::Button4450_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  SetNavButton("A1A7");
  Framesoff();
  // A stored index outside the list preselects nothing rather than failing.
  const int current = st.aircraft.CurrentAC;
  if (current >= 0 && current < List2->count())
    List2->setCurrentRow(current);
  else
    List2->setCurrentRow(-1);
  showAtPagePosition(AircraftSelect);
}

namespace {
enum class Refusal { None, NoEntry, NoName, UnsafeType };

// Why the entry at `row` cannot become the current aircraft. An entry without
// a name would leave the current aircraft index and the aircraft folder
// pointing at two different aircraft, so it is refused; with one data folder
// per aircraft the type names that folder and must be a plain file name.
Refusal refusalFor(const Form1& f, int row) {
  if (row < 0 || row >= kMaxAircraft || row >= f.List2->count()) return Refusal::NoEntry;
  const auto& ac = f.st.aircraft;
  if (ac.ACName[std::size_t(row)].isEmpty()) return Refusal::NoName;
  if (f.st.settings.PerACFolders.toUpper() == "YES" && !isSafeFileNamePart(ac.ACType[std::size_t(row)]))
    return Refusal::UnsafeType;
  return Refusal::None;
}
}  // namespace

void Form1::ACSelection() {
  const int row = List2->currentRow();
  const Refusal refusal = refusalFor(*this, row);
  if (refusal != Refusal::None) {
    if (refusal == Refusal::UnsafeType)
      MsgBox("The aircraft type \"" + st.aircraft.ACType[std::size_t(row)] +
             "\" cannot name a data folder. Correct the aircraft list.");
    const int current = st.aircraft.CurrentAC;
    List2->setCurrentRow(current >= 0 && current < List2->count() ? current : -1);
    return;
  }
  // The choice is stored before anything of the new aircraft is loaded: a
  // choice that cannot be stored changes nothing, so the aircraft on the key,
  // in the folders and in the station table stays one and the same.
  const int previous = st.aircraft.CurrentAC;
  const QString previousName = st.aircraft.currentName();
  const QString previousFolder = files.folders.ACFolder;
  st.aircraft.CurrentAC = row;
  const QString& type = st.aircraft.ACType[std::size_t(row)];
  files.folders.ACFolder = aircraftFolder(files.folders.DataFolder, st.settings.PerACFolders, type);
  if (!writeCompanySettings(QStringLiteral("The current aircraft stays ") + previousName + QLatin1Char('.'))) {
    st.aircraft.CurrentAC = previous;
    files.folders.ACFolder = previousFolder;
    List2->setCurrentRow(previous >= 0 && previous < List2->count() ? previous : -1);
    return;
  }
  // Nothing of the previous aircraft's cabin or loading stays aboard the new
  // one, nor its landing weight: the new aircraft's landing is offered at its
  // own maximum landing weight until a landing computation or trip burn sets
  // one.
  clearForAircraftChange(st.wb.seats);
  forgetPreviousAircraftsTrip();
  st.aircraft.PerfInitDone = 0;
  loadAfterCompanySave();
  Button4450->setText(st.aircraft.ACName[std::size_t(row)]);
  // The new aircraft's crew messages.
  msgBoardPage->CheckNewMsg();
}

void Form1::forgetPreviousAircraftsTrip() {
  WeightBalanceState& wb = st.wb;
  wb.pax = PaxSums{};
  wb.totals = WBTotals{};
  wb.trip = TripResults{};
  // Its checks are of the loading just emptied.
  st.shell.WBAlert.fill(0);
  CheckAlerts();
  // What the performance charts took from it: the landing weight of its
  // burn, and the results worked from its weights.
  st.perf.LandingWgt = 0;
  st.perf.rows.ResultsValid = 0;
  if (summaryPage) summaryPage->forgetBurn();
}

void Form1::SaveAC() {
  keepAircraftValuesAsNumbers(st.wb.stations);
  // A save that failed keeps the key lit, so the crew can try again.
  if (wbsettings(*wbPages, 1)) setForeColor(NavButton[kNavKeySave], kVbWindowText);
}

}  // namespace xev
