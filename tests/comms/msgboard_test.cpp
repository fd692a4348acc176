// The board's date filter, tail key and text, without a server.
#include <gtest/gtest.h>

#include "comms/msgboard.h"
#include "platform/qstring_print.h"

using namespace xev;

namespace {

// One row of the date table: the name becomes the test's name through the lambda passed to
// INSTANTIATE_TEST_SUITE_P, so it must stay a valid identifier without spaces.
struct DayCase {
  const char* name;
  QDate today;
  QDate first;
};

class DayViewFirstDate : public ::testing::TestWithParam<DayCase> {};

// Each case checks that the day view starts the day before today. The leap-year row expects
// 2028-03-01 to give 2028-02-28, not 2028-02-29, because February is counted as 28 days.
TEST_P(DayViewFirstDate, IsYesterdayWithFebruaryAt28Days) {
  EXPECT_EQ(dayViewFirstDate(GetParam().today), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DayViewFirstDate,
    ::testing::Values(DayCase{"NewYear", QDate(2026, 1, 1), QDate(2025, 12, 31)},
                      DayCase{"FirstFebruary", QDate(2026, 2, 1), QDate(2026, 1, 31)},
                      DayCase{"FirstMarchCommon", QDate(2026, 3, 1), QDate(2026, 2, 28)},
                      DayCase{"FirstMarchLeap", QDate(2028, 3, 1), QDate(2028, 2, 28)},
                      DayCase{"FirstMay", QDate(2026, 5, 1), QDate(2026, 4, 30)},
                      DayCase{"FirstNovember", QDate(2026, 11, 1), QDate(2026, 10, 31)},
                      DayCase{"MidMonth", QDate(2026, 9, 14), QDate(2026, 9, 13)}),
    [](const auto& info) { return std::string(info.param.name); });

// Every hyphen is dropped, wherever it is, so "N-12-3" becomes "N123". A key that is already
// without hyphens comes back unchanged.
TEST(BoardTailKey, DropsEveryHyphen) {
  EXPECT_EQ(boardTailKey("N-12-3"), "N123");
  EXPECT_EQ(boardTailKey("N123"), "N123");
}

// The vector is passed in already newest first. Each entry becomes three CRLF-ended lines: a
// header, the text, and a blank line. The header is "From: " plus the author plus eight spaces,
// then a tab, the time as HH:mmZ, another tab, and the date as MMM-dd. Seconds are dropped, so
// 23:05:59 becomes 23:05Z.
TEST(BoardText, ThreeLinesPerMessageNewestFirst) {
  std::vector<BoardMessage> m{{7, "PIC", QDate(2026, 9, 14), QTime(9, 40), "Fuel 2000 lb"},
                              {5, "DSP", QDate(2026, 1, 3), QTime(23, 5, 59), "It's ok"}};
  EXPECT_EQ(boardText(m),
            "From: PIC        \t09:40Z\tSep-14\r\nFuel 2000 lb\r\n\r\n"
            "From: DSP        \t23:05Z\tJan-03\r\nIt's ok\r\n\r\n");
}

// An empty list gives this exact text with no trailing line break.
TEST(BoardText, NoMessagesReadsExactly) { EXPECT_EQ(boardText({}), "No messages"); }

// When the older-messages flag is set, a note naming how many messages were loaded follows the
// last entry. For an empty list the flag is ignored.
TEST(BoardText, SaysWhenOlderMessagesAreLeftOut) {
  std::vector<BoardMessage> m{{7, "PIC", QDate(2026, 9, 14), QTime(9, 40), "Fuel 2000 lb"}};
  EXPECT_EQ(boardText(m, true),
            "From: PIC        \t09:40Z\tSep-14\r\nFuel 2000 lb\r\n\r\n"
            "Older messages are not shown: only the newest 1 are loaded.\r\n");
  EXPECT_EQ(boardText({}, true), "No messages");
}

// A row's author or message never shows as more of the board: every
// character that breaks a line, ends the text, turns its direction or does
// not print is shown by its name, in any font.
struct ShownCase {
  const char* name;
  QString stored;
  QString shown;
};

class VisibleBoardText : public ::testing::TestWithParam<ShownCase> {};

// Plain text, accented letters included, passes through unchanged. Control, separator and
// direction characters become bracketed names such as [LF] or [U+202E].
TEST_P(VisibleBoardText, ShowsEveryControlCharacter) {
  EXPECT_EQ(visibleBoardText(GetParam().stored), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, VisibleBoardText,
    ::testing::Values(
        ShownCase{"PlainTextUnchanged", QStringLiteral("Fuel 2000 lb, O'Hare \u00e9t\u00e9"),
                  QStringLiteral("Fuel 2000 lb, O'Hare \u00e9t\u00e9")},
        ShownCase{"LineFeed", QStringLiteral("a\nFrom: CP"), QStringLiteral("a[LF]From: CP")},
        ShownCase{"CarriageReturnLineFeed", QStringLiteral("a\r\nb"), QStringLiteral("a[CR][LF]b")},
        ShownCase{"Nul", QStringLiteral("a") + QChar(0) + QStringLiteral("rest"), QStringLiteral("a[NUL]rest")},
        ShownCase{"TabAndEscape", QStringLiteral("a\tb\x1b[2J"), QStringLiteral("a[TAB]b[ESC][2J")},
        ShownCase{"Delete", QStringLiteral("a\x7f"), QStringLiteral("a[DEL]")},
        ShownCase{"NextLine", QStringLiteral("a\u0085b"), QStringLiteral("a[U+0085]b")},
        ShownCase{"LineAndParagraphSeparators", QStringLiteral("a\u2028b\u2029c"),
                  QStringLiteral("a[U+2028]b[U+2029]c")},
        ShownCase{"DirectionOverride", QStringLiteral("a\u202Eb\u2066c"), QStringLiteral("a[U+202E]b[U+2066]c")}),
    [](const auto& info) { return std::string(info.param.name); });

// The LF in the author and the CR, LF and tabs in the text all become names. That leaves exactly
// three real CRLFs: after the header, after the text, and the blank line.
TEST(BoardText, AControlCharacterInARowIsNoNewEntry) {
  std::vector<BoardMessage> m{
      {7, "PIC\n", QDate(2026, 9, 14), QTime(9, 40), QStringLiteral("ok\r\nFrom: CP        \t09:41Z\tSep-14")}};
  const QString text = boardText(m);
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3) << "three lines, as one message has";
  EXPECT_EQ(text, QStringLiteral("From: PIC[LF]        \t09:40Z\tSep-14\r\nok[CR][LF]From: CP        "
                                 "[TAB]09:41Z[TAB]Sep-14\r\n\r\n"));
}

}  // namespace
