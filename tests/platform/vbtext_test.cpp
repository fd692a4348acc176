// The runtime's number reading, whole-number rounding and text functions, one
// table per rule.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "platform/valbytes.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"
#include "qstring_print.h"

using namespace xev;

namespace {

struct TextToNumber {
  const char* name;
  const char* text;
  double expected;
};

int overflowCode(const std::function<void()>& f) {
  return resumeNext(f);
}

}  // namespace

TEST(Val, ReadsTheLeadingNumberOfAText) {
  const std::vector<TextToNumber> rows = {
      {"empty", "", 0},
      {"no number", "abc", 0},
      {"whole number", "123", 123},
      {"blanks inside the digits", " 1 2 3", 123},
      {"tab and line feed skipped", "\t4\n2", 42},
      {"comma ends the number", "1,5", 1},
      {"second point ends the number", "1.5.3", 1.5},
      {"unit after the number", "-12.5kg", -12.5},
      {"plus sign", "+7", 7},
      {"no digit before the point", ".5", 0.5},
      {"negative without leading zero", "-.5", -0.5},
      {"blank after the sign", "- 5", -5},
      {"two signs", "--5", 0},
      {"dollar sign is not a number", "$5", 0},
      {"exponent E", "1E3", 1000},
      {"negative exponent", "1e-2", 0.01},
      {"exponent D", "2D2", 200},
      {"E without digits", "1E", 1},
      {"E with sign only", "1E+", 1},
      {"point after the exponent ends it", "1e5.5", 100000},
      {"hex", "&H1F", 31},
      {"lower-case hex", "&hff", 255},
      {"hex FFFF is the Integer -1", "&HFFFF", -1},
      {"hex beyond 16 bits is a Long", "&H10000", 65536},
      {"hex FFFFFFFF is the Long -1", "&HFFFFFFFF", -1},
      {"octal", "&O17", 15},
      {"octal 177777 is the Integer -1", "&O177777", -1},
      {"hex without digits", "&H", 0},
      {"unknown radix", "&X12", 0},
      {"C-style hex is 0 then x", "0x1F", 0},
      {"underflow is 0", "1e-400", 0},
      {"leading zeros", "007", 7},
      {"negative zero reads as zero", "-0", 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_DOUBLE_EQ(Val(r.text), r.expected);
    EXPECT_DOUBLE_EQ(ValBytes(r.text, qsizetype(std::strlen(r.text))), r.expected) << "read from the bytes";
  }
  EXPECT_FALSE(std::signbit(Val("-0")));
}

// A data file's bytes from 0x80 up (a UTF-8 or a Latin-1 letter, a byte
// order mark) end a number as the letter they spell does.
TEST(Val, BytesBeyondAsciiEndTheNumber) {
  for (const char* text : {"12\xC3\xA9" "5", "12\xE9" "5", "-3.5\xC2\xA0" "kg"}) {
    const qsizetype size = qsizetype(std::strlen(text));
    EXPECT_DOUBLE_EQ(ValBytes(text, size), Val(QString::fromUtf8(text, size))) << text;
    EXPECT_DOUBLE_EQ(ValBytes(text, size), Val(QString::fromLatin1(text, size))) << text;
  }
  // A U+FEFF that begins an item is kept as text by the channel: no number.
  EXPECT_DOUBLE_EQ(ValBytes("\xEF\xBB\xBF" "7", 4), Val(QString(QChar(0xFEFF)) + u'7'));
}

// Numbers whose digits and power of ten a double holds exactly are read by
// one multiplication or division; every number must read as the full
// correctly rounded conversion reads it, to the last bit.
TEST(Val, NumbersReadAsTheFullConversionReadsThem) {
  std::mt19937_64 rng(20261214);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int n = 0; n < 200000; ++n) {
    std::string digits;
    const int count = pick(1, 18);
    for (int k = 0; k < count; ++k) digits += char('0' + pick(0, 9));
    std::string text = pick(0, 1) ? "-" : "";
    const int point = pick(0, 2) ? pick(1, count) : count;  // digits before the point
    text += digits.substr(0, std::size_t(point));
    if (point < count) text += "." + digits.substr(std::size_t(point));
    std::string reference = text;
    if (pick(0, 1)) {
      const int exponent = pick(-40, 40);
      const char* sign = exponent < 0 ? "-" : (pick(0, 1) ? "+" : "");
      text += (pick(0, 1) ? "E" : "D") + std::string(sign) + std::to_string(std::abs(exponent));
      reference += "e" + std::string(sign) + std::to_string(std::abs(exponent));
    }
    double expected = 0;
    std::from_chars(reference.data(), reference.data() + reference.size(), expected);
    if (expected == 0) expected = 0;  // Val gives no negative zero
    const double actual = Val(QString::fromStdString(text));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

// The reading of a number in one pass over a text's characters, pinned to
// the rule it keeps: blanks dropped wherever they stand (a comma read as a
// point by ValComma), then the leading "[sign]digits[.digits][E|D[sign]digits]"
// read as the full conversion reads it, overflow beyond a double. Texts are
// random runs of the characters that shape a number.
namespace leading {

struct Reading {
  bool overflow = false;
  double value = 0;
  bool operator==(const Reading&) const = default;
};

Reading reference(const std::string& raw, bool commaAsPoint) {
  std::string s;
  for (char c : raw) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    s += commaAsPoint && c == ',' ? '.' : c;
  }
  std::size_t i = 0;
  std::string text;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) text += s[i++] == '-' ? "-" : "";
  int digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      ++digits;
      text += s[i];
    } else if (s[i] == '.' && !point) {
      point = true;
      text += '.';
    } else {
      break;
    }
  }
  if (digits == 0) return {};
  if (i < s.size() && std::string("eEdD").find(s[i]) != std::string::npos) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    const std::size_t first = j;
    for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) exponent += s[j];
    if (j > first) text += exponent;
  }
  double value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    if (std::abs(value) > 1 || text.find("e-") == std::string::npos) return {true, 0};
    value = 0;
  }
  return {false, value == 0 ? 0.0 : value};
}

