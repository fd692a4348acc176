// Family bracketing: the lower label climbs to the largest label not above
// the target, the upper one descends to the smallest label not below it.
#include "performance/engine/familybrackets.h"

#include <algorithm>

#include "performance/engine/chartconstants.h"

namespace xev {

namespace {

enum class Family { Major, Minor };

// The text of a family run's label: a view of `texts`, the records as the
// caller holds them (`source` may be an indexed copy of them).
QStringView runText(Family family, const ChartRecords& source, const ChartRecords& texts, const FamilyRun& f) {
  const ChartPoint& first =
      texts.points[static_cast<std::size_t>(source.runs[static_cast<std::size_t>(f.run)].begin)];
  return family == Family::Major ? texts.majorText(first) : texts.minorText(first);
}

// True when a record of the family run lies at the chart's first input.
bool atFirstInput(const ChartRecords& source, const FamilyRun& f, Single firstX) {
  const LabelRun& run = source.runs[static_cast<std::size_t>(f.run)];
  for (int i = run.begin; i < run.end; ++i)
    if (source.points[static_cast<std::size_t>(i)].x == firstX) return true;
  return false;
}

// Scans the label records for one family run by run, as the rules state
// it; returns its flag. The records of a run carry the same label, so a run
// is weighed once, by its label's number; only an exact hit looks at the X
// of each of its records. `marks` is the brackets whose label pages the
// scan marks (the major family's scan), or null.
int scanFamily(Family family, const ChartRecords& source, const ChartRecords& texts, Single firstX,
               FamilyBracket& b, FamilyBrackets* marks) {
  const FamilyIndex& index = family == Family::Major ? source.majorFamily : source.minorFamily;
  const double t = b.label[0].value;
  double lo = b.label[1].value;
  double hi = b.label[2].value;
  // The runs whose labels the brackets end on (the last of equal labels).
  const FamilyRun* lower = nullptr;
  const FamilyRun* upper = nullptr;
  for (const FamilyRun& f : index.runs) {
    const double m = f.value;
    if (marks) marks->markLabelPage(f.page);
    if (lo <= m && m <= t) {
      lower = &f;
      lo = m;
    }
    if (t <= m && m <= hi) {
      upper = &f;
      hi = m;
    }
    if (m == t && atFirstInput(source, f, firstX)) {
      // An exact hit on the chart's first input ends the scan.
      b.label[1] = b.label[2] = {runText(family, source, texts, f), m};
      return 1;
    }
  }
  if (lower) b.label[1] = {runText(family, source, texts, *lower), lo};
  if (upper) b.label[2] = {runText(family, source, texts, *upper), hi};
  return lower || upper ? 2 : 0;
}

// The same by bisection over the family's values in rising order. The scan
// leaves the lower bracket on the last run of the largest value not above
// the target (and not below the "-999999" it starts from), the upper one on
// the last run of the smallest value not below it (and not above "999999"),
// and every labelled page marked, unless it ends at the first run of the
// target's value that has a record at the first input: then both brackets
// are that run and only the pages of the runs up to it are marked.
int bracketFamily(Family family, const ChartRecords& source, const ChartRecords& texts, Single firstX,
                  FamilyBracket& b, FamilyBrackets* marks) {
  const FamilyIndex& index = family == Family::Major ? source.majorFamily : source.minorFamily;
  if (!index.ordered) return scanFamily(family, source, texts, firstX, b, marks);
  const double t = b.label[0].value;
  const std::vector<double>& values = index.values;
  const auto at = std::lower_bound(values.begin(), values.end(), t);
  const int atIndex = static_cast<int>(at - values.begin());
  if (at != values.end() && *at == t) {
    for (int k = index.valueStart[std::size_t(atIndex)]; k < index.valueStart[std::size_t(atIndex) + 1]; ++k) {
      const int position = index.byValue[std::size_t(k)];
      const FamilyRun& f = index.runs[std::size_t(position)];
      if (!atFirstInput(source, f, firstX)) continue;
      if (marks)
        for (int i = 0; i <= position; ++i) marks->markLabelPage(index.runs[std::size_t(i)].page);
      b.label[1] = b.label[2] = {runText(family, source, texts, f), t};
      return 1;
    }
  }
  if (marks) marks->labelPages = source.stepScan.majorLabelPages;
  int flag = 0;
  // The largest value not above the target, the smallest not below it.
  const int lowerIndex = at != values.end() && *at == t ? atIndex : atIndex - 1;
  if (lowerIndex >= 0 && values[std::size_t(lowerIndex)] >= b.label[1].value) {
    const FamilyRun& f = index.runs[std::size_t(index.lastRun[std::size_t(lowerIndex)])];
    b.label[1] = {runText(family, source, texts, f), f.value};
    flag = 2;
  }
  if (atIndex < static_cast<int>(values.size()) && values[std::size_t(atIndex)] <= b.label[2].value) {
    const FamilyRun& f = index.runs[std::size_t(index.lastRun[std::size_t(atIndex)])];
    b.label[2] = {runText(family, source, texts, f), f.value};
    flag = 2;
  }
  return flag;
}

FamilyBrackets bracketTargets(const ChartRequest& request, const ChartRecords& labelSource,
                              const ChartRecords& records);

}  // namespace

FamilyBrackets DiffISAcalc(const ChartRequest& request, const ChartRecords& records) {
  if (records.runs.empty() && !records.points.empty()) {
    // Records filled by hand: their label runs are made here; the labels
    // stay views of the caller's records.
    ChartRecords scratch;
    return bracketTargets(request, withLabelRuns(records, scratch), records);
  }
  return bracketTargets(request, records, records);
}

namespace {

FamilyBrackets bracketTargets(const ChartRequest& request, const ChartRecords& labelSource,
                              const ChartRecords& records) {
  FamilyBrackets b;
  b.major.label[0].value = request.majorTargetValue ? *request.majorTargetValue : ValComma(request.majorTarget);
  b.minor.label[0].value = request.minorTargetValue ? *request.minorTargetValue : ValComma(request.minorTarget);
  if (request.majorName.isEmpty()) {
    // A minor family without a major family is ignored.
    b.majorFlag = 1;
    b.minorFlag = 1;
    return b;
  }
  b.major.label[1] = {kNoLowerLabel, -kNoResultValue};
  b.major.label[2] = {kNoUpperLabel, kNoResultValue};
  b.labelPagePrimed = true;
  const bool hasMinor = !request.minorName.isEmpty();
  if (hasMinor) {
    b.minor.label[1] = {kNoLowerLabel, -kNoResultValue};
    b.minor.label[2] = {kNoUpperLabel, kNoResultValue};
  }
  const Single firstX = request.stepInput[0];
  b.majorFlag = bracketFamily(Family::Major, labelSource, records, firstX, b.major, &b);
  b.minorFlag =
      hasMinor ? bracketFamily(Family::Minor, labelSource, records, firstX, b.minor, nullptr) : 0;
  // One label on both sides: no interpolation between labels, whatever the
  // spelling of the two texts.
  if (b.major.oneLabel()) b.majorFlag = 1;
  if (b.minor.oneLabel()) b.minorFlag = 1;
  return b;
}

}  // namespace

}  // namespace xev
