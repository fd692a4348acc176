// The environment step's arithmetic: the boxes as typed, whole numbers
// rounded halves to even within 16 bits, metres to feet by 3.28.
#include "performance/inputs/weatherentries.h"

#include <cmath>

#include "performance/inputs/airportrunways.h"
#include "performance/inputs/entrynumbers.h"
#include "platform/typednumber.h"
#include "platform/vberror.h"

namespace xev {

namespace {

// What the crew is told about a box that cannot be held.
QString outOfRange(const QString& caption, const QString& text) {
  return QStringLiteral("%1 \"%2\" is out of range: enter a whole number from -32768 to 32767.")
      .arg(caption, quotedEntry(text));
}
QString outOfRangeInFeet(const QString& caption, const QString& text) {
  return QStringLiteral("%1 \"%2\" is out of range once converted to feet (at most 32767 ft).")
      .arg(caption, quotedEntry(text));
}
QString notUsable(const QString& caption, const QString& text) {
  return QStringLiteral("%1 \"%2\" is not a usable number.").arg(caption, quotedEntry(text));
}
QString slopeOutOfRange(const QString& text) {
  return QStringLiteral("Runway Slope \"%1\" is out of range: enter a slope from %2 to %3 %.")
      .arg(quotedEntry(text), CStr(-kMaxRunwaySlopePercent), CStr(kMaxRunwaySlopePercent));
}
QString temperatureOutOfRange(const QString& caption, const QString& text, bool fahrenheit) {
  const double low = fahrenheit ? kLowestTemperatureC * 9 / 5 + 32 : kLowestTemperatureC;
  const double high = fahrenheit ? kHighestTemperatureC * 9 / 5 + 32 : kHighestTemperatureC;
  return QStringLiteral("%1 \"%2\" is out of range: enter a temperature from %3 to %4 %5.")
      .arg(caption, quotedEntry(text), CStr(low), CStr(high),
           fahrenheit ? QStringLiteral("\u00b0F") : QStringLiteral("\u00b0C"));
}

EntryRefusal refuse(const char* box, const QString& message) { return {QString::fromLatin1(box), message}; }

// A condition with no value that stands in for it (the OAT, the field
// elevation): an empty box is none given, never 0.
std::optional<EntryRefusal> givenBox(const char* box, const QString& caption, const QString& text) {
  if (!text.trimmed().isEmpty()) return std::nullopt;
  return refuse(box, missingEntryMessage(caption));
}

// A whole-number box: empty is 0; a number is rounded halves to even and
// must fit 16 bits. A comma is no decimal point here: "10,000" ft is no 10.
std::optional<EntryRefusal> wholeBox(const char* box, const QString& caption, const QString& text, int& value) {
  const std::optional<double> v = typedBoxNumber(text, false);
  if (!v) return refuse(box, notUsable(caption, text));
  if (resumeNext([&] { value = CInt(*v); }) != 0) return refuse(box, outOfRange(caption, text));
  return std::nullopt;
}

// A whole-number box with the range the crew means: empty is 0; a number
// outside `range` is refused with the range in the message; a number within
// it is rounded halves to even.
std::optional<EntryRefusal> rangedWholeBox(const char* box, const QString& caption, const QString& text,
                                           const NumberRange& range, int& value) {
  const std::optional<double> v = typedBoxNumber(text, false);
  if (!v) return refuse(box, notUsable(caption, text));
  if (!range.holds(*v)) return refuse(box, outOfRangeMessage(caption, text, range));
  value = CInt(*v);
  return std::nullopt;
}

// A box of decimals with the range the crew means: empty is 0; a decimal
// comma is a point.
std::optional<EntryRefusal> rangedDecimalBox(const char* box, const QString& caption, const QString& text,
                                             const NumberRange& range, bool comma) {
  const std::optional<double> v = typedBoxNumber(text, comma);
  if (!v) return refuse(box, notUsable(caption, text));
  if (!range.holds(*v)) return refuse(box, outOfRangeMessage(caption, text, range));
  return std::nullopt;
}

// An obstacle is its height and its distance: one given without the other
// is no obstacle the gradient can be made of. Read as 0, the missing one
// would leave the required gradient empty (or as an earlier pair left it),
// and the takeoff would be computed without the obstacle the crew typed. A
// gradient typed with neither would be replaced by that of an obstacle of
// no height. Nothing typed at all is no obstacle.
std::optional<EntryRefusal> obstaclePairRefusal(const HeightEntries& in) {
  const bool height = !in.FtNMGradient.trimmed().isEmpty();
  const bool distance = !in.DPtop.trimmed().isEmpty();
  if (height && !distance) return refuse("DPtop", missingEntryMessage(QStringLiteral("Horizontal Distance")));
  if (distance && !height) return refuse("FtNMGradient", missingEntryMessage(QStringLiteral("Obstacle Height")));
  if (!height) {
    const std::optional<Single> gradient = typedBoxSingle(in.RequiredGradient);
    if (gradient && *gradient != 0) return refuse("FtNMGradient", missingEntryMessage(QStringLiteral("Obstacle Height")));
    return std::nullopt;
  }
  if (*typedBoxNumber(in.FtNMGradient, false) > 0 && !(*typedBoxNumber(in.DPtop, false) > 0))
    return refuse("DPtop", QStringLiteral("Horizontal Distance \"%1\" must be above 0: the obstacle of Obstacle "
                                          "Height \"%2\" stands at some distance.")
                               .arg(quotedEntry(in.DPtop), quotedEntry(in.FtNMGradient)));
  return std::nullopt;
}

// The departure page's boxes, each read as the mode uses it: a gradient
// typed as letters or beyond any climb would reach the takeoff path as a
// figure (letters as 0) with no word.
std::optional<EntryRefusal> departureRefusal(const HeightEntries& in) {
  const NumberRange gradient{0, kMostClimbGradientPercent};
  if (in.obstacleMode) {
    if (auto r = rangedDecimalBox("FtNMGradient", QStringLiteral("Obstacle Height"), in.FtNMGradient,
                                  {0, double(kHighestDepartureHeight)}, false))
      return r;
    if (auto r = rangedDecimalBox("DPtop", QStringLiteral("Horizontal Distance"), in.DPtop, {0, kFarthestObstacle},
                                  false))
      return r;
    if (auto r = obstaclePairRefusal(in)) return r;
  } else {
    if (auto r = rangedDecimalBox("FtNMGradient", QStringLiteral("Required Gradient (Ft/NM)"), in.FtNMGradient,
                                  {0, kMostFtPerNm}, false))
      return r;
    if (auto r = rangedDecimalBox("GrossGradient", QStringLiteral("Gross Gradient"), in.GrossGradient, gradient, true))
      return r;
    if (auto r = rangedDecimalBox("DPtop", QStringLiteral("Up to Altitude"), in.DPtop,
                                  {0, double(kHighestDepartureHeight)}, false))
      return r;
  }
  return rangedDecimalBox("RequiredGradient", QStringLiteral("Required Gradient"), in.RequiredGradient, gradient, true);
}

QString dewPointAboveOat(const QString& dp, const QString& oat) {
  return QStringLiteral("Dew Point \"%1\" is above the OAT \"%2\": the dew point cannot be above the air "
                        "temperature. Check both.")
      .arg(quotedEntry(dp), quotedEntry(oat));
}

// A box of decimals in single precision: empty is 0, a decimal comma is a
// point.
std::optional<EntryRefusal> singleBox(const char* box, const QString& caption, const QString& text, Single& value) {
  const std::optional<Single> v = typedBoxSingle(text);
  if (!v) return refuse(box, notUsable(caption, text));
  value = *v;
  return std::nullopt;
}

}  // namespace

HeightValues departureHeights(const HeightEntries& in) {
  HeightValues out;
  // The airport page shows a runway without a known slope as "NA": level.
  if (in.Slope.trimmed() != QLatin1String(kNoSlopeShown)) {
    if ((out.refusal = singleBox("Slope", "Runway Slope", in.Slope, out.RwySlope))) return out;
    if (!(std::fabs(out.RwySlope) <= kMaxRunwaySlopePercent)) {
      out.refusal = refuse("Slope", slopeOutOfRange(in.Slope));
      return out;
    }
  }

  if ((out.refusal = departureRefusal(in))) return out;

  // In obstacle mode the height box holds the obstacle's height, the
  // altitude box its distance.
  const char* heightBox = in.obstacleMode ? "FtNMGradient" : "DPtop";
  const QString heightCaption = in.obstacleMode ? QStringLiteral("Obstacle Height") : QStringLiteral("Up to Altitude");
  const QString& heightText = in.obstacleMode ? in.FtNMGradient : in.DPtop;
  int DPTop = 0;
  int FieldElev = 0;
  if ((out.refusal = wholeBox(heightBox, heightCaption, heightText, DPTop))) return out;
  if ((out.refusal = givenBox("Elevation", QStringLiteral("Field Elevation"), in.Elevation))) return out;
  if ((out.refusal = wholeBox("Elevation", "Field Elevation", in.Elevation, FieldElev))) return out;

  // A gradient typed with a decimal comma ("2,5") asks for a height as one
  // typed with a point does.
  Single gradient = 0;
  if ((out.refusal = singleBox("RequiredGradient", "Required Gradient", in.RequiredGradient, gradient))) return out;
  if (gradient > 0 && DPTop == 0) {
    DPTop = kDefaultDepartureHeight;
    out.DPtopShows = CStr(DPTop);
  }
  if (DPTop > 0 && DPTop <= FieldElev) {
    // A height at or below the field is a height above it.
    const int sum = DPTop + FieldElev;
    if (sum > 32767) {
      out.refusal = refuse(heightBox, QStringLiteral("%1 \"%2\" plus the field elevation is out of range "
                                                     "(at most 32767 ft).")
                                          .arg(heightCaption, heightText));
      return out;
    }
    DPTop = sum;
    if (!in.obstacleMode) out.DPtopShows = CStr(DPTop);
  }
  if (in.MetricUnits == 1) {
    const std::optional<int> top = metresToFeet(DPTop);
    if (!top) {
      out.refusal = refuse(heightBox, outOfRangeInFeet(heightCaption, heightText));
      return out;
    }
    const std::optional<int> elev = metresToFeet(FieldElev);
    if (!elev) {
      out.refusal = refuse("Elevation", outOfRangeInFeet("Field Elevation", in.Elevation));
      return out;
    }
    DPTop = *top;
    FieldElev = *elev;
  }
  out.DPTop = DPTop;
  out.FieldElev = FieldElev;
  return out;
}

WeatherValues weatherValues(const WeatherEntries& in) {
  WeatherValues out;
  if ((out.refusal = singleBox("RequiredGradient", "Required Gradient", in.RequiredGradient, out.ReqGradient)))
    return out;

  struct WholeBox {
    const char* box;
    const char* caption;
    const QString& text;
    NumberRange range;
    int& value;
  };
  const double longest = in.MetricUnits == 1 ? kLongestRunwayM : kLongestRunwayFt;
  const WholeBox whole[] = {
      {"RLength", "Runway Length", in.RLength, {0, longest}, out.RwyLength},
      {"RNumber", "Runway Number", in.RNumber, {0, kHighestRunwayNumber}, out.RwyNumber},
      {"WindSpeed", "Wind Speed", in.WindSpeed, {0, kHighestWindSpeedKt}, out.WindSpd},
      {"WindDirection", "Wind Direction", in.WindDirection, {0, kHighestWindDirection}, out.WindDir}};
  for (const WholeBox& b : whole)
    if ((out.refusal = rangedWholeBox(b.box, QString::fromLatin1(b.caption), b.text, b.range, b.value))) return out;

  out.altimeter = fBarometric(in.Barometric);
  if (out.altimeter.maintenance) return out;
  if (!out.altimeter.accepted) {
    out.refusal = refuse("Barometric", out.altimeter.message);
    return out;
  }
  out.baroCaption = out.altimeter.unitCaption == hectopascalCaption() ? environmentHectopascalCaption()
                                                                        : environmentInchCaption();

  out.TempUnit = in.fahrenheit ? -1 : 0;
  struct TemperatureBox {
    const char* box;
    const char* caption;
    const QString& text;
    Single& celsius;
  };
  // The OAT is the air the charts are read for; the dew point only refines
  // the density altitude, and an empty one names none (below).
  if ((out.refusal = givenBox("OAT", QStringLiteral("OAT"), in.OAT))) return out;
  const TemperatureBox temperatures[] = {{"OAT", "OAT", in.OAT, out.OATC}, {"DP", "Dew Point", in.DP, out.DewPointC}};
  for (const TemperatureBox& t : temperatures) {
    Single typed = 0;
    if ((out.refusal = singleBox(t.box, QString::fromLatin1(t.caption), t.text, typed))) return out;
    t.celsius = F_to_C(typed, out.TempUnit);
    if (!(t.celsius >= kLowestTemperatureC && t.celsius <= kHighestTemperatureC)) {
      out.refusal = refuse(t.box, temperatureOutOfRange(QString::fromLatin1(t.caption), t.text, in.fahrenheit));
      return out;
    }
  }
  // An empty dew point box reads 0 and names no dew point of its own.
  if (!in.DP.trimmed().isEmpty() && out.DewPointC > out.OATC) out.refusal = refuse("DP", dewPointAboveOat(in.DP, in.OAT));
  return out;
}

AtmosphereOutcome fieldAtmosphere(const AtmosphereInputs& in) {
  AtmosphereOutcome out;
  if (resumeNext([&] { out.result = Density_Altitude(in); }) != 0)
    out.refusal = refuse("OAT", QStringLiteral("The temperature, dew point, altimeter setting and field elevation "
                                               "give no density altitude: check them."));
  return out;
}

}  // namespace xev
