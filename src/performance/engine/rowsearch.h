// The searches of the result rows: the heaviest weight at which a distance
// still fits the runway or a gradient still meets the required one
// (bisection to 100 lb), the highest assumed temperature at which the runway
// is still long enough (bisection to 1 degree), and the shortest field length
// at which a chart's maximum weight reaches the weight to be flown (steps of
// 100 ft). Each trial re-runs the row's chart with one input changed.
// Weights in pounds, lengths in feet, gradients in percent.
#pragma once
#include <functional>

#include "performance/engine/chartchain.h"
#include "performance/engine/chartrequest.h"
#include "performance/engine/searchkinds.h"

namespace xev {

// Resolution of the weight bisection, lb.
inline constexpr double kWeightResolutionLb = 100;
// Resolution of the temperature bisection, degrees.
inline constexpr double kTemperatureResolution = 1;
// Bounds of the assumed-temperature search, degrees.
inline constexpr double kAssumedTempCeiling = 125;
inline constexpr double kAssumedTempFloor = -40;
// The MAX WGT BFL stepping starts here and steps by this much, ft.
inline constexpr double kFieldLengthStartFt = 3000;
inline constexpr double kFieldLengthStepFt = 100;
// The speed-increase search drives the increase (%) to this value, and an
// increase is offered only up to this required gradient (%).
inline constexpr double kSpeedIncreaseTarget = 10;
inline constexpr Single kSpeedIncreaseMaxGradient = 1.6f;

// Runs the row's chart with the inputs of one trial.
using ChainEvaluator = std::function<ChainResult(const ChartRequest&)>;

// What the row's own evaluation (at the entered conditions) left.
struct RowEvaluation {
  ChartRequest request;   // the inputs it ran with
  ChainResult result;     // its chain result (value = v, curveValue)
  bool chartMissing = false;
  int grossWeightAxis = -1;   // StepInput element of the weight, -1 none
  int runwayLengthAxis = -1;
  int assumedTempAxis = -1;
};

// The environment of the searches.
struct SearchContext {
  double W1 = 0;           // basic weight: the lightest weight searched
  double W2 = 0;           // maximum take-off weight
  int RwyLength = 0;       // 0 disables the runway-limited searches
  Single ReqGradient = 0;  // 0 disables the gradient searches
  Single PathGradient = 0;
  double grossWeightInput = -1;  // Val(CondValue(GrossWeightSlot)); -1 without a slot
  double oatInput = 0;           // ParamValue(10): OAT in the unit of its slot's name
  bool metric = false;           // the grid shows kilograms
};

// Values one computation's searches share; start fresh for each computation.
struct SearchMemory {
  double SavedWgtInput = 0;  // the weight the first NO TR / WITH TR row started from
  Single SpeedIncrease = 0;  // %, raises Vr and V2 of later rows
};

struct SearchOutcome {
  bool searched = false;     // the row was a search row
  SearchKind kind = SearchKind::None;
  double TrialWeight = 0;    // lb the row reports (the heaviest weight found within the limit)
  double FieldLen = 0;       // ft
  Single SearchTrial = 0;    // the assumed temperature found
  bool unreachable = false;  // no trial met the limit: the row shows "Invalid" ("NA" for a temperature)
  bool reportsWeight = false;  // the weight search found TrialWeight within the limit
  bool assumedTempSlot = false;  // ParamName(ParamIdx) becomes "Assumed Temp"
  int trials = 0;            // chart evaluations made
};

// True when the row (name, own value text) searches under this environment.
bool isSearchRow(const QString& rowName, const QString& resultText, const SearchContext& ctx);

// The search of one row: sets its kind and bracket from its own name and
// evaluation, searches, and labels the row (ReverseFlg). A row without a
// chart, or one whose kind needs an axis the chart lacks, is not searched.
SearchOutcome runRowSearch(RowTexts& row, const RowEvaluation& eval, const SearchContext& ctx,
                           SearchMemory& memory, const ChainEvaluator& evaluate);

}  // namespace xev
