// Departure gradient conversions.
#include "performance/engine/departuregradient.h"

#include "platform/vberror.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
// A typed number too large for any number (1e400) gives no gradient: the
// change handler that asks must not fail on it.
std::optional<double> typedValue(const QString& text) {
  try {
    return Val(text);
  } catch (const VbError&) {
    return std::nullopt;
  }
}
}  // namespace

QString gradientText(double v) {
  QString t = Format(v, u"#0.0");
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return t;
}

QString grossFromFtPerNm(const QString& ftPerNmText) {
  const auto ftPerNm = typedValue(ftPerNmText);
  return ftPerNm ? gradientText(*ftPerNm / kFeetPerNauticalMile * 100) : QString();
}

std::optional<QString> netFromGross(const QString& grossText, bool flatMargin) {
  if (grossText.isEmpty()) return std::nullopt;
  QString g = grossText;
  g.replace(QLatin1Char(','), QLatin1Char('.'));
  const auto gross = typedValue(g);
  if (!gross) return std::nullopt;
  return gradientText(flatMargin ? *gross - kFlatMarginPercent : *gross * kProportionalMarginKeep);
}

std::optional<QString> obstacleGradient(const QString& heightText, const QString& distanceText) {
  const auto distance = typedValue(distanceText);
  const auto height = typedValue(heightText);
  if (!distance || !height || !(*distance > 0)) return std::nullopt;
  return gradientText(*height / *distance * 100);
}

double ftPerNmFromPercent(double percent) { return percent / 100 * kFeetPerNauticalMile; }

}  // namespace xev
