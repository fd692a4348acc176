// Reads of the station table for the configuration page.
#include "performance/inputs/stationcaptions.h"

#include "app/form1.h"

namespace xev {

namespace {
// The weight-and-balance part's table of the current aircraft; an aircraft
// without a definition file reads empty: no ice options, no runway-condition
// captions.
QString stationTableSlot(const Form1& f, bool weightColumn, int slot) {
  if (slot < 0 || slot >= kStationSlots) return QString();
  const StationTable& t = f.st.wb.stations;
  return weightColumn ? t.StaWgt[std::size_t(slot)] : t.StaName[std::size_t(slot)];
}
}  // namespace

QString stationName(const Form1& f, int slot) { return stationTableSlot(f, false, slot); }
QString stationWeight(const Form1& f, int slot) { return stationTableSlot(f, true, slot); }

}  // namespace xev
