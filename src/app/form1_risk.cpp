// The risk assessment in the window: its three pages, built together when
// first needed and handed the shell, the data files, the risk state and the
// ways out of the risk assessment (the company server, the aircraft list,
// the summary mail); and the launchers of the trip-entry page (main menu
// "Risk Assess") and of the risk report page (the Risk Report key, behind the
// settings password).
#include <QListWidget>

#include "app/aircraftselectpage.h"
#include "app/form1.h"
#include "app/pagewiring.h"
#include "comms/commspagecontext.h"
#include "comms/resultmailer.h"
#include "ui/designer.h"
#include "ui/navprofile.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "risk/riskpagecontext.h"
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
  f.riskPages = std::make_unique<RiskPages>(RiskPages{
      f, f.files, f.st.risk, [&f]() -> ServerLink& { return f.server(); },
      [&f] { return f.aircraftSelectPage->List2 ? f.aircraftSelectPage->List2->count() : 0; },
      [&f](const RiskSummary& summary) { f.comms.mailRiskSummary(summary); }});
  RiskPages& pages = *f.riskPages;
  pages.trip = new RiskPage(pages, d, kDesignLeft, kTripPageTop);
  f.riskPage = ownedByFrame(pages.trip, pages.trip->Risk);
  pages.reports = new RiskReportsPage(pages, d, kDesignLeft, kReportPageTop);
  f.riskReportsPage = ownedByFrame(pages.reports, pages.reports->RiskReports);
  pages.frat = new FRATPage(pages, d, kDesignLeft, kFratPageTop);
  f.fratPage = ownedByFrame(pages.frat, pages.frat->FRATFrame);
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
