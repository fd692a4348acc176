// The tankering table: for 100 to 2900 US gallons wanted at the destination,
// whether to carry them from the departure airport (paying for the extra
// burn of the heavier aircraft) or to buy them on arrival, and what the
// choice saves. Prices in dollars per US gallon, quantities in US gallons,
// flight time in hours, fuel flow in pounds per hour.
#pragma once
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/typednumber.h"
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

// What each box takes. A price beyond $100 a gallon, a rebate or minimum
// beyond 100,000, a flight beyond a day or a weight beyond 999,999 lb is a
// slip of the finger, and a table computed from it would look like any other.
inline constexpr NumberRange kFuelPriceRange{0, 100};         // $/gal
inline constexpr NumberRange kRebateDollarsRange{0, 100000};  // $
inline constexpr NumberRange kRebateGallonsRange{0, 100000};  // gal
inline constexpr NumberRange kFlightTimeRange{0, 24};         // h
inline constexpr NumberRange kTakeoffWeightRange{0, 999999};  // lb

// The page's boxes as typed. Prices, the rebate and the hours may be typed
// with a decimal comma ("5,25"); the gallons and the weight may not (a comma
// there is a thousands separator, refused as the crew types it).
struct TankeringEntries {
  QString DepartPrice, ArrivePrice, RebateDollars, RebateGal, FlightTime, MTOW;
};

// The entries read for a table: every box a number within its range, the
// two prices given (an empty rebate box is no rebate), a flight time and a
// weight above 0. Otherwise the box at fault (its control name) and the
// message naming it; nothing is computed then.
struct TankeringEntryRead {
  TankeringPrices prices;
  double takeoffWeight = 0;  // lb
  QString refusedBox;
  std::optional<QString> refusal;
};
TankeringEntryRead readTankeringEntries(const TankeringEntries& e);

// Whether the Calc key may be lit: a flight time and a weight that are
// numbers within their ranges and above 0.
bool tankeringCalcReady(const QString& flightTime, const QString& mtow);

// While the flight time and the weight are typed (they decide whether Calc
// may be pressed): why one cannot be a number in its range, the flight time
// first; none for an empty box, one still being typed ("-", "0.") or 0.
std::optional<QString> tankeringTypingRefusal(const QString& flightTime, const QString& mtow);

// Why the Calc key stays dark though nothing typed is refused: the flight
// time or the weight is empty, still being typed or 0 (a dark key does
// nothing, so the page says what it waits for). None once Calc may be lit.
std::optional<QString> tankeringCalcWaitingFor(const QString& flightTime, const QString& mtow);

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
