// What the window answers the risk assessment: the settings password before
// the report page, the summary mail through the communications, and how many
// aircraft the aircraft list holds.
#pragma once
#include "risk/risksummarymail.h"
#include "ui/services.h"

namespace xev {

class Form1;

class RiskWindowServices : public SettingsGate, public RiskSummaryMail {
 public:
  explicit RiskWindowServices(Form1& window) : f_(window) {}

  bool askPasswordFirst() override;
  void openAircraftSetup() override;
  void openDefaults() override;
  void mailRiskSummary(const RiskSummary& summary) override;
  // The aircraft the aircraft list holds (none before it is built).
  int listedAircraft() const;

 private:
  Form1& f_;
};

}  // namespace xev