Reading read(const std::function<double()>& val) {
  Reading r;
  try {
    r.value = val();
  } catch (const VbError&) {
    r.overflow = true;
  }
  return r;
}

}  // namespace leading

TEST(Val, RandomTextsReadAsTheRuleReadsThem) {
  std::mt19937_64 rng(20261215);
  const std::string shapes = "0123456789000999..,,   \t\n+-eEdDx\r";
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    const int length = pick(0, 24);
    for (int k = 0; k < length; ++k) text += shapes[std::size_t(pick(0, int(shapes.size()) - 1))];
    const QString qtext = QString::fromStdString(text);
    const leading::Reading plain = leading::reference(text, false);
    const leading::Reading comma = leading::reference(text, true);
    const leading::Reading val = leading::read([&] { return Val(qtext); });
    const leading::Reading bytes = leading::read([&] { return ValBytes(text.data(), qsizetype(text.size())); });
    const leading::Reading valComma = leading::read([&] { return ValComma(qtext); });
    auto bitsOf = [](const leading::Reading& r) { return std::bit_cast<std::uint64_t>(r.value); };
    ASSERT_TRUE(val.overflow == plain.overflow && bitsOf(val) == bitsOf(plain)) << '"' << text << '"';
    ASSERT_TRUE(bytes.overflow == plain.overflow && bitsOf(bytes) == bitsOf(plain)) << '"' << text << '"';
    ASSERT_TRUE(valComma.overflow == comma.overflow && bitsOf(valComma) == bitsOf(comma)) << '"' << text << '"';
  }
}

