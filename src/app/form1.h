// The main window: a flight-management control head with one screen area in
// which the pages appear, framed by the navigation keys of the bezel. Form1
// owns the pages (each a class holding its controls), the bezel, the timers
// and the shared state; its procedures are in form1_*.cpp, one concept each.
#pragma once
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/appstate.h"
#include "ui/latepages.h"
#include "datafiles/datafiles.h"
#include "ui/controls.h"
#include "ui/designgeometry.h"
#include "ui/shell.h"

namespace xev {

class Designer; class ServerLink;
class DeparturePage; class PerfResultsPage; class CompanyInfoPage; class PrinterChoicePage; class ScreenFitPage;
class AboutBoxPage; class PasswordPromptPage; class AircraftSelectPage; class AlertPopupPage;
class AirportSelectPage; class PageReaders; class WeatherPage; class ConfigurationPage; class PerfInputsPage;
class RiskPage; class FRATPage; class RiskReportsPage; class PaxPage; class WBCalcPage; class SummaryPage;
class TankeringPage; class FuelCalcPage; class MailSetupPage; class MailAddressPage; class MsgBoardPage;
class WebBrowserPane; class WebsiteMenuPage; class SetupLinksPage; class PortalBrowser; class VersionCheck;
class HoldoverInputPage; class HoldoverResultPage; class HoldoverSeasonPage; struct HoldoverPages; struct CommsPages;
struct WeightBalancePages; struct FuelPages; struct RiskPages; struct PerfPages;

class Form1 : public QWidget, public Shell {
  Q_OBJECT

 public:
  // `programFolder` is where the settings files and the demo data live (the
  // folder of the executable in the program, a temporary folder in tests).
  // `xevproFolder` stands for the shared settings folder (~/XEVPRO).
  // The pages the window builds on first use are built with the window
  // instead when asked (a window to compare a page built late with).
  enum class PageBuilding { OnFirstUse, WithTheWindow };
  explicit Form1(const QString& programFolder, const QString& xevproFolder = {}, QWidget* parent = nullptr,
                 PageBuilding building = PageBuilding::OnFirstUse);
  ~Form1() override;

  // ---- shared state -------------------------------------------------------
  AppState st;
  DataFiles files;
  QString xevproFolder;  // stands for C:\XEVPRO

 private:
  // The pages built on first use (declared before the pages that use it).
  LatePages latePages_{[this](int unit) { buildLatePages(unit); }};

 public:
  // True once every page of the window has been built (the pages built on
  // first use among them): what start-up leaves for later.
  bool everyPageBuilt() const;
  int latePagesBuilt() const;  // units of pages built on first use so far
  // Builds every page not built yet, as if each were needed now.
  void buildEveryPage();

  // ---- start-up and shut-down (form1_startup.cpp, form1_about.cpp) ----------
  void Form_Load(), Form_Unload(), endAtOnce();
  void ExitProgram_Click();  // the OFF key
  // Ends the program once the unload steps have run (the event loop is left); tests replace it.
  std::function<void()> endProgram;
  // The online version check, run once the splash has shown for two seconds:
  // the web pages install CheckVersion here, tests a watch of their own.
  std::function<void()> versionCheck;

  // ---- settings (form1_settings.cpp) ----------------------------------------
  // Both return false when a file could not be written; the crew has then
  // been told which, and the page stays with Save lit.
  bool SaveCompany(), CompanyInfoSave();
  // SaveCompany's two halves.
  bool writeCompanySettings(const QString& afterMessage = {});  void loadAfterCompanySave();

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
  void NavButton_MouseDown(int Index), NavButton_MouseUp(int Index);  // the lamp test

  // ---- screen scaling (form1_scaling.cpp) ------------------------------------
  void setOuterSize(const QSize& outer);
  QSizeF bezelStretch() const;
  void takeDesignSnapshot();
  void Adjust_Screen_To_Resolution(Single& siScaleFactorX, Single& siScaleFactorY);
  void Resize_For_Resolution(Single siScaleFactorX, Single siScaleFactorY);
  DesignGeometry designGeometry;  // taken once by takeDesignSnapshot

  // The bezel's lamp and hot spots (form1_alerts.cpp, form1_movecontrols.cpp): the screen-fit page, docking.
  void Warning_Click(), Image1_Click(), Image4_Click();

