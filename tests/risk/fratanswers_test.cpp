// Answering on the line table: clicks on answer cells, typed values key by
// key with their limits, the completed entry, and the answer time stamp.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "risk/fratanswers.h"
#include "risk/fratdefinition.h"

namespace xev {
namespace {

// The stamp given to clickAnswerCell in these tests, in the same form that answerTimeStamp gives
// for 14:07:09 UTC on 5 March 2024.
const QString kStamp = "2024/03/05 02:07:09 PM";

// One row as a case describes it: its row number, code, radio marker, typed flag and answer. Any
// field a case leaves out stays empty.
struct Line {
  int n = 0;
  QString code = {};
  QString radio = {};
  QString typed = {};
  QString answer = {};
};

// Writes each Line into row n of a fresh table and sets the group from the code with
// riskLineGroup. Rows that no Line names keep their default values.
RiskLineTable tableOf(const std::vector<Line>& lines) {
  RiskLineTable t;
  for (const Line& l : lines) {
    t[l.n].FRATCode = l.code;
    t[l.n].FRATRadio = l.radio;
    t[l.n].FRATTyped = l.typed;
    t[l.n].FRATAnswer = l.answer;
    t[l.n].FRATGroup = riskLineGroup(l.code);
  }
  return t;
}

// answers[i] is compared with row i + 1 after all the clicks. Rows past the end of answers are not
// checked.
struct ClickCase {
  const char* name;
  std::vector<Line> lines;
  std::vector<int> clicks;        // rows clicked in turn
  std::vector<QString> answers;   // answers of rows 1.. after the clicks
};

class AnswerCellClicks : public ::testing::TestWithParam<ClickCase> {};

// Every click uses the same 14 and kStamp, so a case can differ only in its lines and in the rows
// it clicks.
TEST_P(AnswerCellClicks, AnswerTheLine) {
  RiskLineTable t = tableOf(GetParam().lines);
  for (int r : GetParam().clicks) clickAnswerCell(t, r, 14, kStamp);
  for (std::size_t i = 0; i < GetParam().answers.size(); ++i)
    EXPECT_EQ(t[int(i) + 1].FRATAnswer, GetParam().answers[i]) << "row " << i + 1;
}

// Each case's name becomes its test name. A tick goes 1, 0, 1 as it is clicked again. A radio
// choice empties only the radio rows of its own group, so in the first radio case row 3 in group 2
// keeps its "1". "R" and "R0" count as one group. Headings, typed, value and computed lines keep
// their answers.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerCellClicks,
    ::testing::Values(
        ClickCase{"TickOnce", {{1, "Q"}}, {1}, {"1"}},
        ClickCase{"TickTwiceGivesOneThenZero", {{1, "Q"}}, {1, 1}, {"0"}},
        ClickCase{"TickThrice", {{1, "Q"}}, {1, 1, 1}, {"1"}},
        ClickCase{"NeverClickedStaysEmpty", {{1, "Q"}, {2, "Q"}}, {1}, {"1", ""}},
        ClickCase{"RadioChoiceClearsItsGroup", {{1, "R1", "R"}, {2, "R1", "R"}, {3, "R2", "R", "", "1"}}, {1, 2},
                  {"", "1", "1"}},
        ClickCase{"ChoosingAgainWithdraws", {{1, "R1", "R"}, {2, "R1", "R"}}, {1, 1}, {"", ""}},
        ClickCase{"RadioChoiceLeavesOtherKindsAlone",
                  {{1, "Q", "", "", "1"}, {2, "R", "R"}, {3, "G", "", "", "x"}, {4, "T", "", "Y", "7"},
                   {5, "R", "", "", "1"}},
                  {2}, {"1", "1", "x", "7", "1"}},
        ClickCase{"RadioLinesOfGroupZeroFormAGroup", {{1, "R", "R", "", "1"}, {2, "R0", "R"}}, {2}, {"", "1"}},
        ClickCase{"QuestionWithRadioMarkerIsARadioChoice", {{1, "Q3", "R"}, {2, "R3", "R", "", "1"}}, {1}, {"1", ""}},
        ClickCase{"HeadingChangesNothing", {{1, "G", "", "", "x"}}, {1}, {"x"}},
        ClickCase{"TypedLineChangesNothing", {{1, "Q", "", "Y", "12"}}, {1}, {"12"}},
        ClickCase{"ValueLineChangesNothing", {{1, "T", "", "", ""}}, {1}, {""}},
        ClickCase{"ComputedLineChangesNothing", {{1, "C1", "", "", "4"}}, {1}, {"4"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A click stamps the time on every row it lands on, even a heading or a typed line whose answer
// does not change. Row 4, never clicked, keeps an empty time.
TEST(AnswerCellClick, StampsTheTimeOfEveryLineClicked) {
  RiskLineTable t = tableOf({{1, "G"}, {2, "Q", "", "Y"}, {3, "Q"}});
  for (int r : {1, 2, 3}) clickAnswerCell(t, r, 14, kStamp);
  for (int r : {1, 2, 3}) EXPECT_EQ(t[r].FRATTime, kStamp) << r;
  EXPECT_TRUE(t[4].FRATTime.isEmpty());
}

// The returned rows start with the clicked row, followed by the radio row it emptied. A click that
// changes no answer returns an empty list.
TEST(AnswerCellClick, NamesTheRowsWhoseAnswersChanged) {
  RiskLineTable t = tableOf({{1, "R1", "R", "", "1"}, {2, "R1", "R"}, {3, "R1", "R"}});
  EXPECT_EQ(clickAnswerCell(t, 3, 14, kStamp), (std::vector<int>{3, 1}));
  RiskLineTable heading = tableOf({{1, "G"}});
  EXPECT_TRUE(clickAnswerCell(heading, 1, 14, kStamp).empty());
}

// The stamp is written in UTC on a twelve-hour clock, so hour 0 is written as 12 AM. The third
// case is 16:07:09 at UTC+2, which is 14:07:09 UTC and is written 02:07:09 PM.
TEST(AnswerTimeStamp, IsUtcOnTheTwelveHourClock) {
  EXPECT_EQ(answerTimeStamp(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC)), "2024/03/05 02:07:09 PM");
  EXPECT_EQ(answerTimeStamp(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 1), Qt::UTC)), "2024/03/05 12:00:01 AM");
  // A local time is written as the UTC time it stands for.
  EXPECT_EQ(answerTimeStamp(QDateTime(QDate(2024, 3, 5), QTime(16, 7, 9), QTimeZone(7200))),
            "2024/03/05 02:07:09 PM");
}

// max is stored in FRATYes and min in FRATNo. shown checks the text while keys are typed;
// completed checks the value after completedTypedValue applies the minimum.
struct TypingCase {
  const char* name;
  Single max, min;
  QString keys;     // typed in turn; '\b' is backspace
  QString shown;    // the text after the last key
  QString completed;  // the value once the entry is complete
};

class TypedValue : public ::testing::TestWithParam<TypingCase> {};

// typedValueAfterKey gives no value for a refused key, and the text then stays as it was. Any
// other result replaces the text, including an empty one.
TEST_P(TypedValue, FollowsTheKeysWithinTheLimits) {
  RiskLine line;
  line.FRATTyped = "Y";
  line.FRATYes = GetParam().max;
  line.FRATNo = GetParam().min;
  QString text;
  for (QChar k : GetParam().keys) {
    const int key = k == QLatin1Char('\b') ? kBackspaceKey : k.unicode();
    if (const auto next = typedValueAfterKey(line, text, key)) text = *next;
  }
  EXPECT_EQ(text, GetParam().shown);
  EXPECT_EQ(completedTypedValue(line, text), GetParam().completed);
}

// Two traces: with a maximum of 24, typing "253" goes "2", then "25" is emptied, then "3" remains.
// With a minimum of 10, "1" stays while typing but completes to empty. A maximum and minimum of 0
// mean no limits, so any text is taken.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedValue,
    ::testing::Values(TypingCase{"WithinTheLimits", 24, 0, "2", "2", "2"},
                      TypingCase{"AboveTheMaximumIsCleared", 24, 0, "25", "", ""},
                      TypingCase{"TypingOnAfterClearing", 24, 0, "253", "3", "3"},
                      TypingCase{"MinimumTenAcceptsTwelve", 24, 10, "12", "12", "12"},
                      TypingCase{"BelowTheMinimumIsClearedWhenComplete", 24, 10, "7", "7", ""},
                      TypingCase{"FirstDigitBelowTheMinimumStays", 24, 10, "1", "1", ""},
                      TypingCase{"NoLimitsTakeAnyText", 0, 0, "abc 9", "abc 9", "abc 9"},
                      TypingCase{"BackspaceRemovesTheLastCharacter", 0, 0, "12\b", "1", "1"},
                      TypingCase{"BackspaceOnEmptyDoesNothing", 0, 0, "\b\b", "", ""},
                      TypingCase{"CommaIsKept", 0, 0, "1,5", "1,5", "1,5"},
                      // A line with limits takes a number: letters, an
                      // exponent or a comma are refused key by key.
                      TypingCase{"LettersOnALimitedLineAreRefused", 24, 0, "x", "", ""},
                      TypingCase{"NumberThenLetterKeepsTheNumber", 24, 0, "2a", "2", "2"},
                      TypingCase{"ExponentIsRefused", 24, 0, "1e1", "11", "11"},
                      TypingCase{"CommaOnALimitedLineIsRefused", 24, 0, "1,5", "15", "15"},
                      TypingCase{"DecimalPointOnALimitedLine", 24, 0, "1.5", "1.5", "1.5"},
                      TypingCase{"FractionIsRefused", 24, 0, "\u00bd", "", ""},
                      TypingCase{"NegativeBelowMinimum", 10, -5, "-7", "-7", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The result has three outcomes: no value means the key is refused, an empty string means the
// value was cleared above the maximum, and any other text is accepted. "1e99999" followed by 9 is
// no number, and so are seventeen nines, while "999" is a number above 24.
TEST(TypedValueKeys, ANumberTooLargeToHoldIsAboveTheMaximum) {
  RiskLine line;
  line.FRATTyped = "Y";
  line.FRATYes = 24;
  EXPECT_EQ(typedValueAfterKey(line, "1e99999", '9').value_or("refused"), "refused");  // no number at all
  EXPECT_EQ(typedValueAfterKey(line, "9999999999999999", '9').value_or("refused"), "refused");  // too many digits
  EXPECT_EQ(typedValueAfterKey(line, "99", '9').value_or("refused"), "");  // above the maximum
}

// The message quotes the line's text without its trailing blank, gives the limits as FRATNo to
// FRATYes, and quotes the text together with the refused key. The result is empty for an accepted
// key, for a quote, and when the line has no maximum.
TEST(TypedValueKeys, ARefusedKeyIsNamedWithItsLineAndLimits) {
  RiskLine line;
  line.FRATTyped = "Y";
  line.FRATYes = 24;
  line.FRATText = "Crew duty hours ";
  EXPECT_EQ(typedKeyRefusal(line, "2", 'a'), "The answer to \"Crew duty hours\" takes a number from 0 to 24: \"2a\" is not one.");
  EXPECT_EQ(typedKeyRefusal(line, "2", '4'), "");
  EXPECT_EQ(typedKeyRefusal(line, "2", '"'), "") << "a quote is refused without a word, as before";
  line.FRATYes = 0;
  EXPECT_EQ(typedKeyRefusal(line, "2", 'a'), "") << "a line without limits takes any text";
}

// A quote, carriage return, line feed or escape is refused on this line, which has no limits set,
// while an apostrophe is appended.
TEST(TypedValueKeys, QuotesAndControlCharactersAreRefused) {
  RiskLine line;
  line.FRATTyped = "Y";
  EXPECT_FALSE(typedValueAfterKey(line, "1", '"').has_value());
  EXPECT_FALSE(typedValueAfterKey(line, "1", 13).has_value());
  EXPECT_FALSE(typedValueAfterKey(line, "1", 10).has_value());
  EXPECT_FALSE(typedValueAfterKey(line, "1", 27).has_value());
  EXPECT_EQ(typedValueAfterKey(line, "1", '\'').value_or("refused"), "1'");
}

}  // namespace
}  // namespace xev
