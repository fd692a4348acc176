// The en-route burn box of the summary page: a burn that can be read as a
// number of pounds becomes the loading's burn, which gives the landing
// weight, its checks and the landing CG (loading.h); one that cannot is
// refused at entry.
#include <QLineEdit>

#include "datafiles/recordwriter.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"
#include "weightbalance/landingcheck.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tripcg.h"
#include "weightbalance/weightentry.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {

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
  p_.wb.burnText = c.Text3->text();
  p_.wb.burnTyped = false;
}

void SummaryPage::Text3_Change() {
  WeightBalanceState& wb = p_.wb;
  wb.burnText = c.Text3->text();
  wb.burnTyped = true;
  // The load sheet shows the entry as typed, even while it is hidden.
  Form2->c.Text3->setText(wb.burnText);
  // The landing weight, its checks and the CG points follow the burn, on
  // this page and wherever else the loading is read.
  recomputeLoading(p_);
}

}  // namespace xev
