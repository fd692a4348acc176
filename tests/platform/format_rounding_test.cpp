// Display patterns round the value as stored, a half away from zero. The
// fast rounding is checked against a slow reference that writes out every
// decimal digit of the binary value (up to 770 of them) and rounds that
// text, over many random Doubles and Singles: exact binary halves, values
// one bit beside a half, whole numbers, tiny and huge magnitudes, and both
// signs.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/decimaldigits.h"
#include "platform/vbtext.h"
#include "qstring_print.h"

using namespace xev;
using detail::DecimalDigits;

namespace {

namespace reference {

// Every digit of the binary value: no double needs more than 770.
constexpr int kExactDigits = 770;

DecimalDigits exactDigits(double value) {
  DecimalDigits out;
  if (value == 0) return out;
  out.negative = value < 0;
  std::vector<char> buf(kExactDigits + 16);
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                                 std::chars_format::scientific, kExactDigits - 1);
  const std::string text(buf.data(), res.ptr);
  const auto e = text.find('e');  // "d.ddd...e+XX"
  out.digits = text.substr(0, 1) + text.substr(2, e - 2);
  out.pointPos = std::atoi(text.c_str() + e + 1) + 1;
  out.digits.resize(out.digits.find_last_not_of('0') + 1);  // no trailing zero
  return out;
}

// Rounds the written-out digits to `places` after the point, a half (a 5
// in the first digit dropped) away from zero.
DecimalDigits rounded(DecimalDigits d, int places) {
  const long keep = long(d.pointPos) + places;
  if (keep >= long(d.digits.size())) return d;
  if (keep < 0) {
    d.digits.clear();
  } else {
    const bool up = d.digits[std::size_t(keep)] >= '5';
    d.digits.resize(std::size_t(keep));
    if (up) {
      long i = keep - 1;
      while (i >= 0 && d.digits[std::size_t(i)] == '9') d.digits[std::size_t(i--)] = '0';
      if (i >= 0) {
        ++d.digits[std::size_t(i)];
      } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.pointPos;
      }
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
  return d;
}

// The text of a pattern of placeholders without grouping or fixed text:
// `minWhole` whole digits at least, `places` fraction placeholders of
// which the first `minPlaces` are "0".
struct SimplePattern {
  const char* text;
  int minWhole;
  bool point;
  int places;
  int minPlaces;
};

QString text(const DecimalDigits& exact, const SimplePattern& p) {
  const DecimalDigits d = rounded(exact, p.places);
  std::string whole = d.wholeDigits();
  if (int(whole.size()) < p.minWhole) whole.insert(0, std::size_t(p.minWhole) - whole.size(), '0');
  std::string out = (d.negative ? "-" : "") + whole;
  if (p.point) {
    std::string fraction = d.fractionDigits(p.places);
    while (int(fraction.size()) > p.minPlaces && fraction.back() == '0') fraction.pop_back();
    out += "." + fraction;
  }
  return QString::fromStdString(out);
}

}  // namespace reference

// Every pattern of placeholders the computation and the pages write numbers with.
const reference::SimplePattern kSystemPatterns[] = {
    {"0", 1, false, 0, 0},      {"#", 0, false, 0, 0},       {"00", 2, false, 0, 0},
    {"000", 3, false, 0, 0},    {"0#", 2, false, 0, 0},      {"#0", 1, false, 0, 0},
    {"##", 0, false, 0, 0},     {"0.0", 1, true, 1, 1},      {"#.0", 0, true, 1, 1},
    {"#0.0", 1, true, 1, 1},    {"##.0", 0, true, 1, 1},     {"0.#", 1, true, 1, 0},
    {"0.00", 1, true, 2, 2},    {"##.00", 0, true, 2, 2},    {"#.##", 0, true, 2, 0},
    {"0.000", 1, true, 3, 3},   {"#.000", 0, true, 3, 3},    {"######.##", 0, true, 2, 0},
    {"0.0000", 1, true, 4, 4},  {"0.000000", 1, true, 6, 6},
};

bool sameDigits(const DecimalDigits& a, const DecimalDigits& b) {
  return a.negative == b.negative && a.digits == b.digits && a.pointPos == b.pointPos;
}

std::string describe(const DecimalDigits& d) {
  return (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.pointPos);
}

std::string describe(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back as v
  return std::string(buf, res.ptr);
}

// Values where rounding goes wrong if it is done on anything but the
// stored value: exact halves of the places shown, the doubles one bit
// either side of them, decimal fractions that are stored a little above
// or below their text, and random bit patterns over many magnitudes.
std::vector<double> randomDoubles(std::mt19937_64& rng, int count) {
  std::vector<double> out;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> magnitude(-8, 12);
  std::uniform_int_distribution<int> places(0, 6);
  std::uniform_int_distribution<long long> whole(0, 99999999);
  for (int i = 0; i < count; ++i) {
    const double sign = (i & 1) ? -1.0 : 1.0;
    switch (i % 6) {
      case 0:  // any value of a random magnitude
        out.push_back(sign * unit(rng) * std::pow(10.0, magnitude(rng)));
        break;
      case 1: {  // an exact binary half of some place: k / 2^(p+1)
        const int p = places(rng);
        out.push_back(sign * std::ldexp(double(2 * whole(rng) + 1), -(p + 1)));
        break;
      }
      case 2: {  // a decimal half "x.xx5" as stored, and its neighbours
        const int p = places(rng);
        const double v = (double(whole(rng)) + 0.5) / std::pow(10.0, p);
        out.push_back(sign * v);
        out.push_back(sign * std::nextafter(v, 0.0));
        out.push_back(sign * std::nextafter(v, 1e300));
        break;
      }
      case 3:  // whole numbers and whole numbers and a half
        out.push_back(sign * double(whole(rng)));
        out.push_back(sign * (double(whole(rng)) + 0.5));
        break;
      case 4: {  // random finite bit patterns over the whole range
        double v = 0;
        do {
          const std::uint64_t bits = rng();
          std::memcpy(&v, &bits, sizeof v);
        } while (!std::isfinite(v));
        out.push_back(v);
        break;
      }
      default:  // values that round to zero, with their sign
        out.push_back(sign * unit(rng) * 1e-4);
        break;
    }
  }
  return out;
}

// Singles as the charts store them: a random Single, a Single of a decimal
// half, and a Single one bit beside it.
std::vector<Single> randomSingles(std::mt19937_64& rng, int count) {
  std::vector<Single> out;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<int> magnitude(-6, 7);
  std::uniform_int_distribution<int> places(0, 4);
  std::uniform_int_distribution<int> whole(0, 999999);
  for (int i = 0; i < count; ++i) {
    const Single sign = (i & 1) ? -1.0f : 1.0f;
    if (i % 2 == 0) {
      out.push_back(sign * Single(unit(rng) * std::pow(10.0, magnitude(rng))));
    } else {
      const Single v = Single((whole(rng) + 0.5) / std::pow(10.0, places(rng)));
      out.push_back(sign * v);
      out.push_back(sign * std::nextafter(v, 0.0f));
      out.push_back(sign * std::nextafter(v, 1e30f));
    }
  }
  return out;
}

void expectDigitsAsReference(double v, const DecimalDigits& exact) {
  for (int places = 0; places <= 10; ++places) {
    const DecimalDigits want = reference::rounded(exact, places);
    const DecimalDigits got = detail::roundedDigits(v, places);
    if (!sameDigits(got, want)) {
      ADD_FAILURE() << describe(v) << " at " << places << " places: " << describe(got) << ", reference "
                    << describe(want);
      return;
    }
  }
}

void expectDigitsAsReference(double v) { expectDigitsAsReference(v, reference::exactDigits(v)); }

}  // namespace

