// The index a step's scan reads instead of weighing every label run: the
// runs' pages, the runs of each label pair and the pages that carry major
// labels, made once when a chart is read.
#include <algorithm>
#include <numeric>

#include "performance/engine/chartpoints.h"

namespace xev {

namespace {

bool pairBefore(const LabelPairRuns& p, int major, int minor) {
  return p.major < major || (p.major == major && p.minor < minor);
}

}  // namespace

const LabelPairRuns* StepScanIndex::findSorted(int major, int minor) const {
  const auto at = std::lower_bound(pairs.begin(), pairs.end(), 0, [&](const LabelPairRuns& p, int) {
    return pairBefore(p, major, minor);
  });
  return at != pairs.end() && at->major == major && at->minor == minor ? &*at : nullptr;
}

void indexStepScan(ChartRecords& records) {
  StepScanIndex& s = records.stepScan;
  const std::vector<LabelRun>& runs = records.runs;
  s.runPage.resize(runs.size());
  for (std::size_t r = 0; r < runs.size(); ++r) s.runPage[r] = runs[r].page;
  s.pagesInOrder = std::is_sorted(s.runPage.begin(), s.runPage.end());

  // The runs ordered by their label pair, file order kept within a pair.
  s.pairRuns.resize(runs.size());
  std::iota(s.pairRuns.begin(), s.pairRuns.end(), 0);
  const auto byPair = [&](int a, int b) {
    const LabelRun& x = runs[std::size_t(a)];
    const LabelRun& y = runs[std::size_t(b)];
    return x.major < y.major || (x.major == y.major && x.minor < y.minor);
  };
  std::stable_sort(s.pairRuns.begin(), s.pairRuns.end(), byPair);
  s.pairs.clear();
  for (int k = 0; k < static_cast<int>(s.pairRuns.size()); ++k) {
    const LabelRun& run = runs[std::size_t(s.pairRuns[std::size_t(k)])];
    if (s.pairs.empty() || s.pairs.back().major != run.major || s.pairs.back().minor != run.minor)
      s.pairs.push_back({run.major, run.minor, k, k});
    s.pairs.back().end = k + 1;
  }

  // A table of every pair of label values, unless the chart has so many
  // that it would outweigh the chart.
  constexpr std::size_t kMaxPairTable = 1 << 16;
  const std::size_t rows = records.majorValues.size() + 1, columns = records.minorValues.size() + 1;
  s.pairAt.clear();
  s.pairColumns = static_cast<int>(columns);
  if (rows * columns <= kMaxPairTable) {
    s.pairAt.assign(rows * columns, -1);
    for (std::size_t k = 0; k < s.pairs.size(); ++k)
      s.pairAt[std::size_t(s.pairs[k].major + 1) * columns + std::size_t(s.pairs[k].minor + 1)] = int(k);
  }

  s.columns.clear();
  s.runColumns.assign(1, 0);
  const std::size_t n = records.points.size();
  const bool xIndexed =
      records.xyzByX.size() == n && records.columnEnd.size() == n && records.columnRising.size() == n;
  for (const LabelRun& run : runs) {
    if (xIndexed && run.xOrdered)
      for (int k = run.begin; k < run.end; k = records.columnEnd[std::size_t(k)])
        s.columns.push_back({records.xyzByX[std::size_t(k)].x, k, records.columnEnd[std::size_t(k)],
                             records.columnRising[std::size_t(k)] != 0});
    s.runColumns.push_back(static_cast<int>(s.columns.size()));
  }
  if (!xIndexed) s.runColumns.clear();

  s.majorLabelPages = 0;
  for (const FamilyRun& f : records.majorFamily.runs)
    if (f.page >= 1 && f.page <= 64) s.majorLabelPages |= std::uint64_t{1} << (f.page - 1);
}

}  // namespace xev
