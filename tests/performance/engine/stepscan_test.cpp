// A step finds the runs of each curve through the chart's step-scan index:
// the runs of every label pair, looked up in a table of the label values,
// or by bisection over the pairs when a chart has too many labels for a
// table. Both lookups must name the same runs for every pair, labels no run
// has included.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "chartfixtures.h"
#include "performance/engine/chartpoints.h"

using namespace xev;

namespace {

ChartRecords randomPairChart(std::mt19937_64& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  ChartRecords r;
  r.status = ChartFileStatus::Ok;
  const int runs = pick(1, 40);
  int page = 1;
  for (int k = 0; k < runs; ++k) {
    if (pick(0, 3) == 0) ++page;
    const QString major = pick(0, 4) ? QString::number(pick(0, 9) * 10) : QString();
    const QString minor = pick(0, 2) ? QString::number(pick(-2, 4) * 5) : QString();
    for (int i = pick(1, 3); i > 0; --i)
      enginetest::addLabelledPoint(r, page, float(pick(0, 5)), float(pick(0, 5)), 1, major, minor);
  }
  indexLabelRuns(r);
  return r;
}

TEST(StepScanIndex, PairTableAndBisectionNameTheSameRuns) {
  std::mt19937_64 rng(20261215);
  for (int n = 0; n < 500; ++n) {
    const ChartRecords r = randomPairChart(rng);
    const StepScanIndex& scan = r.stepScan;
    ASSERT_TRUE(scan.covers(r.runs.size()));
    ASSERT_FALSE(scan.pairAt.empty());
    const int majors = int(r.majorValues.size()), minors = int(r.minorValues.size());
    for (int major = -3; major <= majors + 1; ++major)
      for (int minor = -3; minor <= minors + 1; ++minor) {
        const LabelPairRuns* table = scan.find(major, minor);
        ASSERT_EQ(table, scan.findSorted(major, minor)) << major << ' ' << minor;
        // The pair's runs are exactly the runs that carry it, in file order.
        std::vector<int> carrying;
        for (int k = 0; k < int(r.runs.size()); ++k)
          if (r.runs[std::size_t(k)].major == major && r.runs[std::size_t(k)].minor == minor) carrying.push_back(k);
        std::vector<int> listed;
        if (table)
          listed.assign(scan.pairRuns.begin() + table->begin, scan.pairRuns.begin() + table->end);
        ASSERT_EQ(listed, carrying) << major << ' ' << minor;
      }
  }
}

}  // namespace

namespace {

// A distance between two Singles taken in single precision is the distance
// taken in double precision and rounded to a Single, as the bracketing
// rules state it: one rounding of the exact difference either way, even for
// operands of far apart sizes, infinities and NaN.
TEST(BracketDistance, SingleDistanceIsTheRoundedDoubleDistance) {
  std::mt19937_64 rng(1215);
  std::uniform_int_distribution<std::uint32_t> bits;
  const float special[] = {0.0f, -0.0f, 1e-45f, -1e-45f, 1e-38f, 3.4e38f, -3.4e38f, 500000.0f, -500000.0f,
                           std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN()};
  auto sample = [&]() {
    switch (bits(rng) % 4) {
      case 0: return special[bits(rng) % std::size(special)];
      case 1: return std::bit_cast<float>(bits(rng));
      default: return float(std::int32_t(bits(rng) % 200001) - 100000) * 0.5f;
    }
  };
  for (int n = 0; n < 2000000; ++n) {
    const float a = sample(), b = sample();
    const float single = std::fabs(a - b);
    const float rounded = Sng(std::fabs(double(a) - double(b)));
    ASSERT_EQ(std::bit_cast<std::uint32_t>(single), std::bit_cast<std::uint32_t>(rounded)) << a << ' ' << b;
  }
}

}  // namespace
