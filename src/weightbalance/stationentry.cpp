// The station box entry rule.
#include "weightbalance/stationentry.h"

#include "datafiles/recordwriter.h"

namespace xev {

bool weightColumnIsPounds(int page) { return page >= 2 && page <= 5; }

StationEntryCheck checkStationEntry(const QString& text, StationColumn column, int page) {
  if (breaksRecord(text)) return StationEntryCheck::BreaksRecord;
  if (column == StationColumn::Weight && weightColumnIsPounds(page) && text.contains(QLatin1Char(',')))
    return StationEntryCheck::Comma;
  return StationEntryCheck::Acceptable;
}

QString stationEntryMessage(StationEntryCheck check) {
  switch (check) {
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
