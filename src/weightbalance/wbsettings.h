// Moving the current aircraft's station table between memory and its
// definition file, each way ending with the choice of the season's standard
// passenger weights.
#pragma once
#include <QString>
#include <QStringList>

namespace xev {

struct WeightBalancePages;

// 0 loads the table of the current aircraft (with the seat-row count of its
// layout when it has a seat map); any other value saves it. Errors are
// handled here: a missing or unreadable file loads as an empty table. A save
// that cannot be written, or of a table holding a value the set-up pages
// refuse, is reported to the crew, naming the file or the value, and the
// file on disk stays as it was; returns false then.
bool wbsettings(WeightBalancePages& p, int whichone);

// What reading the current aircraft's definition again did to the trip's
// loading (the station weights of stationslot::isLoadingWeight).
struct DefinitionReread {
  // The definition read is the one the loading was entered over (the same
  // aircraft, its file unchanged): the loading stays as the crew entered it,
  // and only edits of the definition not saved are dropped.
  bool loadingKept = false;
  // Read for another aircraft than the loading's.
  bool anotherAircraft = false;
  QString fileName;          // the definition file read
  QString previousAircraft;  // the aircraft the loading was entered for
  // The crew's entries (weights that differed from the definition they were
  // entered over) that the definition's values replaced: "Wing Tanks 2500 lb",
  // with " (now 0 lb)" for the same aircraft's stations.
  QStringList replaced;
};

// The definition read again for a settings save or the "Setup" entry: the
// definition's values come from the file; the trip's loading stays when the
// file holds the definition it was entered over, and is the definition's
// otherwise (another aircraft, a file changed since).
DefinitionReread readDefinitionAgain(WeightBalancePages& p);

// What the crew is told of a reading that replaced entries of the loading,
// once: which, and why. `aircraftNow` is the aircraft read; `leftBehind`
// names what else of the previous aircraft's trip is no longer aboard (its
// passengers, its burn). Empty when nothing the crew entered was replaced.
QString definitionRereadNote(const DefinitionReread& r, const QString& aircraftNow, const QStringList& leftBehind = {});

// After an edit of the station table in memory: the definition cannot be
// used while its file could not, or while a value the set-up pages hold is
// no number in its range (WeightBalanceState::definitionProblem).
void refreshDefinitionProblem(WeightBalancePages& p);

}  // namespace xev
