// The row lookup (checkchartnames): finds the directory record of a result
// row and turns each of its axis names into a chart input, from the slot of
// that name, from a result an earlier row kept, or from the environment,
// by the axis-name vocabulary. Also the curve-family targets and the axes
// that carry the gross weight, the runway length and an assumed temperature.
#pragma once
#include <QString>
#include <optional>

#include "performance/engine/chartdirectory.h"
#include "performance/engine/chartrequest.h"
#include "performance/engine/perfinputs.h"
#include "performance/engine/perfstate.h"

namespace xev {

// What a vocabulary rule reads besides the row name, the axis name and the
// slot's current condition text.
struct VocabularyContext {
  const KeptResults& kept;
  QString ResultText;   // the previous row's result text
  Single LevelOffHgt = 0;
  int RwyLength = 0;
  int BASel = 0;
  QString acType;
};

// Minimum level-off height handed to a second-segment chart, ft.
inline constexpr Single kMinimumLevelOffFt = 400;
// Kept Max T/O Torque at or above which the C208B inertial separator input is 0.
inline constexpr Single kInertialSeparatorTorque = 1865;
// A depth below 1 is taken as inches and turned into millimetres.
inline constexpr double kMillimetresPerInchAsCharted = 24;

// The vocabulary table: the new condition text of the slot feeding axis
// `axisName` of row `rowName`, or none when no rule of the table applies.
// The rules run in the table's order; a later rule that applies wins. When a
// rule applies, `givesNumber` (if given) tells whether a number stands behind
// its text: a kept result of 0 formats to no number (the row that keeps it
// gave none), while the inertial separator's empty text is a deliberate 0.
std::optional<QString> vocabularyRule(const QString& rowName, const QString& axisName,
                                      const QString& condValue, const VocabularyContext& ctx,
                                      bool* givesNumber = nullptr);

// What slot s hands to a chart, as the row lookup reads it: the
// environment slots above 8 (pressure altitude, OAT, slope, wind component)
// their value with one decimal, any other slot its text; `hasNumber` false
// when no number stands behind it.
struct SlotChartInput {
  QString text;
  bool hasNumber = true;
};
SlotChartInput slotChartInput(const ParameterSlots& p, int s);

// checkchartnames for result row r (1..RowCount) against the directory.
// Sets perf.chart (ChartMissing, ChartNum, StepCount, ChartUnit, StepInput,
// the axes, the family targets), SlotText(r), and may adjust CondValue,
// ParamName(16), RwyLength and WeightLimit.
void checkchartnames(PerfState& perf, int r, const ChartDirectory& dir, const PerfInputs& in);

// The chart request of row r from the state checkchartnames left.
ChartRequest chartRequestFor(const PerfState& perf, int r);

}  // namespace xev
