// The loading of the current aircraft, made again from the weight and
// balance's state (its station table, the seat map's passenger sums, the
// season, the burn) and its data files (tank moment tables, envelope), and
// handed to the pages that show or read it.
#pragma once

#include "weightbalance/envelope.h"

namespace xev {

struct WeightBalancePages;

// The aircraft's envelope for the flap configuration chosen and the
// passengers aboard (an empty configuration entry takes the aircraft's
// default first), read now; or why there is none.
EnvelopeLoad currentEnvelope(WeightBalancePages& p);

// The loading made again from what it is made of now, and published: the
// state's totals and trip points, the alert items once the summary has been
// seen for this aircraft, and the pages told (loadingChanged). Every change
// of a station, seat, fuel plan, burn, taxi fuel, aircraft or definition
// runs it; drawing a page never does.
void recomputeLoading(WeightBalancePages& p);

// fCalculatedWgt, fCalculatedMnt: the weight and moment totals, which are
// the loading's: both make the loading again.
void fCalculatedWgt(WeightBalancePages& p);
void fCalculatedMnt(WeightBalancePages& p);

// Gives the station pages and the fuel loading page (through the fuel
// state's link) the station table and the loading: the station pages show
// the ramp weight, CG and tank moments of the loading, the fuel page reads
// and writes the tanks' slots (each write makes the loading again) and
// plans the fuel left to load from its weight sums.
void installTotals(WeightBalancePages& p);

}  // namespace xev
