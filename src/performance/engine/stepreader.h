// Reading one step of a chart (calculatenextpoint): up to four curves, each
// read at its own X and at the step's Y target by bracketing the target
// between the nearest columns at or below and at or above X, and within each
// column between the nearest points below and above Y (FindPoints).
#pragma once
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>

#include "performance/engine/chartconstants.h"
#include "performance/engine/chartpoints.h"

namespace xev {

// A point a curve's bracket holds (X, Y, Z as the chart's points).
using BracketPoint = PointXYZ;

// The four points that bracket one curve's target, reset for every step.
struct CurveBracket {
  Single targetX = 0;
  BracketPoint lowerBelow{-kBracketUnset, -kBracketUnset, 0};
  BracketPoint lowerAbove{kBracketUnset, -kBracketUnset, 0};
  BracketPoint upperBelow{-kBracketUnset, kBracketUnset, 0};
  BracketPoint upperAbove{kBracketUnset, kBracketUnset, 0};
  CurveBracket() = default;
  explicit CurveBracket(Single x) : targetX(x) {}
};

// Offers one point to a curve's bracket at the Y target y.
void FindPoints(CurveBracket& bracket, Single y, const ChartPoint& point);

// The value of one bracketed curve at Y target y (hold, order, borrow, the
// two column values and the X interpolation); kNoResult when a side is
// missing. `curve` is 1..4: only curves 3 and 4 hold a one-sided column.
Single curveResult(CurveBracket bracket, Single y, int curve);

// One bracket label, compared by value with the labels of the records: only
// whether its text is empty and its value count, so no copy of the text is
// kept (every evaluation makes four).
struct CurveLabel {
  bool empty = true;
  double value = 0;
  CurveLabel() = default;
  CurveLabel(QStringView t, double v) : empty(t.isEmpty()), value(v) {}
  bool matches(const QString& pointText, double pointValue) const {
    if (empty || pointText.isEmpty()) return empty && pointText.isEmpty();
    return pointValue == value;
  }
};

// The label pairs of the four curves of a step: curve 1 (major 1, minor 1),
// 2 (major 1, minor 2), 3 (major 2, minor 1), 4 (major 2, minor 2).
struct CurveLabels {
  CurveLabel majorOne, majorTwo, minorOne, minorTwo;
};

// Class of a record: 0 both labels empty, 1..4 the curve whose label pair it
// carries, 5 any other pair (ignored).
int curveClass(const ChartRecords& chart, const ChartPoint& p, const CurveLabels& labels);

// Rounding of the curve values: three decimals for acceleration, EPR, flex
// and V1/Vr rows, one decimal for all others.
enum class CurvePrecision { OneDecimal, ThreeDecimals };
CurvePrecision curvePrecisionFor(const QString& rowName);

// A curve value as the chain reads it back from its text: Val(Format(v,
// "0.#")) or Val(Format(v, "0.000")), a half rounded away from zero on the
// value as stored. Computed without the texts, which the chain never shows.
inline Single curveValueAsRead(Single v, CurvePrecision precision);

// Below this, the quotients of curveValueAsRead are read as products.
inline constexpr double kExactTenthsBelow = 67108864.0;  // 2^26

namespace detail {
// Round(x), a half away from zero, without the library call: truncation of a
// number below 2^52 is exact through a 64-bit integer, and x less its
// truncation is exact too. Larger numbers, infinities and NaN are whole
// already or stay as they are.
inline double roundHalfAway(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return x;
  const double t = static_cast<double>(static_cast<std::int64_t>(x));
  const double frac = x - t;
  if (frac >= 0.5) return t + 1.0;
  if (frac <= -0.5) return t - 1.0;
  return t == 0.0 ? std::copysign(0.0, x) : t;
}
}  // namespace detail

inline Single curveValueAsRead(Single v, CurvePrecision precision) {
  // A Single times 10 or 1000 is exact in double precision (24 + 10 bits), so
  // the half is found on the value as stored.
  const bool three = precision == CurvePrecision::ThreeDecimals;
  const double scale = three ? 1000.0 : 10.0;
  const double whole = detail::roundHalfAway(double(v) * scale);
  // A whole number below 2^26 divided by 10 or 1000 rounds to the same
  // Single as its product with 0.1 or 0.001 (the tests go through every
  // one): the product does not wait on the divider, which every curve of
  // every step would.
  if (std::fabs(whole) < kExactTenthsBelow) return Sng(whole * (three ? 0.001 : 0.1));
  return Sng(whole / scale);
}

struct StepReading {
  std::array<Single, 5> curveValue{};  // (1..4) the rounded curve values; 0 above maxCurve
  int maxCurve = 1;                    // highest curve met, 1 at least
  int lastPageRead = 0;                // page of the record that ended the scan
};

// The classes of a chart's runs under one set of labels: each label is found
// among the chart's label values once, and a run's class is then read from
// its label indexes (curveClass of its records). The runs of each class are
// found once as well, in the chart's step-scan index.
class RunClasses {
 public:
  RunClasses(const ChartRecords& chart, const CurveLabels& labels);
  int of(int run) const {
    const LabelRun& r = chart_.runs[static_cast<std::size_t>(run)];
    if (r.major == -1 && r.minor == -1) return 0;
    const bool majorOne = r.major == majorOne_;
    const bool majorTwo = r.major == majorTwo_;
    const bool minorOne = r.minor == minorOne_;
    const bool minorTwo = r.minor == minorTwo_;
    if (majorOne && minorOne) return 1;
    if (majorOne && minorTwo) return 2;
    if (majorTwo && minorOne) return 3;
    if (majorTwo && minorTwo) return 4;
    return 5;
  }
  // The runs of class `cls` (1..4; 0 the unlabelled runs), or none.
  const LabelPairRuns* runsOf(int cls) const { return pairOf_[static_cast<std::size_t>(cls)]; }

 private:
  const ChartRecords& chart_;
  // Label indexes: -1 an empty label (it matches an empty one), -2 a value
  // no label of the chart has.
  int majorOne_, majorTwo_, minorOne_, minorTwo_;
  std::array<const LabelPairRuns*, 5> pairOf_{};
};

// Reads page `page` for curves 1..4 at X targets targetX[1..4] and Y target
// y. `entryPage` is the page of the record that ended the previous step's
// scan: when it lies beyond page + 1 the step reads nothing. Curves above
// maxCurve are not read. `classes` are those of `labels` on this chart.
StepReading calculatenextpoint(const ChartRecords& chart, int page, const std::array<Single, 5>& targetX,
                               Single y, const RunClasses& classes, int entryPage, CurvePrecision precision);
inline StepReading calculatenextpoint(const ChartRecords& chart, int page, const std::array<Single, 5>& targetX,
                                      Single y, const CurveLabels& labels, int entryPage,
                                      CurvePrecision precision) {
  const RunClasses classes(chart, labels);
  return calculatenextpoint(chart, page, targetX, y, classes, entryPage, precision);
}

}  // namespace xev
