// The totals with the weight and balance's state and the data files.
#include "weightbalance/stationtotals.h"

#include "datafiles/datafiles.h"
#include "ui/shell.h"
#include "weightbalance/fuelstationlink.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"
#include "weightbalance/wbtotals.h"

namespace xev {

namespace {
bool isStationSlot(int slot) { return slot >= 0 && slot < kStationSlots; }

TotalsInputs inputsOf(WeightBalancePages& p) {
  const AircraftState& ac = p.shell.common().aircraft;
  TotalsInputs in;
  in.hasSeatMap = hasSeatMap(p.files.folders.DataFolder, ac.currentName(), ac.CurrentAC);
  in.pax = p.wb.pax;
  in.acType = ac.currentType();
  in.momentTable = [&p, type = in.acType](int tank) { return loadMomentTable(p.files, type, tank); };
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

void fCalculatedWgt(WeightBalancePages& p) { calculateWeights(p.wb.stations, inputsOf(p), p.wb.totals); }

void fCalculatedMnt(WeightBalancePages& p) { calculateMoments(p.wb.stations, inputsOf(p), p.wb.totals); }

void installTotals(WeightBalancePages& p) {
  // The weights first, as a station page is drawn.
  if (p.stations) {
    p.stations->fCalculatedTotals = [&p] {
      fCalculatedWgt(p);
      fCalculatedMnt(p);
      return pageTotalsOf(p.wb.totals);
    };
  }
  FuelStationLink& link = p.fuel.stations;
  StationTable& table = p.wb.stations;
  link.stationName = [&table](int s) { return isStationSlot(s) ? table.StaName[std::size_t(s)] : QString(); };
  link.stationWeight = [&table](int s) { return isStationSlot(s) ? table.StaWgt[std::size_t(s)] : QString(); };
  link.stationArm = [&table](int s) { return isStationSlot(s) ? table.StaArm[std::size_t(s)] : QString(); };
  link.setStationWeight = [&table](int s, const QString& text) {
    if (isStationSlot(s)) table.StaWgt[std::size_t(s)] = text;
  };
  link.fCalculatedWgt = [&p] { fCalculatedWgt(p); };
  link.totalsOfTheLoading = [&p] {
    if (p.pax) p.pax->sumSeatPassengers();
    fCalculatedWgt(p);
  };
  link.weightSums = [&p] {
    const WeightBalanceState& wb = p.wb;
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
