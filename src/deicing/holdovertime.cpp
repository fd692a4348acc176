#include "deicing/holdovertime.h"

#include <QRegularExpression>

#include "platform/vbtext.h"

namespace xev {

std::optional<int> holdoverMinutes(const QString& text, int maxHours) {
  static const QRegularExpression kTime(QStringLiteral("^(\\d{1,2}):([0-5]\\d)$"));
  const QRegularExpressionMatch m = kTime.match(text.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  const int hours = m.capturedView(1).toInt();
  if (hours > maxHours) return std::nullopt;
  return hours * kMinutesPerHour + m.capturedView(2).toInt();
}

QString holdoverTimeText(long minutes) {
  const long hours = minutes / kMinutesPerHour;  // truncated toward zero
  const long rest = minutes - kMinutesPerHour * hours;
  return CStr(hours) + QLatin1Char(':') + Format(rest, "00");
}

QString timeOfDayText(int minutesOfDay) {
  return Format(minutesOfDay / kMinutesPerHour, "00") + QLatin1Char(':') +
         Format(minutesOfDay % kMinutesPerHour, "00");
}

}  // namespace xev
