// Reading of the plain record lines of a chart point file straight from the
// file's bytes.
#include "performance/engine/plainpointline.h"

#include <array>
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
  // A bare number (its characters only), then a comma; Val of it.
  bool number(double& value) {
    const char* from = at_;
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

// A label's text: the point before's own when the bytes spell it. An empty
// one is made anew: the point before's may be no text at all (an empty item
// rather than an empty quoted one), and an empty quoted item is a text.
QString labelText(QByteArrayView bytes, const QString* before) {
  if (before && !bytes.isEmpty() && QLatin1String(bytes.data(), bytes.size()) == *before) return *before;
  return QString::fromLatin1(bytes);
}

}  // namespace

std::int64_t readPlainPointLine(QByteArrayView bytes, std::int64_t pos, const ChartPoint* before, ChartPoint& p) {
  PlainLine line(bytes, pos);
  QByteArrayView prefix, major, minor;
  double page = 0, x = 0, y = 0, z = 0;
  try {
    if (!(line.quoted(prefix) && line.quoted(prefix) && line.number(page) && line.number(x) && line.number(y) &&
          line.number(z) && line.quoted(major) && line.lastQuoted(minor) && isAscii(major) && isAscii(minor)))
      return -1;
    p.page = CInt(page);
    p.x = CSng(x);
    p.y = CSng(y);
    p.z = CSng(z);
  } catch (const VbError&) {
    return -1;  // the channel meets the same refusal and marks the file damaged
  }
  p.major = labelText(major, before ? &before->major : nullptr);
  p.minor = labelText(minor, before ? &before->minor : nullptr);
  return line.pos();
}

}  // namespace xev
