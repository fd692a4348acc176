// The services the window hands the communications: the main menu's keys,
// the settings password, the User Information page, and what the
// communications ask of the performance and weight-and-balance pages (the
// airport entered, the hidden browsers' pages read, the load sheet, which
// page is shown) and of the window's focus order. Each answers as the
// window did when the pages called it directly.
#pragma once
#include "ui/airportentry.h"
#include "ui/boxfocus.h"
#include "ui/hiddenpagereader.h"
#include "ui/loadsheetwindow.h"
#include "ui/pagesonscreen.h"
#include "ui/services.h"

namespace xev {

class Form1;
struct CommsHand;

class CommsWindowServices : public MainMenu,
                            public SettingsGate,
                            public UserInformation,
                            public AirportEntry,
                            public HiddenPageReader,
                            public LoadSheetWindow,
                            public PagesOnScreen,
                            public BoxFocus {
 public:
  explicit CommsWindowServices(Form1& window) : f_(window) {}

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
  // BoxFocus
  void recordFocus(const QWidget* box) override;

 private:
  Form1& f_;
};

// What the window hands the communications (form1_comms.cpp).
CommsHand commsHand(Form1& f, CommsWindowServices& services);

}  // namespace xev
