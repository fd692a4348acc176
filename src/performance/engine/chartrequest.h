// What one chart evaluation is asked: the row it is for (its name picks the
// rounding of curve values and two special steps), the number of chained
// steps, the step inputs in the units of the chart's axes, and the curve
// families with their target values as texts.
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "performance/engine/chartconstants.h"

namespace xev {

struct ChartRequest {
  QString rowName;        // RowName(r)
  double stepCount = 0;   // StepCount
  // StepInput(0) is the X of step 1, StepInput(k) the Y of step k.
  std::array<Single, kStepInputCount> stepInput{};
  QString majorName;      // MajorName(r); empty: no families
  QString minorName;      // MinorName(r)
  QString majorTarget;    // MajorLabel(0): the major family's target value
  QString minorTarget;    // MinorLabel(0)
  // The targets' numbers (ValComma of the texts), where the caller has them:
  // a row's own targets read once for all its evaluations, a search's trial
  // weight given as the number its text would read as. When one is given,
  // its text is not read.
  std::optional<double> majorTargetValue;
  std::optional<double> minorTargetValue;
};

}  // namespace xev
