// The cost comparison of the tankering table.
#include "weightbalance/tankering.h"
#include "weightbalance/fuelweightbox.h"

#include <QStringList>
#include <limits>

#include "platform/vberror.h"

namespace xev {

namespace {

// The rebate earned by buying `gallons` on arrival.
double rebateOn(double R, bool earned, double gallons) {
  if (!earned) return 0;
  return R <= kPerGallonRebateLimit ? R * gallons : R;
}

// The flows are 16-bit whole numbers, and so is their difference.
int flowDifference(int FT, int FB) {
  const int d = FT - FB;
  if (d < std::numeric_limits<std::int16_t>::min() || d > std::numeric_limits<std::int16_t>::max())
    throw VbError(kErrOverflow, QStringLiteral("Overflow"));
  return d;
}

// The takeoff weight is typed in whole pounds: a comma in it is most likely
// a thousands separator, and the refusal says how to type it.
bool isWeight(const char* entry) { return QLatin1String(entry) == QLatin1String("Takeoff weight"); }

// One box read as a number in its range; an empty box is `emptyIs` when
// given, else refused as no number.
struct TankeringBox {
  const char* box;
  const char* entry;
  const QString& text;
  NumberRange range;
  DecimalMark mark;
  std::optional<double> emptyIs;
  double& value;
};

std::optional<QString> readBox(const TankeringBox& b) {
  if (b.emptyIs && b.text.trimmed().isEmpty()) {
    b.value = *b.emptyIs;
    return std::nullopt;
  }
  if (auto refusal = typedEntryRefusal(QString::fromLatin1(b.entry), b.text, b.range, b.mark))
    return isWeight(b.entry) ? withThousandsSeparatorAdvice(refusal, b.text) : refusal;
  b.value = *typedNumber(b.text, b.mark);
  return std::nullopt;
}

// The two boxes that decide whether Calc may be pressed.
struct CalcBox {
  const QString& text;
  const char* entry;
  NumberRange range;
  DecimalMark mark;
};
std::array<CalcBox, 2> calcBoxes(const QString& flightTime, const QString& mtow) {
  return {{{flightTime, "Flight time", kFlightTimeRange, DecimalMark::PointOrComma},
           {mtow, "Takeoff weight", kTakeoffWeightRange, DecimalMark::Point}}};
}
constexpr int kFlightTimeBox = 4, kWeightBox = 5;  // their places in readTankeringEntries' table

}  // namespace

TankeringEntryRead readTankeringEntries(const TankeringEntries& e) {
  TankeringEntryRead out;
  TankeringPrices& p = out.prices;
  const TankeringBox boxes[] = {
      {"DepartPrice", "Departure fuel price", e.DepartPrice, kFuelPriceRange, DecimalMark::PointOrComma, {}, p.DepartPrice},
      {"ArrivePrice", "Arrival fuel price", e.ArrivePrice, kFuelPriceRange, DecimalMark::PointOrComma, {}, p.ArrivePrice},
      {"RebateDollars", "Rebate", e.RebateDollars, kRebateDollarsRange, DecimalMark::PointOrComma, 0, p.RebateDollars},
      {"RebateGal", "Rebate gallons", e.RebateGal, kRebateGallonsRange, DecimalMark::Point, 0, p.RebateGal},
      {"FlightTime", "Flight time", e.FlightTime, kFlightTimeRange, DecimalMark::PointOrComma, {}, p.FlightTime},
      {"MTOW", "Takeoff weight", e.MTOW, kTakeoffWeightRange, DecimalMark::Point, {}, out.takeoffWeight},
  };
  for (const TankeringBox& b : boxes) {
    if (auto refusal = readBox(b)) {
      out.refusedBox = QString::fromLatin1(b.box);
      out.refusal = refusal;
      return out;
    }
  }
  // Hours and weight of 0 leave Calc dark; typed in and read here they give
  // no table either.
  for (const TankeringBox* b : {&boxes[kFlightTimeBox], &boxes[kWeightBox]}) {
    if (b->value > 0) continue;
    out.refusedBox = QString::fromLatin1(b->box);
    out.refusal = QStringLiteral("%1 \"%2\" must be above 0.").arg(QString::fromLatin1(b->entry), quotedEntry(b->text));
    return out;
  }
  return out;
}

bool tankeringCalcReady(const QString& flightTime, const QString& mtow) {
  for (const CalcBox& b : calcBoxes(flightTime, mtow)) {
    const std::optional<double> v = typedNumber(b.text, b.mark);
    if (!v || !b.range.holds(*v) || !(*v > 0)) return false;
  }
  return true;
}

std::optional<QString> tankeringTypingRefusal(const QString& flightTime, const QString& mtow) {
  for (const CalcBox& b : calcBoxes(flightTime, mtow)) {
    if (isNumberBeingTyped(b.text, b.mark) || typedNumber(b.text, b.mark) == 0.0) continue;
    if (auto refusal = typedEntryRefusal(QString::fromLatin1(b.entry), b.text, b.range, b.mark))
      return isWeight(b.entry) ? withThousandsSeparatorAdvice(refusal, b.text) : refusal;
  }
  return std::nullopt;
}

std::optional<QString> tankeringCalcWaitingFor(const QString& flightTime, const QString& mtow) {
  QStringList waiting;
  const char* const names[] = {"flight time", "takeoff weight"};
  int i = 0;
  for (const CalcBox& b : calcBoxes(flightTime, mtow)) {
    const std::optional<double> v = typedNumber(b.text, b.mark);
    if (!v || !(*v > 0)) waiting << QString::fromLatin1(names[i]);
    ++i;
  }
  if (waiting.isEmpty()) return std::nullopt;
  return QStringLiteral("Calc stays dark until the %1 %2 above 0.")
      .arg(waiting.join(QStringLiteral(" and the ")), waiting.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"));
}

TankerChoice tankerChoice(const TankeringPrices& in, double G, int FB, int FT, bool ok) {
  const double D = in.DepartPrice, A = in.ArrivePrice, R = in.RebateDollars, N = in.RebateGal;
  // Extra burn of carrying G gallons, in gallons.
  const double P = double(flowDifference(FT, FB)) * in.FlightTime / kTankeringPoundsPerGallon;
  // N against G is compared in single precision, N against P in double.
  const bool nAboveG = Sng(N) > Sng(G);
  const double RG = rebateOn(R, !nAboveG, G);
  const double RP = rebateOn(R, !(N > P), P);

  const double C1 = (P + G) * D;           // everything bought at departure
  const double C2 = P * A + G * D - RP;    // tanker G, buy the extra burn on arrival
  const double C3 = G * A - RG;            // buy G on arrival
  const double C4 = Sng(N) < Sng(G) ? (P + N) * A + (G - N) * D - RG : 0;  // buy N plus the burn on arrival

  double tanker = 0, buy = 0, save = 0;
  auto setBuy = [&buy](double b) { buy = b < 0 ? 0 : b; };
  // Each case that holds overwrites the earlier ones; ties go to buying on
  // arrival.
  if (ok && C1 < C2 && C1 < C3) {
    tanker = P + G;
    setBuy(0);
    save = C3 - C1;
  } else {
    tanker = 0;
    setBuy(G);
    save = 0;
  }
  if (ok && C2 <= C1 && C2 < C3) {
    tanker = G;
    setBuy(P);
    save = C3 - C2;
  }
  if (C3 <= C1 && C3 <= C2) {
    tanker = 0;
    setBuy(G);
    save = C1 - C3;
  }
  if (ok && C4 < C1 && C4 < C2 && C4 < C3 && C4 > 0) {
    tanker = G - N;
    setBuy(P + N);
    save = C3 - C4;
  }
  return {Sng(tanker), Sng(buy), Sng(save)};
}

TankeringTable computeTankeringTable(const TankeringPrices& in, const std::vector<FuelFlowRecord>& table,
                                     const QString& CruiseISADev, double takeoffWeight, int FB) {
  TankeringTable t;
  for (int r = 1; r <= kTankerRows; ++r) {
    const double G = kTankerStepGallons * r;
    const auto i = std::size_t(r);
    t.TankGal[i] = Sng(G);
    const FuelFlowLookup ft =
        CalcFFTanker(table, CruiseISADev, takeoffWeight + kTankeringPoundsPerGallon * double(t.TankGal[i]));
    t.ReadStatus = ft.ReadStatus;
    const TankerChoice c = tankerChoice(in, G, FB, ft.flow, ft.ReadStatus != kReadStatusOutsideTable);
    t.TankerGal[i] = c.Tanker;
    t.BuyGal[i] = c.Buy;
    t.TankerSave[i] = c.Save;
  }
  return t;
}

}  // namespace xev
