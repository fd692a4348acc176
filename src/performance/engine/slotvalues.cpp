// Values of fixed and refreshed slots.
#include "performance/engine/slotvalues.h"

#include <algorithm>

#include "performance/engine/atmosphere.h"
#include "performance/engine/wind.h"

namespace xev {

namespace {

double fahrenheitOf(Single celsius) { return celsius * 9.0 / 5.0 + 32; }

// (CG - LEMAC) / MAC x 100; 0 when the aircraft gives no MAC length (the
// division would have no meaning).
double percentMac(Single cg, const WeightInputs& w) {
  const double mac = ValComma(w.StaArm33);
  if (mac == 0) return 0;
  return (cg - ValComma(w.StaArm32)) / mac * 100;
}

}  // namespace

double grossWeightDefault(const WeightInputs& w) {
  if (w.CalculatedWgt == 0 || !(w.FuelLoadWgt > 0) || !(w.TakeoffWgt > 0)) return Val(w.StaWgt22);
  return w.TakeoffWgt;
}

namespace {
bool isAscii(const QString& n) {
  return std::all_of(n.cbegin(), n.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The refreshed values that come from the loading. An ASCII name upper-cases
// to one of its own length: only a name of the same length (or one beyond
// ASCII) can be one of the upper-cased names.
std::optional<RefreshValue> loadingRefreshValue(const QString& n, const WeightInputs& w, bool ascii) {
  const bool weighed = w.CalculatedWgt != 0;
  const auto upperIs = [&](QLatin1String upper) { return (!ascii || n.size() == upper.size()) && UCaseIs(n, upper); };
  if (upperIs(QLatin1String("%MAC")) || upperIs(QLatin1String("% MAC")))
    return RefreshValue{w.TOCG != 0 ? percentMac(w.TOCG, w) : 0.0, true};
  if (upperIs(QLatin1String("ZFW CG"))) return RefreshValue{weighed ? double(w.ZFWCG) : 0.0, true};
  if (upperIs(QLatin1String("ZFW %MAC"))) return RefreshValue{weighed ? percentMac(w.ZFWCG, w) : 0.0, true};
  if (upperIs(QLatin1String("FUEL LOAD (LBS)"))) return RefreshValue{weighed ? double(w.FuelLoadWgt) : 0.0, true};
  if (QStringView(n).left(9) == QLatin1String("Landing W"))
    return RefreshValue{w.LandingWgt != 0 ? double(w.LandingWgt) : Val(w.StaWgt25), true};
  // The loading's takeoff weight, as the gross weight takes it.
  if (n == QLatin1String("T/O Weight")) return RefreshValue{grossWeightDefault(w), false};
  return std::nullopt;
}
}  // namespace

std::optional<double> loadingSlotValue(const QString& name, const PerfInputs& in) {
  if (name.isEmpty()) return std::nullopt;
  if (name == QLatin1String("Gross Weight")) return grossWeightDefault(in.weights);
  if (const auto r = loadingRefreshValue(name, in.weights, isAscii(name))) return r->value;
  return std::nullopt;
}

LoadingValuesRead& LoadingValuesRead::operator|=(const LoadingValuesRead& o) {
  takeoff = takeoff || o.takeoff;
  landing = landing || o.landing;
  ramp = ramp || o.ramp;
  fuel = fuel || o.fuel;
  takeoffCG = takeoffCG || o.takeoffCG;
  zeroFuelCG = zeroFuelCG || o.zeroFuelCG;
  weighed = weighed || o.weighed;
  fuelAboard = fuelAboard || o.fuelAboard;
  return *this;
}

LoadingValuesRead loadingValuesReadBy(const QString& n) {
  LoadingValuesRead r;
  if (n.isEmpty()) return r;
  // The names and tests of loadingRefreshValue and loadingSlotValue. The
  // gross weight asks of the ramp weight and the fuel only whether there
  // are any (grossWeightDefault): fuel traded for bags at the same takeoff
  // weight offers the same weight.
  if (n == QLatin1String("Gross Weight") || n == QLatin1String("T/O Weight")) r.takeoff = r.weighed = r.fuelAboard = true;
  if (UCaseIs(n, QLatin1String("%MAC")) || UCaseIs(n, QLatin1String("% MAC"))) r.takeoffCG = true;
  if (UCaseIs(n, QLatin1String("ZFW CG")) || UCaseIs(n, QLatin1String("ZFW %MAC"))) r.zeroFuelCG = true;
  if (UCaseIs(n, QLatin1String("FUEL LOAD (LBS)"))) r.fuel = true;
  if (QStringView(n).left(9) == QLatin1String("Landing W")) r.landing = true;
  // The row lookup starts the weight limit at the ramp weight on such an axis.
  if (LeftUCaseIs(n, 13, QLatin1String("RUNWAY LENGTH"))) r.ramp = true;
  return r;
}

WeightInputs loadingPartRead(const WeightInputs& w, const LoadingValuesRead& read) {
  WeightInputs p = w;
  if (!read.takeoff) p.TakeoffWgt = 0;
  if (!read.landing) p.LandingWgt = 0;
  if (!read.ramp) p.CalculatedWgt = 0;
  if (!read.fuel) p.FuelLoadWgt = 0;
  if (!read.takeoffCG) p.TOCG = 0;
  if (!read.zeroFuelCG) p.ZFWCG = 0;
  return p;
}

std::optional<double> loadingWeightForRow(const QString& name, const WeightInputs& w) {
  if (name == QLatin1String("Gross Weight") || name == QLatin1String("T/O Weight")) return double(w.TakeoffWgt);
  if (QStringView(name).left(9) == QLatin1String("Landing W")) return double(w.LandingWgt);
  return std::nullopt;
}

QString loadingWeightName(const QString& name) {
  return QStringView(name).left(9) == QLatin1String("Landing W") ? QStringLiteral("the landing weight")
                                                                 : QStringLiteral("the takeoff weight");
}

bool loadingOutweighsTyped(double typedLb, double thenLb, double nowLb) { return nowLb > typedLb && nowLb != thenLb; }

std::optional<FixedSlotValue> fixedSlotValue(const QString& n, PerfState& perf, const PerfInputs& in) {
  const PerfEnvironment& env = perf.env;
  FixedSlotValue f;
  auto set = [&](int s, double v, const char16_t* pattern, bool compared = true) {
    f.slot = s;
    f.value = v;
    f.condition = Format(v, QStringView(pattern));
    f.compared = compared;
  };
  if (n == QLatin1String("Pressure Altitude")) {
    set(slot::PressureAltitude, env.PressAlt, u"0");
  } else if (n == QLatin1String("OAT Celsius")) {
    set(slot::Oat, env.OATC, u"0.0");
  } else if (n == QLatin1String("OAT Fahrenheit")) {
    set(slot::Oat, fahrenheitOf(env.OATC), u"0.0");
  } else if (n == QLatin1String("Runway Slope") || n == QLatin1String("Slope") ||
             n == QLatin1String("Runway Gradient")) {
    set(slot::RunwaySlope, env.RwySlope, u"0.0");
  } else if (n == QLatin1String("Wind Component") || n == QLatin1String("Head Wind") ||
             n == QLatin1String("Headwind")) {
    const HeadwindResult h = Headwindcomp(env.RwyNumber, env.WindDir, env.WindSpd);
    if (h.crosswindText) perf.env.CrosswindText = *h.crosswindText;
    set(slot::WindComponent, h.headwind, u"0");
  } else if (n == QLatin1String("AccelGoRef")) {
    set(slot::AccelGoRef, perf.kept.AccelGoRef, u"0");
  } else if (n == QLatin1String("AccelStopRef")) {
    set(slot::AccelStopRef, perf.kept.AccelStopRef, u"0");
  } else if (n == QLatin1String("2nd Seg Net") || n == QLatin1String("Net 2nd Seg %")) {
    set(slot::SecondSegNet, env.ReqGradient != 0 ? double(env.ReqGradient) : kDefaultSecondSegNet, u"0.0",
        false);
  } else if (n == QLatin1String("DP Press. Alt.")) {
    const bool standard = env.Altimeter == 0 || env.Altimeter == kStandardAltimeterInHg;
    set(slot::DPPressAlt, standard ? double(env.DPTop) : double(env.DPTop) - env.FieldElev + env.PressAlt,
        u"0", false);
  } else if (n == QLatin1String("DP Final Grad")) {
    if (perf.path.PathGradient == 0)
      perf.path.PathGradient = Sng(Val(in.entries.departure.RequiredGradientText));
    set(slot::DPFinalGrad, perf.path.PathGradient, u"0.0", false);
  } else if (n == QLatin1String("Runway Length")) {
    set(slot::RunwayLength, env.RwyLength, u"0", false);
  } else {
    return std::nullopt;
  }
  return f;
}

std::optional<RefreshValue> refreshValue(const QString& n, const PerfState& perf, const PerfInputs& in) {
  // Every axis of every chart asks, and most name no refreshed value: the
  // names are compared without making an upper-case copy.
  if (n.isEmpty()) return std::nullopt;
  const PerfEnvironment& env = perf.env;
  const QStringView head9 = QStringView(n).left(9);
  const bool ascii = isAscii(n);
  if (n == QLatin1String("Density Altitude")) return RefreshValue{env.DensityAlt, false};
  if (n == QLatin1String("Altitude") || n == QLatin1String("'field Alt") ||
      n == QLatin1String("'field Elevation")) {
    double elev = Val(in.entries.ElevationText);
    if (in.MetricUnits == 1) elev *= kFeetPerMetreEntry;
    return RefreshValue{elev, false};
  }
  if (n == QLatin1String("Baro Pressure")) return RefreshValue{env.Altimeter, false};
  if (n == QLatin1String("Gross Level-Off") || n == QLatin1String("AGL Level-Off") ||
      head9 == QLatin1String("Level Off"))
    return RefreshValue{env.LevelOffHgt, true};
  if (n == QLatin1String("Runway Length") || n == QLatin1String("Field Length") ||
      n == QLatin1String("Available Acc-Stop") || n == QLatin1String("Available Acc-Go"))
    return RefreshValue{double(env.RwyLength), false};
  if (n == QLatin1String("DP OAT"))
    return RefreshValue{Int(env.OATC - 2.0 * (env.DPTop - env.FieldElev) / 1000), true};
  if (const auto r = loadingRefreshValue(n, in.weights, ascii)) return r;
  if (n == QLatin1String("ISA")) return RefreshValue{Int(env.OATC - (15 - env.PressAlt * 2.0 / 1000)), false};
  return std::nullopt;
}

}  // namespace xev