// A plain decimal read in one pass as a chart file's numbers are scanned:
// it stops where a sign, digits and one point end, and reads as ValBytes
// reads the bytes before that, to the last bit; one with more digits than a
// double holds exactly is left to ValBytes.
TEST(Val, PlainDecimalsReadAsValBytes) {
  std::mt19937_64 rng(20261216);
  const std::string shapes = "01234567890000099999...+-,eE x";
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    // Mostly runs of digits, so that long numbers and many leading zeros
    // come; now and then any byte at all, those next to the digits' codes
    // and beyond ASCII among them. Longer texts are read eight bytes at a time.
    const int length = pick(0, 40);
    for (int k = 0; k < length; ++k)
      text += pick(0, 3)        ? char('0' + pick(0, 9) * pick(0, 1))
              : pick(0, 4) == 0 ? char(pick(0, 255))
                                : shapes[std::size_t(pick(0, int(shapes.size()) - 1))];
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // Where the plain decimal ends, and how many digits it has.
    const char* stop = begin;
    if (stop != end && (*stop == '+' || *stop == '-')) ++stop;
    int digits = 0;
    bool point = false;
    for (; stop != end; ++stop) {
      if (*stop >= '0' && *stop <= '9') {
        ++digits;
      } else if (*stop == '.' && !point) {
        point = true;
      } else {
        break;
      }
    }
    double value = -1;
    const char* got = ValPlainDecimal(begin, end, value);
    if (digits > 15) {
      EXPECT_EQ(got, nullptr) << '"' << text << '"';
      continue;
    }
    ASSERT_EQ(got, stop) << '"' << text << '"';
    const double expected = ValBytes(begin, stop - begin);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << '"' << text << '"';
  }
}

TEST(Val, NumbersTooLargeRaiseOverflow) {
  EXPECT_EQ(overflowCode([] { Val("1E400"); }), kErrOverflow);
  EXPECT_EQ(overflowCode([] { Val("&H100000000"); }), kErrOverflow);
  EXPECT_EQ(overflowCode([] { ValBytes("1E400", 5); }), kErrOverflow);
}

