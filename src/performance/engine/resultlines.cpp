// Grid texts of the result rows and the limiting-value test.
#include "performance/engine/resultlines.h"

#include "performance/engine/atmosphere.h"
#include "performance/engine/rowadjustments.h"

namespace xev {

namespace {

bool failedText(const QString& v) { return v == invalidText() || v == missingDataText(); }

bool isNumber(const QString& v) { return !v.trimmed().isEmpty() && IsNumeric(v.trimmed()); }

// The height above the field with its floor of 400 ft (which also becomes
// the level-off height).
Single withFloor(PerfEnvironment& env, double h) {
  if (h < kLowestLevelOffFt) {
    env.LevelOffHgt = kLowestLevelOffFt;
    return kLowestLevelOffFt;
  }
  return Sng(h);
}

}  // namespace

LevelOffLine levelOffLine(const QString& rowName, PerfEnvironment& env, const TakeoffPathValues& path,
                          bool obstacleMode) {
  LevelOffLine out;
  const double d = double(path.ObsDist) * path.GrossNetDelta;
  Single h = 0;
  if (path.TOCLevelOff == 0) {
    out.name = rowName;
    h = env.LevelOffHgt == 50000 ? path.CloseInMaxHgt : withFloor(env, env.LevelOffHgt + d);
  } else {
    out.name = QStringLiteral("2nd Seg TOC");
    h = obstacleMode ? withFloor(env, env.LevelOffHgt + d)
                     : Sng(path.ObsHgt + 35 - path.ScreenHgt + path.PathRefHgt + d);
  }
  env.TrueAltitude = CorrectforTrue(Sng(double(h) + env.FieldElev), env.OATC);
  out.trueAltitude = env.TrueAltitude;
  return out;
}

void writeResultLine(ResultLines& lines, int r, const RowTexts& row, PerfEnvironment& env,
                     const TakeoffPathValues& path, bool pathUsable, bool obstacleMode, bool metric) {
  if (r < 1 || r > kResultLines) return;
  ResultLine& line = lines[std::size_t(r - 1)];
  if (failedText(row.value) && (BeginsWith(row.name, "TAB") || BeginsWith(row.name, "T/O Attitude"))) {
    line.name = row.name;
    line.value = BeginsWith(row.name, "T/O Attitude") ? QStringLiteral("Bars") : QStringLiteral("N/A");
  } else if (BeginsWith(row.name, "Level Off") && pathUsable) {
    const LevelOffLine l = levelOffLine(row.name, env, path, obstacleMode);
    line.name = l.name;
    line.value = Format(l.trueAltitude, "0");
    line.unit = QStringLiteral("MSL");
  } else {
    line.name = row.name;
    line.value = row.value + QLatin1Char(' ');
    line.unit = row.unit;
    if (r > 1 && isVrRow(row.name)) {
      ResultLine& prev = lines[std::size_t(r - 2)];
      // Only speeds are compared: a V1 line without a number stays as it is.
      if (prev.name == QLatin1String("V1") && isNumber(prev.value) && isNumber(row.value) &&
          Val(prev.value) >= Val(row.value))
        prev.value = equalsVrText();
    }
  }
  if (!metric) return;
  if (UCaseIs(row.unit, QLatin1String("FT"))) {
    line.value = Format(Val(row.value) / kFeetPerMetreAsShown, "#") + QLatin1Char(' ');
    line.unit = QStringLiteral("M");
  } else if (UCaseIs(row.unit, QLatin1String("LBS"))) {
    line.value = Format(Val(row.value) / kPoundsPerKilogramAsShown, "#") + QLatin1Char(' ');
    line.unit = QStringLiteral("KG");
  }
}

bool isLimitingLine(const ResultLine& line, double weightLimitLb, int rwyLengthFt, bool metric) {
  const double v = Val(line.value);
  const QString u = UCase(line.unit);
  // In kilograms the weight used is compared as the grid shows weights, to
  // the whole kilogram: the maximum weight that set it is then red as well.
  const double W = metric ? Val(Format(weightLimitLb / kPoundsPerKilogramAsShown, "0")) : weightLimitLb;
  // A maximum weight that no weight meets limits the flight more than any.
  // So does one whose chart could not be read.
  if (line.name.startsWith(QLatin1String("Max Wgt"))) {
    const QString value = line.value.trimmed();
    if (value == invalidText() || value == chartDamagedText() || value == noChartFileText()) return true;
  }
  if ((u == QLatin1String("LBS") || u == QLatin1String("KG")) && W >= v) return true;
  if (rwyLengthFt <= 0 || line.name.contains(QLatin1String("Ref"))) return false;
  if (u == QLatin1String("FT")) return v > rwyLengthFt;
  // Metres are compared with the runway in the metres the grid shows.
  return metric && u == QLatin1String("M") && v > rwyLengthFt / kFeetPerMetreAsShown;
}

}  // namespace xev
