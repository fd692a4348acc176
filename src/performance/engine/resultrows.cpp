// fInput: result rows of the picked charts and the parameter slots of their axes.
#include "performance/engine/resultrows.h"

#include <memory>

#include "datafiles/datafiles.h"
#include "performance/engine/slotvalues.h"
#include "performance/engine/takeoffpath.h"

namespace xev {

namespace {

struct FixedList {
  const char* title;
  std::vector<const char*> aircraft;  // empty: any aircraft
  std::vector<const char*> rows;
  int clearedTo = 0;  // rows after the list up to this one are emptied
};

const std::vector<FixedList>& fixedLists() {
  static const std::vector<FixedList> lists = {
      {"TAB DATA", {}, {"TAB N1", "TAB V1", "TAB Vr", "TAB V2", "TAB T/O Distance", "TAB Venr",
                        "TAB Return Vapp", "TAB Return Vref"}},
      {"T/O DATA", {"GIII", "GIIB"},
       {"Accel-Stop Ref", "Accel-Go Ref", "Eff Runway", "V1/Vr Ratio", "Max Wgt Field", "Max Wgt Climb",
        "2nd Segment", "EPR-T/O", "V1", "Vr", "V2", "EPR-Climb", "Vfs", "Vse", "Vref"}},
      {"T/O DATA", {"HS1000"},
       {"Accel-Stop Ref", "Accel-Go Ref", "Value of D", "V1/Vr Ratio", "Max Wgt Brake", "Max Wgt Field",
        "Max Wgt Climb", "2nd Segment", "N1 Ref", "V1 min", "V1", "Vr", "V2", "Vfto", "Venr"}},
      {"T/O DATA", {"L39C"},
       {"T/O Factor", "T/O Speed", "Obs Clearance Speed", "T/O Ground Run", "T/O Distance",
        "Accel-Stop Distance", "T/O RPM", "Crosswind"}},
      {"Landing DATA", {"L39C"},
       {"Landing Factor", "Ldg Obs Clear Speed", "Touchdown Speed", "Ground Roll", "Crosswind"}, 8},
  };
  return lists;
}

bool listApplies(const FixedList& l, const QString& title, const QString& acType) {
  if (title != QLatin1String(l.title)) return false;
  if (l.aircraft.empty()) return true;
  for (const char* a : l.aircraft)
    if (acType == QLatin1String(a)) return true;
  return false;
}

// Writes a fixed list over the rows collected so far.
void writeFixedList(ResultRows& rows, const FixedList& l) {
  int r = 0;
  for (const char* name : l.rows) rows.RowName[std::size_t(++r)] = QString::fromLatin1(name);
  rows.RowCount = r;
  for (int k = r + 1; k <= l.clearedTo && k < kRowArraySize; ++k) rows.RowName[std::size_t(k)].clear();
}

void emptySlots(PerfState& perf) {
  for (int i = 0; i <= kFreeSlotLimit; ++i) {
    perf.params.ParamName[std::size_t(i)].clear();
    perf.params.ParamValue[std::size_t(i)] = 0;
  }
  perf.params.GrossWeightSlot = -1;
  perf.params.EntryMissing = {};  // the entries belong to the slots being replaced
  // So do the marks of a takeoff path that could not run: only a path run
  // for these rows may set them again.
  perf.path.pathDataMissing = false;
  perf.path.pathInvalid = false;
  perf.chart.GrossWeightAxis = -1;
  perf.search.WeightLimit = 0;
  perf.search.WeightLimitHeld = true;
  perf.search.TrialWeight = 0;
  perf.rows.RowCount = 0;
  // The names kept for restoring renamed rows belong to the rows being
  // replaced; a stale one would bring an old row's chart back.
  for (QString& t : perf.rows.SlotText) t.clear();
  // Likewise the curve families: a row without families must not inherit
  // those of the row that had its number before.
  for (QString& t : perf.rows.MajorName) t.clear();
  for (QString& t : perf.rows.MinorName) t.clear();
}

// The rows of the picked positions. Returns false when a row was refused.
bool collectRows(PerfState& perf, DataFiles& files, const PerfInputs& in, FInputResult& out) {
  const PerfConfiguration& c = perf.config;
  bool allKept = true;
  for (int i = kFirstChartPosition; i <= kLastChartPosition; ++i) {
    const QString& title = c.ChartTitle[std::size_t(i)];
    if (c.ChartTick[std::size_t(i)] != 1 || title.isEmpty()) continue;
    if (isPageKind(title)) {
      // A list that applies moves the examination on to position 10: the
      // remaining list tests look at that position's title.
      for (const FixedList& l : fixedLists()) {
        if (!listApplies(l, c.ChartTitle[std::size_t(i)], in.aircraft.acType)) continue;
        writeFixedList(perf.rows, l);
        if (i < 10) i = 10;
      }
    } else if (title == QLatin1String("Takeoff Path")) {
      if (perf.env.ReqGradient > 0) {
        out.takeoffPathRan = true;
        const TakeoffPathOutcome path = TakeoffPath(perf, files, in);
        if (path.end == TakeoffPathEnd::RowsRefused) allKept = false;
        else out.pathNote = path.note;
      }
    } else if (!appendRow(perf.rows, title)) {
      allKept = false;
    }
  }
  return allKept;
}

// The first slot below the free-slot limit, other than `except`, that holds no name.
int firstEmptySlot(const ParameterSlots& p, int except) {
  for (int i = 0; i < kFreeSlotLimit; ++i)
    if (i != except && p.ParamName[std::size_t(i)].isEmpty()) return i;
  return -1;
}

void placeFixed(PerfState& perf, const QString& n, const FixedSlotValue& f) {
  ParameterSlots& p = perf.params;
  const std::size_t s = std::size_t(f.slot);
  // A name of the free-slot search may already sit in this fixed slot: move
  // it to an empty slot rather than lose its chart input.
  const QString occupant = p.ParamName[s];
  if (!occupant.isEmpty() && occupant != n && fixedSlotOf(occupant) != f.slot) {
    const int to = firstEmptySlot(p, f.slot);
    if (to >= 0) {
      p.ParamName[std::size_t(to)] = occupant;
      p.ParamValue[std::size_t(to)] = p.ParamValue[s];
      p.CondValue[std::size_t(to)] = p.CondValue[s];
    }
  }
  if (f.compared && p.ParamValue[s] != f.value) perf.rows.ResultsValid = 0;
  p.ParamName[s] = n;
  p.ParamValue[s] = f.value;
  p.CondValue[s] = f.condition;
}

void placeFree(PerfState& perf, const QString& n, int i, const PerfInputs& in) {
  ParameterSlots& p = perf.params;
  const std::size_t s = std::size_t(i);
  p.ParamName[s] = n;
  p.CondValue[s].clear();
  if (n == QLatin1String("Gross Weight")) {
    p.ParamValue[s] = grossWeightDefault(in.weights);
    p.CondValue[s] = CStr(p.ParamValue[s]);
    perf.rows.ResultsValid = 0;
  } else if (n == QLatin1String("V1VrRatio")) {
    if (perf.kept.V1VrRatio != 0) {
      p.ParamValue[s] = perf.kept.V1VrRatio;
    } else {
      p.ParamValue[s] = 1;
      perf.kept.V1VrRatio = 1.0f;
      perf.rows.ResultsValid = 0;
    }
    p.CondValue[s] = Format(p.ParamValue[s], u"0.00");
  }
  // "Assumed Temp" starts without a value and with an empty text; any other
  // name takes the slot as a name only.
}

void addAxis(PerfState& perf, const QString& n, const PerfInputs& in) {
  ParameterSlots& p = perf.params;
  // The search stops at the first free slot or at the slot that holds the
  // name; with all slots below 20 taken and none holding it, the name finds
  // none (the row lookup then reports the chart's input missing).
  const bool named = n != noAxisName();
  int i = 0;
  while (named && i < kFreeSlotLimit && !p.ParamName[std::size_t(i)].isEmpty() && p.ParamName[std::size_t(i)] != n)
    ++i;
  if (named && i < kFreeSlotLimit && p.ParamName[std::size_t(i)] != n) {
    if (const auto f = fixedSlotValue(n, perf, in))
      placeFixed(perf, n, *f);
    else
      placeFree(perf, n, i, in);
  }
  if (const auto r = refreshValue(p.ParamName[std::size_t(i)], perf, in)) {
    if (p.ParamValue[std::size_t(i)] != r->value) {
      p.ParamValue[std::size_t(i)] = r->value;
      perf.rows.ResultsValid = 0;
    }
    if (r->alwaysInvalidates) perf.rows.ResultsValid = 0;
  }
}

}  // namespace

QString tooManyRowsMessage() {
  return QStringLiteral("Too many charts are selected: the results page holds 21 results. "
                        "The charts beyond the 21st result were left out.");
}

bool isPageKind(const QString& title) {
  return title == QLatin1String("TAB DATA") || title == QLatin1String("T/O DATA") ||
         title == QLatin1String("Landing DATA");
}

bool appendRow(ResultRows& rows, const QString& name) {
  if (rows.RowCount >= kMaxResultRows) return false;
  rows.RowName[std::size_t(++rows.RowCount)] = name;
  return true;
}

std::optional<std::vector<QString>> fixedRowList(const QString& title, const QString& acType) {
  for (const FixedList& l : fixedLists()) {
    if (!listApplies(l, title, acType)) continue;
    std::vector<QString> out;
    for (const char* r : l.rows) out.push_back(QString::fromLatin1(r));
    return out;
  }
  return std::nullopt;
}

int fixedSlotOf(const QString& n) {
  struct Name {
    QLatin1String name;
    int slot;
  };
  static constexpr Name kNames[] = {
      {QLatin1String("Pressure Altitude"), slot::PressureAltitude}, {QLatin1String("OAT Celsius"), slot::Oat},
      {QLatin1String("OAT Fahrenheit"), slot::Oat}, {QLatin1String("Runway Slope"), slot::RunwaySlope},
      {QLatin1String("Slope"), slot::RunwaySlope}, {QLatin1String("Runway Gradient"), slot::RunwaySlope},
      {QLatin1String("Wind Component"), slot::WindComponent}, {QLatin1String("Head Wind"), slot::WindComponent},
      {QLatin1String("Headwind"), slot::WindComponent}, {QLatin1String("AccelGoRef"), slot::AccelGoRef},
      {QLatin1String("AccelStopRef"), slot::AccelStopRef}, {QLatin1String("2nd Seg Net"), slot::SecondSegNet},
      {QLatin1String("Net 2nd Seg %"), slot::SecondSegNet}, {QLatin1String("DP Press. Alt."), slot::DPPressAlt},
      {QLatin1String("DP Final Grad"), slot::DPFinalGrad}, {QLatin1String("Runway Length"), slot::RunwayLength}};
  for (const Name& k : kNames)
    if (n == k.name) return k.slot;
  return -1;
}

void addRecordSlots(PerfState& perf, const ChartDirRecord& rec, const PerfInputs& in) {
  if (!(rec.DirRefValue() > 0)) return;
  for (const QString& axis : rec.DirParam) addAxis(perf, axis, in);
}

FInputResult fInput(PerfState& perf, DataFiles& files, const PerfInputs& in) {
  const ChartCache::Computation computation(perf.charts);
  FInputResult out;
  emptySlots(perf);
  if (!collectRows(perf, files, in, out)) {
    out.rowsRefused = true;
    out.refusedMessage = tooManyRowsMessage();
  }
  if (perf.rows.RowCount > 0) {
    // Held here: the cache keeps no directory whose file is missing, so the
    // pointer is the only owner of what the loop reads.
    const std::shared_ptr<const ChartDirectory> directory =
        perf.charts.directory(files, chartDirectoryFileNameFor(in.aircraft));
    const ChartDirectory& dir = *directory;
    out.directoryMissing = !dir.found;
    const ChartConfiguration config = chartConfigurationFor(perf, in.aircraft);
    for (int r = 1; r <= perf.rows.RowCount; ++r) {
      for (const ChartDirRecord* rec : dir.allMatches(perf.rows.RowName[std::size_t(r)], config)) {
        const CurveFamilies fam = rec->families();
        if (rec->DirValue.startsWith(QLatin1Char('['))) {
          perf.rows.MajorName[std::size_t(r)] = fam.majorName;
          if (!fam.minorName.isEmpty()) perf.rows.MinorName[std::size_t(r)] = fam.minorName;
        }
        addRecordSlots(perf, *rec, in);
      }
    }
  }
  // The rows were rebuilt (and the takeoff path may have changed the
  // required gradient, which no slot compares): the grid no longer answers
  // for them until the next computation.
  perf.rows.ResultsValid = 0;
  perf.params.ParamIdx = 0;
  out.haveRows = perf.rows.RowCount > 0;
  return out;
}

}  // namespace xev
