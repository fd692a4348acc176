// What may be typed into a station box. Every box is written to the aircraft
// definition file, so nothing that would break a record (a double quote, a
// line break) is taken. The weight column of the person, fuel, baggage and
// aircraft-weight pages holds pounds read up to the first character that is
// no digit or point: a comma there would make "16,500" weigh 16 pounds, so
// it is refused too.
#pragma once
#include <QString>

namespace xev {

enum class StationColumn { Name, Weight, Arm };

enum class StationEntryCheck {
  Acceptable,
  BreaksRecord,  // a double quote or a line break
  Comma,         // a comma in a weight of pounds
};

// True for the pages whose weight column is pounds (2 to 5).
bool weightColumnIsPounds(int page);

StationEntryCheck checkStationEntry(const QString& text, StationColumn column, int page);

// The message the page shows for a refused entry; empty for an acceptable one.
QString stationEntryMessage(StationEntryCheck check);

}  // namespace xev
