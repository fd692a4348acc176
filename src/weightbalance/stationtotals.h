// The totals of the current aircraft: its station table, its seat map's
// passenger sums and its tanks' moment tables, into the window's state.
#pragma once

namespace xev {

struct WeightBalancePages;

// CalculatedWgt, PaxWeight (no seat map), PersonStationWeight, FuelLoadWgt, BagsWgt.
void fCalculatedWgt(WeightBalancePages& p);
// CalculatedMnt, PersonStationMoment, TankMoment(1..3), FuelMoment, BagsMoment,
// LookupValue, and which tank moments are not known.
void fCalculatedMnt(WeightBalancePages& p);

// Gives the station pages and the fuel loading page (through the fuel
// state's link) the station table and its totals: the station pages draw the
// ramp weight, CG and tank moments from them, the fuel page reads and writes
// the tanks' slots and plans the fuel left to load from the weight sums.
void installTotals(WeightBalancePages& p);

}  // namespace xev
