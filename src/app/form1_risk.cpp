// The risk assessment's launchers in the window: the main menu's "Risk
// Assess" and the Risk Report key (also opened once the settings password is
// given) ask the risk feature, which builds its pages when first needed.
#include "app/form1.h"

namespace xev {

void Form1::RiskButton_Click() { risk.RiskButton_Click(); }
void Form1::RiskReport() { risk.RiskReport(); }

}  // namespace xev
