// The main window: a flight-management control head with one screen area in
// which the pages appear, framed by the navigation keys of the bezel. Form1
// owns the pages, the bezel, the timers and the program's shared state; its
// procedures are spread over form1_*.cpp files, one concept each.
#pragma once
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/appstate.h"
#include "app/latepages.h"
#include "ui/controls.h"
#include "ui/shell.h"
#include "ui/designgeometry.h"
#include "datafiles/datafiles.h"

namespace xev {

class Designer;
class DeparturePage;
class PerfResultsPage;
class ServerLink;
class AirportSelectPage;
class PageReaders;
class WeatherPage;
class ConfigurationPage;
class PerfInputsPage;
class RiskPage;
class FRATPage;
class RiskReportsPage;
class PaxPage;
class WBCalcPage;
class MailSetupPage;
class MailAddressPage;
class HoldoverInputPage;
class HoldoverResultPage;
class HoldoverSeasonPage;
struct HoldoverPages;
struct CommsPages;
struct WeightBalancePages;
struct FuelPages;
class WebBrowserPane;
class WebsiteMenuPage;
class SetupLinksPage;
class PortalBrowser;
class VersionCheck;
class TankeringPage;
class FuelCalcPage;
class MsgBoardPage;
class SummaryPage;

class Form1 : public QWidget, public Shell {
  Q_OBJECT

 public:
  // `programFolder` is where the settings files and the demo data live (the
  // folder of the executable in the program, a temporary folder in tests).
  // `xevproFolder` stands for the shared settings folder (~/XEVPRO).
  // The pages the window builds on first use are built with the window
  // instead when asked (a window to compare a page built late with).
  enum class PageBuilding { OnFirstUse, WithTheWindow };
  explicit Form1(const QString& programFolder, const QString& xevproFolder = {},
                 QWidget* parent = nullptr, PageBuilding building = PageBuilding::OnFirstUse);
  ~Form1() override;
  // The object name of the window's own event filters and watches (children
  // of the window), which are removed before the window is torn down.
  static constexpr const char* kWindowFilterName = "xevWindowFilter";

  // ---- shared state -------------------------------------------------------
  AppState st;
  QWidget& mainWindow() override { return *this; }
  CommonState& common() override { return st; }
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

  // ---- start-up and shut-down (form1_startup.cpp) ---------------------------
  void Form_Load();
  void Form_Unload();
  // Ends the program once the unload steps have run (the event loop is left);
  // tests replace it.
  std::function<void()> endProgram;
  // The online version check, run once the splash has shown for two seconds:
  // the web pages install CheckVersion here, tests a watch of their own.
  std::function<void()> versionCheck;

  // ---- settings (form1_settings.cpp) --------------------------------------
  // Both return false when a file could not be written; the crew has then
  // been told which, and the page stays with Save lit.
  bool SaveCompany();
  bool CompanyInfoSave();
  // SaveCompany in its two halves: the settings files written (false, with
  // the crew told, when one could not be; `afterMessage` is added to that
  // message), then the aircraft's data read again and the main menu shown.
  bool writeCompanySettings(const QString& afterMessage = {});
  void loadAfterCompanySave();

  // ---- User Information page (form1_companyinfo.cpp) -------------------------
  void Text1_Change(int Index);
  void Text1_DblClick(int Index);
  void Check1_Click(int Index);
  void Text7_Change(int Index);
  void Combo2_Click();
  // The password box empty, its hint and "Remove password" as the stored
  // settings password stands.
  void showSettingsPasswordState();

  // ---- pages and keys (form1_pages.cpp) -------------------------------------
  void Framesoff() override;
  void SetNavButton(const QString& profile) override;
  void NewFirstFrameCenter();
  void MainMenuAppear();
  void ResetMainButtons();
  // Places a page at the standard page position and brings it to the front.
  void showAtPagePosition(QWidget* page) override;
  // Moves a page to the standard page position without showing it.
  void placeAtPagePosition(QWidget* page) override;
  void NavButton_MouseDown(int Index);  // the lamp test
  void NavButton_MouseUp(int Index);
  void FlashBtn(QWidget* Btn, const QString& FlashON) override;
  // The window width in twips, the unit of NormalWidth.
  Single windowWidthTwips() const override;
  void setWindowWidthTwips(Single twips) override;

