// Print on the performance pages: the takeoff/landing card of the kept
// computation, its results and the conditions it was computed for.
#pragma once
#include <QDate>

#include "comms/printing/toldcard.h"

namespace xev {

struct CommsPages;
struct PerfComputation;

// The card of a computation, printed on `today`.
ToldCard toldCardOf(const PerfComputation& c, const QDate& today);
// Prints the card of the kept computation; false when it did not print (the
// crew was told why).
bool PrintTOLDCard(const CommsPages& pages);

}  // namespace xev
