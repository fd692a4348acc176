#include "platform/vbtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include <QVarLengthArray>

#include "platform/decimaldigits.h"
#include "platform/valbytes.h"
#include "platform/vberror.h"

namespace xev {

namespace {

constexpr std::uint64_t kMaxRadixValue = 0xFFFFFFFFull;  // &H and &O read as Long at most
constexpr std::uint64_t kMaxRadixInteger = 0xFFFFull;    // ... and as Integer up to &HFFFF

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int radixDigit(QChar c, int base) {
  int d = -1;
  if (isDigit(c)) d = c.unicode() - u'0';
  else if (c >= u'a' && c <= u'f') d = c.unicode() - u'a' + 10;
  else if (c >= u'A' && c <= u'F') d = c.unicode() - u'A' + 10;
  return d < base ? d : -1;
}

[[noreturn]] void overflow() { throw VbError(kErrOverflow, QStringLiteral("Overflow")); }

// The number at the start of `s` (no blanks inside any more). `end` is the
// index after the last character that belongs to it; 0 when there is none.
struct LeadingNumber {
  double value = 0;
  qsizetype end = 0;
};

// &H / &O texts: a value that fits 16 bits is an Integer, otherwise a Long,
// so "&HFFFF" is -1 and "&H10000" is 65536, as typed in the runtime.
LeadingNumber readRadix(QStringView s, qsizetype i, bool negative) {
  const QChar kind = s[i + 1].toUpper();
  const int base = kind == u'H' ? 16 : 8;
  i += 2;
  std::uint64_t v = 0;
  qsizetype start = i;
  for (int d; i < s.size() && (d = radixDigit(s[i], base)) >= 0; ++i) {
    v = v * std::uint64_t(base) + std::uint64_t(d);
    if (v > kMaxRadixValue) overflow();
  }
  if (i == start) return {};
  double value = v <= kMaxRadixInteger ? double(std::int16_t(std::uint16_t(v)))
                                       : double(std::int32_t(std::uint32_t(v)));
  return {negative ? -value : value, i};
}

// Numbers whose digits and power of ten a double holds exactly: up to 15
// significant digits and a power of ten up to 22. One multiplication or
// division of the two is then rounded once, to the nearest, as the full
// conversion rounds, so the value is the same. Most numbers of the
// program's files and texts are of this kind.
using plaindecimal::kExactDigits;
using plaindecimal::kExactPower;
using plaindecimal::kPowers;

// The full reading of the leading number of a packed text (no blanks, a
// decimal comma already a point): &H and &O texts, and decimal ones through
// the correctly rounded conversion.
LeadingNumber readLeading(QStringView s) {
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  if (i + 1 < s.size() && s[i] == u'&') {
    const QChar kind = s[i + 1].toUpper();
    if (kind == u'H' || kind == u'O') return readRadix(s, i, negative);
    return {};
  }
  std::string text = negative ? "-" : "";
  bool point = false;
  int digits = 0;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      ++digits;
      text += char(s[i].unicode());
    } else if (s[i] == u'.' && !point) {
      point = true;
      text += '.';
    } else {
      break;
    }
  }
  if (digits == 0) return {};
  // An exponent counts only with at least one digit: "1E" and "1E+" are 1.
  if (i < s.size() && QStringView(u"eEdD").contains(s[i])) {
    qsizetype j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) exponent += char(s[j++].unicode());
    const qsizetype firstDigit = j;
    for (; j < s.size() && isDigit(s[j]); ++j) exponent += char(s[j].unicode());
    if (j > firstDigit) {
      text += exponent;
      i = j;
    }
  }
  double value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Too small to hold is 0; too large is the runtime's overflow.
    if (std::abs(value) > 1 || text.find("e-") == std::string::npos) overflow();
    value = 0;
  }
  return {value == 0 ? 0.0 : value, i};
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

