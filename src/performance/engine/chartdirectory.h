// The chart directory of an aircraft: one 20-field record per chart naming its
// point file, its axes, its result unit, its curve families and the
// configuration (segment, runway condition, flap in degrees, ice option) it
// applies to; the file-name rule and the matching of a record to a result row.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "performance/engine/chartconstants.h"

namespace xev {

class DataFiles;

// Segment value of a record that applies to every flight segment.
inline constexpr int kAnySegment = 3;

struct CurveFamilies {
  QString majorName;  // empty: no curve families
  QString minorName;  // empty: no minor family
};

// One directory record, fields in file order after the record prefix.
struct ChartDirRecord {
  QString DirChartNo;
  QString DirACId;
  QString DirChartName;
  QString DirRef;
  std::array<QString, kChartAxisCount> DirParam;  // DirParam1..DirParam8
  QString DirText;
  QString DirValue;
  int DirSegment = 0;
  int DirRwyCond = 0;
  int DirFlap = 0;
  int DirIce = 0;

  // ChartNum: the chart number rounded to a whole number (halves to even);
  // -1 when the field holds no usable number.
  int chartNum() const;
  // The numeric value of DirRef as written (the obstacle charts use it as is).
  double DirRefValue() const;
  // The step count: DirRef, or, when that is 0, the number of the last of
  // axes 2..8 not named "<none>" less one (0 when all are "<none>").
  double stepCount() const;
  CurveFamilies families() const;
};

// Curve families declared by a directory text: "[Major]" optionally followed
// at once by "{Minor}"; a text not beginning with "[" declares none.
CurveFamilies parseCurveFamilies(const QString& DirValue);

// Step count derived from the axis names (axes 1..8).
int stepCountFromAxes(const std::array<QString, kChartAxisCount>& axes);

// The configuration a result row is computed for.
struct ChartConfiguration {
  QString acType;       // ACType(CurrentAC)
  int segment = 0;      // 0 takeoff, 1 in flight, 2 landing
  int rwyCondIndex = 0;
  int iceIndex = 0;
  QString flapText;     // FlapList(FlapIndex), compared by its number
};

// True when the record belongs to the row named rowName in this
// configuration (name and aircraft id exact; segment equal or "any").
bool recordMatchesRow(const ChartDirRecord& rec, const QString& rowName,
                      const ChartConfiguration& config);

// The same test for every record of a directory, the configuration's flap
// text read as a number once instead of once per record. Holds references to
// the row name and the configuration.
class RecordMatcher {
 public:
  RecordMatcher(const QString& rowName, const ChartConfiguration& config);
  bool operator()(const ChartDirRecord& rec) const;

 private:
  const QString& rowName_;
  const ChartConfiguration& config_;
  bool flapReadable_ = false;  // false: a flap text beyond any number matches no record
  double flap_ = 0;
};

struct ChartDirectory {
  std::vector<ChartDirRecord> records;  // file order
  bool found = false;    // the file could be opened
  bool damaged = false;  // a record was cut short, no chart record, or not one line
  QString path;
  QString damage;        // "record 4: its flap holds ..." when damaged
  // Found, read whole and holding a record: charts may be chosen from it.
  bool usable() const;

  // The first record of the row (the row lookup's choice), or nullptr.
  const ChartDirRecord* firstMatch(const QString& rowName, const ChartConfiguration& config) const;
  // Every record of the row, in file order (the slot builder reads them all).
  std::vector<const ChartDirRecord*> allMatches(const QString& rowName,
                                                const ChartConfiguration& config) const;
};

// Name of the chart directory: "XEVCharts_<type>.qtz" with an aircraft list,
// else "XEVCharts_<index>.qtz" for an aircraft other than the first, else
// "XEVCharts.qtz".
QString chartDirectoryFileName(bool haveACInfo, int currentAC, const QString& acType);

// True when the aircraft folder holds "XEVCharts.qtz" or "XEVCharts_<type>.qtz".
bool aircraftHasCharts(const QString& acFolder, const QString& acType);

// Reads the directory through the data-file layer (channel 5, comment items
// skipped). A missing file gives an empty directory with found = false. A
// record is one line of 20 fields, its chart number, step count, segment,
// runway condition, flap and ice option numbers; the reading stops at the
// first line that is not one, keeping the records before it, and marks the
// directory damaged.
ChartDirectory readChartDirectory(DataFiles& files, const QString& fileName);

// What the crew is told of a directory found but not usable (damaged, or
// holding no chart), naming it; empty for a usable or missing one.
QString unusableDirectoryMessage(const ChartDirectory& dir);

}  // namespace xev
