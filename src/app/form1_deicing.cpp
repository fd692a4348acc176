// The holdover pages' launcher in the window: the main menu's "Hold Over
// Time" asks the holdover feature, which builds its pages when first needed.
#include "app/form1.h"

namespace xev {

void Form1::HOTCalculate_Click() { holdover.HOTCalculate_Click(); }

}  // namespace xev
