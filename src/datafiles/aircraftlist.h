// The aircraft list ACInfo.qtz: up to 31 aircraft, each a name (usually the
// tail number), a type or chart id and a default flap setting, in file order;
// an aircraft's index is its position in the file. Also the line each
// aircraft shows in the selection list.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "datafiles/channel.h"
#include "platform/vberror.h"

namespace xev {

inline constexpr int kMaxListedAircraft = 31;
// Without an aircraft list the selection offers this many empty entries.
inline constexpr int kEmptyListEntries = 6;

struct AircraftEntry {
  QString name;  // ACName
  QString type;  // ACType
  QString flap;  // ACFlap
  // A record that is no aircraft: it keeps its place (so every aircraft
  // after it keeps its index), but it is not listed and cannot be chosen.
  bool refused = false;
};

// What an aircraft list gave.
struct AircraftListRead {
  // One entry per record, in file order, the aircraft's index being its
  // position. Records are read line by line: a record that is no aircraft
  // (cut short, a field more or less, a running number that is no number, a
  // name or type that cannot name a file: random bytes, junk) is a refused,
  // empty entry in its place, and the record after it is read as itself, so
  // that every aircraft keeps its index and a stored choice its aircraft (a
  // first record cut after its first field included). A record without a
  // name is kept: an empty place of the list. The running number is read
  // past, whatever it holds.
  std::vector<AircraftEntry> list;
  int refused = 0;      // records that are no aircraft
  QStringList refusedWhy;  // why each is no aircraft: "record 2: ..."
  // Aircraft listed whose default flap holds no number ("abc", "1e400"):
  // "record 2: its default flap holds ...". An empty flap is none given.
  QStringList flapWhy;
  bool opened = false;  // the channel held the list
};

// Reads the records of an aircraft list opened by StripJunk (the channel is
// stepped back onto the separator here, per the many-records protocol) until
// end of file or 31 aircraft. A channel that is not open (the list could not
// be opened) reports error 52 to `onError` once and gives no entries.
AircraftListRead readAircraftList(Channel& ch, const std::function<void(const VbError&)>& onError);

// The one message start-up shows for a list that cannot be read whole
// (`path` names the file): records that are no aircraft, or no aircraft at
// all, and default flaps that hold no number. None for a list read whole.
std::optional<QString> aircraftListProblem(const AircraftListRead& read, const QString& path);

// The selection-list line: the name, two tabs when the name is shorter than
// 10 characters (one otherwise), then "( ", the type and " )".
QString aircraftListLine(const QString& name, const QString& type);

// The line of an entry offered when there is no aircraft list: one tab, then
// "(  )" (empty name and type).
QString emptyAircraftListLine();

// The current aircraft's data folder: the data folder and the aircraft type
// when per-aircraft folders are on ("YES" in any letter case), else the data
// folder itself. A type that is not a safe file-name part (a separator, "..")
// names no folder: the data folder is used.
QString aircraftFolder(const QString& dataFolder, const QString& perACFolders, const QString& type);

}  // namespace xev
