// Reading the risk questionnaire into the line table: which lines are read,
// where the reading ends, what each kind of line keeps, and damaged files.
#include <gtest/gtest.h>

#include "platform/vberror.h"
#include "riskfiles.h"
#include "support/damagednumbers.h"
#include "risk/fratdefinition.h"

namespace xev {
namespace {

using testing::DefLine;
using testing::RiskDataFolder;

class FratDefinitionTest : public ::testing::Test {
 protected:
  FratDefinitionRead read(const std::vector<DefLine>& lines) {
    testing::writeQuestionnaire(folder.path(), "FRAT", lines);
    return readFratDefinition(folder.files, "FRAT", table);
  }
  RiskDataFolder folder;
  RiskLineTable table;
};

struct StopCase {
  const char* name;
  std::vector<DefLine> lines;
  std::vector<int> expected;  // line numbers read, in file order
};

class ReadingEnds : public FratDefinitionTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ReadingEnds, AtLineSixtyOrTheEndOfTheFile) {
  const FratDefinitionRead r = read(GetParam().lines);
  EXPECT_TRUE(r.opened);
  EXPECT_FALSE(r.damaged);
  EXPECT_EQ(r.lines, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadingEnds,
    ::testing::Values(
        StopCase{"EightLines", {{"1", "G", "a"}, {"2", "Q", "b"}, {"3", "Q", "c"}, {"4", "T", "d"},
                                {"5", "R1", "e"}, {"6", "R1", "f"}, {"7", "C1", "g", "0", "0", "", "", "4:4"}, {"8", "Q", "h"}},
                 {1, 2, 3, 4, 5, 6, 7, 8}},
        StopCase{"LineSixtyEndsTheReading", {{"59", "Q", "a"}, {"60", "Q", "b"}, {"3", "Q", "never"}}, {59, 60}},
        StopCase{"ZeroAndAboveSixtyAreSkipped",
                 {{"0", "Q", "zero"}, {"2", "Q", "a"}, {"61", "Q", "big"}, {"-4", "Q", "neg"}, {"3", "Q", "b"}},
                 {2, 3}},

        StopCase{"HugeLineNumberIsSkipped", {{"99999999", "Q", "a"}, {"5", "Q", "b"}}, {5}},
        StopCase{"LineAfterSixtyOutOfOrderStillEnds", {{"60", "G", "end"}, {"61", "Q", "x"}}, {60}},
        StopCase{"EmptyFile", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FratDefinitionTest, EachKindKeepsItsOwnFields) {
  read({{"1", "G", "Crew", "5", "6", "R", "Y", "1:2", "heading help"},
        {"2", "Q7", "Question", "2.5", "1", "", "", "", "question help"},
        {"3", "T", "Typed", "24", "0", "", "Y", "", "typed help"},
        {"4", "R3", "Radio", "4", "0", "R", "", "", "radio help"},
        {"5", "C2", "Computed", "0", "0", "", "", "3:4", "computed help"},
        {"6", "X9", "Other", "9", "9", "R", "Y", "1:2", "other help"}});
  const RiskLine& g = table[1];
  EXPECT_EQ(g.FRATCode, "G");
  EXPECT_EQ(g.FRATText, "Crew");
  EXPECT_EQ(g.FRATYes, 0);
  EXPECT_TRUE(g.FRATRadio.isEmpty());
  EXPECT_TRUE(g.FRATHelp.isEmpty());  // a heading has no help text
  EXPECT_EQ(g.FRATGroup, 0);

  const RiskLine& q = table[2];
  EXPECT_EQ(q.FRATYes, 2.5f);
  EXPECT_EQ(q.FRATNo, 1.0f);
  EXPECT_EQ(q.FRATGroup, 7);
  EXPECT_EQ(q.FRATHelp, "question help");

  EXPECT_EQ(table[3].FRATTyped, "Y");
  EXPECT_EQ(table[3].FRATYes, 24.0f);
  EXPECT_EQ(table[4].FRATRadio, "R");
  EXPECT_EQ(table[4].FRATGroup, 3);

  const RiskLine& c = table[5];
  EXPECT_EQ(c.FRATFormula, "3:4");
  EXPECT_EQ(c.FRATGroup, 2);
  EXPECT_TRUE(c.FRATHelp.isEmpty());  // a computed line keeps no help

  const RiskLine& other = table[6];
  EXPECT_EQ(other.FRATCode, "X9");  // the code alone
  EXPECT_TRUE(other.FRATText.isEmpty());
  EXPECT_EQ(other.FRATYes, 0);
  EXPECT_TRUE(other.FRATFormula.isEmpty());
}

struct GroupCase {
  const char* name;
  const char* code;
  int group;
};

class RadioGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(RadioGroups, AreTheNumberAfterTheKindLetter) { EXPECT_EQ(riskLineGroup(GetParam().code), GetParam().group); }

INSTANTIATE_TEST_SUITE_P(Codes, RadioGroups,
                         ::testing::Values(GroupCase{"BareLetter", "R", 0}, GroupCase{"Numbered", "R2", 2},
                                           GroupCase{"TwoDigits", "R12", 12}, GroupCase{"HalfToEvenDown", "R2.5", 2},
                                           GroupCase{"HalfToEvenUp", "R3.5", 4}, GroupCase{"Negative", "C-3", -3},
                                           GroupCase{"LettersAfter", "R4x", 4}, GroupCase{"Empty", "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FratDefinitionTest, CodesWithTheSameNumberShareAGroupAndABareLetterIsGroupZero) {
  read({{"1", "R1", "a"}, {"2", "R1", "b"}, {"3", "R", "c"}, {"4", "R2", "d"}});
  EXPECT_EQ(table[1].FRATGroup, table[2].FRATGroup);
  EXPECT_EQ(table[3].FRATGroup, 0);
  EXPECT_NE(table[4].FRATGroup, table[1].FRATGroup);
}

TEST_F(FratDefinitionTest, ClearingForABuildKeepsCodeAndTextOnly) {
  read({{"1", "Q", "Question", "5", "1", "R", "Y", "1:2", "help"}});
  table[1].FRATAnswer = "1";
  table[1].FRATTime = "2024/03/05 02:07:09 PM";
  table.clearForBuild();
  EXPECT_EQ(table[1].FRATCode, "Q");
  EXPECT_EQ(table[1].FRATText, "Question");
  EXPECT_EQ(table[1].FRATYes, 0);
  EXPECT_TRUE(table[1].FRATRadio.isEmpty());
  EXPECT_TRUE(table[1].FRATAnswer.isEmpty());
  EXPECT_TRUE(table[1].FRATTime.isEmpty());
  EXPECT_TRUE(table[1].FRATHelp.isEmpty());
}

// An empty yes-points field of a question or a radio choice is read as 0,
// as the leading-number rule reads it, and the line is kept; it is named,
// line by line. An empty field that scores nothing (a heading's, a value
// line's limits, a computed line's, a question's no-points) is not.
TEST_F(FratDefinitionTest, EmptyPointsWhereALineScoresAreNamedAndReadAsZero) {
  const FratDefinitionRead r = read({{"1", "G", "heading", "", ""},
                                     {"2", "Q", "question", "", "0"},
                                     {"3", "Q", "question without no-points", "4", ""},
                                     {"4", "T", "typed", "", "", "", "Y"},
                                     {"5", "R1", "radio", "", "0", "R"},
                                     {"6", "R1", "radio", "2", "0", "R"},
                                     {"7", "C1", "computed", "", "", "", "", "4:4"}});
  EXPECT_EQ(r.lines, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(r.junk, 0);
  EXPECT_FALSE(r.damaged);
  EXPECT_EQ(r.emptyPointsWhy, QStringList({"line 2: its yes-points are empty", "line 5: its points are empty"}));
  EXPECT_EQ(table[2].FRATYes, 0);
  EXPECT_EQ(table[5].FRATYes, 0);
  EXPECT_EQ(table[3].FRATNo, 0);
}

TEST_F(FratDefinitionTest, AMissingFileOpensNothing) {
  const FratDefinitionRead r = readFratDefinition(folder.files, "NoSuch", table);
  EXPECT_FALSE(r.opened);
  EXPECT_TRUE(r.lines.empty());
}

struct DamageCase {
  const char* name;
  QStringList records;
  std::vector<int> kept;
  bool damaged;
  int junk = 0;  // records left out as no questionnaire line
  QStringList junkWhy = {};  // each named, with its field
};

class DamagedQuestionnaire : public FratDefinitionTest, public ::testing::WithParamInterface<DamageCase> {};

// Damaged files never crash or hang: the lines before the damage are kept;
// a record whose line number or points are no number is left out, counted.
TEST_P(DamagedQuestionnaire, KeepsTheLinesBeforeTheDamage) {
  testing::writeDataFile(folder.path(), "FRAT.qtz", GetParam().records);
  const FratDefinitionRead r = readFratDefinition(folder.files, "FRAT", table);
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(r.damaged, GetParam().damaged);
  EXPECT_EQ(r.lines, GetParam().kept);
  EXPECT_EQ(r.junk, GetParam().junk);
  EXPECT_EQ(r.junkWhy, GetParam().junkWhy);
}

const QString kGood1 = testing::recordLine({"1", "Q", "first", "2"});
const QString kGood2 = testing::recordLine({"2", "Q", "second", "3"});

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedQuestionnaire,
    ::testing::Values(
        DamageCase{"LastRecordCutShort", {kGood1, kGood2, R"("0x00000000","0x0000",3,"Q","cut")"}, {1, 2}, true},
        DamageCase{"CutInsideTheLastField",
                   {kGood1, R"("0x00000000","0x0000",2,"Q","b",3,0,"","","","help","","unfinish)"}, {1}, true},
        DamageCase{"PointsNotNumbers",
                   {testing::recordLine({"1", "Q", "a", "many", "few"}), kGood2},
                   {2},
                   false,
                   1,
                   {"record 1: its yes-points holds \"many\" where a number belongs"}},
        DamageCase{"LineNumberNotANumber",
                   {testing::recordLine({"x", "Q", "a"}), kGood2},
                   {2},
                   false,
                   1,
                   {"record 1: its line number holds \"x\" where a number belongs"}},
        DamageCase{"EmptyPointsReadAsZero", {testing::recordLine({"1", "G", "a", "", ""}), kGood2}, {1, 2}, false},
        // A record is a line: the one at fault is left out, named, and the
        // next is read as itself.
        DamageCase{"PointsBeyondSingle",
                   {kGood1, testing::recordLine({"2", "Q", "a", "1E39"}), testing::recordLine({"3", "Q", "c", "1"})},
                   {1, 3},
                   false,
                   1,
                   {"record 2: its yes-points holds \"1E39\", a number beyond what it can hold"}},
        DamageCase{"GroupBeyondSixteenBits",
                   {testing::recordLine({"1", "R99999", "a"}), kGood2},
                   {2},
                   false,
                   1,
                   {"record 1: its type code names a group beyond any number"}},
        DamageCase{"AFieldMore",
                   {kGood1, testing::recordLine({"2", "Q", "a", "1"}) + ",\"extra\"",
                    testing::recordLine({"3", "Q", "c", "1"})},
                   {1, 3},
                   false,
                   1,
                   {"record 2: it is cut short or holds too few or too many fields"}},
        DamageCase{"OnlyComments", {}, {}, false},
        // A first record cut after its first field is its own damage: the
        // last line of the file, or a line left out and named, and the
        // record after it is read as itself, never in its place.
        DamageCase{"PrefixOnly", {R"("0x00000000")"}, {}, true},
        DamageCase{"FirstRecordCutToOneField",
                   {R"("0x00000000")", kGood2},
                   {2},
                   false,
                   1,
                   {"record 1: it is cut short or holds too few or too many fields"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Points no Single holds, whichever way they are written, make their line
// no questionnaire line, in either points field: it is left out and named.
class QuestionnairePoints : public FratDefinitionTest, public ::testing::WithParamInterface<testing::DamagedNumber> {};

TEST_P(QuestionnairePoints, DamageTheFileAtTheirLine) {
  for (bool inYes : {true, false}) {
    SCOPED_TRACE(inYes ? "yes-points" : "no-points");
    const QString bad = QString::fromLatin1(GetParam().text);
    DefLine second{"2", "Q", "second", inYes ? bad : "1", inYes ? "0" : bad};
    const FratDefinitionRead r = read({{"1", "Q", "first", "2"}, second, {"3", "Q", "third", "1"}});
    EXPECT_EQ(r.junk, 1);
    ASSERT_EQ(r.junkWhy.size(), 1);
    EXPECT_TRUE(r.junkWhy[0].startsWith(inYes ? "record 2: its yes-points holds" : "record 2: its no-points holds"))
        << r.junkWhy[0].toStdString();
    EXPECT_EQ(r.lines, (std::vector<int>{1, 3}));
    EXPECT_EQ(r.unsummableLine, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, QuestionnairePoints, ::testing::ValuesIn(testing::kDamagedNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

// A computed line's formula names the two typed lines it subtracts: a
// formula whose ends are no line numbers of the questionnaire (a word, a
// number beyond any, nothing, a line 0 or 61, a fraction) makes the line no
// questionnaire line, named with what it holds, never a difference taken
// from line 0 or a line that adds nothing without a word.
TEST_F(FratDefinitionTest, AComputedLinesFormulaNamesTwoLines) {
  const struct {
    const char* formula;
    bool kept;
  } cases[] = {{"4:5", true},    {" 4 : 5 ", true}, {"4:x:5", true},  {"60:1", true},   {"abc:5", false},
               {"4:abc", false}, {"abc", false},    {"1e400", false}, {"", false},      {"45", false},
               {"0:5", false},   {"4:61", false},   {"4.5:5", false}, {"4:5,0", false}, {"-4:5", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    table = RiskLineTable{};
    const FratDefinitionRead r =
        read({{"4", "T", "limit", "16", "8", "", "Y"},
              {"5", "T", "hours", "16", "0", "", "Y"},
              {"6", "C1", "left", "0", "0", "", "", c.formula},
              {"7", "Q", "after", "1"}});
    if (c.kept) {
      EXPECT_EQ(r.lines, (std::vector<int>{4, 5, 6, 7}));
      EXPECT_EQ(r.junk, 0);
      EXPECT_EQ(table[6].FRATFormula, c.formula);
    } else {
      EXPECT_EQ(r.lines, (std::vector<int>{4, 5, 7}));
      EXPECT_EQ(r.junk, 1);
      EXPECT_EQ(r.junkWhy, QStringList{QStringLiteral("record 3: its formula holds \"%1\", no two line numbers a:b")
                                           .arg(QString::fromLatin1(c.formula))});
      EXPECT_TRUE(table[6].FRATFormula.isEmpty());
    }
  }
}

// Points each a Single holds whose sum no Single holds: the line at which the
// largest total goes beyond one is named, in grid order, whatever the order
// of the records; a Q line counts its larger points, an R line its yes-points,
// as magnitudes, and other lines nothing.
TEST_F(FratDefinitionTest, PointsThatCannotBeSummedNameTheirLine) {
  const struct {
    const char* name;
    std::vector<DefLine> lines;
    int unsummable;
  } cases[] = {
      {"TwoLargeYes", {{"1", "Q", "a", "1.7e38"}, {"2", "Q", "b", "1.7e38"}, {"3", "Q", "c", "1.7e38"}}, 3},
      {"LargeNoAndYes", {{"4", "Q", "a", "0", "-2e38"}, {"5", "R1", "b", "2e38"}}, 5},
      {"InFileOrderOtherThanGridOrder", {{"9", "Q", "a", "2e38"}, {"2", "Q", "b", "-2e38"}}, 9},
      {"TypedAndComputedLinesAddNothing", {{"1", "T", "a", "3e38"}, {"2", "C1", "b", "3e38", "0", "", "", "1:1"}, {"3", "Q", "c", "3e38"}}, 0},
      {"LargestThatFits", {{"1", "Q", "a", "1.7e38"}, {"2", "Q", "b", "1.7e38"}}, 0},
      {"OrdinaryPoints", {{"1", "Q", "a", "5", "1"}, {"2", "R1", "b", "3"}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FratDefinitionRead r = read(c.lines);
    EXPECT_FALSE(r.damaged);
    EXPECT_EQ(r.unsummableLine, c.unsummable);
  }
}

// Whatever bytes a file holds, the reading ends and names only lines 1..60.
TEST_F(FratDefinitionTest, ArbitraryBytesNeverHangOrNameALineOutsideTheTable) {
  std::srand(21);
  for (int round = 0; round < 200; ++round) {
    QByteArray bytes;
    const int size = std::rand() % 400;
    const char alphabet[] = "0123456789,\"\r\n #QGRTC:-.Ee\xff";
    for (int i = 0; i < size; ++i) bytes += alphabet[std::rand() % (sizeof alphabet - 1)];
    QFile f(QDir(folder.path()).filePath("FRAT.qtz"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const FratDefinitionRead r = readFratDefinition(folder.files, "FRAT", table);
    for (int n : r.lines) {
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 60);
    }
  }
}

}  // namespace
}  // namespace xev
