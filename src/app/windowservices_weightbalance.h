// What the window does for the weight and balance and the fuel planning: the
// services their feature is handed (the main menu, the settings gate, the
// crew and flight boxes, the performance results page), each answered by the
// window's own pages and keys; the browser pane and the mail are the
// communications feature's own.
#pragma once
#include "ui/crewboxes.h"
#include "ui/performanceresults.h"
#include "ui/services.h"

namespace xev {

class Form1;

class WeightBalanceWindow final : public MainMenu,
                                  public SettingsGate,
                                  public CrewBoxes,
                                  public PerformanceResults {
 public:
  explicit WeightBalanceWindow(Form1& window) : f_(window) {}

  // MainMenu
  void show() override;
  void hide() override;
  void setPortalKeysEnabled(bool enabled) override;
  // SettingsGate
  bool askPasswordFirst() override;
  void openAircraftSetup() override;
  void openDefaults() override;
  // CrewBoxes
  std::array<QLineEdit*, 6> lendToSummary() override;
  // PerformanceResults
  void showAgain() override;

 private:
  Form1& f_;
};

}  // namespace xev
