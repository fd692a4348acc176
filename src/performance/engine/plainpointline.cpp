// Reading of the plain record lines of a chart point file straight from the
// file's bytes.
#include "performance/engine/plainpointline.h"

#include "platform/valbytes.h"
#include "platform/vberror.h"

namespace xev {

namespace {

bool isNumberByte(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

bool isAscii(QByteArrayView bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The bytes of one line, taken item by item in the plain form.
class PlainLine {
 public:
  PlainLine(QByteArrayView bytes, std::int64_t pos) : bytes_(bytes), pos_(pos) {}
  std::int64_t pos() const { return pos_; }

  // A quoted item that closes on its line, then a comma.
  bool quoted(QByteArrayView& text) { return quotedText(text) && comma(); }
  // The last item: quoted, then the line end or the file's end.
  bool lastQuoted(QByteArrayView& text) { return quotedText(text) && lineEnd(); }
  // A bare number (its characters only), then a comma; Val of it.
  bool number(double& value) {
    const std::int64_t from = pos_;
    while (pos_ < size() && isNumberByte(bytes_[pos_])) ++pos_;
    if (pos_ == from || !comma()) return false;
    value = ValBytes(bytes_.data() + from, pos_ - 1 - from);
    return true;
  }

 private:
  std::int64_t size() const { return bytes_.size(); }
  bool quotedText(QByteArrayView& text) {
    if (pos_ >= size() || bytes_[pos_] != '"') return false;
    const std::int64_t from = ++pos_;
    while (pos_ < size() && bytes_[pos_] != '"') {
      if (bytes_[pos_] == '\r' || bytes_[pos_] == '\n') return false;
      ++pos_;
    }
    if (pos_ >= size()) return false;
    text = bytes_.sliced(from, pos_ - from);
    ++pos_;
    return true;
  }
  bool comma() {
    if (pos_ >= size() || bytes_[pos_] != ',') return false;
    ++pos_;
    return true;
  }
  bool lineEnd() {
    if (pos_ == size()) return true;
    if (bytes_[pos_] == '\n') {
      ++pos_;
      return true;
    }
    if (bytes_[pos_] == '\r' && pos_ + 1 < size() && bytes_[pos_ + 1] == '\n') {
      pos_ += 2;
      return true;
    }
    return false;
  }

  QByteArrayView bytes_;
  std::int64_t pos_;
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
