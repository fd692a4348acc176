// What the window does for the features: one object answers every service a
// feature is handed that is the window's own (the main menu and its keys,
// the settings password, the User Information page and its crew boxes, the
// focus order) and the few a feature asks of another through the window
// (the airport entered, the hidden browsers' pages read, the load sheet,
// which page is shown, the results page shown again, the aircraft listed).
// Each answers as the window did when the pages called it directly.
#pragma once
#include "ui/airportentry.h"
#include "ui/boxfocus.h"
#include "ui/crewboxes.h"
#include "ui/hiddenpagereader.h"
#include "ui/loadsheetwindow.h"
#include "ui/pagesonscreen.h"
#include "ui/performanceresults.h"
#include "ui/recordedfocus.h"
#include "ui/services.h"

namespace xev {

class Form1;
struct CommsHand;

class WindowServices final : public MainMenu,
                             public SettingsGate,
                             public UserInformation,
                             public CrewBoxes,
                             public RecordedFocus,
                             public BoxFocus,
                             public PerformanceResults,
                             public AirportEntry,
                             public HiddenPageReader,
                             public LoadSheetWindow,
                             public PagesOnScreen {
 public:
  explicit WindowServices(Form1& window) : f_(window) {}

  // MainMenu
  void show() override;
  void hide() override;
  void setPortalKeysEnabled(bool enabled) override;
  // SettingsGate
  bool askPasswordFirst() override;
  void openAircraftSetup() override;
  void openDefaults() override;
  // UserInformation
  QString entry(int index) const override;
  bool save() override;
  bool saveCompanySettings() override;
  // CrewBoxes
  std::array<QLineEdit*, 6> lendToSummary() override;
  // RecordedFocus, BoxFocus
  void giveFocusBack() override;
  void recordFocus(const QWidget* box) override;
  // PerformanceResults
  void showAgain() override;
  bool inFront() const override;
  // AirportEntry
  QString airportId() const override;
  // HiddenPageReader
  void readPortalPage() override;
  void readVersionPage() override;
  // LoadSheetWindow
  void hideSheet() override;
  // PagesOnScreen
  bool weightBalanceShown() const override;
  bool departureShown() const override;

  // How many aircraft the aircraft list holds.
  int listedAircraft() const;

 private:
  Form1& f_;
};

// What the window hands the communications feature (form1_comms.cpp).
CommsHand commsHand(Form1& f, WindowServices& services);

}  // namespace xev
