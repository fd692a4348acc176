// Moving the current aircraft's station table between memory and its
// definition file, each way ending with the choice of the season's standard
// passenger weights.
#pragma once

namespace xev {

struct WeightBalancePages;

// 0 loads the table of the current aircraft (with the seat-row count of its
// layout when it has a seat map); any other value saves it. Errors are
// handled here: a missing or unreadable file loads as an empty table. A save
// that cannot be written is reported to the crew, naming the file, and the
// file on disk stays as it was; returns false then.
bool wbsettings(WeightBalancePages& p, int whichone);

}  // namespace xev
