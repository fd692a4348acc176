// A chart evaluation reads its families, curves and steps through indexes
// made when the chart is read (label runs, the labels' values, the runs' X
// order). Pinned here against a reading of every record in file order by the
// rules themselves, kept as the reference: the family bracketing over the
// label records (texts and values, the exact hit on the first input, the
// pages that carry major labels), every step's curves, and the chain's
// combination of them, on random charts made to hit every tie (labels equal
// in value but spelled apart, labels that spell the missing-bracket texts,
// targets on a label, a separate label file) and on the demo charts. Every
// result must be the same to the last bit.
#include <QDir>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "chartfixtures.h"
#include "performance/engine/chartchain.h"
#include "performance/engine/stepreader.h"
#include "platform/vberror.h"

using namespace xev;

namespace {

namespace chainReference {

// --- family bracketing, record by record -----------------------------------

struct Brackets {
  std::array<QString, 3> major, minor;  // (1) lower, (2) upper
  std::array<double, 3> majorValue{}, minorValue{};
  int majorFlag = 1, minorFlag = 1;
  std::vector<double> labelPage;  // LabelPage(0..): p at p-1 for a labelled page

  double labelPageAt(int i) const { return i >= 0 && i < int(labelPage.size()) ? labelPage[std::size_t(i)] : 0; }
};

bool sameLabel(const QString& a, double av, const QString& b, double bv) {
  if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && b.isEmpty();
  return av == bv;
}

// One family over every record of the label source; the flag.
int bracket(bool major, const ChartRecords& source, Single firstX, double target, std::array<QString, 3>& label,
            std::array<double, 3>& value, std::vector<double>* labelPage) {
  int flag = 0;
  for (const ChartPoint& p : source.points) {
    const QString& text = major ? source.majorText(p) : source.minorText(p);
    if (text.isEmpty()) continue;
    const double m = major ? p.majorValue : p.minorValue;
    if (labelPage && p.page >= 1) {
      if (int(labelPage->size()) < p.page) labelPage->resize(std::size_t(p.page), 0.0);
      (*labelPage)[std::size_t(p.page - 1)] = p.page;
    }
    if (value[1] <= m && m <= target) {
      label[1] = text;
      value[1] = m;
      flag = 2;
    }
    if (target <= m && m <= value[2]) {
      label[2] = text;
      value[2] = m;
      flag = 2;
    }
    if (m == target && p.x == firstX) {
      label[1] = label[2] = text;
      value[1] = value[2] = m;
      return 1;
    }
  }
  return flag;
}

Brackets diffIsa(const ChartRequest& q, const ChartRecords& source) {
  Brackets b;
  const double majorTarget = ValComma(q.majorTarget);
  const double minorTarget = ValComma(q.minorTarget);
  if (q.majorName.isEmpty()) return b;
  b.major = {q.majorTarget, QStringLiteral("-999999"), QStringLiteral("999999")};
  b.majorValue = {majorTarget, -999999.0, 999999.0};
  b.labelPage = {-999999.0, 999999.0};
  b.minorValue[0] = minorTarget;
  if (!q.minorName.isEmpty()) {
    b.minor = {q.minorTarget, QStringLiteral("-999999"), QStringLiteral("999999")};
    b.minorValue = {minorTarget, -999999.0, 999999.0};
  }
  const Single firstX = q.stepInput[0];
  b.majorFlag = bracket(true, source, firstX, majorTarget, b.major, b.majorValue, &b.labelPage);
  b.minorFlag = q.minorName.isEmpty() ? 0 : bracket(false, source, firstX, minorTarget, b.minor, b.minorValue, nullptr);
  if (sameLabel(b.major[1], b.majorValue[1], b.major[2], b.majorValue[2])) b.majorFlag = 1;
  if (sameLabel(b.minor[1], b.minorValue[1], b.minor[2], b.minorValue[2])) b.minorFlag = 1;
  return b;
}

// --- one step, record by record -------------------------------------------

struct Label {
  QString text;
  double value;
  bool matches(const QString& t, double v) const {
    if (text.isEmpty() || t.isEmpty()) return text.isEmpty() && t.isEmpty();
    return v == value;
  }
};

// The curve a record belongs to: 0 unlabelled, 1..4 by its label pair, 5 none.
int classOf(const ChartRecords& chart, const ChartPoint& p, const Label& m1, const Label& m2, const Label& n1,
            const Label& n2) {
  const QString& major = chart.majorText(p);
  const QString& minor = chart.minorText(p);
  if (major.isEmpty() && minor.isEmpty()) return 0;
  const bool a = m1.matches(major, p.majorValue), b = m2.matches(major, p.majorValue);
  const bool c = n1.matches(minor, p.minorValue), d = n2.matches(minor, p.minorValue);
  if (a && c) return 1;
  if (a && d) return 2;
  if (b && c) return 3;
  if (b && d) return 4;
  return 5;
}

StepReading readStep(const ChartRecords& chart, int page, const std::array<Single, 5>& tx, Single y,
                     const Brackets& b, int entryPage, CurvePrecision precision) {
  const Label m1{b.major[1], b.majorValue[1]}, m2{b.major[2], b.majorValue[2]};
  const Label n1{b.minor[1], b.minorValue[1]}, n2{b.minor[2], b.minorValue[2]};
  return enginetest::recordscan::scanStep(
      chart, page, tx, y, [&](const ChartPoint& p) { return classOf(chart, p, m1, m2, n1, n2); }, entryPage, precision);
}

// --- the chain --------------------------------------------------------------

Single combine(Single a, Single b, const std::array<QString, 3>& label, const std::array<double, 3>& value) {
  const bool missing = label[2] == QLatin1String("999999") || label[1] == QLatin1String("-999999");
  if (missing || a == kNoResult || b == kNoResult) return kNoResult;
  if (sameLabel(label[1], value[1], label[2], value[2]) || a == b) return a;
  return Sng(double(b) + (double(a) - b) * (value[0] - value[2]) / (value[1] - value[2]));
}

ChainResult chain(const ChartRequest& q, const DigitisedChart& chart) {
  ChainResult out;
  if (!chart.usable()) return out;
  Brackets fam;
  try {
    fam = diffIsa(q, chart.labelSource());
  } catch (const VbError&) {
    return out;
  }
  const ChartRecords& points = chart.points;
  const int steps = q.stepCount >= 0.5 && q.stepCount < kMaxChainSteps + 0.5 ? CInt(q.stepCount) : 0;
  if (steps == 0 || points.points.empty()) return out;
  std::array<Single, kStepInputCount> input = q.stepInput;
  std::array<Single, 5> sv{};
  for (int j = 1; j <= 4; ++j) sv[std::size_t(j)] = input[0];
  const CurvePrecision precision = curvePrecisionFor(q.rowName);
  int ptPage = points.points.front().page;
  for (int step = 1; step <= steps; ++step) {
    if (q.rowName == QLatin1String("Assumed Temp") && step == 4) {
      const Single old = sv[1];
      for (int j = 1; j <= 4; ++j) sv[std::size_t(j)] = input[4];
      input[4] = old;
    }
    const StepReading r = readStep(points, step, sv, input[std::size_t(step)], fam, ptPage, precision);
    ptPage = r.lastPageRead;
    ++out.stepsRead;
    std::array<Single, 5> c{};
    std::array<bool, 5> absent{};
    for (int j = 1; j <= 4; ++j) {
      absent[std::size_t(j)] = j > r.maxCurve;
      c[std::size_t(j)] = absent[std::size_t(j)] ? 0 : r.curveValue[std::size_t(j)];
    }
    const bool last = c[1] == kNoResult;
    if (LeftUCaseIs(q.rowName, 10, QLatin1String("SPEED INCR")) && step == steps && step > 1) {
      c[4] = sv[0];
      absent[4] = false;
    }
    out.curveValue = c;
    auto usable = [&](int j) { return absent[std::size_t(j)] ? kNoResult : c[std::size_t(j)]; };
    const double mark = fam.labelPageAt(step - 1);
    const bool marked = mark == step || mark == ptPage - 1;
    Single lowerMajor = c[1], upperMajor;
    if (fam.minorFlag > 1) {
      lowerMajor = combine(usable(1), usable(2), fam.minor, fam.minorValue);
      upperMajor = combine(usable(3), usable(4), fam.minor, fam.minorValue);
      fam.minorFlag = 1;
    } else {
      upperMajor = (marked && fam.majorFlag > 1) ? usable(3) : c[1];
    }
    if (marked && fam.majorFlag > 1) {
      fam.majorFlag = fam.minorFlag = 1;
      sv[0] = combine(lowerMajor, upperMajor, fam.major, fam.majorValue);
    } else {
      sv[0] = lowerMajor;
    }
    for (int j = 1; j <= 4; ++j) sv[std::size_t(j)] = sv[0];
    if (last) break;
  }
  out.value = sv[0];
  out.stepValue = sv;
  return out;
}

}  // namespace chainReference

std::uint32_t chainBits(Single v) { return std::bit_cast<std::uint32_t>(v); }

::testing::AssertionResult sameChain(const ChartRequest& q, const DigitisedChart& chart) {
  const ChainResult want = chainReference::chain(q, chart);
  const ChainResult got = evaluateChartChain(q, chart);
  bool same = chainBits(want.value) == chainBits(got.value) && want.stepsRead == got.stepsRead;
  for (std::size_t j = 0; j < 5; ++j)
    same = same && chainBits(want.stepValue[j]) == chainBits(got.stepValue[j]) &&
           chainBits(want.curveValue[j]) == chainBits(got.curveValue[j]);
  if (same) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << q.rowName.toStdString() << " steps " << q.stepCount << " families [" << q.majorName.toStdString()
          << "=" << q.majorTarget.toStdString() << "]{" << q.minorName.toStdString() << "="
          << q.minorTarget.toStdString() << "} inputs";
  for (int k = 0; k < 4; ++k) failure << ' ' << q.stepInput[std::size_t(k)];
  failure << ": " << got.value << " after " << got.stepsRead << " steps (reference " << want.value << " after "
          << want.stepsRead << "), curves";
  for (std::size_t j = 1; j < 5; ++j) failure << ' ' << got.curveValue[j] << " (" << want.curveValue[j] << ')';
  return failure;
}

// Random charts whose labels, Xs, Ys and targets come from small sets, so
// that equal values, exact hits and spellings apart are the rule.
class RandomFamilyCharts {
 public:
  explicit RandomFamilyCharts(std::uint64_t seed) : rng_(seed) {}

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T>
  T from(const std::vector<T>& set) { return set[std::size_t(pick(0, int(set.size()) - 1))]; }

