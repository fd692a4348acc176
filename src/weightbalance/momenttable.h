// A tank's fuel moment table <type>_Mnt<k>.qtz: (fuel weight in pounds,
// moment / 100) pairs in ascending order of weight, the last weight being
// the tank's capacity. The station totals, the trip path and the fuel
// loading page all take a tank's moment from it through momentAt.
#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "platform/vbtext.h"

namespace xev {

class DataFiles;

struct MomentPoint {
  Single weight = 0;  // pounds
  Single moment = 0;  // pound-inches (the file's value times 100)
};

struct MomentTable {
  QString fileName;    // "<type>_Mnt<k>.qtz", found or not
  bool found = false;  // the file was there and could be read
  // Why the table cannot be used, naming its file: its weights do not rise
  // from record to record, a weight is below 0, it holds fewer than two
  // records, or it is damaged (a record cut short, text where a number
  // belongs, a number beyond any Single). Empty when usable.
  QString problem;
  bool cutShort = false;  // the file broke off inside a record; the records before it are kept
  std::vector<MomentPoint> points;
  bool usable() const { return found && problem.isEmpty() && !points.empty(); }
  Single capacity() const { return points.empty() ? Single(0) : points.back().weight; }
};

// "<type>_Mnt<k>.qtz"; no value when the type may not become part of a file
// name (nothing is then read under it).
std::optional<QString> momentTableFileName(const QString& acType, int tank);

// Reads the table of tank k (1..3) of an aircraft type from the aircraft
// folder. A missing file gives found = false.
MomentTable loadMomentTable(DataFiles& files, const QString& acType, int tank);

// Checks the points read: at least two, the first weight 0 or more (an
// empty-tank record), then rising.
void checkMomentTable(MomentTable& table);

// Why a table gives no moment at all, naming its file: "XJ100_Mnt1.qtz is
// missing", or its problem. Empty for a usable table.
QString unusableTableText(const MomentTable& table);

enum class MomentLookup { Found, NoTable, AboveTable };

struct TankMomentResult {
  MomentLookup status = MomentLookup::NoTable;
  Single moment = 0;  // pound-inches; 0 unless Found
  bool known() const { return status == MomentLookup::Found; }
};

// The moment of `weight` pounds of fuel in the tank: the record's moment at
// a record's weight, else the straight line between the two records around
// it, its slope kept with its sign (a tank ahead of the datum has falling
// moments). Below the first record the line runs from an empty tank (0 lb,
// moment 0). Above the last record, or without a usable table, the moment is
// not known.
TankMomentResult momentAt(const MomentTable& table, Single weight);

}  // namespace xev
