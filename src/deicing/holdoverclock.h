// The countdown clock's arithmetic. Times of day are the computer's local
// time in minutes after midnight; the countdown itself runs on the monotonic
// clock (milliseconds), so that a tick that comes late, or a machine that
// slept, never leaves more time on the display than is really left.
#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace xev {

// The minutes added to the time the clock starts for the note on how long
// the fluid may be considered effective after an allowance time.
inline constexpr int kAllowanceEffectiveMinutes = 90;

// The start-time label after a press of "+" (`later`) or "-": an empty label
// first takes the time of day `nowMinutes` ("09:05"), then moves a minute.
// "-" on midnight ("0:00", "00:00", "24:00") gives "23:59"; "+" on "23:59"
// gives "24:00", and on "24:00" gives "0:01".
QString stepStartTime(const QString& startLabel, int nowMinutes, bool later);

struct ClockStart {
  QString display;      // hours and minutes left ("1:10"; "0:-05" when overdue)
  long secondsLeft = 0;  // 0 when overdue
  QString startLabel;   // the start time, now ("09:05") when none was set
};

// The clock as Start Clock sets it from the selected time (minutes) and the
// start-time label. A start time is taken as its occurrence nearest to now,
// within 12 hours either way: 23:50 read at 00:10 was 20 minutes ago.
ClockStart clockStart(int selectedMinutes, const QString& selectedText, const QString& startLabel, int nowMinutes);

struct ClockTick {
  bool expired = false;
  long secondsLeft = 0;
  QString hoursMinutes;  // "1:09"
  QString seconds;       // ":59"
};

// The clock at monotonic time `nowMs` for a countdown ending at `endMs`:
// the seconds left, rounded down; expired once none is left.
ClockTick clockTick(std::int64_t endMs, std::int64_t nowMs);

// The time of day `kAllowanceEffectiveMinutes` after `nowMinutes`, past
// midnight too: "16:05" at 14:35, "0:30" at 23:00.
QString effectiveUntilText(int nowMinutes);

// Minutes after midnight of a start-time label; "24:00" is midnight.
std::optional<int> startTimeMinutes(const QString& startLabel);

}  // namespace xev