  // ---- screen scaling (form1_scaling.cpp) ------------------------------------
  // Gives the window its outer size in pixels, frame and menu included (the
  // size the screen-size boxes ask for).
  void setOuterSize(const QSize& outer);
  // How far the bezel picture is stretched over the client area: 1 x 1 at
  // the design window (550 x 750 pixels outside), the size at which every
  // control at fit 1.0 lies on its place of the picture.
  QSizeF bezelStretch() const;
  void takeDesignSnapshot();
  void Adjust_Screen_To_Resolution(Single& siScaleFactorX, Single& siScaleFactorY);
  void Resize_For_Resolution(Single siScaleFactorX, Single siScaleFactorY);
  DesignGeometry designGeometry;  // taken once by takeDesignSnapshot

  // ---- alerts (form1_alerts.cpp) ---------------------------------------------
  void CheckAlerts() override;
  void Warning_Click();
  void AlertFrame_Click();

  // ---- aircraft selection (form1_aircraft.cpp) -------------------------------
  void Button4450_Click();
  void ACSelection();
  void SaveAC();
  // An aircraft change empties the trip of the aircraft before: passenger
  // sums, totals, CG points, burn and landing weight, and what the
  // performance charts took from them.
  void forgetPreviousAircraftsTrip();

  // ---- main menu and settings password (form1_mainmenu.cpp) -----------------
  void AccessButton0_Click();   // User Information
  void AccessButton1_Click();   // Setup
  void AccessButton2_Click();   // Defaults
  void AccessButton6_Click();   // Email
  void AccessButton10_Click();  // Field Conditions (src/performance/inputs/weatherpages.cpp)
  void AccessButton11_Click();  // Performance
  void AccessButton12_Click();  // Departure
  void Button1320_Click();      // W&B
  void Button1946_Click();      // Tankering (form1_fuel.cpp)
  void Command3_Click();        // Submit of the password prompt
  // Shows the password prompt when a settings password is stored and not yet
  // given; true when it did (the launcher then stops).
  bool showPasswordPromptIfNeeded();

  // ---- navigation key dispatch (form1_dispatch.cpp) --------------------------
  void NavButton_Click(int Index) override;
  // Told the name of each step the dispatch takes after the common steps, in
  // order; tests follow the road a key took by it. Nobody listens otherwise.
  std::function<void(const char* step)> dispatchRecorder;
  // Ends the database tunnel process when one runs; safe to call with none
  // running (form1_tunnel.cpp).
  void CloseTunnel();
  // The central server: the tunnel and the two database connections, with
  // the server settings read from the settings folder (form1_tunnel.cpp).
  ServerLink& server();
  // The line at the foot of the screen area that says what the window waits
  // for from the company server; hidden while it waits for nothing.
  QLabel* ServerWork = nullptr;
  void showServerWork(const QString& doing);

  // ---- keyboard, keypads and focus (form1_keyboard.cpp, form1_keypads.cpp) ----
  // Key preview: every key of the window comes here before the focused control.
  void Form_KeyDown(int KeyCode, int Shift);
  // True when the release is to be kept from the focused control.
  bool Form_KeyUp(int KeyCode, int Shift);
  void EnterButton(int Index);  // 0 next box, any other value the previous one
  void hasfocus() override;
  void hadfocus() override;
  // The three kinds of focus handler: record the box's place in the control
  // list; record it and colour it; the same for a member of a box array.
  void focusRecord(const QString& name) override;
  void focusRecordAndColour(const QString& name);
  void focusArrayMember(const QString& name, int Index);
  // Gives every input box of the focus table that is in the control list and
  // has no handler yet its focus handler; run again after building a page.
  void connectFocusHandlers();
  void NumButton_Click(int Index);
  void AlphaButton_Click(int Index);
  // A typed character of a Text1 box; may change it (upper case in the crew boxes).
  void Text1_KeyPress(int Index, QChar& KeyAscii);

  // ---- right-side arrow keys (form1_arrows.cpp) ------------------------------
  void RightSide_Click(int Index);
  // Lays out the option panel's page of input rows from a first row;
  // installed by the performance inputs page (tests of the arrows watch it).
  std::function<void(int StartButton)> ShowParameters;

  // ---- screen-fit page and docking (form1_movecontrols.cpp) ----------------------
  void Image1_Click();
  void Nudge_Resolution(int n);
  void Image2_MouseDown(int Index);
  void Image2_MouseUp(int Index);
  void Command6_Click(int Index);
  void Text5_Change(int Index);
  void Image4_Click();
  bool NudgeHeld = false;

  // ---- printer choice (form1_printer.cpp) -------------------------------------
  void SetPrinter();
  void Label30_Click();

  // ---- about, update and exit (form1_about.cpp) -----------------------------------
  void AboutXEV_Click();
  void AboutAppBox_LostFocus();
  void ExitXEV_Click(int Index);
  void ExitProgram_Click();
  // Ends the program at once, without the unload steps, after closing the
  // database tunnel.
  void endAtOnce();

