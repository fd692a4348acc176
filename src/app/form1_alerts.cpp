// The WARNING lamp and its pop-up: CheckAlerts turns the alert state into the
// lamp colour and the pop-up's lines; a click on the lamp (or on the open
// pop-up) opens or closes the pop-up.
#include "app/alertlamp.h"
#include "app/alertpopuppage.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "weightbalance/weightbalancefeature.h"
#include "performance/inputs/performancefeature.h"
#include "performance/inputs/perfresultspage.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"

namespace xev {

void Form1::CheckAlerts() {
  // The performance figures against the aircraft, its loading and the
  // inputs as they are now: the alert line and the results page say when
  // they no longer answer for them.
  const PerfCurrency currency = performanceCurrency();
  const AlertReading r = readAlerts(st.shell.WBAlert, st.shell.PerfAlert, !currency.current());
  if (r.wbLine) alertPage->AlertMessage[0]->setText(*r.wbLine);
  alertPage->AlertMessage[1]->setText(r.perfLine);
  setForeColor(Warning, r.lamp);
  if (PerfResultsPage* results = performance->perfResultsPage.ifBuilt())
    results->showCurrency(notCurrentText(currency), performance->typedWeightWarning(),
                          performance->weightsUsedNote());
}

void Form1::Warning_Click() {
  const VbColor lamp = foreColor(Warning);
  if (lamp == kLampRed || lamp == kLampYellow) {
    if (alertPage->AlertFrame->isHidden()) {
      alertPage->popUp();
    } else {
      alertPage->AlertFrame->hide();
      // A yellow alert counts as seen until the next CheckAlerts.
      if (lamp != kLampRed) setForeColor(Warning, RGB(0, 0, 0));
    }
  }
  // A widened window shows the load sheet (Form2) beside the head; a click on
  // the lamp brings it to the front.
  if (windowWidthTwips() > st.layout.NormalWidth)
    if (LoadSheet* sheet = weightBalance->madeLoadSheet()) sheet->raise();
}

}  // namespace xev