QString generalText(double value, int significant) {
  if (!std::isfinite(value)) overflow();
  const detail::DecimalDigits d = detail::decimalDigits(value, significant);
  if (d.isZero()) return QStringLiteral("0");
  QString out = d.negative ? QStringLiteral("-") : QString();
  const int exponent = d.pointPos - 1;
  // Outside this range the runtime writes E notation ("1E+16", "1.5E-05").
  if (exponent < -4 || exponent >= significant) {
    out += QChar(d.digits[0]);
    if (d.digits.size() > 1) out += u'.' + QString::fromLatin1(d.digits.substr(1));
    out += exponent < 0 ? u"E-" : u"E+";
    out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QChar(u'0'));
    return out;
  }
  const std::string whole = d.wholeDigits();
  out += whole.empty() ? QStringLiteral("0") : QString::fromLatin1(whole);
  const int fraction = int(d.digits.size()) - d.pointPos;
  if (fraction > 0) out += u'.' + QString::fromLatin1(d.fractionDigits(fraction));
  return out;
}

// Str's form: a blank before a value that is not negative, and no zero
// before the point (" .5", "-.25").
QString strForm(QString general) {
  if (general.startsWith(u"0.")) general.remove(0, 1);
  else if (general.startsWith(u"-0.")) general.remove(1, 1);
  return general.startsWith(u'-') ? general : u' ' + general;
}

double roundHalfEven(double x) {
  const double down = std::floor(x);
  const double diff = x - down;
  if (diff > 0.5) return down + 1;
  if (diff < 0.5) return down;
  return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

}  // namespace

namespace {

// The characters of a text as Val reads them: blanks dropped wherever they
// stand, and with `commaAsPoint` every "," read as ".". 0 past the end.
template <typename Unit>
class ValChars {
 public:
  ValChars(const Unit* text, qsizetype size, bool commaAsPoint)
      : text_(text), size_(size), commaAsPoint_(commaAsPoint) {
    skipBlanks();
  }
  char16_t peek() const {
    if (i_ >= size_) return 0;
    const char16_t c = char16_t(static_cast<std::make_unsigned_t<Unit>>(text_[i_]));
    return commaAsPoint_ && c == u',' ? u'.' : c;
  }
  void next() {
    ++i_;
    skipBlanks();
  }

 private:
  void skipBlanks() {
    while (i_ < size_ && isBlank(QChar(char16_t(static_cast<std::make_unsigned_t<Unit>>(text_[i_]))))) ++i_;
  }
  const Unit* text_;
  qsizetype size_;
  bool commaAsPoint_;
  qsizetype i_ = 0;
};

bool isDigitUnit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The digits and the point of a number as they are read: the digits while a
// double holds them exactly, and the power of ten of the last one.
struct HeldDigits {
  std::uint64_t digits = 0;
  int significant = 0;
  int power = 0;
  int count = 0;
  bool point = false;
  bool tooMany = false;  // more significant digits than a double holds exactly

