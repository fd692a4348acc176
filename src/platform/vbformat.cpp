// The display patterns: a pattern is read into placeholders and fixed text,
// the value is rounded (a half away from zero) on its exact binary value to
// the places the pattern shows, and the digits are poured into the
// placeholders.
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/decimaldigits.h"
#include "platform/vberror.h"
#include "platform/vbtext.h"

namespace xev {

namespace {

using detail::DecimalDigits;

// One piece of a pattern section.
struct Piece {
  enum Kind { Text, WholeDigit, Point, FractionDigit } kind;
  QChar placeholder;  // '0' or '#' for the digit kinds
  QString text;       // for Text
};

struct Section {
  std::vector<Piece> pieces;
  bool grouping = false;  // "#,##0": thousands separators
  bool percent = false;   // "0%": value x 100
  int wholeCount = 0;
  int fractionCount = 0;
  int minWhole = 0;     // placeholders from the first "0" to the point
  int minFraction = 0;  // fraction placeholders up to the last "0"
  bool hasPoint = false;
};

// Splits at ";" outside quotes and escapes: positive;negative;zero.
std::vector<QString> splitSections(QStringView pattern) {
  std::vector<QString> out(1);
  bool quoted = false;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'"') quoted = !quoted;
    if (!quoted && c == u'\\' && i + 1 < pattern.size()) {
      out.back() += c;
      out.back() += pattern[++i];
      continue;
    }
    if (!quoted && c == u';') {
      out.emplace_back();
      continue;
    }
    out.back() += c;
  }
  return out;
}

void addText(Section& s, QString text) {
  if (!s.pieces.empty() && s.pieces.back().kind == Piece::Text) s.pieces.back().text += text;
  else s.pieces.push_back({Piece::Text, QChar(), std::move(text)});
}

Section parseSection(const QString& p) {
  Section s;
  int firstZero = -1;
  for (qsizetype i = 0; i < p.size(); ++i) {
    const QChar c = p[i];
    if (c == u'0' || c == u'#') {
      if (s.hasPoint) {
        s.pieces.push_back({Piece::FractionDigit, c, {}});
        ++s.fractionCount;
        if (c == u'0') s.minFraction = s.fractionCount;
      } else {
        s.pieces.push_back({Piece::WholeDigit, c, {}});
        if (c == u'0' && firstZero < 0) firstZero = s.wholeCount;
        ++s.wholeCount;
      }
    } else if (c == u'.' && !s.hasPoint) {
      s.hasPoint = true;
      s.pieces.push_back({Piece::Point, QChar(), {}});
    } else if (c == u',' && !s.hasPoint && s.wholeCount > 0) {
      s.grouping = true;
    } else if (c == u'%') {
      s.percent = true;
      addText(s, QStringLiteral("%"));
    } else if (c == u'\\' && i + 1 < p.size()) {
      addText(s, QString(p[++i]));
    } else if (c == u'"') {
      const qsizetype close = p.indexOf(u'"', i + 1);
      const qsizetype end = close < 0 ? p.size() : close;
      addText(s, p.mid(i + 1, end - i - 1));
      i = end;
    } else {
      addText(s, QString(c));  // fixed text: units, signs, "$"
    }
  }
  if (firstZero >= 0) s.minWhole = s.wholeCount - firstZero;
  return s;
}

// The text a pattern is written into: on the stack for any usual length.
using TextRoom = QVarLengthArray<char16_t, 64>;

