/*
 * Turns entry-box texts into numbers. Each conversion runs under resumeNext, and the result is
 * none when that reports an error, so the caller can refuse the entry instead of using a wrapped
 * or partial value. The single-precision readers also refuse a value that is not finite after Sng.
 */
#include "performance/inputs/entrynumbers.h"

#include <cmath>

#include "performance/engine/slotvalues.h"
#include "platform/typednumber.h"
#include "platform/vberror.h"

namespace xev {

std::optional<double> entryNumber(const QString& text, bool comma) {
  double v = 0;
  // A nonzero result from resumeNext means the conversion raised an error; v is then discarded.
  if (resumeNext([&] { v = comma ? ValComma(text) : Val(text); }) != 0) return std::nullopt;
  return v;
}

std::optional<int> entryWholeNumber(const QString& text) {
  int v = 0;
  if (resumeNext([&] { v = CInt(Val(text)); }) != 0) return std::nullopt;
  return v;
}

std::optional<Single> entrySingle(const QString& text, bool comma) {
  const std::optional<double> v = entryNumber(text, comma);
  if (!v) return std::nullopt;
  const Single s = Sng(*v);
  if (!std::isfinite(s)) return std::nullopt;
  return s;
}

std::optional<double> typedBoxNumber(const QString& text, bool comma) {
  // A box holding only blanks counts as empty and reads as 0.
  if (text.trimmed().isEmpty()) return 0.0;
  return typedNumber(text, comma ? DecimalMark::PointOrComma : DecimalMark::Point);
}

std::optional<Single> typedBoxSingle(const QString& text) {
  const std::optional<double> v = typedBoxNumber(text, true);
  if (!v) return std::nullopt;
  // A double too large for single precision is not finite after Sng and is refused here.
  const Single s = Sng(*v);
  if (!std::isfinite(s)) return std::nullopt;
  return s;
}

QString missingEntryMessage(const QString& caption) {
  return QStringLiteral("No %1 was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant).")
      .arg(caption);
}

std::optional<int> metresToFeet(int metres) {
  int feet = 0;
  // A product that cannot be held as a whole number makes resumeNext report an error, giving none.
  if (resumeNext([&] { feet = CInt(metres * kFeetPerMetreEntry); }) != 0) return std::nullopt;
  return feet;
}

}  // namespace xev