  // ---- main menu launchers (form1_mainmenu.cpp, form1_aircraft.cpp) ----------
  // By caption: User Information, Setup, Defaults, Email; Field Conditions, Performance, Departure;
  // W&B, Tankering, Select Aircraft; Risk Assess and the risk report page (behind the settings
  // password); Wx Reports, Flight Planning, Airport/FBO, Library, Hold Over Time.
  void AccessButton0_Click(), AccessButton1_Click(), AccessButton2_Click(), AccessButton6_Click();
  void AccessButton10_Click(), AccessButton11_Click(), AccessButton12_Click();
  void Button1320_Click(), Button1946_Click(), Button4450_Click();
  void RiskButton_Click(), RiskReport();
  void AccessButton3_Click(), Button2572_Click(), Button2400_Click(), AccessButton5_Click(), HOTCalculate_Click();
  // The departure page and the performance computation (form1_performance.cpp).
  void ShowDP(), CalcPerf(), HighlightLowest();
  bool showPasswordPromptIfNeeded();  // the settings-password gate
  // Save on the weight-and-balance stations page; an aircraft change's emptying of the trip.
  void SaveAC(), forgetPreviousAircraftsTrip();

  // ---- navigation key dispatch (form1_dispatch.cpp) --------------------------
  // Told the name of each step the dispatch takes after the common steps, in
  // order; tests follow the road a key took by it. Nobody listens otherwise.
  std::function<void(const char* step)> dispatchRecorder;
  ServerLink& server();  void CloseTunnel();  // the company server (form1_tunnel.cpp)
  // The line at the foot of the screen saying what the window waits for from the company server.
  QLabel* ServerWork = nullptr;
  void showServerWork(const QString& doing);

  // ---- keyboard, keypads and focus (form1_keyboard.cpp, form1_keypads.cpp) ----
  // Key preview: every key of the window comes here before the focused
  // control. Form_KeyUp is true when the release is to be kept from it.
  void Form_KeyDown(int KeyCode, int Shift);
  bool Form_KeyUp(int KeyCode, int Shift);
  void EnterButton(int Index);  // 0 next box, any other value the previous one
  // The three kinds of focus handler: record the box's place in the control
  // list (focusRecord); record it and colour it; the same for a member of a box array.
  void focusRecordAndColour(const QString& name), focusArrayMember(const QString& name, int Index);
  void connectFocusHandlers(), Text1_KeyPress(int Index, QChar& KeyAscii);
  // The keypads, and the right-side arrows (form1_arrows.cpp).
  void NumButton_Click(int Index), AlphaButton_Click(int Index), RightSide_Click(int Index);
  // Lays out the option panel's page of input rows from a first row;
  // installed by the performance inputs page (tests of the arrows watch it).
  std::function<void(int StartButton)> ShowParameters;

