// Reading of the plain record lines of a chart point file straight from the
// file's bytes.
#include "performance/engine/plainpointline.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/valbytes.h"
#include "platform/vberror.h"

namespace xev {

namespace {

// What a byte can be in a plain line: part of a bare number, or the end of
// a quoted item's text (its closing quote, or a line end that leaves it open).
enum : unsigned char { kNumberByte = 1, kQuotedStop = 2 };

constexpr std::array<unsigned char, 256> byteClasses() {
  std::array<unsigned char, 256> classes{};
  for (unsigned char c : std::string_view("0123456789.-+eEdD")) classes[c] |= kNumberByte;
  for (unsigned char c : std::string_view("\"\r\n")) classes[c] |= kQuotedStop;
  return classes;
}
constexpr std::array<unsigned char, 256> kByteClasses = byteClasses();

bool is(char c, unsigned char byteClass) { return (kByteClasses[static_cast<unsigned char>(c)] & byteClass) != 0; }

bool isAscii(QByteArrayView bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The bytes of one line, taken item by item in the plain form.
class PlainLine {
 public:
  PlainLine(QByteArrayView bytes, std::int64_t pos)
      : begin_(bytes.data()), at_(bytes.data() + pos), end_(bytes.data() + bytes.size()) {}
  std::int64_t pos() const { return at_ - begin_; }

  // A quoted item that closes on its line, then a comma.
  bool quoted(QByteArrayView& text) { return quotedText(text) && comma(); }
  // The last item: quoted, then the line end or the file's end.
  bool lastQuoted(QByteArrayView& text) { return quotedText(text) && lineEnd(); }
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
  // decimal is read as it is scanned.
  bool number(double& value) {
    const char* from = at_;
    if (const char* stop = ValPlainDecimal(from, end_, value); stop && stop != from && stop != end_ && *stop == ',') {
      at_ = stop + 1;
      return true;
    }
    while (at_ != end_ && is(*at_, kNumberByte)) ++at_;
    if (at_ == from || !comma()) return false;
    value = ValBytes(from, at_ - 1 - from);
    return true;
  }

 private:
  bool quotedText(QByteArrayView& text) {
    if (at_ == end_ || *at_ != '"') return false;
    const char* from = ++at_;
    while (at_ != end_ && !is(*at_, kQuotedStop)) ++at_;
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

// Whether the ASCII bytes spell the text.
bool spells(QByteArrayView bytes, const QString& text) {
  if (bytes.size() != text.size()) return false;
  const QChar* units = text.constData();
  for (qsizetype i = 0; i < bytes.size(); ++i)
    if (units[i].unicode() != static_cast<unsigned char>(bytes[i])) return false;
  return true;
}

// A label's entry and number: the point before's own when the bytes spell
// its text. An empty one is the empty text: the point before's may be no
// text at all (an empty item rather than an empty quoted one). The number is
// Val's with a decimal comma read as a point.
void takeLabel(QByteArrayView bytes, const ChartPoint* before, int ChartPoint::*label, double ChartPoint::*value,
               ChartPoint& p, ChartLabelTexts& texts) {
  if (bytes.isEmpty()) {
    p.*label = ChartLabelTexts::kEmptyText;
    p.*value = 0;  // Val of an empty text
    return;
  }
  if (before && spells(bytes, texts[before->*label])) {
    p.*label = before->*label;
    p.*value = before->*value;
    return;
  }
  p.*label = texts.add(QString::fromLatin1(bytes));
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
          line.number(x) && line.number(y) && line.number(z) && line.quoted(major) && line.lastQuoted(minor) &&
          isAscii(major) && isAscii(minor)))
      return -1;
    p.page = pageNumber(page);
    p.x = single(x);
    p.y = single(y);
    p.z = single(z);
    // A label beyond any number is refused here as the channel's reading
    // refuses it.
    takeLabel(major, before, &ChartPoint::majorLabel, &ChartPoint::majorValue, p, texts);
    takeLabel(minor, before, &ChartPoint::minorLabel, &ChartPoint::minorValue, p, texts);
  } catch (const VbError&) {
    return -1;  // the channel meets the same refusal and marks the file damaged
  }
  return line.pos();
}

}  // namespace xev
