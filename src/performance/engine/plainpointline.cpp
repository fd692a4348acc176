// Reading of the plain record lines of a chart point file straight from the
// file's bytes.
#include "performance/engine/plainpointline.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "datafiles/numberfield.h"
#include "platform/valbytes.h"
#include "platform/vberror.h"

namespace xev {

namespace {

// What a byte can be in a plain line: part of a bare number, the end of a
// quoted item's text (its closing quote, or a line end that leaves it
// open), or the end of a label's ASCII text (those, or a byte beyond ASCII).
enum : unsigned char { kNumberByte = 1, kQuotedStop = 2, kAsciiQuotedStop = 4 };

constexpr std::array<unsigned char, 256> byteClasses() {
  std::array<unsigned char, 256> classes{};
  for (unsigned char c : std::string_view("0123456789.-+eEdD")) classes[c] |= kNumberByte;
  for (unsigned char c : std::string_view("\"\r\n")) classes[c] |= kQuotedStop | kAsciiQuotedStop;
  for (int c = 0x80; c < 0x100; ++c) classes[std::size_t(c)] |= kAsciiQuotedStop;
  return classes;
}
constexpr std::array<unsigned char, 256> kByteClasses = byteClasses();

bool is(char c, unsigned char byteClass) { return (kByteClasses[static_cast<unsigned char>(c)] & byteClass) != 0; }

// True when a digit lies in [from, to): a plain decimal's sign and point
// alone are no number.
bool hasDigit(const char* from, const char* to) {
  for (; from != to; ++from)
    if (*from >= '0' && *from <= '9') return true;
  return false;
}

// The bytes of one line, taken item by item in the plain form.
class PlainLine {
 public:
  PlainLine(QByteArrayView bytes, std::int64_t pos)
      : begin_(bytes.data()), at_(bytes.data() + pos), end_(bytes.data() + bytes.size()) {}
  std::int64_t pos() const { return at_ - begin_; }

  // A quoted item that closes on its line, then a comma.
  bool quoted(QByteArrayView& text) { return quotedText(text, kQuotedStop) && comma(); }
  // The same of ASCII text only: a label read straight from the bytes.
  bool asciiQuoted(QByteArrayView& text) { return quotedText(text, kAsciiQuotedStop) && comma(); }
  // The last item: a quoted label, then the line end or the file's end.
  bool lastAsciiQuoted(QByteArrayView& text) { return quotedText(text, kAsciiQuotedStop) && lineEnd(); }
  // The record prefix as the chart files write it, taken whole: most lines
  // begin with it.
  bool usualPrefix() {
    constexpr std::string_view kPrefix = "\"0x00000000\",\"0x0000\",";
    if (end_ - at_ < std::ptrdiff_t(kPrefix.size()) || std::memcmp(at_, kPrefix.data(), kPrefix.size()) != 0)
      return false;
    at_ += kPrefix.size();
    return true;
  }
  // A bare number (its characters only), then a comma; Val of it. A plain
  // decimal is read as it is scanned. Only a field that is one number as a
  // whole is read here, as the channel's reading of the record takes it: a
  // sign or a point without a digit ("-", "."), a lone exponent ("E0") or
  // two numbers run together ("1-2") are left to the channel, which finds
  // the record damaged.
  bool number(double& value) {
    const char* from = at_;
    if (const char* stop = ValPlainDecimal(from, end_, value);
        stop && stop != end_ && *stop == ',' && hasDigit(from, stop)) {
      at_ = stop + 1;
      return true;
    }
    while (at_ != end_ && is(*at_, kNumberByte)) ++at_;
    if (at_ == from || !comma()) return false;
    if (!IsNumeric(QString::fromLatin1(from, at_ - 1 - from))) return false;
    value = ValBytes(from, at_ - 1 - from);
    return true;
  }

