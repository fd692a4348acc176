// One step of a chart: bracketing of the points and interpolation of a curve.
#include "performance/engine/stepreader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "performance/engine/chartconstants.h"

namespace xev {

namespace {

// Distances are compared after rounding to single precision.
Single dist(Single a, Single b) { return Sng(std::fabs(double(a) - double(b))); }

bool found(const BracketPoint& p) { return std::fabs(p.y) != kBracketUnset; }

// One side of a curve's bracket: the nearest column at or below the target
// X (lower) or at or above it (upper), with its points nearest below and
// above the target Y.
struct Side {
  BracketPoint& below;
  BracketPoint& above;
  Single unsetY;  // the Y a fresh column starts from
  bool lower;
  bool holds(Single x, Single tx) const { return lower ? x <= tx : x >= tx; }
};

Side lowerSide(CurveBracket& b) { return {b.lowerBelow, b.lowerAbove, -kBracketUnset, true}; }
Side upperSide(CurveBracket& b) { return {b.upperBelow, b.upperAbove, kBracketUnset, false}; }

// Weighs a point of the side's column by its Y.
void offerY(const Side& s, Single y, const ChartPoint& p) {
  if (y > p.y && dist(y, p.y) < dist(y, s.below.y)) s.below = {p.x, p.y, p.z};
  if (y < p.y && dist(y, p.y) < dist(y, s.above.y)) s.above = {p.x, p.y, p.z};
  if (y == p.y) {  // a point at the target Y stands for both sides
    s.below = {p.x, p.y, p.z};
    s.above = {p.x, p.y, p.z};
  }
}

// Offers a point to one side; false when the point is not taken (on the
// other side, or farther than the column held).
bool offerToSide(const Side& s, Single tx, Single y, const ChartPoint& p) {
  if (!s.holds(p.x, tx) || !(dist(tx, p.x) <= dist(tx, s.below.x))) return false;
  if (dist(tx, p.x) < dist(tx, s.below.x)) {  // a nearer column starts afresh
    s.below = {p.x, s.unsetY, 0};
    s.above = {p.x, s.unsetY, 0};
  }
  offerY(s, y, p);
  return true;
}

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

// Case-sensitive, as QString::startsWith: every evaluation asks it of its
// row name, and most names differ in their first letter.
bool startsWithAny(const QString& name, std::initializer_list<const char*> prefixes) {
  for (const char* p : prefixes) {
    qsizetype i = 0;
    while (p[i] != 0 && i < name.size() && name[i].unicode() == static_cast<unsigned char>(p[i])) ++i;
    if (p[i] == 0) return true;
  }
  return false;
}

const ChartPoint& pointAt(const ChartRecords& chart, int i) {
  return chart.points[static_cast<std::size_t>(i)];
}

// Offers the records at positions [from, to) of the run's X order to a
// side: the column nearest the target X on that side. All of one X, they
// lie at one distance: the first may start the column afresh (unless a
// nearer one is held) and each is then weighed by its Y alone, in file
// order, as offering them one by one does. A span of several Xs (columns at
// the same rounded distance) holds records whose file order the X order
// lost: then the whole run is offered record by record.
void offerSpan(const Side& s, Single tx, Single y, const ChartRecords& chart, const LabelRun& run, int from,
               int to) {
  if (from == to) return;
  if (chart.xByX[static_cast<std::size_t>(from)] != chart.xByX[static_cast<std::size_t>(to - 1)]) {
    for (int i = run.begin; i < run.end; ++i) offerToSide(s, tx, y, pointAt(chart, i));
    return;
  }
  const auto byX = [&](int k) -> const ChartPoint& { return pointAt(chart, chart.byX[static_cast<std::size_t>(k)]); };
  if (!offerToSide(s, tx, y, byX(from))) return;
  for (int k = from + 1; k < to; ++k) offerY(s, y, byX(k));
}

// Offers a run's records to a curve's bracket. Of the records offered to a
// side, only those of the column nearest the target X decide it: the first
// of them starts the column afresh and every farther one is passed over.
// So only that column is offered, found by bisection over the run's X
// order. A run without an X order, or a target that is not a finite
// number, is offered record by record.
void offerRun(CurveBracket& b, Single y, const ChartRecords& chart, const LabelRun& run) {
  const Single tx = b.targetX;
  if (!run.xOrdered || !std::isfinite(tx) || chart.byX.size() != chart.points.size()) {
    for (int i = run.begin; i < run.end; ++i) FindPoints(b, y, pointAt(chart, i));
    return;
  }
  const Single* xs = chart.xByX.data();
  // Distances only grow away from the target: the nearest Xs of a side are
  // a span next to it.
  const int lowerEnd = static_cast<int>(std::upper_bound(xs + run.begin, xs + run.end, tx) - xs);
  if (lowerEnd > run.begin) {
    const Single d = dist(tx, xs[lowerEnd - 1]);
    int from = lowerEnd - 1;
    while (from > run.begin && (xs[from - 1] == xs[from] || dist(tx, xs[from - 1]) == d)) --from;
    offerSpan(lowerSide(b), tx, y, chart, run, from, lowerEnd);
  }
  const int upperBegin = static_cast<int>(std::lower_bound(xs + run.begin, xs + run.end, tx) - xs);
  if (upperBegin < run.end) {
    const Single d = dist(tx, xs[upperBegin]);
    int to = upperBegin + 1;
    while (to < run.end && (xs[to] == xs[to - 1] || dist(tx, xs[to]) == d)) ++to;
    offerSpan(upperSide(b), tx, y, chart, run, upperBegin, to);
  }
}

}  // namespace

void FindPoints(CurveBracket& b, Single y, const ChartPoint& p) {
  offerToSide(lowerSide(b), b.targetX, y, p);
  offerToSide(upperSide(b), b.targetX, y, p);
}

Single curveResult(CurveBracket b, Single y, int curve) {
  BracketPoint& lb = b.lowerBelow;
  BracketPoint& la = b.lowerAbove;
  BracketPoint& ub = b.upperBelow;
  BracketPoint& ua = b.upperAbove;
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

int curveClass(const ChartPoint& p, const CurveLabels& l) {
  if (p.major.isEmpty() && p.minor.isEmpty()) return 0;
  const bool majorOne = l.majorOne.matches(p.major, p.majorValue);
  const bool majorTwo = l.majorTwo.matches(p.major, p.majorValue);
  const bool minorOne = l.minorOne.matches(p.minor, p.minorValue);
  const bool minorTwo = l.minorTwo.matches(p.minor, p.minorValue);
  if (majorOne && minorOne) return 1;
  if (majorOne && minorTwo) return 2;
  if (majorTwo && minorOne) return 3;
  if (majorTwo && minorTwo) return 4;
  return 5;
}

CurvePrecision curvePrecisionFor(const QString& rowName) {
  return startsWithAny(rowName, {"Acceleration", "Accel at Brake", "EPR", "Flex", "V1/Vr"})
             ? CurvePrecision::ThreeDecimals
             : CurvePrecision::OneDecimal;
}

Single curveValueAsRead(Single v, CurvePrecision precision) {
  // A Single times 10 or 1000 is exact in double precision (24 + 10 bits), so
  // the half is found on the value as stored.
  const double scale = precision == CurvePrecision::ThreeDecimals ? 1000.0 : 10.0;
  return Sng(std::round(double(v) * scale) / scale);
}

StepReading calculatenextpoint(const ChartRecords& chart, int page, const std::array<Single, 5>& targetX,
                               Single y, const RunClasses& classes, int entryPage, CurvePrecision precision) {
  std::array<CurveBracket, 5> bracket{};
  for (int a = 1; a <= 4; ++a) bracket[a].targetX = targetX[a];

  StepReading out;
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
    offerRun(bracket[cls == 0 ? 1 : cls], y, chart, run);
  }
  out.lastPageRead = ptPage;

  for (int a = 1; a <= out.maxCurve; ++a)
    out.curveValue[a] = curveValueAsRead(curveResult(bracket[a], y, a), precision);
  return out;
}

}  // namespace xev