void append(TextRoom& out, const QString& text) {
  out.append(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
}

// Pours the rounded digits into the placeholders: `whole` the whole part's
// digits, already padded to the pattern's least count ("" for a zero whole
// part), `fraction` the places shown. The first whole-number placeholder
// takes every digit the pattern has no place for.
QString render(const Section& s, std::string_view whole, std::string_view fraction, bool writeSign) {
  TextRoom out;
  if (writeSign) out.append(u'-');
  const int wholeLen = int(whole.size());
  int nextWhole = 0;     // index into whole
  int wholeSeen = 0;     // whole placeholders passed
  int fractionSeen = 0;  // fraction placeholders passed
  auto putWholeDigits = [&](int upTo) {  // writes whole[nextWhole, upTo)
    for (; nextWhole < upTo; ++nextWhole) {
      out.append(char16_t(whole[std::size_t(nextWhole)]));
      const int left = wholeLen - nextWhole - 1;
      if (s.grouping && left > 0 && left % 3 == 0) out.append(u',');
    }
  };
  for (const Piece& piece : s.pieces) {
    switch (piece.kind) {
      case Piece::Text:
        append(out, piece.text);
        break;
      case Piece::WholeDigit:
        ++wholeSeen;
        // Placeholder k from the right holds digit k from the right.
        putWholeDigits(std::max(0, wholeLen - (s.wholeCount - wholeSeen)));
        break;
      case Piece::Point:
        putWholeDigits(wholeLen);  // a pattern like ".00" still shows the whole part
        out.append(u'.');
        break;
      case Piece::FractionDigit:
        if (fractionSeen < int(fraction.size())) out.append(char16_t(fraction[std::size_t(fractionSeen)]));
        ++fractionSeen;
        break;
    }
  }
  return QString(reinterpret_cast<const QChar*>(out.constData()), out.size());
}

// The fraction's trailing zeros beyond the pattern's "0" places are not shown.
std::string_view shownFraction(std::string_view fraction, int minFraction) {
  while (int(fraction.size()) > minFraction && fraction.back() == '0') fraction.remove_suffix(1);
  return fraction;
}

// The digits of a value rounded to a whole number of `scaled` units of the
// last place shown (detail::roundedScaled), poured into the section.
QString renderScaled(const Section& s, std::uint64_t scaled, int fractionCount, bool writeSign) {
  const std::uint64_t unit = detail::powerOfTen(fractionCount);
  const std::uint64_t wholeValue = scaled / unit;
  std::uint64_t fractionValue = scaled % unit;
  // A whole part below 2^52 has at most 16 digits; the padding at most as
  // many as the pattern has "0" placeholders.
  QVarLengthArray<char, 32> whole;
  char digits[24];
  const int digitCount =
      wholeValue == 0 ? 0 : int(std::to_chars(digits, digits + sizeof digits, wholeValue).ptr - digits);
  for (int i = digitCount; i < s.minWhole; ++i) whole.append('0');
  whole.append(digits, digitCount);
  char fraction[detail::kMaxScaledPlaces];
  for (int i = fractionCount; i-- > 0;) {
    fraction[i] = char('0' + fractionValue % 10);
    fractionValue /= 10;
  }
  return render(s, std::string_view(whole.constData(), std::size_t(whole.size())),
                shownFraction(std::string_view(fraction, std::size_t(fractionCount)), s.minFraction), writeSign);
}

QString renderDigits(const Section& s, const DecimalDigits& d, bool writeSign) {
  std::string whole = d.wholeDigits();
  if (int(whole.size()) < s.minWhole) whole.insert(0, std::size_t(s.minWhole) - whole.size(), '0');
  const std::string fraction = d.fractionDigits(s.fractionCount);
  return render(s, whole, shownFraction(fraction, s.minFraction), writeSign);
}

// A pattern read into its sections.
struct ParsedPattern {
  QString pattern;
  std::vector<Section> sections;
  std::vector<bool> emptySection;
};

ParsedPattern parsePattern(QStringView pattern) {
  ParsedPattern p{pattern.toString(), {}, {}};
  for (const QString& text : splitSections(pattern)) {
    p.sections.push_back(parseSection(text));
    p.emptySection.push_back(text.isEmpty());
  }
  return p;
}

bool samePattern(const QString& known, QStringView pattern) {
  return known.size() == pattern.size() &&
         std::equal(pattern.begin(), pattern.end(), known.constData());
}

// A computation formats with a handful of patterns tens of thousands of
// times: each is read once per thread. The memory is bounded; a pattern
// beyond it is read on every use.
const ParsedPattern& parsedPattern(QStringView pattern, ParsedPattern& uncached) {
  constexpr std::size_t kRememberedPatterns = 64;
  thread_local std::vector<ParsedPattern> remembered;
  for (const ParsedPattern& p : remembered)
    if (samePattern(p.pattern, pattern)) return p;
  if (remembered.size() < kRememberedPatterns) {
    remembered.reserve(kRememberedPatterns);  // entries never move once handed out
    remembered.push_back(parsePattern(pattern));
    return remembered.back();
  }
  uncached = parsePattern(pattern);
  return uncached;
}

QString formatParsed(double value, const ParsedPattern& parsed);

// A computation writes the same values with the same patterns again and
// again (a slot's value on every row that reads it): the texts written last
// are remembered by the value's bits and the pattern read, a handful per
// thread. A text is the same whatever was written before it.
struct RememberedText {
  std::uint64_t bits = 0;
  const ParsedPattern* pattern = nullptr;
  QString text;
};

QString formatNumber(double value, QStringView pattern) {
  ParsedPattern uncached;
  const ParsedPattern& parsed = parsedPattern(pattern, uncached);
  if (&parsed == &uncached) return formatParsed(value, parsed);
  constexpr std::size_t kRememberedTexts = 64;
  thread_local std::array<RememberedText, kRememberedTexts> texts;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const std::uint64_t mixed = (bits ^ (bits >> 29) ^ reinterpret_cast<std::uintptr_t>(&parsed)) * 0x9E3779B97F4A7C15ULL;
  RememberedText& slot = texts[std::size_t(mixed >> 58)];
  if (slot.pattern != &parsed || slot.bits != bits) {
    slot.text = formatParsed(value, parsed);
    slot.bits = bits;
    slot.pattern = &parsed;
  }
  return slot.text;
}

QString formatParsed(double value, const ParsedPattern& parsed) {
  const std::size_t count = parsed.sections.size();
  // Two or three sections: positive;negative[;zero]; an empty one means the
  // first. A negative section writes its own sign, if any.
  std::size_t chosen = 0;
  if (value == 0 && count >= 3 && !parsed.emptySection[2]) chosen = 2;
  else if (value < 0 && count >= 2 && !parsed.emptySection[1]) chosen = 1;
  const Section& s = parsed.sections[chosen];
  // A percentage shows the value x 100: two more places are rounded.
  const int shift = s.percent ? 2 : 0;
  // The sign stays on a value that rounds to zero.
  const bool writeSign = value < 0 && chosen == 0;
  if (std::uint64_t scaled = 0; detail::roundedScaled(value, s.fractionCount + shift, scaled))
    return renderScaled(s, scaled, s.fractionCount, writeSign);
  DecimalDigits d = detail::roundedDigits(value, s.fractionCount + shift);
  if (!d.isZero()) d.pointPos += shift;
  return renderDigits(s, d, writeSign);
}

void requireFinite(double value) {
  if (!std::isfinite(value)) throw VbError(kErrOverflow, QStringLiteral("Overflow"));
}

}  // namespace

