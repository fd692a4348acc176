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
  int flag = 0;
  const double t = b.label[0].value;
  BracketLabel& lower = b.label[1];
  BracketLabel& upper = b.label[2];
  const std::vector<double>& values = family == Family::Major ? source.majorValues : source.minorValues;
  for (const LabelRun& run : source.runs) {
    const int index = family == Family::Major ? run.major : run.minor;
    if (index < 0) continue;  // an empty label
    const double m = values[static_cast<std::size_t>(index)];
    const ChartPoint& first = texts[static_cast<std::size_t>(run.begin)];
    const QStringView text = family == Family::Major ? first.major : first.minor;
    if (labelPage && run.page >= 1) {
      if (labelPage->size() < run.page) labelPage->resize(run.page, 0.0);
      (*labelPage)[run.page - 1] = run.page;
    }
    if (lower.value <= m && m <= t) {
      lower = {text, m};
      flag = 2;
    }
    if (t <= m && m <= upper.value) {
      upper = {text, m};
      flag = 2;
    }
    if (m == t) {
      for (int i = run.begin; i < run.end; ++i) {
        if (source.points[static_cast<std::size_t>(i)].x == firstX) {
          // An exact hit on the chart's first input ends the scan.
          lower = upper = {text, m};
          return 1;
        }
      }
    }
  }
  return flag;
}

}  // namespace

FamilyBrackets DiffISAcalc(const ChartRequest& request, const ChartRecords& records) {
  std::optional<ChartRecords> scratch;
  if (records.runs.empty() && !records.points.empty()) scratch.emplace();
  const ChartRecords& labelSource = scratch ? withLabelRuns(records, *scratch) : records;
  FamilyBrackets b;
  b.major.label[0].value = ValComma(request.majorTarget);
  b.minor.label[0].value = ValComma(request.minorTarget);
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
