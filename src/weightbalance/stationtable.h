// The aircraft's station table: 72 slots of name, weight and arm, held as the
// texts the definition file or the station pages gave them. Slots 1 to 40
// come from the aircraft's definition file; every reader turns a value into
// a number itself. Weights in pounds, arms in inches.
#pragma once
#include <QString>
#include <array>

namespace xev {

inline constexpr int kStationSlots = 72;      // slots 0..71
inline constexpr int kDefinitionSlots = 40;   // slots 1..40 are the definition file's

struct StationTable {
  std::array<QString, kStationSlots> StaName;  // station name or caption
  std::array<QString, kStationSlots> StaWgt;   // weight or first value
  std::array<QString, kStationSlots> StaArm;   // arm or second value

  void clear() {
    StaName.fill(QString());
    StaWgt.fill(QString());
    StaArm.fill(QString());
  }
};

// What the slots hold, for the readers outside the weight and balance.
namespace stationslot {
inline constexpr int SeasonStart = 1;     // P1: summer / winter start, MM/DD
inline constexpr int MaleWeight = 2;      // P2..P4: summer / winter standard weights
inline constexpr int FemaleWeight = 3;
inline constexpr int ChildWeight = 4;
inline constexpr int ZeroFuelOnly = 5;    // P5: "Y" = on, summer / winter
inline constexpr int FirstPerson = 6;     // P6..P10 (P1..P10 without a seat map)
inline constexpr int FirstTank = 11;      // F1..F3: fuel tanks; arm "MN" = moment table
inline constexpr int TaxiFuel = 15;       // F5
inline constexpr int FirstBaggage = 16;   // B1..B5
inline constexpr int BasicWeight = 21;    // W1: basic weight and its arm
inline constexpr int MaxTakeoff = 22;     // W2
inline constexpr int MaxZeroFuel = 23;    // W3
inline constexpr int MaxRamp = 24;        // W4
inline constexpr int MaxLanding = 25;     // W5
inline constexpr int FirstCondition = 26; // C1..C6: runway-condition (name) and ice (weight) captions
inline constexpr int LastCondition = 31;
inline constexpr int Lemac = 32;          // C7: arm = leading edge of the MAC, inches
inline constexpr int Mac = 33;            // C8: arm = MAC length, inches
inline constexpr int EngineCount = 36;    // V1: weight = number of engines

// The trip's loading: the weights the crew enters for a flight, of the
// person stations beside the seat map, the tanks and the baggage (P6..P10,
// F1..F4, B1..B5). Every other value of slots 1 to 40 is the definition.
inline constexpr bool isLoadingWeight(int slot) {
  return (slot >= FirstPerson && slot < TaxiFuel) || (slot >= FirstBaggage && slot < BasicWeight);
}
}  // namespace stationslot

}  // namespace xev
