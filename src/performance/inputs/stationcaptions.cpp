// Reads of the station table for the configuration page.
#include "performance/inputs/stationcaptions.h"

#include "app/form1.h"

namespace xev {

namespace {
// The station table belongs to the weight-and-balance part. Until its table
// is part of the window's state every slot reads empty, as for an aircraft
// without a definition file: no ice options, no runway-condition captions.
QString stationTableSlot(const Form1&, bool /*weightColumn*/, int /*slot*/) { return QString(); }
}  // namespace

QString stationName(const Form1& f, int slot) { return stationTableSlot(f, false, slot); }
QString stationWeight(const Form1& f, int slot) { return stationTableSlot(f, true, slot); }

}  // namespace xev
