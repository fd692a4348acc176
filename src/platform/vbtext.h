// Text and number conversions the whole program relies on: the leading-number
// reading of a text (Val), rounding to whole numbers, single-precision storage,
// the display patterns ("0.0", "#", "$#.00"...) and the runtime's number and
// date texts. Every value the program shows or stores goes through here.
#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <initializer_list>

namespace xev {

using Single = float;  // values stored in single precision keep that precision

// Leading number of a text: blanks, tabs and line feeds skipped wherever they
// are (" 1 2 3" is 123), optional sign, digits with one
// decimal point, optional exponent (E or D); stops at the first other
// character; 0 for a text without a number. "&H1F" and "&O17" are read as hex
// and octal (a value that fits 16 bits as an Integer: "&HFFFF" is -1). A comma
// is NOT a decimal separator ("1,5" gives 1). Throws VbError(kErrOverflow) for
// a number too large for a Double or a &H/&O value beyond 32 bits.
double Val(QStringView text);
inline double Val(const char* text) { return Val(QString::fromUtf8(text)); }

// Val after replacing every "," by "." - how numbers in texts are read
// between procedures.
double ValComma(QStringView text);
inline double ValComma(const char* text) { return ValComma(QString::fromUtf8(text)); }

// True when the whole text (blanks around allowed) is a number, as the
// runtime's IsNumeric test (a decimal comma is not accepted).
bool IsNumeric(QStringView text);
inline bool IsNumeric(const char* text) { return IsNumeric(QString::fromUtf8(text)); }

// Rounds to the nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Throws VbError(kErrOverflow) outside the 16-bit range.
int CInt(double x);
// As CInt, 32-bit range.
long CLng(double x);
// Round down (Int) and towards zero (Fix).
double Int(double x);
double Fix(double x);

// Stores a value in single precision, as a Single variable would.
inline Single Sng(double x) { return static_cast<Single>(x); }
// As Sng for a value read from a file or typed: one beyond the range of a
// Single (about 3.4E+38), infinite or not a number throws VbError(kErrOverflow)
// instead of becoming infinite.
Single CSng(double x);
// A number field of a data file as a Single: its leading number (ValComma
// with `commaAsPoint`) checked as CSng checks it. A field that spells a value
// no number holds, as runtimes write infinity and not-a-number ("inf",
// "-Infinity", "NaN", "1.#INF", "-1.#IND"), throws the same overflow: the file
// was written from such a value, and Val would read it as 0 or 1.
Single FieldSingle(QStringView text, bool commaAsPoint = false);

// Formats a number with a display pattern. Supported: "0", "#", "00", "0#",
// "#0", "##", "####", "0.0", "#.0", "0.#", "#.#", "#0.0", "##.0", "00.0",
// "0.00", "#.00", "##.00", "#.##", "######.##", "0.000", "#.000", "#,##0",
// "$#.00", "0%", and any of these with fixed text around them (a unit, a sign,
// "\x" or "quoted" text) or as "positive;negative;zero" sections.
// "0" always writes its digit, "#" only a significant one: "#" of 0 is "",
// "#.0" of 0.5 is ".5", "#.##" of 2 is "2." (the point is always written).
// Rounding is a half away from zero on the value as stored: every digit of
// its binary value counts, so 2.675 (stored as 2.67499999...) gives "2.67"
// with "0.00" and the exact binary half 0.125 gives "0.13". A Single is
// formatted at its own binary value, whether passed as a float or widened.
// A negative value keeps its sign even when it rounds to zero ("-0.0"), and
// the sign comes before any fixed text ("-$3.00"). Throws VbError(kErrOverflow)
// for an infinite or NaN value, which the runtime could never hold.
QString Format(double value, QStringView pattern);
QString Format(Single value, QStringView pattern);
QString Format(int value, QStringView pattern);
QString Format(long value, QStringView pattern);
QString Format(long long value, QStringView pattern);
// Format of a text value: a numeric text is formatted as its number, any
// other text is returned unchanged.
QString Format(const QString& value, QStringView pattern);

// Val(Format(value, pattern)) for a pattern of `places` decimals ("#" and
// "0" for none, "0.0" or "#.0" for one...): the value rounded as the pattern
// shows it, read back, without the text. 0 for a value that rounds to zero.
// `value` must be finite; `places` from 0.
double ShownValue(double value, int places);

// The runtime's default text of a number (CStr, string concatenation): up to
// 15 significant digits for a Double (7 for a Single), no trailing zeros, a
// zero before the point ("0.5", "-0.5"); E notation when the decimal exponent
// is below -4 or reaches the digit count ("1E-05", "1E+15", "1.234568E+07"
// for a Single). Throws VbError(kErrOverflow) for an infinite or NaN value.
QString CStr(double value);
QString CStr(Single value);
QString CStr(int value);
QString CStr(long value);
QString CStr(long long value);
// The runtime's Str: CStr's digits with a leading blank for values >= 0 and
// no zero before the point (" .5", "-.5", " 12", " 1E+16").
QString Str(double value);
QString Str(Single value);
QString Str(int value);
QString Str(long value);
QString Str(long long value);

// Texts of characters, counted from 1 as the program's procedures count.
// Counts out of range are clamped, never an error: a count below 1 gives "",
// a start below 1 counts from 1, a negative Mid length means "to the end".
QString Left(const QString& t, int n);
QString Right(const QString& t, int n);
QString Mid(const QString& t, int start, int n = -1);
QString UCase(const QString& t);
// UCase(Left(t, n)) == upper and UCase(t) beginning with `upper`, without
// making either text: row and axis names are compared this way thousands of
// times in one computation.
bool LeftUCaseIs(const QString& t, int n, QLatin1String upper);
bool UCaseStartsWith(QStringView t, QLatin1String upper);
// UCase(t) == upper, and UCase(t) ending with `upper`, likewise.
bool UCaseIs(QStringView t, QLatin1String upper);
bool UCaseEndsWith(QStringView t, QLatin1String upper);
inline QString LCase(const QString& t) { return t.toLower(); }

// Case-sensitive prefix and suffix tests, as QString's startsWith and
// endsWith answer them (a null text has no prefix, not even an empty one),
// made inline: every row of a computation tests its name against a few
// dozen prefixes.
inline bool BeginsWith(QStringView t, QLatin1String prefix) noexcept {
  if (t.isNull()) return prefix.isNull();
  if (prefix.size() > t.size()) return false;
  for (qsizetype i = 0; i < prefix.size(); ++i)
    if (t[i].unicode() != static_cast<unsigned char>(prefix[i].toLatin1())) return false;
  return true;
}
inline bool EndsWith(QStringView t, QLatin1String suffix) noexcept {
  if (t.isNull()) return suffix.isNull();
  if (suffix.size() > t.size()) return false;
  const qsizetype from = t.size() - suffix.size();
  for (qsizetype i = 0; i < suffix.size(); ++i)
    if (t[from + i].unicode() != static_cast<unsigned char>(suffix[i].toLatin1())) return false;
  return true;
}
// The same with a literal, its length known without counting.
template <std::size_t N>
bool BeginsWith(QStringView t, const char (&prefix)[N]) noexcept {
  return BeginsWith(t, QLatin1String(prefix, qsizetype(N - 1)));
}
template <std::size_t N>
bool EndsWith(QStringView t, const char (&suffix)[N]) noexcept {
  return EndsWith(t, QLatin1String(suffix, qsizetype(N - 1)));
}
// True when t begins (ends) with any of the texts.
inline bool BeginsWithAny(QStringView t, std::initializer_list<QLatin1String> prefixes) noexcept {
  for (const QLatin1String p : prefixes)
    if (BeginsWith(t, p)) return true;
  return false;
}
inline bool EndsWithAny(QStringView t, std::initializer_list<QLatin1String> suffixes) noexcept {
  for (const QLatin1String s : suffixes)
    if (EndsWith(t, s)) return true;
  return false;
}

// The runtime's date text: two-digit month, two-digit day and four-digit
// year joined by hyphens ("12-14-2026"); "" for an invalid date.
QString DateText(const QDate& d);
// The runtime's time text "HH:mm:ss" (24-hour); "" for an invalid time.
QString TimeText(const QTime& t);

// The platform's regional date and time texts, in the US English form the
// program was built for: short date "12/14/2026" (month and day without
// leading zero: "1/5/2027"), long time "1:05:09 PM", and the general date
// text "12/14/2026 1:05:09 PM" (the date alone at midnight exactly).
QString ShortDateText(const QDate& d);
QString LongTimeText(const QTime& t);
QString GeneralDateText(const QDateTime& dt);

// Formats a date and time with a date pattern (letters in either case):
// yyyy / yy year, mm / m month (minutes right after an hour), dd / d day,
// ddd / dddd day name, mmm / mmmm month name, hh / h hour, nn / n minute,
// ss / s second, AMPM / AM/PM / am/pm / A/P / a/p a 12-hour clock with its
// designator, "/" and ":" separators, "quoted" or \escaped fixed text.
// "YYYY/MM/DD hh:mm:ss AMPM" gives "2026/12/14 01:05:09 PM".
QString Format(const QDateTime& value, QStringView pattern);

namespace detail {

// A pattern written as a plain literal, as the formatting reads it: an ASCII
// one widened on the stack (the usual case, on every value a computation
// writes), any other decoded as UTF-8.
class PatternText {
 public:
  explicit PatternText(const char* pattern) {
    std::size_t n = 0;
    while (pattern[n] != 0 && n < kRoom && static_cast<unsigned char>(pattern[n]) < 0x80) {
      room_[n] = char16_t(pattern[n]);
      ++n;
    }
    if (pattern[n] == 0) {
      view_ = QStringView(room_, qsizetype(n));
    } else {
      decoded_ = QString::fromUtf8(pattern);
      view_ = decoded_;
    }
  }
  PatternText(const PatternText&) = delete;
  PatternText& operator=(const PatternText&) = delete;
  QStringView view() const { return view_; }

 private:
  static constexpr std::size_t kRoom = 32;
  char16_t room_[kRoom];
  QString decoded_;
  QStringView view_;
};

}  // namespace detail

// Lets a pattern be written as a plain literal: Format(v, "0.0"). Declared
// after every Format above so that each of them can be reached through it.
template <typename Value>
QString Format(const Value& value, const char* pattern) {
  const detail::PatternText text(pattern);
  return Format(value, text.view());
}

}  // namespace xev
