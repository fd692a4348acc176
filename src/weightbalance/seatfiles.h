// The seat files of an aircraft and their reading: the layout XEVSO_, the
// seat arms XEVSA_ (whose presence gives the aircraft a seat map), the
// assignments XEVSD_ (written by the program) and the removable seats'
// arms XEVXA_ and weights XEVXW_. All share one record layout: row 0..25,
// row label, four cells.
#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "datafiles/unreadablefiles.h"
#include "weightbalance/seatmap.h"

namespace xev {

class DataFiles;

// The aircraft part of the name is the aircraft's name when the aircraft
// list exists, else its number (the assignment and removable-seat files are
// always named by the aircraft's name). No value when the name may not
// become part of a file name.
std::optional<QString> seatLayoutFileName(const QString& acName, int currentAC, int haveACInfo);
std::optional<QString> seatArmFileName(const QString& acName, int currentAC, int haveACInfo);
std::optional<QString> seatAssignmentFileName(const QString& acName);
// The assignments are read whenever the seat map opens: a file that could
// not be read is kept from saves until it has been.
Rereading seatAssignmentRereading();
std::optional<QString> removableSeatArmFileName(const QString& acName);
std::optional<QString> removableSeatWeightFileName(const QString& acName);

// The seat-map test: a seat-arm file named by the aircraft's name or by its
// number lies in the data folder, where the seat files are read from.
bool hasSeatMap(const QString& dataFolder, const QString& acName, int currentAC);
// The trip pages' seat-map test, in its order: the seat-arm file named by the
// aircraft's name in the data folder, then in the aircraft folder, then
// named by its number in the aircraft folder.
bool hasTripSeatMap(const QString& dataFolder, const QString& acFolder, const QString& acName, int currentAC);

struct SeatFileRead {
  bool opened = false;
  QString path;
  std::vector<SeatRowRecord> records;  // the good records, in file order
  // The row text of the first record whose row is not a whole number 0..25
  // (such records are not in `records`); empty when there was none.
  std::optional<QString> badRow;
  // The file ended inside a record, or broke off inside a quoted field of
  // its last one; that record is not in `records`.
  bool cutShort = false;
};

// Reads every record of a seat file through the data-file layer (the folder
// is the one StripJunk takes for the name; `channel` is the file kind's).
SeatFileRead readSeatFile(DataFiles& files, const QString& fileName, int channel);

// The row number of a record: a whole number 0..25 written as a number
// ("3", " 3", "3.0"); no value otherwise.
std::optional<int> seatRowNumber(const QString& text);

}  // namespace xev