  ChartRecords records(bool labelsOnly) {
    ChartRecords r;
    r.status = ChartFileStatus::Ok;
    const int runs = pick(1, 10);
    int page = 1;
    for (int k = 0; k < runs; ++k) {
      if (pick(0, 3) == 0) page += pick(1, 2);
      const QString major = QString::fromLatin1(from(labels_));
      const QString minor = QString::fromLatin1(pick(0, 2) ? from(labels_) : "");
      const int columns = labelsOnly ? 1 : pick(1, 3);
      for (int c = 0; c < columns; ++c) {
        const float x = from(xs_);
        const int count = labelsOnly ? 1 : pick(1, 4);
        for (int i = 0; i < count; ++i)
          enginetest::addLabelledPoint(r, page, x, from(ys_), float(pick(-40, 60)) * 2.5f, major, minor);
      }
    }
    indexLabelRuns(r);
    return r;
  }

  DigitisedChart chart() {
    DigitisedChart c;
    c.points = records(false);
    if (pick(0, 3) == 0) c.labels = records(true);
    return c;
  }

  ChartRequest request() {
    ChartRequest q;
    q.rowName = QString::fromUtf8(from(rows_));
    q.stepCount = pick(0, 12) == 0 ? pick(-2, 16) * 0.5 + (pick(0, 3) == 0 ? 0.25 : 0) : pick(1, 3);
    for (int k = 0; k < kStepInputCount; ++k) q.stepInput[std::size_t(k)] = pick(0, 3) ? from(xs_) : from(ys_);
    if (pick(0, 3)) {
      q.majorName = QStringLiteral("W");
      q.majorTarget = QString::fromLatin1(from(targets_));
      if (pick(0, 1)) {
        q.minorName = QStringLiteral("T");
        q.minorTarget = QString::fromLatin1(from(targets_));
      }
    } else if (pick(0, 3) == 0) {
      q.minorName = QStringLiteral("T");  // a minor family without a major one is read as none
      q.minorTarget = QString::fromLatin1(from(targets_));
    }
    return q;
  }

