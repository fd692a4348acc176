// The summary operation: the page and the load sheet filled in their order,
// the ten weight rows checked against their limits, and the way back.
#include <QLineEdit>

#include "ui/forecolor.h"
#include "platform/messagebox.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/summaryrows.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
constexpr VbColor kWithin = RGB(0, 128, 0), kOver = RGB(255, 0, 0);
// Alert items 0..3 follow the limited rows 3, 5, 7 and 9.
int alertItemOf(int row) { return (row - 3) / 2; }
}  // namespace

void SummaryPage::fshowCG() {
  // No totals or CG from a definition that is missing or damaged: every
  // weight would count as 0 and the CG be checked against no limits.
  if (!p_.wb.definitionProblem.isEmpty()) {
    MsgBox(p_.wb.definitionProblem, kOkOnly, QStringLiteral("W&B"));
    return;
  }
  // Nor from passengers that could not be counted (a damaged seat file).
  if (!p_.wb.pax.problem.isEmpty()) {
    MsgBox(p_.wb.pax.problem + QStringLiteral(" The weight and balance cannot be computed."), kOkOnly,
           QStringLiteral("W&B"));
    return;
  }
  // 1. The browser pane would lie over the page.
  p_.hideBrowser();
  // 2. The title names the aircraft on both forms.
  const QString title = QStringLiteral("Weight and Balance for ") + p_.shell.common().aircraft.currentName();
  c.setCaption(title);
  Form2->c.setCaption(title);
  // 3. The load sheet beside the window.
  placeLoadSheet();
  // 4. A narrow window means the page is being opened.
  if (!(p_.shell.windowWidthTwips() > p_.shell.common().layout.NormalWidth)) {
    p_.shell.common().shell.WBAlert.fill(0);
    p_.shell.CheckAlerts();
    firstShow();
  } else {
    for (QWidget* w : {static_cast<QWidget*>(c.flightBox), static_cast<QWidget*>(c.crewBox),
                       static_cast<QWidget*>(c.Frame1[1])})
      w->update();
  }
  // 5. The envelope, on the pictures at their current size.
  loadAndDrawEnvelope();
  // 6. The page in front of the station pages, which stay beneath it.
  c.WBFrame->raise();
  c.WBFrame->show();
  // 7. The ten rows, 8. the trip's CG points, 9. the logo.
  fillRows();
  CGTripWB();
  placeLogo();
}

void SummaryPage::fillRows() {
  const WeightBalanceState& wb = p_.wb;
  RowInputs in;
  in.PaxWeight = wb.totals.PaxWeight;
  in.PersonStationWeight = wb.totals.PersonStationWeight;
  in.RemovedSeatWeight = wb.pax.RemovedSeatWeight;
  in.BagsWgt = wb.totals.BagsWgt;
  in.FuelLoadWgt = wb.totals.FuelLoadWgt;
  in.acType = p_.shell.common().aircraft.currentType();
  in.burnText = c.Text3->text();
  const SummaryRows rows = summaryRows(wb.stations, in);
  for (int r = 0; r < kWeightRows; ++r) {
    const auto i = std::size_t(r);
    if (r == kBurnRow) {
      c.Text3->show();
      continue;
    }
    // The landing row is the burn box's: the same weight, the same check
    // (the fuel there is to burn too) and the landing weight the
    // performance charts read, whichever changed last.
    if (r == kLandingRow) {
      showLandingRow();
      continue;
    }
    Form2->c.Label4[i]->setText(rows.value[i]);
    c.Label4[i]->setText(rows.value[i]);
    if (rows.limit[i].isEmpty()) continue;
    Form2->c.Label7[i]->setText(rows.limit[i]);
    c.Label7[i]->setText(rows.limit[i]);
    // The check reads the two texts as the crew sees them.
    const int alert = rowAlert(c.Label7[i]->text(), c.Label4[i]->text());
    setForeColor(c.Label4[i], alert == 1 ? kWithin : kOver);
    p_.shell.common().shell.WBAlert[std::size_t(alertItemOf(r))] = alert;
    p_.shell.CheckAlerts();
  }
}

void SummaryPage::ExitWB() {
  c.WBFrame->hide();
  if (QWidget* stations = p_.shell.controls.widget("WBCalcFrame")) stations->show();
  p_.wb.WBSetupMode = 0;
}

}  // namespace xev
