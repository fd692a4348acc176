// The window's side of the weight and balance's services.
#include "app/windowservices_weightbalance.h"

#include <QPushButton>

#include "app/companyinfopage.h"
#include "app/form1.h"
#include "comms/commspagecontext.h"
#include "comms/mailsetuppage.h"
#include "comms/resultdocument.h"
#include "comms/resultmailer.h"
#include "comms/webbrowserpane.h"
#include "performance/inputs/performancefeature.h"
#include "performance/inputs/perfresultspage.h"
#include "platform/webpane.h"

namespace xev {

void WeightBalanceWindow::show() {
  f_.MainMenuAppear();
  f_.ResetMainButtons();
}

void WeightBalanceWindow::hide() { f_.NewFirstFrame->hide(); }

void WeightBalanceWindow::setPortalKeysEnabled(bool enabled) {
  for (QPushButton* key : {f_.AccessButton3, f_.Button2400, f_.Button2572}) key->setEnabled(enabled);
}

bool WeightBalanceWindow::askPasswordFirst() { return f_.showPasswordPromptIfNeeded(); }
void WeightBalanceWindow::openAircraftSetup() { f_.AccessButton1_Click(); }
void WeightBalanceWindow::openDefaults() { f_.AccessButton2_Click(); }

std::array<QLineEdit*, 6> WeightBalanceWindow::lendToSummary() {
  const auto& boxes = f_.companyInfoPage->Text1;
  return {boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5]};
}

void WeightBalanceWindow::showAgain() { f_.performance->perfResultsPage->PerfFrame->show(); }

}  // namespace xev