  // Takes a digit or the first point; false for any other character.
  bool take(char16_t u) {
    if (isDigitUnit(u)) {
      ++count;
      const int d = u - u'0';
      if (significant > 0 || d != 0) {
        tooMany = tooMany || ++significant > kExactDigits;
        digits = digits * 10 + std::uint64_t(d);
      }
      if (point) --power;
      return true;
    }
    if (u == u'.' && !point) {
      point = true;
      return true;
    }
    return false;
  }
};

// The value of the leading number read in one pass over the characters,
// when its digits and power of ten are held exactly: digits x 10^power
// rounded once. False for any other text (&H and &O ones, too many digits,
// a large power), which the full reading takes.
template <typename Unit>
bool readHeldNumber(const Unit* text, qsizetype size, bool commaAsPoint, double& value) {
  ValChars<Unit> c(text, size, commaAsPoint);
  bool negative = false;
  if (c.peek() == u'+' || c.peek() == u'-') {
    negative = c.peek() == u'-';
    c.next();
  }
  if (c.peek() == u'&') return false;
  HeldDigits h;
  for (; h.take(c.peek()); c.next())
    if (h.tooMany) return false;
  const std::uint64_t digits = h.digits;
  int power = h.power;
  if (h.count == 0) {
    value = 0;
    return true;
  }
  // An exponent counts only with at least one digit.
  const char16_t e = c.peek();
  if (e == u'e' || e == u'E' || e == u'd' || e == u'D') {
    c.next();
    bool negativeExponent = false;
    if (c.peek() == u'+' || c.peek() == u'-') {
      negativeExponent = c.peek() == u'-';
      c.next();
    }
    int exponent = 0;
    for (; isDigitUnit(c.peek()); c.next()) {
      exponent = exponent * 10 + (c.peek() - u'0');
      if (exponent > 2 * kExactPower + kExactDigits) return false;
    }
    power += negativeExponent ? -exponent : exponent;
  }
  if (digits == 0) power = 0;  // zero whatever its exponent
  if (power < -kExactPower || power > kExactPower) return false;
  const double held = double(digits);
  value = power >= 0 ? held * kPowers[power] : held / kPowers[-power];
  // No negative zero.
  value = value == 0 ? 0.0 : (negative ? -value : value);
  return true;
}

using plaindecimal::PlainDecimal;
using plaindecimal::readPlainDecimal;

// readHeldNumber for the usual text: a sign, digits and a point, ended by
// the text's end or by a character that ends a number and is no blank (no
// blank, and no comma read as a point, lies anywhere in the part read), and
// no exponent or &H / &O form. There each character is read as it stands.
// False for any other text, which readHeldNumber takes.
template <typename Unit>
bool readPlainHeldNumber(const Unit* text, qsizetype size, bool commaAsPoint, double& value) {
  PlainDecimal n;
  const Unit* const end = text + size;
  const Unit* const at = readPlainDecimal(text, end, n);
  if (!n.held()) return false;
  if (at != end) {
    // Blanks are dropped wherever they stand and a comma may be a point:
    // the number may go on after them. An exponent, or &H / &O at the
    // start, belongs to the number too.
    const char16_t u = char16_t(static_cast<std::make_unsigned_t<Unit>>(*at));
    if (isBlank(QChar(u)) || (commaAsPoint && u == u',')) return false;
    if (n.count > 0 && (u == u'e' || u == u'E' || u == u'd' || u == u'D')) return false;
    if (n.count == 0 && !n.point && u == u'&') return false;
  }
  value = n.value();
  return true;
}

// Val of the characters text[0..size) (UTF-16 units, or single bytes taken as
// Latin-1): blanks dropped wherever they stand, then the leading number; with
// `commaAsPoint` every "," first becomes ".". Most numbers are read in one
// pass; the others from a packed copy, which stays on the stack.
template <typename Unit>
double valOf(const Unit* text, qsizetype size, bool commaAsPoint) {
  double held = 0;
  if (readPlainHeldNumber(text, size, commaAsPoint, held)) return held;
  if (readHeldNumber(text, size, commaAsPoint, held)) return held;
  using Unsigned = std::make_unsigned_t<Unit>;
  QVarLengthArray<char16_t, 64> packed;
  for (qsizetype i = 0; i < size; ++i) {
    char16_t c = char16_t(static_cast<Unsigned>(text[i]));
    if (isBlank(QChar(c))) continue;
    if (commaAsPoint && c == u',') c = u'.';
    packed.append(c);
  }
  return readLeading(QStringView(packed.constData(), packed.size())).value;
}

// True when the text spells an infinity or a not-a-number as runtimes write
// them: "inf", "infinity", "nan", "nan(...)", or digits, a point and "#"
// before INF, IND, NAN, QNAN or SNAN ("1.#INF", "-1.#IND00"); any letter
// case, blanks dropped, a sign allowed. Numbers never hold these letters, so
// a text without them is passed at once.
template <typename Unit>
bool spellsNonFinite(const Unit* text, qsizetype size) {
  constexpr qsizetype kLongest = 32;  // "-1.#QNAN0000" and the like are far shorter
  QVarLengthArray<char, kLongest> t;
  bool marked = false;
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = char16_t(static_cast<std::make_unsigned_t<Unit>>(text[i]));
    if (isBlank(QChar(c))) continue;
    if (c >= 0x80 || t.size() == kLongest) return false;
    const char lower = (c >= u'A' && c <= u'Z') ? char(c - u'A' + 'a') : char(c);
    marked = marked || lower == 'i' || lower == 'n' || lower == '#';
    t.append(lower);
  }
  if (!marked) return false;
  std::string_view s(t.constData(), std::size_t(t.size()));
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  if (s == "inf" || s == "infinity" || s == "nan") return true;
  if (s.starts_with("nan(") && s.ends_with(")")) return true;
  const std::size_t hash = s.find(".#");
  if (hash == std::string_view::npos || hash == 0) return false;
  for (std::size_t i = 0; i < hash; ++i)
    if (!(s[i] >= '0' && s[i] <= '9')) return false;
  std::string_view word = s.substr(hash + 2);
  while (!word.empty() && word.back() >= '0' && word.back() <= '9') word.remove_suffix(1);
  return word == "inf" || word == "ind" || word == "nan" || word == "qnan" || word == "snan";
}

}  // namespace

