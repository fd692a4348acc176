// The performance computation, row by row.
#include "performance/engine/calcperf.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "datafiles/datafiles.h"
#include "performance/engine/chartconstants.h"
#include "performance/engine/chartnames.h"
#include "performance/engine/optionconditions.h"
#include "performance/engine/rowsearch.h"
#include "platform/vberror.h"

namespace xev {

namespace {

QString commaAsPoint(QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')); }

// Everything a computation starts without: no kept result, limit or trial
// of an earlier computation or aircraft reaches this one.
void resetForComputation(PerfState& perf, ResultLines& lines) {
  perf.params.ParamIdx = perf.params.ParamIdxStart;
  lines = ResultLines{};
  for (int i = 0; i < kResultLines; ++i) {
    const QString& kept = perf.rows.SlotText[std::size_t(i)];
    if (!kept.isEmpty()) perf.rows.RowName[std::size_t(i)] = kept;
  }
  perf.kept = KeptResults{};
  // The limit and the trial weight start anew; whether the slots were ever
  // built (so that the weight left here is one to report) stays as it was.
  const bool held = perf.search.WeightLimitHeld;
  perf.search = WeightSearchState{};
  perf.search.WeightLimitHeld = held;
  perf.chart.ResultText.clear();
}

// Reads the input rows into the slots and notes the rows the crew left
// without a number (an option row's empty text is its first choice, not a
// missing entry). Whether a chart is handed no number for such a slot is
// decided by the row lookup, after the vocabulary rules, since a rule may
// feed the axis from a kept result or the environment. A row is read as it
// shows: "30.4" is 30.4, whether the crew typed it or left it as offered.
void readEntries(PerfState& perf, const CalcPerfEntries& entries, bool metric, CalcPerfOutcome& out) {
  perf.params.EntryMissing = {};
  perf.params.EntryRefused = {};
  for (int i = 0; i < kInputRows; ++i) {
    const InputRowTexts& row = entries.rows[std::size_t(i)];
    bool refused = false;
    QString cond = conditionText(row, metric, &refused);
    // A weight the program offered in kilograms and the crew left as it was
    // is the weight offered: 6072 kg read back would be 13419 lb, not the
    // loading's 13420. Only there does the box show another figure than the
    // one it stands for.
    const QString& handed = perf.params.HandedText[std::size_t(i)];
    if (metric && isWeightCaption(row.caption) && !handed.isEmpty() && row.text == handed)
      cond = Format(perf.params.HandedPounds[std::size_t(i)], "0");
    // Nobody gave this condition: the slot's value (0, or what an earlier
    // computation left) must not stand in for it.
    if (cond.isEmpty() && !refused && needsGivenValue(row.caption) &&
        optionCondition(perf.params.ParamName[std::size_t(i)], perf.options).isNull())
      perf.params.EntryRefused[std::size_t(i)] = true;
    if (refused) {
      ++out.refusedEntries;
      perf.params.EntryRefused[std::size_t(i)] = true;
    }
    perf.params.CondValue[std::size_t(i)] = cond;
    perf.params.ParamValue[std::size_t(i)] = ValComma(cond);
    if (row.caption == QLatin1String("Landing Weight")) {
      out.landingWgt = Sng(perf.params.ParamValue[std::size_t(i)]);
      out.haveLandingWgt = true;
      perf.search.WeightLimit = out.landingWgt;
    }
    if (row.caption == QLatin1String("V1VrRatio")) perf.kept.V1VrRatio = Sng(perf.params.ParamValue[std::size_t(i)]);
    const QString& name = perf.params.ParamName[std::size_t(i)];
    if (cond.isEmpty() && !name.isEmpty()) {
      if (antiiceswitch(perf.params, i, perf.options).captionToAircraftName) out.captionToAircraftName = true;
      if (optionCondition(name, perf.options).isNull()) perf.params.EntryMissing[std::size_t(i)] = true;
      // The chosen member is the slot's value too: the row lookup rewrites
      // the text of slots from 9 up from their values.
      perf.params.ParamValue[std::size_t(i)] = ValComma(perf.params.CondValue[std::size_t(i)]);
    }
  }
}

// The chart state a row lookup starts from: nothing of the previous row's
// inputs or axes. The trial weight a search reported stays: it caps the
// weight of the rows after it.
void resetForRow(PerfState& perf) {
  RowChartState& c = perf.chart;
  c.StepInput = {};
  c.GrossWeightAxis = c.RunwayLengthAxis = c.AssumedTempAxis = -1;
  c.MajorLabel0.clear();
  c.MinorLabel0.clear();
  c.ChartUnit.clear();
}

// The search context of a row: `s` holds what is the same for every row of
// the computation (the weights' bounds), the rest is read from the state the
// row lookup left.
SearchContext searchContextFor(SearchContext s, const PerfState& perf, const PerfInputs& in) {
  s.RwyLength = perf.env.RwyLength;
  s.ReqGradient = perf.env.ReqGradient;
  s.PathGradient = perf.path.PathGradient;
  const int g = perf.params.GrossWeightSlot;
  s.grossWeightInput = g > -1 && g < kSlotCount ? ValComma(perf.params.CondValue[std::size_t(g)]) : -1;
  s.oatInput = perf.params.ParamValue[std::size_t(slot::Oat)];
  s.metric = in.MetricUnits == 1;
  return s;
}

// What the rows' searches and adjustments read that no row changes: the
// weights' bounds, the aircraft, the flap, the engines and the landing
// factor boxes, read once per computation.
struct ComputationConstants {
  SearchContext search;
  AdjustmentContext adjustment;
};

ComputationConstants computationConstantsFor(const PerfState& perf, const PerfInputs& in,
                                             const CalcPerfEntries& e) {
  ComputationConstants c;
  c.search.W1 = ValComma(in.weights.StaWgt21);
  c.search.W2 = ValComma(in.weights.StaWgt22);
  AdjustmentContext& a = c.adjustment;
  a.acType = in.aircraft.acType;
  resumeNext([&] { a.flap = ValComma(perf.config.flapText()); });
  resumeNext([&] { a.engineCount = int(ValComma(in.weights.StaWgt36)); });
  a.boxes = e.boxes;
  return c;
}

// The adjustment context of a row: the computation's constants and the
// state the row lookup left.
const AdjustmentContext& adjustmentContextFor(AdjustmentContext& a, const PerfState& perf) {
  a.IceIndex = perf.config.IceIndex;
  a.DirSegment = perf.chart.DirSegment;
  a.APSel = perf.options.APSel;
  return a;
}

bool numericText(const QString& t) { return !t.trimmed().isEmpty() && IsNumeric(t.trimmed()); }

struct RowRun {
  PerfState& perf;
  DataFiles& files;
  const PerfInputs& in;
  const CalcPerfEntries& entries;
  const ChartDirectory& dir;
  ComputationMemory& memory;
  ComputationConstants constants;
  std::vector<UnreadableChart>& unreadable;
};

void noteUnreadable(std::vector<UnreadableChart>& list, const UnreadableChart& c) {
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// The file of a chart that cannot be evaluated because it could not be read
// whole (missing, cut short, a junk record, pages out of order, no point at
// all); none for a chart that can.
std::optional<UnreadableChart> unreadableFile(const DigitisedChart& chart, DataFiles& files, const QString& acType,
                                              int chartNum) {
  auto about = [&](const ChartRecords& r, const QString& name) -> std::optional<UnreadableChart> {
    if (r.usable() && !r.points.empty()) return std::nullopt;
    const QFileInfo info(r.path.isEmpty() ? joinPath(files.folderFor(name, kChartPointsChannel), name) : r.path);
    return UnreadableChart{info.fileName(), QDir::toNativeSeparators(info.absolutePath()),
                           r.status == ChartFileStatus::Missing, r.damage};
  };
  if (auto p = about(chart.points, chartPointFileName(acType, chartNum))) return p;
  if (chart.labels) return about(*chart.labels, chartLabelFileName(acType, chartNum));
  return std::nullopt;
}

// One row through lookup, chain, formatting and search; its texts.
RowTexts computeRow(RowRun& run, int r) {
  PerfState& perf = run.perf;
  RowTexts row{perf.rows.RowName[std::size_t(r)], QString(), QString()};
  resetForRow(perf);
  checkchartnames(perf, r, run.dir, run.in);
  RowEvaluation eval;
  eval.chartMissing = perf.chart.ChartMissing != 0 || perf.chart.InputMissing;
  std::shared_ptr<const DigitisedChart> chart;
  if (eval.chartMissing) {
    row.value = missingDataText();
  } else {
    eval.request = chartRequestFor(perf, r);
    chart = perf.charts.chart(run.files, run.in.aircraft.acType, perf.chart.ChartNum);
    if (const auto bad = unreadableFile(*chart, run.files, run.in.aircraft.acType, perf.chart.ChartNum)) {
      // No figure, not even a searched one, from a chart that could not be
      // read: the row says why.
      noteUnreadable(run.unreadable, *bad);
      row.value = bad->missing ? noChartFileText() : chartDamagedText();
      return row;
    }
    eval.result = evaluateChartChain(eval.request, *chart);
    eval.grossWeightAxis = perf.chart.GrossWeightAxis;
    eval.runwayLengthAxis = perf.chart.RunwayLengthAxis;
    eval.assumedTempAxis = perf.chart.AssumedTempAxis;
    const Single v = eval.result.value;
    if (v == kNoResult || BeginsWith(row.name, "Crosswind") || BeginsWith(row.name, "Level Off")) {
      row.value = BeginsWith(row.name, "Assumed Temp") ? notAvailableText() : invalidText();
      if (BeginsWith(row.name, "Crosswind")) row.value = perf.env.CrosswindText;
    } else {
      row.unit = perf.chart.ChartUnit;
      formatRowResult(perf, v, adjustmentContextFor(run.constants.adjustment, perf), run.memory, row);
    }
  }
  const ChainEvaluator evaluate = [&](const ChartRequest& q) { return evaluateChartChain(q, *chart); };
  const SearchOutcome found =
      runRowSearch(row, eval, searchContextFor(run.constants.search, perf, run.in), run.memory.search, evaluate);
  // The heaviest weight within this row's limit caps the weight of the rows
  // after it, whatever the row is named; a search that found none hands
  // nothing on, and the weight an earlier search handed on stands.
  if (found.reportsWeight) perf.search.TrialWeight = found.TrialWeight;
  if (found.assumedTempSlot) {
    // Offered to later charts under its name, in a slot of no other input
    // (as every kept result is).
    const int idx = perf.params.ParamIdx;
    if (idx >= 0 && idx < kSlotCount && perf.params.ParamName[std::size_t(idx)].isEmpty())
      perf.params.ParamName[std::size_t(idx)] = QStringLiteral("Assumed Temp");
    perf.kept.AssumedTemp = found.SearchTrial;
  }
  if (row.unit == QLatin1String("Scale"))
    row.unit = perf.options.ASSel == 1 ? QStringLiteral("Kts") : QStringLiteral("Km/Hr");
  return row;
}

// The lowest maximum weight of the computation caps the weight of later rows.
// Only a weight does: a "Max Wgt" chart that was not searched (a final
// segment without a takeoff path) shows its gradient, which is no weight.
void trackWeightLimit(PerfState& perf, const RowTexts& row) {
  if (!BeginsWith(row.name, "Max Wgt") || EndsWith(row.name, "TR")) return;
  if (!numericText(row.value)) return;  // a failed search caps nothing
  if (!UCaseIs(row.unit, QLatin1String("LBS"))) return;
  const double w = Val(row.value);
  if (w < perf.search.WeightLimit || perf.search.WeightLimit == 0) perf.search.WeightLimit = w;
}

}  // namespace

bool needsGivenValue(const QString& caption) {
  return isWeightCaption(caption) ||
         isOneOf(caption, {"OAT Celsius", "OAT Fahrenheit", "DP OAT", "Pressure Altitude", "Density Altitude",
                           "Altitude", "'field Alt", "'field Elevation"});
}

bool readsTakeoffPath(const QString& rowName) {
  if (BeginsWith(rowName, "Level Off")) return true;
  for (const QLatin1String prefix : {QLatin1String("2ND SEG"), QLatin1String("MAX WGT FINAL SEG"),
                                     QLatin1String("MAX WGT ENROUTE"), QLatin1String("ENROUTE SEG"),
                                     QLatin1String("CLIMB GRADIENT"), QLatin1String("REF CLIMB GRAD")})
    if (UCaseStartsWith(rowName, prefix)) return true;
  return false;
}

QString conditionText(const InputRowTexts& row, bool metric, bool* refused) {
  const QString text = commaAsPoint(row.text);
  if (refused) *refused = false;
  if (text.trimmed().isEmpty()) return QString();
  if (!IsNumeric(text.trimmed())) {
    if (refused) *refused = true;
    return QString();
  }
  if (metric && isWeightCaption(row.caption))
    return Format(Val(text) * kPoundsPerKilogramEntered, "0");
  return text;
}

CalcPerfOutcome CalcPerf(PerfState& perf, DataFiles& files, const PerfInputs& in,
                         const CalcPerfEntries& entries, ResultLines& lines) {
  CalcPerfOutcome out;
  if (perf.rows.ResultsValid == 1) return out;
  out.recomputed = true;
  const bool metric = in.MetricUnits == 1;
  const Single actualOat = perf.env.OATC;
  resetForComputation(perf, lines);
  readEntries(perf, entries, metric, out);
  out.conditions = conditionsRead(perf.params);

  const ChartCache::Computation computation(perf.charts);
  const std::shared_ptr<const ChartDirectory> directory =
      perf.charts.directory(files, chartDirectoryFileNameFor(in.aircraft));
  const ChartDirectory& dir = *directory;
  ComputationMemory memory;
  RowRun run{perf, files, in, entries, dir, memory, computationConstantsFor(perf, in, entries),
             out.unreadableCharts};
  // A damaged directory gives no chart: a record after the damage would be
  // missing, one before it taken as whole.
  const bool directoryUsable = !dir.found || dir.usable();
  if (!directoryUsable) {
    const QFileInfo info(dir.path);
    noteUnreadable(out.unreadableCharts,
                   {info.fileName(), QDir::toNativeSeparators(info.absolutePath()), false, dir.damage});
  }
  const bool pathUsable = !perf.path.pathDataMissing && !perf.path.pathInvalid;
  const int rowCount = std::min(perf.rows.RowCount, kMaxResultRows);
  for (int r = 1; r <= rowCount; ++r) {
    const QString name = perf.rows.RowName[std::size_t(r)];
    if (Right(in.aircraft.acType, 2) == QLatin1String("EU") && name == QLatin1String("1st Seg Distance")) continue;
    RowTexts row{name, invalidText(), QString()};
    if (!directoryUsable) {
      row.value = chartDamagedText();
    } else if (!pathUsable && readsTakeoffPath(name)) {
      // The path that would give this row its gradient or its level-off
      // height could not run: a search against the gradient the crew entered
      // would show a maximum weight the obstacle never checked.
      row.value = perf.path.pathDataMissing ? missingDataText() : invalidText();
    } else {
      try {
        row = computeRow(run, r);
      } catch (const VbError&) {
        // A row that failed part-way shows no number of its own.
        row = RowTexts{name, invalidText(), QString()};
        ++out.failedRows;
      }
    }
    perf.rows.RowName[std::size_t(r)] = row.name;
    perf.chart.ResultText = row.value;
    // An assumed temperature sets the thrust of the rows after it; the
    // altimeter's temperature error in a level-off altitude is the air's.
    const Single rowOat = perf.env.OATC;
    perf.env.OATC = actualOat;
    resumeNext([&] {
      writeResultLine(lines, r, row, perf.env, perf.path, pathUsable, in.entries.departure.obstacleMode, metric);
    });
    perf.env.OATC = rowOat;
    trackWeightLimit(perf, row);
  }
  // An assumed temperature read off a chart serves the rows of this
  // computation only; the OAT the crew entered stays the OAT.
  perf.env.OATC = actualOat;
  perf.rows.ResultsValid = out.failedRows == 0 ? 1 : 0;
  return out;
}

QString unreadableChartsMessage(const std::vector<UnreadableChart>& charts) {
  if (charts.empty()) return {};
  QStringList files;
  for (const UnreadableChart& c : charts)
    files << QStringLiteral("\"%1\" in %2 (%3)")
                 .arg(c.file, c.folder,
                      c.missing            ? QStringLiteral("missing")
                      : c.damage.isEmpty() ? QStringLiteral("damaged")
                                           : QStringLiteral("damaged: ") + c.damage);
  return QStringLiteral("These chart files could not be read: %1. The rows computed from them show no figure.")
      .arg(files.join(QStringLiteral(", ")));
}

}  // namespace xev
