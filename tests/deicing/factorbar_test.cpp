// The range bar: the colour of every cell for each adverse-factor score (the
// first three rows by their rule, held to 255), what the score counts, and
// the time each slider step selects.
#include <gtest/gtest.h>

#include "deicing/factorbar.h"

namespace xev {
namespace {

// Rows 0 to 2 follow a rule: red is (20 + 10 * score) * cell, held to 255, with green 250 and blue
// 0. For score 2, cell 6 gives 40 * 6 = 240.
TEST(FactorBar, RuleRowsStepTheRedUpToItsLimit) {
  for (int score = 0; score < 3; ++score)
    for (int cell = 0; cell < kBarCells; ++cell)
      EXPECT_EQ(factorCellColour(score, cell), RGB(std::min((20 + 10 * score) * cell, 255), 250, 0))
          << "score " << score << " cell " << cell;
  EXPECT_EQ(factorCellColour(1, 9), RGB(255, 250, 0));  // 270 held to 255
  // Score 2 passes the limit from cell 7 on (40 * 7 = 280), so cells 7, 8 and 9 all share the held
  // colour.
  for (int cell : {7, 8, 9}) EXPECT_EQ(factorCellColour(2, cell), RGB(255, 250, 0));
  // Cell 6 is the last cell of score 2 below the limit.
  EXPECT_EQ(factorCellColour(2, 6), RGB(240, 250, 0));
}

TEST(FactorBar, FixedRowsAsPublished) {
  // Scores 3 to 7 follow no rule, so each cell is listed; row score - 3 holds score's colours.
  const VbColor rows[5][kBarCells] = {
      {RGB(100, 240, 0), RGB(130, 240, 0), RGB(160, 240, 0), RGB(200, 240, 0), RGB(240, 240, 0), RGB(240, 240, 0),
       RGB(240, 240, 0), RGB(240, 240, 0), RGB(240, 220, 0), RGB(240, 200, 0)},
      {RGB(200, 240, 0), RGB(230, 240, 0), RGB(250, 240, 0), RGB(250, 240, 0), RGB(250, 240, 0), RGB(250, 220, 0),
       RGB(250, 200, 0), RGB(250, 180, 0), RGB(250, 150, 0), RGB(250, 100, 0)},
      {RGB(230, 240, 0), RGB(250, 240, 0), RGB(250, 220, 0), RGB(250, 200, 0), RGB(250, 180, 0), RGB(250, 160, 0),
       RGB(250, 130, 0), RGB(250, 100, 0), RGB(250, 50, 0), RGB(250, 0, 0)},
      {RGB(200, 200, 0), RGB(250, 160, 0), RGB(250, 130, 0), RGB(250, 100, 0), RGB(250, 50, 0), RGB(250, 0, 0),
       RGB(250, 0, 10), RGB(250, 0, 20), RGB(250, 0, 30), RGB(250, 0, 40)},
      {RGB(250, 100, 0), RGB(250, 60, 0), RGB(250, 30, 0), RGB(250, 0, 0), RGB(250, 0, 0), RGB(250, 0, 0),
       RGB(250, 0, 10), RGB(250, 0, 20), RGB(250, 0, 30), RGB(250, 0, 40)},
  };
  for (int score = 3; score <= 7; ++score)
    for (int cell = 0; cell < kBarCells; ++cell)
      EXPECT_EQ(factorCellColour(score, cell), rows[score - 3][cell]) << "score " << score << " cell " << cell;
}

// name also becomes the generated test's name; factors is six flags in declaration order.
struct ScoreCase {
  const char* name;
  AdverseFactors factors;
  int score;
};

class FactorScore : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(FactorScore, CountsOnlyWhatIsOffered) { EXPECT_EQ(AdverseFactorScore(GetParam().factors), GetParam().score); }

// By these cases the first flag gates everything: with it false, the score is 0. Flags 2 to 4 add
// 1 each. The sixth adds 4, but only when the fifth is also set. ModerateNotOffered scores 1, from
// flag 3 alone.
const ScoreCase kScores[] = {
    {"Nothing", {true, false, false, false, true, false}, 0},
    {"JetBlastAlone", {true, false, false, true, true, false}, 1},
    {"TwoFactors", {true, true, true, false, false, false}, 2},
    {"ModerateAlone", {true, false, false, false, true, true}, 4},
    {"ModerateWithAllThree", {true, true, true, true, true, true}, 7},
    {"FactorsNotOffered", {false, true, true, true, true, false}, 0},
    {"ModerateNotOffered", {true, false, true, false, false, true}, 1},
};
INSTANTIATE_TEST_SUITE_P(Scores, FactorScore, ::testing::ValuesIn(kScores),
                         [](const auto& info) { return std::string(info.param.name); });

struct SliderCase {
  const char* name;
  const char* low;
  const char* high;
  int step;
  const char* time;  // "" = none
};

class SliderTime : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderTime, StepsCutTheRangeInTenths) {
  const auto t = sliderTime(GetParam().low, GetParam().high, GetParam().step);
  // An expected time of "" means sliderTime must return no value.
  if (*GetParam().time == 0) {
    EXPECT_FALSE(t.has_value());
  } else {
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(*t, GetParam().time);
  }
}

// Low plus step tenths of the range, cut down to a whole minute. WideThree: 20 + 140 * 3 / 10 = 62
// minutes, shown as 1:02. NarrowFive: 6 + 4.5 gives 0:10. Step 0 returns the low text as typed, so
// "00:06" stays. "N/A" gives no time at any step.
const SliderCase kSlider[] = {
    {"WideZero", "0:20", "2:40", 0, "0:20"},  {"WideThree", "0:20", "2:40", 3, "1:02"},
    {"WideFive", "0:20", "2:40", 5, "1:30"},  {"WideTen", "0:20", "2:40", 10, "2:40"},
    {"NarrowOne", "0:06", "0:15", 1, "0:06"}, {"NarrowFive", "0:06", "0:15", 5, "0:10"},
    {"NarrowTen", "0:06", "0:15", 10, "0:15"}, {"LowTextKeptAtZero", "00:06", "0:15", 0, "00:06"},
    {"ExactThirds", "0:00", "0:03", 10, "0:03"}, {"OverTheHour", "0:45", "1:35", 4, "1:05"},
    {"NotAvailable", "N/A", "N/A", 3, ""},    {"NotAvailableAtZero", "N/A", "N/A", 0, ""},
};
// Each case's name becomes its test name, so a failure shows which range and step broke.
INSTANTIATE_TEST_SUITE_P(Steps, SliderTime, ::testing::ValuesIn(kSlider),
                         [](const auto& info) { return std::string(info.param.name); });

// A score past the last cell keeps the pointer on cell 9 instead of stepping off the bar.
TEST(FactorBar, PointerStandsOverTheLastCellAtTheTop) {
  EXPECT_EQ(pointerCell(0), 0);
  EXPECT_EQ(pointerCell(9), 9);
  EXPECT_EQ(pointerCell(10), 9);
}

}  // namespace
}  // namespace xev
