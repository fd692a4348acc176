// The record loop shared by the weight-and-balance readers.
#include "weightbalance/recordreader.h"

#include <QFile>

#include "datafiles/datafiles.h"
#include "platform/vberror.h"

namespace xev {

namespace {
constexpr qint64 kTailBytes = 4096;  // far longer than any record line

// The reader ends an open quote at the end of the line, so a file that
// broke off inside a quoted field ("10450" cut to "104) would still give a
// whole record. Its last line then holds an odd number of double quotes.
bool endsInsideQuotes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  f.seek(std::max<qint64>(0, f.size() - kTailBytes));
  QByteArray tail = f.readAll();
  // Line ends after the last record belong to it, not to an empty line.
  while (tail.endsWith('\n') || tail.endsWith('\r')) tail.chop(1);
  const qsizetype lineStart = std::max(tail.lastIndexOf('\n'), tail.lastIndexOf('\r')) + 1;
  return tail.mid(lineStart).count('"') % 2 == 1;
}
}  // namespace

RecordsRead readRecords(DataFiles& files, const QString& fileName, int channel, int fields,
                        const std::function<void(const QStringList&)>& each) {
  RecordsRead out;
  files.StripJunk(fileName, channel);
  Channel& ch = files.channel(channel);
  if (!ch.isOpen()) return out;
  out.opened = true;
  out.path = ch.path();
  const bool lastCut = endsInsideQuotes(ch.path());
  if (!ch.atEnd()) {
    ch.stepBack();  // onto the comma after the item the opener consumed
    while (!ch.atEnd()) {
      QStringList record;
      const int err = resumeNext([&] {
        (void)ch.readItem();  // record prefix
        (void)ch.readItem();
        for (int i = 0; i < fields; ++i) record << ch.readItem();
      });
      if (err != 0 || (lastCut && ch.atEnd())) {
        out.cutShort = true;
        break;
      }
      each(record);
    }
  }
  ch.close();
  return out;
}

}  // namespace xev
