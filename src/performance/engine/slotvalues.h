// The values the parameter slots take from the environment, the weights and
// earlier results: the fixed slots' values and condition texts, and the
// values refreshed whenever a slot of a refreshed name is met. Units as the
// chart axes read them (feet, degrees Celsius, pounds, knots, percent).
#pragma once
#include <QString>
#include <optional>

#include "performance/engine/perfinputs.h"
#include "performance/engine/perfstate.h"

namespace xev {

// Gradient given to a net second-segment axis when no gradient is required, %.
inline constexpr double kDefaultSecondSegNet = 2.05;
// Feet per metre as the elevation box is converted.
inline constexpr double kFeetPerMetreEntry = 3.28;

struct FixedSlotValue {
  int slot = -1;
  double value = 0;
  QString condition;
  bool compared = true;  // false: set without comparing (leaves ResultsValid alone)
};

// The fixed slot, value and condition text of a fixed-slot axis name; none
// for a name without a fixed slot. May take PathGradient from the required
// gradient box when it is still 0.
std::optional<FixedSlotValue> fixedSlotValue(const QString& axisName, PerfState& perf,
                                             const PerfInputs& in);

struct RefreshValue {
  double value = 0;
  bool alwaysInvalidates = false;  // the results are stale whether or not it changed
};

// The refreshed value of a slot named `name`, or none for a name the refresh
// table does not list.
std::optional<RefreshValue> refreshValue(const QString& name, const PerfState& perf,
                                         const PerfInputs& in);

// Gross weight for a new "Gross Weight" slot: the loading's takeoff weight,
// or the maximum takeoff weight when no weights (or no fuel) are entered or
// the loading has no takeoff weight.
double grossWeightDefault(const WeightInputs& w);

// The value the loading gives a slot of this name (the gross weight, the
// landing weight, a CG, the fuel load), or none for a name the loading does
// not feed. The inputs page offers these again when the loading changes.
std::optional<double> loadingSlotValue(const QString& name, const PerfInputs& in);

// Which of the loading's values a computation read. A row the loading feeds
// reads them only while it holds what the loading offered it; a weight the
// crew typed in its place reads none.
struct LoadingValuesRead {
  bool takeoff = false;     // the takeoff weight
  bool landing = false;     // the landing weight
  bool ramp = false;        // the ramp weight
  bool fuel = false;        // the fuel on board
  bool takeoffCG = false;
  bool zeroFuelCG = false;
  // Read only for whether there is one: a ramp weight (weights entered at
  // all) and fuel on board (above 0). Any figure of either gives the same
  // offer, so only its coming or going counts.
  bool weighed = false;
  bool fuelAboard = false;
  // Every one: what a computation is taken to have read when nothing says
  // otherwise.
  static LoadingValuesRead all() { return {true, true, true, true, true, true, true, true}; }
  LoadingValuesRead& operator|=(const LoadingValuesRead& o);
  bool operator==(const LoadingValuesRead&) const = default;
};

// What a slot of this name reads of the loading: through the value
// loadingSlotValue offers its row (the gross weight reads the takeoff weight,
// and whether there are weights and fuel at all, which decide whether the
// takeoff weight is offered), or, for a runway-length axis, the ramp weight
// the weight searches start under.
LoadingValuesRead loadingValuesReadBy(const QString& name);

// The loading's values a computation read, the others as none; the station
// table's values (the weights' bounds, the engines, the MAC) are read by
// every computation and stay. A value read only for whether there is one
// is none here too: loadingChangesRead compares it.
WeightInputs loadingPartRead(const WeightInputs& w, const LoadingValuesRead& read);

// ---- weights typed in place of the loading's ----------------------------------

// The loading's weight a weight row stands for: the takeoff weight for a
// "Gross Weight" or "T/O Weight" row, the landing weight for a row whose
// name begins "Landing W" (0 where the loading has none); none for any other
// row.
std::optional<double> loadingWeightForRow(const QString& name, const WeightInputs& w);
// "the takeoff weight" or "the landing weight", for such a row.
QString loadingWeightName(const QString& name);

// A weight the crew typed over such a row stands while the loading stays as
// it was, or lighter than it: the figures are then for the typed weight. A
// loading that has changed since to a weight above the typed one outweighs
// it (the aircraft is heavier than the figures say): true when `nowLb`, the
// loading's weight for the row now, is above `typedLb` and differs from
// `thenLb`, the loading's weight when the row was offered or computed.
bool loadingOutweighsTyped(double typedLb, double thenLb, double nowLb);

}  // namespace xev
