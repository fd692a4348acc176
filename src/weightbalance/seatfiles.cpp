// Names and reading of the seat files.
#include "weightbalance/seatfiles.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/recordfile.h"
#include "platform/vbtext.h"
#include "weightbalance/wbdefinition.h"

namespace xev {

namespace {
std::optional<QString> named(const char* kind, const std::optional<QString>& key) {
  if (!key) return std::nullopt;
  return QLatin1String(kind) + QStringLiteral("_") + *key + QStringLiteral(".qtz");
}

std::optional<QString> byName(const QString& acName) {
  if (!isSafeFileNamePart(acName)) return std::nullopt;
  return acName;
}
}  // namespace

std::optional<QString> seatLayoutFileName(const QString& acName, int currentAC, int haveACInfo) {
  return named("XEVSO", aircraftFileKey(acName, currentAC, haveACInfo));
}

std::optional<QString> seatArmFileName(const QString& acName, int currentAC, int haveACInfo) {
  return named("XEVSA", aircraftFileKey(acName, currentAC, haveACInfo));
}

std::optional<QString> seatAssignmentFileName(const QString& acName) { return named("XEVSD", byName(acName)); }
std::optional<QString> removableSeatArmFileName(const QString& acName) { return named("XEVXA", byName(acName)); }
std::optional<QString> removableSeatWeightFileName(const QString& acName) {
  return named("XEVXW", byName(acName));
}

Rereading seatAssignmentRereading() {
  return {QStringLiteral("when the seat map was last opened"), QStringLiteral("open the weight and balance again")};
}

bool hasSeatMap(const QString& dataFolder, const QString& acName, int currentAC) {
  for (const auto& name : {seatArmFileName(acName, currentAC, 1), seatArmFileName(acName, currentAC, 0)})
    if (name && FileExists(joinPath(dataFolder, *name))) return true;
  return false;
}

bool hasTripSeatMap(const QString& dataFolder, const QString& acFolder, const QString& acName, int currentAC) {
  const auto byName = seatArmFileName(acName, currentAC, 1);
  const auto byNumber = seatArmFileName(acName, currentAC, 0);
  return (byName && FileExists(joinPath(dataFolder, *byName))) || (byName && FileExists(joinPath(acFolder, *byName))) ||
         (byNumber && FileExists(joinPath(acFolder, *byNumber)));
}

std::optional<int> seatRowNumber(const QString& text) {
  if (!IsNumeric(text)) return std::nullopt;
  int row = -1;
  if (resumeNext([&] { row = CInt(Val(text)); }) != 0) return std::nullopt;
  if (row < 0 || row >= kSeatRows) return std::nullopt;
  return row;
}

SeatFileRead readSeatFile(DataFiles& files, const QString& fileName, int channel) {
  SeatFileRead out;
  constexpr int kFields = 2 + kCabinColumns;  // row, label, four cells
  const RecordsRead read = readRecords(files, fileName, channel, kFields, [&](const QStringList& f) {
    const auto row = seatRowNumber(f[0]);
    if (!row) {
      if (!out.badRow) out.badRow = f[0];
      return;
    }
    SeatRowRecord rec;
    rec.row = *row;
    rec.label = f[1];
    for (int c = 0; c < kCabinColumns; ++c) rec.cells[std::size_t(c)] = f[2 + c];
    out.records.push_back(rec);
  });
  out.opened = read.opened;
  out.path = read.path;
  out.cutShort = read.cutShort;
  return out;
}

}  // namespace xev