TEST(FormatRounding, DoublesRoundAsTheWrittenOutValue) {
  std::mt19937_64 rng(20261214);
  for (double v : randomDoubles(rng, 20000)) expectDigitsAsReference(v);
}

TEST(FormatRounding, SinglesRoundAsTheWrittenOutValue) {
  std::mt19937_64 rng(31);
  for (Single v : randomSingles(rng, 10000)) expectDigitsAsReference(double(v));
}

TEST(FormatRounding, ValuesAtTheEdgesOfTheRange) {
  const double edges[] = {std::numeric_limits<double>::max(),        std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::denorm_min(), std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(),         std::numeric_limits<float>::denorm_min(),
                          0.5,                                       0.05,
                          0.95,                                      9.5,
                          99.95,                                     999999.5,
                          4503599627370495.5,                        9007199254740993.0,
                          1e22,                                      1e23,
                          123456789012345678.0};
  for (double v : edges) {
    expectDigitsAsReference(v);
    expectDigitsAsReference(-v);
  }
}

// The usual values (up to 15 places, below 2^52 units of the last place
// shown) are rounded as a whole number of those units, without digits. Where
// the product with the power of ten is itself rounded to a half, the stored
// value decides: decimal halves as stored and the doubles one bit beside
// them at every place count, and the values on both sides of the limit
// beyond which the digits are written out.
TEST(FormatRounding, ScaledRoundingAsTheWrittenOutValue) {
  std::mt19937_64 rng(52);
  std::uniform_int_distribution<long long> whole(0, 9999999);
  for (int places = 0; places <= detail::kMaxScaledPlaces; ++places) {
    SCOPED_TRACE("places " + std::to_string(places));
    const double unit = std::pow(10.0, places);
    std::vector<double> values;
    for (int i = 0; i < 300; ++i) {
      const double half = (double(whole(rng)) + 0.5) / unit;
      values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)});
    }
    double edge = std::nextafter(std::nextafter(0x1p52 / unit, 0.0), 0.0);
    for (int k = 0; k < 5; ++k, edge = std::nextafter(edge, 1e300)) values.push_back(edge);
    int failures = 0;
    for (double v : values) {
      for (double signed_ : {v, -v}) {
        const DecimalDigits want = reference::rounded(reference::exactDigits(signed_), places);
        const DecimalDigits got = detail::roundedDigits(signed_, places);
        if (!sameDigits(got, want) && ++failures <= 3)
          ADD_FAILURE() << describe(signed_) << ": " << describe(got) << ", reference " << describe(want);
        std::uint64_t scaled = 0;
        if (!detail::roundedScaled(signed_, places, scaled)) continue;
        // The reference's digits as the whole number of units.
        std::string units = want.digits;
        units.append(std::size_t(std::max(0, want.pointPos + places - int(want.digits.size()))), '0');
        if (units.empty()) units = "0";
        if (std::to_string(scaled) != units && ++failures <= 3)
          ADD_FAILURE() << describe(signed_) << ": " << scaled << " units, reference " << units;
      }
    }
  }
}

