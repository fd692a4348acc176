// Readers of the holdover files. Each record is one line: the two record
// prefix fields, then the fields of its kind. A line is taken whole, so a
// damaged line costs that record alone and never shifts the fields of the
// records after it.
#include "deicing/holdoverfiles.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "deicing/holdovertime.h"
#include "platform/typednumber.h"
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
// prefix dropped) to `take`, which says why it cannot use a record ("" when
// it can).
template <typename Record>
HoldoverFileRead<Record> readLines(DataFiles& files, const QString& fileName, int channel, int fields,
                                   const std::function<QString(const RecordItems&, Record&)>& take) {
  HoldoverFileRead<Record> read;
  read.fileName = fileName + QStringLiteral(".qtz");
  read.folder = files.folderFor(read.fileName, channel);
  files.StripJunk(read.fileName, channel);
  Channel& ch = files.channel(channel);
  if (!ch.isOpen()) return read;
  read.found = true;
  // Onto the separator after the first prefix field; a first record cut
  // after that field is read as the line it is.
  ch.seek(ch.firstRecordStart());
  int lineRecords = 0;
  while (!ch.atEnd()) {
    const std::int64_t p0 = ch.position();
    const QString line = ch.readLine();
    const std::int64_t p1 = ch.position();
    if (line.trimmed().isEmpty()) continue;
    ch.seek(p0);
    RecordItems items = itemsUpTo(ch, p1);
    ch.seek(p1);
    Record rec;
    ++lineRecords;
    // A line cut inside a quoted field still has all its fields ("0:4" of
    // "0:45"); it is as damaged as one that lost a field.
    const bool cut = std::any_of(items.begin(), items.end(), [](const Item& i) { return i.unclosed; });
    QString why = QLatin1String(kRecordNotWhole);
    // A bare last number the file ends in, without a line end, may be cut
    // ("2027" cut to "20").
    const bool lastCut = !items.empty() && !items.back().quoted && p1 >= ch.bytes().size() && endsWithoutLineEnd(ch);
    if (lastCut)
      why = QLatin1String(kLastFieldCut);
    else if (!cut && int(items.size()) == kPrefixFields + fields)
      why = take(RecordItems(items.begin() + kPrefixFields, items.end()), rec);
    if (why.isEmpty()) {
      read.records.push_back(std::move(rec));
    } else {
      ++read.skipped;
      read.skippedWhy << QStringLiteral("record ") + QString::number(lineRecords) + QStringLiteral(": ") + why;
    }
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

QString damagedHoldoverFileMessage(const QString& fileName, const QString& folder, int skipped, const QStringList& why) {
  QString what = skipped > 0 ? QStringLiteral("%1 of its records cannot be read").arg(skipped)
                             : QStringLiteral("it holds no record");
  if (skipped > 0 && !why.isEmpty()) what += QStringLiteral(" (") + why.join(QStringLiteral("; ")) + u')';
  return QStringLiteral("The holdover data file %1 in %2 is damaged: %3.").arg(fileName, folder, what);
}

namespace {
// Why a field is no whole number of `minDigits` to `maxDigits` digits; "" when
// it is one.
QString wholeNumberFault(const QString& text, const char* field, int minDigits, int maxDigits) {
  if (isWholeNumber(text, minDigits, maxDigits)) return {};
  const FieldFault fault = fieldFault(text);
  return QStringLiteral("its ") + QLatin1String(field) + QLatin1Char(' ') +
         (fault == FieldFault::None ? QStringLiteral("holds \"%1\", no whole number of %2 to %3 digits")
                                          .arg(quotedEntry(text))
                                          .arg(minDigits)
                                          .arg(maxDigits)
                                    : fieldFaultText(fault, text));
}

// Why a bound is no bare number; "" when it is one.
QString boundFault(const Item& item, const char* field) {
  if (isBareNumber(item) && fieldNumber(item.text)) return {};
  const FieldFault fault = item.quoted && IsNumeric(item.text) ? FieldFault::Quoted : fieldFault(item.text);
  return QStringLiteral("its ") + QLatin1String(field) + QLatin1Char(' ') +
         fieldFaultText(fault == FieldFault::None ? FieldFault::NoNumber : fault, item.text);
}
}  // namespace

HoldoverFileRead<FluidBrandRecord> readFluidBrands(DataFiles& files, const QString& filename) {
  return readLines<FluidBrandRecord>(
      files, filename, files.FileNumber(filename), 3, [](const RecordItems& f, FluidBrandRecord& r) -> QString {
        const int digits = QString::number(kMaxBrandCode).size();
        if (f[1].text.trimmed().isEmpty()) return QStringLiteral("it names no brand");
        if (QString why = wholeNumberFault(f[2].text, "brand code", 1, digits); !why.isEmpty()) return why;
        r.name = f[1].text;
        r.code = f[2].text.trimmed().toInt();
        return {};
      });
}

HoldoverFileRead<HoldoverSeasonRecord> readHoldoverSeason(DataFiles& files, const QString& filename) {
  return readLines<HoldoverSeasonRecord>(
      files, filename, kHoldoverChannel, 3, [](const RecordItems& f, HoldoverSeasonRecord& r) -> QString {
        constexpr int kYearDigits = 4;
        if (QString why = wholeNumberFault(f[0].text, "first year", kYearDigits, kYearDigits); !why.isEmpty())
          return why;
        if (QString why = wholeNumberFault(f[1].text, "second year", kYearDigits, kYearDigits); !why.isEmpty())
          return why;
        r.firstYear = f[0].text.trimmed().toInt();
        r.secondYear = f[1].text.trimmed().toInt();
        r.region = f[2].text;
        return {};
      });
}

HoldoverFileRead<HoldoverTableRow> readHoldoverTable(DataFiles& files, const QString& key) {
  return readLines<HoldoverTableRow>(
      files, key, kHoldoverChannel, 4, [](const RecordItems& f, HoldoverTableRow& r) -> QString {
        if (QString why = boundFault(f[0], "upper bound"); !why.isEmpty()) return why;
        if (QString why = boundFault(f[1], "lower bound"); !why.isEmpty()) return why;
        if (!holdoverMinutes(f[2].text))
          return QStringLiteral("its low time holds \"%1\", no time h:mm").arg(quotedEntry(f[2].text));
        if (!holdoverMinutes(f[3].text))
          return QStringLiteral("its high time holds \"%1\", no time h:mm").arg(quotedEntry(f[3].text));
        r.upper = *fieldNumber(f[0].text);
        r.lower = *fieldNumber(f[1].text);
        r.lowTime = f[2].text.trimmed();
        r.highTime = f[3].text.trimmed();
        return {};
      });
}

}  // namespace xev
