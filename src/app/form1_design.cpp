// Every control of the main window at its design place (twips), in the
// order of the window's control collection. The order is part of the design:
// the layout snapshot and the focus index count controls by it.
#include "app/bezelart.h"
#include "ui/bezellayout.h"
#include "performance/inputs/departurepage.h"
#include "ui/designer.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "app/aboutboxpage.h"
#include "app/alertpopuppage.h"
#include "app/companyinfopage.h"
#include "app/passwordpromptpage.h"
#include "app/printerchoicepage.h"
#include "app/screenfitpage.h"
#include "performance/inputs/perfresultspage.h"
#include "comms/mailsetuppage.h"
#include "comms/msgboardpage.h"
#include "comms/webbrowserpane.h"
#include "app/pagewiring.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "performance/inputs/performancefeature.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev {

namespace {
using namespace bezel;

constexpr VbColor kKeyFaceColor = 0x2D292B;    // the dark face of every bezel key
// The nav keys start in this grey. The dispatch treats a key as inert only when its fore colour is
// kVbWindowText, so the later profile calls decide which keys are lit.
constexpr VbColor kKeyDesignFore = 0x808080;
constexpr VbColor kMenuScreenColor = RGB(14, 18, 26);  // the dark display behind the main menu
constexpr VbColor kSplashTextColor = RGB(230, 230, 230);
constexpr VbColor kUserInfoButtonColor = 0xC0C0C0;
constexpr double kKeyFontPoints = 8.25;
constexpr double kMenuFontPoints = 9.75;

// Pages are designed beside the head, outside the visible window.
constexpr int kPageParkLeft = 8400;
// The key-capture box lies left of the visible area.
constexpr TwipRect kText14{-1400, 60, 900, 372};

// The main menu: two columns of seven rows.
constexpr int kMenuRowTop = 45, kMenuRowStep = 540, kMenuButtonHeight = 495;
// The two half-width buttons of a row fill one full width: 1320 + 30 + 1320 = 2670. The right half
// starts at 2805 + 1320 + 30 = 4155.
constexpr int kMenuLeftColumn = 60, kMenuRightColumn = 2805, kMenuRightHalf = 4155;
constexpr int kMenuFullWidth = 2670, kMenuHalfWidth = 1320;
// Rows count from 1, so row 1 sits at 45 and row 7 at 45 + 540 × 6 = 3285. That row's bottom, 3285
// + 495 = 3780, stays inside the menu frame's 3855 height.
constexpr int menuRowTop(int row) { return kMenuRowTop + kMenuRowStep * (row - 1); }

// A key's caption is bold, given with its design font (Designer::label).
void styleKey(QLabel* key, VbColor fore) {
  key->setAlignment(Qt::AlignCenter);
  // Word wrap lets a caption longer than its key break onto a second line instead of being
  // clipped.
  key->setWordWrap(true);
  setColors(key, fore, kKeyFaceColor);
}
}  // namespace

