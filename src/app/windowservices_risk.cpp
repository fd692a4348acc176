#include "app/windowservices_risk.h"

#include <QListWidget>

#include "app/aircraftselectpage.h"
#include "app/form1.h"
#include "comms/resultmailer.h"

namespace xev {

bool RiskWindowServices::askPasswordFirst() { return f_.showPasswordPromptIfNeeded(); }
void RiskWindowServices::openAircraftSetup() { f_.AccessButton1_Click(); }
void RiskWindowServices::openDefaults() { f_.AccessButton2_Click(); }

void RiskWindowServices::mailRiskSummary(const RiskSummary& summary) { f_.comms.mailRiskSummary(summary); }

int RiskWindowServices::listedAircraft() const {
  return f_.aircraftSelectPage->List2 ? f_.aircraftSelectPage->List2->count() : 0;
}

}  // namespace xev
