// The lines of the results grid as texts (name, value, unit): how a row's
// texts are written, the level-off altitude line (feet above mean sea level),
// the "= Vr" of a V1 line, the metric conversion (feet to metres by 3.28,
// pounds to kilograms by 2.21), and which values limit the flight and are
// painted red.
#pragma once
#include <QString>
#include <array>

#include "performance/engine/perfstate.h"
#include "performance/engine/searchkinds.h"

namespace xev {

inline constexpr int kResultLines = 21;
inline constexpr int kResultColumns = 3;
inline constexpr double kFeetPerMetreAsShown = 3.28;
inline constexpr double kPoundsPerKilogramAsShown = 2.21;
// A level-off height above the field is never taken below this, ft.
inline constexpr Single kLowestLevelOffFt = 400;

struct ResultLine {
  QString name;   // column 0
  QString value;  // column 1
  QString unit;   // column 2
};
using ResultLines = std::array<ResultLine, kResultLines>;

// The level-off altitude (ft MSL, cold-temperature corrected) of a level-off
// row, and the name its line shows. May raise LevelOffHgt to 400 ft.
struct LevelOffLine {
  QString name;
  Single trueAltitude = 0;
};
LevelOffLine levelOffLine(const QString& rowName, PerfEnvironment& env, const TakeoffPathValues& path,
                          bool obstacleMode);

// Writes row r's texts into grid line r - 1 (r from 1), with the "N/A" and
// "Bars" texts of tabulated and attitude rows, the level-off line (built
// from the path values whatever the row's own chart gave; when the path
// could not be computed, pathUsable is false and the row's own texts show),
// the "= Vr" on a V1 line at or above Vr, and the metric conversion.
void writeResultLine(ResultLines& lines, int r, const RowTexts& row, PerfEnvironment& env,
                     const TakeoffPathValues& path, bool pathUsable, bool obstacleMode, bool metric);

// True when a grid line's value limits the flight: a weight the weight used
// already reaches, a maximum weight that no weight meets ("Invalid") or
// whose chart could not be read, or a distance longer than the runway (in
// metres too).
// weightLimitLb is the lowest weight handed to the charts, runway in feet.
bool isLimitingLine(const ResultLine& line, double weightLimitLb, int rwyLengthFt, bool metric);

}  // namespace xev
