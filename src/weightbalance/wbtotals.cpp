// Station weights and moments added up.
#include "weightbalance/wbtotals.h"

#include "platform/vberror.h"

namespace xev {

namespace {
using namespace stationslot;
constexpr int kLastPersonSlot = 10;
constexpr int kLastBaggageSlot = 20;

void add(Single& sum, double value) { sum = Sng(double(sum) + value); }

Single product(Single a, Single b) { return Sng(double(a) * double(b)); }

// Person stations: 6..10 beside a seat map (1..5 are the season page), all
// ten without one.
int firstPersonSlot(bool hasSeatMap) { return hasSeatMap ? FirstPerson : 1; }

// The seat map's passengers and removed seats; none without a seat map, so
// that sums left from another aircraft never count.
PaxSums seatMapSums(const TotalsInputs& in) { return in.hasSeatMap ? in.pax : PaxSums{}; }
}  // namespace

bool WBTotals::momentKnown() const {
  for (bool unknown : tankMomentUnknown)
    if (unknown) return false;
  return true;
}

bool isMu300(const QString& acType) { return Left(acType, 6) == QLatin1String("MU-300"); }

Single stationWeight(const StationTable& t, int slot) {
  double v = 0;
  resumeNext([&] { v = Val(t.StaWgt[std::size_t(slot)]); });
  return Sng(v);
}

Single stationArm(const StationTable& t, int slot) {
  double v = 0;
  resumeNext([&] { v = ValComma(t.StaArm[std::size_t(slot)]); });
  return Sng(v);
}

bool stationNamed(const StationTable& t, int slot) { return !t.StaName[std::size_t(slot)].isEmpty(); }

bool isMomentTableTank(const StationTable& t, int slot) {
  return t.StaArm[std::size_t(slot)].toUpper() == QLatin1String("MN");
}

void calculateWeights(const StationTable& t, const TotalsInputs& in, WBTotals& out) {
  const PaxSums pax = seatMapSums(in);
  out.PersonStationWeight = 0;
  out.PaxWeight = pax.PaxWeight;
  if (in.hasSeatMap) {
    for (int s = FirstPerson; s <= kLastPersonSlot; ++s)
      if (stationNamed(t, s)) add(out.PersonStationWeight, stationWeight(t, s));
  } else {
    out.PaxWeight = 0;
    for (int s = 1; s <= kLastPersonSlot; ++s)
      if (stationNamed(t, s)) add(out.PaxWeight, stationWeight(t, s));
  }
  out.FuelLoadWgt = 0;
  out.BagsWgt = 0;
  for (int k = 1; k <= kTanks; ++k)
    if (stationNamed(t, FirstTank - 1 + k)) add(out.FuelLoadWgt, stationWeight(t, FirstTank - 1 + k));
  for (int s = FirstBaggage; s <= kLastBaggageSlot; ++s)
    if (stationNamed(t, s)) add(out.BagsWgt, stationWeight(t, s));
  Single total = 0;
  add(total, out.PaxWeight);
  add(total, out.PersonStationWeight);
  add(total, out.FuelLoadWgt);
  add(total, out.BagsWgt);
  add(total, stationWeight(t, BasicWeight));  // counts whether or not it is named
  add(total, -double(pax.RemovedSeatWeight));
  out.CalculatedWgt = total;
}

void calculateMoments(const StationTable& t, const TotalsInputs& in, WBTotals& out) {
  const PaxSums pax = seatMapSums(in);
  out.FuelMoment = 0;
  out.BagsMoment = 0;
  out.PersonStationMoment = 0;
  out.tankMomentUnknown.fill(false);
  out.momentProblem.clear();
  for (int s = firstPersonSlot(in.hasSeatMap); s <= kLastPersonSlot; ++s)
    if (stationNamed(t, s)) add(out.PersonStationMoment, product(stationWeight(t, s), stationArm(t, s)));

  for (int k = 1; k <= kTanks; ++k) {
    const int slot = FirstTank - 1 + k;
    Single& moment = out.TankMoment[std::size_t(k)];
    moment = 0;
    if (!stationNamed(t, slot)) continue;
    const Single weight = stationWeight(t, slot);
    if (!isMomentTableTank(t, slot)) {
      moment = product(weight, stationArm(t, slot));
      continue;
    }
    if (weight <= 0) continue;  // an empty tank has no moment
    const MomentTable table = in.momentTable ? in.momentTable(k) : MomentTable{};
    const TankMomentResult found = momentAt(table, weight);
    out.LookupValue = t.StaWgt[std::size_t(slot)];
    if (found.known()) {
      moment = found.moment;
      continue;
    }
    out.tankMomentUnknown[std::size_t(k)] = true;
    const QString tank = QStringLiteral("Tank ") + Format(k, u"0") + QStringLiteral(": ");
    QString why;
    if (!table.usable())
      why = unusableTableText(table);
    else
      why = Format(weight, u"0") + QStringLiteral(" lb is above its moment table (") +
            Format(table.capacity(), u"0") + QStringLiteral(" lb)");
    if (!out.momentProblem.isEmpty()) out.momentProblem += QStringLiteral("; ");
    out.momentProblem += tank + why;
  }
  const bool mu300 = isMu300(in.acType);
  if (!mu300) add(out.FuelMoment, out.TankMoment[1]);
  add(out.FuelMoment, out.TankMoment[2]);
  add(out.FuelMoment, out.TankMoment[3]);

  for (int s = FirstBaggage; s <= kLastBaggageSlot; ++s)
    if (stationNamed(t, s)) add(out.BagsMoment, product(stationWeight(t, s), stationArm(t, s)));

  Single total = 0;
  add(total, pax.PaxMoment);
  add(total, out.PersonStationMoment);
  add(total, out.FuelMoment);
  add(total, out.BagsMoment);
  add(total, product(stationWeight(t, BasicWeight), stationArm(t, BasicWeight)));
  add(total, -double(pax.RemovedSeatMoment));
  if (mu300) add(total, out.TankMoment[1]);  // the total always holds all three tanks
  out.CalculatedMnt = total;
}

}  // namespace xev
