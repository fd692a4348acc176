// Times of the holdover pages: hours and two-digit minutes ("0:20", "2:40",
// "09:05"), read as a count of minutes and written back without a leading
// zero on the hours.
#pragma once
#include <QString>
#include <QStringView>
#include <optional>

namespace xev {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

// Minutes of a text "h:mm" or "hh:mm" (blanks around allowed), hours 0 to
// `maxHours`; none for anything else ("N/A", "1:5", "1:60", "-0:05").
std::optional<int> holdoverMinutes(const QString& text, int maxHours = 99);

// "h:mm": whole hours truncated toward zero without a leading zero, then the
// rest in minutes with two digits. A negative count keeps its sign in both
// parts, as the clock shows an overdue start: -5 gives "0:-05".
QString holdoverTimeText(long minutes);

// "hh:mm", the time of day as the start-time label shows it ("09:05").
QString timeOfDayText(int minutesOfDay);

}  // namespace xev
