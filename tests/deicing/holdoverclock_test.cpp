// The countdown's arithmetic: the start-time keys around midnight, the time
// left when the clock starts (overdue starts, starts across midnight), the
// ticks on the monotonic clock, and the allowance note's time of day.
#include <gtest/gtest.h>

#include "deicing/holdoverclock.h"
#include "deicing/holdovertime.h"

namespace xev {
namespace {

// Minutes since midnight, so at(9, 5) is 545, the same value that timeOfDayText turns into "09:05"
// further down.
constexpr int at(int h, int m) { return h * 60 + m; }

// One press of a start-time key: the typed label, whether it is the plus key (later) or the minus
// key, and the label expected afterwards.
struct StepCase {
  const char* name;
  const char* label;
  bool later;
  const char* result;
};

class StartTimeKeys : public ::testing::TestWithParam<StepCase> {};

// The current time is fixed at 9:05, so an empty label steps from 9:05 and gives 9:04 or 9:06.
TEST_P(StartTimeKeys, MoveTheStartTimeByAMinute) {
  EXPECT_EQ(stepStartTime(GetParam().label, at(9, 5), GetParam().later), GetParam().result);
}

// Minus wraps 0:00, 00:00 and 24:00 to 23:59. Plus on 23:59 gives 24:00, but plus on 24:00 gives
// 0:01, as 0:00 would. The result has no leading zero on the hour ("9:59") even when the label had
// one ("09:59").
const StepCase kSteps[] = {
    {"MinusOnZero", "0:00", false, "23:59"},     {"MinusOnDoubleZero", "00:00", false, "23:59"},
    {"MinusOnEndOfDay", "24:00", false, "23:59"}, {"PlusOnLastMinute", "23:59", true, "24:00"},
    {"PlusOnEndOfDay", "24:00", true, "0:01"},   {"MinusOnTen", "10:00", false, "9:59"},
    {"PlusOnNineFiftyNine", "09:59", true, "10:00"}, {"PlusOnZero", "0:00", true, "0:01"},
    {"EmptyTakesNowThenMinus", "", false, "9:04"}, {"EmptyTakesNowThenPlus", "", true, "9:06"},
};
// The name field becomes gtest's parameter name, so each entry needs a distinct name made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, StartTimeKeys, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
  const char* name;
  const char* selected;
  const char* start;
  int now;
  const char* display;
  long seconds;
  const char* startLabel;
};

class ClockStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(ClockStartTest, TimeLeftFromTheStartOfTheApplication) {
  const StartCase& c = GetParam();
  // holdoverMinutes is dereferenced unchecked, so every selected time in the table must be one it
  // can read.
  const ClockStart s = clockStart(*holdoverMinutes(c.selected), c.selected, c.start, c.now);
  EXPECT_EQ(s.display, c.display);
  EXPECT_EQ(s.secondsLeft, c.seconds);
  EXPECT_EQ(s.startLabel, c.startLabel);
}

// Traced: 1:30 is 90 min; 10:00 to 10:20 has used 20, leaving 70 = "1:10" = 4200 s. Overdue times
// show a minus sign but the seconds stop at 0. 23:50 read at 0:10 is 20 min ago across midnight,
// so 45 - 20 = 25. 0:05 read at 23:55 is 10 min ahead, so 60 becomes 70. 22:00 read at 10:00,
// exactly 12 h apart, counts as past: 780 - 720 = 60. With no start, the label is now with a
// leading zero, "09:05".
const StartCase kStarts[] = {
    {"StartedTwentyMinutesAgo", "1:30", "10:00", at(10, 20), "1:10", 4200, "10:00"},
    {"OverdueShowsMinus", "0:25", "10:00", at(10, 30), "0:-05", 0, "10:00"},
    {"OverdueByMoreThanAnHour", "0:25", "8:00", at(9, 30), "-1:-05", 0, "8:00"},
    {"NoStartTimeTakesNow", "0:45", "", at(9, 5), "0:45", 2700, "09:05"},
    {"StartLaterThanNowLengthens", "0:30", "10:10", at(10, 0), "0:40", 2400, "10:10"},
    {"StartedJustBeforeMidnight", "0:45", "23:50", at(0, 10), "0:25", 1500, "23:50"},
    {"EndOfDayIsMidnight", "1:00", "24:00", at(0, 20), "0:40", 2400, "24:00"},
    {"MidnightReadJustBefore", "1:00", "0:05", at(23, 55), "1:10", 4200, "0:05"},
    {"TwelveHoursIsTakenAsPast", "13:00", "22:00", at(10, 0), "1:00", 3600, "22:00"},
    {"ZeroSelected", "0:00", "", at(12, 0), "0:00", 0, "12:00"},
    {"ExactlyDue", "0:20", "10:00", at(10, 20), "0:00", 0, "10:00"},
};
INSTANTIATE_TEST_SUITE_P(Starts, ClockStartTest, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// Times are in milliseconds: 4 200 000 - 1000 leaves 4199 s, i.e. 1 h 09 min 59 s, split into
// "1:09" and ":59".
TEST(ClockTickTest, ShowsTheSecondsLeftRoundedDown) {
  const std::int64_t end = 4200 * 1000;
  ClockTick t = clockTick(end, 1000);
  EXPECT_FALSE(t.expired);
  EXPECT_EQ(t.secondsLeft, 4199);
  EXPECT_EQ(t.hoursMinutes, "1:09");
  EXPECT_EQ(t.seconds, ":59");
  t = clockTick(end, 1500);  // half a second more gone: still 4198.5 s, shown as 4198
  EXPECT_EQ(t.secondsLeft, 4198);
  EXPECT_EQ(t.seconds, ":58");
  // 61 000 ms before the end is 61 s, i.e. "0:01" and ":01".
  t = clockTick(end, end - 61000);
  EXPECT_EQ(t.hoursMinutes, "0:01");
  EXPECT_EQ(t.seconds, ":01");
}

// At 9001 ms only 999 ms remain, less than a whole second, so the clock has expired. Past the end,
// the fields stay at zero and never go negative. At 8999 ms, 1001 ms remain and the clock still
// runs.
TEST(ClockTickTest, ExpiresOnceNoWholeSecondIsLeft) {
  for (std::int64_t now : {std::int64_t(10000) - 999, std::int64_t(10000), std::int64_t(20000)}) {
    const ClockTick t = clockTick(10000, now);
    EXPECT_TRUE(t.expired) << now;
    EXPECT_EQ(t.secondsLeft, 0);
    EXPECT_EQ(t.hoursMinutes, "0:00");
    EXPECT_EQ(t.seconds, ":00");
  }
  EXPECT_FALSE(clockTick(10000, 8999).expired);
}

// Adds 90 minutes and wraps past midnight: 23:00 gives 24:30, shown as "0:30", and 22:30 gives
// exactly "0:00", never "24:00".
TEST(AllowanceEffectiveUntil, NinetyMinutesOnPastMidnight) {
  EXPECT_EQ(effectiveUntilText(at(14, 35)), "16:05");
  EXPECT_EQ(effectiveUntilText(at(23, 0)), "0:30");
  EXPECT_EQ(effectiveUntilText(at(22, 30)), "0:00");
  EXPECT_EQ(effectiveUntilText(at(7, 45)), "9:15");
}

TEST(HoldoverTimes, ReadAndWritten) {
  // Surrounding spaces are trimmed and a leading zero on the hour is accepted. Minutes must be two
  // digits below 60, with no sign, no missing hour, no other separator and nothing after them.
  // "100:00" is refused as well.
  EXPECT_EQ(holdoverMinutes("0:20"), 20);
  EXPECT_EQ(holdoverMinutes(" 2:40 "), 160);
  EXPECT_EQ(holdoverMinutes("09:05"), 545);
  for (const char* bad : {"N/A", "1:5", "1:60", "-0:05", "", "1.30", ":30", "100:00", "1:30x"})
    EXPECT_FALSE(holdoverMinutes(bad).has_value()) << bad;
  // The second argument is an hour limit: 24 hours goes over a limit of 23.
  EXPECT_FALSE(holdoverMinutes("24:00", 23).has_value());
  EXPECT_EQ(holdoverTimeText(62), "1:02");
  // Negative times carry the sign on both parts once past an hour: -65 gives "-1:-05". 1440 stays
  // "24:00" rather than wrapping.
  EXPECT_EQ(holdoverTimeText(-5), "0:-05");
  EXPECT_EQ(holdoverTimeText(-65), "-1:-05");
  EXPECT_EQ(holdoverTimeText(1440), "24:00");
  EXPECT_EQ(timeOfDayText(545), "09:05");
}

}  // namespace
}  // namespace xev
