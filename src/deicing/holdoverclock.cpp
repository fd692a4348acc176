/*
 * Does the holdover clock's arithmetic: stepping the start-time label, setting the countdown when
 * the clock starts, splitting the time left into the display on each tick, and the effective-until
 * time. Times of day are minutes after midnight and wrap at a day.
 */
#include "deicing/holdoverclock.h"

#include "deicing/holdovertime.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kMsPerSecond = 1000;
constexpr int kHalfDay = kMinutesPerDay / 2;
const QString kLastMinute = QStringLiteral("23:59");
const QString kEndOfDay = QStringLiteral("24:00");

bool isMidnight(const QString& label) {
  return label == QLatin1String("0:00") || label == QLatin1String("00:00") || label == kEndOfDay;
}
}  // namespace

std::optional<int> startTimeMinutes(const QString& startLabel) {
  const std::optional<int> m = holdoverMinutes(startLabel, 24);
  // Anything beyond a day is refused; the remainder folds 24:00 (1440) to 0.
  if (!m || *m > kMinutesPerDay) return std::nullopt;
  return *m % kMinutesPerDay;
}

QString stepStartTime(const QString& startLabel, int nowMinutes, bool later) {
  QString label = startLabel.isEmpty() ? timeOfDayText(nowMinutes) : startLabel;
  // Checked before any stepping so "-" never goes below 0:00; "+" on 24:00 restarts from 0:00,
  // giving 0:01.
  if (!later && isMidnight(label)) return kLastMinute;
  if (later && label == kEndOfDay) label = QStringLiteral("0:00");
  const std::optional<int> t = holdoverMinutes(label, 24);
  if (!t) return label;
  return holdoverTimeText(*t + (later ? 1 : -1));
}

ClockStart clockStart(int selectedMinutes, const QString& selectedText, const QString& startLabel, int nowMinutes) {
  ClockStart c;
  if (startLabel.isEmpty()) {
    c.display = selectedText;
    c.secondsLeft = long(selectedMinutes) * kSecondsPerMinute;
    c.startLabel = timeOfDayText(nowMinutes);
    return c;
  }
  c.startLabel = startLabel;
  // An unreadable start label counts as now. For a start of 23:50 read at 00:10: 1430 - 10 = 1420,
  // which is 720 or more, so 1440 is taken off, giving -20.
  int sinceNow = startTimeMinutes(startLabel).value_or(nowMinutes) - nowMinutes;
  if (sinceNow >= kHalfDay) sinceNow -= kMinutesPerDay;
  if (sinceNow < -kHalfDay) sinceNow += kMinutesPerDay;
  const long left = long(selectedMinutes) + sinceNow;
  c.display = holdoverTimeText(left);
  // An overdue display such as "0:-05" carries a minus sign, and then no seconds are left to
  // count.
  c.secondsLeft = c.display.contains(QLatin1Char('-')) ? 0 : left * kSecondsPerMinute;
  return c;
}

ClockTick clockTick(std::int64_t endMs, std::int64_t nowMs) {
  ClockTick t;
  const std::int64_t leftMs = endMs - nowMs;
  // Rounded down: 4,199,999 ms left is 4199 s, shown as "1:09" and ":59". Less than one whole
  // second left counts as expired.
  const long s = leftMs > 0 ? long(leftMs / kMsPerSecond) : 0;
  if (s <= 0) {
    t.expired = true;
    t.hoursMinutes = QStringLiteral("0:00");
    t.seconds = QStringLiteral(":00");
    return t;
  }
  t.secondsLeft = s;
  const long h = s / kSecondsPerHour;
  const long m = (s - kSecondsPerHour * h) / kSecondsPerMinute;
  t.hoursMinutes = CStr(h) + QLatin1Char(':') + Format(m, "00");
  t.seconds = QLatin1Char(':') + Format(s - kSecondsPerHour * h - kSecondsPerMinute * m, "00");
  return t;
}

QString effectiveUntilText(int nowMinutes) {
  // At 23:00, 1380 + 90 = 1470, which wraps to 30.
  return holdoverTimeText((nowMinutes + kAllowanceEffectiveMinutes) % kMinutesPerDay);
}

}  // namespace xev
