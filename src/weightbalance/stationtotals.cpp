// The totals with the window's state and files.
#include "weightbalance/stationtotals.h"

#include "app/form1.h"
#include "weightbalance/fuelstationlink.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/wbtotals.h"

namespace xev {

namespace {
bool isStationSlot(int slot) { return slot >= 0 && slot < kStationSlots; }

TotalsInputs inputsOf(Form1& f) {
  const AircraftState& ac = f.st.aircraft;
  TotalsInputs in;
  in.hasSeatMap = hasSeatMap(f.files.folders.DataFolder, ac.currentName(), ac.CurrentAC);
  in.pax = f.st.wb.pax;
  in.acType = ac.currentType();
  in.momentTable = [&f, type = in.acType](int tank) { return loadMomentTable(f.files, type, tank); };
  return in;
}

// What a station page shows of the totals: the ramp weight and moment, and
// each tank's moment where it is known.
StationTotals pageTotalsOf(const WBTotals& t) {
  StationTotals out;
  out.CalculatedWgt = t.CalculatedWgt;
  out.CalculatedMnt = t.CalculatedMnt;
  out.momentKnown = t.momentKnown();
  for (int k = 1; k <= kTankRows; ++k) {
    out.TankMoment[std::size_t(k)] = t.TankMoment[std::size_t(k)];
    out.tankMomentKnown[std::size_t(k)] = !t.tankMomentUnknown[std::size_t(k)];
  }
  return out;
}
}  // namespace

void fCalculatedWgt(Form1& f) { calculateWeights(f.st.wb.stations, inputsOf(f), f.st.wb.totals); }

void fCalculatedMnt(Form1& f) { calculateMoments(f.st.wb.stations, inputsOf(f), f.st.wb.totals); }

void installTotals(Form1& f) {
  // The weights first, as a station page is drawn.
  if (f.wbCalcPage) {
    f.wbCalcPage->fCalculatedTotals = [&f] {
      fCalculatedWgt(f);
      fCalculatedMnt(f);
      return pageTotalsOf(f.st.wb.totals);
    };
  }
  FuelStationLink& link = f.st.fuel.stations;
  StationTable& table = f.st.wb.stations;
  link.stationName = [&table](int s) { return isStationSlot(s) ? table.StaName[std::size_t(s)] : QString(); };
  link.stationWeight = [&table](int s) { return isStationSlot(s) ? table.StaWgt[std::size_t(s)] : QString(); };
  link.stationArm = [&table](int s) { return isStationSlot(s) ? table.StaArm[std::size_t(s)] : QString(); };
  link.setStationWeight = [&table](int s, const QString& text) {
    if (isStationSlot(s)) table.StaWgt[std::size_t(s)] = text;
  };
  link.fCalculatedWgt = [&f] { fCalculatedWgt(f); };
  link.totalsOfTheLoading = [&f] {
    if (f.paxPage) f.paxPage->sumSeatPassengers();
    fCalculatedWgt(f);
  };
  link.weightSums = [&f] {
    const WeightBalanceState& wb = f.st.wb;
    FuelWeightSums s;
    s.PaxWeight = wb.totals.PaxWeight;
    s.BagsWgt = wb.totals.BagsWgt;
    s.PersonStationWeight = wb.totals.PersonStationWeight;
    s.RemovedSeatWeight = wb.pax.RemovedSeatWeight;
    s.unknown = wb.pax.problem;
    return s;
  };
}

}  // namespace xev
