// The cost comparison of the tankering table.
#include "weightbalance/tankering.h"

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

}  // namespace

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
