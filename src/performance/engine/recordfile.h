// Reading a chart file of many records through the data-file layer: open past
// the comment items, step back onto the separator, read whole records to the
// end. A record cut short or holding an unreadable number ends the reading
// and marks the file damaged; the records before it are kept.
#pragma once
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

#include "datafiles/datafiles.h"
#include "platform/vberror.h"

namespace xev {

struct RecordFileRead {
  bool opened = false;
  bool damaged = false;
  QString path;
};

// `readPlain(bytes, position, record)` may read a record straight from the
// file's bytes: it gives the position after it, or -1 to leave the record
// to `readOne(channel)`.
template <typename Record, typename ReadOne, typename ReadPlain>
RecordFileRead readRecordFile(DataFiles& files, const QString& fileName, int channel,
                              std::vector<Record>& out, ReadOne readOne, ReadPlain readPlain) {
  RecordFileRead r;
  files.StripJunk(fileName, channel);
  Channel& ch = files.channel(channel);
  if (!ch.isOpen()) return r;
  r.opened = true;
  r.path = ch.path();
  if (!ch.atEnd()) {
    ch.stepBack();  // onto the comma that ended the item the opener consumed
    while (!ch.atEnd()) {
      Record rec;
      const std::int64_t next = readPlain(ch.bytes(), ch.position(), rec);
      if (next >= 0) {
        ch.seek(next);
        out.push_back(std::move(rec));
        continue;
      }
      if (resumeNext([&] { rec = readOne(ch); }) != 0) {
        r.damaged = true;
        break;
      }
      out.push_back(std::move(rec));
    }
  }
  ch.close();
  return r;
}

template <typename Record, typename ReadOne>
RecordFileRead readRecordFile(DataFiles& files, const QString& fileName, int channel,
                              std::vector<Record>& out, ReadOne readOne) {
  return readRecordFile(files, fileName, channel, out, readOne,
                        [](QByteArrayView, std::int64_t, Record&) { return std::int64_t(-1); });
}

}  // namespace xev
