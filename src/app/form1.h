// The main window: a flight-management control head with one screen area in
// which the pages appear, framed by the navigation keys of the bezel. Form1
// owns the pages (each a class holding its controls), the bezel, the timers
// and the shared state; its procedures are in form1_*.cpp, one concept each.
#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/appstate.h"
#include "app/latebuild.h"
#include "app/windowservices.h"
#include "comms/commsfeature.h"
#include "datafiles/datafiles.h"
#include "deicing/holdoverfeature.h"
#include "performance/inputs/performancefeature.h"
#include "risk/riskfeature.h"
#include "ui/controls.h"
#include "ui/shell.h"

class QFrame; class QLabel; class QMenuBar; class QPushButton;

namespace xev {

class Designer; class ServerLink;
class CompanyInfoPage; class PrinterChoicePage; class ScreenFitPage;
class WeightBalanceFeature;
class AboutBoxPage; class PasswordPromptPage; class AircraftSelectPage; class AlertPopupPage;

class Form1 : public QWidget, public Shell {
  Q_OBJECT

 public:
  // `programFolder` is where the settings files and the demo data live (the
  // folder of the executable in the program, a temporary folder in tests).
  // `xevproFolder` stands for the shared settings folder (~/XEVPRO).
  using PageBuilding = LateBuild::PageBuilding;
  explicit Form1(const QString& programFolder, const QString& xevproFolder = {}, QWidget* parent = nullptr,
                 PageBuilding building = PageBuilding::OnFirstUse);
  ~Form1() override;

  // The window's own widgets and control list, which the window's code and
  // the tests reach; the pages ask through Shell's methods.
  using Shell::NavButton; using Shell::LeftSide; using Shell::RightSide; using Shell::MsgBrd;
  using Shell::Text14; using Shell::ClientArea; using Shell::controls; using Shell::isOnline; using Shell::Timer3;

  // ---- shared state -------------------------------------------------------
  AppState st;  DataFiles files;
  QString xevproFolder;

 private:
  LateBuild late_;  // builds the pages built on first use: declared before them
 public:
  // True once every page has been built (those built on first use among them), and the units built so far.
  bool everyPageBuilt() const { return late_.everyPageBuilt(); }
  int latePagesBuilt() const { return late_.unitsBuilt(); }
  void buildEveryPage() { late_.buildEveryPage(); }  // every page not built yet, as if needed now

  // ---- start-up and shut-down (form1_startup.cpp, form1_about.cpp) ----------
  void Form_Load(), Form_Unload(), endAtOnce();
  void ExitProgram_Click();  // the OFF key
  // Ends the program once the unload steps have run (the event loop is left); tests replace it.
  std::function<void()> endProgram;
  // The version check, run once the splash has shown 2 s: CheckVersion, or a test's watch.
  std::function<void()> versionCheck;

  // ---- settings (form1_settings.cpp) ----------------------------------------
  // False when a file could not be written: the crew has been told which, and Save stays lit.
  bool SaveCompany(), CompanyInfoSave();
  bool writeCompanySettings(const QString& afterMessage = {});  void loadAfterCompanySave();  // its halves

  // ---- what a page asks of the window (ui/shell.h says what each does) --------
  QWidget& mainWindow() override { return *this; }  CommonState& common() override { return st; }
  void Framesoff() override;  void SetNavButton(const QString& profile) override;  // form1_pages.cpp
  void showAtPagePosition(QWidget* page) override;  void placeAtPagePosition(QWidget* page) override;
  void FlashBtn(QWidget* Btn, const QString& FlashON) override;  void CheckAlerts() override;
  Single windowWidthTwips() const override;  void setWindowWidthTwips(Single twips) override;
  void NavButton_Click(int Index) override;  int menuBarHeight() const override;
  void hasfocus() override;  void hadfocus() override;  void focusRecord(const QString& name) override;

  // ---- pages and keys (form1_pages.cpp) -------------------------------------
  void NewFirstFrameCenter(), MainMenuAppear(), ResetMainButtons();
  void closeBrowserPane();  // hides the browser pane and its bar
  void NavButton_MouseDown(int Index), NavButton_MouseUp(int Index);  // the lamp test

  // ---- screen scaling (form1_scaling.cpp) ------------------------------------
  void setOuterSize(const QSize& outer);
  QSizeF bezelStretch() const;
  void takeDesignSnapshot() { late_.takeDesignSnapshot(); }
  void Adjust_Screen_To_Resolution(Single& siScaleFactorX, Single& siScaleFactorY);
  void Resize_For_Resolution(Single siScaleFactorX, Single siScaleFactorY);
  DesignGeometry& designGeometry = late_.designGeometry;  // taken once by takeDesignSnapshot