  // ---- departure climb-gradient page (form1_departure.cpp) ---------------------
  void ShowDP();
  DeparturePage* departurePage = nullptr;  // holds the frame "Departure"

  // ---- performance computation and results page (form1_calcperf.cpp) -----------
  void CalcPerf();
  void HighlightLowest();
  LatePage<PerfResultsPage> perfResultsPage{latePages_};  // holds the frame "PerfFrame"

  // ---- the subsystems' pages ---------------------------------------------------
  // Each folder builds its pages into the window (its build function, called
  // by buildDesign); the window holds each page and launches it. A page held
  // as a LatePage is built the first time anything reaches it.

  // Performance inputs (src/performance/inputs: weatherpages.cpp,
  // perfpagesroad.cpp, airportpages.cpp).
  WeatherPage* weatherPage = nullptr;              // holds the frame "FirstFrame"
  ConfigurationPage* configurationPage = nullptr;  // holds the frame "Main"
  LatePage<PerfInputsPage> perfInputsPage{latePages_};  // holds the frame "Chart4Frame"
  AirportSelectPage* airportSelectPage = nullptr;  // holds the frame "AirportSelect"
  PageReaders* pageReaders = nullptr;              // FillLabel and its browsers

  // Weight and balance and fuel planning (form1_weightbalance.cpp, form1_fuel.cpp).
  PaxPage* paxPage = nullptr;              // holds the seat page "Pax"
  WBCalcPage* wbCalcPage = nullptr;        // holds the station pages "WBCalcFrame"
  SummaryPage* summaryPage = nullptr;      // holds the frame "WBFrame" and the load sheet Form2
  LatePage<TankeringPage> tankeringPage{latePages_};  // holds the frame "Tankering"
  LatePage<FuelCalcPage> fuelCalcPage{latePages_};    // holds the frame "FuelCalc"
  std::unique_ptr<WeightBalancePages> wbPages;  // what the seat, station and summary pages share
  std::unique_ptr<FuelPages> fuelPages;         // what the two fuel pages share

  // Flight risk assessment (src/risk/riskpages.cpp).
  void RiskButton_Click();  // Risk Assess: the trip-entry page
  void RiskReport();        // the risk report page, behind the settings password
  LatePage<RiskPage> riskPage{latePages_};                // holds the frame "Risk"
  LatePage<FRATPage> fratPage{latePages_};                // holds the frame "FRATFrame"
  LatePage<RiskReportsPage> riskReportsPage{latePages_};  // holds the frame "RiskReports"

  // Communications (form1_comms.cpp): what their pages share.
  std::unique_ptr<CommsPages> commsPages;
  // Mail settings and the address page.
  LatePage<MailSetupPage> mailSetupPage{latePages_};      // holds the frame "WBMailSetup"
  LatePage<MailAddressPage> mailAddressPage{latePages_};  // holds the frame "EnterEmail"

  // Message board.
  MsgBoardPage* msgBoardPage = nullptr;  // holds the frames "Msgboard"

  // Browser pane, library, portal and version check.
  WebBrowserPane* webBrowserPane = nullptr;    // holds WebBrowser1 and the "Close Browser" bar
  LatePage<WebsiteMenuPage> websiteMenuPage{latePages_};  // holds the frame "WebsiteMenu"
  LatePage<SetupLinksPage> setupLinksPage{latePages_};    // holds the frame "SetupLinks"
  PortalBrowser* portalBrowser = nullptr;      // holds WebBrowser3
  VersionCheck* versionChecker = nullptr;      // holds WebBrowser4
  void AccessButton3_Click();  // Wx Reports
  void Button2572_Click();     // Flight Planning
  void Button2400_Click();     // Airport/FBO
  void AccessButton5_Click();  // Library

  // Deicing holdover times (form1_deicing.cpp).
  void HOTCalculate_Click();                    // "Hold Over Time"
  LatePage<HoldoverInputPage> hotInputPage{latePages_};    // HOT(0)
  LatePage<HoldoverResultPage> hotResultPage{latePages_};  // HOT(1)
  LatePage<HoldoverSeasonPage> hotSeasonPage{latePages_};  // HOT(2)
  std::unique_ptr<HoldoverPages> hotPages;      // what the three share

  // ---- controls -----------------------------------------------------------
  // Bezel.
  QLabel* Warning = nullptr;
  QLabel* ExitProgram = nullptr;   // the OFF key
  QLabel* Image4 = nullptr;        // docking switch
  QLabel* Image1 = nullptr;        // opens the screen-fit page
  std::array<QLabel*, 12> NumButton{};    // numeric keypad: 0-9, 10 ".", 11 "-"
  std::array<QLabel*, 28> AlphaButton{};  // letter keypad: 1-26 "A"-"Z", 27 "SP", 0 "BS"

