/*
 * Appends advice about typing weights without a thousands separator to a typed weight's refusal,
 * but only when the refused text holds a comma.
 */
#include "weightbalance/fuelweightbox.h"

namespace xev {

QString thousandsSeparatorMessage() {
  return QStringLiteral("Type weights without a thousands separator: 16500, not 16,500");
}

std::optional<QString> withThousandsSeparatorAdvice(std::optional<QString> refusal, const QString& text) {
  // A refusal of "16,500" gets a space and the advice added; a refusal of text without a comma, or
  // no refusal at all, comes back unchanged.
  if (refusal && text.contains(QLatin1Char(','))) *refusal += QLatin1Char(' ') + thousandsSeparatorMessage();
  return refusal;
}

}  // namespace xev