// A value rounded as a pattern shows it and read back is the number of the
// text, whatever the pattern's "#" or "0" make of it ("" for 0, "-" for a
// small negative value, ".5"): the computation hands on such values without
// the texts.
TEST(FormatRounding, ShownValueIsTheNumberOfTheText) {
  std::mt19937_64 rng(2026);
  const std::pair<const char*, int> patterns[] = {{"#", 0}, {"0", 0}, {"#.0", 1}, {"0.0", 1}, {"0.00", 2},
                                                  {"#.##", 2}, {"0.000", 3}};
  std::vector<double> values = randomDoubles(rng, 6000);
  for (Single v : randomSingles(rng, 3000)) values.push_back(v);
  values.insert(values.end(), {0.0, -0.0, 0.3, -0.3, 0.5, -0.5, 16500, 16499.5, 9007199254740993.0, 1e300});
  for (const auto& [pattern, places] : patterns) {
    int failures = 0;
    for (double v : values) {
      const double want = Val(Format(v, QString::fromLatin1(pattern)));
      const double got = ShownValue(v, places);
      if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(want) && ++failures <= 3)
        ADD_FAILURE() << pattern << " " << describe(v) << ": " << describe(got) << ", the text reads "
                      << describe(want);
    }
  }
}

// Many places are written out beyond the room kept for the usual few.
TEST(FormatRounding, ManyPlacesAsTheReference) {
  const double values[] = {0.1, 1.0 / 3, 2.5e-70, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min()};
  for (double v : values) {
    const DecimalDigits exact = reference::exactDigits(v);
    for (int places : {63, 64, 65, 100, 1100}) {
      const DecimalDigits want = reference::rounded(exact, places);
      const DecimalDigits got = detail::roundedDigits(v, places);
      EXPECT_TRUE(sameDigits(got, want)) << describe(v) << " at " << places << " places: " << describe(got)
                                         << ", reference " << describe(want);
    }
  }
}

