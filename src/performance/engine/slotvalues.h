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
  // Every one: what a computation is taken to have read when nothing says
  // otherwise.
  static LoadingValuesRead all() { return {true, true, true, true, true, true}; }
  LoadingValuesRead& operator|=(const LoadingValuesRead& o);
  bool operator==(const LoadingValuesRead&) const = default;
};

// What a slot of this name reads of the loading: through the value
// loadingSlotValue offers its row (the gross weight reads the takeoff weight
// and the ramp weight and fuel that decide whether there is one), or, for a
// runway-length axis, the ramp weight the weight searches start under.
LoadingValuesRead loadingValuesReadBy(const QString& name);

// The loading's values a computation read, the others as none; the station
// table's values (the weights' bounds, the engines, the MAC) are read by
// every computation and stay.
WeightInputs loadingPartRead(const WeightInputs& w, const LoadingValuesRead& read);

}  // namespace xev