double ShownValue(double value, int places) {
  std::uint64_t scaled = 0;
  if (detail::roundedScaled(value, places, scaled)) {
    // As the text reads back: the whole number of units over 10^places, each
    // exact in a double, rounded once; no negative zero.
    if (scaled == 0) return 0;
    const double shown = double(scaled) / double(detail::powerOfTen(places));
    return value < 0 ? -shown : shown;
  }
  QString pattern = QStringLiteral("0");
  if (places > 0) pattern += u'.' + QString(places, u'0');
  return Val(Format(value, pattern));
}

QString Format(double value, QStringView pattern) {
  if (pattern.isEmpty()) return CStr(value);
  requireFinite(value);
  return formatNumber(value, pattern);
}

QString Format(Single value, QStringView pattern) {
  if (pattern.isEmpty()) return CStr(value);
  requireFinite(value);
  return formatNumber(double(value), pattern);
}

QString Format(int value, QStringView pattern) { return Format(double(value), pattern); }
QString Format(long value, QStringView pattern) { return Format(double(value), pattern); }
QString Format(long long value, QStringView pattern) { return Format(double(value), pattern); }

QString Format(const QString& value, QStringView pattern) {
  if (!IsNumeric(value)) return value;
  return Format(Val(value), pattern);
}

}  // namespace xev
