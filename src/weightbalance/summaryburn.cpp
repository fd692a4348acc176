// The en-route burn box of the summary page and the landing row it gives:
// each change of the burn, and each fill of the rows, gives the landing
// weight on the page and the load sheet, checks it against the maximum and
// the fuel there is to burn, sets the landing alert item and the landing
// weight the performance charts read; a change of the burn then draws the
// trip's CG points again. The arithmetic is the model's (landingcheck.h,
// tripcg.h).
#include <QLineEdit>

#include "ui/forecolor.h"
#include "datafiles/recordwriter.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "weightbalance/landingcheck.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tripcg.h"
#include "weightbalance/weightentry.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
constexpr int kFuelOnBoardRow = 4, kTaxiRow = 6;
constexpr int kLandingAlert = 3;
constexpr int kAlertWithin = 1, kAlertOutOfLimits = 10;
constexpr VbColor kOutOfLimits = RGB(255, 0, 0), kWithinLimits = RGB(0, 128, 0);

// The burn is pounds of fuel, typed as a weight is: digits with at most one
// decimal place, no more than the weight rule's five whole digits. Anything
// else (letters, a sign, an exponent, a fraction sign, an emoji, a control
// character) would be read as some other burn, or as none.
QString burnRefusal(const QString& text) {
  if (breaksRecord(text)) return QStringLiteral("The burn cannot hold a double quote or a line break.");
  switch (checkWeightEntry(text)) {
    case WeightEntryCheck::Acceptable: return QString();
    case WeightEntryCheck::Comma:
      return QStringLiteral("Type the en-route burn in pounds without a comma: 1500, not 1,500.");
    case WeightEntryCheck::Refused: break;
  }
  if (text.trimmed().startsWith(QLatin1Char('-'))) return negativeBurnText() + QLatin1Char('.');
  return QStringLiteral("The en-route burn must be a number of pounds: digits only, with at most one decimal "
                        "place, up to 99999.");
}
}  // namespace

void SummaryPage::connectBurnBox() {
  QLineEdit* box = c.Text3;
  lastGoodBurn_ = box->text();
  QObject::connect(box, &QLineEdit::textChanged, box, [this, box](const QString& text) {
    const QString refusal = burnRefusal(text);
    if (!refusal.isEmpty()) {
      const QSignalBlocker quiet(box);
      box->setText(lastGoodBurn_);
      MsgBox(refusal);
      return;
    }
    lastGoodBurn_ = text;
    // A fault of one keystroke's cycle goes no further than that keystroke.
    resumeNext([&] { Text3_Change(); });
  });
}

void SummaryPage::forgetBurn() {
  const QSignalBlocker quietPage(c.Text3), quietSheet(Form2->c.Text3);
  c.Text3->setText(kPageBurnDesignText);
  Form2->c.Text3->setText(kSheetBurnDesignText);
  lastGoodBurn_ = c.Text3->text();
  noLandingNote_.clear();
}

void SummaryPage::Text3_Change() {
  // The load sheet shows the entry as typed, even while it is hidden.
  Form2->c.Text3->setText(c.Text3->text());
  showLandingRow();
  CGTripWB();
}

void SummaryPage::showLandingRow() {
  const WeightBalanceState& wb = p_.wb;
  const QString typed = c.Text3->text();
  LandingInputs in;
  in.PersonStationWeight = wb.totals.PersonStationWeight;
  in.RemovedSeatWeight = wb.pax.RemovedSeatWeight;
  in.PaxWeight = wb.totals.PaxWeight;
  in.BagWeight = wb.totals.BagsWgt;
  in.FuelLoadWgt = wb.totals.FuelLoadWgt;
  in.basicWeight = wb.stations.StaWgt[stationslot::BasicWeight];
  in.taxiFuel = wb.stations.StaWgt[stationslot::TaxiFuel];
  in.maxLanding = wb.stations.StaWgt[stationslot::MaxLanding];
  // The landing row, the summary's row 9 and the landing CG take one burn:
  // the box's value in whole pounds.
  in.burn = Format(burnValue(typed).pounds, u"0");
  in.fuelOnBoard = c.Label4[kFuelOnBoardRow]->text();
  in.taxiBurn = c.Label4[kTaxiRow]->text();
  const LandingResult r = landingCheck(in);
  noLandingNote_ = r.noLanding;

  Form2->c.Label4[kLandingRow]->setText(r.landing);
  Form2->c.Label7[kLandingRow]->setText(r.maxLanding);
  c.Label4[kLandingRow]->setText(r.landing);
  c.Label4[kLandingRow]->setToolTip(r.noLanding);
  // No landing weight: the landing charts take their own default, as before
  // any burn was typed.
  p_.setLandingWgt(r.LandingWgt);
  c.Label7[kLandingRow]->setText(r.maxLanding);
  // Only the page's landing weight takes the colour; the load sheet's keeps its own.
  setForeColor(c.Label4[kLandingRow], r.outOfLimits ? kOutOfLimits : kWithinLimits);
  p_.shell.common().shell.WBAlert[kLandingAlert] = r.outOfLimits ? kAlertOutOfLimits : kAlertWithin;
  p_.shell.CheckAlerts();
}

}  // namespace xev
