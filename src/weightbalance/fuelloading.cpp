// The fuel loading page's numbers.
#include "weightbalance/fuelloading.h"
#include "weightbalance/fuelweightbox.h"

#include <algorithm>

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/recordfile.h"
#include "performance/engine/resultlines.h"
#include "weightbalance/momenttable.h"

namespace xev {

namespace {
// Joins each offered weight to its label; weightOfChoice later splits an item at its first '-',
// which is the dash of this separator as long as the weight itself holds none.
const QString kSeparator = QStringLiteral(" - ");
}  // namespace

QStringList fuelWeightChoices(const QString& StaWgt22, const std::vector<ResultLine>& results,
                              const std::optional<QString>& grossWeight) {
  // The maximum takeoff weight always comes first, even when its slot text is empty or not a
  // number.
  QStringList items{StaWgt22 + QStringLiteral(" - MGTOW")};
  for (const ResultLine& line : results) {
    // A result is offered only if its name holds "Max W" and its value reads as a number, so a
    // blank or text cell is skipped.
    if (!line.name.contains(QLatin1String("Max W")) || !IsNumeric(line.value)) continue;
    const QString unit = line.unit.trimmed().toUpper();
    // The unit is trimmed and compared in upper case, so " lbs" and "Kg" both qualify; any other
    // unit drops the row.
    if (unit != QLatin1String("LBS") && unit != QLatin1String("KG")) continue;
    // In metric units the grid shows kilograms; the page works in pounds.
    const QString value = unit == QLatin1String("KG")
                              ? Format(Val(line.value) * kPoundsPerKilogramAsShown, "0")
                              : line.value;
    items << value + kSeparator + line.name;
  }
  // A typed gross weight of 0, a negative one, or one that is not a number is not offered.
  if (grossWeight && Val(*grossWeight) > 0) items << *grossWeight + QStringLiteral(" - User Entered");
  return items;
}

// Takes the text before the first '-' less the one space before it: "120000 - MGTOW" has its dash
// at 7, giving "120000". With no dash, or a dash at position 0, the result is empty.
QString weightOfChoice(const QString& item) {
  const int dash = int(item.indexOf(QLatin1Char('-')));
  return dash > 0 ? Left(item, dash - 1) : QString();
}

// The chosen weight must parse as a typed number inside 0..999999; CLng then makes it whole pounds
// for the sums.
std::optional<long> fuelCalcWeightOf(const QString& chooserText) {
  const std::optional<double> pounds = typedNumber(chooserText);
  if (!pounds || !kFuelPageTypedWeightRange.holds(*pounds)) return std::nullopt;
  return CLng(*pounds);
}

// Text still being typed is never refused. A finished entry is checked against the page's wide
// range, and any refusal gets advice about thousands separators.
std::optional<QString> fuelEntryRefusal(const QString& entry, const QString& text) {
  if (isNumberBeingTyped(text)) return std::nullopt;
  return withThousandsSeparatorAdvice(typedEntryRefusal(entry, text, kFuelPageWeightRange), text);
}

// Identical except for the range, which starts at 0.
std::optional<QString> typedFuelWeightRefusal(const QString& entry, const QString& text) {
  if (isNumberBeingTyped(text)) return std::nullopt;
  return withThousandsSeparatorAdvice(typedEntryRefusal(entry, text, kFuelPageTypedWeightRange), text);
}

QString fuelMomentTableFileName(const QString& acType, int tank) {
  return acType + QStringLiteral("_Mnt") + Format(tank, "#") + QStringLiteral(".qtz");
}

TankCapacityRead readTankCapacity(DataFiles& files, const QString& acType, int tank, const QString& StaArm) {
  TankCapacityRead out;
  if (StaArm.toUpper() != QLatin1String("MN")) return out;
  out.fileName = fuelMomentTableFileName(acType, tank);
  // Missing is set before the name check, so a name that cannot be used reports Missing rather
  // than FixedArm.
  out.status = TankCapacityRead::Missing;
  if (!isSafeFileNamePart(out.fileName)) return out;
  // The table the loading takes the tank's moments from, checked the same
  // way: a table cut short would give a smaller tank than the aircraft has,
  // and one without rising weights or with text for a number no tank at all.
  const MomentTable table = loadMomentTable(files, acType, tank);
  if (!table.found) return out;
  if (!table.usable()) {
    out.status = TankCapacityRead::Damaged;
    return out;
  }
  out.status = TankCapacityRead::Ok;
  out.capacity = table.capacity();
  return out;
}

double availableFuel(long FuelCalcWeight, Single PersonStationWeight, const QString& StaWgt21,
                     Single RemovedSeatWeight, const QString& bagPaxText) {
  // Example: chosen 12000, persons 400, basic "7000", removed seats 50, bags "300" gives 12000 -
  // (400 + 7000 - 50) - 300 = 4350.
  return double(FuelCalcWeight) - (double(PersonStationWeight) + Val(StaWgt21) - double(RemovedSeatWeight)) -
         Val(bagPaxText);
}

FuelDistribution checkFuelCalc(long FuelCalcWeight, Single PersonStationWeight, const QString& StaWgt21,
                               Single RemovedSeatWeight, const QString& bagPaxText,
                               const std::array<Single, kFuelTanks>& capacity) {
  FuelDistribution out;
  const Single c1 = capacity[0], c2 = capacity[1], c3 = capacity[2];
  out.availableUncapped =
      Str(availableFuel(FuelCalcWeight, PersonStationWeight, StaWgt21, RemovedSeatWeight, bagPaxText));
  // Each step is rounded to Single, so results follow single-precision sums.
  const Single total = Sng(Sng(c1 + c2) + c3);
  out.available = total < Sng(Val(out.availableUncapped)) ? Format(total, "0")
                                                          : Format(Val(out.availableUncapped), "0");
  const Single D = Sng(Val(out.available));
  // Example: capacities 2000, 1500, 1000 and 4350 available give tank 3 850, tank 2 1500, tank 1
  // 2000. With 1200 available, tank 3 gets -2300 and tank 2 gets -800, left negative for
  // isNegativeLoad.
  const Single beyondTwo = Sng(Sng(D - c1) - c2);
  const Single beyondOne = Sng(D - c1);
  out.desired[2] = Format(beyondTwo <= c3 ? beyondTwo : c3, "0");
  out.desired[1] = Format(beyondOne <= c2 ? beyondOne : c2, "0");
  // When the whole amount fits tank 1, the available text itself is reused.
  out.desired[0] = D <= c1 ? out.available : Format(c1, "0");
  return out;
}

bool isNegativeLoad(const QString& desiredText) { return Val(desiredText) < 0; }

FuelDistribution planTanks(long FuelCalcWeight, Single PersonStationWeight, const QString& StaWgt21,
                           Single RemovedSeatWeight, const QString& bagPaxText, const std::array<TankPlan, kFuelTanks>& tanks) {
  bool allPlannable = true;
  // Only a named tank that cannot be planned forces the fallback path.
  for (const TankPlan& t : tanks)
    if (t.named && !t.plannable) allPlannable = false;
  if (allPlannable) {
    std::array<Single, kFuelTanks> capacity{};
    // An unplannable tank (unnamed here) gets capacity 0, so it takes no fuel.
    for (int k = 0; k < kFuelTanks; ++k) capacity[std::size_t(k)] = tanks[std::size_t(k)].plannable ? tanks[std::size_t(k)].capacity : 0;
    return checkFuelCalc(FuelCalcWeight, PersonStationWeight, StaWgt21, RemovedSeatWeight, bagPaxText, capacity);
  }
  FuelDistribution out;
  const double available = availableFuel(FuelCalcWeight, PersonStationWeight, StaWgt21, RemovedSeatWeight, bagPaxText);
  out.availableUncapped = Str(available);
  out.available = Format(available, "0");
  // What the fuel kept in the other tanks leaves, each plannable tank to its
  // capacity in station order.
  double left = Val(out.available);
  for (const TankPlan& t : tanks)
    if (t.named && !t.plannable) left -= t.keptFuel;
  for (int k = 0; k < kFuelTanks; ++k) {
    const TankPlan& t = tanks[std::size_t(k)];
    if (!t.plannable) continue;
    // Unlike checkFuelCalc, a load here is clamped to at least 0, so no negative load is written.
    const double load = std::min(std::max(left, 0.0), double(t.capacity));
    out.desired[std::size_t(k)] = Format(load, "0");
    left -= load;
  }
  return out;
}

std::optional<QString> tankEntryRefusal(const QString& entry, const QString& text, Single capacity) {
  if (isNumberBeingTyped(text)) return std::nullopt;
  const std::optional<double> number = typedNumber(text);
  // A text that is not a number keeps the general refusal. A positive number with no known
  // capacity is refused against the typed range. Other out-of-range numbers fall through to the
  // tank checks below.
  if (auto refusal = fuelEntryRefusal(entry, text)) {
    // A number beyond the page's widest range is told by what a tank takes:
    // no less than 0, no more than it holds (or the page's highest load).
    if (!number) return refusal;
    if (*number > 0 && !(capacity > 0)) return outOfRangeMessage(entry, text, kFuelPageTypedWeightRange);
  }
  // An empty box reads as 0 and passes.
  const double pounds = number.value_or(0);
  if (pounds < 0)
    return entry + QStringLiteral(" \"") + quotedEntry(text) +
           QStringLiteral("\" is below 0: a tank holds no less than no fuel.");
  if (capacity > 0 && pounds > capacity)
    return entry + QStringLiteral(" \"") + quotedEntry(text) + QStringLiteral("\" is more than the tank holds (") +
           Format(capacity, "0") + QStringLiteral(" lb).");
  return std::nullopt;
}

std::optional<double> carryableWeight(const QString& StaWgt21, const QString& StaWgt22) {
  const std::optional<double> basic = typedNumber(StaWgt21), maximum = typedNumber(StaWgt22);
  // Both weights must be positive numbers. The result can still be negative when the basic weight
  // exceeds the maximum.
  if (!basic || !maximum || *basic <= 0 || *maximum <= 0) return std::nullopt;
  return *maximum - *basic;
}

std::optional<QString> bagPaxRefusal(const QString& text, std::optional<double> carryable) {
  const QString entry = QStringLiteral("Bag/Pax Wgt");
  if (auto refusal = typedFuelWeightRefusal(entry, text)) return refusal;
  if (isNumberBeingTyped(text) || !carryable) return std::nullopt;
  // Example: carryable 5500, typed "6000" is refused. Typing in progress or an unknown carryable
  // weight skips this check.
  if (Val(text) > *carryable)
    return entry + QStringLiteral(" \"") + quotedEntry(text) + QStringLiteral("\" is more than the aircraft can carry (") +
           Format(*carryable, "0") + QStringLiteral(" lb: maximum takeoff weight less basic weight).");
  return std::nullopt;
}

}  // namespace xev