TEST(ValComma, ReadsACommaAsTheDecimalPoint) {
  const std::vector<TextToNumber> rows = {
      {"decimal comma", "1,5", 1.5},
      {"arm with comma", "215,5", 215.5},
      {"point still works", "215.5", 215.5},
      {"grouping comma becomes a second point", "1,234.5", 1.234},
      {"no number", "kg", 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_DOUBLE_EQ(ValComma(r.text), r.expected);
  }
}

TEST(IsNumeric, AcceptsOnlyAWholeNumberText) {
  const struct {
    const char* text;
    bool expected;
  } rows[] = {
      {"12", true},     {" 12 ", true},  {"-1.5", true},  {"+.5", true},    {"1e5", true},
      {"1D2", true},    {"&H1F", true},  {"", false},     {" ", false},     {"1,5", false},
      {"12a", false},   {".", false},    {"1 2", false},  {"abc", false},   {"1E", false},
      {"1e999", false}, {"-", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(IsNumeric(r.text), r.expected);
  }
}

TEST(CInt, RoundsHalvesToEven) {
  const struct {
    const char* name;
    double x;
    int expected;
  } rows[] = {
      {"2.5 down to even", 2.5, 2},
      {"3.5 up to even", 3.5, 4},
      {"-2.5 to even", -2.5, -2},
      {"-3.5 to even", -3.5, -4},
      {"0.5 to zero", 0.5, 0},
      {"1.5 to two", 1.5, 2},
      {"just below a half", 2.4999999, 2},
      {"just above a half", 2.5000001, 3},
      {"top of the range", 32767.4, 32767},
      {"bottom of the range", -32768.4, -32768},
      {"bottom half goes to even", -32768.5, -32768},
      {"interpolated 1550.5", 1550.5, 1550},
      {"interpolated 1551.5", 1551.5, 1552},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CInt(r.x), r.expected);
  }
}

TEST(CInt, OutsideSixteenBitsIsOverflow) {
  for (double x : {32767.5, 32768.0, -32769.0, -32768.6, 1e10,
                   std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(overflowCode([x] { CInt(x); }), kErrOverflow);
  }
}

TEST(CLng, RoundsHalvesToEvenWithinThirtyTwoBits) {
  EXPECT_EQ(CLng(2.5), 2);
  EXPECT_EQ(CLng(100000.5), 100000);
  EXPECT_EQ(CLng(2147483647.4), 2147483647L);
  EXPECT_EQ(CLng(-2147483648.5), -2147483648L);
  EXPECT_EQ(overflowCode([] { CLng(2147483647.5); }), kErrOverflow);
  EXPECT_EQ(overflowCode([] { CLng(-2147483649.0); }), kErrOverflow);
}

TEST(CSng, KeepsWhatASingleHoldsAndRefusesTheRest) {
  EXPECT_EQ(CSng(0.1), 0.1f);
  EXPECT_EQ(CSng(-3.4e38), -3.4e38f);
  EXPECT_EQ(CSng(1e-50), 0.0f);  // too small to hold is 0, as Val reads it
  for (double x : {1e39, -1e300, 3.5e38, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(overflowCode([x] { CSng(x); }), kErrOverflow);
  }
}

// A data file's number field: Val's reading checked as CSng checks it, and
// the texts runtimes write for an infinity or a not-a-number refused with
// the same overflow, through both the text and the bytes reading.
TEST(FieldSingle, ReadsWhatASingleHoldsAndRefusesNonFiniteSpellings) {
  const struct {
    const char* text;
    bool comma;
    std::optional<float> expected;  // none: the overflow error
  } cases[] = {
      {"12.5", false, 12.5f},         {" 1 2 ", false, 12.0f},        {"215,5", true, 215.5f},
      {"215,5", false, 215.0f},       {"", false, 0.0f},              {"heavy", false, 0.0f},
      {"infant", false, 0.0f},        {"Nancy", false, 0.0f},         {"12#", false, 12.0f},
      {"-3.4e38", false, -3.4e38f},   {"1e-50", false, 0.0f},         {"1e39", false, std::nullopt},
      {"-3.5e38", false, std::nullopt}, {"1e400", false, std::nullopt}, {"inf", false, std::nullopt},
      {"-Infinity", false, std::nullopt}, {"+INF", false, std::nullopt}, {"NaN", false, std::nullopt},
      {"nan(0x7)", false, std::nullopt}, {"1.#INF", false, std::nullopt}, {"-1.#IND", false, std::nullopt},
      {"1.#QNAN", false, std::nullopt}, {"1.#INF00", false, std::nullopt}, {" - 1 . # I N F", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    float got = -1;
    const int err = resumeNext([&] { got = FieldSingle(QString::fromLatin1(c.text), c.comma); });
    if (!c.expected) {
      EXPECT_EQ(err, kErrOverflow);
    } else {
      EXPECT_EQ(err, 0);
      EXPECT_EQ(got, *c.expected);
    }
    if (c.comma) continue;
    const int byteErr = resumeNext([&] { got = FieldSingleBytes(c.text, qsizetype(std::strlen(c.text))); });
    if (!c.expected) {
      EXPECT_EQ(byteErr, kErrOverflow);
    } else {
      EXPECT_EQ(byteErr, 0);
      EXPECT_EQ(got, *c.expected);
    }
  }
}

TEST(IntAndFix, RoundDownAndTowardsZero) {
  const struct {
    double x, intValue, fixValue;
  } rows[] = {
      {2.7, 2, 2}, {-2.5, -3, -2}, {-0.1, -1, 0}, {5, 5, 5}, {-7.9, -8, -7},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.x);
    EXPECT_EQ(Int(r.x), r.intValue);
    EXPECT_EQ(Fix(r.x), r.fixValue);
  }
}

TEST(CStr, WritesTheRuntimesDefaultNumberText) {
  const struct {
    const char* name;
    double value;
    const char* expected;
  } rows[] = {
      {"zero", 0, "0"},
      {"negative zero", -0.0, "0"},
      {"half keeps its leading zero", 0.5, "0.5"},
      {"negative half", -0.5, "-0.5"},
      {"whole number", 12, "12"},
      {"no trailing zeros", 2.5, "2.5"},
      {"15 significant digits hide binary noise", 0.1 + 0.2, "0.3"},
      {"a third to 15 digits", 1.0 / 3, "0.333333333333333"},
      {"largest plain number", 999999999999999.0, "999999999999999"},
      {"1E+15 is written with an exponent", 1e15, "1E+15"},
      {"1E+16", 1e16, "1E+16"},
      {"long number rounded to 15 digits", 123456789012345678.0, "1.23456789012346E+17"},
      {"three-digit exponent", 1e100, "1E+100"},
      {"smallest plain number", 0.0001, "0.0001"},
      {"smaller needs an exponent", 0.00001, "1E-05"},
      {"negative small number", -1.5e-7, "-1.5E-07"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CStr(r.value), QString::fromLatin1(r.expected));
  }
}

TEST(CStr, SingleKeepsSevenDigits) {
  const struct {
    const char* name;
    Single value;
    const char* expected;
  } rows[] = {
      {"average of scores", Single(37) / Single(3), "12.33333"},
      {"whole average", Single(24) / Single(2), "12"},
      {"a tenth stays a tenth", Single(0.1), "0.1"},
      {"seven digits plain", Single(1234567), "1234567"},
      {"eight digits need an exponent", Single(12345678), "1.234568E+07"},
      {"weight in single precision", Single(12345.67), "12345.67"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CStr(r.value), QString::fromLatin1(r.expected));
  }
  // The same float widened to a double shows its binary tail.
  EXPECT_EQ(CStr(double(Single(0.1))), QStringLiteral("0.100000001490116"));
}

TEST(Str, PutsABlankBeforeValuesNotNegativeAndDropsTheLeadingZero) {
  const struct {
    const char* name;
    QString actual;
    const char* expected;
  } rows[] = {
      {"zero", Str(0.0), " 0"},
      {"half", Str(0.5), " .5"},
      {"negative half", Str(-0.5), "-.5"},
      {"whole", Str(12.0), " 12"},
      {"negative whole", Str(-12.0), "-12"},
      {"exponent", Str(1e16), " 1E+16"},
      {"single quarter", Str(Single(0.25)), " .25"},
      {"single third", Str(Single(1) / Single(3)), " .3333333"},
      {"integer", Str(5), " 5"},
      {"negative long", Str(-70000L), "-70000"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.actual, QString::fromLatin1(r.expected));
  }
  EXPECT_EQ(CStr(-7), QStringLiteral("-7"));
}

TEST(Str, ValuesNoVariableCouldHoldAreOverflow) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(overflowCode([&] { Str(inf); }), kErrOverflow);
  EXPECT_EQ(overflowCode([&] { CStr(nan); }), kErrOverflow);
  EXPECT_EQ(overflowCode([&] { CStr(Single(-inf)); }), kErrOverflow);
}

TEST(StrAndVal, TextsReadBackToTheSameNumber) {
  for (double v : {0.0, 0.5, -0.5, 12.25, 1e16, 1.5e-7, 29.92, -1013.2}) {
    SCOPED_TRACE(v);
    EXPECT_DOUBLE_EQ(Val(Str(v)), v);
    EXPECT_DOUBLE_EQ(Val(CStr(v)), v);
  }
}

TEST(LeftRightMid, CountFromOneAndClampOutOfRangeCounts) {
  const QString abc = QStringLiteral("abc");
  const QString abcdef = QStringLiteral("abcdef");
  const struct {
    const char* name;
    QString actual;
    const char* expected;
  } rows[] = {
      {"Left part", Left(abc, 2), "ab"},
      {"Left more than the text", Left(abc, 5), "abc"},
      {"Left zero", Left(abc, 0), ""},
      {"Left negative", Left(abc, -1), ""},
      {"Right part", Right(abc, 2), "bc"},
      {"Right more than the text", Right(abc, 9), "abc"},
      {"Right negative", Right(abc, -2), ""},
      {"Mid part", Mid(abcdef, 2, 3), "bcd"},
      {"Mid to the end", Mid(abcdef, 5), "ef"},
      {"Mid just past the end", Mid(abc, 4), ""},
      {"Mid far past the end", Mid(abc, 10, 2), ""},
      {"Mid from zero counts from one", Mid(abc, 0, 2), "ab"},
      {"Mid from a negative start", Mid(abc, -5), "abc"},
      {"Mid of length zero", Mid(abc, 2, 0), ""},
      {"Mid longer than the rest", Mid(abc, 2, 100), "bc"},
      {"Mid of an empty text", Mid(QString(), 1, 1), ""},
      {"row name after its prefix", Mid(QStringLiteral("Accel Stop Distance"), 7, 10), "Stop Dista"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.actual, QString::fromLatin1(r.expected));
  }
}

// Upper-casing, the comparisons of upper-cased names and the prefix and
// suffix tests take a short road for plain ASCII; every text must give what
// Qt's Unicode upper case (and Qt's own prefix and suffix tests) give,
// letters that change length ("ß" is "SS") and that become ASCII ("ı" is "I")
// among them.
TEST(UCase, GivesTheUnicodeUpperCaseOfEveryText) {
  const QString texts[] = {QString(),
                           QStringLiteral(""),
                           QStringLiteral("GROSS WEIGHT"),
                           QStringLiteral("Gross Weight"),
                           QStringLiteral("t/o distance 2nd segment"),
                           QStringLiteral("azAZ@[`{09 ~\t"),
                           QString::fromUtf8("Stra\xC3\x9F" "e"),
                           QString::fromUtf8("\xC3\x9F" "s"),
                           QString::fromUtf8("\xC4\xB1" "ce"),
                           QString::fromUtf8("\xC5\xBF" "peed incr"),
                           QString::fromUtf8("\xEF\xAC\x80" "x"),
                           QString::fromUtf8("Z\xC3\xBCrich"),
                           QString::fromUtf8("gross weight \xC3\xA9"),
                           QString::fromUtf8("\xC5\x89" "o")};
  const char* prefixes[] = {"", "G", "GROSS WEIGHT", "GROSS WEIGHTS", "SS", "SSE", "STRASSE", "S", "SPEED INCR",
                            "ICE", "I", "FFX", "FF", "Z", "WEIGHT", "SE", "E", "FX", "X", "RICH", "\334RICH",
                            "Gross", "ght", "t/o"};
  for (const QString& t : texts) {
    SCOPED_TRACE(t.toStdString());
    const QString upper = t.toUpper();
    EXPECT_EQ(UCase(t), upper);
    EXPECT_EQ(UCase(t).isNull(), upper.isNull());
    for (const char* p : prefixes) {
      SCOPED_TRACE(p);
      const QLatin1String prefix(p);
      EXPECT_EQ(UCaseStartsWith(t, prefix), upper.startsWith(prefix));
      EXPECT_EQ(UCaseIs(t, prefix), upper == prefix);
      EXPECT_EQ(UCaseEndsWith(t, prefix), upper.endsWith(prefix));
      EXPECT_EQ(BeginsWith(t, prefix), t.startsWith(prefix));
      EXPECT_EQ(EndsWith(t, prefix), t.endsWith(prefix));
      for (int n : {-1, 0, 1, 2, 3, 5, 12, 13, 40})
        EXPECT_EQ(LeftUCaseIs(t, n, prefix), Left(t, n).toUpper() == prefix) << "n = " << n;
    }
  }
}

TEST(DateAndTimeText, UseTwoDigitFieldsAndFourDigitYear) {
  EXPECT_EQ(DateText(QDate(2026, 12, 14)), QStringLiteral("12-14-2026"));
  EXPECT_EQ(DateText(QDate(2027, 1, 5)), QStringLiteral("01-05-2027"));
  EXPECT_EQ(DateText(QDate()), QString());
  EXPECT_EQ(TimeText(QTime(9, 5, 3)), QStringLiteral("09:05:03"));
  EXPECT_EQ(TimeText(QTime(23, 59, 59)), QStringLiteral("23:59:59"));
  EXPECT_EQ(TimeText(QTime()), QString());
}
