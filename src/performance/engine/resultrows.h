// Building the parameter slots and result rows from the charts picked on the
// configuration page (fInput): fixed slots for the environment axes, free
// slots for the others, the rows of each chart or the fixed row list of a
// page kind, and the takeoff path's rows. Values in the units of the chart
// axes (feet, degrees Celsius, pounds, knots, percent).
#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "performance/engine/perfinputs.h"
#include "performance/engine/perfstate.h"

namespace xev {

class DataFiles;

// The message shown when the picked charts would make more result rows than
// the results grid has lines.
QString tooManyRowsMessage();

// Appends one row; false (the row list unchanged) when all 21 rows are used.
bool appendRow(ResultRows& rows, const QString& name);

// "TAB DATA", "T/O DATA" and "Landing DATA": titles that stand for a fixed
// list of rows rather than a row of their own.
bool isPageKind(const QString& title);

// The fixed row list of a page-kind title for an aircraft; none when the
// title is no page kind or the list does not apply to that aircraft.
std::optional<std::vector<QString>> fixedRowList(const QString& title, const QString& acType);

// The fixed slot of an axis name (9..20), or -1 for a name without one.
int fixedSlotOf(const QString& axisName);

struct FInputResult {
  bool haveRows = false;        // the input page is to be shown
  bool takeoffPathRan = false;
  bool rowsRefused = false;     // a row beyond the 21st was refused
  QString refusedMessage;       // shown to the crew when rowsRefused
  bool directoryMissing = false;
  QString pathNote;             // why the takeoff path's rows show no result, for the crew
};

// The model end of fInput: empties the slots, builds the rows of the picked
// charts (running the takeoff path when picked with a required gradient),
// and fills the slots of every matching directory record's axes with their
// values. The key profile, the option panel, the input page and the focus
// are the caller's.
FInputResult fInput(PerfState& perf, DataFiles& files, const PerfInputs& in);

// Slot building for one directory record (axes 1..8 when its step count is
// above 0); exposed for tests of single records.
void addRecordSlots(PerfState& perf, const ChartDirRecord& rec, const PerfInputs& in);

}  // namespace xev
