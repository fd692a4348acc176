// Value texts and the adjustments of the result rows.
#include "performance/engine/rowadjustments.h"

#include <cmath>

namespace xev {

namespace {

using namespace Qt::Literals::StringLiterals;

template <std::size_t N>
bool begins(const QString& name, const char (&prefix)[N]) {
  return BeginsWith(name, prefix);
}

bool beginsAny(const QString& name, std::initializer_list<QLatin1String> prefixes) {
  return BeginsWithAny(name, prefixes);
}

bool endsAny(const QString& name, std::initializer_list<QLatin1String> suffixes) {
  return EndsWithAny(name, suffixes);
}

// "HS": hours and minutes as whole part, degree sign and two-digit sixtieths.
QString sexagesimal(Single v) {
  double hours = Fix(double(v) / 60);
  QString minutes = Format(std::fabs((double(v) / 60 - hours) * 60), "00");
  // A remainder that rounds up to a whole hour is that hour, not "60".
  if (minutes == QLatin1String("60")) {
    hours += v < 0 ? -1 : 1;
    minutes = QStringLiteral("00");
  }
  return Format(hours, "0") + QChar(0x00B0) + minutes;
}

void landingFactors(Single v, const AdjustmentContext& ctx, ComputationMemory& memory, RowTexts& row) {
  if (ctx.boxes.ap2Available) memory.ap2Reading = ctx.boxes.ap2Checked ? 1 : 0;
  if (ctx.APSel == 1 && memory.ap2Reading == 1) {
    row.value = Format(double(v) * kLandingFactor, "0");
    memory.ap2Reading = 0;
  } else {
    row.value = Format(v, "0");
  }
  if (ctx.boxes.ai115) row.value = Format(Val(row.value) * kLandingFactor115, "0");
}

// A kept result is offered to later charts under a keyword in a slot. The
// keyword never takes a slot that holds another input's name: the slot
// index moves on from the input page's rows into the fixed slots, and a
// "Pressure Altitude" or "2nd Seg Net" replaced there would leave every
// later row without that input. A chart's own axis of the keyword's name
// already has its slot from the parameter set-up.
void placeKeyword(ParameterSlots& p, int slotIndex, const char* keyword, int idxStep) {
  if (slotIndex >= 0 && slotIndex < kSlotCount) {
    QString& name = p.ParamName[std::size_t(slotIndex)];
    if (name.isEmpty()) name = QString::fromLatin1(keyword);
  }
  p.ParamIdx += idxStep;
}

// An assumed temperature read off a chart becomes the OAT of later rows.
void assumedTemperatureFromChart(PerfState& perf, Single v) {
  perf.env.OATC = v;
  perf.kept.AssumedTemp = v;
  for (int k = 0; k < kFreeSlotLimit; ++k) {
    const QString& name = perf.params.ParamName[std::size_t(k)];
    if (name == QLatin1String("OAT Celsius")) {
      perf.params.CondValue[std::size_t(k)] = Format(perf.env.OATC, "##.0");
      perf.params.ParamValue[std::size_t(k)] = perf.env.OATC;
    } else if (name == QLatin1String("OAT Fahrenheit")) {
      const Single t = Sng(double(perf.env.OATC) * 9 / 5 + 32);
      perf.params.CondValue[std::size_t(k)] = Format(t, "0.0");
      perf.params.ParamValue[std::size_t(k)] = t;
    }
  }
}

void keepResults(PerfState& perf, const QString& name, Single v) {
  KeptResults& k = perf.kept;
  ParameterSlots& p = perf.params;
  if (name == QLatin1String("Max T/O Torque")) k.MaxTOTorque = v;
  if (begins(name, "T/O Factor")) {
    k.TOFactor = v;
    placeKeyword(p, p.ParamIdx, "TOFactor", 1);
  }
  if (begins(name, "Assumed Temp") && !begins(name, "Assumed Temp.")) assumedTemperatureFromChart(perf, v);
  if (begins(name, "Landing Factor")) {
    k.LndFactor = v;
    placeKeyword(p, p.ParamIdx, "LndFactor", 1);
  }
  if (begins(name, "Accel-Stop Ref")) {
    k.AccelStopRef = CInt(v);
    placeKeyword(p, slot::AccelStopRef, "AccelStopRef", 0);
  }
  if (begins(name, "AccelStop-BE")) {
    k.AccelStopBE = v;
    placeKeyword(p, slot::AccelStopRef, "AccelStopBE", 1);
  }
  if (begins(name, "Accel-Go Ref")) {
    k.AccelGoRef = CInt(v);
    placeKeyword(p, slot::AccelGoRef, "AccelGoRef", 0);
  }
  if (begins(name, "Landing-BE")) {
    k.LandingBE = v;
    placeKeyword(p, slot::AccelGoRef, "LandingBE", 0);
  }
  if (UCaseStartsWith(name, "ADJUSTED RUNWAY"_L1) || UCaseStartsWith(name, "EFF RUNWAY"_L1) ||
      UCaseStartsWith(name, "VALUE OF D"_L1)) {
    k.EffRunWay = CInt(v);
    placeKeyword(p, p.ParamIdx, "EffRunWay", 0);
  }
  if (UCaseStartsWith(name, "T/O GROUND RUN"_L1)) {
    k.GroundRun = v;
    placeKeyword(p, p.ParamIdx, "GroundRun", 1);
  }
  if (begins(name, "V1/Vr")) {
    k.V1VrRatio = v;
    placeKeyword(p, slot::SecondSegNet, "V1VrRatio", 0);
  }
  if (begins(name, "Vmbe")) k.Vmbe = v;
  if (begins(name, "V1min")) k.V1min = v;
  if (begins(name, "Vmcg")) k.Vmcg = v;
  if (begins(name, "Vmca")) k.Vmca = v;
}

Single raisedBy(double speed, Single speedIncrease) {
  return speedIncrease > 0 ? Sng(speed * (double(speedIncrease) / 100 + 1)) : Sng(speed);
}

}  // namespace

bool isVrRow(const QString& rowName) { return begins(rowName, "Vr") && !begins(rowName, "Vref"); }

Single iceCorrection(const QString& rowName, Single v, const AdjustmentContext& ctx, Single maxTOTorque) {
  if (ctx.IceIndex != 1 || Left(ctx.acType, 5) != QLatin1String("C208B") ||
      !(maxTOTorque < kIceCorrectionTorqueLimit))
    return v;
  const bool flap20 = ctx.flap == 20;
  if (UCaseStartsWith(rowName, "GROUND RUN"_L1)) return Sng(double(v) * 1.05);
  if (UCaseIs(rowName, "T/O DISTANCE"_L1)) return Sng(double(v) * (flap20 ? 1.1 : 1.09));
  if (UCaseStartsWith(rowName, "RATE OF CLIMB"_L1)) return Sng(double(v) - (flap20 ? 45 : 65));
  if (UCaseStartsWith(rowName, "2ND SEGMENT"_L1)) return Sng(double(v) - (flap20 ? 0.5 : 0.7));
  if (UCaseStartsWith(rowName, "BALKED CLIMB GR"_L1)) return Sng(double(v) - 45);
  return v;
}

void speedRules(KeptResults& k, Single v, Single speedIncrease, RowTexts& row) {
  const QString& name = row.name;
  if (begins(name, "V1") && !begins(name, "V1/Vr")) {
    k.V1Speed = v;
    // With a speed increase V1 is the brake-energy speed, when the chart
    // set gives one; without one the ordinary limits apply.
    if (speedIncrease > 0 && k.Vmbe > 0) {
      // A Vr not computed yet (0) is no Vr within the brake-energy limit:
      // V1 is then that limit, and the Vr line below turns it into "= Vr"
      // when Vr is the lower.
      if (k.VrSpeed > 0 && k.VrSpeed <= k.Vmbe) {
        row.value = equalsVrText();
        row.unit.clear();
      } else {
        k.V1Speed = k.Vmbe;
        row.value = Format(k.V1Speed, "#");
      }
    } else {
      if (k.V1Speed < k.V1min && k.V1min > 0) k.V1Speed = k.V1min;
      if (k.V1Speed < k.Vmcg && k.Vmcg > 0) k.V1Speed = k.Vmcg;
      if (k.V1Speed > k.Vmbe && k.Vmbe > 0) k.V1Speed = k.Vmbe;
      if (k.VrSpeed <= k.V1Speed && k.V1Speed > 0 && k.VrSpeed > 0) {
        row.value = equalsVrText();
        row.unit.clear();
      } else {
        row.value = Format(k.V1Speed, "#");
      }
    }
  }
  if (isVrRow(name)) {
    k.VrSpeed = raisedBy(v, speedIncrease);
    row.value = Format(k.VrSpeed, "#");
  }
  if (begins(name, "V2")) {
    k.V2Speed = raisedBy(v, speedIncrease);
    row.value = Format(k.V2Speed, "#");
  }
}

void formatRowResult(PerfState& perf, Single v, const AdjustmentContext& ctx, ComputationMemory& memory,
                     RowTexts& row) {
  const QString& name = row.name;
  const QString& unit = row.unit;
  v = iceCorrection(name, v, ctx, perf.kept.MaxTOTorque);
  row.value = Format(v, "0");
  if (unit == QLatin1String("HS")) row.value = sexagesimal(v);
  if (unit == QLatin1String("%") || unit == QLatin1String("FtLbs") || unit == QLatin1String("Units"))
    row.value = Format(v, "#.0");
  if (beginsAny(name, {"Acceleration"_L1, "Accel at Brake"_L1})) row.value = Format(v, "0.000");
  if (begins(name, "T/O Factor")) row.value = Format(v, "0.00");
  if (beginsAny(name, {"Landing Factor"_L1, "Stab Trim"_L1, "Pitch Trim"_L1, "T/O Trim"_L1, "T/O Stab"_L1}) ||
      unit == QLatin1String("EPR"))
    row.value = Format(v, "0.00");
  if (beginsAny(name, {"Landing Dist"_L1, "Lndg TR"_L1}) || (begins(name, "Ground Roll") && ctx.DirSegment == 2))
    landingFactors(v, ctx, memory, row);
  if (beginsAny(name, {"T/O RPM"_L1, "Static Torque"_L1, "Endurance"_L1, "Fuel Flow"_L1, "T/O Attitude"_L1, "N1"_L1}) ||
      endsAny(name, {"N1"_L1, "Gradient"_L1, "Climb Grad"_L1, "Trim"_L1}))
    row.value = Format(v, "0.0");
  keepResults(perf, name, v);
  if (beginsAny(name, {"2nd Seg"_L1, "Ref Climb Grad"_L1, "App Climb"_L1, "1st Seg"_L1, "Final Seg"_L1, "Climb Grad"_L1,
                       "Climb Path"_L1, "Land Climb"_L1, "Enroute Seg"_L1}))
    row.value = Format(v, "#.0");
  if (beginsAny(name, {"EPR"_L1, "V1/Vr"_L1})) row.value = Format(v, "#.000");

  speedRules(perf.kept, v, memory.search.SpeedIncrease, row);
  if (UCaseStartsWith(name, "SPEED INCR"_L1)) memory.search.SpeedIncrease = v;
  if (name == QLatin1String("Max Wgt w/10% Inc.")) memory.search.SpeedIncrease = 10;
  if (UCaseStartsWith(name, "2ND SEG"_L1) && memory.search.SpeedIncrease > 0 && ctx.engineCount == 2)
    row.value = improvedClimbGradientText();
}

}  // namespace xev
