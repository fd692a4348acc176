// The option captions the configuration page reads from the current
// aircraft's station table: runway conditions in the names, ice-protection
// options in the weights of slots 26 upward.
#pragma once
#include <QString>

namespace xev {

struct StationTable;

// StaName(slot) and StaWgt(slot) as the table holds them; empty outside
// slots 0..71.
QString stationNameText(const StationTable& t, int slot);
QString stationWeightText(const StationTable& t, int slot);

}  // namespace xev
