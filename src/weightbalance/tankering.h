// The tankering table: for 100 to 2900 US gallons wanted at the destination,
// whether to carry them from the departure airport (paying for the extra
// burn of the heavier aircraft) or to buy them on arrival, and what the
// choice saves. Prices in dollars per US gallon, quantities in US gallons,
// flight time in hours, fuel flow in pounds per hour.
#pragma once
#include <array>
#include <vector>

#include "platform/vbtext.h"
#include "weightbalance/fuelflow.h"

namespace xev {

inline constexpr int kTankerRows = 29;           // rows 1..29: 100 to 2900 gallons
inline constexpr int kTankerSlots = 32;          // slots 0..31 of the result arrays
inline constexpr double kTankerStepGallons = 100;
// A rebate of this many dollars or less is paid per gallon; above it, it is a
// flat amount.
inline constexpr double kPerGallonRebateLimit = 5;

// The page's entries, each the leading number of its box (0 for none).
struct TankeringPrices {
  double DepartPrice = 0;    // D, $/gal
  double ArrivePrice = 0;    // A, $/gal
  double RebateDollars = 0;  // R, $ (per gallon when 5 or less)
  double RebateGal = 0;      // N, gal to buy on arrival to earn the rebate
  double FlightTime = 0;     // T, h
};

// One row's answer: gallons to tanker, gallons to buy on arrival, dollars saved.
struct TankerChoice {
  Single Tanker = 0;
  Single Buy = 0;
  Single Save = 0;
};

// The choice for G gallons, given the fuel flow at the takeoff weight (FB)
// and at the takeoff weight plus the G gallons (FT), and whether that second
// lookup found its weight inside the table. Throws VbError(kErrOverflow) when
// FT - FB cannot be held as a 16-bit number.
TankerChoice tankerChoice(const TankeringPrices& in, double G, int FB, int FT, bool insideTable);

// The four result arrays (rows 1..29 used) as the grid shows them.
struct TankeringTable {
  std::array<Single, kTankerSlots> TankGal{};
  std::array<Single, kTankerSlots> TankerGal{};
  std::array<Single, kTankerSlots> BuyGal{};
  std::array<Single, kTankerSlots> TankerSave{};
  int ReadStatus = 0;  // the status of the last row's lookup
};

// Every row of the table for a takeoff weight (lb), with the base flow FB
// already looked up; each row looks up the flow at the takeoff weight plus
// 6.7 lb per gallon in `table` at the given ISA deviation.
TankeringTable computeTankeringTable(const TankeringPrices& in, const std::vector<FuelFlowRecord>& table,
                                     const QString& CruiseISADev, double takeoffWeight, int FB);

}  // namespace xev
