// checkchartnames: the row's directory record and its axis inputs.
#include "performance/engine/chartnames.h"

#include "performance/engine/resultrows.h"
#include "platform/vberror.h"

#include <vector>

namespace xev {

namespace {

using namespace Qt::Literals::StringLiterals;

bool isLevelOffAxis(const QString& n) { return EndsWith(n, "Level-Off") || n == "Level Off"_L1; }

bool readsKeptReferences(const QString& row) {
  return LeftUCaseIs(row, 10, "EFF RUNWAY"_L1) || LeftUCaseIs(row, 5, "V1/VR"_L1) ||
         LeftUCaseIs(row, 10, "VALUE OF D"_L1) || LeftUCaseIs(row, 7, "MAX WGT"_L1);
}

// U(row, n) = prefix for any of the prefixes (n their lengths).
bool rowStarts(const QString& row, std::initializer_list<QLatin1String> prefixes) {
  for (const QLatin1String p : prefixes)
    if (LeftUCaseIs(row, int(p.size()), p)) return true;
  return false;
}

// One rule of the vocabulary: the axis it feeds (tested first, by name; the
// level-off axes by their own test), the row it applies to, and the text.
struct VocabularyRow {
  QLatin1String axis;  // empty: the level-off axes
  bool (*rowTest)(const QString& row, const QString& cond, const VocabularyContext&);
  QString (*text)(const QString& cond, const VocabularyContext&);
  // The rule's empty text stands for the number 0 (a switch that is off),
  // not for a value that is missing.
  bool emptyIsZero = false;

  bool feeds(const QString& axisName) const {
    return axis.isEmpty() ? isLevelOffAxis(axisName) : axisName == axis;
  }
};

const std::vector<VocabularyRow>& vocabulary() {
  using Ctx = VocabularyContext;
  static const std::vector<VocabularyRow> table = {
      {"T/O Weight"_L1,
       [](const QString& row, const QString& cond, const Ctx& c) {
         return LeftUCaseIs(row, 10, "SPEED INCR"_L1) && ValComma(c.ResultText) > 0 && ValComma(cond) == 0;
       },
       [](const QString&, const Ctx& c) { return c.ResultText; }},
      {QLatin1String(),
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"2ND SEGMENT"_L1}); },
       [](const QString&, const Ctx& c) {
         return c.LevelOffHgt >= kMinimumLevelOffFt ? Format(c.LevelOffHgt, u"#")
                                                    : Format(kMinimumLevelOffFt, u"#");
       }},
      {"Runway Length"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"ACCEL-GO REF"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.RwyLength, u"#"); }},
      {"Runway Length"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"ACCEL-STOP REF"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.RwyLength, u"#"); }},
      {"AccelStopRef"_L1, [](const QString& row, const QString&, const Ctx&) { return readsKeptReferences(row); },
       [](const QString&, const Ctx& c) { return Format(c.kept.AccelStopRef, u"#"); }},
      {"AccelStopBE"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"TURNAROUND"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.kept.AccelStopBE, u"#"); }},
      {"LandingBE"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"TURNAROUND"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.kept.LandingBE, u"#"); }},
      {"Inertial Separator"_L1,
       [](const QString& row, const QString&, const Ctx& c) {
         const bool rowKind = LeftUCaseIs(row, 10, "GROUND RUN"_L1) || UCaseIs(row, "T/O DISTANCE"_L1) ||
                              LeftUCaseIs(row, 13, "RATE OF CLIMB"_L1) ||
                              LeftUCaseIs(row, 11, "2ND SEGMENT"_L1) || LeftUCaseIs(row, 12, "BALKED CLIMB"_L1);
         return rowKind && Left(c.acType, 5) == "C208B"_L1;
       },
       [](const QString&, const Ctx& c) {
         return c.kept.MaxTOTorque >= kInertialSeparatorTorque ? Format(0, u"#") : Format(c.BASel, u"#");
       },
       true},
      {"AccelGoRef"_L1, [](const QString& row, const QString&, const Ctx&) { return readsKeptReferences(row); },
       [](const QString&, const Ctx& c) { return Format(c.kept.AccelGoRef, u"#"); }},
      {"TOFactor"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"T/O GROUND RUN"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.kept.TOFactor, u"#.##"); }},
      {"LndFactor"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"GROUND ROLL"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.kept.LndFactor, u"#.##"); }},
      {"EffRunWay"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"MAX WGT FIELD"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.kept.EffRunWay, u"#"); }},
      {"EffRunWay"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"EPR THRUST"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.kept.EffRunWay, u"#"); }},
      {"GroundRun"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"T/O DISTANCE"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.kept.GroundRun, u"#"); }},
      {"V1VrRatio"_L1,
       [](const QString& row, const QString&, const Ctx&) {
         return rowStarts(row, {"V1"_L1, "MAX WGT"_L1, "ACCEL-STOP"_L1});
       },
       [](const QString&, const Ctx& c) { return Format(c.kept.V1VrRatio, u"#.##"); }},
      {"Assumed Temp"_L1,
       [](const QString& row, const QString&, const Ctx&) { return rowStarts(row, {"T/O N1"_L1}); },
       [](const QString&, const Ctx& c) { return Format(c.kept.AssumedTemp, u"#.0"); }},
      {"Depth(mm)"_L1,
       [](const QString& row, const QString& cond, const Ctx&) {
         return LeftUCaseIs(row, 12, "T/O DISTANCE"_L1) && ValComma(cond) < 1;
       },
       [](const QString& cond, const Ctx&) { return Format(ValComma(cond) * kMillimetresPerInchAsCharted, u"#.0"); }},
  };
  return table;
}

