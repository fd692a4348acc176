// The takeoff path against a departure-procedure top or a controlling
// obstacle (TakeoffPath): the obstacle height and distance from the
// departure entries, the obstacle charts ("Close In", "DistantA", "2nd Seg
// TOC") read for it, the level-off scan and the final-segment gradient walk
// when they give nothing, and the path's result rows. Heights and distances
// in feet, gradients in percent.
#pragma once
#include <QString>
#include <array>

#include "performance/engine/chartdirectory.h"
#include "performance/engine/perfinputs.h"
#include "performance/engine/perfstate.h"

namespace xev {

class DataFiles;

// Constants of the path, kept as the aircraft's charts were drawn for them.
inline constexpr Single kPathRefHgtFt = 35;      // added to every obstacle height
inline constexpr int kDryScreenHgtFt = 35;
inline constexpr int kWetScreenHgtFt = 15;
inline constexpr int kProcedureScreenRaiseFt = 35;
inline constexpr double kRunwayOffsetFt = 5000;  // obstacle charts measure from 5000 ft of runway
inline constexpr double kProcedureLossFtPerNm = 48;
inline constexpr Single kNoLevelOffFt = 50000;   // "no level-off height found yet"
inline constexpr Single kNoBestGradient = 100;   // best gradient before any scan point
inline constexpr Single kFallbackFinalGradient = 2.5;
inline constexpr double kFinalGradientOffset = 1.8;
inline constexpr Single kGradientWalkStep = 0.1f;

// Obstacle chart names of the chart directory.
QString closeInChartName();     // "Close In"
QString distantChartName();     // "DistantA"
QString secondSegTocChartName();  // "2nd Seg TOC"

// --- the obstacle-range file ---------------------------------------------
struct ObstacleRangeRecord {
  Single key = 0;
  std::array<Single, 4> value{};
};

struct ObstacleRange {
  bool found = false;    // the file could be opened
  bool damaged = false;  // it ended inside a record or held an unreadable number
  std::vector<ObstacleRangeRecord> records;  // file order
  QString path;                              // where it was read from
  QString damage;                            // "record 2: its value 3 holds ..." when damaged
  // The first record whose key equals `key` numerically.
  const ObstacleRangeRecord* lookup(double key) const;
};

// "XEV_ObsRange_<type>.qtz" with an aircraft list, else "XEV_ObsRange<n>.qtz"
// ("XEV_ObsRange.qtz" for aircraft 0).
QString obstacleRangeFileName(const AircraftRef& aircraft);
ObstacleRange readObstacleRange(DataFiles& files, const QString& fileName);

// --- chart inputs ---------------------------------------------------------
// CalcObs: the distance and height texts into the step inputs in the order
// the aircraft family's obstacle charts expect.
void CalcObs(std::array<Single, kStepInputCount>& StepInput, const QString& ConditionValue0,
             const QString& ConditionValue1, const QString& acType, int headwind, Single rwySlope);
// The same with the two texts' numbers.
void CalcObs(std::array<Single, kStepInputCount>& StepInput, double value0, double value1, const QString& acType,
             int headwind, Single rwySlope);

// OpenDistant: the first directory record of the named obstacle chart for
// the configuration (its step count as written), or nullptr.
const ChartDirRecord* OpenDistant(const ChartDirectory& dir, const QString& ObsChartName,
                                  const ChartConfiguration& config);

// --- the path -------------------------------------------------------------
enum class TakeoffPathEnd {
  NotRun,          // no required gradient
  NoFlapRecord,    // the range file has no record of the flap setting
  RangeFileMissing,
  ChartMissing,    // an obstacle chart the path needs is not in the directory
  Phase1,          // an obstacle chart gave the required gradient
  Phase2,          // the level-off scan and final segment
  RowsRefused,     // the path's rows would pass the 21st row
  Failed,          // an entry out of range (a runway length beyond the program's integers)
};

struct TakeoffPathOutcome {
  TakeoffPathEnd end = TakeoffPathEnd::NotRun;
  bool scanStopped = false;  // the scan met a step that would never end it
  QString note;              // why the path could not be computed, for the crew
};

// TakeoffPath: reads the obstacle-range file and the obstacle charts, leaves
// the path values in perf.path and perf.env (ReqGradient, LevelOffHgt,
// RwyLength) and appends the path's rows.
TakeoffPathOutcome TakeoffPath(PerfState& perf, DataFiles& files, const PerfInputs& in);

}  // namespace xev
