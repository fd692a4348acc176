// The trip's centre of gravity: the zero-fuel point, the fuel loading path
// as the tanks fill one after another, the takeoff point after the taxi
// fuel and the landing point after the en-route burn, each taken from the
// last tank first. Weights in pounds, moments in pound-inches, CG in inches
// from the datum; single precision as the totals are.
#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/vbtext.h"
#include "weightbalance/momenttable.h"
#include "weightbalance/stationtable.h"
#include "weightbalance/summaryrows.h"
#include "weightbalance/wbtotals.h"

namespace xev {

struct TripInputs {
  WBTotals totals;       // ramp weights and moments, current
  // The zero-fuel, takeoff and landing weights of the trip, as the summary
  // rows have them (tripWeights): the path never works out its own.
  TripWeights weights;
  QString acType;        // "MU-300...": tank 1 stays with the zero-fuel state
  bool zeroFuelOnly = false;  // the season's ZeroFuelOnlyFlag is "Y"
  QString burnText;      // the en-route burn box as typed
  // The moment table of tank k; asked only for an "MN" tank.
  std::function<MomentTable(int tank)> momentTable;
};

// A point of the trip. Its CG is known only when its weight is above 0 and
// every tank moment it holds is known; otherwise `problem` says why and no
// check is made against it.
struct TripPoint {
  Single weight = 0;
  Single cg = 0;
  QString problem;
  bool known() const { return problem.isEmpty(); }
};

// Why the trip ended where it did.
enum class TripEnd {
  ZeroFuelOnly,     // the season stops the trip at the zero-fuel point
  TaxiUsesAllFuel,  // taxi fuel at or above the fuel that taxi can take
  BurnRefused,      // no landing point: the burn is 0, negative, unreadable or too large
  Landing,          // all three points
};

struct TripPath {
  TripPoint zeroFuel;
  std::vector<TripPoint> loading;  // the loading path's points, in drawing order
  TripPoint takeoff;
  TripPoint landing;
  TripEnd end = TripEnd::Landing;
  Single burn = 0;  // the burn used: the box's value in whole pounds, as row 9 shows it
  // Why the burn was refused when it was not for being 0 or too large
  // (a negative burn, a thousands separator); empty otherwise.
  QString burnProblem;
  std::array<Single, 4> fuelLeft{};   // R(k), tank k at index k: after taxi, then after the burn
  std::array<Single, 5> TankMoment{};  // tank moments at the last point reached (takeoff or landing)
  QString LookupValue;                // the weight text of the last tank looked up
  // Tanks with fuel but no name: their fuel is counted nowhere (the totals
  // leave them out), and the page says so.
  std::vector<int> unnamedTanks;
};

// The trip's points the rest of the program reads (the performance charts
// take the zero-fuel and takeoff CG); 0 where the trip did not reach.
struct TripResults {
  Single ZFWWgt = 0;
  Single ZFWCG = 0;
  Single TOWgt = 0;
  Single TOCG = 0;
};

// The burn box's value in whole pounds, as row 9 subtracts it: the leading
// number of the text, rounded; a text with a comma has no value (a
// thousands separator would otherwise read "3,000" as 3).
struct BurnValue {
  Single pounds = 0;
  bool commaRefused = false;
};
BurnValue burnValue(const QString& text);

// CGTripWB's arithmetic over the station table and the current totals.
TripPath computeTrip(const StationTable& t, const TripInputs& in);

}  // namespace xev
