// The aircraft's weight-and-balance definition file XEV_AC_<aircraft>.qtz:
// 40 records, one per station slot 1..40, each a key (group letter and the
// station's number in its group), a name, a weight and an arm, all text.
// Loading fills the station table from it; saving writes the table back.
#pragma once
#include <QString>
#include <optional>

#include "datafiles/unreadablefiles.h"
#include "weightbalance/stationtable.h"

namespace xev {

class DataFiles;

// The aircraft part of a per-aircraft file name: the aircraft's name when the
// aircraft list exists (HaveACInfo 1), else its number in the format "#"
// (aircraft 0 gives an empty part, as it always has). No value when the name
// may not become part of a file name (see isSafeFileNamePart): nothing is
// then read or written under it.
std::optional<QString> aircraftFileKey(const QString& acName, int currentAC, int haveACInfo);

// "XEV_AC_" & key & ".qtz"; no value when the key is refused.
std::optional<QString> definitionFileName(const QString& acName, int currentAC, int haveACInfo);

// The slot a record key names: its letter (exact case) picks the group, the
// leading number of the rest, rounded half to even, the station in it.
// No value for a letter of no group or a number outside its group, so that
// such a record can never land on another station's slot.
std::optional<int> stationSlotForKey(const QString& key);
// The key of a slot 1..40: "P1".."P10", "F1".."F5", "B1".."B5", "W1".."W5",
// "C1".."C10", "V1".."V5".
QString stationKeyForSlot(int slot);

struct StationRecord {
  QString key, name, weight, arm;
};

// Stores one record in the table. Old caption rows of the runway-condition
// group (C1..C6 named "...Left" or "...Right") are converted to today's
// captions first. A record whose key names no slot is skipped; returns
// whether it was stored.
bool placeStationRecord(StationTable& table, const StationRecord& record);

struct DefinitionLoad {
  bool opened = false;   // the file was there and could be read
  bool damaged = false;  // a record was cut short or unreadable; the reading stopped there
  int placed = 0;        // records stored
  int skipped = 0;       // records whose key names no station
  QString path;          // the file read, or looked for
  // The file is there but could not be opened (no rights to it, a folder in
  // its place): the system's words for why; empty otherwise.
  QString cannotBeRead;
};

// Empties the whole table, then fills it from the definition file through
// the data-file layer (its folder is the one StripJunk takes for the name).
// A missing file leaves the table empty, as does one that is there but
// cannot be read. A record cut short by the end of the file or by damage is
// not stored, nor is a last record whose file broke off inside a quoted
// field. A file read is one a save may replace again (UnreadableFiles).
DefinitionLoad loadDefinition(DataFiles& files, const QString& fileName, StationTable& table);

// The definition file is read at start-up, when an aircraft is saved as the
// current one and when Setup opens: one that could not be read is kept
// from saves until it has been.
Rereading definitionRereading();

// Why a definition just loaded cannot be used for a trip's weights and CG:
// the file missing or not to be read, a record cut short or naming no station (random bytes,
// junk), no basic weight with its arm and no maximum takeoff weight (a file
// cut before its weight records, or empty), or a value the set-up pages
// would refuse (stationTableEntryProblem). None when it can be used. Every
// message names the file.
std::optional<QString> definitionProblem(const QString& fileName, const DefinitionLoad& load,
                                         const StationTable& table);
// The same test for a table just written whole to `fileName`.
std::optional<QString> definitionTableProblem(const QString& fileName, const StationTable& table);
// The test of the table in memory, as the set-up pages leave it keystroke by
// keystroke: a value they refuse, or no basic weight with its arm and
// maximum takeoff weight. None when a trip can be computed from it.
std::optional<QString> definitionEntryProblem(const StationTable& table);

// The aircraft values V2..V4 (slots 37..39) as the numbers they start with
// ("12.50 kt" becomes "12.5", an empty text "0"), as the station page keeps
// them before every save. A value too large to read stays as it is.
void keepAircraftValuesAsNumbers(StationTable& table);

// The file's text: 40 records in slot order, every field quoted.
QString definitionFileText(const StationTable& table);

}  // namespace xev