// Each Designer call adds its control to `controls` as it is made, so the order of the statements
// below is the design order that the layout snapshot and focus index count by.
void Form1::buildDesign() {
  Designer d(controls, this, ClientArea);
  // The window is fixed at the head's size plus the menu bar, since the design rectangle covers
  // only the client area.
  setFixedSize(Designer::designRect(kHead.left, kHead.top, kHead.width, kHead.height).size() +
               QSize(0, menuBarHeight()));

  buildBezel(d);
  // The new-message poll of the bezel's Msg tab; the message board's page
  // takes its ticks.
  Timer3 = new QTimer(this);
  // 60000 ms, so the poll fires once a minute while running.
  Timer3->setInterval(60000);
  // Entered with no widget so the timer still takes its place in the control collection's order.
  controls.add(nullptr, ControlKind::Timer, "Timer3");

  // Splash and main menu.
  BlankFrame = d.frame(this, "BlankFrame", "XEV-Pro", kPageParkLeft, 0, 5550, 3855);
  // The splash shows the product name on the dark screen for its five seconds.
  setColors(BlankFrame, kSplashTextColor, kMenuScreenColor);
  showCaptionCentred(BlankFrame);
  // Must come before buildPopups, which hands the password page NewFirstFrame.
  buildMainMenu(d);

  // User Information.
  companyInfoPage = new CompanyInfoPage(d, *this, this, kPageParkLeft, 8000);
  ownedByFrame(companyInfoPage, companyInfoPage->CompanyInfo);
  // Edits to the crew boxes on User Information are passed on to the weight and balance feature.
  companyInfoPage->crewBoxEdited = [this](int Index, const QString& text) {
    weightBalance->crewBoxEdited(Index, text);
  };

  // The key-capture box follows the User Information boxes in the control
  // list: a Down on that page's last box parks the caret here.
  Text14 = d.textBox(this, "Text14", -1, "", kText14.left, kText14.top, kText14.width, kText14.height);

  printerPage = new PrinterChoicePage(d, *this, this);
  ownedByFrame(printerPage, printerPage->SetPrinterFrame);
  screenFitPage = new ScreenFitPage(
      d, *this, this, {[this](Single x, Single y) { Resize_For_Resolution(x, y); }, [this] { return SaveCompany(); }});
  ownedByFrame(screenFitPage, screenFitPage->MoveControls);
  buildAircraftSelect(d);

  // Must run before the late registrations below, which name members of `performance`, and before
  // buildPortalAndVersionBrowsers, which writes into its page readers.
  makePerformanceFeature(*this, late_);
  buildDeparturePage(d, *this);
  buildWeatherPages(d, *this);
  // The performance inputs and results pages, the pages of the risk
  // assessment, mail settings, holdover times, tankering, fuel loading and
  // the library are built the first time they are needed.
  late_.late([this](Designer& late) { buildPerfResultsPage(late, *this); }, performance->perfResultsPage);
  late_.late([this](Designer& late) { buildPerfInputsPage(late, *this); }, performance->perfInputsPage);
  connectPerfInputsPage(*this);
  late_.late([this](Designer& late) { risk.build(late); }, risk.tripPage, risk.fratPage, risk.reportsPage);
  buildSeatPage(d, *this, late_);
  late_.late([this](Designer& late) { buildMailPages(late, *this); }, comms.mailSetupPage, comms.mailAddressPage);
  late_.late([this](Designer& late) { holdover.build(late); }, holdover.inputPage, holdover.resultPage,
             holdover.seasonPage);
  late_.late([this](Designer& late) { weightBalance->buildTankeringPage(late); }, weightBalance->tankeringPage);
  late_.late([this](Designer& late) { weightBalance->buildFuelCalcPage(late); }, weightBalance->fuelCalcPage);
  // Built at once, not late: it numbers the board's two frames through their entries in the
  // control list, so those frames must already exist.
  buildMsgBoardPages(d, *this);
  buildStationPages(d, *this);
  late_.late([this](Designer& late) { weightBalance->buildSummaryPage(late); }, weightBalance->summaryPage);
  aboutPage = new AboutBoxPage(d, *this, files, this, MenuBar,
                               {[this] { return showPasswordPromptIfNeeded(); }, [this] { CloseTunnel(); },
                                [this] { endAtOnce(); }});
  ownedByFrame(aboutPage, aboutPage->AboutAppBox);

  buildPopups(d);

  buildAirportSelect(d, *this);
  buildWebBrowserPane(d, *this);
  late_.late([this](Designer& late) { buildLinkPages(late, *this); }, comms.websiteMenuPage, comms.setupLinksPage);
  // Connects the Wx Reports, Flight Planning, Airport/FBO and Library buttons, so it must follow
  // buildMainMenu.
  buildPortalAndVersionBrowsers(d, *this);

  // Needs alertPage and passwordPage, so it must follow buildPopups.
  connectShellEvents();
  connectKeyboard();
  connectBezelHotSpots();
}

void Form1::buildBezel(Designer& d) {
  for (int i = 0; i < kNavKeyCount; ++i) {
    const auto& k = kNavKeys[i];
    auto* key = d.label(this, "NavButton", i, k.caption, k.rect.left, k.rect.top, k.rect.width,
                        k.rect.height, kKeyFontPoints, true);
    styleKey(key, kKeyDesignFore);
    NavButton[std::size_t(i)] = key;
  }
  for (int i = 0; i < kSideKeyCount; ++i) {
    auto* key = d.label(this, "LeftSide", i, kLeftSideCaptions[i],
                        i == kSideKeyCount - 1 ? kLeftSideLeftLast : kLeftSideLeft, kSideKeyTops[i],
                        kLeftSideWidth, kSideKeyHeight, kKeyFontPoints, true);
    styleKey(key, kVbWindowText);
    LeftSide[std::size_t(i)] = key;
  }
  for (int i = 0; i < kSideKeyCount; ++i) {
    // The first and last right-side images use the fixed up and down arrow rectangles. The ones
    // between are squares at the side keys' tops.
    const TwipRect r = i == 0                   ? kUpperArrow
                       : i == kSideKeyCount - 1 ? kLowerArrow
                                                : TwipRect{kRightArrowLeft, kSideKeyTops[i], kRightArrowSize,
                                                           kRightArrowSize};
    auto* arrow = d.image(this, "RightSide", i, r.left, r.top, r.width, r.height);
    arrow->setPixmap(rightSideArrow(i));
    arrow->setScaledContents(true);
    // The arrows start hidden; FlashBtn on RightSide[0] and RightSide[5] drives them during key
    // dispatch.
    arrow->hide();
    RightSide[std::size_t(i)] = arrow;
  }
  for (int i = 0; i < 4; ++i) {
    auto* tab = d.label(this, "MsgBrd", i, kMsgBrdCaptions[i], kMsgBrdLeft, kMsgBrdTops[i], kMsgBrdWidth,
                        kSideKeyHeight, kKeyFontPoints);
    tab->setAlignment(Qt::AlignCenter);
    // Only the first Msg tab starts in the light colour; the other three start grey.
    setForeColor(tab, i == 0 ? 0xE0E0E0 : 0x808080);
    MsgBrd[std::size_t(i)] = tab;
  }
  Warning = d.label(this, "Warning", -1, "WARNING", kWarningLamp.left, kWarningLamp.top,
                    kWarningLamp.width, kWarningLamp.height, kKeyFontPoints, true);
  styleKey(Warning, kVbWindowText);
  ExitProgram = d.label(this, "ExitProgram", -1, "OFF", kOffKey.left, kOffKey.top, kOffKey.width,
                        kOffKey.height, kKeyFontPoints, true);
  // The OFF key alone is styled green.
  styleKey(ExitProgram, kVbGreen);
  Image1 = d.image(this, "Image1", -1, kFitSwitch.left, kFitSwitch.top, kFitSwitch.width, kFitSwitch.height);
  Image1->setToolTip("Click to align and resize FMS");
  Image4 = d.image(this, "Image4", -1, kDockingSwitch.left, kDockingSwitch.top, kDockingSwitch.width,
                   kDockingSwitch.height);
  Image4->setToolTip("Click to toggle undock");
  buildKeypads(d);
}

