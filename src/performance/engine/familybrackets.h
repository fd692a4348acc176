// Bracketing of the curve-family targets (DiffISAcalc): for the major and the
// minor family of a chart, the nearest curve labels at or below and at or
// above the target value, and the pages whose records carry major labels.
#pragma once
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#include "performance/engine/chartconstants.h"
#include "performance/engine/chartpoints.h"
#include "performance/engine/chartrequest.h"

namespace xev {

// One bracket label: its text and the number it stands for (a decimal comma
// read as a point). The text is a view: of a label of the chart evaluated
// (which outlives the evaluation), of the text of a bracket not found
// ("-999999", "999999"), or empty when the chart has no such family.
struct BracketLabel {
  QStringView text;
  double value = 0;
  bool isEmpty() const { return text.isEmpty(); }
};

// Two labels name the same curve when both are empty, or both are labels of
// equal value ("20" and "20.0").
inline bool sameLabel(const BracketLabel& a, const BracketLabel& b) {
  if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && b.isEmpty();
  return a.value == b.value;
}

// The brackets of one family: (0) the target, (1) the lower label, (2) the
// upper one. The target's text is not kept: only its number is read.
struct FamilyBracket {
  std::array<BracketLabel, 3> label;
  // A side of the bracket without a label ("-999999" below, "999999" above,
  // whether the bracket was not found or a chart spells its label so).
  bool missing() const { return label[2].text == kNoUpperLabel || label[1].text == kNoLowerLabel; }
  bool oneLabel() const { return sameLabel(label[1], label[2]); }
};

struct FamilyBrackets {
  FamilyBracket major;
  FamilyBracket minor;
  // 0 no label found, 1 one label applies (or combined), 2 two labels bracket.
  int majorFlag = 1;
  int minorFlag = 1;
  // LabelPage: element p-1 is p when a record of page p carries a major
  // label; elements 0 and 1 are primed with -999999 and 999999. Made anew for
  // every evaluation, so that no mark of another row's chart is seen. Kept as
  // the primed flag and a bit per page: only the pages of a chain's steps
  // (1..7) are ever read, so pages beyond 64 are not kept.
  bool labelPagePrimed = false;
  std::uint64_t labelPages = 0;  // bit p-1: page p marked

  void markLabelPage(int page) {
    if (page >= 1 && page <= 64) labelPages |= std::uint64_t{1} << (page - 1);
  }
  double labelPageAt(int index) const {
    if (index >= 0 && index < 64 && (labelPages >> index & 1u)) return index + 1;
    if (labelPagePrimed && index == 0) return -999999.0;
    if (labelPagePrimed && index == 1) return 999999.0;
    return 0.0;
  }
  // True when the major combination belongs to this step: its page carries
  // major labels, or (the rule as it stands) its mark equals the page of the
  // last record the step read, less one.
  bool pageMarked(int step, int lastPageRead) const {
    const double mark = labelPageAt(step - 1);
    return mark == step || mark == lastPageRead - 1;
  }
};

// Brackets the family targets of the request in the label records (the label
// file when the chart has one, else the point file). The labels are views of
// the records' texts: the records must outlive the brackets.
FamilyBrackets DiffISAcalc(const ChartRequest& request, const ChartRecords& labelSource);

}  // namespace xev
