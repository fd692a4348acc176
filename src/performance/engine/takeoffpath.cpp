// TakeoffPath: the obstacle from the departure entries, phase 1 (one
// obstacle chart at the obstacle) and the path's rows; phase 2 is in
// takeoffpathscan.cpp.
#include "performance/engine/takeoffpath.h"

#include <QFileInfo>

#include "datafiles/datafiles.h"
#include "performance/engine/chartchain.h"
#include "performance/engine/resultrows.h"
#include "performance/engine/takeoffpathsteps.h"
#include "performance/engine/wind.h"
#include "platform/vberror.h"

namespace xev {

namespace {

Single grossNetDeltaFor(int engines, Single previous) {
  switch (engines) {
    case 2: return 0.008f;
    case 3: return 0.009f;
    case 4: return 0.01f;
    default: return previous;
  }
}

// The path's rows; false when a row would pass the 21st.
bool appendPathRows(ResultRows& rows, const QString& acType, bool longForm) {
  const bool emb110 = acType == QLatin1String("EMB110");
  bool kept = true;
  auto add = [&](const char* name) { kept = appendRow(rows, QString::fromLatin1(name)) && kept; };
  if (rows.RowName[std::size_t(rows.RowCount)] != QLatin1String("2nd Segment")) add("2nd Segment");
  if (!longForm) {
    if (!emb110) {
      add("Level Off Altitude");
      add("T/O Attitude");
    }
  } else if (emb110) {
    add("Max Wgt Enroute");
  } else {
    add("Level Off Altitude");
    add("T/O Attitude");
    add("Max Wgt Final Seg");
  }
  return kept;
}

}  // namespace

namespace pathsteps {

ObstacleCharts::ObstacleCharts(PerfState& perf, DataFiles& files, const PerfInputs& in)
    : perf_(perf), files_(files), in_(in),
      dir_(perf.charts.directory(files, chartDirectoryFileNameFor(in.aircraft))),
      config_(chartConfigurationFor(perf, in.aircraft)),
      headwind_(Headwindcomp(perf.env.RwyNumber, perf.env.WindDir, perf.env.WindSpd).headwind) {}

Single ObstacleCharts::at(const QString& name, double dist, double hgt) {
  const ChartDirRecord* rec = OpenDistant(*dir_, name, config_);
  if (!rec) {
    missing_ = true;
    return kNoResult;
  }
  const auto chart = perf_.charts.chart(files_, in_.aircraft.acType, rec->chartNum());
  if (!chart->usable()) {
    missing_ = true;
    return kNoResult;
  }
  // The distance and height as their whole-number texts read.
  CalcObs(perf_.chart.StepInput, ShownValue(dist, 0), ShownValue(hgt, 0), in_.aircraft.acType, headwind_,
          perf_.env.RwySlope);
  ChartRequest q;
  q.rowName = name;
  q.stepCount = rec->DirRefValue();  // an obstacle chart gives its step count
  q.stepInput = perf_.chart.StepInput;
  return evaluateChartChain(q, *chart).value;
}

TakeoffPathOutcome PathRun::finish(TakeoffPathEnd end, bool longForm) {
  out.end = end;
  if (!appendPathRows(perf.rows, in.aircraft.acType, longForm)) {
    out.end = TakeoffPathEnd::RowsRefused;
    out.note = tooManyRowsMessage();
  }
  return out;
}

TakeoffPathOutcome PathRun::missingData(TakeoffPathEnd end, const QString& note) {
  perf.path.pathDataMissing = true;
  out.note = note;
  return finish(end, false);
}

}  // namespace pathsteps

namespace {

using namespace pathsteps;

TakeoffPathOutcome takeoffPathSteps(PerfState& perf, DataFiles& files, const PerfInputs& in) {
  PerfEnvironment& env = perf.env;
  TakeoffPathValues& path = perf.path;
  const DepartureEntries& dep = in.entries.departure;
  PathRun run{perf, in, false, false, {}};
  path.pathDataMissing = false;
  path.pathInvalid = false;
  if (!(env.ReqGradient > 0)) return run.out;
  run.obstacleMode = dep.obstacleMode;
  // The margin option belongs to a procedure; hidden in obstacle mode, it
  // must not change the obstacle the crew entered.
  run.margin24 = dep.margin24 && !dep.obstacleMode;

  // Start.
  path.PathGradient = 0;
  path.TOCLevelOff = 0;
  path.GrossNetDelta = grossNetDeltaFor(int(Val(in.weights.StaWgt36)), path.GrossNetDelta);
  path.ScreenHgt = dep.dry ? kDryScreenHgtFt : kWetScreenHgtFt;

  // Height and distance of the procedure top or the obstacle.
  if (env.DPTop > 0) {
    path.ObsHgt = Sng(env.DPTop - env.FieldElev);
    if (run.margin24) {
      path.ObsHgt = Sng(path.ObsHgt * kProportionalMarginKeepPath);
      path.ObsDist = Sng((path.ObsHgt + 35 - path.ScreenHgt) / env.ReqGradient * 100);
    } else if (!run.obstacleMode) {
      path.ScreenHgt += kProcedureScreenRaiseFt;
      path.ObsHgt = procedureHeight(path.ObsHgt, env.ReqGradient);
      path.ObsDist = Sng((path.ObsHgt + 35 - path.ScreenHgt) / env.ReqGradient * 100);
    } else {
      path.ScreenHgt = kDryScreenHgtFt;
      double d = Val(dep.DPtopText);
      if (in.MetricUnits == 1) d *= kMetricFeetPerMetre;
      path.ObsDist = Sng(d);
    }
  }

  // The range record of the flap setting.
  path.PathRefHgt = kPathRefHgtFt;
  const std::shared_ptr<const ObstacleRange> rangeFile =
      perf.charts.obstacleRange(files, obstacleRangeFileName(in.aircraft));
  const ObstacleRange& range = *rangeFile;
  if (!range.found)
    return run.missingData(TakeoffPathEnd::RangeFileMissing,
                           QStringLiteral("The obstacle range file of this aircraft is missing."));
  // A record cut short or holding no number would give the path limits no
  // chart was drawn for: the path is not computed from it.
  if (range.damaged || range.records.empty())
    return run.missingData(TakeoffPathEnd::RangeFileMissing,
                           QStringLiteral("The obstacle range file %1 is damaged%2: no takeoff path or obstacle "
                                          "gradient is computed from it.")
                               .arg(QFileInfo(range.path).fileName(),
                                    range.damage.isEmpty() ? QString() : QStringLiteral(" (") + range.damage + u')'));
  const double flap = Val(perf.config.flapText());
  const ObstacleRangeRecord* limits = range.lookup(flap);
  if (!limits)
    return run.missingData(TakeoffPathEnd::NoFlapRecord,
                           QStringLiteral("The obstacle range file %1 has no record for this flap setting.")
                               .arg(QFileInfo(range.path).fileName()));
  path.CloseInMaxHgt = limits->value[0];
  const Single HMax = limits->value[2], DMax = limits->value[3];
  const double H = path.PathRefHgt + path.ObsHgt;
  const double R = env.RwyLength + path.ObsDist - kRunwayOffsetFt;

  // Phase 1: one chart at the obstacle.
  ObstacleCharts charts(perf, files, in);
  Single result = kNoResult;
  if (H <= limits->value[0] && limits->value[1] >= path.ObsDist) {
    result = charts.at(closeInChartName(), R, H);
    if (result == kNoResult && !charts.missing()) result = charts.at(distantChartName(), R, H);
  } else if (H <= limits->value[2]) {
    if (run.obstacleMode && charts.has(secondSegTocChartName()))
      result = charts.at(secondSegTocChartName(), path.ObsDist, H);
    else
      result = charts.at(distantChartName(), R, H);
    if (result != kNoResult) path.TOCLevelOff = 1;
  }
  if (charts.missing())
    return run.missingData(TakeoffPathEnd::ChartMissing,
                           QStringLiteral("An obstacle chart of this aircraft is missing."));

  // An obstacle chart gave the gradient.
  if (result != kNoResult) {
    env.ReqGradient = result;
    if (env.LevelOffHgt == 0) env.LevelOffHgt = Sng(H);
    return run.finish(TakeoffPathEnd::Phase1, false);
  }
  return phase2(run, charts, range, HMax, DMax);
}

}  // namespace

TakeoffPathOutcome TakeoffPath(PerfState& perf, DataFiles& files, const PerfInputs& in) {
  const ChartCache::Computation computation(perf.charts);
  try {
    return takeoffPathSteps(perf, files, in);
  } catch (const VbError&) {
    // The rest of the row building goes on; the path's rows say that no
    // path was computed rather than show values of a path half done.
    perf.path.pathInvalid = true;
    PathRun run{perf, in, false, false, {}};
    run.out.note = QStringLiteral("The takeoff path could not be computed from the runway and departure entries.");
    return run.finish(TakeoffPathEnd::Failed, false);
  }
}

}  // namespace xev
