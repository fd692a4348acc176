#include "platform/decimaldigits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace xev::detail {

namespace {

void stripTrailingZeros(std::string& d) {
  while (!d.empty() && d.back() == '0') d.pop_back();
}

// The place value of the lowest set bit of a finite, non-zero |value|, as
// the power of two: 0.375 = 3 x 2^-3 gives -3.
int lowestBitExponent(double value) {
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(value), &exponent);  // [0.5, 1) x 2^exponent
  const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));  // exact: 53 bits at most
  return exponent - 53 + std::countr_zero(bits);
}

// Adds one unit of the last digit of a text of digits and one point
// ("12.99" gives "13.00", "9.9" gives "10.0").
void incrementLastDigit(std::string& text) {
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == '.') continue;
    if (text[i] != '9') {
      ++text[i];
      return;
    }
    text[i] = '0';
  }
  text.insert(text.begin(), '1');
}

}  // namespace

DecimalDigits decimalDigits(double value, int significant) {
  DecimalDigits out;
  if (value == 0) return out;
  out.negative = value < 0;
  // Scientific text "d.ddddde+XX" rounded (to nearest, ties to even on the
  // exact binary value) to the significant digits the runtime keeps.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value < 0 ? -value : value,
                           std::chars_format::scientific, significant - 1);
  const std::string text(buf, res.ptr);
  const auto e = text.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') out.digits += text[i];
  out.pointPos = std::atoi(text.c_str() + e + 1) + 1;
  stripTrailingZeros(out.digits);
  return out;
}

std::uint64_t powerOfTen(int places) {
  static constexpr std::uint64_t kPowers[kMaxScaledPlaces + 1] = {
      1ull,          10ull,          100ull,          1000ull,          10000ull,          100000ull,
      1000000ull,    10000000ull,    100000000ull,    1000000000ull,    10000000000ull,    100000000000ull,
      1000000000000ull, 10000000000000ull, 100000000000000ull, 1000000000000000ull};
  return kPowers[places];
}

bool roundedScaled(double value, int places, std::uint64_t& scaled) {
  if (places < 0 || places > kMaxScaledPlaces) return false;
  const double a = std::fabs(value);
  const double p = double(powerOfTen(places));  // exact: below 2^53
  const double s = a * p;
  // Below 2^52 the product's whole part and fraction are exact in a double
  // (a fraction step of at most a half), and so is the whole part + 1.
  if (!(s < 0x1p52)) return false;
  // The product as stored is s; the exact one is s + e, |e| at most half a
  // unit of s's last place, so e can only decide a fraction of exactly a
  // half: any other fraction lies at least one unit of that place away
  // from a half. (A product of a power of ten and a value tiny enough to
  // lose e to underflow is far below a half.)
  const double e = std::fma(a, p, -s);
  const double whole = std::floor(s);
  const double fraction = s - whole;  // exact
  const bool up = fraction > 0.5 || (fraction == 0.5 && e >= 0);
  scaled = static_cast<std::uint64_t>(whole) + (up ? 1u : 0u);
  return true;
}

DecimalDigits roundedDigits(double value, int fractionDigits) {
  DecimalDigits out;
  if (value == 0) return out;
  out.negative = value < 0;
  if (std::uint64_t scaled = 0; roundedScaled(value, fractionDigits, scaled)) {
    if (scaled == 0) return out;
    char room[24];
    const auto res = std::to_chars(room, room + sizeof room, scaled);
    out.digits.assign(room, res.ptr);
    out.pointPos = int(out.digits.size()) - fractionDigits;
    stripTrailingZeros(out.digits);
    return out;
  }
  // A binary value is a finite decimal, so the only tie at the last place
  // kept is an exact half: the value's lowest bit is worth half a unit of
  // that place (2^-(places + 1) times an odd number, 5^places being odd).
  // Every other value has one nearest text, which the fixed conversion
  // gives; a half is written with one place more, exactly, and rounded up
  // in size here.
  const bool exactHalf = lowestBitExponent(value) == -(fractionDigits + 1);
  const int places = exactHalf ? fractionDigits + 1 : fractionDigits;
  // A double's whole part has at most 309 digits. The usual few places are
  // written on the stack.
  constexpr std::size_t kWholeRoom = 320;
  constexpr int kStackPlaces = 64;
  char stackRoom[kWholeRoom + kStackPlaces];
  std::string heapRoom;
  char* room = stackRoom;
  std::size_t roomSize = sizeof stackRoom;
  if (places > kStackPlaces) {
    heapRoom.resize(std::size_t(places) + kWholeRoom);
    room = heapRoom.data();
    roomSize = heapRoom.size();
  }
  const auto res = std::to_chars(room, room + roomSize, std::fabs(value), std::chars_format::fixed, places);
  std::string text(room, res.ptr);
  if (exactHalf) {
    text.pop_back();  // the final 5
    if (!text.empty() && text.back() == '.') text.pop_back();
    incrementLastDigit(text);
  }
  // "ddd.fff" into digits without leading or trailing zeros and the point's place.
  const std::size_t point = text.find('.');
  const int wholeLength = int(point == std::string::npos ? text.size() : point);
  std::size_t first = 0;
  int leadingZeros = 0;
  for (; first < text.size(); ++first) {
    if (text[first] == '.') continue;
    if (text[first] != '0') break;
    ++leadingZeros;
  }
  for (std::size_t i = first; i < text.size(); ++i)
    if (text[i] != '.') out.digits += text[i];
  stripTrailingZeros(out.digits);
  out.pointPos = out.digits.empty() ? 0 : wholeLength - leadingZeros;
  return out;
}

std::string DecimalDigits::wholeDigits() const {
  if (pointPos <= 0 || digits.empty()) return {};
  std::string w = digits.substr(0, std::size_t(pointPos));
  w.resize(std::size_t(pointPos), '0');
  return w;
}

std::string DecimalDigits::fractionDigits(int count) const {
  std::string f;
  for (int i = 0; i < count; ++i) {
    const long at = long(pointPos) + i;  // index into digits
    f += (at >= 0 && at < long(digits.size())) ? digits[std::size_t(at)] : '0';
  }
  return f;
}

}  // namespace xev::detail
