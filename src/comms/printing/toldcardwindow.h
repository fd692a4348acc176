// Print on the performance pages: the takeoff/landing card made from the
// pages' boxes and keys as they stand and the performance results grid.
#pragma once
#include "comms/printing/toldcard.h"

namespace xev {

class Form1;

// The card as the window shows it now.
ToldCard toldCardFromWindow(Form1& f);
// Prints the card; false when it did not print (the crew was told why).
bool PrintTOLDCard(Form1& f);

}  // namespace xev
