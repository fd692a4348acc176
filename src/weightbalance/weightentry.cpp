// The passenger weight entry rule.
#include "weightbalance/weightentry.h"

#include "platform/typednumber.h"
#include "weightbalance/stationentry.h"

namespace xev {

namespace {
// The box as the seat page names it: the occupant kind's caption.
const QString kPassengerWeightEntry = QStringLiteral("Actual Weight");
}  // namespace

WeightEntryCheck checkWeightEntry(const QString& text) {
  if (text.contains(QLatin1Char(','))) return WeightEntryCheck::Comma;
  int whole = 0, decimals = 0;
  bool point = false;
  for (const QChar ch : text) {
    if (ch == QLatin1Char('.')) {
      if (point) return WeightEntryCheck::Refused;
      point = true;
    } else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
      ++(point ? decimals : whole);
    } else {
      return WeightEntryCheck::Refused;
    }
  }
  if (whole > kMaxWeightDigits || decimals > kMaxWeightDecimals) return WeightEntryCheck::Refused;
  return WeightEntryCheck::Acceptable;
}

QString weightCommaMessage() {
  return QStringLiteral("Type the weight in pounds without a comma: 185 or 185.5");
}

std::optional<QString> passengerWeightKeystrokeRefusal(const QString& text) {
  switch (checkWeightEntry(text)) {
    case WeightEntryCheck::Acceptable: break;
    case WeightEntryCheck::Comma: return weightCommaMessage();
    case WeightEntryCheck::Refused:
      return QStringLiteral("Type the weight in pounds, digits only, from %1 to %2")
          .arg(kStandardPassengerWeightRange.low)
          .arg(kStandardPassengerWeightRange.high);
  }
  // Typing on only makes a weight above the heaviest heavier still.
  if (const std::optional<double> pounds = typedNumber(text); pounds && *pounds > kStandardPassengerWeightRange.high)
    return outOfRangeMessage(kPassengerWeightEntry, text, kStandardPassengerWeightRange);
  return std::nullopt;
}

std::optional<QString> passengerWeightRefusal(const QString& text) {
  if (const auto refusal = passengerWeightKeystrokeRefusal(text)) return refusal;
  const std::optional<double> pounds = typedNumber(text);
  if (!pounds || *pounds <= 0) return std::nullopt;  // no weight yet
  if (!kStandardPassengerWeightRange.holds(*pounds))
    return outOfRangeMessage(kPassengerWeightEntry, text, kStandardPassengerWeightRange);
  return std::nullopt;
}

}  // namespace xev
