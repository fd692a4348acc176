// The totals with the window's state and files.
#include "weightbalance/stationtotals.h"

#include "app/form1.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/wbtotals.h"

namespace xev {

namespace {
TotalsInputs inputsOf(Form1& f) {
  const AircraftState& ac = f.st.aircraft;
  TotalsInputs in;
  in.hasSeatMap = hasSeatMap(f.files.folders.DataFolder, ac.currentName(), ac.CurrentAC);
  in.pax = f.st.wb.pax;
  in.acType = ac.currentType();
  in.momentTable = [&f, type = in.acType](int tank) { return loadMomentTable(f.files, type, tank); };
  return in;
}
}  // namespace

void fCalculatedWgt(Form1& f) { calculateWeights(f.st.wb.stations, inputsOf(f), f.st.wb.totals); }

void fCalculatedMnt(Form1& f) { calculateMoments(f.st.wb.stations, inputsOf(f), f.st.wb.totals); }

}  // namespace xev
