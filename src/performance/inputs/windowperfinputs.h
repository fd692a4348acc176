// What the performance engine reads from the window: the current aircraft,
// the weather and departure pages' entries, and the trip's weights and the
// station table of the weight and balance.
#pragma once
#include <QString>
#include <optional>

#include "performance/engine/perfinputs.h"

namespace xev {

struct PerfPages;

PerfInputs perfInputs(const PerfPages& pages);

// What keeps the station table's set-up values from the performance: one of
// the values it reads (basic, maximum takeoff and landing weights, number of
// engines, LEMAC, MAC) that the set-up pages hold refused, typed but not
// saved. None when every one can be read.
std::optional<QString> perfSetUpProblem(const PerfPages& pages);

}  // namespace xev
