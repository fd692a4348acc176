// Search kinds, brackets and the three searches of the result rows.
//
// Every trial that reads no chart data counts as outside the limit, and the
// weight a row reports is the heaviest weight a trial (or the row's own
// evaluation) found within it; when none is, the row says so instead of
// naming the lightest weight.
#include "performance/engine/rowsearch.h"

#include <algorithm>
#include <cmath>

#include "performance/engine/searchlabels.h"

namespace xev {

namespace {

// The row name upper-cased begins with `prefix`, without making the copy.
template <std::size_t N>
bool begins(const QString& name, const char (&prefix)[N]) {
  return UCaseStartsWith(name, QLatin1String(prefix, qsizetype(N - 1)));
}

bool grossWeightFamily(const QString& familyName) {
  return UCaseStartsWith(familyName, QLatin1String("GROSS WEIGHT"));
}

// The state of one row's search; made anew for every row, so nothing of a
// previous row's bracket or trials is seen.
struct Search {
  SearchKind kind = SearchKind::None;
  int dir = 1;          // 1: the result must not exceed the target; -1: it must reach it
  double target = 0;
  double lower = 0, upper = 0;
  double trialWeight = 0;
  double bestPass = -1;  // heaviest weight known within the limit; -1 none
  Single v = kNoResult;  // the chain result of the last evaluation
  ChartRequest request;  // the row's inputs, changed trial by trial
  // Whether the request's families are the gross weight, read once for all
  // the trials.
  bool majorIsWeight = false;
  bool minorIsWeight = false;
  int trials = 0;

  explicit Search(const ChartRequest& q)
      : request(q), majorIsWeight(grossWeightFamily(q.majorName)), minorIsWeight(grossWeightFamily(q.minorName)) {}

