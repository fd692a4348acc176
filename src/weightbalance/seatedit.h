// One click on a seat of the cabin map: the occupant kind ticked on the seat
// page goes into the seat, as its picture name (family letter and "Seat_"
// kept) and its occupant code. Weights in pounds.
#pragma once
#include <QString>

#include "weightbalance/seatmap.h"

namespace xev {

// The occupant kind boxes of the seat page, as ticked.
struct SeatSelectors {
  bool MalePax = false;
  bool FemalePax = false;
  bool ChildPax = false;
  bool OtherPax = false;  // "Actual Weight": the typed weight
  bool EmptyPax = false;  // empties a seat, or takes an empty one out
};

struct SeatEditResult {
  bool seatCell = false;      // the cell is a seat (characters 2 to 5 "Seat")
  bool otherPlaced = false;   // a passenger of typed weight was seated
  bool weightWanted = false;  // "Actual Weight" with no weight above 0 typed: seat left as it was
  // "Actual Weight" with a weight no passenger weighs (outside 20 to 500 lb):
  // the seat is left as it was.
  bool weightOutOfRange = false;
};

// ChangePaxSeat on the map: each ticked kind in the order male, female,
// child, actual weight, empty puts its occupant into seat (c, r); a later one
// overwrites an earlier. Cells that are no seat are left alone.
SeatEditResult changePaxSeat(SeatMap& map, int c, int r, const SeatSelectors& ticked, const QString& actualWgt);

}  // namespace xev
