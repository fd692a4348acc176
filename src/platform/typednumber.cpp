#include "platform/typednumber.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/vbtext.h"

namespace xev {

namespace {

constexpr int kQuotedLength = 24;

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isMark(QChar c, DecimalMark mark) { return c == u'.' || (mark == DecimalMark::PointOrComma && c == u','); }

QStringView trimmedBlanks(QStringView t) {
  while (!t.isEmpty() && isBlank(t.front())) t = t.mid(1);
  while (!t.isEmpty() && isBlank(t.back())) t.chop(1);
  return t;
}

// The text as a plain decimal ("-12.5"), with the count of its digits; none
// when a character is neither a digit nor the one decimal mark.
struct Spelled {
  std::string decimal;
  int digits = 0;
};
std::optional<Spelled> spell(QStringView t, DecimalMark mark) {
  Spelled s;
  qsizetype i = 0;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
    if (t[i] == u'-') s.decimal += '-';
    ++i;
  }
  bool point = false;
  for (; i < t.size(); ++i) {
    if (isAsciiDigit(t[i])) {
      ++s.digits;
      s.decimal += char(t[i].unicode());
    } else if (isMark(t[i], mark) && !point) {
      point = true;
      s.decimal += '.';
    } else {
      return std::nullopt;
    }
  }
  return s;
}

}  // namespace

std::optional<double> typedNumber(QStringView text, DecimalMark mark) {
  const std::optional<Spelled> s = spell(trimmedBlanks(text), mark);
  if (!s || s->digits == 0 || s->digits > kMaxTypedDigits) return std::nullopt;
  double v = 0;
  const auto res = std::from_chars(s->decimal.data(), s->decimal.data() + s->decimal.size(), v);
  if (res.ec != std::errc() || res.ptr != s->decimal.data() + s->decimal.size() || !std::isfinite(v))
    return std::nullopt;
  return v == 0 ? 0.0 : v;  // "-0" is 0
}

bool isNumberBeingTyped(QStringView text, DecimalMark mark) {
  const std::optional<Spelled> s = spell(trimmedBlanks(text), mark);
  return s && s->digits == 0;
}

QString quotedEntry(const QString& text) {
  QString shown;
  for (const QChar c : text) shown += c.category() == QChar::Other_Control ? QChar(u' ') : c;
  if (shown.size() > kQuotedLength) shown = shown.left(kQuotedLength) + QStringLiteral("...");
  return shown;
}

QString notANumberMessage(const QString& entry, const QString& text) {
  return QStringLiteral("%1 \"%2\" is not a number.").arg(entry, quotedEntry(text));
}

QString outOfRangeMessage(const QString& entry, const QString& text, const NumberRange& range) {
  return QStringLiteral("%1 \"%2\" is out of range: enter a number from %3 to %4.")
      .arg(entry, quotedEntry(text), CStr(range.low), CStr(range.high));
}

std::optional<QString> typedEntryRefusal(const QString& entry, const QString& text, const NumberRange& range,
                                         DecimalMark mark) {
  const std::optional<double> v = typedNumber(text, mark);
  if (!v) return notANumberMessage(entry, text);
  if (!range.holds(*v)) return outOfRangeMessage(entry, text, range);
  return std::nullopt;
}

}  // namespace xev
