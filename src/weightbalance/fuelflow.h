// Cruise fuel-flow data of an aircraft: the Mach index, the flight-level index
// of each Mach and, per Mach and flight level, a table of fuel flow by ISA
// deviation and weight. Weights in pounds, fuel flow in pounds per hour, ISA
// deviations in degrees Celsius. The files are supplied with the aircraft and
// only read here.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "platform/vbtext.h"

namespace xev {

class DataFiles;

inline constexpr int kMachListSize = 11;         // MachName / MachCode 0..10
inline constexpr int kFlightLevelListSize = 21;  // FLName / FLCode 0..20
// The status the table readers leave for a weight outside the table.
inline constexpr int kReadStatusOutsideTable = -12;
// Fuel weighs 6.7 pounds per US gallon in every tankering sum, whatever the
// company's fuel type: kept as the tankering table has always used it.
inline constexpr double kTankeringPoundsPerGallon = 6.7;
// The bracket that stands for "no upper table weight", in pounds.
inline constexpr Single kNoUpperWeight = 999999;

// One record of an index or table file: the chart point layout. Each kind
// reads past the fields it ignores, whatever they hold.
struct FuelFlowRecord {
  Single x = 0;        // table: ISA deviation, deg C
  Single y = 0;        // table: aircraft weight, lb
  Single z = 0;        // table: fuel flow, lb/h
  QString major;       // index: display name of the entry
  QString minor;       // index: file code of the entry
};

enum class FuelFlowFileStatus { Ok, Missing, Damaged };

struct FuelFlowFile {
  QString name;  // file name as looked for, e.g. "XJ100_FFindex.qtz"
  FuelFlowFileStatus status = FuelFlowFileStatus::Missing;
  std::vector<FuelFlowRecord> records;  // every whole record, in file order
  QString damage;                       // "record 3: its weight holds ..." when damaged
  bool usable() const { return status == FuelFlowFileStatus::Ok; }
};

QString machIndexFileName(const QString& acType);
QString flightLevelIndexFileName(const QString& acType, const QString& machCode);
QString fuelFlowTableFileName(const QString& acType, const QString& machCode, const QString& flCode);

// The two kinds of record: an index file (Mach or flight levels) uses only
// the two labels, a table file only X, Y and Z.
enum class FuelFlowKind { Index, Table };

// Reads one fuel-flow file of the aircraft type from the aircraft folder, on
// the channel of the type's name. A type that cannot be part of a file name
// gives a missing file; a file holding no record, or cut inside one (its
// last text left open included), or a table whose X, Y or Z holds no
// number, is damaged.
FuelFlowFile readFuelFlowFile(DataFiles& files, const QString& acType, const QString& fileName, FuelFlowKind kind);

// A list of display names and file codes filled from an index file. Entries
// beyond those read keep what an earlier fill left.
template <int N>
struct FuelFlowList {
  std::array<QString, N> Name;
  std::array<QString, N> Code;
};
using MachList = FuelFlowList<kMachListSize>;
using FlightLevelList = FuelFlowList<kFlightLevelListSize>;

// What a fill put into its list, for the combo box: the names read, in order.
struct IndexFill {
  QStringList names;
  int skippedCodes = 0;    // entries whose code could not name a file
  int beyondList = 0;      // entries that did not fit the list
};

// Fills the list from index 0 with the records of an index file. An entry
// whose code cannot be part of a file name is left out; entries beyond the
// list's size are not read.
template <int N>
IndexFill fillFuelFlowList(const FuelFlowFile& index, FuelFlowList<N>& list);

// First index whose name equals `text`, -1 when none (only the first `count`
// names are looked at).
template <int N>
int findFuelFlowEntry(const FuelFlowList<N>& list, const QString& text, int count = N);

// The ISA deviation a "Relative Temp" choice selects: "Normal ISA" "0",
// "Below Normal" "-10", "Warm" "10", "Hot" "20"; any other text keeps
// `previous`.
QString cruiseISADevFor(const QString& cruiseTemp, const QString& previous);

// Result of one lookup: the fuel flow (16-bit whole number, lb/h) and the
// read status (0, or kReadStatusOutsideTable).
struct FuelFlowLookup {
  int flow = 0;
  int ReadStatus = 0;
};

// The fuel flow at the takeoff weight (FFBase). Outside the table the value
// is still interpolated against the missing bracket (weight 0 and flow 0
// below, weight 999999 and flow 0 above) and the status is -12. Throws
// VbError(kErrOverflow) when the flow cannot be held as a 16-bit number.
FuelFlowLookup CalcFFMTOW(const std::vector<FuelFlowRecord>& table, const QString& CruiseISADev, double weight);

// The fuel flow at the takeoff weight plus tankered fuel (FFTankered). Above
// the table it is 0 with status -12; below it, interpolated from weight 0 and
// flow 0 with status -12.
FuelFlowLookup CalcFFTanker(const std::vector<FuelFlowRecord>& table, const QString& CruiseISADev, double weight);

// ---- template definitions ---------------------------------------------------

bool isUsableFuelFlowCode(const QString& code);

template <int N>
IndexFill fillFuelFlowList(const FuelFlowFile& index, FuelFlowList<N>& list) {
  IndexFill fill;
  int k = 0;
  for (const FuelFlowRecord& r : index.records) {
    if (!isUsableFuelFlowCode(r.minor)) {
      ++fill.skippedCodes;
      continue;
    }
    if (k >= N) {
      ++fill.beyondList;
      continue;
    }
    list.Name[std::size_t(k)] = r.major;
    list.Code[std::size_t(k)] = r.minor;
    fill.names << r.major;
    ++k;
  }
  return fill;
}

template <int N>
int findFuelFlowEntry(const FuelFlowList<N>& list, const QString& text, int count) {
  for (int k = 0; k < count && k < N; ++k)
    if (list.Name[std::size_t(k)] == text) return k;
  return -1;
}

}  // namespace xev
