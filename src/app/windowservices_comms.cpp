#include "app/windowservices_comms.h"

#include <QPushButton>

#include "app/companyinfopage.h"
#include "app/form1.h"
#include "performance/inputs/performancefeature.h"
#include "performance/inputs/pagereaders.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev {

namespace {
// The page reader's modes for the hidden browsers' pages.
constexpr int kPortalReader = 1;
constexpr int kVersionReader = 2;
}  // namespace

void CommsWindowServices::show() {
  f_.MainMenuAppear();
  f_.ResetMainButtons();
}

void CommsWindowServices::hide() { f_.NewFirstFrame->hide(); }

void CommsWindowServices::setPortalKeysEnabled(bool enabled) {
  for (QPushButton* key : {f_.AccessButton3, f_.Button2400, f_.Button2572}) key->setEnabled(enabled);
}

bool CommsWindowServices::askPasswordFirst() { return f_.showPasswordPromptIfNeeded(); }
void CommsWindowServices::openAircraftSetup() { f_.AccessButton1_Click(); }
void CommsWindowServices::openDefaults() { f_.AccessButton2_Click(); }

QString CommsWindowServices::entry(int index) const {
  const QLineEdit* box = f_.companyInfoPage->Text1[std::size_t(index)];
  return box ? box->text() : QString();
}

bool CommsWindowServices::save() { return f_.CompanyInfoSave(); }
bool CommsWindowServices::saveCompanySettings() { return f_.SaveCompany(); }

QString CommsWindowServices::airportId() const { return f_.performance->cardEntries().airportId; }

void CommsWindowServices::readPortalPage() { f_.performance->pageReaders->FillLabel(kPortalReader); }
void CommsWindowServices::readVersionPage() { f_.performance->pageReaders->FillLabel(kVersionReader); }

void CommsWindowServices::hideSheet() {
  if (LoadSheet* sheet = f_.weightBalance ? f_.weightBalance->madeLoadSheet() : nullptr) sheet->hide();
}

bool CommsWindowServices::weightBalanceShown() const { return f_.controls.shown("WBCalcFrame"); }
bool CommsWindowServices::departureShown() const { return f_.performance->departureShown(); }

void CommsWindowServices::recordFocus(const QWidget* box) { f_.st.shell.FocusIndex = f_.controls.indexOf(box); }

}  // namespace xev
