// The obstacle-range file and the obstacle charts' inputs.
#include "performance/engine/takeoffpath.h"

#include "datafiles/datafiles.h"
#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "performance/engine/chartconstants.h"

namespace xev {

namespace {

ObstacleRangeRecord readRangeRecord(Channel& ch) {
  ObstacleRangeRecord r;
  ch.skipItem();  // record prefix
  ch.skipItem();
  // Every field is a number: a key that is none would lose its record
  // (no flap setting finds it), a value that is none would stand as 0.
  r.key = singleField(ch.readItem(), QStringLiteral("key"));
  for (std::size_t i = 0; i < r.value.size(); ++i)
    r.value[i] = singleField(ch.readItem(), QStringLiteral("value ") + QString::number(i + 1));
  requireRecordLineEnd(ch);
  return r;
}
}  // namespace

QString closeInChartName() { return QStringLiteral("Close In"); }
QString distantChartName() { return QStringLiteral("DistantA"); }
QString secondSegTocChartName() { return QStringLiteral("2nd Seg TOC"); }

const ObstacleRangeRecord* ObstacleRange::lookup(double key) const {
  for (const ObstacleRangeRecord& r : records)
    if (r.key == Sng(key)) return &r;
  return nullptr;
}

QString obstacleRangeFileName(const AircraftRef& a) {
  if (a.haveACInfo) return QStringLiteral("XEV_ObsRange_") + a.acType + QStringLiteral(".qtz");
  return QStringLiteral("XEV_ObsRange") + Format(a.currentAC, u"#") + QStringLiteral(".qtz");
}

ObstacleRange readObstacleRange(DataFiles& files, const QString& fileName) {
  ObstacleRange range;
  const RecordFileRead read =
      readRecordFile(files, fileName, kObstacleRangeChannel, range.records, readRangeRecord);
  range.found = read.opened;
  range.damaged = read.damaged;
  range.path = read.path;
  range.damage = read.damageText();
  return range;
}

void CalcObs(std::array<Single, kStepInputCount>& StepInput, const QString& ConditionValue0,
             const QString& ConditionValue1, const QString& acType, int headwind, Single rwySlope) {
  CalcObs(StepInput, ValComma(ConditionValue0), ValComma(ConditionValue1), acType, headwind, rwySlope);
}

void CalcObs(std::array<Single, kStepInputCount>& StepInput, double value0, double value1, const QString& acType,
             int headwind, Single rwySlope) {
  const Single x0 = Sng(value0);
  const Single x1 = Sng(value1);
  StepInput[0] = x0;
  StepInput[1] = x1;
  if (BeginsWith(acType, "CE")) {
    StepInput[0] = x1;
    StepInput[1] = x0;
  }
  if (BeginsWithAny(acType, {QLatin1String("DA20C"), QLatin1String("DA20E"), QLatin1String("DA20F"),
                             QLatin1String("DA10"), QLatin1String("EMB135"), QLatin1String("EMB145"),
                             QLatin1String("EMB120")}) ||
      acType == QLatin1String("DA200")) {
    StepInput[0] = x0;
    StepInput[1] = Sng(headwind);
    StepInput[2] = x1;
  }
  if (BeginsWith(acType, "DC9")) {
    StepInput[0] = x0;
    StepInput[1] = rwySlope;
    StepInput[2] = Sng(headwind);
    StepInput[3] = x1;
  }
}

const ChartDirRecord* OpenDistant(const ChartDirectory& dir, const QString& ObsChartName,
                                  const ChartConfiguration& config) {
  return dir.firstMatch(ObsChartName, config);
}

}  // namespace xev
