// What may be typed into a station box. Every box is written to the aircraft
// definition file, so nothing that would break a record (a double quote, a
// line break) is taken. The weight column of the person, fuel, baggage and
// aircraft-weight pages holds pounds read up to the first character that is
// no digit or point: a comma there would make "16,500" weigh 16 pounds, so
// it is refused too, as is any text that is not a number a station can weigh.
#pragma once
#include <QString>

#include "platform/typednumber.h"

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

// True for the pages whose weight column is pounds (2 to 5).
bool weightColumnIsPounds(int page);

StationEntryCheck checkStationEntry(const QString& text, StationColumn column, int page);

// The message the page shows for a refused entry, naming the station
// (`stationName`) and quoting the text; empty for an acceptable one.
QString stationEntryMessage(StationEntryCheck check, const QString& stationName = {}, const QString& text = {});

}  // namespace xev