// The slots above 8 hold the environment values, shown with one decimal;
// a name that only spilled into one of them (more free names than slots
// below) keeps its own text, so that a ratio or a depth is not rounded.
bool environmentSlot(const QString& name, int s) { return s == slot::LevelOff || fixedSlotOf(name) == s; }

// What slot s hands to a chart: the environment slots above 8 their value
// with one decimal (a calm wind or a level runway left empty is 0; only an
// entry that is no number, or a temperature or altitude left empty, is
// none); any other slot its text, which the crew may have left without a
// number.
struct SlotReading {
  QString text;
  bool hasNumber = true;
};

SlotReading readSlot(const ParameterSlots& p, int s) {
  const auto i = std::size_t(s);
  if (s > 8 && !p.ParamName[i].isEmpty() && environmentSlot(p.ParamName[i], s))
    return {Format(p.ParamValue[i], u"0.0"), !p.EntryRefused[i]};
  return {p.CondValue[i], !p.EntryMissing[i]};
}

int findSlot(const ParameterSlots& p, const QString& n) {
  for (int s = 0; s <= kFreeSlotLimit; ++s)
    if (p.ParamName[std::size_t(s)] == n) return s;
  return -1;
}

// The runway-length and gross-weight slots.
void runwayAndWeight(PerfState& perf, int s, int k, const PerfInputs& in) {
  ParameterSlots& p = perf.params;
  QString& cond = p.CondValue[std::size_t(s)];
  const QString& name = p.ParamName[std::size_t(s)];
  if (LeftUCaseIs(name, 13, QLatin1String("RUNWAY LENGTH"))) {
    perf.env.RwyLength = CInt(ValComma(cond));
    perf.search.RunwayTrial = 0;
    if (perf.search.WeightLimit == 0) perf.search.WeightLimit = in.weights.CalculatedWgt;
  }
  if (LeftUCaseIs(name, 12, QLatin1String("GROSS WEIGHT")) || LeftUCaseIs(name, 10, QLatin1String("T/O WEIGHT"))) {
    perf.chart.GrossWeightAxis = k;
    p.GrossWeightSlot = s;
    double w = ValComma(cond);
    if (perf.search.TrialWeight > 0 && perf.search.TrialWeight < w) cond = Format(perf.search.TrialWeight, u"#");
    w = ValComma(cond);
    if (perf.search.WeightLimit > 0 && perf.search.WeightLimit < w)
      cond = Format(perf.search.WeightLimit, u"#");
    else
      perf.search.WeightLimit = w;
  }
}

// The curve families' targets. A family's parameter is an input as much as
// an axis is: one that no slot carries, or whose slot holds no number, would
// be read at 0. (A minor family without a major one is never read.)
void feedFamilies(PerfState& perf, int r) {
  const ParameterSlots& p = perf.params;
  RowChartState& c = perf.chart;
  const QString& major = perf.rows.MajorName[std::size_t(r)];
  const QString& minor = perf.rows.MinorName[std::size_t(r)];
  bool majorFed = false, minorFed = false;
  for (int t = 0; t <= kFreeSlotLimit; ++t) {
    const QString& name = p.ParamName[std::size_t(t)];
    if (name.isEmpty() || (name != major && name != minor)) continue;
    const SlotReading reading = readSlot(p, t);
    if (!reading.hasNumber) c.InputMissing = true;
    if (name == major) {
      c.MajorLabel0 = reading.text;
      majorFed = true;
    }
    if (name == minor) {
      c.MinorLabel0 = reading.text;
      minorFed = true;
    }
  }
  if (!major.isEmpty() && (!majorFed || (!minor.isEmpty() && !minorFed))) c.InputMissing = true;
}