  // Shell pages.
  QFrame* BlankFrame = nullptr;     // splash
  QFrame* NewFirstFrame = nullptr;  // main menu
  QPushButton* Button4450 = nullptr;  // Select Aircraft
  QPushButton* AccessButton10 = nullptr;  // Field Conditions
  QPushButton* AccessButton12 = nullptr;  // Departure
  QPushButton* AccessButton11 = nullptr;  // Performance
  QPushButton* Button1320 = nullptr;      // W&B
  QPushButton* Button1946 = nullptr;      // Tankering
  QPushButton* AccessButton3 = nullptr;   // Wx Reports
  QPushButton* Button2572 = nullptr;      // Flight Planning
  QPushButton* AccessButton0 = nullptr;   // User Information
  QPushButton* AccessButton1 = nullptr;   // Setup
  QPushButton* AccessButton6 = nullptr;   // Email
  QPushButton* AccessButton2 = nullptr;   // Defaults
  QPushButton* RiskButton = nullptr;      // Risk Assess
  QPushButton* AccessButton5 = nullptr;   // Library
  QPushButton* Button2400 = nullptr;      // Airport/FBO
  QPushButton* HOTCalculate = nullptr;    // Hold Over Time
  QFrame* PasswordFrame = nullptr;        // Password Required
  QLineEdit* Text4 = nullptr;             // password entry
  QPushButton* Command3 = nullptr;        // Submit
  QFrame* AlertFrame = nullptr;           // Alert Message
  std::array<QLabel*, 3> AlertMessage{};
  QFrame* CompanyInfo = nullptr;    // User Information
  std::array<QLineEdit*, 18> Text1{};
  std::array<QCheckBox*, 4> Check1{};
  QCheckBox* RemovePassword = nullptr;  // removes the settings password at Save
  QFrame* SetPrinterFrame = nullptr;  // Default Printer
  QComboBox* Combo2 = nullptr;        // printer list
  std::array<QLineEdit*, 2> Text7{};  // logo file, logo address
  std::array<QLabel*, 2> Label31{};   // captions of the logo boxes
  QLabel* Label30 = nullptr;          // EXIT of the printer page
  QFrame* MoveControls = nullptr;     // screen fit
  std::array<QLineEdit*, 2> Text5{};  // window width, height
  std::array<QLabel*, 2> Label16{};   // "Width", "Height"
  std::array<QLabel*, 4> Image2{};    // fit arrows: 0 left, 1 up, 2 right, 3 down
  std::array<QPushButton*, 2> Command6{};  // Save, Default
  QTimer* NudgeRepeat = nullptr;      // repeats a held fit arrow
  QFrame* AircraftSelect = nullptr;
  QListWidget* List2 = nullptr;       // aircraft list
  QFrame* AboutAppBox = nullptr;       // holds the about box
  QFrame* AboutApp = nullptr;
  QLabel* AboutText = nullptr;
  std::array<QPushButton*, 2> ExitXEV{};  // Update, Exit
  QAction* AboutXEV = nullptr;            // the window's "Update Info" item

  // The window's menu bar and, below it, the client area (ClientArea) that
  // holds the bezel and every control (Designer places a control given the
  // window as parent there; a widget made without Designer goes there too).
  QMenuBar* MenuBar = nullptr;
  int menuBarHeight() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layOutMenuAndClient();
  void paintClientArea(QPainter& p);  // the bezel art (form1_scaling.cpp)
  QSize bezelArea_;  // the client area of the size setOuterSize gave: the picture's
  void buildDesign();  // form1_design.cpp: every control at its design place
  void buildBezel(Designer& d);
  void buildMainMenu(Designer& d);
  void buildPopups(Designer& d);
  void buildCompanyInfo(Designer& d);  // form1_companyinfo.cpp
  void connectSettingsEvents();        // the settings boxes, once every page is built (form1_companyinfo.cpp)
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
  void connectShellEvents();
  void buildKeypads(Designer& d);       // form1_keypads.cpp
  void buildMoveControls(Designer& d);  // form1_movecontrols.cpp
  void buildPrinterPage(Designer& d);   // form1_printer.cpp
  void buildAboutBox(Designer& d);      // form1_about.cpp
  void connectKeyboard();               // form1_keyboard.cpp
  void connectBezelHotSpots();          // fit, docking, OFF, arrows (form1_movecontrols.cpp)
};

}  // namespace xev
