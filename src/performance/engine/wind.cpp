// Runway and leg wind components.
#include "performance/engine/wind.h"

#include <cmath>

namespace xev {

namespace {

constexpr double kDegreesPerRadian = 180 / kProgramPi;
constexpr int kDegreesPerRunwayNumber = 10;

// Angle of the wind off the runway heading, -180 < a <= 180 degrees,
// positive when the wind blows from the right. Taking the signed angle the
// short way round keeps the crosswind's side the same across north
// (runway 35 with wind 010 is a wind from the right, as runway 01 with 030).
int windAngle(int runwayHeading, int windDir) {
  int a = (windDir - runwayHeading) % 360;
  if (a <= -180) a += 360;
  if (a > 180) a -= 360;
  return a;
}

}  // namespace

HeadwindResult Headwindcomp(int RwyNumber, int WindDir, int WindSpd) {
  HeadwindResult r;
  if (RwyNumber < 1) {
    r.headwind = WindSpd;
    return r;
  }
  const int runwayHeading = RwyNumber * kDegreesPerRunwayNumber;
  const double side = windAngle(runwayHeading, WindDir) / kDegreesPerRadian;
  r.crosswind = Sng(std::sin(side) * WindSpd);
  r.crosswindText = Format(std::sin(side) * WindSpd, u"#.0") + QStringLiteral(" Kts");
  // The headwind takes the plain difference of the two directions: with the
  // program's own pi the cosine of 350 degrees is not quite that of 10, and
  // the component is rounded at the half knot as it always has been.
  const double along = std::abs(runwayHeading - WindDir) / kDegreesPerRadian;
  r.headwind = CInt(std::cos(along) * WindSpd);
  return r;
}

Single Headwindcomp2(int WDir, int WSpd, int LegBearing) {
  if (WSpd < 1 || WDir < 1) return 0;
  return Sng(std::cos(std::abs(LegBearing - WDir) / kDegreesPerRadian) * WSpd);
}

}  // namespace xev
