// Reading a weight-and-balance data file of many records through the
// data-file layer: open past the comment items, step back onto the
// separator, read whole records of a fixed number of fields to the end. A
// record cut short, by the end of the file or by a last line that broke off
// inside a quoted field, ends the reading and is not handed on.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace xev {

class DataFiles;

struct RecordsRead {
  bool opened = false;    // the file was there and could be read
  bool cutShort = false;  // the reading stopped at a record cut short
  QString path;
};

// Hands every whole record to `each`: its `fields` fields after the two
// record-prefix fields.
RecordsRead readRecords(DataFiles& files, const QString& fileName, int channel, int fields,
                        const std::function<void(const QStringList&)>& each);

}  // namespace xev
