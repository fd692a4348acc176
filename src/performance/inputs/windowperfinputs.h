// What the performance engine reads from the window: the current aircraft,
// the weather and departure pages' entries, and the trip's weights and the
// station table of the weight and balance.
#pragma once
#include "performance/engine/perfinputs.h"

namespace xev {

struct PerfPages;

PerfInputs perfInputs(const PerfPages& pages);

}  // namespace xev
