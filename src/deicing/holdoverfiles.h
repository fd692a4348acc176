// The holdover data files, supplied and only read: the fluid brand lists
// "Type_1".."Type_4", the season file "3-000-000-00" and one holdover table
// per key. All lie in the holdover folder (data folder & "\HOT\") and are
// read through the data-file layer. Temperatures are degrees Celsius, times
// hours and minutes ("0:20").
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "datafiles/datafiles.h"

namespace xev {

inline constexpr int kHoldoverChannel = 20;  // season file and tables
inline const QString kHoldoverSeasonFile = QStringLiteral("3-000-000-00");

struct FluidBrandRecord {
  QString name;
  int code = 0;  // 0..999; written as three digits in the table key
};

struct HoldoverSeasonRecord {
  int firstYear = 0;
  int secondYear = 0;  // the data is valid through 30 September of this year
  QString region;
};

// One temperature band: upper bound exclusive, lower bound inclusive.
struct HoldoverTableRow {
  double upper = 0;
  double lower = 0;
  QString lowTime;
  QString highTime;
};

// What a reader found. A record that does not hold its fields (too few or
// too many, a bound or a code that is no number, a time that is no "h:mm")
// is skipped and counted; the records around it are kept.
template <typename Record>
struct HoldoverFileRead {
  bool found = false;
  QString fileName;  // base name & ".qtz"
  QString folder;    // where it was looked for
  std::vector<Record> records;
  int skipped = 0;
  QStringList skippedWhy;  // each skipped record named: "record 2: its lower bound holds ..."
};

HoldoverFileRead<FluidBrandRecord> readFluidBrands(DataFiles& files, const QString& filename);
HoldoverFileRead<HoldoverSeasonRecord> readHoldoverSeason(DataFiles& files, const QString& filename);
HoldoverFileRead<HoldoverTableRow> readHoldoverTable(DataFiles& files, const QString& key);

// The crew's message for a holdover file that is not there.
QString missingHoldoverFileMessage(const QString& fileName, const QString& folder);
template <typename Record>
QString missingHoldoverFileMessage(const HoldoverFileRead<Record>& read) {
  return missingHoldoverFileMessage(read.fileName, read.folder);
}

// The crew's message for a holdover file found but not read whole: `skipped`
// of its records could not be read, or (none skipped) it holds no record.
QString damagedHoldoverFileMessage(const QString& fileName, const QString& folder, int skipped,
                                   const QStringList& why = {});
template <typename Record>
QString damagedHoldoverFileMessage(const HoldoverFileRead<Record>& read) {
  return damagedHoldoverFileMessage(read.fileName, read.folder, read.skipped, read.skippedWhy);
}
template <typename Record>
bool isDamaged(const HoldoverFileRead<Record>& read) {
  return read.found && (read.skipped > 0 || read.records.empty());
}

}  // namespace xev
