// The summary's weight rows.
#include "weightbalance/summaryrows.h"

#include "platform/vberror.h"
#include "weightbalance/tripcg.h"
#include "weightbalance/wbtotals.h"

namespace xev {

namespace {
using namespace stationslot;
constexpr int kWithin = 1, kOver = 10;

void add(Single& sum, double value) { sum = Sng(double(sum) + value); }

QString shown(Single v) { return Format(v, u"0"); }

double valueOf(const QString& text) {
  double v = 0;
  resumeNext([&] { v = ValComma(text); });
  return v;
}
}  // namespace

int limitSlot(int row) {
  switch (row) {
    case 3: return MaxZeroFuel;
    case 5: return MaxRamp;
    case 7: return MaxTakeoff;
    case 9: return MaxLanding;
    default: return -1;
  }
}

TripWeights tripWeights(const StationTable& t, const RowInputs& in) {
  TripWeights w;
  Single bow = stationWeight(t, BasicWeight);
  add(bow, in.PersonStationWeight);
  add(bow, -double(in.RemovedSeatWeight));
  w.basicOperating = bow;
  Single zfw = bow;
  add(zfw, in.PaxWeight);
  add(zfw, in.BagsWgt);
  Single ramp = zfw;
  add(ramp, in.FuelLoadWgt);
  // The MU-300 keeps tank 1 aboard at zero fuel: its weight counts here
  // exactly when its moment does, that is when the tank is named (an
  // unnamed station is no station, in the moments as in the fuel load).
  if (isMu300(in.acType) && stationNamed(t, FirstTank)) add(zfw, stationWeight(t, FirstTank));
  w.zeroFuel = zfw;
  w.ramp = ramp;
  w.taxi = stationWeight(t, TaxiFuel);
  Single takeoff = ramp;
  add(takeoff, -double(w.taxi));
  w.takeoff = takeoff;
  w.burn = burnValue(in.burnText).pounds;
  Single landing = takeoff;
  add(landing, -double(w.burn));
  w.landing = landing;
  return w;
}

SummaryRows summaryRows(const StationTable& t, const RowInputs& in) {
  SummaryRows r;
  r.weights = tripWeights(t, in);
  const TripWeights& w = r.weights;
  r.heldBurn = w.burn;
  r.value[0] = shown(w.basicOperating);
  r.value[1] = shown(in.PaxWeight);
  r.value[2] = shown(in.BagsWgt);
  r.value[3] = shown(w.zeroFuel);
  r.value[4] = shown(in.FuelLoadWgt);
  r.value[5] = shown(w.ramp);
  resumeNext([&] { r.value[6] = Format(t.StaWgt[std::size_t(TaxiFuel)], u"0"); });
  r.value[7] = shown(w.takeoff);
  r.value[9] = shown(w.landing);
  for (int row : kLimitedRows) r.limit[std::size_t(row)] = shown(stationWeight(t, limitSlot(row)));
  return r;
}

int rowAlert(const QString& limitText, const QString& valueText) {
  return valueOf(limitText) >= valueOf(valueText) ? kWithin : kOver;
}

}  // namespace xev