double Val(QStringView text) { return valOf(text.utf16(), text.size(), false); }

Single FieldSingle(QStringView text, bool commaAsPoint) {
  if (spellsNonFinite(text.utf16(), text.size())) overflow();
  return CSng(valOf(text.utf16(), text.size(), commaAsPoint));
}

float FieldSingleBytes(const char* text, qsizetype size) {
  if (spellsNonFinite(text, size)) overflow();
  return CSng(valOf(text, size, false));
}

double ValBytes(const char* text, qsizetype size) { return valOf(text, size, false); }

double ValComma(QStringView text) { return valOf(text.utf16(), text.size(), true); }

bool IsNumeric(QStringView text) {
  const QStringView t = text.trimmed();
  if (t.isEmpty()) return false;
  try {
    const LeadingNumber n = readLeading(t);
    return n.end == t.size();
  } catch (const VbError&) {
    return false;  // too large for any number type
  }
}

int CInt(double x) {
  const double r = roundHalfEven(x);
  if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
    overflow();
  return int(r);
}

long CLng(double x) {
  const double r = roundHalfEven(x);
  if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
    overflow();
  return long(r);
}

Single CSng(double x) {
  // A value that rounds to the largest Single still fits; beyond it (or
  // infinite, or not a number) it cannot be held.
  if (!std::isfinite(x) || std::abs(x) > double(std::numeric_limits<float>::max())) overflow();
  return static_cast<Single>(x);
}

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

QString CStr(double value) { return generalText(value, detail::kDoubleDigits); }
QString CStr(Single value) { return generalText(value, detail::kSingleDigits); }
QString CStr(int value) { return QString::number(value); }
QString CStr(long value) { return QString::number(value); }
QString CStr(long long value) { return QString::number(value); }

QString Str(double value) { return strForm(CStr(value)); }
QString Str(Single value) { return strForm(CStr(value)); }
QString Str(int value) { return strForm(CStr(value)); }
QString Str(long value) { return strForm(CStr(value)); }
QString Str(long long value) { return strForm(CStr(value)); }

QString Left(const QString& t, int n) { return n <= 0 ? QString() : t.left(n); }

namespace {

// Upper case of a character below 0x80 is its ASCII upper case; only
// characters beyond that need the Unicode tables (and may change the length:
// "ß" is "SS").
bool isAscii(QStringView t) {
  for (QChar c : t)
    if (c.unicode() >= 0x80) return false;
  return true;
}

char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c; }

