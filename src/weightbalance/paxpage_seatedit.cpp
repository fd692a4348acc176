// The seat click: the seat map changes in the model (seatedit.h); the page
// redraws it, keeps the weight box ready for the next passenger of typed
// weight, and recomputes the passenger sums after every click.
#include "weightbalance/paxpage.h"
#include "platform/textentry.h"
#include "weightbalance/seatedit.h"
#include "weightbalance/weightentry.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
QString weightWantedMessage() {
  return QStringLiteral("Type the passenger's weight in pounds, then click the seat.");
}
}  // namespace

void PaxPage::ChangePaxSeat(int CurrentCol, int CurrentRow) {
  const SeatSelectors ticked{MalePax->isChecked(), FemalePax->isChecked(), ChildPax->isChecked(),
                             OtherPax->isChecked(), EmptyPax->isChecked()};
  // A refused weight places no one: the note naming it stays until the
  // crew corrects the box.
  if (ticked.OtherPax && weightEntry_->isRefused()) {
    ActualWgt->show();
    ActualWgt->setFocus();
    showNotes();
    return;
  }
  const SeatEditResult r = changePaxSeat(p_.wb.seats, CurrentCol, CurrentRow, ticked, ActualWgt->text());
  if (r.seatCell) {
    if (r.otherPlaced || r.weightWanted) {
      ActualWgt->show();
      ActualWgt->setFocus();
    }
    entryNote_ = r.weightWanted ? weightWantedMessage() : QString();
    if (r.weightOutOfRange) {
      entryNote_ = passengerWeightRefusal(ActualWgt->text()).value_or(QString());
      ActualWgt->show();
      ActualWgt->setFocus();
    }
    CreateLayout();
  }
  CalculatePaxMnt();
}

}  // namespace xev
