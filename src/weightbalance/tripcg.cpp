// The trip CG path from the station table and the ramp totals.
#include "weightbalance/tripcg.h"

#include "weightbalance/landingcheck.h"

#include "platform/vberror.h"

namespace xev {

namespace {
using namespace stationslot;

void add(Single& sum, double value) { sum = Sng(double(sum) + value); }

QString tankName(int k) { return QStringLiteral("Tank ") + Format(k, u"0"); }

// One tank as the trip sees it: its load (none when it is unnamed, as in the
// totals), its arm, and whether its moment comes from its table.
struct Tank {
  Single load = 0;
  Single arm = 0;
  bool tableTank = false;
  MomentTable table;  // read only for a table tank
  QString weightText;
};

// The tank's moment with `fuel` pounds left in it, from the one source it
// uses at ramp, takeoff and landing alike.
TankMomentResult tankMoment(const Tank& tank, Single fuel) {
  if (fuel <= 0) return {MomentLookup::Found, 0};
  if (!tank.tableTank) return {MomentLookup::Found, Sng(double(fuel) * tank.arm)};
  return momentAt(tank.table, fuel);
}

QString unknownMoment(int k, const Tank& tank) {
  if (!tank.table.usable()) return tankName(k) + QStringLiteral(": ") + unusableTableText(tank.table);
  return tankName(k) + QStringLiteral(": fuel above its moment table");
}

// A point's CG from its weight and moment, unless either is not usable.
TripPoint pointOf(Single weight, Single moment, QString problem, const QString& what) {
  TripPoint p;
  p.weight = weight;
  if (problem.isEmpty() && !(weight > 0))
    problem = what + QStringLiteral(" weight ") + Format(weight, u"0") + QStringLiteral(" lb: no CG");
  p.problem = problem;
  if (p.known()) p.cg = Sng(double(moment) / double(weight));
  return p;
}

// The path through a table tank, record by record, as far as the tank's
// load and the fuel budget allow; the running point then moves on by the
// weight and moment of the record that ended it.
void tablePath(const MomentTable& table, Single load, Single budget, Single& counted, Single& runWgt, Single& runMnt,
               std::vector<TripPoint>& path) {
  const std::vector<MomentPoint>& rec = table.points;
  std::size_t i = 0;
  Single stepWgt = 0, stepMnt = 0;
  add(counted, rec[0].weight);
  while (load >= rec[i].weight && double(counted) + rec[i].weight <= budget && i + 1 < rec.size()) {
    if (rec[i].weight > 0) {
      const Single w = Sng(double(runWgt) + rec[i].weight);
      path.push_back(pointOf(w, Sng(double(runMnt) + rec[i].moment), {}, QStringLiteral("Path")));
    }
    ++i;
    stepWgt = rec[i].weight;
    stepMnt = rec[i].moment;
  }
  add(counted, stepWgt);
  add(runWgt, stepWgt);
  add(runMnt, stepMnt);
}

// Takes `amount` pounds from the tanks, the last tank first, down to `first`.
void takeFromLastTank(std::array<Single, 4>& left, Single amount, int first) {
  for (int k = 3; k >= first; --k) {
    Single& r = left[std::size_t(k)];
    if (r >= amount) {
      r = Sng(double(r) - amount);
      amount = 0;
    } else {
      amount = Sng(double(amount) - r);
      r = 0;
    }
  }
}
}  // namespace

BurnValue burnValue(const QString& text) {
  BurnValue b;
  if (text.contains(QLatin1Char(','))) {
    b.commaRefused = true;
    return b;
  }
  double v = 0;
  resumeNext([&] { v = Val(Format(Val(text), u"0")); });
  b.pounds = Sng(v);
  return b;
}

TripPath computeTrip(const StationTable& t, const TripInputs& in) {
  TripPath trip;
  const WBTotals& tot = in.totals;
  const bool mu300 = isMu300(in.acType);
  const int first = mu300 ? 2 : 1;  // the tank fuel is taken from first

  std::array<Tank, 4> tanks{};
  for (int k = 1; k <= kTanks; ++k) {
    const int slot = FirstTank - 1 + k;
    Tank& tank = tanks[std::size_t(k)];
    tank.weightText = t.StaWgt[std::size_t(slot)];
    tank.tableTank = isMomentTableTank(t, slot);
    if (!tank.tableTank) tank.arm = stationArm(t, slot);
    if (stationNamed(t, slot))
      tank.load = stationWeight(t, slot);
    else if (stationWeight(t, slot) != 0)
      trip.unnamedTanks.push_back(k);
    if (tank.tableTank && tank.load > 0 && in.momentTable) tank.table = in.momentTable(k);
  }
  const Single taxi = in.weights.taxi;

  // 1. The zero-fuel point: the ramp less the fuel that is burnt off (for
  // the MU-300 tank 1 stays aboard).
  const Single zfwWgt = in.weights.zeroFuel;
  const Single zfwMnt = Sng(double(tot.CalculatedMnt) - tot.FuelMoment);
  QString zfwProblem;
  if (mu300 && tot.tankMomentUnknown[1]) zfwProblem = tot.momentProblem;
  trip.zeroFuel = pointOf(zfwWgt, zfwMnt, zfwProblem, QStringLiteral("Zero fuel"));
  trip.takeoff.weight = in.weights.takeoff;
  trip.TankMoment = tot.TankMoment;
  trip.LookupValue = tot.LookupValue;

  // 2. The season may stop the trip here.
  if (in.zeroFuelOnly) {
    trip.end = TripEnd::ZeroFuelOnly;
    return trip;
  }
  // 3. Taxi fuel is taken only from the tanks fuel is drawn from.
  Single usable = 0;
  for (int k = first; k <= kTanks; ++k) add(usable, tanks[std::size_t(k)].load);
  if (taxi >= usable) {
    trip.end = TripEnd::TaxiUsesAllFuel;
    return trip;
  }

  // 4. The loading path, tank after tank, from the zero-fuel point.
  Single runWgt = zfwWgt, runMnt = zfwMnt, counted = 0;
  const Single budget = Sng(double(tanks[1].load) + tanks[2].load + tanks[3].load - taxi);
  for (int k = first; k <= kTanks; ++k) {
    const Tank& tank = tanks[std::size_t(k)];
    if (tank.tableTank && tank.load > 0) {
      if (!tank.table.usable()) break;  // its path is not known, nor any after it
      tablePath(tank.table, tank.load, budget, counted, runWgt, runMnt, trip.loading);
    } else if (tank.load > 0) {
      const Single m = Sng(double(tank.load) * tank.arm);
      trip.loading.push_back(
          pointOf(Sng(double(runWgt) + tank.load), Sng(double(runMnt) + m), {}, QStringLiteral("Path")));
      add(counted, tank.load);
      add(runWgt, tank.load);
      add(runMnt, m);
    }
  }

  // 5. Taxi fuel from the last tank first.
  for (int k = first; k <= kTanks; ++k) trip.fuelLeft[std::size_t(k)] = tanks[std::size_t(k)].load;
  takeFromLastTank(trip.fuelLeft, taxi, first);

  // 6. The takeoff point, each tank's moment from its own source.
  auto fuelMomentAt = [&](int from, QString& problem) {
    Single sum = 0;
    for (int k = kTanks; k >= from; --k) {
      const Tank& tank = tanks[std::size_t(k)];
      const TankMomentResult r = tankMoment(tank, trip.fuelLeft[std::size_t(k)]);
      if (tank.tableTank && tank.load > 0) trip.LookupValue = tank.weightText;
      if (!r.known()) {
        if (problem.isEmpty()) problem = unknownMoment(k, tank);
        continue;
      }
      trip.TankMoment[std::size_t(k)] = r.moment;
      add(sum, r.moment);
    }
    return sum;
  };
  // Takeoff and landing hold what the zero-fuel point holds, and their fuel.
  QString takeoffProblem = zfwProblem;
  const Single takeoffFuel = fuelMomentAt(first, takeoffProblem);
  trip.takeoff =
      pointOf(trip.takeoff.weight, Sng(double(zfwMnt) + takeoffFuel), takeoffProblem, QStringLiteral("Takeoff"));

  // 7. The burn, as row 9 takes it: whole pounds, more than 0, no more than
  // the fuel left after taxi in the tanks fuel is drawn from.
  const BurnValue burn = burnValue(in.burnText);
  trip.burn = burn.pounds;
  if (burn.commaRefused)
    trip.burnProblem = QStringLiteral("Type the burn in pounds without a comma");
  else if (burn.pounds < 0)
    trip.burnProblem = negativeBurnText();
  if (burn.commaRefused || burn.pounds <= 0 || double(usable) - taxi < burn.pounds) {
    trip.end = TripEnd::BurnRefused;
    return trip;
  }
  takeFromLastTank(trip.fuelLeft, burn.pounds, first);

  // 8. The landing point. For the MU-300 tank 1 is still full and its
  // moment is part of the zero-fuel moment already.
  QString landingProblem = zfwProblem;
  const Single landingFuel = fuelMomentAt(first, landingProblem);
  trip.landing = pointOf(in.weights.landing, Sng(double(zfwMnt) + landingFuel), landingProblem, QStringLiteral("Landing"));
  trip.end = TripEnd::Landing;
  return trip;
}

}  // namespace xev
