// Records of text fields, read by the one record-file reader.
#include "datafiles/recordfile.h"

#include <QFile>
#include <optional>

#include "datafiles/numberfield.h"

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

QString recordReadFault(const VbError& e) {
  if (const auto* field = dynamic_cast<const FieldError*>(&e)) return field->why();
  if (e.description() == QLatin1String(kLastFieldCut)) return e.description();
  return QLatin1String(kRecordNotWhole);
}

QString RecordFileRead::damageText() const {
  if (!damaged) return {};
  return QStringLiteral("record ") + QString::number(damagedRecord) + QStringLiteral(": ") + why;
}

RecordsRead readRecords(DataFiles& files, const QString& fileName, int channel, int fields,
                        const std::function<void(const QStringList&)>& each) {
  std::vector<QStringList> records;
  std::optional<bool> lastCut;  // asked of the file once, before its first record
  const RecordFileRead read = readRecordFile(files, fileName, channel, records, [&](Channel& ch) {
    if (!lastCut) lastCut = endsInsideQuotes(ch.path());
    QStringList record;
    (void)ch.readItem();  // record prefix
    (void)ch.readItem();
    for (int i = 0; i < fields; ++i) record << ch.readItem();
    // A record is one line: a field more or less would shift every field
    // of the records after it.
    requireRecordLineEnd(ch);
    // The file's last line broke off inside a quote: its record read whole
    // all the same, but it is cut short.
    if (*lastCut && ch.atEnd()) throw VbError(kErrPastEnd, QStringLiteral("Input past end of file"));
    return record;
  });
  for (const QStringList& record : records) each(record);
  return {read.opened, read.damaged, read.path, read.damagedRecord};
}

}  // namespace xev
