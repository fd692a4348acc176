// The passenger weight entry rule.
#include "weightbalance/weightentry.h"

namespace xev {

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

QString weightEntryMessage() {
  return QStringLiteral("Type the weight in pounds, digits only (up to 99999.9)");
}

}  // namespace xev
