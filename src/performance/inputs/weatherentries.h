// The weather and departure entries turned into the environment the engine
// computes with: runway slope (percent), departure height (ft MSL), field
// elevation (ft; metres in the boxes when metric units are on), required
// gradient (percent), runway length (ft) and number, wind (degrees, knots),
// altimeter setting (inches of mercury), temperatures (degrees Celsius) and
// the density altitude (ft). An entry that cannot be held by its value is
// refused with a message naming it, never stored wrapped or rounded away;
// so is a text that is not a number as a whole ("abc", "12abc"). An empty
// box reads as 0 only where 0 is what no entry means (no wind, a level
// runway, no runway, no departure procedure); an empty OAT or field
// elevation was never given and is named as missing.
#pragma once
#include <QString>
#include <optional>

#include "performance/engine/altimeter.h"
#include "performance/engine/atmosphere.h"
#include "platform/vbtext.h"

namespace xev {

// Height given to a required gradient that names no height, in the unit of
// the entry (feet, or metres with metric units).
inline constexpr int kDefaultDepartureHeight = 1500;

// The steepest runway slope a box takes, percent up or down: steeper than
// any runway an aircraft of this kind uses, so that a larger figure is a
// slip of the finger, not a slope the charts should see.
inline constexpr double kMaxRunwaySlopePercent = 25;
// Temperatures a box takes, degrees Celsius: a little beyond the coldest and
// hottest air ever measured at the surface (-89 and +57).
inline constexpr double kLowestTemperatureC = -90;
inline constexpr double kHighestTemperatureC = 60;

// An altitude a performance input takes, feet either way: a field
// elevation of 16 bits with what an altimeter setting adds to it.
inline constexpr double kMostAltitudeFt = 40000;

// The runway, wind and runway-length boxes take the values a crew means,
// not every value a whole number of 16 bits holds: a runway number is a
// heading in tens of degrees (0 for no runway); a wind direction is a
// compass bearing; a wind speed beyond what a report's two-digit group can
// give is a slip of the finger; a runway length is 0 (or empty) for no
// runway, and never below it.
inline constexpr int kHighestRunwayNumber = 36;
inline constexpr int kHighestWindDirection = 360;   // degrees
inline constexpr int kHighestWindSpeedKt = 99;      // knots
inline constexpr int kLongestRunwayFt = 32767;      // the most the length holds in feet
// The most whole metres whose feet (by 3.28, rounded) the length still holds.
inline constexpr int kLongestRunwayM = 9990;

// The departure page's boxes take what a departure can ask: a climb gradient
// from 0 up to 50 % (3000 ft/NM is 49 %), steeper than any procedure or
// obstacle an aircraft of this kind can climb over, so that a larger figure
// is a slip of the finger; a height from 0 up to what the height holds; an
// obstacle distance from 0 up to 200000 (33 NM in feet), beyond which no
// obstacle bears on the takeoff.
inline constexpr double kMostClimbGradientPercent = 50;
inline constexpr double kMostFtPerNm = 3000;
inline constexpr int kHighestDepartureHeight = 32767;
inline constexpr double kFarthestObstacle = 200000;

// An entry refused: the box at fault (its control name) and why.
struct EntryRefusal {
  QString box;
  QString message;
};

// The boxes the departure height and field elevation come from.
struct HeightEntries {
  QString Slope;
  QString Elevation;
  QString FtNMGradient;      // obstacle height (ft above ground) in obstacle mode
  QString DPtop;             // altitude (ft MSL), or obstacle distance in obstacle mode
  QString RequiredGradient;  // percent
  bool obstacleMode = false;  // the departure page's obstacle entry
  int MetricUnits = 0;
  QString GrossGradient = {};  // percent, in the procedure entry
};

struct HeightValues {
  Single RwySlope = 0;
  int DPTop = 0;      // ft MSL, after the metric conversion
  int FieldElev = 0;  // ft, after the metric conversion
  // New text of the departure page's DPtop box (the default height, or a
  // height above the field made MSL), in the entry's own unit.
  std::optional<QString> DPtopShows;
  std::optional<EntryRefusal> refusal;
};

// Slope, departure height and field elevation. A required gradient without
// a height gets 1500; a height at or below the field elevation is taken as
// above the field; metric entries are converted to feet. An empty elevation
// is refused as missing: a field at sea level is typed as 0.
HeightValues departureHeights(const HeightEntries& in);

// The boxes read after the departure height is settled.
struct WeatherEntries {
  QString RequiredGradient;
  QString RLength;
  QString RNumber;
  QString WindSpeed;
  QString WindDirection;
  QString Barometric;
  QString OAT;
  QString DP;
  bool fahrenheit = false;  // TempScale(1) "F" chosen
  int MetricUnits = 0;      // the runway length is in metres: its range is told in metres
};

// The captions of the altimeter label as the environment step leaves it:
// hectopascals, or inches ("in", not the "In Hg" of the box's own change).
inline QString environmentHectopascalCaption() { return QStringLiteral("hP"); }
inline QString environmentInchCaption() { return QStringLiteral("in"); }

struct WeatherValues {
  Single ReqGradient = 0;
  int RwyLength = 0;  // as typed: the metric conversion is the chart selection's
  int RwyNumber = 0;
  int WindSpd = 0;
  int WindDir = 0;
  AltimeterReading altimeter;  // accepted, refused, or the maintenance setting
  QString baroCaption;         // the label's caption once accepted
  int TempUnit = 0;            // -1 for Fahrenheit
  Single OATC = 0;
  Single DewPointC = 0;
  std::optional<EntryRefusal> refusal;
};

// Required gradient, runway, wind, altimeter and temperatures. Stops at the
// maintenance altimeter setting (not a setting to compute with), leaving
// `altimeter` saying so. A dew point typed above the OAT is refused: the air
// cannot hold it, and it is most often the two boxes swapped. An empty OAT
// is refused as missing.
WeatherValues weatherValues(const WeatherEntries& in);

// Density and pressure altitude at the field; a refusal when the entries
// give no real atmosphere (a temperature below absolute zero...).
struct AtmosphereOutcome {
  AtmosphereResult result;
  std::optional<EntryRefusal> refusal;
};
AtmosphereOutcome fieldAtmosphere(const AtmosphereInputs& in);

}  // namespace xev
