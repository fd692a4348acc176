// What may be typed into a station box. Every box is written to the aircraft
// definition file, so nothing that would break a record (a double quote, a
// line break) is taken. The weight column of the person, fuel, baggage and
// aircraft-weight pages holds pounds read up to the first character that is
// no digit or point: a comma there would make "16,500" weigh 16 pounds, so
// it is refused too, as is any text that is not a number a station can weigh.
//
// The other values of a definition (the season starts, the season's
// standard passenger weights, the taxi fuel, the basic and maximum weights,
// arms, the LEMAC and the MAC, the number of engines) are stored as they are
// typed, keystroke by keystroke, so that a box can be cleared and typed
// again; while one holds no number in its range (a season start no day of
// the year) the page names it, the definition is not saved, and no weight
// or CG is computed from it.
// Weights in pounds, arms in inches.
#pragma once
#include <QString>
#include <optional>

#include "platform/typednumber.h"
#include "weightbalance/stationtable.h"

namespace xev {

enum class StationColumn { Name, Weight, Arm };

enum class StationEntryCheck {
  Acceptable,
  BreaksRecord,  // a double quote or a line break
  Comma,         // a comma in a weight of pounds
  NotANumber,    // a weight of pounds that is no number ("abc", "1e400", "½")
  OutOfRange,    // a weight of pounds beyond what any station weighs
};

// The pounds a weight box takes: no aircraft this program serves weighs a
// million pounds, nor does any of its stations; a larger figure is a slip of
// the finger that would become the summary's totals. Negative weights stand
// for what is taken out.
inline constexpr NumberRange kStationWeightRange{-999999, 999999};
// A season's standard weight of a passenger, pounds: from a child to the
// heaviest standard any operator uses.
inline constexpr NumberRange kStandardPassengerWeightRange{20, 500};
// An arm, and the leading edge of the MAC, in inches aft of the datum: the
// datum of the aircraft this program serves lies ahead of every station, and
// none of them is 250 feet long. An arm of 0 is no arm.
inline constexpr NumberRange kStationArmRange{1, 3000};
// The length of the mean aerodynamic chord, inches.
inline constexpr NumberRange kMacLengthRange{1, 1000};
// The number of engines, a whole number.
inline constexpr NumberRange kEngineCountRange{1, 4};
// The aircraft's own weights (the basic weight and the maximum weights) are
// above 0: an aircraft that weighs nothing, or may weigh nothing at most,
// would pass or fail every check. No maximum is below the basic weight.
inline constexpr double kAircraftWeightLimit = kStationWeightRange.high;
// The taxi fuel: none, or what the taxi takes; never fuel added.
inline constexpr NumberRange kTaxiFuelRange{0, kStationWeightRange.high};

// True for the pages whose weight column is pounds (2 to 5).
bool weightColumnIsPounds(int page);

StationEntryCheck checkStationEntry(const QString& text, StationColumn column, int page);

// The message the page shows for a refused entry, naming the station
// (`stationName`) and quoting the text; empty for an acceptable one.
QString stationEntryMessage(StationEntryCheck check, const QString& stationName = {}, const QString& text = {});

// What a value of the station table is, by its slot (1..40) and column.
enum class StationValueKind {
  Text,            // names, the zero-fuel-only flag, the runway and ice captions, the aircraft
                   // values kept as numbers at every save, unused cells
  SeasonStart,     // the first day of summer or of winter, MM/DD (slot 1, both columns)
  Pounds,          // the stations' weights (slots 6..14, 16..20): empty (0) or pounds in range
  TaxiFuel,        // the taxi fuel (slot 15): 0 or more
  BasicWeight,     // the basic weight (slot 21): above 0
  MaxWeight,       // a maximum weight (slots 22..25): above 0, not below the basic weight
  StandardWeight,  // a season's standard passenger weight (slots 2..4, both columns)
  Arm,             // the arm of a person, baggage station or the basic weight, the LEMAC
  TankArm,         // a tank's arm, or "MN" (any case) for its moment table
  MacLength,       // the length of the MAC
  EngineCount,     // the number of engines
};
StationValueKind stationValueKind(int slot, StationColumn column);

// Why the value in `slot` and `column` cannot be used, as a message naming
// its box and giving its range ("Pilot arm "abc" is not a number: enter a
// number from 1 to 3000."); none when it can. A value is required where its
// station is named; an unnamed station's value may be empty.
std::optional<QString> stationValueProblem(const StationTable& t, int slot, StationColumn column);

// The first value of slots 1..40 that cannot be used, with the set-up pages
// that hold it and no full stop ("Pilot arm "abc" is not a number: enter a
// number from 1 to 3000 (Defaults pages)"); none when every value can.
std::optional<QString> stationTableEntryProblem(const StationTable& t);

}  // namespace xev
