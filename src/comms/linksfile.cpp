#include "comms/linksfile.h"

#include <QRegularExpression>
#include <QStringList>

#include "datafiles/channel.h"
#include "datafiles/recordwriter.h"
#include "platform/vberror.h"

namespace xev {

namespace {
// Prefix, prefix, slot, caption, address.
constexpr int kRecordFields = 5;
constexpr int kSlotField = 2, kCaptionField = 3, kAddressField = 4;

// The items of the line that ends at byte `lineEnd`, read from the channel's
// position on; `cut` tells of an item whose quote the line never closed.
QStringList itemsOfLine(Channel& ch, std::int64_t lineEnd, bool& cut) {
  QStringList items;
  cut = false;
  while (ch.position() < lineEnd) {
    QString item;
    if (resumeNext([&] { item = ch.readItem(); }) != 0) break;
    cut = cut || ch.lastItemUnclosed();
    items << item;
  }
  return items;
}

std::optional<int> slotOf(const QString& field) {
  static const QRegularExpression kSlot(QStringLiteral("^\\d$"));
  const QString t = field.trimmed();
  if (!kSlot.match(t).hasMatch()) return std::nullopt;
  const int k = t.toInt();
  return k < kUserLinkCount ? std::optional<int>(k) : std::nullopt;
}
}  // namespace

LinksFileRead readLinksFile(Channel& ch, const QString& path) {
  LinksFileRead read;
  if (resumeNext([&] { ch.open(path); }) != 0) return read;
  read.found = true;
  int records = 0, damagedLines = 0;
  bool cutRecord = false;
  while (!ch.atEnd()) {
    const std::int64_t lineStart = ch.position();
    QString line;
    if (resumeNext([&] { line = ch.readLine(); }) != 0) break;
    if (line.trimmed().isEmpty()) continue;
    const std::int64_t lineEnd = ch.position();
    ch.seek(lineStart);
    bool cut = false;
    const QStringList items = itemsOfLine(ch, lineEnd, cut);
    ch.seek(lineEnd);
    const std::optional<int> slot = items.size() == kRecordFields ? slotOf(items[kSlotField]) : std::nullopt;
    // A caption or address cut short would open another page than the one
    // the operator named.
    if (!slot || cut) {
      ++read.skipped;
      const bool comment = !items.isEmpty() && items[0].startsWith(QLatin1Char('#'));
      if (!comment) ++damagedLines;
      cutRecord = cutRecord || (slot && cut);
      continue;
    }
    ++records;
    read.links[std::size_t(*slot)] = UserLink{items[kCaptionField], items[kAddressField]};
  }
  ch.close();
  if (records == 0)
    read.damage = QStringLiteral("it holds no link");
  else if (cutRecord)
    read.damage = QStringLiteral("a link is cut short");
  else if (damagedLines > 0)
    read.damage = QString::number(damagedLines) + QStringLiteral(" of its lines are no link");
  return read;
}

QString linksFileContents(const UserLinks& links) {
  RecordWriter w;
  for (int k = 0; k < kUserLinkCount; ++k) {
    const UserLink& link = links[std::size_t(k)];
    w.begin().integer(k).text(link.caption).text(link.address).end();
  }
  return w.contents();
}

void writeLinksFile(const QString& path, const UserLinks& links) { writeWholeFile(path, linksFileContents(links)); }

}  // namespace xev
