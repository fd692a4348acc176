// The fuel uplift figures.
#include "weightbalance/uplift.h"

namespace xev {

double fuelDensity(const QString& FuelType) {
  if (FuelType == QLatin1String("100LL")) return kAvgasPoundsPerGallon;
  if (FuelType == QLatin1String("JP-5")) return kJP5PoundsPerGallon;
  return kJetFuelPoundsPerGallon;
}

QString gallonsToAdd(const QString& desiredText, const QString& inTankText, const QString& FuelType) {
  return Format((Val(desiredText) - Val(inTankText)) / fuelDensity(FuelType), "0");
}

bool desiredLoadOverLimit(const std::array<QString, kFuelTanks>& desired, int index, const QString& availableText,
                          Single capacity) {
  const double total = Val(desired[0]) + Val(desired[1]) + Val(desired[2]);
  const bool over = Val(availableText) < total;
  return Sng(Val(desired[std::size_t(index)])) > capacity || over;
}

std::optional<QString> availableAfterBagPax(long FuelCalcWeight, Single PersonStationWeight, const QString& StaWgt21,
                                            Single RemovedSeatWeight, const QString& bagPaxText) {
  if (!typedNumber(bagPaxText)) return std::nullopt;
  return Format(availableFuel(FuelCalcWeight, PersonStationWeight, StaWgt21, RemovedSeatWeight, bagPaxText), "0");
}

}  // namespace xev
