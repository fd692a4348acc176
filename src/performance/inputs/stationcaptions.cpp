// Reads of the station table for the configuration page.
#include "performance/inputs/stationcaptions.h"

#include "weightbalance/wbstate.h"

namespace xev {

namespace {
// The weight-and-balance part's table of the current aircraft; an aircraft
// without a definition file reads empty: no ice options, no runway-condition
// captions.
QString stationTableSlot(const WeightBalanceState& wb, bool weightColumn, int slot) {
  if (slot < 0 || slot >= kStationSlots) return QString();
  const StationTable& t = wb.stations;
  return weightColumn ? t.StaWgt[std::size_t(slot)] : t.StaName[std::size_t(slot)];
}
}  // namespace

QString stationName(const WeightBalanceState& wb, int slot) { return stationTableSlot(wb, false, slot); }
QString stationWeight(const WeightBalanceState& wb, int slot) { return stationTableSlot(wb, true, slot); }

}  // namespace xev
