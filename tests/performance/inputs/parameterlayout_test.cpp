// The input page's geometry alone: the row gap for the window's font offset,
// the row tops and pages, the numeric box's left, the placement table with
// its spacing, and the results grid's column widths.
#include <gtest/gtest.h>

#include <QStringList>

#include "performance/inputs/parameterlayout.h"
#include "performance/inputs/resultscolumns.h"

namespace xev {
namespace {

struct GapCase {
  const char* test;
  Single fontAdjust;
  double gap;
};

class RowGapTest : public ::testing::TestWithParam<GapCase> {};

// The gap is 70 less 20 per point of font offset, floored at 10: -1 gives 90, 3 gives 10, and 4
// would give -10 but stays 10.
TEST_P(RowGapTest, SeventyLessTwentyAPointAtLeastTen) {
  EXPECT_DOUBLE_EQ(rowGap(GetParam().fontAdjust), GetParam().gap);
}

INSTANTIATE_TEST_SUITE_P(FontAdjust, RowGapTest,
                         ::testing::Values(GapCase{"MinusOne", -1, 90}, GapCase{"Zero", 0, 70},
                                           GapCase{"One", 1, 50}, GapCase{"Three", 3, 10},
                                           GapCase{"FourNotMinusTen", 4, 10}),
                         [](const auto& info) { return std::string(info.param.test); });

// With gap 70 and row height 375 each row starts 445 below the last; tops are measured from the
// page's first slot, so slot 9 is at 0 and slot 16 at 3115.
TEST(RowTops, EightRowsOfAPage) {
  const double gap = rowGap(0);
  std::vector<double> tops;
  for (int i = 9; i <= lastSlotOfPage(9); ++i) tops.push_back(rowTop(i, 9, gap, 375));
  EXPECT_EQ(tops, (std::vector<double>{0, 445, 890, 1335, 1780, 2225, 2670, 3115}));
  EXPECT_DOUBLE_EQ(rowTop(4, 0, gap, 375), 4 * 445);  // below a blank row 3
}

// Pages run over slots 0 to 7, 9 to 16 and 17 to 18.
TEST(Pages, FirstAndLastSlots) {
  EXPECT_EQ(lastSlotOfPage(0), 7);
  EXPECT_EQ(lastSlotOfPage(9), 16);
  EXPECT_EQ(lastSlotOfPage(17), 18);
  // Slot 8 lies between the first two pages and is on neither.
  for (auto [slot, start] : {std::pair{0, 0}, {7, 0}, {8, 0}, {9, 9}, {16, 9}, {17, 17}, {18, 17}})
    EXPECT_EQ(pageStartOf(slot), start) << slot;
}

// The box and the unit column beside it end 200 twips short of the edge; the
// box keeps the design's left edge.
TEST(NumericBox, EndsWithItsUnitTwoHundredShortOfTheEdge) {
  // The box is 1160 wide and its left is 2060 before the edge 5595, leaving 900 for the gap, the
  // unit column and the margin.
  EXPECT_DOUBLE_EQ(numericBoxLeft(5595, 1160), 3535);
  // The unit column starts 60 past the box's right edge, 4695.
  EXPECT_DOUBLE_EQ(unitLeft(3535, 1160), 4755);
  EXPECT_DOUBLE_EQ(unitLeft(3535, 1160) + kUnitColumnWidth - kUnitGap + kNumericBoxMargin, 5595);
}

// "AI_0@100 AI_1@50 AI_2@0 hide AI_0 label": the members placed with their
// offsets, those hidden afterwards, and the "Anti-Ice" label.
QString layoutSummary(const std::vector<GroupPlacement>& placements) {
  // One part per placement: each member with its offset, then members hidden afterwards, then
  // "label" when the anti-ice label is placed.
  QStringList out;
  auto name = [](const PlacedMember& m) {
    // The 115% member has no group index, so it is named on its own.
    return m.ai115 ? QStringLiteral("AI115") : optionGroupName(m.group) + QString::number(m.index);
  };
  for (const GroupPlacement& p : placements) {
    QStringList parts;
    for (const PlacedMember& m : p.members) parts << name(m) + "@" + QString::number(m.offset);
    for (const PlacedMember& m : p.hiddenAfter) parts << "hide " + name(m);
    if (p.antiIceLabel) parts << "label";
    out << parts.join(' ');
  }
  return out.join("; ");
}

struct PlacementCase {
  const char* test;
  const char* name;
  bool landing80;
  const char* placements;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.test; }

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// "ANTI-ICE SYS" shows two placements: the full anti-ice row, then a second that moves members 1
// and 2 and hides member 0; "ANTI-SKID INOP" places both groups at the same offsets.
TEST_P(PlacementTest, PlacesTheGroupsInTableOrder) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(layoutSummary(groupPlacements(c.name, c.landing80)), QString(c.placements));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlacementTest,
    ::testing::Values(
        PlacementCase{"AntiIce", "ANTI-ICE", false, "AI_0@100 AI_1@50 AI_2@0 label"},
        PlacementCase{"AntiIceAlt", "ANTI-ICE ALT", false, "AI_0@100 AI_1@50 AI_2@0 label"},
        PlacementCase{"AntiIceSysLowerCase", "anti-ice sys", false,
                      "AI_0@100 AI_1@50 AI_2@0 label; AI_1@300 AI_2@0 hide AI_0"},
        PlacementCase{"IcePrevention", "ICE PREVENTION", false, "AI_0@300 AI_1@0 hide AI_2"},
        PlacementCase{"Antiice", "ANTIICE", false, "AI_0@200 AI_1@0 AI_2@0"},
        PlacementCase{"AntiSkidInopSameSpot", "ANTI-SKID INOP", false, "AS_0@200 AS_1@0; FF_0@200 FF_1@0"},
        PlacementCase{"FactorWithout80", "FACTOR", false, "AP_0@400 AP_1@200 AI115@0"},
        PlacementCase{"FactorWith80", "FACTOR", true, "AP_0@600 AP_1@400 AP_2@200 AI115@0"},
        PlacementCase{"Apr", "APR", false, "AA_0@200 AA_1@0"},
        PlacementCase{"CtotWithBleedOnly", "CTOT", false, "BA_0@200 BA_1@0"},
        PlacementCase{"EngInop", "ENG INOP", false, "FF_0@200 FF_1@0"},
        PlacementCase{"NumberedEngineInop", "#2 ENG INOP", false, ""},
        PlacementCase{"BestAnything", "BEST RATE", false, "AA_0@200 AA_1@0"},
        PlacementCase{"Mode1AnyEnding", "MODE-1 ALT", false, "AA_0@200 AA_1@0"},
        PlacementCase{"Mode", "MODE", false, "AA_0@400 AA_1@200 AA_2@0"},
        PlacementCase{"Mode2LabelAlone", "MODE 2", false, ""},
        PlacementCase{"Light", "TAXI LIGHT", false, "BA_0@200 BA_1@0"},
        PlacementCase{"Inertial", "INERTIAL SEPARATOR", false, "BA_0@200 BA_1@0"},
        PlacementCase{"MaxReverse", "MAX REVERSE", false, "AG_0@200 AG_1@0"},
        PlacementCase{"Obstacle", "50' OBSTACLE", false, "FF_0@200 FF_1@0"}),
    [](const auto& info) { return std::string(info.param.test); });

// Lefts are laid out from the edge leftwards: AI_2 at 5595 - 800 = 4795, AI_1 at 4795 - 50 - 900 =
// 3845, AI_0 at 3845 - 50 - 1000 = 2795, the gaps being the differences of the offsets 100, 50 and
// 0.
TEST(MemberLefts, LastMemberEndsAtTheEdgeAndOffsetsGiveTheSpacing) {
  const auto placements = groupPlacements("ANTI-ICE", false);
  const std::vector<double> widths = {1000, 900, 800};
  const std::vector<double> lefts = memberLefts(5595, widths, placements[0].members);
  EXPECT_EQ(lefts, (std::vector<double>{2795, 3845, 4795}));
  EXPECT_DOUBLE_EQ(lefts[2] + widths[2], 5595);
  EXPECT_DOUBLE_EQ(lefts[1] - (lefts[0] + widths[0]), 50);  // 50 between the anti-ice members
}

// With the 80% member the offsets are 600, 400, 200 and 0, so every gap is 200 whatever the
// widths.
TEST(MemberLefts, FactorRowIsTwoHundredApartWith115) {
  const auto placements = groupPlacements("FACTOR", true);
  const std::vector<double> widths = {900, 950, 950, 1200};
  const std::vector<double> lefts = memberLefts(5595, widths, placements[0].members);
  for (std::size_t k = 0; k + 1 < lefts.size(); ++k) EXPECT_DOUBLE_EQ(lefts[k + 1] - (lefts[k] + widths[k]), 200);
  EXPECT_DOUBLE_EQ(lefts.back() + widths.back(), 5595);
}

// The usable width is 325 less than the total: 6825 leaves 6500, split as 3250, 2275 and 975.
TEST(ResultColumns, HalfThirtyFiveAndFifteenPercentOfTheUsableWidth) {
  const ResultColumns c = resultColumnWidths(6825);
  EXPECT_EQ(c.name, 3250);
  EXPECT_EQ(c.value, 2275);
  EXPECT_EQ(c.unit, 975);
  // Rounded, halves to even, not cut: 6826 leaves 6501.
  const ResultColumns d = resultColumnWidths(6826);
  EXPECT_EQ(d.name, 3250);   // 3250.5
  EXPECT_EQ(d.value, 2275);  // 2275.35
  EXPECT_EQ(d.unit, 975);    // 975.15
  const ResultColumns e = resultColumnWidths(6828);  // 6503: 3251.5, 2276.05, 975.45
  EXPECT_EQ(e.name, 3252);
}

// Which members a row shows once placed: the factor's "80%" only under the
// 80 % landing rule; a member hidden by a later placement, or captioned but
// never placed, is not shown.
TEST(MemberShown, AsThePlacementsLeaveIt) {
  // The factor's member 2 is placed only under the 80% landing rule, so it is shown with true and
  // not with false.
  EXPECT_TRUE(memberShownOnRow("FACTOR", OptionGroup::AP, 2, true));
  EXPECT_FALSE(memberShownOnRow("FACTOR", OptionGroup::AP, 2, false));
  EXPECT_TRUE(memberShownOnRow("FACTOR", OptionGroup::AP, 1, false));
  EXPECT_TRUE(memberShownOnRow("FACTOR", OptionGroup::AP, 0, true));
  // The second "ANTI-ICE SYS" placement hides member 0 and places member 2.
  EXPECT_FALSE(memberShownOnRow("ANTI-ICE SYS", OptionGroup::AI, 0, false));
  EXPECT_TRUE(memberShownOnRow("ANTI-ICE SYS", OptionGroup::AI, 2, false));
  // "ICE PREVENTION" places members 0 and 1 and hides member 2.
  EXPECT_FALSE(memberShownOnRow("ICE PREVENTION", OptionGroup::AI, 2, false));
  // The "CTOT" placement places only the BA group, so AA members captioned by the group table are
  // not shown.
  EXPECT_FALSE(memberShownOnRow("CTOT", OptionGroup::AA, 1, false));
  EXPECT_TRUE(memberShownOnRow("CTOT", OptionGroup::BA, 1, false));
  // "SPOILERS" has no AP placement, so no AP member is shown even under the 80% rule.
  EXPECT_FALSE(memberShownOnRow("SPOILERS", OptionGroup::AP, 0, true));
}

}  // namespace
}  // namespace xev
