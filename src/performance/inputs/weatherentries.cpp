// The environment step's arithmetic: leading numbers of the boxes, whole
// numbers rounded halves to even within 16 bits, metres to feet by 3.28.
#include "performance/inputs/weatherentries.h"

#include "performance/inputs/entrynumbers.h"
#include "platform/vberror.h"

namespace xev {

namespace {

// What the crew is told about a box that cannot be held.
QString outOfRange(const QString& caption, const QString& text) {
  return QStringLiteral("%1 \"%2\" is out of range: enter a whole number from -32768 to 32767.")
      .arg(caption, text);
}
QString outOfRangeInFeet(const QString& caption, const QString& text) {
  return QStringLiteral("%1 \"%2\" is out of range once converted to feet (at most 32767 ft).")
      .arg(caption, text);
}
QString notUsable(const QString& caption, const QString& text) {
  return QStringLiteral("%1 \"%2\" is not a usable number.").arg(caption, text);
}

EntryRefusal refuse(const char* box, const QString& message) { return {QString::fromLatin1(box), message}; }

}  // namespace

HeightValues departureHeights(const HeightEntries& in) {
  HeightValues out;
  const std::optional<Single> slope = entrySingle(in.Slope, true);
  if (!slope) {
    out.refusal = refuse("Slope", notUsable("Runway Slope", in.Slope));
    return out;
  }
  out.RwySlope = *slope;

  // In obstacle mode the height box holds the obstacle's height, the
  // altitude box its distance.
  const char* heightBox = in.obstacleMode ? "FtNMGradient" : "DPtop";
  const QString heightCaption = in.obstacleMode ? QStringLiteral("Obstacle Height") : QStringLiteral("Up to Altitude");
  const QString& heightText = in.obstacleMode ? in.FtNMGradient : in.DPtop;
  const std::optional<int> height = entryWholeNumber(heightText);
  if (!height) {
    out.refusal = refuse(heightBox, outOfRange(heightCaption, heightText));
    return out;
  }
  const std::optional<int> elevation = entryWholeNumber(in.Elevation);
  if (!elevation) {
    out.refusal = refuse("Elevation", outOfRange("Field Elevation", in.Elevation));
    return out;
  }
  int DPTop = *height;
  int FieldElev = *elevation;

  // A gradient typed with a decimal comma ("2,5") asks for a height as one
  // typed with a point does.
  const std::optional<double> gradient = entryNumber(in.RequiredGradient, true);
  if (!gradient) {
    out.refusal = refuse("RequiredGradient", notUsable("Required Gradient", in.RequiredGradient));
    return out;
  }
  if (*gradient > 0 && DPTop == 0) {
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
  const std::optional<Single> gradient = entrySingle(in.RequiredGradient, true);
  if (!gradient) {
    out.refusal = refuse("RequiredGradient", notUsable("Required Gradient", in.RequiredGradient));
    return out;
  }
  out.ReqGradient = *gradient;

  struct WholeBox {
    const char* box;
    const char* caption;
    const QString& text;
    int& value;
  };
  const WholeBox whole[] = {{"RLength", "Runway Length", in.RLength, out.RwyLength},
                            {"RNumber", "Runway Number", in.RNumber, out.RwyNumber},
                            {"WindSpeed", "Wind Speed", in.WindSpeed, out.WindSpd},
                            {"WindDirection", "Wind Direction", in.WindDirection, out.WindDir}};
  for (const WholeBox& b : whole) {
    const std::optional<int> v = entryWholeNumber(b.text);
    if (!v) {
      out.refusal = refuse(b.box, outOfRange(b.caption, b.text));
      return out;
    }
    b.value = *v;
  }
  // The chart selection converts a metric length to feet; it must fit there too.
  if (in.MetricUnits == 1 && !metresToFeet(out.RwyLength)) {
    out.refusal = refuse("RLength", outOfRangeInFeet("Runway Length", in.RLength));
    return out;
  }

  out.altimeter = fBarometric(in.Barometric);
  if (out.altimeter.maintenance) return out;
  if (!out.altimeter.accepted) {
    out.refusal = refuse("Barometric", out.altimeter.message);
    return out;
  }
  out.baroCaption = out.altimeter.unitCaption == hectopascalCaption() ? environmentHectopascalCaption()
                                                                        : environmentInchCaption();

  out.TempUnit = in.fahrenheit ? -1 : 0;
  const std::optional<Single> oat = entrySingle(in.OAT, false);
  if (!oat) {
    out.refusal = refuse("OAT", notUsable("OAT", in.OAT));
    return out;
  }
  const std::optional<Single> dewPoint = entrySingle(in.DP, false);
  if (!dewPoint) {
    out.refusal = refuse("DP", notUsable("Dew Point", in.DP));
    return out;
  }
  out.OATC = F_to_C(*oat, out.TempUnit);
  out.DewPointC = F_to_C(*dewPoint, out.TempUnit);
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
