// A step finds each run's nearest columns by bisection over the run's X
// order. Pinned here against the record-by-record scan it replaced, kept as
// the reference: on random charts made to hit every tie (duplicate Xs,
// columns at the same rounded distance, runs out of X order, a point at the
// target Y, Xs that are no number) and on every page of the demo charts,
// each step must read the same curve values to the last bit.
#include <QDir>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "chartfixtures.h"
#include "performance/engine/stepreader.h"

using namespace xev;

namespace {

// Every record of the page offered in file order.
StepReading scanStep(const ChartRecords& chart, int page, const std::array<Single, 5>& targetX, Single y,
                     const CurveLabels& labels, int entryPage, CurvePrecision precision) {
  return enginetest::recordscan::scanStep(
      chart, page, targetX, y, [&](const ChartPoint& p) { return curveClass(chart, p, labels); }, entryPage, precision);
}

std::uint32_t stepBits(Single v) { return std::bit_cast<std::uint32_t>(v); }

// Both readings of one step; false (with the difference) when they differ.
::testing::AssertionResult sameStep(const ChartRecords& chart, int page, const std::array<Single, 5>& tx,
                                    Single y, const CurveLabels& labels, int entryPage,
                                    CurvePrecision precision) {
  const StepReading want = scanStep(chart, page, tx, y, labels, entryPage, precision);
  const StepReading got = calculatenextpoint(chart, page, tx, y, labels, entryPage, precision);
  bool same = want.maxCurve == got.maxCurve && want.lastPageRead == got.lastPageRead;
  for (int a = 1; a <= 4; ++a) same = same && stepBits(want.curveValue[a]) == stepBits(got.curveValue[a]);
  if (same) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << "page " << page << " y " << y << " X";
  for (int a = 1; a <= 4; ++a) failure << ' ' << tx[a];
  failure << ": max curve " << got.maxCurve << " (scan " << want.maxCurve << "), last page "
          << got.lastPageRead << " (scan " << want.lastPageRead << "), curves";
  for (int a = 1; a <= 4; ++a) failure << ' ' << got.curveValue[a] << " (scan " << want.curveValue[a] << ')';
  return failure;
}

CurveLabel label(const QString& text) { return CurveLabel(text, ValComma(text)); }

// Random charts whose Xs, Ys and targets are drawn from small sets, so that
// ties are the rule: equal Xs, Xs on both sides of a target, both zeros,
// and tiny Xs whose distances from a far target round to one Single.
class RandomCharts {
 public:
  RandomCharts(std::uint64_t seed, std::vector<float> xs, std::vector<float> targets)
      : rng_(seed), xs_(std::move(xs)), targets_(std::move(targets)) {}

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  template <class T>
  T from(const std::vector<T>& set) { return set[std::size_t(pick(0, int(set.size()) - 1))]; }

  static constexpr float kInf = std::numeric_limits<float>::infinity();

  ChartRecords chart() {
    ChartRecords r;
    r.status = ChartFileStatus::Ok;
    const int runs = pick(1, 8);
    int page = 1;
    for (int k = 0; k < runs; ++k) {
      if (pick(0, 2) == 0) page += 1;
      if (pick(0, 9) == 0) page = pick(1, 3);  // pages out of order, as in hand-made records
      const QString major = QString::fromLatin1(from(labels_));
      const QString minor = QString::fromLatin1(from(labels_));
      const std::size_t first = r.points.size();
      const int columns = pick(1, 4);
      for (int c = 0; c < columns; ++c) {
        float x = from(xs_);
        if (pick(0, 40) == 0) x = pick(0, 1) ? std::nanf("") : (pick(0, 1) ? kInf : -kInf);
        const int count = pick(1, 4);
        for (int i = 0; i < count; ++i)
          enginetest::addLabelledPoint(r, page, x, from(ys_), float(pick(-50, 50)) * 0.5f, major, minor);
      }
      if (pick(0, 1)) std::shuffle(r.points.begin() + long(first), r.points.end(), rng_);
    }
    indexLabelRuns(r);
    return r;
  }

