// The seat click: occupant kinds in their fixed order.
#include "weightbalance/seatedit.h"

#include "platform/vbtext.h"
#include "weightbalance/weightentry.h"

namespace xev {

SeatEditResult changePaxSeat(SeatMap& map, int c, int r, const SeatSelectors& ticked, const QString& actualWgt) {
  SeatEditResult out;
  QString& picture = map.SeatPicture(c, r);
  QString& code = map.SeatAssign(c, r);
  if (!isSeatPicture(picture)) return out;
  out.seatCell = true;
  const QString prefix = Left(picture, 6);  // family letter and "Seat_"
  auto seat = [&](const char* occupant, const QString& occupantCode) {
    picture = prefix + QLatin1String(occupant);
    code = occupantCode;
  };
  if (ticked.MalePax) seat("male", QStringLiteral("M"));
  if (ticked.FemalePax) seat("female", QStringLiteral("F"));
  if (ticked.ChildPax) seat("child", QStringLiteral("C"));
  if (ticked.OtherPax) {
    // A passenger who weighs nothing is no passenger: the seat waits for a
    // weight. One too large to read counts as none. A weight no passenger
    // weighs (5 lb, 600 lb) seats no one.
    if (occupantWeight(actualWgt) <= 0) {
      out.weightWanted = true;
    } else if (passengerWeightRefusal(actualWgt)) {
      out.weightOutOfRange = true;
    } else {
      seat("other", actualWgt);
      out.otherPlaced = true;
    }
  }
  if (ticked.EmptyPax) {
    if (picture.contains(QLatin1String("empty")))
      seat("remove", QStringLiteral("X"));
    else
      seat("empty", QString());
  }
  return out;
}

}  // namespace xev
