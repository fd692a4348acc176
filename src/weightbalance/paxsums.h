// The passengers on the seat map as numbers: their weight, moment and count,
// whether any counts at a standard weight, and the weight and moment of the
// seats taken out. Arms come from the seat-arm file, removable seats from
// their own two files. Weights in pounds, arms in inches, moments in
// inch-pounds; every sum single precision, rounded after each addition.
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "platform/vbtext.h"
#include "weightbalance/season.h"
#include "weightbalance/seatmap.h"

namespace xev {

class DataFiles;

using SeatColumnValues = std::array<std::array<Single, kSeatRows>, kCabinColumns>;  // [c - 1][r]

struct SeatArms {
  SeatColumnValues SeatArm{};           // SeatArm1..SeatArm4
  SeatColumnValues RemovableSeatArm{};  // RemovableSeatArm1..4
  SeatColumnValues RemovableSeatWgt{};  // RemovableSeatWgt1..4
};

struct PaxSums {
  Single PaxWeight = 0;
  Single PaxMoment = 0;
  int PaxCount = 0;
  int StdWeightPaxFlag = 0;  // 1 when a male, female or child passenger is aboard
  Single RemovedSeatWeight = 0;
  Single RemovedSeatMoment = 0;
  std::array<std::array<Single, kSeatRows>, kSeatColumns> SeatMoment{};  // [c][r]
  // Why no passenger could be counted (a damaged seat file, named); every
  // sum above is then 0 and no figure is to be made from them. Empty when
  // the sums hold.
  QString problem;
};

enum class PaxKind { None, Male, Female, Child, Other, Removed };
// The kind a picture name carries after its family letter and "Seat_".
PaxKind paxKindOf(const QString& pictureName);

// What the arm files gave.
struct SeatArmsRead {
  bool armFile = false;                 // the seat-arm file was read
  bool removableSeats = false;          // the removable-seat arm file was read
  QString missingRemovableWeightFile;   // named when the arm file is there without it
  // Why no arm counts: one of the files is damaged (naming it and, where
  // there is one, the cell). Every arm is then 0 and the passenger sums are
  // not to be made.
  QString damage;
};

struct AircraftSeatFiles {
  QString acName;
  int currentAC = 0;
  int haveACInfo = 0;
};

// Reads the arms of the current aircraft into `arms` (all zero first): the
// seat arms from the data folder, the removable seats' arms and weights from
// the aircraft folder when their arm file is there. A value is read with a
// decimal comma taken as a point; an empty cell is no value. A file that is
// damaged (empty, a row cut short or not 0..25, a cell that is no number or
// a value beyond any Single) leaves every arm 0 and names the damage.
SeatArmsRead loadSeatArms(DataFiles& files, const AircraftSeatFiles& aircraft, SeatArms& arms);

// A seat of the loaded layout (rows 0..SeatRowCount) whose arm the seat-arm
// file does not give, or gives outside the arms a station may have: the
// file's damage, naming it and the seat; none when every seat has an arm.
std::optional<QString> seatWithoutArm(const SeatMap& map, const SeatArms& arms, const QString& armFileName);

// The sums over every cell of rows 0..25, cabin column 1 to 4 in turn.
PaxSums sumPassengers(const SeatMap& map, const SeatArms& arms, const SeasonWeights& season);

// "+  Pax Cnt = 3": the passenger row's caption of the summary and load sheet.
QString paxCountCaption(int paxCount);
// "Total pax count = 3": the seat grid's tooltip after a computation.
QString paxCountTooltip(int paxCount);

}  // namespace xev
