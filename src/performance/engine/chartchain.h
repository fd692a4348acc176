// The step chain of a chart (CalcCharts): step 1 reads page 1 at (axis 1,
// axis 2), step k reads page k at (result of step k-1, axis k+1); on the
// pages that carry curve families the bracketing curves are combined by
// linear interpolation in their labels. The result is in the chart's result
// unit; kNoResult (999999) when the chart gives none.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "performance/engine/chartpoints.h"
#include "performance/engine/chartrequest.h"
#include "performance/engine/familybrackets.h"

namespace xev {

struct ChainResult {
  Single value = kNoResult;            // StepValue(0): the row's result
  std::array<Single, 5> stepValue{};   // StepValue(0..4) as the chain left them
  std::array<Single, 5> curveValue{};  // CurveValue(1..4) of the last step read
  int stepsRead = 0;
};

// Runs the chain on the point records with the brackets of DiffISAcalc. The
// request is not changed: the one input the "Assumed Temp" chart swaps in
// its fourth step is swapped in the chain's own copy.
ChainResult CalcCharts(const ChartRequest& request, const ChartRecords& points,
                       FamilyBrackets families);

// DiffISAcalc then CalcCharts; no result for a chart that is missing, damaged
// or out of page order.
ChainResult evaluateChartChain(const ChartRequest& request, const DigitisedChart& chart);
// Chart evaluations run so far on the calling thread: the searches evaluate
// one chart many times, and the cost of a computation is read against this
// count.
std::uint64_t chartEvaluationCount();

inline Single evaluateChart(const ChartRequest& request, const DigitisedChart& chart) {
  return evaluateChartChain(request, chart).value;
}

}  // namespace xev
