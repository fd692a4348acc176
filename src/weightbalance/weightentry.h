// A passenger's own weight as the crew types it, in pounds: digits with at
// most one decimal point. It becomes the seat's occupant code and is saved in
// the assignment record as typed, so nothing else may enter the box: no
// quote or line break that would break the record, and no comma, which
// would make "1,850" read as 1 pound. The en-route burn is typed by the same
// rule. A passenger weighs what the standard passenger weights may: 20 to
// 500 lb (the weight-and-balance pages work in pounds in both unit systems).
#pragma once
#include <QString>
#include <optional>

namespace xev {

inline constexpr int kMaxWeightDigits = 5;    // up to 99999 lb: "16,500" typed on reads 16500
inline constexpr int kMaxWeightDecimals = 1;

enum class WeightEntryCheck {
  Acceptable,  // a weight, or a start of one (empty, "185.")
  Comma,       // a comma: refused with its own message
  Refused,     // any other character, or too many digits
};

WeightEntryCheck checkWeightEntry(const QString& text);

// The message shown when a comma is typed.
QString weightCommaMessage();

// Why the passenger weight box cannot take `text` as it is typed: the rule
// above, and no more than the heaviest passenger (a weight below the
// lightest is on its way to a weight, "1" of "185"). None when it can.
std::optional<QString> passengerWeightKeystrokeRefusal(const QString& text);
// Why `text` seats no one when a seat is clicked: a weight outside 20 to
// 500 lb, named with the range. None for a weight in range, and for a box
// with no weight above 0 in it (the seat then waits for one).
std::optional<QString> passengerWeightRefusal(const QString& text);

}  // namespace xev
