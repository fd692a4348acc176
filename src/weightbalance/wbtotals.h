// The weight and moment of the loaded aircraft from its station table and
// the passengers of its seat map: person stations, passengers, fuel tanks
// 1 to 3, baggage and the basic weight, less the seats taken out. A tank
// whose arm is "MN" (any case) takes its moment from its moment table.
// Weights in pounds, moments in pound-inches, every sum single precision
// rounded after each addition.
#pragma once
#include <QString>
#include <array>
#include <functional>

#include "platform/vbtext.h"
#include "weightbalance/momenttable.h"
#include "weightbalance/paxsums.h"
#include "weightbalance/stationtable.h"

namespace xev {

inline constexpr int kTanks = 3;  // tanks 1..3 (slots 11..13) enter the totals

struct WBTotals {
  Single CalculatedWgt = 0;
  Single CalculatedMnt = 0;
  Single PaxWeight = 0;  // without a seat map: the named person slots 1..10
  Single PersonStationWeight = 0;
  Single PersonStationMoment = 0;
  Single FuelLoadWgt = 0;
  Single BagsWgt = 0;
  Single FuelMoment = 0;
  Single BagsMoment = 0;
  std::array<Single, 5> TankMoment{};  // tank k at index k, 1..3 written
  // Tanks whose moment is not known (their table is missing, unusable, or
  // ends below the fuel aboard): index k for tank k. While any is set the
  // total moment, and every CG from it, is not known.
  std::array<bool, 5> tankMomentUnknown{};
  QString LookupValue;  // the weight text of the last tank looked up
  bool momentKnown() const;
  // "Tank 2: no moment table ...": why the moment is not known, for the CG
  // block; empty when it is.
  QString momentProblem;
};

// The inputs the totals read besides the table.
struct TotalsInputs {
  bool hasSeatMap = false;
  PaxSums pax;           // PaxWeight, PaxMoment and the removed seats of the seat map
  QString acType;        // "MU-300..." counts tank 1 with the zero-fuel state
  // The moment table of tank k; asked only for a named "MN" tank with fuel.
  std::function<MomentTable(int tank)> momentTable;
};

// True for a type whose tank 1 belongs to the zero-fuel state.
bool isMu300(const QString& acType);

// The weight of a slot (leading number, point as decimal separator) and its
// arm (every "," read as "."); a station counts when it is named.
Single stationWeight(const StationTable& t, int slot);
Single stationArm(const StationTable& t, int slot);
bool stationNamed(const StationTable& t, int slot);
bool isMomentTableTank(const StationTable& t, int slot);

// fCalculatedWgt: CalculatedWgt, PaxWeight (no seat map), PersonStationWeight,
// FuelLoadWgt, BagsWgt.
void calculateWeights(const StationTable& t, const TotalsInputs& in, WBTotals& out);
// fCalculatedMnt: CalculatedMnt, PersonStationMoment, TankMoment(1..3),
// FuelMoment, BagsMoment, and what of them is not known.
void calculateMoments(const StationTable& t, const TotalsInputs& in, WBTotals& out);

}  // namespace xev
