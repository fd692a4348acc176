// The board's date filter, tail key and text, without a server.
#include <gtest/gtest.h>

#include "comms/msgboard.h"
#include "platform/qstring_print.h"

using namespace xev;

namespace {

struct DayCase {
  const char* name;
  QDate today;
  QDate first;
};

class DayViewFirstDate : public ::testing::TestWithParam<DayCase> {};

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

TEST(BoardTailKey, DropsEveryHyphen) {
  EXPECT_EQ(boardTailKey("N-12-3"), "N123");
  EXPECT_EQ(boardTailKey("N123"), "N123");
}

TEST(BoardText, ThreeLinesPerMessageNewestFirst) {
  std::vector<BoardMessage> m{{7, "PIC", QDate(2026, 9, 14), QTime(9, 40), "Fuel 2000 lb"},
                              {5, "DSP", QDate(2026, 1, 3), QTime(23, 5, 59), "It's ok"}};
  EXPECT_EQ(boardText(m),
            "From: PIC        \t09:40Z\tSep-14\r\nFuel 2000 lb\r\n\r\n"
            "From: DSP        \t23:05Z\tJan-03\r\nIt's ok\r\n\r\n");
}

TEST(BoardText, NoMessagesReadsExactly) { EXPECT_EQ(boardText({}), "No messages"); }

}  // namespace
