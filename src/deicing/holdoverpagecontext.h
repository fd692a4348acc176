// What the three holdover pages are built with: the shell they are shown in,
// the data files their tables come from, the holdover keys they share, and
// one another (the window fills in the pages as it builds them).
#pragma once

namespace xev {

class DataFiles;
class Shell;
struct HoldoverState;
class HoldoverInputPage;
class HoldoverResultPage;
class HoldoverSeasonPage;

struct HoldoverPages {
  Shell& shell;
  DataFiles& files;
  HoldoverState& keys;
  HoldoverInputPage* input = nullptr;
  HoldoverResultPage* result = nullptr;
  HoldoverSeasonPage* season = nullptr;
};

}  // namespace xev
