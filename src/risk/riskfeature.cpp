#include "risk/riskfeature.h"

#include <QLabel>
#include <QPushButton>

#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "risk/riskpagecontext.h"
#include "risk/riskreportspage.h"
#include "ui/bezelkeys.h"
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "ui/services.h"
#include "ui/shell.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400;
constexpr int kTripPageTop = 47000, kReportPageTop = 51500, kFratPageTop = 64000;  // twips
constexpr int kNextKey = 13, kMakeDefaultKey = 15;
constexpr int kPendingRiskReports = 21;
const QString kTripProfile = QStringLiteral("A1B7");              // Main, Next
const QString kTripProfileWithReports = QStringLiteral("A1B7C2");  // and Risk Report
}  // namespace

RiskFeature::RiskFeature(LatePages& late, Shell& shell, DataFiles& files, RiskState& risk,
                         std::function<ServerLink&()> server, std::function<int()> listedAircraft,
                         RiskSummaryMail& mail, SettingsGate& settingsGate)
    : tripPage(late),
      fratPage(late),
      reportsPage(late),
      shell_(shell),
      files_(files),
      risk_(risk),
      server_(std::move(server)),
      listedAircraft_(std::move(listedAircraft)),
      mail_(mail),
      settingsGate_(settingsGate) {}

RiskFeature::~RiskFeature() = default;

void RiskFeature::build(Designer& d) {
  pages_ = std::make_unique<RiskPages>(RiskPages{shell_, files_, risk_, server_, listedAircraft_, mail_});
  RiskPages& pages = *pages_;
  pages.trip = new RiskPage(pages, d, kDesignLeft, kTripPageTop);
  tripPage = ownedByFrame(pages.trip, pages.trip->Risk);
  pages.reports = new RiskReportsPage(pages, d, kDesignLeft, kReportPageTop);
  reportsPage = ownedByFrame(pages.reports, pages.reports->RiskReports);
  pages.frat = new FRATPage(pages, d, kDesignLeft, kFratPageTop);
  fratPage = ownedByFrame(pages.frat, pages.frat->FRATFrame);
  // The questionnaire stands beside (or, docked, over) the trip page, and
  // the report view beside the report page: a page brought over either (the
  // holdover clock, the board) takes the questionnaire out of reach too.
  showTogether(pages.frat->FRATFrame, pages.trip->Risk);
  showTogether(pages.frat->FRATFrame, pages.reports->RiskReports);
}

void RiskFeature::RiskButton_Click() {
  fratPage->Command12[kFratPrint]->setText(QStringLiteral("Print"));
  shell_.Framesoff();
  shell_.showAtPagePosition(tripPage->Risk);
  // Companies with their own questionnaire get the risk reports.
  if (shell_.common().settings.FRATName.toUpper() == QLatin1String("FRAT")) {
    shell_.SetNavButton(kTripProfile);
  } else {
    shell_.setKeyCaption(kMakeDefaultKey, QStringLiteral("Risk Report"));
    shell_.SetNavButton(kTripProfileWithReports);
  }
}

void RiskFeature::RiskReport() {
  shell_.common().shell.PendingPage = kPendingRiskReports;
  shell_.setKeyCaption(kMakeDefaultKey, QStringLiteral("Make Default"));
  shell_.Framesoff();
  shell_.showAtPagePosition(reportsPage->RiskReports);
  if (settingsGate_.askPasswordFirst()) {
    shell_.SetNavButton(QStringLiteral("A1"));
    return;
  }
  shell_.SetNavButton(kTripProfile);
  fratPage->Command12[kFratPrint]->setText(QStringLiteral("Export"));
}

// The keys act on the risk pages in front: the board or the holdover clock
// shown over one takes its keys.
bool RiskFeature::tripInFront() const { return tripPage.ifBuilt() && isInFront(tripPage.ifBuilt()->Risk); }
bool RiskFeature::fratInFront() const { return fratPage.ifBuilt() && isInFront(fratPage.ifBuilt()->FRATFrame); }
bool RiskFeature::reportsInFront() const {
  return reportsPage.ifBuilt() && isInFront(reportsPage.ifBuilt()->RiskReports);
}

bool RiskFeature::takesKey(int key) const {
  switch (key) {
    case kNavKeySave:
    case kNavKeyPrint: return fratInFront();
    // ENTER sends the leg, but not while the questionnaire's grid holds a
    // report.
    case kNavKeyEnter: return fratInFront() && !fratPage.ifBuilt()->holdsReport();
    case kNextKey: return tripInFront() || reportsInFront();
    case kMakeDefaultKey: return shell_.keyCaption(kMakeDefaultKey) == QLatin1String("Risk Report");
    default: return false;
  }
}

void RiskFeature::NavKey(int key, KeySteps& step) {
  switch (key) {
    case kNavKeySave:
      if (fratInFront()) step("SaveRisk", [&] { fratPage->SaveRisk(); });
      break;
    case kNavKeyPrint:
      if (!fratInFront()) break;
      // A typed answer being entered is complete once the leg is printed.
      step("complete the typed answer", [&] { fratPage->completeTypedEntry(); });
      step("PrintRiskReport", [&] { fratPage->PrintRiskReport(); });
      break;
    case kNavKeyEnter:
      if (takesKey(key)) step("send risk leg", [&] { fratPage->SendRiskLeg(); });
      break;
    case kNextKey:
      if (tripInFront()) {
        step("Next key inert", [&] { shell_.setKeyColour(kNextKey, kVbWindowText); });
        step("RebuildFRAT", [&] { fratPage->RebuildFRAT(); });
      } else if (reportsInFront()) {
        step("Next key inert", [&] { shell_.setKeyColour(kNextKey, kVbWindowText); });
        step("FRATreports", [&] { reportsPage->FRATreports(); });
      }
      break;
    case kMakeDefaultKey:
      if (takesKey(key)) step("RiskReport", [&] { RiskReport(); });
      break;
    default: break;
  }
}

}  // namespace xev
