// The fuel uplift figures of the fuel loading page: the fuel's density by
// the company's fuel type, the gallons to add to a tank, whether a tank's
// desired load is over its limit, and the available fuel after a bag/pax
// entry. Weights in pounds, volumes in US gallons.
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "platform/colors.h"
#include "platform/vbtext.h"
#include "weightbalance/fuelloading.h"

namespace xev {

inline constexpr double kAvgasPoundsPerGallon = 6.0;   // "100LL"
inline constexpr double kJP5PoundsPerGallon = 6.8;     // "JP-5"
inline constexpr double kJetFuelPoundsPerGallon = 6.7; // any other fuel type

inline constexpr VbColor kLoadWithinLimitColor = RGB(0, 128, 0);
inline constexpr VbColor kLoadOverLimitColor = RGB(255, 0, 0);

double fuelDensity(const QString& FuelType);

// (desired - in tank) / density, whole gallons ("0"); negative when the tank
// holds more than desired.
QString gallonsToAdd(const QString& desiredText, const QString& inTankText, const QString& FuelType);

// A tank's desired load is over its limit when it exceeds the tank's
// capacity, or when the three desired loads together exceed the available
// fuel.
bool desiredLoadOverLimit(const std::array<QString, kFuelTanks>& desired, int index, const QString& availableText,
                          Single capacity);

// The available fuel after a bag/pax entry, as "0" writes it; none when the
// entry is not a number (a lone "-" while typing), which changes nothing.
std::optional<QString> availableAfterBagPax(long FuelCalcWeight, Single PersonStationWeight, const QString& StaWgt21,
                                            Single RemovedSeatWeight, const QString& bagPaxText);

}  // namespace xev
