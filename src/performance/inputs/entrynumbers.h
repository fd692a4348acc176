// The numbers of the entry boxes of the weather, departure and configuration
// pages as the environment step and the chart selection read them: the
// leading number of a box, a whole number rounded halves to even within 16
// bits, a single-precision value, metres turned into feet. Each gives none
// where the value cannot hold the entry, so that the caller can refuse it.
#pragma once
#include <QString>
#include <optional>

#include "platform/vbtext.h"

namespace xev {

// The leading number of a box, a decimal comma read as a point when `comma`;
// none when the number is too large to read.
std::optional<double> entryNumber(const QString& text, bool comma);
// The box read into a whole-number 16-bit value.
std::optional<int> entryWholeNumber(const QString& text);
// The box read into a single-precision value.
std::optional<Single> entrySingle(const QString& text, bool comma);
// A box the crew typed, as the weather and departure pages read it: an empty
// box is 0; any other text must be a number as a whole (typedNumber), a
// decimal comma read as a point when `comma`. None for any other text.
std::optional<double> typedBoxNumber(const QString& text, bool comma);
// As typedBoxNumber with a decimal comma, in single precision.
std::optional<Single> typedBoxSingle(const QString& text);
// What the crew is told of a condition nobody gave (an empty box where no
// value stands in for it), naming it by `caption`.
QString missingEntryMessage(const QString& caption);
// A whole number of feet from a whole number of metres (by 3.28).
std::optional<int> metresToFeet(int metres);

}  // namespace xev