// The texts of the system's patterns, for Doubles and for Singles passed
// as Singles, against the texts made from the reference digits.
TEST(FormatRounding, SystemPatternsGiveTheReferenceTexts) {
  std::mt19937_64 rng(7);
  std::vector<std::pair<double, DecimalDigits>> doubles;
  for (double v : randomDoubles(rng, 3000))
    if (std::fabs(v) < 1e30) doubles.emplace_back(v, reference::exactDigits(v));  // huge ones: digits above
  std::vector<std::pair<Single, DecimalDigits>> singles;
  for (Single v : randomSingles(rng, 3000)) singles.emplace_back(v, reference::exactDigits(v));
  for (const reference::SimplePattern& p : kSystemPatterns) {
    SCOPED_TRACE(std::string("pattern ") + p.text);
    const QString pattern = QString::fromUtf8(p.text);
    int failures = 0;
    for (const auto& [v, exact] : doubles) {
      const QString want = reference::text(exact, p);
      if (Format(v, pattern) != want && ++failures <= 3)
        ADD_FAILURE() << describe(v) << ": " << Format(v, pattern).toStdString() << ", reference "
                      << want.toStdString();
    }
    for (const auto& [v, exact] : singles) {
      const QString want = reference::text(exact, p);
      if (Format(v, pattern) != want && ++failures <= 6)
        ADD_FAILURE() << "Single " << describe(double(v)) << ": " << Format(v, pattern).toStdString()
                      << ", reference " << want.toStdString();
    }
  }
}

// A computation writes a few values again and again among many others:
// each text is the reference text, whatever was written before it (the
// texts written last are remembered), with every system pattern and both
// zeros.
TEST(FormatRounding, RepeatedValuesGiveTheReferenceTexts) {
  std::mt19937_64 rng(1215);
  std::vector<std::pair<double, DecimalDigits>> few;
  for (double v : {0.0, -0.0, 2000.0, 25.0, 15469.0, 0.5, -12.35, 1.0 / 3})
    few.emplace_back(v, reference::exactDigits(v));
  std::vector<std::pair<double, DecimalDigits>> many;
  for (double v : randomDoubles(rng, 400))
    if (std::fabs(v) < 1e30) many.emplace_back(v, reference::exactDigits(v));
  std::uniform_int_distribution<std::size_t> pickPattern(0, std::size(kSystemPatterns) - 1);
  int failures = 0;
  for (int n = 0; n < 40000 && failures < 5; ++n) {
    const bool repeat = n % 3 != 0;
    const auto& [v, exact] = repeat ? few[std::size_t(n) % few.size()] : many[std::size_t(n) % many.size()];
    const reference::SimplePattern& p = kSystemPatterns[pickPattern(rng)];
    const QString want = reference::text(exact, p);
    const QString got = Format(v, QString::fromUtf8(p.text));
    if (got != want && ++failures)
      ADD_FAILURE() << describe(v) << " with " << p.text << ": " << got.toStdString() << ", reference "
                    << want.toStdString();
  }
}

// A percentage rounds the value x 100: two more places of the stored value.
TEST(FormatRounding, PercentRoundsTwoMorePlaces) {
  std::mt19937_64 rng(11);
  for (double v : randomDoubles(rng, 2000)) {
    if (std::fabs(v) > 1e30) continue;
    // "0.0%": the digits of v x 100 with one place.
    DecimalDigits d = reference::rounded(reference::exactDigits(v), 3);
    if (!d.isZero()) d.pointPos += 2;
    std::string whole = d.wholeDigits();
    if (whole.empty()) whole = "0";
    const std::string want = (d.negative ? "-" : "") + whole + "." + d.fractionDigits(1) + "%";
    ASSERT_EQ(Format(v, u"0.0%"), QString::fromStdString(want)) << describe(v);
  }
}
