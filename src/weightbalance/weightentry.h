// A passenger's own weight as the crew types it, in pounds: digits with at
// most one decimal point. It becomes the seat's occupant code and is saved in
// the assignment record as typed, so nothing else may enter the box: no
// quote or line break that would break the record, and no comma, which
// would make "1,850" read as 1 pound.
#pragma once
#include <QString>

namespace xev {

inline constexpr int kMaxWeightDigits = 5;    // up to 99999 lb: "16,500" typed on reads 16500
inline constexpr int kMaxWeightDecimals = 1;

enum class WeightEntryCheck {
  Acceptable,  // a weight, or a start of one (empty, "185.")
  Comma,       // a comma: refused with its own message
  Refused,     // any other character, or too many digits
};

WeightEntryCheck checkWeightEntry(const QString& text);

// The message the seat page shows when a comma is typed.
QString weightCommaMessage();
// The message for any other refused text.
QString weightEntryMessage();

}  // namespace xev
