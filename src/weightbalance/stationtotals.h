// The totals of the current aircraft: its station table, its seat map's
// passenger sums and its tanks' moment tables, into the window's state.
#pragma once

namespace xev {

class Form1;

// CalculatedWgt, PaxWeight (no seat map), PersonStationWeight, FuelLoadWgt, BagsWgt.
void fCalculatedWgt(Form1& f);
// CalculatedMnt, PersonStationMoment, TankMoment(1..3), FuelMoment, BagsMoment,
// LookupValue, and which tank moments are not known.
void fCalculatedMnt(Form1& f);

}  // namespace xev