  float targetX() {
    switch (pick(0, 9)) {
      case 0: return float(pick(-10, 60));
      case 1: return pick(0, 1) ? kInf : (pick(0, 1) ? -kInf : std::nanf(""));
      case 2: return from(xs_) + 0.5f;
      case 3: case 4: case 5: return from(targets_);
      default: return from(xs_);
    }
  }
  float targetY() { return pick(0, 4) ? from(ys_) : float(pick(-10, 20)) * 0.5f; }
  CurveLabels labels() {
    return {label(QString::fromLatin1(from(labels_))), label(QString::fromLatin1(from(labels_))),
            label(QString::fromLatin1(from(labels_))), label(QString::fromLatin1(from(labels_)))};
  }

  // One step of a random chart, both ways.
  ::testing::AssertionResult sameRandomStep() {
    const ChartRecords chart = this->chart();
    const int page = pick(1, 3);
    std::array<Single, 5> tx{};
    const float oneX = targetX();
    for (int a = 1; a <= 4; ++a) tx[a] = pick(0, 3) ? oneX : targetX();
    const CurvePrecision precision = pick(0, 1) ? CurvePrecision::OneDecimal : CurvePrecision::ThreeDecimals;
    return sameStep(chart, page, tx, targetY(), labels(), pick(0, 4), precision);
  }

 private:
  std::mt19937_64 rng_;
  std::vector<float> xs_;
  std::vector<float> targets_;
  std::vector<float> ys_{-5, 0, 0, 5, 10, 10, 15, 1e-7f, 2e-7f};
  std::vector<const char*> labels_{"", "", "10", "10.0", "20", "20,0", "30"};
};

TEST(StepBisection, RandomChartsReadAsEveryRecordScanned) {
  RandomCharts random(20261215, {0.0f, -0.0f, 10, 10, 20, 25, 30, 1e-7f, 2e-7f, -1e-7f, 50, 3e7f, 3.0000002e7f},
                      {1000, -1000, 1e30f, -1e30f});
  for (int n = 0; n < 20000; ++n) ASSERT_TRUE(random.sameRandomStep()) << "chart " << n;
}

// Columns at one rounded distance on a side whose other side has a column
// too, so that the tie decides the result: tiny Xs 500 from the target,
// and a column 500 beyond it on the other side.
TEST(StepBisection, ColumnsAtOneRoundedDistanceReadAsEveryRecordScanned) {
  RandomCharts random(1216, {-1000, -1e-7f, -0.0f, 0.0f, 1e-7f, 2e-7f, 1000}, {-500, 500});
  for (int n = 0; n < 20000; ++n) ASSERT_TRUE(random.sameRandomStep()) << "chart " << n;
}

// Every page of every demo chart, at and between its own Xs and Ys, with
// its own labels as the curves' labels.
TEST(StepBisection, DemoChartsReadAsEveryRecordScanned) {
  DataFiles files;
  const QString demo = testpaths::sourceDir() + QStringLiteral("/data/demo");
  enginetest::useFolder(files, demo);
  std::mt19937_64 rng(1215);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const QStringList names = QDir(demo).entryList({QStringLiteral("X*_[0-9][0-9]*.qtz")});
  ASSERT_GT(names.size(), 20);
  for (const QString& name : names) {
    const ChartRecords chart = readChartRecords(files, name);
    ASSERT_TRUE(chart.usable()) << name.toStdString();
    const auto& pts = chart.points;
    for (int trial = 0; trial < 400; ++trial) {
      const ChartPoint& a = pts[pick(pts.size())];
      const ChartPoint& b = pts[pick(pts.size())];
      const ChartPoint& c = pts[pick(pts.size())];
      // At a point's X and Y, between two points', or beyond.
      const int how = int(pick(4));
      const Single x = how == 0 ? a.x : how == 1 ? Sng((double(a.x) + b.x) / 2) : how == 2 ? a.x - 1 : b.x;
      const Single y = how == 0 ? a.y : Sng((double(a.y) + c.y) / 2);
      const std::array<Single, 5> tx{0, x, x, x, x};
      const CurveLabels labels{label(chart.majorText(a)), label(chart.majorText(b)), label(chart.minorText(a)),
                               label(chart.minorText(c))};
      for (int page : {1, 2, 3})
        ASSERT_TRUE(sameStep(chart, page, tx, y, labels, a.page, CurvePrecision::OneDecimal)) << name.toStdString();
    }
  }
}

}  // namespace
