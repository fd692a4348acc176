/*
 * Gives a file's non-blank lines as lists of items: next reads each whole line only to learn where
 * it ends, then seeks back and reads its items up to that end, so no item runs into the next line.
 * Line numbers come from countTo, which counts line feeds forward from where it last stopped.
 */
#include "datafiles/recordlines.h"

#include <algorithm>

#include "platform/vberror.h"

namespace xev {

RecordLines::RecordLines(Channel& ch) : ch_(ch) {}

void RecordLines::countTo(std::int64_t pos) {
  const QByteArrayView bytes = ch_.bytes();
  // Clamped so that a position past the end never indexes beyond the bytes.
  pos = std::min<std::int64_t>(pos, bytes.size());
  for (; counted_ < pos; ++counted_)
    if (bytes[counted_] == '\n') ++line_;
}

std::optional<RecordLines::Line> RecordLines::next() {
  while (ch_.isOpen() && !ch_.atEnd()) {
    const std::int64_t lineStart = ch_.position();
    QString text;
    if (resumeNext([&] { text = ch_.readLine(); }) != 0) return std::nullopt;
    const std::int64_t lineEnd = ch_.position();
    if (text.trimmed().isEmpty()) continue;
    Line line;
    countTo(lineStart);
    line.number = line_;
    ch_.seek(lineStart);
    while (ch_.position() < lineEnd) {
      QString item;
      if (resumeNext([&] { item = ch_.readItem(); }) != 0) break;
      line.items << item;
      if (ch_.lastItemUnclosed()) line.unclosed = true;
    }
    ch_.seek(lineEnd);
    return line;
  }
  return std::nullopt;
}

}  // namespace xev
