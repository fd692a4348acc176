// Readers of the holdover files. Each record is one line: the two record
// prefix fields, then the fields of its kind. A line is taken whole, so a
// damaged line costs that record alone and never shifts the fields of the
// records after it.
#include "deicing/holdoverfiles.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "deicing/holdovertime.h"
#include "platform/vberror.h"

namespace xev {

namespace {

constexpr int kPrefixFields = 2;
constexpr int kMaxBrandCode = 999;

struct Item {
  QString text;
  bool quoted = false;
  bool unclosed = false;  // its quote never closed: the line was cut inside it
};
using RecordItems = std::vector<Item>;

// The items of one line, from `p0` to the line's end at `p1`.
RecordItems itemsUpTo(Channel& ch, std::int64_t p1) {
  RecordItems items;
  while (ch.position() < p1) {
    QString text;
    if (resumeNext([&] { text = ch.readItem(); }) != 0) break;
    items.push_back({text, ch.lastItemQuoted(), ch.lastItemUnclosed()});
  }
  return items;
}

// Opens `fileName` & ".qtz" on `channel` and hands each line's fields (the
// prefix dropped) to `take`, which returns false for a record it cannot use.
template <typename Record>
HoldoverFileRead<Record> readLines(DataFiles& files, const QString& fileName, int channel, int fields,
                                   const std::function<bool(const RecordItems&, Record&)>& take) {
  HoldoverFileRead<Record> read;
  read.fileName = fileName + QStringLiteral(".qtz");
  read.folder = files.folderFor(read.fileName, channel);
  files.StripJunk(read.fileName, channel);
  Channel& ch = files.channel(channel);
  if (!ch.isOpen()) return read;
  read.found = true;
  if (!ch.atEnd()) ch.stepBack();  // onto the separator after the first prefix field
  while (!ch.atEnd()) {
    const std::int64_t p0 = ch.position();
    const QString line = ch.readLine();
    const std::int64_t p1 = ch.position();
    if (line.trimmed().isEmpty()) continue;
    ch.seek(p0);
    RecordItems items = itemsUpTo(ch, p1);
    ch.seek(p1);
    Record rec;
    // A line cut inside a quoted field still has all its fields ("0:4" of
    // "0:45"); it is as damaged as one that lost a field.
    const bool cut = std::any_of(items.begin(), items.end(), [](const Item& i) { return i.unclosed; });
    if (!cut && int(items.size()) == kPrefixFields + fields &&
        take(RecordItems(items.begin() + kPrefixFields, items.end()), rec))
      read.records.push_back(std::move(rec));
    else
      ++read.skipped;
  }
  ch.close();
  return read;
}

bool isWholeNumber(const QString& text, int minDigits, int maxDigits) {
  static const QRegularExpression kDigits(QStringLiteral("^\\d+$"));
  const QString t = text.trimmed();
  return t.size() >= minDigits && t.size() <= maxDigits && kDigits.match(t).hasMatch();
}

// A bound is compared as a number with the temperature: it must be written
// bare; a number stored as text would never compare as one.
bool isBareNumber(const Item& item) { return !item.quoted && IsNumeric(item.text); }

}  // namespace

QString missingHoldoverFileMessage(const QString& fileName, const QString& folder) {
  return QStringLiteral("The holdover data file %1 was not found in %2.").arg(fileName, folder);
}

QString damagedHoldoverFileMessage(const QString& fileName, const QString& folder, int skipped) {
  const QString what = skipped > 0 ? QStringLiteral("%1 of its records cannot be read").arg(skipped)
                                   : QStringLiteral("it holds no record");
  return QStringLiteral("The holdover data file %1 in %2 is damaged: %3.").arg(fileName, folder, what);
}

HoldoverFileRead<FluidBrandRecord> readFluidBrands(DataFiles& files, const QString& filename) {
  return readLines<FluidBrandRecord>(
      files, filename, files.FileNumber(filename), 3, [](const RecordItems& f, FluidBrandRecord& r) {
        const int digits = QString::number(kMaxBrandCode).size();
        if (f[1].text.trimmed().isEmpty() || !isWholeNumber(f[2].text, 1, digits)) return false;
        r.name = f[1].text;
        r.code = f[2].text.trimmed().toInt();
        return true;
      });
}

HoldoverFileRead<HoldoverSeasonRecord> readHoldoverSeason(DataFiles& files, const QString& filename) {
  return readLines<HoldoverSeasonRecord>(
      files, filename, kHoldoverChannel, 3, [](const RecordItems& f, HoldoverSeasonRecord& r) {
        constexpr int kYearDigits = 4;
        if (!isWholeNumber(f[0].text, kYearDigits, kYearDigits) || !isWholeNumber(f[1].text, kYearDigits, kYearDigits))
          return false;
        r.firstYear = f[0].text.trimmed().toInt();
        r.secondYear = f[1].text.trimmed().toInt();
        r.region = f[2].text;
        return true;
      });
}

HoldoverFileRead<HoldoverTableRow> readHoldoverTable(DataFiles& files, const QString& key) {
  return readLines<HoldoverTableRow>(
      files, key, kHoldoverChannel, 4, [](const RecordItems& f, HoldoverTableRow& r) {
        if (!isBareNumber(f[0]) || !isBareNumber(f[1])) return false;
        if (!holdoverMinutes(f[2].text) || !holdoverMinutes(f[3].text)) return false;
        // A bound beyond a Double ("1e400") is a damaged record too.
        if (resumeNext([&] {
              r.upper = Val(f[0].text);
              r.lower = Val(f[1].text);
            }) != 0)
          return false;
        r.lowTime = f[2].text.trimmed();
        r.highTime = f[3].text.trimmed();
        return true;
      });
}

}  // namespace xev