  bool withinLimit(Single value) const {
    return value != kNoResult && !(double(value) * dir > target * dir);
  }
  void bracket(double lo, double hi) {
    lower = lo;
    upper = hi;
  }
};

// The weight the row's own evaluation ran at: a gross-weight family's
// target, else the weight axis; -1 when the chart has no weight input.
double evaluatedWeight(const RowEvaluation& eval) {
  const ChartRequest& q = eval.request;
  if (!q.minorName.isEmpty() && grossWeightFamily(q.minorName)) return Val(q.minorTarget);
  if (!q.majorName.isEmpty() && grossWeightFamily(q.majorName)) return Val(q.majorTarget);
  if (eval.grossWeightAxis >= 0 && eval.grossWeightAxis < kStepInputCount)
    return eval.request.stepInput[std::size_t(eval.grossWeightAxis)];
  return -1;
}

// The starting weight of every search row.
double startingWeight(const RowEvaluation& eval, const SearchContext& ctx) {
  const ChartRequest& q = eval.request;
  if (grossWeightFamily(q.minorName)) return Val(q.minorTarget);
  if (grossWeightFamily(q.majorName)) return Val(q.majorTarget);
  if (ctx.grossWeightInput >= 0) return ctx.grossWeightInput;
  return ctx.W2;
}

Single evaluateAtWeight(Search& s, const RowEvaluation& eval, const ChainEvaluator& evaluate,
                        double weight) {
  // The weight as a family's target: the number of its text "#", without
  // the text.
  if (s.minorIsWeight) s.request.minorTargetValue = ShownValue(weight, 0);
  if (s.majorIsWeight) s.request.majorTargetValue = ShownValue(weight, 0);
  if (eval.grossWeightAxis >= 0 && eval.grossWeightAxis < kStepInputCount)
    s.request.stepInput[std::size_t(eval.grossWeightAxis)] = Sng(weight);
  ++s.trials;
  return evaluate(s.request).value;
}

// Sets the kind and the bracket by the row's name; the tests run in order,
// each on the name as the earlier ones left it. False when no kind applies.
bool setUpKind(Search& s, RowTexts& row, const RowEvaluation& eval, const SearchContext& ctx,
               SearchMemory& memory) {
  const Single v = s.v;
  const bool vUsable = v != kNoResult;
  // Every test reads the name the row had on entry.
  const QString U = row.name;
  if ((begins(U, "ACCEL-STOP") || begins(U, "ACCEL STOP")) && ctx.RwyLength > 0 &&
      !begins(U, "ACCEL-STOP REF")) {
    s.kind = SearchKind::AccelStop;
    s.dir = 1;
    s.target = ctx.RwyLength;
    const bool noTr = UCaseEndsWith(U, QLatin1String("NO TR"));
    const bool withTr = UCaseEndsWith(U, QLatin1String("WITH TR"));
    if (noTr) row.name = QStringLiteral("Max Wgt Stop-No TR");
    if (withTr) row.name = QStringLiteral("Max Wgt Stop-w/TR");
    if ((noTr || withTr) && eval.grossWeightAxis >= 0 && eval.grossWeightAxis < kStepInputCount) {
      Single& input = s.request.stepInput[std::size_t(eval.grossWeightAxis)];
      if (memory.SavedWgtInput == 0)
        memory.SavedWgtInput = input;
      else
        input = Sng(memory.SavedWgtInput);
    }
    if (begins(U, "ACCEL-STOP")) row.name = QStringLiteral("Max Wgt Accel-Stop");
    s.bracket(ctx.W1, ctx.W2);
    return true;
  }
  if ((begins(U, "BFL") || begins(U, "BAL FLD LGTH")) && ctx.RwyLength > 0) {
    s.kind = SearchKind::BalancedField;
    s.dir = 1;
    s.target = ctx.RwyLength;
    if (!vUsable || double(v) + kWeightResolutionLb > s.target)
      s.bracket(ctx.W1, s.trialWeight);
    else
      s.bracket(s.trialWeight, ctx.W2);
    return true;
  }
  if (begins(U, "T/O DIST") && ctx.RwyLength > 0) {
    s.kind = SearchKind::TakeoffDistance;
    s.dir = 1;
    s.target = ctx.RwyLength;
    if (!vUsable || v > s.target || row.value == invalidText()) {
      row.name = QStringLiteral("Max Wgt Field");
      if (memory.SavedWgtInput > 0) s.trialWeight = memory.SavedWgtInput;
      s.bracket(ctx.W1, s.trialWeight);
    } else {
      s.bracket(s.trialWeight, ctx.W2);
    }
    return true;
  }
  if (begins(U, "SPEED INCR")) {
    s.kind = SearchKind::SpeedIncrease;
    s.dir = 1;
    s.target = kSpeedIncreaseTarget;
    // No chart result is no percentage: no increase is offered on it.
    if (vUsable && v > kSpeedIncreaseTarget && ctx.ReqGradient <= kSpeedIncreaseMaxGradient) {
      row.name = QStringLiteral("Max Wgt w/10% Inc.");
      memory.SpeedIncrease = Sng(kSpeedIncreaseTarget);
      s.bracket(ctx.W1, s.trialWeight);
    } else {
      // No increase: nothing to search.
      if (vUsable) row.value = QStringLiteral("0");
      memory.SpeedIncrease = 0;
      s.bracket(s.trialWeight, s.trialWeight);
      s.v = Sng(kSpeedIncreaseTarget);
    }
    return true;
  }
  if (begins(U, "2ND SEG") && ctx.ReqGradient > 0) {
    s.kind = SearchKind::SecondSegment;
    s.dir = -1;
    s.target = ctx.ReqGradient;
    if (!vUsable || v <= s.target) {
      row.name = QStringLiteral("Max Wgt 2nd Seg");
      s.bracket(ctx.W1, s.trialWeight);
    } else {
      s.bracket(s.trialWeight, ctx.W2);
    }
    return true;
  }
  if ((begins(U, "MAX WGT FINAL SEG") || begins(U, "MAX WGT ENROUTE")) && ctx.PathGradient > 0) {
    s.kind = SearchKind::FinalSegment;
    s.dir = -1;
    s.target = ctx.PathGradient;
    // The row ran at the entered weight: searched up to the maximum
    // take-off weight from there when it met the gradient, else down.
    const double entered = evaluatedWeight(eval);
    if (!vUsable || v > 100 || v < s.target || entered < 0)
      s.bracket(ctx.W1, ctx.W2);
    else
      s.bracket(std::min(entered, ctx.W2), ctx.W2);
    s.trialWeight = ctx.W2;
    return true;
  }
  if ((begins(U, "CLIMB GRADIENT") || begins(U, "REF CLIMB GRAD")) && ctx.ReqGradient > 0) {
    s.kind = SearchKind::ClimbGradient;
    s.dir = -1;
    s.target = ctx.ReqGradient;
    if (!vUsable || v < s.target) {
      row.name = QStringLiteral("Max Wgt Path");
      s.bracket(ctx.W1, s.trialWeight);
    } else {
      s.bracket(s.trialWeight, ctx.W2);
    }
    return true;
  }
  return false;
}

// Halves the weight bracket until it is at most 100 lb wide.
void bisectWeight(Search& s, const RowTexts& row, const RowEvaluation& eval, const SearchContext& ctx,
                  const ChainEvaluator& evaluate) {
  while (double(s.v) != s.target && s.trialWeight > 0 && s.upper > s.lower + kWeightResolutionLb &&
         row.name != QLatin1String("Max Wgt BFL") && !row.name.startsWith(QLatin1String("Acceleration"))) {
    if (s.target == 100) {
      s.trialWeight = s.upper = s.lower = ctx.W1;
    } else {
      s.trialWeight = (s.upper + s.lower) / 2;
    }
    s.v = evaluateAtWeight(s, eval, evaluate, s.trialWeight);
    if (s.withinLimit(s.v)) {
      s.lower = s.trialWeight;
      s.bestPass = std::max(s.bestPass, s.trialWeight);
    } else {
      s.upper = s.trialWeight;
    }
  }
}

// The weight the row reports: the heaviest found within the limit; when no
// evaluation was within it, the lower end of the bracket is tried; -1 when
// that fails too.
double reportedWeight(Search& s, const RowEvaluation& eval, const ChainEvaluator& evaluate) {
  if (s.bestPass >= 0) return s.bestPass;
  if (s.lower > 0 && s.withinLimit(evaluateAtWeight(s, eval, evaluate, s.lower))) return s.lower;
  return -1;
}

// MAX WGT BFL: the shortest field length, from 3000 ft in 100 ft steps,
// whose chart maximum weight reaches the weight to be flown.
bool stepFieldLength(Search& s, SearchOutcome& out, const RowTexts& row, const RowEvaluation& eval,
                     const SearchContext& ctx, const ChainEvaluator& evaluate) {
  out.FieldLen = ctx.RwyLength;
  if (eval.result.value == kNoResult) return false;
  const int axis = eval.runwayLengthAxis;
  s.upper = ctx.RwyLength;
  s.lower = kFieldLengthStartFt;
  s.v = 0;
  bool reached = false;
  while (axis >= 0 && axis < kStepInputCount && (s.v < s.target || s.v == kNoResult) && s.upper > s.lower &&
         row.name == QLatin1String("Max Wgt BFL")) {
    out.FieldLen = s.lower;
    s.request.stepInput[std::size_t(axis)] = Sng(out.FieldLen);
    ++s.trials;
    s.v = evaluate(s.request).value;
    reached = s.v != kNoResult && s.v >= s.target;
    s.lower += kFieldLengthStepFt;
  }
  // Not reached below the runway length: the row's own result, at the
  // runway length, is the one that meets the weight.
  if (!reached) out.FieldLen = ctx.RwyLength;
  return true;
}

SearchOutcome assumedTemperature(RowTexts& row, const RowEvaluation& eval, const SearchContext& ctx,
                                 const ChainEvaluator& evaluate) {
  SearchOutcome out;
  out.searched = true;
  out.kind = SearchKind::AssumedTemperature;
  out.FieldLen = ctx.RwyLength;
  const double target = ctx.RwyLength;
  Single v = eval.result.value;
  double upper, lower, best = 0;
  bool haveBest = false;
  // A distance that just fits at the OAT makes the OAT itself within.
  if (v <= target) {
    upper = kAssumedTempCeiling;
    lower = ctx.oatInput;
    best = lower;
    haveBest = true;
  } else {
    upper = ctx.oatInput;
    lower = kAssumedTempFloor;
  }
  const int axis = eval.assumedTempAxis;
  if (axis < 0 || axis >= kStepInputCount) {
    out.unreachable = true;
  } else {
    ChartRequest q = eval.request;
    auto at = [&](double t) {
      q.stepInput[std::size_t(axis)] = Sng(t);
      ++out.trials;
      return evaluate(q).value;
    };
    // The bracket stays in double: an OAT beyond what a Single holds
    // would otherwise make every later trial infinite and never close.
    while (double(v) != target && upper > lower + kTemperatureResolution) {
      const double mid = (upper + lower) / 2;
      const double trial = std::isfinite(Sng(mid)) ? double(Sng(mid)) : mid;
      v = at(trial);
      if (v > target) {  // no chart result counts as too long
        upper = trial;
      } else {
        lower = trial;
        best = trial;
        haveBest = true;
      }
    }
    if (!haveBest && at(lower) <= target) {
      best = lower;
      haveBest = true;
    }
    out.unreachable = !haveBest;
  }
  // The row now shows a temperature: the chart's distance unit would read
  // wrongly and, in metric units, turn the temperature into metres.
  row.unit.clear();
  if (out.unreachable) {
    row.value = notAvailableText();
    return out;
  }
  out.SearchTrial = Sng(best);
  row.value = Format(out.SearchTrial, "#.0");
  out.assumedTempSlot = true;
  return out;
}

}  // namespace

bool isSearchRow(const QString& rowName, const QString& resultText, const SearchContext& ctx) {
  const QString& U = rowName;
  const bool runway = ctx.RwyLength > 0;
  const bool gradient = ctx.ReqGradient > 0;
  if ((begins(U, "BFL") || begins(U, "ASSUMED TEMP.") || begins(U, "T/O DIST") ||
       begins(U, "BAL FLD LGTH") || begins(U, "MAX WGT BFL")) && runway)
    return true;
  if (begins(U, "ACCEL") && !UCaseEndsWith(U, QLatin1String("GO")) && runway) return true;
  if ((begins(U, "2ND SEG") || begins(U, "ENROUTE SEG") || begins(U, "CLIMB GRADIENT")) && gradient)
    return true;
  if (begins(U, "REF CLIMB GRAD") && gradient && resultText != invalidText()) return true;
  if (begins(U, "SPEED INCR")) return true;
  return (begins(U, "MAX WGT FINAL SEG") || begins(U, "MAX WGT ENROUTE")) && ctx.PathGradient > 0;
}

SearchOutcome runRowSearch(RowTexts& row, const RowEvaluation& eval, const SearchContext& ctx,
                           SearchMemory& memory, const ChainEvaluator& evaluate) {
  // A row without its chart has nothing to search with.
  if (eval.chartMissing || !isSearchRow(row.name, row.value, ctx)) return {};
  const QString U = row.name;
  if (begins(U, "ASSUMED TEMP.")) return assumedTemperature(row, eval, ctx, evaluate);

  Search s(eval.request);
  s.v = eval.result.value;
  SearchOutcome out;
  out.searched = true;

  if (begins(U, "MAX WGT BFL")) {
    s.kind = SearchKind::MaxWeightBfl;
    s.target = ctx.grossWeightInput > 0 ? ctx.grossWeightInput : ctx.W2;
    if (Val(row.value) < s.target) s.target = Val(row.value);
  }
  s.trialWeight = startingWeight(eval, ctx);
  const double entered = evaluatedWeight(eval);
  const RowTexts own = row;
  if (s.kind != SearchKind::MaxWeightBfl && !setUpKind(s, row, eval, ctx, memory)) return {};
  // A chart that takes no weight gives every trial the same result: no
  // weight could be named its maximum. (The speed-increase row keeps its
  // own rules: its increase is offered by the row's own result.)
  if (entered < 0 && s.kind != SearchKind::MaxWeightBfl && s.kind != SearchKind::SpeedIncrease) {
    row = own;
    return {};
  }
  if (entered >= 0 && s.withinLimit(s.v) && entered <= s.upper) s.bestPass = entered;
  out.kind = s.kind;

  bool found = true;
  if (s.kind == SearchKind::MaxWeightBfl) {
    found = stepFieldLength(s, out, row, eval, ctx, evaluate);
  } else if (s.kind != SearchKind::SpeedIncrease || row.name == QLatin1String("Max Wgt w/10% Inc.")) {
    bisectWeight(s, row, eval, ctx, evaluate);
    s.trialWeight = reportedWeight(s, eval, evaluate);
    found = s.trialWeight >= 0;
    out.reportsWeight = found;
  }
  out.trials = s.trials;
  out.TrialWeight = std::max(0.0, s.trialWeight);
  if (!found) {
    out.unreachable = true;
    // A balanced field longer than the runway is still its maximum-weight
    // line, the line that limits the flight, as when a weight is found.
    if (s.kind == SearchKind::BalancedField && Val(row.value) > ctx.RwyLength)
      row.name = QStringLiteral("Max Wgt BFL");
    row.value = invalidText();
    row.unit.clear();
    return out;
  }
  ReverseFlg({s.kind, out.TrialWeight, out.FieldLen, ctx.RwyLength, ctx.ReqGradient, ctx.PathGradient, ctx.metric},
             row);
  return out;
}

}  // namespace xev