  // ---- the pages, with the frames each holds; a LatePage is built the first time anything reaches it
  // The shell's own (src/app): "Departure", "PerfFrame", "CompanyInfo", "SetPrinterFrame",
  // "MoveControls", "AboutAppBox" (and the menu's "Update Info"), "PasswordFrame", "AlertFrame", "AircraftSelect".
  DeparturePage* departurePage = nullptr;  LatePage<PerfResultsPage> perfResultsPage{latePages_};
  CompanyInfoPage* companyInfoPage = nullptr;  PrinterChoicePage* printerPage = nullptr;
  ScreenFitPage* screenFitPage = nullptr;  AboutBoxPage* aboutPage = nullptr;
  PasswordPromptPage* passwordPage = nullptr;  AlertPopupPage* alertPage = nullptr;
  AircraftSelectPage* aircraftSelectPage = nullptr;
  // Each subsystem folder builds its pages into the window (its build function, called by buildDesign).
  // Performance inputs: "FirstFrame", "Main", "Chart4Frame", "AirportSelect"; FillLabel and its browsers.
  WeatherPage* weatherPage = nullptr;  ConfigurationPage* configurationPage = nullptr;
  LatePage<PerfInputsPage> perfInputsPage{latePages_};  AirportSelectPage* airportSelectPage = nullptr;
  PageReaders* pageReaders = nullptr;  std::unique_ptr<PerfPages> perfPages;  // what the performance pages share
  // Weight and balance and fuel planning (form1_weightbalance.cpp, form1_fuel.cpp), with what each
  // family shares: the seat page "Pax", the station pages "WBCalcFrame", "WBFrame" with the load sheet
  // Form2, "Tankering", "FuelCalc".
  PaxPage* paxPage = nullptr;  WBCalcPage* wbCalcPage = nullptr;  SummaryPage* summaryPage = nullptr;
  LatePage<TankeringPage> tankeringPage{latePages_};  LatePage<FuelCalcPage> fuelCalcPage{latePages_};
  std::unique_ptr<WeightBalancePages> wbPages;  std::unique_ptr<FuelPages> fuelPages;
  // Flight risk assessment (form1_risk.cpp), with what its pages share: "Risk", "FRATFrame", "RiskReports".
  LatePage<RiskPage> riskPage{latePages_};  LatePage<FRATPage> fratPage{latePages_};
  LatePage<RiskReportsPage> riskReportsPage{latePages_};  std::unique_ptr<RiskPages> riskPages;
  // Communications (form1_comms.cpp), with what their pages share: mail ("WBMailSetup", "EnterEmail"),
  // the message board ("Msgboard"), the browser pane (WebBrowser1 and the "Close Browser" bar), the
  // library ("WebsiteMenu", "SetupLinks"), the portal (WebBrowser3), the version check (WebBrowser4).
  std::unique_ptr<CommsPages> commsPages;
  LatePage<MailSetupPage> mailSetupPage{latePages_};  LatePage<MailAddressPage> mailAddressPage{latePages_};
  MsgBoardPage* msgBoardPage = nullptr;  WebBrowserPane* webBrowserPane = nullptr;
  LatePage<WebsiteMenuPage> websiteMenuPage{latePages_};  LatePage<SetupLinksPage> setupLinksPage{latePages_};
  PortalBrowser* portalBrowser = nullptr;  VersionCheck* versionChecker = nullptr;
  // Deicing holdover times: HOT(0), HOT(1), HOT(2) and what the three share.
  LatePage<HoldoverInputPage> hotInputPage{latePages_};  LatePage<HoldoverResultPage> hotResultPage{latePages_};
  LatePage<HoldoverSeasonPage> hotSeasonPage{latePages_};  std::unique_ptr<HoldoverPages> hotPages;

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
  // The window's menu bar and, below it, the client area (ClientArea) that
  // holds the bezel and every control (Designer places a control given the
  // window as parent there; a widget made without Designer goes there too).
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
  // Pages built on first use (form1_latepages.cpp): a unit registered at
  // its place in the design, built, and brought through the window-wide
  // steps it missed.
  int addLatePages(std::function<void(Designer&)> build);
  template <typename... Pages>
  void late(std::function<void(Designer&)> build, LatePage<Pages>&... pages) {
    const int unit = addLatePages(std::move(build));
    (pages.builtBy(unit), ...);
  }
  void buildLatePages(int unit);
  void controlInserted(int position);
  void placeInFocusOrder(QWidget* slot, const QList<QWidget*>& pages);
  bool framesoffRan_ = false;  // Framesoff has hidden the pages at least once
  PageBuilding pageBuilding_ = PageBuilding::OnFirstUse;
  // The window-wide steps a page built late goes through (form1_scaling.cpp):
  // the design snapshot and the layout passes since, as they ran.
  struct WindowStep {
    bool layout = false;  // a layout pass with the values below, else a snapshot
    Single fx = 1, fy = 1, fontAdjust = 0, gridFontAdjust = 0;
    int tx = 15, ty = 15;
  };
  std::vector<WindowStep> windowSteps_;
  void recordWindowStep(const WindowStep& step);
  void snapshotControl(int i);
  void layOutControl(int i, const WindowStep& pass);
  void placeLine(ControlEntry& e, int tx, int ty);
  // Puts a control that has moved past the snapshot's last slot back on its
  // design, where the layout passes leave such a control.
  void restoreDesign(int i, const DesignGeometry::Entry& design);
  bool unloaded_ = false;              // set by Form_Unload; start-up stops waiting
  bool starting_ = false;              // Form_Load runs
  bool endRequested_ = false;          // ended at once during start-up; start-up stops waiting
  ServerLink* server_ = nullptr;       // made on first use, a child of the window
  // Splash wait until `ms` after `t0`; false when the window was unloaded.
  bool splashUntil(std::int64_t t0, int ms);  // form1_startup.cpp
  // The handlers of the bezel and the main menu (form1_events.cpp), the keyboard (form1_keyboard.cpp),
  // and the hot spots: fit, docking, OFF, arrows (form1_movecontrols.cpp).
  void connectShellEvents(), connectKeyboard(), connectBezelHotSpots();
};

}  // namespace xev