// `t`, known to be ASCII, upper-cased equals `upper`.
bool asciiUpperEquals(QStringView t, QLatin1String upper) {
  if (t.size() != upper.size()) return false;
  for (qsizetype i = 0; i < t.size(); ++i)
    if (asciiUpper(t[i].unicode()) != char16_t(static_cast<unsigned char>(upper[i].toLatin1()))) return false;
  return true;
}

// UCase(t) against `upper`, character by character over the first `count`
// (at most the length of either): an ASCII character upper-cases to one
// ASCII character, so a difference there decides; a character beyond ASCII
// may become several, and leaves the answer to the Unicode tables.
enum class UpperHead { Differs, Same, Undecided };
UpperHead compareUpperHead(QStringView t, QLatin1String upper, qsizetype count) {
  for (qsizetype i = 0; i < count; ++i) {
    const char16_t c = t[i].unicode();
    if (c >= 0x80) return UpperHead::Undecided;
    if (asciiUpper(c) != char16_t(static_cast<unsigned char>(upper[i].toLatin1()))) return UpperHead::Differs;
  }
  return UpperHead::Same;
}

}  // namespace

QString UCase(const QString& t) {
  if (!isAscii(t)) return t.toUpper();
  qsizetype i = 0;
  while (i < t.size() && asciiUpper(t[i].unicode()) == t[i].unicode()) ++i;
  if (i == t.size()) return t;  // nothing to change: the same text, not a copy
  QString out = t;
  char16_t* d = reinterpret_cast<char16_t*>(out.data());
  for (; i < out.size(); ++i) d[i] = asciiUpper(d[i]);
  return out;
}

bool LeftUCaseIs(const QString& t, int n, QLatin1String upper) {
  return UCaseIs(n <= 0 ? QStringView() : QStringView(t).left(n), upper);
}

bool UCaseStartsWith(QStringView t, QLatin1String upper) {
  // Qt's startsWith finds no empty prefix in a null text: leave that to it.
  if (upper.isEmpty()) return UCase(t.toString()).startsWith(upper);
  switch (compareUpperHead(t, upper, std::min(t.size(), upper.size()))) {
    case UpperHead::Differs: return false;
    case UpperHead::Undecided: return UCase(t.toString()).startsWith(upper);
    case UpperHead::Same: break;
  }
  return t.size() >= upper.size();  // else an ASCII text shorter than the prefix
}

bool UCaseIs(QStringView t, QLatin1String upper) {
  const qsizetype common = std::min(t.size(), upper.size());
  switch (compareUpperHead(t, upper, common)) {
    case UpperHead::Differs: return false;
    case UpperHead::Undecided: return UCase(t.toString()) == upper;
    case UpperHead::Same: break;
  }
  if (t.size() == upper.size()) return true;
  // An ASCII text keeps its length; the rest of a longer one decides.
  return t.size() > upper.size() && !isAscii(t.mid(common)) && UCase(t.toString()) == upper;
}

bool UCaseEndsWith(QStringView t, QLatin1String upper) {
  // Upper case beyond ASCII may change a text's length: only an ASCII text
  // ends in the same characters before and after.
  // (Qt's endsWith finds no empty suffix in a null text: leave that to it.)
  if (upper.isEmpty() || !isAscii(t)) return UCase(t.toString()).endsWith(upper);
  return t.size() >= upper.size() && asciiUpperEquals(t.right(upper.size()), upper);
}

QString Right(const QString& t, int n) { return n <= 0 ? QString() : t.right(n); }

QString Mid(const QString& t, int start, int n) {
  if (start < 1) start = 1;
  if (start > t.size()) return {};
  return n < 0 ? t.mid(start - 1) : t.mid(start - 1, n);
}

}  // namespace xev
