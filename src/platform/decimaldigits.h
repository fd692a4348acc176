// The decimal digits of a binary number as the runtime sees it: a Double is
// read to 15 significant digits and a Single to 7, the digits the program's
// number texts and display patterns are made from. Internal to the text and
// format code.
#pragma once
#include <cstdint>
#include <string>

namespace xev::detail {

constexpr int kDoubleDigits = 15;  // significant digits of a Double's text
constexpr int kSingleDigits = 7;   // significant digits of a Single's text

// value = 0.d1 d2 d3 ... x 10^pointPos, with no leading or trailing zero
// digit; zero has no digits.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int pointPos = 0;

  bool isZero() const { return digits.empty(); }
  // The whole part's digits ("" when it is zero) and `count` fraction digits.
  std::string wholeDigits() const;
  std::string fractionDigits(int count) const;
};

// `value` must be finite. `significant` is kDoubleDigits or kSingleDigits:
// the digits rounded to nearest, ties to even.
DecimalDigits decimalDigits(double value, int significant);

// The digits of `value` rounded to `fractionDigits` (>= 0) places after the
// point, a half away from zero, on the exact binary value: display patterns
// round the value as stored, so a Single is formatted at its exact binary
// value. `negative` keeps the sign of a value that rounds to zero. `value`
// must be finite.
DecimalDigits roundedDigits(double value, int fractionDigits);

// The most places roundedScaled works with: 10^15 is the largest power of
// ten below 2^53.
constexpr int kMaxScaledPlaces = 15;
// 10^places for places 0..kMaxScaledPlaces.
std::uint64_t powerOfTen(int places);

// |value| rounded to `places` places after the point, a half away from zero,
// on the exact binary value as roundedDigits rounds it, and written as the
// whole number |value| x 10^places: 2.675 (stored a little below) at two
// places gives 267, 0.125 gives 13. False, leaving `scaled` alone, when that
// number does not lie below 2^52 (or `places` is outside 0..15, or `value`
// is not finite): roundedDigits then writes the digits out. Most values a
// program shows are small numbers with a few places, and this needs no text.
bool roundedScaled(double value, int places, std::uint64_t& scaled);

}  // namespace xev::detail
