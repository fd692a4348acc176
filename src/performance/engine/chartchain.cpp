// The step chain and the combination of the family curves.
#include "performance/engine/chartchain.h"

#include <algorithm>

#include "performance/engine/stepreader.h"
#include "platform/vberror.h"

namespace xev {

namespace {

// Counted per thread: a count shared by threads takes a locked add at every
// evaluation, a good part of a light evaluation's time.
thread_local std::uint64_t evaluations = 0;

// The chain's step count as a whole number; 0 for a count the chain cannot
// run (none, negative, or more steps than a record has axes for).
int chainSteps(double stepCount) {
  if (!(stepCount >= 0.5 && stepCount < kMaxChainSteps + 0.5)) return 0;
  // CInt within that range: to the nearest whole number, a half to the even
  // one (0.5 gives 0).
  const int whole = static_cast<int>(stepCount);
  const double fraction = stepCount - whole;
  return whole + ((fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) ? 1 : 0);
}

// What the combination of a family's two curves reads of its brackets,
// which stay as they are through the chain: their labels' texts are
// compared once instead of at every step.
struct Combination {
  bool missing = false;  // FamilyBracket::missing()
  bool oneLabel = false;  // FamilyBracket::oneLabel()
  double v0 = 0, v1 = 0, v2 = 0;  // the target's, the lower and the upper label's values
  explicit Combination(const FamilyBracket& f)
      : missing(f.missing()),
        oneLabel(f.oneLabel()),
        v0(f.label[0].value),
        v1(f.label[1].value),
        v2(f.label[2].value) {}
};

// Interpolation between the values a (at label 1) and b (at label 2) to the
// target label 0; no result when either side has none.
Single combineLabels(Single a, Single b, const Combination& f) {
  if (f.missing || a == kNoResult || b == kNoResult) return kNoResult;
  if (f.oneLabel || a == b) return a;
  return Sng(double(b) + (double(a) - b) * (f.v0 - f.v2) / (f.v1 - f.v2));
}

struct Combinations {
  Combination major, minor;
};

// The curve values of one step: c[1..4], and which curves no record of the
// scan belonged to (0 as values, but no result where a bracket needs them).
struct StepCurves {
  std::array<Single, 5> c{};
  unsigned present = 0;  // bit j: curve j was met
  Single usable(int j) const { return (present >> j & 1u) ? c[j] : kNoResult; }
};

// The step's result: curve 1, or the minor family combined (first step
// only) and the major family combined on the page that carries its labels
// (once per row).
Single combineFamilies(const StepCurves& s, bool marked, FamilyBrackets& fam, const Combinations& with) {
  Single lowerMajor = s.c[1];  // StepValue(0)
  Single upperMajor;           // StepValue(1)
  if (fam.minorFlag > 1) {
    lowerMajor = combineLabels(s.usable(1), s.usable(2), with.minor);
    upperMajor = combineLabels(s.usable(3), s.usable(4), with.minor);
    fam.minorFlag = 1;
  } else {
    upperMajor = (marked && fam.majorFlag > 1) ? s.usable(3) : s.c[1];
  }
  if (marked && fam.majorFlag > 1) {
    fam.majorFlag = 1;
    fam.minorFlag = 1;
    return combineLabels(lowerMajor, upperMajor, with.major);
  }
  return lowerMajor;
}

// The chain of `steps` steps (1..7) on records with their label runs.
ChainResult runChain(const ChartRequest& request, int steps, const ChartRecords& points, FamilyBrackets& fam);

}  // namespace

ChainResult CalcCharts(const ChartRequest& request, const ChartRecords& records,
                       FamilyBrackets fam) {
  // No step, or no point to start from: no result, never an earlier value.
  const int steps = chainSteps(request.stepCount);
  if (steps == 0 || records.points.empty()) return {};
  if (records.runs.empty()) {
    // Records filled by hand: their label runs are made here.
    ChartRecords scratch;
    return runChain(request, steps, withLabelRuns(records, scratch), fam);
  }
  return runChain(request, steps, records, fam);
}

namespace {

ChainResult runChain(const ChartRequest& request, int steps, const ChartRecords& points, FamilyBrackets& fam) {
  ChainResult out;
  std::array<Single, kStepInputCount> input = request.stepInput;
  std::array<Single, 5> sv{};
  for (int j = 1; j <= 4; ++j) sv[j] = input[0];
  const CurvePrecision precision = curvePrecisionFor(request.rowName);
  const CurveLabels labels{CurveLabel(fam.major.label[1].text, fam.major.label[1].value),
                           CurveLabel(fam.major.label[2].text, fam.major.label[2].value),
                           CurveLabel(fam.minor.label[1].text, fam.minor.label[1].value),
                           CurveLabel(fam.minor.label[2].text, fam.minor.label[2].value)};
  const RunClasses classes(points, labels);
  const Combinations combinations{Combination(fam.major), Combination(fam.minor)};
  // Names of the two rows with a step of their own, told apart from the
  // others by their first letter (an ASCII one other than S upper-cases to
  // no S) or their length before their texts are compared.
  const QString& row = request.rowName;
  const char16_t first = row.isEmpty() ? u'\0' : row.front().unicode();
  const bool speedIncrease = (first >= 0x80 || first == u'S' || first == u's') &&
                             LeftUCaseIs(row, 10, QLatin1String("SPEED INCR"));
  const bool assumedTemp = row.size() == 12 && first == u'A' && row == QLatin1String("Assumed Temp");
  int ptPage = points.points.front().page;

  for (int step = 1; step <= steps; ++step) {
    if (assumedTemp && step == 4) {
      // Step 4 of that chart reads axis 5 as X and the chained value as Y.
      const Single old = sv[1];
      for (int j = 1; j <= 4; ++j) sv[j] = input[4];
      input[4] = old;
    }
    const StepReading reading =
        calculatenextpoint(points, step, sv, input[static_cast<std::size_t>(step)], classes, ptPage,
                           precision);
    ptPage = reading.lastPageRead;
    ++out.stepsRead;

    // The reading leaves 0 for the curves above the highest it met.
    StepCurves s{reading.curveValue, ((2u << std::min(reading.maxCurve, 4)) - 1u) & ~1u};
    const bool lastStep = s.c[1] == kNoResult;
    // Curve 4 carries the previous step's result; a chart of one step has
    // none, and keeps its own curve 4 rather than another row's result.
    if (speedIncrease && step == steps && step > 1) {
      s.c[4] = sv[0];
      s.present |= 1u << 4;
    }
    out.curveValue = s.c;
    sv[0] = combineFamilies(s, fam.pageMarked(step, ptPage), fam, combinations);
    for (int j = 1; j <= 4; ++j) sv[j] = sv[0];
    if (lastStep) break;
  }
  out.value = sv[0];
  out.stepValue = sv;
  return out;
}

}  // namespace

std::uint64_t chartEvaluationCount() { return evaluations; }

ChainResult evaluateChartChain(const ChartRequest& request, const DigitisedChart& chart) {
  ++evaluations;
  if (!chart.usable()) return {};
  ChainResult out;
  // A family target that is no number the runtime can hold gives no result.
  if (resumeNext([&] { out = CalcCharts(request, chart.points, DiffISAcalc(request, chart.labelSource())); }) != 0)
    return {};
  return out;
}

}  // namespace xev
