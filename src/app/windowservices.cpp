// The window's answers to the services the features are handed.
#include "app/windowservices.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "app/aircraftselectpage.h"
#include "app/companyinfopage.h"
#include "app/form1.h"
#include "performance/inputs/pagereaders.h"
#include "performance/inputs/performancefeature.h"
#include "performance/inputs/perfresultspage.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev {

namespace {
// Which page a hidden browser completed: the portal's, or the version page.
constexpr int kPortalReader = 1;
constexpr int kVersionReader = 2;
}  // namespace

void WindowServices::show() {
  f_.MainMenuAppear();
  f_.ResetMainButtons();
}

void WindowServices::hide() { f_.NewFirstFrame->hide(); }

void WindowServices::setPortalKeysEnabled(bool enabled) {
  for (QPushButton* key : {f_.AccessButton3, f_.Button2400, f_.Button2572}) key->setEnabled(enabled);
}

bool WindowServices::askPasswordFirst() { return f_.showPasswordPromptIfNeeded(); }
void WindowServices::openAircraftSetup() { f_.AccessButton1_Click(); }
void WindowServices::openDefaults() { f_.AccessButton2_Click(); }

QString WindowServices::entry(int index) const {
  const auto& boxes = f_.companyInfoPage->Text1;
  if (index < 0 || index >= int(boxes.size())) return {};
  const QLineEdit* box = boxes[std::size_t(index)];
  return box ? box->text() : QString();
}

bool WindowServices::save() { return f_.CompanyInfoSave(); }
bool WindowServices::saveCompanySettings() { return f_.SaveCompany(); }

std::array<QLineEdit*, 6> WindowServices::lendToSummary() {
  const auto& boxes = f_.companyInfoPage->Text1;
  return {boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5]};
}

void WindowServices::giveFocusBack() {
  const int i = f_.st.shell.FocusIndex;
  if (i >= 0 && i < f_.controls.count() && f_.controls.at(i).widget) f_.controls.at(i).widget->setFocus();
}

void WindowServices::recordFocus(const QWidget* box) {
  const int i = f_.controls.indexOf(box);
  f_.st.shell.FocusIndex = i;
  if (i >= 0) f_.boxSelected(f_.controls.at(i).widget);
}

void WindowServices::showAgain() {
  QFrame* results = f_.performance->perfResultsPage->PerfFrame;
  results->raise();
  results->show();
}
bool WindowServices::inFront() const {
  const PerfResultsPage* results = f_.performance->perfResultsPage.ifBuilt();
  return results && isInFront(results->PerfFrame);
}

QString WindowServices::airportId() const { return f_.performance->cardEntries().airportId; }

void WindowServices::readPortalPage() { f_.performance->pageReaders->FillLabel(kPortalReader); }
void WindowServices::readVersionPage() { f_.performance->pageReaders->FillLabel(kVersionReader); }

void WindowServices::hideSheet() {
  if (LoadSheet* sheet = f_.weightBalance ? f_.weightBalance->madeLoadSheet() : nullptr) sheet->hide();
}

bool WindowServices::weightBalanceShown() const { return f_.controls.shown("WBCalcFrame"); }
bool WindowServices::departureShown() const { return f_.performance->departureShown(); }

int WindowServices::listedAircraft() const {
  // The places of the list up to its last row: a record refused as no
  // aircraft keeps its place (an empty one) without a row.
  const QListWidget* list = f_.aircraftSelectPage->List2;
  if (!list) return 0;
  int places = list->count();
  for (int row = 0; row < list->count(); ++row)
    places = std::max(places, aircraftIndexOf(list, row) + 1);
  return places;
}

}  // namespace xev