  // The bezel's lamp and hot spots (form1_alerts.cpp, form1_movecontrols.cpp): the screen-fit page, docking.
  void Warning_Click(), Image1_Click(), Image4_Click();

  // ---- main menu launchers (form1_mainmenu.cpp, form1_aircraft.cpp, form1_weightbalance.cpp) ----
  // By caption: User Information, Setup, Defaults, Email; Field Conditions, Performance, Departure;
  // W&B, Tankering, Select Aircraft; Risk Assess and the risk report page (behind the settings
  // password); Wx Reports, Flight Planning, Airport/FBO, Library, Hold Over Time.
  void AccessButton0_Click(), AccessButton1_Click(), AccessButton2_Click(), AccessButton6_Click();
  void AccessButton10_Click(), AccessButton11_Click(), AccessButton12_Click();
  void Button1320_Click(), Button1946_Click(), Button4450_Click();
  void RiskButton_Click(), RiskReport();
  void AccessButton3_Click(), Button2572_Click(), Button2400_Click(), AccessButton5_Click(), HOTCalculate_Click();
  // Whether the kept performance computation still answers for the aircraft,
  // its loading and the inputs (the performance feature says).
  PerfCurrency performanceCurrency();
  bool showPasswordPromptIfNeeded();  // the settings-password gate
  void settingsPasswordRefused();     // a wrong password: said, and the main menu back
  void mainMenuKeepsItsTestKey();     // after a launcher, while the menu is in front
  // A main-menu launcher connected to its button's click, the menu's Test key kept after it.
  void connectLauncher(QPushButton* button, void (Form1::*launcher)());
  // Save on the weight-and-balance stations page; an aircraft change's emptying of the trip.
  void SaveAC(), forgetPreviousAircraftsTrip();

  // ---- navigation key dispatch (form1_dispatch.cpp) --------------------------
  // Told each step the dispatch takes after the common ones: tests follow a key's road by it.
  std::function<void(const char* step)> dispatchRecorder;
  ServerLink& server();  void CloseTunnel();  // the company server (form1_tunnel.cpp)
  // The line at the foot of the screen saying what the window waits for from the company server.
  QLabel* ServerWork = nullptr;
  void showServerWork(const QString& doing);

  // ---- keyboard, keypads and focus (form1_keyboard.cpp, form1_keypads.cpp) ----
  // Key preview: every key comes here before the focused control; Form_KeyUp true keeps a release from it.
  void Form_KeyDown(int KeyCode, int Shift);
  bool Form_KeyUp(int KeyCode, int Shift);
  void EnterButton(int Index);  // 0 next box, any other value the previous one
  // Focus handlers: record the box's place in the control list (focusRecord), colour it too, or for a box array.
  void focusRecordAndColour(const QString& name), focusArrayMember(const QString& name, int Index);
  void connectFocusHandlers(), Text1_KeyPress(int Index, QChar& KeyAscii);
  // The keypads, and the right-side arrows (form1_arrows.cpp).
  void NumButton_Click(int Index), AlphaButton_Click(int Index), RightSide_Click(int Index);
  // Records the box the crew selected (by pointer, keyboard or a focus
  // move) as FocusIndex, the one record of it; the keypads type into it
  // while its page is in front. The key-capture box parks the record: the
  // keypads then type nowhere. Any text box of the window counts, and a
  // control that takes the keypad's keys (the risk answers).
  void boxSelected(QWidget* w);
  QWidget* keypadBox() const;
  // Lays out the option panel's input rows from a first row: the performance inputs page installs it.
  std::function<void(int StartButton)> ShowParameters;

