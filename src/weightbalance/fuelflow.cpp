// Reading the fuel-flow files and the two fuel-flow lookups of the tankering
// table.
#include "weightbalance/fuelflow.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "platform/vberror.h"

namespace xev {

QString machIndexFileName(const QString& acType) { return acType + QStringLiteral("_FFindex.qtz"); }

QString flightLevelIndexFileName(const QString& acType, const QString& machCode) {
  return acType + QStringLiteral("_FF") + machCode + QStringLiteral("index.qtz");
}

QString fuelFlowTableFileName(const QString& acType, const QString& machCode, const QString& flCode) {
  return acType + QStringLiteral("_FF") + machCode + flCode + QStringLiteral(".qtz");
}

bool isUsableFuelFlowCode(const QString& code) { return isSafeFileNamePart(code); }

namespace {

// A record of an index file: the display name and the file code. Its page,
// X, Y and Z are read past, whatever they hold.
FuelFlowRecord readIndexRecord(Channel& ch) {
  FuelFlowRecord r;
  for (int item = 0; item < 6; ++item) ch.skipItem();  // record prefix, page, X, Y, Z
  r.major = ch.readItem();
  r.minor = ch.readItem();
  // A file cut inside its last text would give a shortened name or file code.
  if (ch.lastItemUnclosed()) throw VbError(kErrPastEnd, QStringLiteral("Input past end of file"));
  return r;
}

// A record of a table file: the ISA deviation, the weight and the flow, each
// a number (bare or between quotes), never text read as a weight or flow of
// 0. Its page and its two labels are read past.
FuelFlowRecord readTableRecord(Channel& ch) {
  FuelFlowRecord r;
  for (int item = 0; item < 3; ++item) ch.skipItem();  // record prefix, page
  r.x = singleField(ch.readItem(), QStringLiteral("ISA deviation"));
  r.y = singleField(ch.readItem(), QStringLiteral("weight"));
  r.z = singleField(ch.readItem(), QStringLiteral("fuel flow"));
  ch.skipItem();
  ch.skipItem();
  if (ch.lastItemUnclosed()) throw VbError(kErrPastEnd, QStringLiteral("Input past end of file"));
  return r;
}

}  // namespace

FuelFlowFile readFuelFlowFile(DataFiles& files, const QString& acType, const QString& fileName, FuelFlowKind kind) {
  FuelFlowFile out;
  out.name = fileName;
  if (!isSafeFileNamePart(acType) || !isSafeFileNamePart(fileName)) return out;
  // The files travel on the channel of the aircraft type's own name.
  const int channel = files.FileNumber(acType);
  if (channel == 0) return out;
  const RecordFileRead read = readRecordFile(files, fileName, channel, out.records,
                                             kind == FuelFlowKind::Index ? readIndexRecord : readTableRecord);
  if (!read.opened) return out;
  // A file of no record (empty, or cut before its first) lists nothing and
  // is as damaged as one cut inside a record.
  out.status = read.damaged || out.records.empty() ? FuelFlowFileStatus::Damaged : FuelFlowFileStatus::Ok;
  out.damage = read.damaged ? read.damageText() : out.records.empty() ? QStringLiteral("it holds no record") : QString();
  return out;
}

QString cruiseISADevFor(const QString& cruiseTemp, const QString& previous) {
  if (cruiseTemp == QLatin1String("Normal ISA")) return QStringLiteral("0");
  if (cruiseTemp == QLatin1String("Below Normal")) return QStringLiteral("-10");
  if (cruiseTemp == QLatin1String("Warm")) return QStringLiteral("10");
  if (cruiseTemp == QLatin1String("Hot")) return QStringLiteral("20");
  return previous;
}

namespace {

// The two table points around a weight at one ISA deviation, or the exact
// flow when a point has that weight.
struct Brackets {
  int R = 0;
  Single WL = 0, FL0 = 0;
  Single WU = kNoUpperWeight, FU = 0;
  int ReadStatus = 0;
};

Brackets bracketLookup(const std::vector<FuelFlowRecord>& table, const QString& CruiseISADev, double W) {
  Brackets b;
  // An empty deviation (before the first choice) reads as 0.
  const Single deviation = Sng(Val(CruiseISADev));
  for (const FuelFlowRecord& rec : table) {
    if (rec.x != deviation) continue;
    const double Y = rec.y;
    if (b.R == 0 && b.WL < Y && Y < W) {
      b.WL = rec.y;
      b.FL0 = rec.z;
    }
    if (b.R == 0 && W < Y && Y < b.WU) {
      b.WU = rec.y;
      b.FU = rec.z;
    }
    if (Y == W) b.R = CInt(rec.z);
  }
  if (b.R == 0 && (b.WL == 0 || b.WU == kNoUpperWeight)) b.ReadStatus = kReadStatusOutsideTable;
  return b;
}

int interpolate(const Brackets& b, double W) {
  return CInt(double(b.FL0) + (W - double(b.WL)) * (double(b.FU) - double(b.FL0)) / (double(b.WU) - double(b.WL)));
}

}  // namespace

FuelFlowLookup CalcFFMTOW(const std::vector<FuelFlowRecord>& table, const QString& CruiseISADev, double weight) {
  const Brackets b = bracketLookup(table, CruiseISADev, weight);
  return {b.R != 0 ? b.R : interpolate(b, weight), b.ReadStatus};
}

FuelFlowLookup CalcFFTanker(const std::vector<FuelFlowRecord>& table, const QString& CruiseISADev, double weight) {
  const Brackets b = bracketLookup(table, CruiseISADev, weight);
  if (b.R != 0) return {b.R, b.ReadStatus};
  if (b.FU != 0 && b.WU != kNoUpperWeight) return {interpolate(b, weight), b.ReadStatus};
  return {0, kReadStatusOutsideTable};
}

}  // namespace xev
