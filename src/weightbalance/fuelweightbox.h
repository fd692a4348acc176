// Weights typed on the fuel pages: a comma is no decimal mark in a weight of
// whole pounds, and the leading-number reading would take "16,500" for 16
// pounds. Such an entry is refused by the typed-number reader like any text
// that is no number, the box named; the refusal also says how to type it.
#pragma once
#include <QString>
#include <optional>

namespace xev {

QString thousandsSeparatorMessage();

// The refusal of a typed weight, with the thousands-separator advice added
// when the text holds a comma.
std::optional<QString> withThousandsSeparatorAdvice(std::optional<QString> refusal, const QString& text);

}  // namespace xev