  // ---- the pages, with the frames each holds; a LatePage is built the first time anything reaches it
  // The shell's own (src/app): "CompanyInfo", "SetPrinterFrame",
  // "MoveControls", "AboutAppBox" (and the menu's "Update Info"), "PasswordFrame", "AlertFrame", "AircraftSelect".
  CompanyInfoPage* companyInfoPage = nullptr;  PrinterChoicePage* printerPage = nullptr;
  ScreenFitPage* screenFitPage = nullptr;  AboutBoxPage* aboutPage = nullptr;
  PasswordPromptPage* passwordPage = nullptr;  AlertPopupPage* alertPage = nullptr;
  AircraftSelectPage* aircraftSelectPage = nullptr;
  // Each subsystem folder builds its pages into the window (its build function, called by buildDesign).
  // The window's answers to the services the features are handed: declared first, destroyed last.
  WindowServices services{*this};
  // Performance inputs and results (form1_performance.cpp): the feature owns "Departure", "PerfFrame",
  // "FirstFrame", "Main", "Chart4Frame", "AirportSelect" and the page readers; the services it is handed.
  std::unique_ptr<PerformanceFeature> performance;
  // Weight and balance and fuel planning (form1_weightbalance.cpp): the feature owns the seat page "Pax",
  // the station pages "WBCalcFrame", "WBFrame" with the load sheet Form2, "Tankering", "FuelCalc"; the
  // window answers the services it is handed.
  std::unique_ptr<WeightBalanceFeature> weightBalance;
  // Communications (form1_comms.cpp): the feature owns their pages, mail ("WBMailSetup", "EnterEmail"),
  // the message board ("Msgboard"), the browser pane (WebBrowser1 and the "Close Browser" bar), the
  // library ("WebsiteMenu", "SetupLinks"), the portal (WebBrowser3), the version check (WebBrowser4);
  // the window hands it the services it calls. Made before the features handed it.
  CommsFeature comms{late_, commsHand(*this, services)};
  // Flight risk assessment: "Risk", "FRATFrame", "RiskReports", what they share, their launchers and
  // keys; handed the company server, the aircraft listed, the summary mail and the settings password.
  RiskFeature risk{late_, *this, files, st.risk, [this]() -> ServerLink& { return server(); },
                   [this] { return services.listedAircraft(); }, comms, services};
  // Deicing holdover times: HOT(0), HOT(1), HOT(2), what the three share, their launcher and keys.
  HoldoverFeature holdover{late_, *this, files, st.deicing};

  // ---- controls: the bezel ---------------------------------------------------
  QLabel *Warning = nullptr, *ExitProgram = nullptr;  // the lamp, the OFF key
  QLabel *Image4 = nullptr, *Image1 = nullptr;        // docking switch, screen-fit switch
  std::array<QLabel*, 12> NumButton{};    // numeric keypad: 0-9, 10 ".", 11 "-"
  std::array<QLabel*, 28> AlphaButton{};  // letter keypad: 1-26 "A"-"Z", 27 "SP", 0 "BS"
  // Splash and main menu.
  QFrame *BlankFrame = nullptr, *NewFirstFrame = nullptr;
  QPushButton *Button4450 = nullptr, *AccessButton10 = nullptr, *AccessButton12 = nullptr,
              *AccessButton11 = nullptr, *Button1320 = nullptr, *Button1946 = nullptr, *AccessButton3 = nullptr,
              *Button2572 = nullptr, *AccessButton0 = nullptr, *AccessButton1 = nullptr, *AccessButton6 = nullptr,
              *AccessButton2 = nullptr, *RiskButton = nullptr, *AccessButton5 = nullptr, *Button2400 = nullptr,
              *HOTCalculate = nullptr;  // the launchers above, by their captions
  // The menu bar; below it the client area (ClientArea) holds the bezel and every control.
  QMenuBar* MenuBar = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layOutMenuAndClient();
  void paintClientArea(QPainter& p);  // the bezel art (form1_scaling.cpp)
  QSize bezelArea_;  // the client area of the size setOuterSize gave: the picture's
  void buildDesign();  // form1_design.cpp: every control at its design place
  void buildBezel(Designer& d), buildMainMenu(Designer& d), buildPopups(Designer& d);
  void buildKeypads(Designer& d);         // form1_keypads.cpp
  void buildAircraftSelect(Designer& d);  // form1_aircraft.cpp
  void openPendingPage();                 // after the password prompt (form1_mainmenu.cpp)
  bool unloaded_ = false;              // set by Form_Unload; start-up stops waiting
  bool starting_ = false;              // Form_Load runs
  bool endRequested_ = false;          // ended at once during start-up; start-up stops waiting
  ServerLink* server_ = nullptr;       // made on first use, a child of the window
  // What the lamp test lit, as it was before (form1_pages.cpp).
  struct LampTest {
    bool on = false;
    std::array<VbColor, 17> keys{};
    std::array<VbColor, 6> sideKeys{};
    VbColor warning = 0;
    bool upperArrow = false, lowerArrow = false;
  } lampTest_;
  bool splashUntil(std::int64_t t0, int ms);  // waits to `ms` after `t0`; false once unloaded
  // Handlers: bezel and main menu (form1_events.cpp), keyboard, hot spots (form1_movecontrols.cpp).
  void connectShellEvents(), connectKeyboard(), connectBezelHotSpots();
};

}  // namespace xev
