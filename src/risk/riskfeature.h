// The flight risk assessment as one part of the program: the trip-entry
// page "Risk", the questionnaire "FRATFrame" and the report page
// "RiskReports", built together the first time anything reaches one; the
// main menu's "Risk Assess" and the risk report page behind the settings
// password; and the bezel keys for its pages. It is handed the company
// server, the number of aircraft listed, the summary mail and the settings
// password, and nothing else of the window.
#pragma once
#include <functional>
#include <memory>

#include "ui/bezelkeys.h"
#include "ui/latepages.h"

namespace xev {

class DataFiles;
class Designer;
class ServerLink;
class SettingsGate;
class Shell;
class RiskSummaryMail;
struct RiskState;
struct RiskPages;
class RiskPage;
class FRATPage;
class RiskReportsPage;

class RiskFeature : public BezelKeys {
 public:
  // `late` builds the pages on first use (the window registers `build` at
  // its place in the design). `server` reaches the link to the company
  // server (made when first needed); `listedAircraft` says how many aircraft
  // the aircraft list holds.
  RiskFeature(LatePages& late, Shell& shell, DataFiles& files, RiskState& risk, std::function<ServerLink&()> server,
              std::function<int()> listedAircraft, RiskSummaryMail& mail, SettingsGate& settingsGate);
  ~RiskFeature() override;
  RiskFeature(const RiskFeature&) = delete;
  RiskFeature& operator=(const RiskFeature&) = delete;

  // Makes the three pages at their design places.
  void build(Designer& d);
  LatePage<RiskPage> tripPage;            // "Risk"
  LatePage<FRATPage> fratPage;            // "FRATFrame"
  LatePage<RiskReportsPage> reportsPage;  // "RiskReports"

  // The main menu's "Risk Assess": the trip-entry page.
  void RiskButton_Click();
  // The Risk Report key: the report page, behind the settings password.
  void RiskReport();

  // The bezel: true when a page of the risk assessment on screen takes `key`
  // (Risk Report: the key's caption says so); NavKey then answers it.
  bool takesKey(int key) const override;
  void NavKey(int key, KeySteps& step) override;

 private:
  bool tripInFront() const, fratInFront() const, reportsInFront() const;

  Shell& shell_;
  DataFiles& files_;
  RiskState& risk_;
  std::function<ServerLink&()> server_;
  std::function<int()> listedAircraft_;
  RiskSummaryMail& mail_;
  SettingsGate& settingsGate_;
  std::unique_ptr<RiskPages> pages_;  // what the three share, made with them
};

}  // namespace xev
