// Scoring a questionnaire: points by kind of line, computed lines through
// their range tables, the approval table, the score's text, and damaged or
// missing tables.
#include <gtest/gtest.h>

#include "risk/fratdefinition.h"
#include "risk/riskscoring.h"
#include "riskfiles.h"

namespace xev {
namespace {

using testing::approvalRecord;
using testing::rangeRecord;

struct LineSpec {
  int n = 0;
  QString code = {};
  Single yes = 0, no = 0;
  QString answer = {};
  QString formula = {};
};

struct ScoreCase {
  const char* name;
  std::vector<LineSpec> lines;
  QStringList rangeTable;  // C1.qtz; no file when empty
  QString score;
  QString approval;  // empty: no range of the approval table holds the total
  int lastRow = 14;
};

const QStringList kApprovals = {approvalRecord("0", "9.99", "Low", "low@example.com"),
                                approvalRecord("10", "19.99", "Medium", "medium@example.com"),
                                approvalRecord("10", "29.99", "Overlapped", "never@example.com")};

QString mailOf(const QString& approval) {
  if (approval == "Low") return "low@example.com";
  if (approval == "Medium") return "medium@example.com";
  return {};
}

class Scoring : public ::testing::TestWithParam<ScoreCase> {
 protected:
  testing::RiskDataFolder folder;
  RiskLineTable table;
};

TEST_P(Scoring, AddsThePointsOfTheAnsweredLines) {
  const ScoreCase& c = GetParam();
  testing::writeDataFile(folder.path(), "FRATResult.qtz", kApprovals);
  if (!c.rangeTable.isEmpty()) testing::writeDataFile(folder.path(), "C1.qtz", c.rangeTable);
  for (const LineSpec& l : c.lines) {
    RiskLine& line = table[l.n];
    line.FRATCode = l.code;
    line.FRATYes = l.yes;
    line.FRATNo = l.no;
    line.FRATAnswer = l.answer;
    line.FRATFormula = l.formula;
    line.FRATGroup = riskLineGroup(l.code);
  }
  const RiskScoreResult r = scoreRisk(table, c.lastRow, folder.files, "FRAT");
  EXPECT_EQ(r.scoreText, c.score);
  EXPECT_EQ(r.approvalFound, !c.approval.isEmpty());
  EXPECT_EQ(r.approval, c.approval);
  EXPECT_EQ(r.mailTo, mailOf(c.approval));
  EXPECT_TRUE(r.unreadableTables.isEmpty()) << r.unreadableTables.join(",").toStdString();
}

const QStringList kDifferenceRanges = {rangeRecord("-99", "-1", "1"), rangeRecord("0", "0", "7"),
                                       rangeRecord("1", "2", "3"), rangeRecord("3", "5", "4"),
                                       rangeRecord("0", "99", "50")};

INSTANTIATE_TEST_SUITE_P(
    Cases, Scoring,
    ::testing::Values(
        ScoreCase{"UnansweredQuestionAddsItsNoPoints", {{1, "Q", 5, 2, ""}}, {}, "2", "Low"},
        ScoreCase{"QuestionAnsweredOneAddsItsYesPoints", {{1, "Q", 5, 2, "1"}}, {}, "5", "Low"},
        ScoreCase{"QuestionAnsweredZeroAddsItsNoPoints", {{1, "Q", 5, 2, "0"}}, {}, "2", "Low"},
        ScoreCase{"QuestionWithOtherTextAddsItsNoPoints", {{1, "Q", 5, 2, "01"}}, {}, "2", "Low"},
        ScoreCase{"ChosenRadioAddsItsYesPoints", {{1, "R1", 4, 3, "1"}}, {}, "4", "Low"},
        ScoreCase{"UnchosenRadioAddsNothing", {{1, "R1", 4, 3, ""}, {2, "R1", 6, 3, "0"}}, {}, "0", "Low"},
        ScoreCase{"ValueAndHeadingLinesAddNothing", {{1, "T", 5, 5, "1"}, {2, "G", 5, 5, "1"}, {3, "X", 5, 5, "1"}},
                  {}, "0", "Low"},
        ScoreCase{"ComputedLineOfTypedZerosLooksUpZero",
                  {{1, "T", 0, 0, "0"}, {2, "T", 0, 0, "0"}, {3, "C1", 0, 0, "", "1:2"}}, kDifferenceRanges, "7",
                  "Low"},
        ScoreCase{"ComputedLineLooksUpTheDifference",
                  {{1, "T", 0, 0, "12"}, {2, "T", 0, 0, "9"}, {3, "C1", 0, 0, "", "1:2"}}, kDifferenceRanges, "4",
                  "Low"},
        ScoreCase{"NegativeDifference", {{1, "T", 0, 0, "2"}, {2, "T", 0, 0, "9"}, {3, "C1", 0, 0, "", "1:2"}},
                  kDifferenceRanges, "1", "Low"},
        ScoreCase{"DifferenceRoundsHalfToEven",
                  {{1, "T", 0, 0, "2.5"}, {2, "T", 0, 0, "0"}, {3, "C1", 0, 0, "", "1:2"}}, kDifferenceRanges, "3",
                  "Low"},
        ScoreCase{"OverlappingRangesTakeTheFirst",
                  {{1, "T", 0, 0, "50"}, {2, "T", 0, 0, "46"}, {3, "C1", 0, 0, "", "1:2"}}, kDifferenceRanges, "4",
                  "Low"},
        ScoreCase{"FormulaTakesTheTextBeforeTheFirstAndAfterTheLastColon",
                  {{1, "T", 0, 0, "12"}, {2, "T", 0, 0, "9"}, {3, "C1", 0, 0, "", "1:junk:2"}}, kDifferenceRanges,
                  "4", "Low"},
        ScoreCase{"DifferenceInNoRangeAddsNothing",
                  {{1, "T", 0, 0, "500"}, {2, "T", 0, 0, "9"}, {3, "C1", 0, 0, "", "1:2"}}, kDifferenceRanges, "0",
                  "Low"},
        ScoreCase{"FormulaWithoutColonAddsNothing", {{1, "T", 0, 0, "3"}, {3, "C1", 0, 0, "", "1"}},
                  kDifferenceRanges, "0", "Low"},
        ScoreCase{"FormulaNamingALineOutsideTheTableAddsNothing", {{1, "T", 0, 0, "3"}, {3, "C1", 0, 0, "", "1:61"}},
                  kDifferenceRanges, "0", "Low"},
        ScoreCase{"DifferenceBeyondSixteenBitsAddsNothing",
                  {{1, "T", 0, 0, "40000"}, {2, "T", 0, 0, "0"}, {3, "C1", 0, 0, "", "1:2"}}, kDifferenceRanges, "0",
                  "Low"},
        ScoreCase{"FractionalTotalShowsItsDecimals", {{1, "Q", 2.5f, 0, "1"}, {2, "Q", 0.25f, 0, "1"}}, {}, "2.75",
                  "Low"},
        ScoreCase{"TotalsAddInSinglePrecision", {{1, "Q", 0.1f, 0, "1"}, {2, "Q", 0.2f, 0, "1"}}, {}, "0.3", "Low"},
        ScoreCase{"OverlappingApprovalRangesTakeTheFirst", {{1, "Q", 12, 0, "1"}}, {}, "12", "Medium"},
        ScoreCase{"TotalInNoApprovalRangeIsPending", {{1, "Q", 30, 0, "1"}}, {}, "30", ""},
        ScoreCase{"NegativeTotalInNoRangeIsPending", {{1, "Q", 0, -3, ""}}, {}, "-3", ""},
        ScoreCase{"FractionBetweenRangesIsPending", {{1, "Q", 9.995f, 0, "1"}}, {}, "9.995", ""},
        ScoreCase{"RowsBeyondTheGridAreNotScored", {{14, "Q", 1, 0, "1"}, {15, "Q", 50, 0, "1"}}, {}, "1", "Low"},
        ScoreCase{"LineSixtyIsScoredOnAFullGrid", {{60, "Q", 3, 0, "1"}}, {}, "3", "Low", 60}),
    [](const auto& info) { return std::string(info.param.name); });

// A typed answer nobody gave is no 0: a computed line that subtracts it
// has no difference, and the score waits for it ("Pending", no approval,
// no recipient), naming the lines it waits for. Its range table is read
// all the same, so its damage is named at once.
TEST(ScoringUnanswered, AComputedLineWaitsForBothOfItsTypedAnswers) {
  const struct {
    const char* name;
    QString first, second;
    std::vector<int> waiting;
  } cases[] = {
      {"BothEmpty", "", "", {1, 2}},
      {"FirstEmpty", "", "9", {1}},
      {"SecondEmpty", "16", "", {2}},
      {"SecondBeingTyped", "16", "-", {2}},
      {"SecondAPoint", "16", ".", {2}},
      {"SecondNoNumber", "16", "abc", {2}},
      {"BothGiven", "16", "15", {}},
      {"ZeroGiven", "16", "0", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::RiskDataFolder folder;
    testing::writeDataFile(folder.path(), "FRATResult.qtz", kApprovals);
    testing::writeDataFile(folder.path(), "C1.qtz",
                           {rangeRecord("-99", "0", "10"), rangeRecord("1", "1", "5"), rangeRecord("2", "99", "0")});
    RiskLineTable table;
    table[1].FRATCode = "T";
    table[1].FRATTyped = "Y";
    table[1].FRATAnswer = c.first;
    table[2].FRATCode = "T";
    table[2].FRATTyped = "Y";
    table[2].FRATAnswer = c.second;
    table[3].FRATCode = "C1";
    table[3].FRATGroup = 1;
    table[3].FRATFormula = "1:2";
    table[4].FRATCode = "Q";
    table[4].FRATNo = 2;
    const RiskScoreResult r = scoreRisk(table, 14, folder.files, "FRAT");
    EXPECT_EQ(r.unansweredLines, c.waiting);
    EXPECT_TRUE(r.unreadableTables.isEmpty());
    if (c.waiting.empty()) {
      EXPECT_NE(r.scoreText, "Pending");
      EXPECT_TRUE(r.approvalFound);
    } else {
      EXPECT_EQ(r.scoreText, "Pending");
      EXPECT_FALSE(r.approvalFound);
      EXPECT_TRUE(r.mailTo.isEmpty());
    }
  }
  // A damaged range table is named while the answers are still awaited.
  testing::RiskDataFolder folder;
  testing::writeDataFile(folder.path(), "FRATResult.qtz", kApprovals);
  testing::writeDataFile(folder.path(), "C1.qtz", {rangeRecord("low", "high", "5")});
  RiskLineTable table;
  table[3].FRATCode = "C1";
  table[3].FRATGroup = 1;
  table[3].FRATFormula = "1:2";
  const RiskScoreResult r = scoreRisk(table, 14, folder.files, "FRAT");
  EXPECT_EQ(r.unreadableTables, QStringList{"C1.qtz"});
  EXPECT_EQ(r.scoreText, "Pending");
}

class ScoringTables : public ::testing::Test {
 protected:
  testing::RiskDataFolder folder;
  RiskLineTable table;
  // A computed line whose two typed answers are given: 7 less 7 is 0.
  void computedLine() {
    table[1].FRATCode = "C1";
    table[1].FRATGroup = 1;
    table[1].FRATFormula = "2:3";
    typedSources();
  }
  void typedSources() {
    for (int n : {2, 3}) {
      table[n].FRATCode = "T";
      table[n].FRATTyped = "Y";
      table[n].FRATAnswer = "7";
    }
  }
};

// A total without the points of a missing range table would be too low:
// there is none, and no approval.
TEST_F(ScoringTables, AMissingRangeTableLeavesTheScorePendingAndIsNamed) {
  testing::writeDataFile(folder.path(), "FRATResult.qtz", kApprovals);
  computedLine();
  const RiskScoreResult r = scoreRisk(table, 14, folder.files, "FRAT");
  EXPECT_EQ(r.scoreText, "Pending");
  EXPECT_EQ(r.unreadableTables, QStringList{"C1.qtz"});
  EXPECT_FALSE(r.approvalFound);
  EXPECT_TRUE(r.mailTo.isEmpty());
}

TEST_F(ScoringTables, AMissingApprovalTableLeavesTheTotalPending) {
  table[1].FRATCode = "Q";
  table[1].FRATNo = 4;
  const RiskScoreResult r = scoreRisk(table, 14, folder.files, "Company");
  EXPECT_EQ(r.scoreText, "4");
  EXPECT_FALSE(r.approvalFound);
  EXPECT_TRUE(r.mailTo.isEmpty());
  EXPECT_EQ(r.unreadableTables, QStringList{"CompanyResult.qtz"});
}

// An approval table whose bounds are written between quotes approves as
// the same table written bare, with the same recipient.
TEST_F(ScoringTables, QuotedApprovalBoundsApproveAsBareOnes) {
  table[1].FRATCode = "Q";
  table[1].FRATNo = 12;
  testing::writeDataFile(folder.path(), "FRATResult.qtz",
                         {approvalRecord("\"0\"", "\"9.99\"", "Low", "low@example.com"),
                          approvalRecord("\"10\"", "\"19.99\"", "Medium", "medium@example.com")});
  const RiskScoreResult r = scoreRisk(table, 14, folder.files, "FRAT");
  EXPECT_EQ(r.scoreText, "12");
  EXPECT_TRUE(r.approvalFound);
  EXPECT_EQ(r.approval, "Medium");
  EXPECT_EQ(r.mailTo, "medium@example.com");
  EXPECT_TRUE(r.unreadableTables.isEmpty());
}

// An approval table cut inside its last field approves nothing.
TEST_F(ScoringTables, AnApprovalTableCutInsideItsLastFieldIsNamed) {
  testing::writeDataFile(folder.path(), "FRATResult.qtz",
                         {approvalRecord("0", "9.99", "Low", "ops@example.com"),
                          R"("0x00000000","0x0000",10,999,"High","duty@exa)"});
  table[1].FRATCode = "Q";
  table[1].FRATNo = 4;
  const RiskScoreResult r = scoreRisk(table, 14, folder.files, "FRAT");
  EXPECT_EQ(r.scoreText, "4");
  EXPECT_FALSE(r.approvalFound);
  EXPECT_TRUE(r.mailTo.isEmpty());
  EXPECT_EQ(r.unreadableTables, QStringList{"FRATResult.qtz"});
}

TEST_F(ScoringTables, NegativeGroupsNameTheirTable) {
  testing::writeDataFile(folder.path(), "FRATResult.qtz", kApprovals);
  testing::writeDataFile(folder.path(), "C-2.qtz", {rangeRecord("0", "0", "6")});
  table[1].FRATCode = "C-2";
  table[1].FRATGroup = -2;
  table[1].FRATFormula = "2:3";
  typedSources();
  EXPECT_EQ(scoreRisk(table, 14, folder.files, "FRAT").scoreText, "6");
}

struct DamagedTable {
  const char* name;
  QStringList ranges;
  QString score;
  bool reported;
};

class DamagedRangeTable : public ScoringTables, public ::testing::WithParamInterface<DamagedTable> {};

// A table that cannot be read whole is reported, wherever the damage lies:
// an empty table, a record cut short, a bound that is no bare number; and
// nothing of it is scored, not even a match before the damage: there is no
// total without it.
TEST_P(DamagedRangeTable, NeverCrashesAndIsReportedWhenItHidesTheMatch) {
  testing::writeDataFile(folder.path(), "FRATResult.qtz", kApprovals);
  testing::writeDataFile(folder.path(), "C1.qtz", GetParam().ranges);
  computedLine();
  const RiskScoreResult r = scoreRisk(table, 14, folder.files, "FRAT");
  EXPECT_EQ(r.scoreText, GetParam().score);
  EXPECT_EQ(!r.unreadableTables.isEmpty(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedRangeTable,
    ::testing::Values(DamagedTable{"NonNumbersAreJunk", {rangeRecord("low", "high", "5")}, "Pending", true},
                      // A number between quotes is that number; a word between them is none.
                      DamagedTable{"QuotedNumbersAreNumbers", {rangeRecord("\"-1\"", "\"0\"", "\"5\"")}, "5", false},
                      DamagedTable{"QuotedWordsAreJunk", {rangeRecord("\"low\"", "\"0\"", "5")}, "Pending", true},
                      DamagedTable{"FirstRecordCutToOneField", {R"("0x00000000")", rangeRecord("-5", "5", "3")},
                                   "Pending", true},
                      DamagedTable{"CutShortBeforeTheMatch", {R"("0x00000000","0x0000",0)"}, "Pending", true},
                      DamagedTable{"CutShortAfterTheMatch", {rangeRecord("0", "0", "2"), R"("0x00000000")"}, "Pending",
                                   true},
                      DamagedTable{"JunkAfterTheMatch", {rangeRecord("0", "0", "2"), rangeRecord("x", "y", "z")}, "Pending",
                                   true},
                      DamagedTable{"PointsBeyondSingle", {rangeRecord("0", "0", "1e40")}, "Pending", true},
                      DamagedTable{"PointsSpellingAnInfinity", {rangeRecord("0", "0", "1.#INF")}, "Pending", true},
                      DamagedTable{"BoundSpellingNotANumber", {rangeRecord("NaN", "0", "2")}, "Pending", true},
                      DamagedTable{"Empty", {}, "Pending", true},
                      DamagedTable{"Whole", {rangeRecord("-5", "5", "3"), rangeRecord("6", "9", "1")}, "3", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A total that no Single holds is no score: it reads "Pending", names the
// line (and the range table whose points took it there), and no approval
// range is looked up for it.
TEST_F(ScoringTables, ATotalBeyondASingleIsPendingAndNamesItsLine) {
  testing::writeDataFile(folder.path(), "FRATResult.qtz",
                         {approvalRecord("-3.4e38", "3.4e38", "Any", "any@example.com")});
  testing::writeDataFile(folder.path(), "C1.qtz", {rangeRecord("0", "0", "3e38")});
  const struct {
    const char* name;
    std::vector<LineSpec> lines;
    int line;
    QString table;
  } cases[] = {
      {"QuestionLines", {{1, "Q", 3e38f, 0, "1"}, {2, "Q", 0, 3e38f, "0"}}, 2, ""},
      {"NegativeTotal", {{1, "Q", -3e38f, 0, "1"}, {3, "R2", -3e38f, 0, "1"}}, 3, ""},
      {"ComputedLineFromItsRangeTable", {{1, "Q", 3e38f, 0, "1"}, {4, "C1", 0, 0, "", "5:6"}, {5, "T", 0, 0, "2"}, {6, "T", 0, 0, "2"}}, 4, "C1.qtz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RiskLineTable lines;
    for (const LineSpec& l : c.lines) {
      lines[l.n].FRATCode = l.code;
      lines[l.n].FRATYes = l.yes;
      lines[l.n].FRATNo = l.no;
      lines[l.n].FRATAnswer = l.answer;
      lines[l.n].FRATFormula = l.formula;
      lines[l.n].FRATGroup = riskLineGroup(l.code);
    }
    const RiskScoreResult r = scoreRisk(lines, 14, folder.files, "FRAT");
    EXPECT_EQ(r.scoreText, "Pending");
    EXPECT_EQ(r.overflowLine, c.line);
    EXPECT_EQ(r.overflowTable, c.table);
    EXPECT_FALSE(r.approvalFound);
    EXPECT_TRUE(r.mailTo.isEmpty());
  }
}

struct DecimalCase {
  const char* name;
  Single value;
  const char* text;
};

class PlainDecimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(PlainDecimal, HasNoExponentAndNoTrailingZeros) { EXPECT_EQ(plainDecimal(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Values, PlainDecimal,
                         ::testing::Values(DecimalCase{"Whole", 12, "12"}, DecimalCase{"Zero", 0, "0"},
                                           DecimalCase{"Half", 12.5f, "12.5"}, DecimalCase{"Negative", -3.25f, "-3.25"},
                                           DecimalCase{"Tiny", 0.00001f, "0.00001"},
                                           DecimalCase{"Large", 12345678.0f, "12345680"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