void Form1::buildMainMenu(Designer& d) {
  // Parked at top 4000, just below the splash frame, which is 3855 high at top 0, so the two
  // designs do not overlap.
  NewFirstFrame = d.frame(this, "NewFirstFrame", "XEV-Pro", kPageParkLeft, 4000, 5550, 3855);
  setBackColor(NewFirstFrame, kMenuScreenColor);
  auto button = [&](const char* name, const char* caption, int row, int left, int width) {
    return d.button(NewFirstFrame, name, -1, caption, left, menuRowTop(row), width, kMenuButtonHeight,
                    kMenuFontPoints);
  };
  AccessButton10 = button("AccessButton10", "Field Conditions", 1, kMenuLeftColumn, kMenuFullWidth);
  AccessButton12 = button("AccessButton12", "Departure", 2, kMenuLeftColumn, kMenuFullWidth);
  AccessButton11 = button("AccessButton11", "Performance", 3, kMenuLeftColumn, kMenuFullWidth);
  // The doubled ampersand shows one literal "&" in the button text instead of marking a mnemonic.
  Button1320 = button("Button1320", "W&&B", 4, kMenuLeftColumn, kMenuFullWidth);
  Button1946 = button("Button1946", "Tankering", 5, kMenuLeftColumn, kMenuFullWidth);
  AccessButton3 = button("AccessButton3", "Wx Reports", 6, kMenuLeftColumn, kMenuFullWidth);
  AccessButton3->setToolTip("Weather Portal");
  Button2572 = button("Button2572", "Flight Planning", 7, kMenuLeftColumn, kMenuFullWidth);
  Button4450 = button("Button4450", "Select Aircraft", 1, kMenuRightColumn, kMenuFullWidth);
  AccessButton0 = button("AccessButton0", "User Info", 2, kMenuRightColumn, kMenuHalfWidth);
  setBackColor(AccessButton0, kUserInfoButtonColor);
  AccessButton1 = button("AccessButton1", "Setup", 2, kMenuRightHalf, kMenuHalfWidth);
  AccessButton6 = button("AccessButton6", "Email", 3, kMenuRightColumn, kMenuHalfWidth);
  AccessButton2 = button("AccessButton2", "Defaults", 3, kMenuRightHalf, kMenuHalfWidth);
  RiskButton = button("RiskButton", "Risk Assess", 4, kMenuRightColumn, kMenuFullWidth);
  AccessButton5 = button("AccessButton5", "Library", 5, kMenuRightColumn, kMenuFullWidth);
  Button2400 = button("Button2400", "Airport/FBO", 6, kMenuRightColumn, kMenuFullWidth);
  HOTCalculate = button("HOTCalculate", "Hold Over Time", 7, kMenuRightColumn, kMenuFullWidth);
}

void Form1::buildPopups(Designer& d) {
  // The prompt is given the main menu frame, which must already exist.
  passwordPage = new PasswordPromptPage(d, *this, this, NewFirstFrame);
  ownedByFrame(passwordPage, passwordPage->PasswordFrame);
  passwordPage->openPendingPage = [this] { openPendingPage(); };
  passwordPage->refused = [this] { settingsPasswordRefused(); };
  passwordPage->enableLibrary = [this] {
    // The library pages are built late, so the entry or its widget may be absent. The lookup goes
    // by name and enables the widget only when it is there.
    if (auto* links = controls.find("WebsiteMenu"); links && links->widget) links->widget->setEnabled(true);
  };

  alertPage = new AlertPopupPage(d, this);
  ownedByFrame(alertPage, alertPage->AlertFrame);
  // A click on the pop-up's warning routes back to the window's own Warning_Click.
  alertPage->Warning_Click = [this] { Warning_Click(); };
}

}  // namespace xev
