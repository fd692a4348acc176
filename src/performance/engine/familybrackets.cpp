// Family bracketing: the lower label climbs to the largest label not above
// the target, the upper one descends to the smallest label not below it.
#include "performance/engine/familybrackets.h"

#include <optional>

#include "performance/engine/chartconstants.h"

namespace xev {

namespace {

enum class Family { Major, Minor };

// Scans the label records for one family; returns its flag. The records of
// a run carry the same label, so a run is weighed once, by its label's
// number; only an exact hit looks at the X of each of its records. The
// labels taken are views of `texts`, the records as the caller holds them
// (`source` may be an indexed copy of them).
int bracketFamily(Family family, const ChartRecords& source, const std::vector<ChartPoint>& texts, Single firstX,
                  FamilyBracket& b, QVarLengthArray<double, 24>* labelPage) {
  const auto text = [&](const FamilyRun& f) -> QStringView {
    const ChartPoint& first = texts[static_cast<std::size_t>(source.runs[static_cast<std::size_t>(f.run)].begin)];
    return family == Family::Major ? first.major : first.minor;
  };
  const double t = b.label[0].value;
  double lo = b.label[1].value;
  double hi = b.label[2].value;
  // The runs whose labels the brackets end on (the last of equal labels).
  const FamilyRun* lower = nullptr;
  const FamilyRun* upper = nullptr;
  int marked = 0;  // the page marked last: pages come in order
  for (const FamilyRun& f : family == Family::Major ? source.majorRuns : source.minorRuns) {
    const double m = f.value;
    if (labelPage && f.page >= 1 && f.page != marked) {
      if (labelPage->size() < f.page) labelPage->resize(f.page, 0.0);
      (*labelPage)[f.page - 1] = f.page;
      marked = f.page;
    }
    if (lo <= m && m <= t) {
      lower = &f;
      lo = m;
    }
    if (t <= m && m <= hi) {
      upper = &f;
      hi = m;
    }
    if (m == t) {
      const LabelRun& run = source.runs[static_cast<std::size_t>(f.run)];
      for (int i = run.begin; i < run.end; ++i) {
        if (source.points[static_cast<std::size_t>(i)].x == firstX) {
          // An exact hit on the chart's first input ends the scan.
          b.label[1] = b.label[2] = {text(f), m};
          return 1;
        }
      }
    }
  }
  if (lower) b.label[1] = {text(*lower), lo};
  if (upper) b.label[2] = {text(*upper), hi};
  return lower || upper ? 2 : 0;
}

}  // namespace

FamilyBrackets DiffISAcalc(const ChartRequest& request, const ChartRecords& records) {
  std::optional<ChartRecords> scratch;
  if (records.runs.empty() && !records.points.empty()) scratch.emplace();
  const ChartRecords& labelSource = scratch ? withLabelRuns(records, *scratch) : records;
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
  b.labelPage = {-999999.0, 999999.0};
  const bool hasMinor = !request.minorName.isEmpty();
  if (hasMinor) {
    b.minor.label[1] = {kNoLowerLabel, -kNoResultValue};
    b.minor.label[2] = {kNoUpperLabel, kNoResultValue};
  }
  const Single firstX = request.stepInput[0];
  b.majorFlag = bracketFamily(Family::Major, labelSource, records.points, firstX, b.major, &b.labelPage);
  b.minorFlag =
      hasMinor ? bracketFamily(Family::Minor, labelSource, records.points, firstX, b.minor, nullptr) : 0;
  // One label on both sides: no interpolation between labels, whatever the
  // spelling of the two texts.
  if (b.major.oneLabel()) b.majorFlag = 1;
  if (b.minor.oneLabel()) b.minorFlag = 1;
  return b;
}

}  // namespace xev
