// Reads of the station table for the configuration page.
#include "performance/inputs/stationcaptions.h"

#include "weightbalance/stationtable.h"

namespace xev {

namespace {
// The weight-and-balance part's table of the current aircraft; an aircraft
// without a definition file reads empty: no ice options, no runway-condition
// captions.
QString stationTableSlot(const StationTable& t, bool weightColumn, int slot) {
  if (slot < 0 || slot >= kStationSlots) return QString();
  return weightColumn ? t.StaWgt[std::size_t(slot)] : t.StaName[std::size_t(slot)];
}
}  // namespace

QString stationNameText(const StationTable& t, int slot) { return stationTableSlot(t, false, slot); }
QString stationWeightText(const StationTable& t, int slot) { return stationTableSlot(t, true, slot); }

}  // namespace xev
