// The option captions the configuration page reads from the current
// aircraft's station table: runway conditions in the names, ice-protection
// options in the weights of slots 26 upward.
#pragma once
#include <QString>

namespace xev {

struct WeightBalanceState;

// StaName(slot) and StaWgt(slot); empty outside slots 0..71.
QString stationName(const WeightBalanceState& wb, int slot);
QString stationWeight(const WeightBalanceState& wb, int slot);

}  // namespace xev