// Processes axis k named n of row r; false when it leaves an empty condition text.
bool processAxis(PerfState& perf, int r, int k, const QString& n, const PerfInputs& in) {
  const QString& row = perf.rows.RowName[std::size_t(r)];
  ParameterSlots& p = perf.params;
  RowChartState& c = perf.chart;
  bool filled = true;
  if (LeftUCaseIs(n, 13, QLatin1String("RUNWAY LENGTH"))) c.RunwayLengthAxis = k;
  if (LeftUCaseIs(row, 11, QLatin1String("2ND SEGMENT")) && isLevelOffAxis(n)) p.ParamName[slot::LevelOff] = n;

  const int s = findSlot(p, n);
  if (s >= 0) {
    QString& cond = p.CondValue[std::size_t(s)];
    runwayAndWeight(perf, s, k, in);
    const SlotReading reading = readSlot(p, s);
    cond = reading.text;
    const VocabularyContext ctx{perf.kept, c.ResultText, perf.env.LevelOffHgt, perf.env.RwyLength,
                                perf.options.BASel, in.aircraft.acType};
    // A vocabulary rule that feeds the axis from a kept result or the
    // environment decides whether a number stands behind it; its empty text
    // is no number.
    bool hasNumber = reading.hasNumber;
    if (const auto t = vocabularyRule(row, n, cond, ctx, &hasNumber)) cond = *t;
    if (!hasNumber) c.InputMissing = true;
    if (LeftUCaseIs(row, 13, QLatin1String("ASSUMED TEMP.")) && Left(n, 3) == QLatin1String("OAT"))
      c.AssumedTempAxis = k;
    c.StepInput[std::size_t(k)] = CSng(ValComma(cond));
    if (cond.isEmpty()) filled = false;
  } else if (n != noAxisName() && n != QLatin1String("V1") && n != QLatin1String("Vmbe")) {
    // No slot carries this input: the chart would read whatever an earlier
    // row left in its place.
    c.InputMissing = true;
  }
  feedFamilies(perf, r);
  if (n == QLatin1String("V1") || n == QLatin1String("Vmbe")) {
    const double kept = n == QLatin1String("V1") ? perf.kept.V1Speed : perf.kept.Vmbe;
    p.CondValue[slot::Scratch] = Format(kept, u"#.0");
    c.StepInput[std::size_t(k)] = Sng(Val(p.CondValue[slot::Scratch]));
  }
  return filled;
}

}  // namespace

std::optional<QString> vocabularyRule(const QString& rowName, const QString& axisName,
                                      const QString& condValue, const VocabularyContext& ctx,
                                      bool* givesNumber) {
  std::optional<QString> out;
  QString cond = condValue;
  for (const VocabularyRow& v : vocabulary()) {
    if (v.feeds(axisName) && v.rowTest(rowName, cond, ctx)) {
      cond = v.text(cond, ctx);
      out = cond;
      if (givesNumber) *givesNumber = IsNumeric(cond) || (cond.isEmpty() && v.emptyIsZero);
    }
  }
  return out;
}

void checkchartnames(PerfState& perf, int r, const ChartDirectory& dir, const PerfInputs& in) {
  RowChartState& c = perf.chart;
  c.ChartMissing = 1;
  c.InputMissing = false;
  if (r < 1 || r >= kRowArraySize) return;
  const ChartConfiguration config = chartConfigurationFor(perf, in.aircraft);
  const QString& row = perf.rows.RowName[std::size_t(r)];
  const RecordMatcher matches(row, config);
  bool found = false;
  for (const ChartDirRecord& rec : dir.records) {
    if (found) break;
    if (!matches(rec)) continue;
    perf.rows.SlotText[std::size_t(r)] = row;
    c.GrossWeightAxis = -1;
    found = true;
    c.ChartMissing = 0;
    c.InputMissing = false;
    c.ChartNum = rec.chartNum();
    c.StepCount = rec.stepCount();
    c.ChartUnit = rec.DirText;
    c.DirSegment = rec.DirSegment;
    for (int k = 0; k <= c.StepCount && k < kStepInputCount; ++k) {
      const QString n = k < kChartAxisCount ? rec.DirParam[std::size_t(k)] : QString();
      if (n.isEmpty()) {
        // A damaged record's empty axis name names no input: the chart would
        // read whatever an earlier row left in its place. Beyond the eighth
        // axis there is nothing to feed (no chain runs that many steps).
        if (k < kChartAxisCount) c.InputMissing = true;
        continue;
      }
      if (!processAxis(perf, r, k, n, in)) found = false;
    }
  }
}

SlotChartInput slotChartInput(const ParameterSlots& p, int s) {
  if (s < 0 || s >= kSlotCount) return {QString(), false};
  const SlotReading reading = readSlot(p, s);
  return {reading.text, reading.hasNumber};
}

ChartRequest chartRequestFor(const PerfState& perf, int r) {
  ChartRequest q;
  if (r < 0 || r >= kRowArraySize) return q;
  q.rowName = perf.rows.RowName[std::size_t(r)];
  q.stepCount = perf.chart.StepCount;
  q.stepInput = perf.chart.StepInput;
  q.majorName = perf.rows.MajorName[std::size_t(r)];
  q.minorName = perf.rows.MinorName[std::size_t(r)];
  q.majorTarget = perf.chart.MajorLabel0;
  q.minorTarget = perf.chart.MinorLabel0;
  // A target no number can hold is left to the evaluation, which gives no
  // result for it.
  resumeNext([&] { q.majorTargetValue = ValComma(q.majorTarget); });
  resumeNext([&] { q.minorTargetValue = ValComma(q.minorTarget); });
  return q;
}

}  // namespace xev
