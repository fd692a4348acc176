// The WARNING lamp and its pop-up: CheckAlerts turns the alert state into the
// lamp colour and the pop-up's lines; a click on the lamp (or on the open
// pop-up) opens or closes the pop-up.
#include "app/alertlamp.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "platform/twips.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"

namespace xev {

namespace {
// The pop-up is centred in the screen area at design size; these constants
// are not scaled with the layout.
constexpr int kAlertAreaWidth = 5550, kAlertAreaLeft = 1140;
constexpr int kAlertAreaHeight = 3780, kAlertAreaTop = 780;
}  // namespace

void Form1::CheckAlerts() {
  const AlertReading r = readAlerts(st.shell.WBAlert, st.shell.PerfAlert);
  if (r.wbLine) AlertMessage[0]->setText(*r.wbLine);
  AlertMessage[1]->setText(r.perfLine);
  setForeColor(Warning, r.lamp);
}

void Form1::Warning_Click() {
  const VbColor lamp = foreColor(Warning);
  if (lamp == kLampRed || lamp == kLampYellow) {
    if (AlertFrame->isHidden()) {
      const int tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
      const double left = (kAlertAreaWidth - double(AlertFrame->width()) * tx) / 2 + kAlertAreaLeft;
      const double top = (kAlertAreaHeight - double(AlertFrame->height()) * ty) / 2 + kAlertAreaTop;
      AlertFrame->move(twipsToPixels(left, tx), twipsToPixels(top, ty));
      AlertFrame->show();
      AlertFrame->raise();
    } else {
      AlertFrame->hide();
      // A yellow alert counts as seen until the next CheckAlerts.
      if (lamp != kLampRed) setForeColor(Warning, RGB(0, 0, 0));
    }
  }
  // A widened window shows the load sheet (Form2) beside the head; a click on
  // the lamp brings it to the front.
  if (windowWidthTwips() > st.layout.NormalWidth) summaryPage->Form2->raise();
}

void Form1::AlertFrame_Click() { Warning_Click(); }

}  // namespace xev
