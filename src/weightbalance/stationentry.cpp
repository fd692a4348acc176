// The station box entry rule.
#include "weightbalance/stationentry.h"

#include "datafiles/recordwriter.h"

namespace xev {

bool weightColumnIsPounds(int page) { return page >= 2 && page <= 5; }

StationEntryCheck checkStationEntry(const QString& text, StationColumn column, int page) {
  if (breaksRecord(text)) return StationEntryCheck::BreaksRecord;
  if (column != StationColumn::Weight || !weightColumnIsPounds(page)) return StationEntryCheck::Acceptable;
  if (text.contains(QLatin1Char(','))) return StationEntryCheck::Comma;
  // Every keystroke is stored: "-" and "." on the way to a number are kept,
  // and read as 0 as an empty box is.
  if (isNumberBeingTyped(text)) return StationEntryCheck::Acceptable;
  const std::optional<double> pounds = typedNumber(text);
  if (!pounds) return StationEntryCheck::NotANumber;
  if (!kStationWeightRange.holds(*pounds)) return StationEntryCheck::OutOfRange;
  return StationEntryCheck::Acceptable;
}

QString stationEntryMessage(StationEntryCheck check, const QString& stationName, const QString& text) {
  // "Pilot weight", but "Max Landing Weight" as it stands.
  const QString name = stationName.trimmed();
  const QString entry = name.isEmpty()                                    ? QStringLiteral("The weight")
                        : name.endsWith(QLatin1String("weight"), Qt::CaseInsensitive) ? name
                                                                          : name + QStringLiteral(" weight");
  switch (check) {
    case StationEntryCheck::NotANumber:
      return notANumberMessage(entry, text);
    case StationEntryCheck::OutOfRange:
      return outOfRangeMessage(entry, text, kStationWeightRange);
    case StationEntryCheck::BreaksRecord:
      return QStringLiteral("A station entry cannot hold a double quote or a line break.");
    case StationEntryCheck::Comma:
      return QStringLiteral("Type the weight in pounds without a comma: 16500, not 16,500.");
    case StationEntryCheck::Acceptable:
      break;
  }
  return QString();
}

}  // namespace xev
