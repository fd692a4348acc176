// Reading and matching of chart directory records.
#include "performance/engine/chartdirectory.h"

#include "datafiles/datafiles.h"
#include "performance/engine/recordfile.h"
#include "platform/vberror.h"

namespace xev {

int ChartDirRecord::chartNum() const {
  int n = -1;
  if (resumeNext([&] { n = CInt(ValComma(DirChartNo)); }) != 0) return -1;
  return n;
}

double ChartDirRecord::DirRefValue() const {
  double v = 0;
  resumeNext([&] { v = ValComma(DirRef); });
  return v;
}

double ChartDirRecord::stepCount() const {
  const double given = DirRefValue();
  return given != 0 ? given : stepCountFromAxes(DirParam);
}

CurveFamilies ChartDirRecord::families() const { return parseCurveFamilies(DirValue); }

int stepCountFromAxes(const std::array<QString, kChartAxisCount>& axes) {
  // Axis k+1 is the Y of step k, so the last named axis (2..8) gives the count.
  for (int axis = kChartAxisCount; axis >= 2; --axis)
    if (axes[static_cast<std::size_t>(axis - 1)] != noAxisName()) return axis - 1;
  return 0;
}

CurveFamilies parseCurveFamilies(const QString& DirValue) {
  CurveFamilies f;
  if (!DirValue.startsWith(QLatin1Char('['))) return f;
  const qsizetype close = DirValue.indexOf(QLatin1Char(']'), 1);
  if (close < 0) {
    f.majorName = DirValue.mid(1);
    return f;
  }
  f.majorName = DirValue.mid(1, close - 1);
  if (close + 1 < DirValue.size() && DirValue[close + 1] == QLatin1Char('{')) {
    const qsizetype open = close + 1;
    const qsizetype end = DirValue.indexOf(QLatin1Char('}'), open + 1);
    f.minorName = end < 0 ? DirValue.mid(open + 1) : DirValue.mid(open + 1, end - open - 1);
  }
  return f;
}

RecordMatcher::RecordMatcher(const QString& rowName, const ChartConfiguration& config)
    : rowName_(rowName), config_(config) {
  flapReadable_ = resumeNext([&] { flap_ = Val(config.flapText); }) == 0;
}

bool RecordMatcher::operator()(const ChartDirRecord& rec) const {
  if (rec.DirChartName != rowName_ || rec.DirACId != config_.acType) return false;
  if (rec.DirSegment != config_.segment && rec.DirSegment != kAnySegment) return false;
  if (rec.DirRwyCond != config_.rwyCondIndex || rec.DirIce != config_.iceIndex) return false;
  return flapReadable_ && rec.DirFlap == flap_;  // "20" and "20.0" both name flap 20
}

bool recordMatchesRow(const ChartDirRecord& rec, const QString& rowName,
                      const ChartConfiguration& config) {
  return RecordMatcher(rowName, config)(rec);
}

const ChartDirRecord* ChartDirectory::firstMatch(const QString& rowName,
                                                 const ChartConfiguration& config) const {
  const RecordMatcher matches(rowName, config);
  for (const ChartDirRecord& rec : records)
    if (matches(rec)) return &rec;
  return nullptr;
}

std::vector<const ChartDirRecord*> ChartDirectory::allMatches(
    const QString& rowName, const ChartConfiguration& config) const {
  const RecordMatcher matches(rowName, config);
  std::vector<const ChartDirRecord*> out;
  for (const ChartDirRecord& rec : records)
    if (matches(rec)) out.push_back(&rec);
  return out;
}

QString chartDirectoryFileName(bool haveACInfo, int currentAC, const QString& acType) {
  if (haveACInfo) return QStringLiteral("XEVCharts_") + acType + QStringLiteral(".qtz");
  if (currentAC != 0)
    return QStringLiteral("XEVCharts_") + Format(currentAC, u"#") + QStringLiteral(".qtz");
  return QStringLiteral("XEVCharts.qtz");
}

bool aircraftHasCharts(const QString& acFolder, const QString& acType) {
  return FileExists(joinPath(acFolder, QStringLiteral("XEVCharts.qtz"))) ||
         FileExists(joinPath(acFolder, QStringLiteral("XEVCharts_") + acType + QStringLiteral(".qtz")));
}

namespace {

ChartDirRecord readRecord(Channel& ch) {
  ChartDirRecord r;
  ch.skipItem();  // record prefix
  ch.skipItem();
  r.DirChartNo = ch.readItem();
  r.DirACId = ch.readItem();
  r.DirChartName = ch.readItem();
  r.DirRef = ch.readItem();
  for (QString& axis : r.DirParam) axis = ch.readItem();
  r.DirText = ch.readItem();
  r.DirValue = ch.readItem();
  r.DirSegment = ch.readInteger();
  r.DirRwyCond = ch.readInteger();
  r.DirFlap = ch.readInteger();
  r.DirIce = ch.readInteger();
  return r;
}

}  // namespace

ChartDirectory readChartDirectory(DataFiles& files, const QString& fileName) {
  ChartDirectory dir;
  const RecordFileRead read =
      readRecordFile(files, fileName, kChartDirectoryChannel, dir.records, readRecord);
  dir.found = read.opened;
  dir.damaged = read.damaged;
  dir.path = read.path;
  return dir;
}

}  // namespace xev
