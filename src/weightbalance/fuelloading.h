// The fuel loading page's numbers: the maximum weights offered to choose
// from, the chosen weight, the tank capacities from the fuel moment tables,
// and the available fuel spread over up to three tanks in station order.
// Weights in pounds.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "performance/engine/resultlines.h"
#include "platform/typednumber.h"
#include "platform/vbtext.h"

namespace xev {

class DataFiles;

inline constexpr int kFuelTanks = 3;
inline constexpr int kFirstTankSlot = 11;   // stations F1..F3 are slots 11..13
inline constexpr int kBasicWeightSlot = 21;  // W1
inline constexpr int kMaxTakeoffSlot = 22;   // W2

// The chooser's list, from the lines of the results grid as shown: the
// maximum takeoff weight, every numeric "Max W" result that is a weight (its
// unit Lbs or KG; a kilogram result listed in pounds), and the gross weight
// the crew entered (`grossWeight`, the slot's text, when the inputs have
// one). A "Max W" row in another unit ("Max Wgt Final Seg" in %, a climb
// gradient) is no weight to load fuel up to.
QStringList fuelWeightChoices(const QString& StaWgt22, const std::vector<ResultLine>& results,
                              const std::optional<QString>& grossWeight);

// The weight in front of an item's " - " label.
QString weightOfChoice(const QString& item);

// What the page's weight boxes take, pounds: the chosen weight, the
// bag/pax weight and the tank loads. No aircraft this page serves weighs a
// million pounds; a larger figure is a slip of the finger. A desired load
// below 0 is the page's own writing (made "0" at once).
inline constexpr NumberRange kFuelPageWeightRange{-999999, 999999};
// What the crew types as a weight on the page (the maximum weight chosen,
// bags and passengers): none is below 0.
inline constexpr NumberRange kFuelPageTypedWeightRange{0, kFuelPageWeightRange.high};

// The chosen weight as a whole number of pounds; none when the text is not
// a number in that range (nothing is then recomputed).
std::optional<long> fuelCalcWeightOf(const QString& chooserText);

// Why a text typed into one of the page's weight boxes (named `entry`)
// cannot be used: not a number, or out of range. None for a number in
// range, an empty box, or one still being typed ("-").
std::optional<QString> fuelEntryRefusal(const QString& entry, const QString& text);
// The same for a weight the crew types (the maximum weight, bags and
// passengers), which is never below 0.
std::optional<QString> typedFuelWeightRefusal(const QString& entry, const QString& text);

// "<type>_Mnt<n>.qtz", n = 1..3.
QString fuelMomentTableFileName(const QString& acType, int tank);

struct TankCapacityRead {
  enum Status { FixedArm, Ok, Missing, Damaged };
  Status status = FixedArm;
  Single capacity = 0;  // the weight of the table's last record; 0 otherwise
  QString fileName;
};

// A tank whose arm is "MN" (any case) holds the weight of its moment table's
// last record; any other tank, or a table that is missing or damaged, holds 0.
TankCapacityRead readTankCapacity(DataFiles& files, const QString& acType, int tank, const QString& StaArm);

// What the fuel loading page writes, in the order it writes it.
struct FuelDistribution {
  QString availableUncapped;                // Text10(1) first: the plain number text
  QString available;                        // then capped at the tanks' capacity, "0"
  std::array<QString, kFuelTanks> desired;  // Text11(0..2), written tank 3 first
};

// The fuel left to load up to the chosen weight, in pounds.
double availableFuel(long FuelCalcWeight, Single PersonStationWeight, const QString& StaWgt21,
                     Single RemovedSeatWeight, const QString& bagPaxText);

// CheckFuelCalc's figures: the available fuel, capped at the sum of the
// capacities, filled into tank 1 to its capacity, then tank 2, then tank 3.
// A negative desired load is written as it is computed; the page turns it
// into "0" afterwards (isNegativeLoad).
FuelDistribution checkFuelCalc(long FuelCalcWeight, Single PersonStationWeight, const QString& StaWgt21,
                               Single RemovedSeatWeight, const QString& bagPaxText,
                               const std::array<Single, kFuelTanks>& capacity);
bool isNegativeLoad(const QString& desiredText);

// A tank as the plan sees it. A tank whose capacity no moment table gives
// (a fixed arm, a table missing or damaged) cannot be planned: the fuel
// entered for it on the weight and balance pages stays, and counts against
// the chosen weight.
struct TankPlan {
  bool named = false;
  bool plannable = false;
  Single capacity = 0;   // lb, from its table
  Single keptFuel = 0;   // lb, the station weight of a tank that cannot be planned
};

// CheckFuelCalc over tanks some of which cannot be planned: the available
// fuel (the chosen weight less everything but fuel) is shown whole, since
// the capacity of the tanks together is not known; the tanks that can be
// planned take what the others' fuel leaves, each to its capacity, in
// station order. The desired load of a tank that cannot be planned stays
// empty (nothing is written for it). With every named tank plannable this
// is checkFuelCalc.
FuelDistribution planTanks(long FuelCalcWeight, Single PersonStationWeight, const QString& StaWgt21,
                           Single RemovedSeatWeight, const QString& bagPaxText, const std::array<TankPlan, kFuelTanks>& tanks);

// Why a desired load or an in-tank weight typed for a tank (its column's
// entry named `entry`) cannot be used: not a number, out of range, below 0,
// or beyond the tank's known capacity (0: not known). None for a weight that
// can be used, an empty box, or one still being typed.
std::optional<QString> tankEntryRefusal(const QString& entry, const QString& text, Single capacity);

// What the aircraft can carry besides its basic weight: the maximum takeoff
// weight less the basic weight, pounds; none while either is no weight.
std::optional<double> carryableWeight(const QString& StaWgt21, const QString& StaWgt22);

// Why the bags and passengers typed on the page ("Bag/Pax Wgt") cannot be
// used: not a number, below 0, or more than the aircraft can carry
// (`carryable`, when known). None for a weight that can be used, an empty
// box, or one still being typed.
std::optional<QString> bagPaxRefusal(const QString& text, std::optional<double> carryable);

}  // namespace xev
