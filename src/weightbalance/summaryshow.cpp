// The summary operation: the page and the load sheet shown with the loading
// in their order, the ten weight rows with their checks, and the way back.
#include <QLineEdit>

#include "ui/forecolor.h"
#include "platform/messagebox.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/paxsums.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"
#include "ui/services.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
constexpr VbColor kWithin = RGB(0, 128, 0), kOver = RGB(255, 0, 0);
}  // namespace

void SummaryPage::fshowCG() {
  WeightBalanceState& wb = p_.wb;
  // No totals or CG from a definition that is missing or damaged: every
  // weight would count as 0 and the CG be checked against no limits.
  if (!wb.definitionProblem.isEmpty()) {
    MsgBox(wb.definitionProblem, kOkOnly, QStringLiteral("W&B"));
    return;
  }
  // Nor from passengers that could not be counted (a damaged seat file).
  if (!p_.wb.pax.problem.isEmpty()) {
    MsgBox(p_.wb.pax.problem + QStringLiteral(" The weight and balance cannot be computed."), kOkOnly,
           QStringLiteral("W&B"));
    return;
  }
  // 1. The browser pane would lie over the page.
  p_.browser.close();
  // 2. The title names the aircraft on both forms.
  const QString title = QStringLiteral("Weight and Balance for ") + p_.shell.common().aircraft.currentName();
  c.setCaption(title);
  Form2->c.setCaption(title);
  // 3. The load sheet beside the window.
  placeLoadSheet();
  // 4. A narrow window means the page is being opened: from now on the
  // loading's checks are the alert line's, this one's first. The envelope
  // follows the flap chosen on the configuration page, which no change of
  // the loading brings: it is read again as the page opens.
  if (!(p_.shell.windowWidthTwips() > p_.shell.common().layout.NormalWidth)) {
    recomputeLoading(p_);
    wb.loadingReviewed = true;
    p_.shell.common().shell.WBAlert = wb.loading.usable ? wb.loading.alerts : std::array<int, 6>{};
    p_.shell.CheckAlerts();
    firstShow();
  } else {
    for (QWidget* w : {static_cast<QWidget*>(c.flightBox), static_cast<QWidget*>(c.crewBox),
                       static_cast<QWidget*>(c.Frame1[1])})
      w->update();
  }
  // 5. to 9. The loading on both forms.
  showLoading();
}

void SummaryPage::showLoading() {
  const WeightBalanceState& wb = p_.wb;
  // The envelope, on the pictures at their current size.
  p_.wb.plot = drawEnvelope(pictures(), wb.envelope, wb.envelope.problem);
  // The page in front of the station pages, which stay beneath it.
  c.WBFrame->raise();
  c.WBFrame->show();
  // The passenger row names the passengers aboard.
  const QString paxCaption = paxCountCaption(wb.pax.PaxCount);
  Form2->c.Label2[1]->setText(paxCaption);
  c.Label2[1]->setText(paxCaption);
  fillRows();
  CGTripWB();
  placeLogo();
}

void SummaryPage::fillRows() {
  const Loading& l = p_.wb.loading;
  for (int r = 0; r < kWeightRows; ++r) {
    const auto i = std::size_t(r);
    if (r == kBurnRow) {
      c.Text3->show();
      continue;
    }
    Form2->c.Label4[i]->setText(l.value[i]);
    c.Label4[i]->setText(l.value[i]);
    if (l.limit[i].isEmpty()) continue;
    Form2->c.Label7[i]->setText(l.limit[i]);
    c.Label7[i]->setText(l.limit[i]);
    // Only the page's values take the colour; the load sheet's keep theirs.
    setForeColor(c.Label4[i], l.withinLimit[i] ? kWithin : kOver);
  }
  c.Label4[kTakeoffRow]->setToolTip(l.takeoffProblem);
  c.Label4[kLandingRow]->setToolTip(l.landingProblem);
  // The load sheet's burn row shows the burn as typed, "NA" until one is.
  Form2->c.Text3->setText(p_.wb.burnTyped ? p_.wb.burnText : QString::fromLatin1(kSheetBurnDesignText));
}

void SummaryPage::ExitWB() {
  c.WBFrame->hide();
  if (p_.stations) p_.stations->WBCalcFrame->show();
  p_.wb.WBSetupMode = 0;
}

}  // namespace xev
