// Val of a text of single-byte characters as a data file holds them, read
// without making a string of them: the thousands of numbers of a chart file.
// Bytes from 0x80 up are no part of a number, whether the file is UTF-8 or
// Latin-1, so the value is Val's of the decoded text.
#pragma once
#include <QtGlobal>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace xev {

namespace plaindecimal {

// Numbers whose digits a double holds exactly, up to 15 of them, read with
// one division by a power of ten: rounded once, to the nearest, as the
// full conversion rounds, so the value is the same.
inline constexpr int kExactDigits = 15;  // 10^15 < 2^53
inline constexpr int kExactPower = 22;   // 10^22 is the largest power of ten a double holds
inline constexpr double kPowers[kExactPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A sign, digits and at most one point read in one pass. Leading zeros add
// nothing to the digits, but are counted: a number of more digits than a
// double holds exactly, even counting such zeros, is left to the full reading.
struct PlainDecimal {
  std::uint64_t digits = 0;
  qsizetype count = 0;  // digits read
  int power = 0;        // of ten, of the last digit
  bool point = false;
  bool negative = false;
  bool held() const { return count <= kExactDigits; }
  // digits x 10^power, rounded once; no negative zero.
  double value() const {
    if (digits == 0) return 0;
    const double v = power == 0 ? double(digits) : double(digits) / kPowers[-power];
    return negative ? -v : v;
  }
};

// Reads from `at` up to the first character that is none of a sign (first
// only), a digit or one point; that character's position. Inlined where it
// is used: the thousands of numbers of a chart file pay no call for it.
template <typename Unit>
[[gnu::always_inline]] inline const Unit* readPlainDecimal(const Unit* at, const Unit* end, PlainDecimal& n) {
  using Unsigned = std::make_unsigned_t<Unit>;
  if (at != end && (*at == Unit('+') || *at == Unit('-'))) n.negative = *at++ == Unit('-');
  unsigned d = 0;
  const auto digit = [&](const Unit* p) {
    d = unsigned(static_cast<Unsigned>(*p)) - unsigned('0');
    return d < 10;
  };
  const Unit* const whole = at;
  for (; at != end && digit(at); ++at) n.digits = n.digits * 10 + d;
  n.count = at - whole;
  if (at != end && *at == Unit('.')) {
    n.point = true;
    const Unit* const fraction = ++at;
    for (; at != end && digit(at); ++at) n.digits = n.digits * 10 + d;
    n.power = -int(at - fraction);
    n.count += at - fraction;
  }
  return at;
}

// Up to eight digits at `at`, whose eight bytes can all be read, taken at
// once: how many digits begin there (8 when all eight are digits), and
// their value. A byte is a digit when neither taking '0' from it borrows
// nor adding 0x46 to it carries into its top bit; a byte before the first
// that is none is a digit, so none of those borrows or carries from below.
inline int eightDigits(const char* at, std::uint64_t& value) {
  std::uint64_t chunk = 0;
  std::memcpy(&chunk, at, sizeof chunk);
  if constexpr (std::endian::native != std::endian::little) chunk = __builtin_bswap64(chunk);
  const std::uint64_t digits = chunk - 0x3030303030303030u;
  const std::uint64_t notDigit = (digits | (chunk + 0x4646464646464646u)) & 0x8080808080808080u;
  const int count = notDigit ? std::countr_zero(notDigit) / 8 : 8;
  if (count == 0) {
    value = 0;
    return 0;
  }
  // The digits moved to the top, zeros before them, then combined in pairs,
  // fours and eights, the first byte the most significant digit.
  std::uint64_t v = digits << (8 * (8 - count));
  v = (v * 10) + (v >> 8);
  v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
       (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >> 32;
  value = v;
  return count;
}

// readPlainDecimal over bytes at least 18 of which can be read (a sign, up
// to seven digits, a point and up to seven digits): eight bytes at a time
// instead of one by one. False, with nothing read, for a number of more
// digits on either side of its point: readPlainDecimal reads it.
inline bool readShortPlainDecimal(const char*& at, PlainDecimal& n) {
  const char* p = at;
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  std::uint64_t whole = 0;
  const int wholeDigits = eightDigits(p, whole);
  if (wholeDigits == 8) return false;
  p += wholeDigits;
  n.digits = whole;
  n.count = wholeDigits;
  if (*p == '.') {
    std::uint64_t fraction = 0;
    const int places = eightDigits(p + 1, fraction);
    if (places == 8) return false;
    constexpr std::uint64_t kScale[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    n.digits = whole * kScale[places] + fraction;
    n.count += places;
    n.power = -places;
    n.point = true;
    p += 1 + places;
  }
  n.negative = negative;
  at = p;
  return true;
}

}  // namespace plaindecimal

double ValBytes(const char* text, qsizetype size);
// The plain decimal that begins at `text` (a sign, digits, at most one
// point), read in one pass up to the first byte that is none of those, or
// `end`: that byte's position, with `value` = ValBytes of the bytes before
// it. nullptr when it has more digits (leading zeros counted) than a double
// holds exactly: ValBytes then reads it.
[[gnu::always_inline]] inline const char* ValPlainDecimal(const char* text, const char* end, double& value) {
  plaindecimal::PlainDecimal n;
  const char* at = text;
  if (end - text < 18 || !plaindecimal::readShortPlainDecimal(at, n)) {
    n = {};
    at = plaindecimal::readPlainDecimal(text, end, n);
  }
  if (!n.held()) return nullptr;
  value = n.value();
  return at;
}
// FieldSingle of such a text.
float FieldSingleBytes(const char* text, qsizetype size);

}  // namespace xev
