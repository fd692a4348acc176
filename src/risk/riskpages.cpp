// The risk assessment in the window: its three pages, built when first
// needed, and the launchers of the trip-entry page (main menu "Risk Assess") and of
// the risk report page (the Risk Report key, behind the settings password).
#include "ui/designer.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "risk/riskreportspage.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400;
constexpr int kTripPageTop = 47000, kReportPageTop = 51500, kFratPageTop = 64000;  // twips
constexpr int kMakeDefaultKey = 15;
constexpr int kPendingRiskReports = 21;
const QString kTripProfile = QStringLiteral("A1B7");              // Main, Next
const QString kTripProfileWithReports = QStringLiteral("A1B7C2");  // and Risk Report
}  // namespace

void buildRiskPages(Designer& d, Form1& f) {
  auto* trip = new RiskPage(d, f, kDesignLeft, kTripPageTop);
  f.riskPage = ownedByFrame(trip, trip->Risk);
  auto* reports = new RiskReportsPage(d, f, kDesignLeft, kReportPageTop);
  f.riskReportsPage = ownedByFrame(reports, reports->RiskReports);
  auto* frat = new FRATPage(d, f, kDesignLeft, kFratPageTop);
  f.fratPage = ownedByFrame(frat, frat->FRATFrame);
}

void Form1::RiskButton_Click() {
  fratPage->Command12[kFratPrint]->setText(QStringLiteral("Print"));
  Framesoff();
  showAtPagePosition(riskPage->Risk);
  // Companies with their own questionnaire get the risk reports.
  if (st.settings.FRATName.toUpper() == QLatin1String("FRAT")) {
    SetNavButton(kTripProfile);
  } else {
    NavButton[kMakeDefaultKey]->setText(QStringLiteral("Risk Report"));
    SetNavButton(kTripProfileWithReports);
  }
}

void Form1::RiskReport() {
  st.shell.PendingPage = kPendingRiskReports;
  NavButton[kMakeDefaultKey]->setText(QStringLiteral("Make Default"));
  Framesoff();
  showAtPagePosition(riskReportsPage->RiskReports);
  if (showPasswordPromptIfNeeded()) {
    SetNavButton(QStringLiteral("A1"));
    return;
  }
  SetNavButton(kTripProfile);
  fratPage->Command12[kFratPrint]->setText(QStringLiteral("Export"));
}

}  // namespace xev
