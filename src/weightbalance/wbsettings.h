// Moving the current aircraft's station table between memory and its
// definition file, each way ending with the choice of the season's standard
// passenger weights.
#pragma once

namespace xev {

struct WeightBalancePages;

// 0 loads the table of the current aircraft (with the seat-row count of its
// layout when it has a seat map); any other value saves it. Errors are
// handled here: a missing or unreadable file loads as an empty table. A save
// that cannot be written, or of a table holding a value the set-up pages
// refuse, is reported to the crew, naming the file or the value, and the
// file on disk stays as it was; returns false then.
bool wbsettings(WeightBalancePages& p, int whichone);

// After an edit of the station table in memory: the definition cannot be
// used while its file could not, or while a value the set-up pages hold is
// no number in its range (WeightBalanceState::definitionProblem).
void refreshDefinitionProblem(WeightBalancePages& p);

}  // namespace xev