 private:
  bool quotedText(QByteArrayView& text, unsigned char stop) {
    if (at_ == end_ || *at_ != '"') return false;
    const char* from = ++at_;
    while (at_ != end_ && !is(*at_, stop)) ++at_;
    if (at_ == end_ || *at_ != '"') return false;
    text = QByteArrayView(from, at_ - from);
    ++at_;
    return true;
  }
  bool comma() {
    if (at_ == end_ || *at_ != ',') return false;
    ++at_;
    return true;
  }
  bool lineEnd() {
    if (at_ == end_) return true;
    if (*at_ == '\n') {
      ++at_;
      return true;
    }
    if (*at_ == '\r' && end_ - at_ > 1 && at_[1] == '\n') {
      at_ += 2;
      return true;
    }
    return false;
  }

  const char* begin_;
  const char* at_;
  const char* end_;
};

// Whether the ASCII bytes of a label, which lie before `end`, spell the
// entry's text: a text of up to eight characters is compared at once when
// eight bytes can be read from the label's start.
bool spells(QByteArrayView bytes, const char* end, const ChartLabelTexts& texts, int entry) {
  const QString& text = texts[entry];
  if (bytes.size() != text.size()) return false;
  if (bytes.size() <= 8 && end - bytes.data() >= 8) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, bytes.data(), sizeof chunk);
    if constexpr (std::endian::native != std::endian::little) chunk = __builtin_bswap64(chunk);
    const std::uint64_t mask = bytes.size() == 8 ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * bytes.size())) - 1;
    return (chunk & mask) == texts.shortKey(entry);
  }
  const QChar* units = text.constData();
  for (qsizetype i = 0; i < bytes.size(); ++i)
    if (units[i].unicode() != static_cast<unsigned char>(bytes[i])) return false;
  return true;
}

// A label's entry and number: the point before's own when the bytes spell
// its text. An empty one is the empty text: the point before's may be no
// text at all (an empty item rather than an empty quoted one). The number is
// Val's with a decimal comma read as a point.
void takeLabel(QByteArrayView bytes, const char* end, const ChartPoint* before, int ChartPoint::*label,
               double ChartPoint::*value, ChartPoint& p, ChartLabelTexts& texts) {
  if (bytes.isEmpty()) {
    p.*label = ChartLabelTexts::kEmptyText;
    p.*value = 0;  // Val of an empty text
    return;
  }
  if (before && spells(bytes, end, texts, before->*label)) {
    p.*label = before->*label;
    p.*value = before->*value;
    return;
  }
  p.*label = texts.add(QString::fromLatin1(bytes));
  // A label is a number or nothing: the channel's reading refuses a word.
  if (!fieldNumber(texts[p.*label], true)) throw VbError(kErrTypeMismatch, QStringLiteral("Type mismatch"));
  p.*value = ValComma(texts[p.*label]);
}

// CSng of a coordinate, at once for one far inside a Single's range (every
// number the line's plain decimals give).
Single single(double v) { return std::fabs(v) < 1e15 ? static_cast<Single>(v) : CSng(v); }

// CInt of a page number, at once for the whole numbers pages are.
int pageNumber(double page) {
  if (page >= -32768 && page <= 32767) {
    const int whole = static_cast<int>(page);
    if (whole == page) return whole;
  }
  return CInt(page);
}

}  // namespace

[[gnu::flatten]] std::int64_t readPlainPointLine(QByteArrayView bytes, std::int64_t pos, const ChartPoint* before, ChartPoint& p,
                                ChartLabelTexts& texts) {
  PlainLine line(bytes, pos);
  QByteArrayView prefix, major, minor;
  double page = 0, x = 0, y = 0, z = 0;
  try {
    if (!((line.usualPrefix() || (line.quoted(prefix) && line.quoted(prefix))) && line.number(page) &&
          line.number(x) && line.number(y) && line.number(z) && line.asciiQuoted(major) &&
          line.lastAsciiQuoted(minor)))
      return -1;
    p.page = pageNumber(page);
    p.x = single(x);
    p.y = single(y);
    p.z = single(z);
    // A label beyond any number is refused here as the channel's reading
    // refuses it.
    const char* const end = bytes.data() + bytes.size();
    takeLabel(major, end, before, &ChartPoint::majorLabel, &ChartPoint::majorValue, p, texts);
    takeLabel(minor, end, before, &ChartPoint::minorLabel, &ChartPoint::minorValue, p, texts);
  } catch (const VbError&) {
    return -1;  // the channel meets the same refusal and marks the file damaged
  }
  return line.pos();
}

}  // namespace xev