 private:
  std::mt19937_64 rng_;
  std::vector<float> xs_{0, 0, 10, 20, 20, 30, 5, 15};
  std::vector<float> ys_{0, 10, 10, 20, 5, 15, 25};
  std::vector<const char*> labels_{"", "", "10", "10.0", "20", "20,0", "30", "-999999", "999999", "x",
                                   "-999999,0", "999999.0"};
  std::vector<const char*> targets_{"10", "15", "20", "20.0", "25", "30", "5", "35", "", "x", "999999",
                                    "-999999", "12,5", "1000000"};
  // The names of the two rows with steps of their own, as they are spelled
  // and as they are not: letter case, a long s that upper-cases to S, a
  // blank after.
  std::vector<const char*> rows_{"T/O Distance", "T/O Distance", "Speed Incr %", "Assumed Temp", "Acceleration Ht",
                                 "speed incr", "\u017Fpeed Incr", "Speed Inc", "assumed temp", "Assumed Temp "};
};

TEST(ChainReference, RandomFamilyChartsReadAsEveryRecordScanned) {
  RandomFamilyCharts random(20261216);
  for (int n = 0; n < 30000; ++n) {
    const DigitisedChart chart = random.chart();
    ASSERT_TRUE(sameChain(random.request(), chart)) << "chart " << n;
  }
}

// Every demo chart with families, at targets on, between and beyond its
// own labels and inputs at and between its own points.
TEST(ChainReference, DemoChartsReadAsEveryRecordScanned) {
  DataFiles files;
  const QString demo = testpaths::sourceDir() + QStringLiteral("/data/demo");
  enginetest::useFolder(files, demo);
  std::mt19937_64 rng(1216);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const QStringList names = QDir(demo).entryList({QStringLiteral("X*_[0-9][0-9].qtz")});
  ASSERT_GT(names.size(), 20);
  for (const QString& name : names) {
    const QString type = name.section(u'_', 0, 0);
    const int number = name.section(u'_', 1).left(2).toInt();
    const DigitisedChart chart = readDigitisedChart(files, type, number);
    ASSERT_TRUE(chart.usable()) << name.toStdString();
    const auto& pts = chart.points.points;
    for (int trial = 0; trial < 300; ++trial) {
      const ChartPoint& a = pts[pick(pts.size())];
      const ChartPoint& b = pts[pick(pts.size())];
      ChartRequest q;
      q.rowName = QStringLiteral("T/O Distance");
      q.stepCount = double(1 + pick(3));
      const int how = int(pick(3));
      q.stepInput[0] = how == 0 ? a.x : Sng((double(a.x) + b.x) / 2);
      for (std::size_t k = 1; k < 4; ++k) q.stepInput[k] = how == 0 ? a.y : Sng((double(a.y) + b.y) / 2);
      q.majorName = QStringLiteral("W");
      q.majorTarget = how == 2 ? QString::number((a.majorValue + b.majorValue) / 2) : chart.points.majorText(a);
      if (!chart.points.minorText(a).isEmpty()) {
        q.minorName = QStringLiteral("T");
        q.minorTarget = how == 1 ? QString::number((a.minorValue + b.minorValue) / 2) : chart.points.minorText(b);
      }
      ASSERT_TRUE(sameChain(q, chart)) << name.toStdString();
    }
  }
}

}  // namespace
