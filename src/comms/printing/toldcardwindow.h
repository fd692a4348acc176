// Print on the performance pages: the takeoff/landing card made from the
// pages' boxes and keys as they stand and the performance results grid.
#pragma once
#include "comms/printing/toldcard.h"

namespace xev {

struct CommsPages;

// The card as the window shows it now.
ToldCard toldCardFromWindow(const CommsPages& pages);
// Prints the card; false when it did not print (the crew was told why).
bool PrintTOLDCard(const CommsPages& pages);

}  // namespace xev
