// Reading and matching of chart directory records.
#include "performance/engine/chartdirectory.h"

#include <QDir>
#include <QFileInfo>

#include "datafiles/datafiles.h"
#include "datafiles/numberfield.h"
#include "datafiles/recordfile.h"
#include "platform/vberror.h"

namespace xev {

// CInt of the comma-aware value; when reading or rounding the text fails inside resumeNext, the -1
// set before is returned instead of a partial value.
int ChartDirRecord::chartNum() const {
  int n = -1;
  if (resumeNext([&] { n = CInt(ValComma(DirChartNo)); }) != 0) return -1;
  return n;
}

// A text that cannot be read leaves 0, which stepCount takes as "derive the count from the axis
// names".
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

// Example: "[Weight]{Temp}" gives major "Weight", minor "Temp"; "[Weight] {Temp}" gives no minor,
// since the brace must follow the bracket at once; a missing closer takes the rest of the text as
// the name.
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

// The flap text is read once here; if it is no number, flapReadable_ stays false and operator()
// rejects every record.
RecordMatcher::RecordMatcher(const QString& rowName, const ChartConfiguration& config)
    : rowName_(rowName), config_(config) {
  flapReadable_ = resumeNext([&] { flap_ = Val(config.flapText); }) == 0;
}

// The flap is compared as a number (the int field against the double read once), the other fields
// exactly.
bool RecordMatcher::operator()(const ChartDirRecord& rec) const {
  if (rec.DirChartName != rowName_ || rec.DirACId != config_.acType) return false;
  if (rec.DirSegment != config_.segment && rec.DirSegment != kAnySegment) return false;
  if (rec.DirRwyCond != config_.rwyCondIndex || rec.DirIce != config_.iceIndex) return false;
  return flapReadable_ && rec.DirFlap == flap_;  // "20" and "20.0" both name flap 20
}

// Builds a matcher for a single test; loops over a directory use one RecordMatcher for all
// records, as firstMatch and allMatches do.
bool recordMatchesRow(const ChartDirRecord& rec, const QString& rowName,
                      const ChartConfiguration& config) {
  return RecordMatcher(rowName, config)(rec);
}

// The pointer refers into records and holds only while that vector is not changed.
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

// Example: no aircraft list and currentAC 2 gives "XEVCharts_2.qtz"; currentAC 0 gives the plain
// name.
QString chartDirectoryFileName(bool haveACInfo, int currentAC, const QString& acType) {
  if (haveACInfo) return QStringLiteral("XEVCharts_") + acType + QStringLiteral(".qtz");
  if (currentAC != 0)
    return QStringLiteral("XEVCharts_") + Format(currentAC, u"#") + QStringLiteral(".qtz");
  return QStringLiteral("XEVCharts.qtz");
}

// Either name counts, whatever chartDirectoryFileName would choose for this aircraft.
bool aircraftHasCharts(const QString& acFolder, const QString& acType) {
  return FileExists(joinPath(acFolder, QStringLiteral("XEVCharts.qtz"))) ||
         FileExists(joinPath(acFolder, QStringLiteral("XEVCharts_") + acType + QStringLiteral(".qtz")));
}

namespace {

// A field the directory holds as a number: a text that is none (a junk
// record, random bytes) makes the record no chart record, rather than a
// chart numbered 0 or a segment 0. The chart number and step count stay the
// texts the directory holds. The step count may be empty: its value is then
// 0, which means "derive it from the axis names".
QString numberText(Channel& ch, const char* field, bool emptyIsZero = false) {
  // The text goes through numberField only as a check; the record keeps it as read.
  QString t = ch.readItem();
  if (!(emptyIsZero && t.trimmed().isEmpty())) (void)numberField(t, QLatin1String(field));
  return t;
}
int integerItem(Channel& ch, const char* field) { return integerField(ch.readItem(), QLatin1String(field)); }

ChartDirRecord readRecord(Channel& ch) {
  ChartDirRecord r;
  // Both prefix items are skipped, so the chart number is the third item of the line.
  ch.skipItem();  // record prefix
  ch.skipItem();
  r.DirChartNo = numberText(ch, "chart number");
  r.DirACId = ch.readItem();
  r.DirChartName = ch.readItem();
  r.DirRef = numberText(ch, "step count", true);
  for (QString& axis : r.DirParam) axis = ch.readItem();
  r.DirText = ch.readItem();
  r.DirValue = ch.readItem();
  r.DirSegment = integerItem(ch, "segment");
  r.DirRwyCond = integerItem(ch, "runway condition");
  r.DirFlap = integerItem(ch, "flap");
  r.DirIce = integerItem(ch, "ice option");
  // Items left over or missing on the line make the record fail here rather than shift into the
  // next one.
  requireRecordLineEnd(ch);
  return r;
}

}  // namespace

ChartDirectory readChartDirectory(DataFiles& files, const QString& fileName) {
  ChartDirectory dir;
  const RecordFileRead read =
      readRecordFile(files, fileName, kChartDirectoryChannel, dir.records, readRecord);
  dir.found = read.opened;
  dir.damaged = read.damaged;
  dir.damage = read.damageText();
  // The fallback keeps the message's file name meaningful when the read gives no path.
  dir.path = read.path.isEmpty() ? fileName : read.path;
  return dir;
}

bool ChartDirectory::usable() const { return found && !damaged && !records.empty(); }

// Records empty and not damaged means the file opened but held no chart; damaged without a damage
// text falls back to the general reason.
QString unusableDirectoryMessage(const ChartDirectory& dir) {
  if (dir.usable() || !dir.found) return {};
  const QFileInfo info(dir.path);
  const QString why = dir.records.empty() && !dir.damaged ? QStringLiteral("it holds no chart")
                      : dir.damage.isEmpty()               ? QStringLiteral("a record is cut short or is no chart record")
                                                           : dir.damage;
  return QStringLiteral("The chart directory \"%1\" in %2 is damaged: %3. No takeoff or landing data is computed "
                        "from it.")
      .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), why);
}

}  // namespace xev
