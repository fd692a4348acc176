// The steps of the takeoff path shared by its two files: the obstacle charts
// of the configuration read on demand, the run's state with the appending of
// the path's rows, and the level-off scan of phase 2. Heights and distances
// in feet, gradients in percent.
#pragma once
#include <QString>
#include <memory>

#include "performance/engine/chartdirectory.h"
#include "performance/engine/takeoffpath.h"

namespace xev::pathsteps {

inline constexpr double kMetricFeetPerMetre = 3.28;
inline constexpr double kProportionalMarginKeepPath = 0.76;

// The procedure top lowered by 48 ft per nautical mile flown at the gradient
// plus the 0.8 % margin.
inline Single procedureHeight(double h, Single reqGradient) {
  return Sng(h - h / ((reqGradient + 0.8) * 6076 / 100) * kProcedureLossFtPerNm);
}

// Key of a range record F + offset, as the file is searched for it.
inline double rangeKey(double flap, double offset) { return Val(Format(flap + offset, u"0")); }

// The obstacle charts of the current configuration, evaluated on demand.
class ObstacleCharts {
 public:
  ObstacleCharts(PerfState& perf, DataFiles& files, const PerfInputs& in);
  bool has(const QString& name) const { return OpenDistant(*dir_, name, config_) != nullptr; }
  bool missing() const { return missing_; }
  // The chart's gradient at a distance and a height (ft); kNoResult when it
  // gives none, or when the chart or its point file is missing (noted).
  Single at(const QString& name, double dist, double hgt);

 private:
  PerfState& perf_;
  DataFiles& files_;
  const PerfInputs& in_;
  std::shared_ptr<const ChartDirectory> dir_;
  ChartConfiguration config_;
  int headwind_ = 0;
  bool missing_ = false;
};

struct PathRun {
  PerfState& perf;
  const PerfInputs& in;
  bool margin24 = false;
  bool obstacleMode = false;
  TakeoffPathOutcome out;

  // Appends the path's rows (the long form after phase 2).
  TakeoffPathOutcome finish(TakeoffPathEnd end, bool longForm);
  // The data the path needs is not there: its rows are added and shown as
  // missing data; the required gradient stays as entered.
  TakeoffPathOutcome missingData(TakeoffPathEnd end, const QString& note);
};

// Phase 2 (the level-off scan, the runway and final segment, the end
// values): phase 1 gave no gradient. HMax and DMax: values 3 and 4 of the
// flap setting's range record.
TakeoffPathOutcome phase2(PathRun& run, ObstacleCharts& charts, const ObstacleRange& range, Single HMax,
                          Single DMax);

}  // namespace xev::pathsteps
