// One step of a chart: bracketing of the points and interpolation of a curve.
#include "performance/engine/stepreader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "performance/engine/chartconstants.h"

namespace xev {

namespace {

// Distances are compared after rounding to single precision: the
// difference of two Singles taken in single precision is their exact
// difference rounded once, as the difference taken in double precision and
// then rounded to a Single is.
Single dist(Single a, Single b) { return std::fabs(a - b); }

bool found(const BracketPoint& p) { return std::fabs(p.y) != kBracketUnset; }

// One side of a curve's bracket: the nearest column at or below the target
// X (lower) or at or above it (upper), with its points nearest below and
// above the target Y; a fresh column starts from the side's unset Y.
template <bool Lower>
struct Side {
  static BracketPoint& below(CurveBracket& b) { return Lower ? b.lowerBelow : b.upperBelow; }
  static BracketPoint& above(CurveBracket& b) { return Lower ? b.lowerAbove : b.upperAbove; }
  static constexpr Single unsetY = Lower ? -kBracketUnset : kBracketUnset;
  static bool holds(Single x, Single tx) { return Lower ? x <= tx : x >= tx; }
};

void orderByZ(BracketPoint& below, BracketPoint& above) {
  if (found(below) && found(above) && below.z > above.z) {
    std::swap(below.y, above.y);
    std::swap(below.z, above.z);
  }
}

// A column value at the target Y from its two points and their end values.
double columnValue(const BracketPoint& a, double ea, const BracketPoint& b, double eb, Single y,
                   Single whenFlat) {
  if (b.y == a.y) return whenFlat;
  return ea + (eb - ea) * (double(y) - a.y) / (double(b.y) - a.y);
}

// The first of [first, last) for which `before` is false, the range being
// ordered so that it is true up to some point and false from there on (as
// std::partition_point). A chart's columns and a column's points are few:
// up to a handful they are stepped through, beyond that bisected.
template <typename T, typename Before>
[[gnu::always_inline]] inline const T* partitionPoint(const T* first, const T* last, Before before) {
  constexpr std::ptrdiff_t kStepped = 8;
  if (last - first > kStepped) return std::partition_point(first, last, before);
  while (first != last && before(*first)) ++first;
  return first;
}

// The brackets of a step's curves 1..4.
struct StepBrackets {
  std::array<CurveBracket, 4> curve;
  CurveBracket& operator[](int a) { return curve[static_cast<std::size_t>(a - 1)]; }
  const CurveBracket& operator[](int a) const { return curve[static_cast<std::size_t>(a - 1)]; }
};

const ChartPoint& pointAt(const ChartRecords& chart, int i) {
  return chart.points[static_cast<std::size_t>(i)];
}

// The points of a column whose Ys rise in file order, weighed by their Y as
// one by one: the last point at the target Y stands for both sides; else
// the nearest below is the first of the points at the least rounded
// distance (distances only fall towards the target, and an equal one never
// replaces), the nearest above the first point above (they only grow).
[[gnu::always_inline]] inline void bracketRisingColumn(BracketPoint& below, Single& belowDist, BracketPoint& above, Single& aboveDist, Single y,
                         const PointXYZ* pts, int n) {
  const int at = static_cast<int>(partitionPoint(pts, pts + n, [y](const PointXYZ& p) { return p.y < y; }) - pts);
  if (at < n && pts[at].y == y) {
    below = above = pts[at];
    belowDist = aboveDist = dist(y, y);
    return;
  }
  if (at > 0) {
    int first = at - 1;
    const Single least = dist(y, pts[first].y);
    while (first > 0 && dist(y, pts[first - 1].y) == least) --first;
    if (least < belowDist) {
      below = pts[first];
      belowDist = least;
    }
  }
  if (at < n) {
    const Single d = dist(y, pts[at].y);
    if (d < aboveDist) {
      above = pts[at];
      aboveDist = d;
    }
  }
}

// Offers one column to a side: the points [0, n), all of one X, in file
// order. The first may start the column afresh (unless a nearer one is
// held); each is then weighed by its Y alone, as offering them one by one
// does.
template <bool Lower>
[[gnu::always_inline]] inline void offerColumn(CurveBracket& b, Single y, const PointXYZ* pts, int n, bool rising) {
  using S = Side<Lower>;
  const Single tx = b.targetX;
  const Single x = pts[0].x;
  if (!S::holds(x, tx)) return;
  const Single dx = dist(tx, x);
  const Single held = dist(tx, S::below(b).x);
  if (!(dx <= held)) return;
  BracketPoint below = S::below(b);
  BracketPoint above = S::above(b);
  if (dx < held) {  // a nearer column starts afresh
    below = {x, S::unsetY, 0};
    above = below;
  }
  Single belowDist = dist(y, below.y);
  Single aboveDist = dist(y, above.y);
  if (rising) {
    bracketRisingColumn(below, belowDist, above, aboveDist, y, pts, n);
    S::below(b) = below;
    S::above(b) = above;
    return;
  }
  for (int i = 0; i < n; ++i) {
    const PointXYZ p = pts[i];
    if (y > p.y) {
      const Single d = dist(y, p.y);
      if (d < belowDist) {
        below = p;
        belowDist = d;
      }
    } else if (y < p.y) {
      const Single d = dist(y, p.y);
      if (d < aboveDist) {
        above = p;
        aboveDist = d;
      }
    } else if (y == p.y) {  // a point at the target Y stands for both sides
      below = p;
      above = below;
      belowDist = aboveDist = dist(y, p.y);
    }
  }
  S::below(b) = below;
  S::above(b) = above;
}

void offerRecords(CurveBracket& b, Single y, const ChartRecords& chart, const LabelRun& run) {
  for (int i = run.begin; i < run.end; ++i) FindPoints(b, y, pointAt(chart, i));
}

// Offers a run's records to a curve's bracket. Of the records offered to a
// side, only those of the column nearest the target X decide it: the first
// of them starts the column afresh and every farther one is passed over.
// So only that column is offered, found among the run's columns in the
// step-scan index (in X order). Where a column farther along lies at the
// same rounded distance, the file order of the two decides: then, as for a
// run without an X order or a target that is not a finite number, every
// record is offered in file order.
[[gnu::always_inline]] inline void offerIndexedRun(CurveBracket& b, Single y, const ChartRecords& chart, int r) {
  const LabelRun& run = chart.runs[static_cast<std::size_t>(r)];
  const Single tx = b.targetX;
  const StepScanIndex& scan = chart.stepScan;
  if (!run.xOrdered || !std::isfinite(tx)) {
    offerRecords(b, y, chart, run);
    return;
  }
  const RunColumn* first = scan.columns.data() + scan.runColumns[static_cast<std::size_t>(r)];
  const RunColumn* last = scan.columns.data() + scan.runColumns[static_cast<std::size_t>(r) + 1];
  const RunColumn* beyond = partitionPoint(first, last, [tx](const RunColumn& c) { return !(tx < c.x); });
  const RunColumn* lower = beyond != first ? beyond - 1 : nullptr;
  const RunColumn* upper = lower && lower->x == tx ? lower : (beyond != last ? beyond : nullptr);
  // Distances only grow away from the target: only the column beyond the
  // nearest one of a side can tie with it, and then file order decides.
  if ((lower && lower != first && dist(tx, lower[-1].x) == dist(tx, lower->x)) ||
      (upper && upper + 1 != last && dist(tx, upper[1].x) == dist(tx, upper->x))) {
    offerRecords(b, y, chart, run);
    return;
  }
  const PointXYZ* xyz = chart.xyzByX.data();
  if (lower) offerColumn<true>(b, y, xyz + lower->begin, lower->end - lower->begin, lower->rising);
  if (upper) offerColumn<false>(b, y, xyz + upper->begin, upper->end - upper->begin, upper->rising);
}

// The runs of `pair` on `page`, as a range of StepScanIndex::pairRuns: a
// pair's runs are in file order, so their pages rise (and they are few).
[[gnu::always_inline]] inline std::pair<const int*, const int*> runsOnPage(const StepScanIndex& scan, const LabelPairRuns* pair, int page) {
  if (!pair) return {nullptr, nullptr};
  const int* first = scan.pairRuns.data() + pair->begin;
  const int* last = scan.pairRuns.data() + pair->end;
  const int* pages = scan.runPage.data();
  while (first != last && pages[*first] < page) ++first;
  const int* end = first;
  while (end != last && pages[*end] == page) ++end;
  return {first, end};
}

// Offers the runs of a curve on one page in file order: curve 1 takes the
// unlabelled runs and those of its own label pair, interleaved as the file
// has them.
[[gnu::always_inline]] inline void offerCurveRuns(CurveBracket& b, Single y, const ChartRecords& chart, std::pair<const int*, const int*> own,
                    std::pair<const int*, const int*> unlabelled) {
  auto [a, aEnd] = own;
  auto [u, uEnd] = unlabelled;
  while (a != aEnd || u != uEnd) {
    const bool fromOwn = u == uEnd || (a != aEnd && *a < *u);
    offerIndexedRun(b, y, chart, fromOwn ? *a++ : *u++);
  }
}

// The scan of a step through the step-scan index (pages in order): it reads
// the runs up to and with the first beyond page + 1, so the highest class it
// meets is that of the latest pair whose first run lies there, and it offers
// every run of the page.
void scanIndexed(const ChartRecords& chart, int page, Single y, const RunClasses& classes, int entryPage,
                 StepBrackets& bracket, StepReading& out) {
  const StepScanIndex& scan = chart.stepScan;
  out.lastPageRead = entryPage;
  if (scan.runPage.empty() || entryPage > page + 1) return;
  const int n = static_cast<int>(scan.runPage.size());
  const int stop =
      static_cast<int>(std::upper_bound(scan.runPage.begin(), scan.runPage.end(), page + 1) - scan.runPage.begin());
  const int last = stop < n ? stop : n - 1;
  out.lastPageRead = scan.runPage[static_cast<std::size_t>(last)];
  for (int cls = 4; cls >= 1 && out.maxCurve == 1; --cls) {
    const LabelPairRuns* pair = classes.runsOf(cls);
    if (pair && scan.pairRuns[static_cast<std::size_t>(pair->begin)] <= last) out.maxCurve = cls;
  }
  offerCurveRuns(bracket[1], y, chart, runsOnPage(scan, classes.runsOf(1), page),
                 runsOnPage(scan, classes.runsOf(0), page));
  for (int cls = 2; cls <= 4; ++cls)
    offerCurveRuns(bracket[cls], y, chart, runsOnPage(scan, classes.runsOf(cls), page), {});
}

}  // namespace

RunClasses::RunClasses(const ChartRecords& chart, const CurveLabels& labels)
    : chart_(chart),
      majorOne_(labelIndex(chart.majorValues, labels.majorOne.empty, labels.majorOne.value)),
      majorTwo_(labelIndex(chart.majorValues, labels.majorTwo.empty, labels.majorTwo.value)),
      minorOne_(labelIndex(chart.minorValues, labels.minorOne.empty, labels.minorOne.value)),
      minorTwo_(labelIndex(chart.minorValues, labels.minorTwo.empty, labels.minorTwo.value)) {
  const StepScanIndex& scan = chart.stepScan;
  if (!scan.covers(chart.runs.size())) return;
  // A run belongs to the first class whose pair it carries, and the
  // unlabelled runs to class 0 whatever the labels: a class whose pair is
  // that of an earlier one has no runs.
  const bool unlabelledOne = majorOne_ == -1, unlabelledTwo = majorTwo_ == -1;
  const bool sameMajor = majorOne_ == majorTwo_, sameMinor = minorOne_ == minorTwo_;
  pairOf_[0] = scan.find(-1, -1);
  pairOf_[1] = unlabelledOne && minorOne_ == -1 ? nullptr : scan.find(majorOne_, minorOne_);
  pairOf_[2] = sameMinor || (unlabelledOne && minorTwo_ == -1) ? nullptr : scan.find(majorOne_, minorTwo_);
  pairOf_[3] = sameMajor || (unlabelledTwo && minorOne_ == -1) ? nullptr : scan.find(majorTwo_, minorOne_);
  pairOf_[4] = sameMajor || sameMinor || (unlabelledTwo && minorTwo_ == -1) ? nullptr
                                                                            : scan.find(majorTwo_, minorTwo_);
}

void FindPoints(CurveBracket& b, Single y, const ChartPoint& p) {
  const PointXYZ xyz{p.x, p.y, p.z};
  offerColumn<true>(b, y, &xyz, 1, false);
  offerColumn<false>(b, y, &xyz, 1, false);
}

namespace {

// curveResult on a bracket the caller keeps, made in line where a step reads
// its curves: one curve's divisions then run while the next curve's are
// fetched, instead of across a call.
[[gnu::always_inline]] inline Single readCurve(const CurveBracket& bracket, Single y, int curve) {
  CurveBracket b = bracket;
  BracketPoint& lb = b.lowerBelow;
  BracketPoint& la = b.lowerAbove;
  BracketPoint& ub = b.upperBelow;
  BracketPoint& ua = b.upperAbove;
  // A lower column without a point on either side (no record reached the
  // curve, as for the curves of a page it has no labels on) stays so through
  // the hold and the borrowing below: no result.
  if (lb.y == -kBracketUnset && la.y == -kBracketUnset) return kNoResult;
  // Hold: the upper major curve is read flat beyond its last point.
  if (curve >= 3) {
    if (found(lb) && !found(la)) la = lb;
    if (found(ub) && !found(ua)) ua = ub;
    if (found(la) && !found(lb)) lb = la;
    if (found(ua) && !found(ub)) ub = ua;
  }
  orderByZ(lb, la);
  orderByZ(ub, ua);

  // Borrow a missing side's Y from the other column; the column is then read
  // flat at its own value over that span.
  double eUA = ua.z, eUB = ub.z, eLA = la.z, eLB = lb.z;
  if (ua.y == kBracketUnset && ub.y != kBracketUnset && la.y != -kBracketUnset) {
    ua.y = la.y;
    ua.z = la.z;
    eUA = ub.z;
  }
  if (ub.y == kBracketUnset && ua.y != kBracketUnset && lb.y != -kBracketUnset) {
    ub.y = lb.y;
    ub.z = lb.z;
    eUB = ua.z;
  }
  if (la.y == -kBracketUnset && lb.y != -kBracketUnset && ua.y != kBracketUnset) {
    la.y = ua.y;
    la.z = ua.z;
    eLA = lb.z;
  }
  if (lb.y == -kBracketUnset && la.y != -kBracketUnset && ub.y != kBracketUnset) {
    lb.y = ub.y;
    lb.z = ub.z;
    eLB = la.z;
  }

  const Single upperZ = Sng(columnValue(ub, eUB, ua, eUA, y, ua.z));
  const Single lowerZ = Sng(columnValue(lb, eLB, la, eLA, y, lb.z));

  if (lb.y == -kBracketUnset || ub.y == kBracketUnset || la.y == -kBracketUnset ||
      ua.y == kBracketUnset)
    return kNoResult;
  if (upperZ != lowerZ && ub.x != lb.x && b.targetX != lb.x) {
    const Single v = Sng(double(lowerZ) + (double(upperZ) - lowerZ) * (double(b.targetX) - lb.x) /
                                              (double(ub.x) - lb.x));
    if (v < std::min(lowerZ, upperZ) || v > std::max(lowerZ, upperZ)) return kNoResult;
    return v;
  }
  return lowerZ;
}

}  // namespace

Single curveResult(CurveBracket b, Single y, int curve) { return readCurve(b, y, curve); }

int curveClass(const ChartRecords& chart, const ChartPoint& p, const CurveLabels& l) {
  const QString& major = chart.majorText(p);
  const QString& minor = chart.minorText(p);
  if (major.isEmpty() && minor.isEmpty()) return 0;
  const bool majorOne = l.majorOne.matches(major, p.majorValue);
  const bool majorTwo = l.majorTwo.matches(major, p.majorValue);
  const bool minorOne = l.minorOne.matches(minor, p.minorValue);
  const bool minorTwo = l.minorTwo.matches(minor, p.minorValue);
  if (majorOne && minorOne) return 1;
  if (majorOne && minorTwo) return 2;
  if (majorTwo && minorOne) return 3;
  if (majorTwo && minorTwo) return 4;
  return 5;
}

CurvePrecision curvePrecisionFor(const QString& rowName) {
  // Every row is evaluated, most of them many times: a name that cannot
  // begin with one of the prefixes is told by its first letter.
  const char16_t first = rowName.isEmpty() ? u'\0' : rowName.front().unicode();
  if (first != u'A' && first != u'E' && first != u'F' && first != u'V') return CurvePrecision::OneDecimal;
  return BeginsWithAny(rowName, {QLatin1String("Acceleration"), QLatin1String("Accel at Brake"),
                                 QLatin1String("EPR"), QLatin1String("Flex"), QLatin1String("V1/Vr")})
             ? CurvePrecision::ThreeDecimals
             : CurvePrecision::OneDecimal;
}

namespace {

// The curves' values as the chain reads them; a curve no point reached has
// none, without weighing its bracket.
void readCurves(const StepBrackets& bracket, Single y, CurvePrecision precision, StepReading& out) {
  for (int a = 1; a <= out.maxCurve; ++a) {
    const CurveBracket& b = bracket[a];
    const bool reached = b.lowerBelow.y != -kBracketUnset || b.lowerAbove.y != -kBracketUnset;
    out.curveValue[std::size_t(a)] = reached ? curveValueAsRead(readCurve(b, y, a), precision) : kNoResult;
  }
}

}  // namespace

StepReading calculatenextpoint(const ChartRecords& chart, int page, const std::array<Single, 5>& targetX,
                               Single y, const RunClasses& classes, int entryPage, CurvePrecision precision) {
  StepBrackets bracket{{CurveBracket(targetX[1]), CurveBracket(targetX[2]), CurveBracket(targetX[3]),
                        CurveBracket(targetX[4])}};

  StepReading out;
  if (chart.stepScan.covers(chart.runs.size())) {
    scanIndexed(chart, page, y, classes, entryPage, bracket, out);
    readCurves(bracket, y, precision, out);
    return out;
  }
  const bool columnsIndexed = chart.stepScan.runColumns.size() == chart.runs.size() + 1;
  int ptPage = entryPage;
  // The scan reads from the start through the first record beyond page + 1;
  // all records of a run share their page and labels.
  for (int r = 0; r < static_cast<int>(chart.runs.size()); ++r) {
    const LabelRun& run = chart.runs[static_cast<std::size_t>(r)];
    if (ptPage > page + 1) break;
    const int cls = classes.of(r);
    ptPage = run.page;
    if (cls != 5) out.maxCurve = std::max(out.maxCurve, cls);
    if (run.page > page + 1) break;  // only its first record was read
    if (cls == 5 || run.page != page) continue;
    CurveBracket& b = bracket[cls == 0 ? 1 : cls];
    if (columnsIndexed)
      offerIndexedRun(b, y, chart, r);
    else
      offerRecords(b, y, chart, run);
  }
  out.lastPageRead = ptPage;
  readCurves(bracket, y, precision, out);
  return out;
}

}  // namespace xev
