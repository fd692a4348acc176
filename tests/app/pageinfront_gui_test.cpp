// The keys act on the page the crew sees and the box the crew chose, or do
// nothing. On the demo program, driven by clicks, bezel keys and the
// keypads: the keypads type only into the box selected last while no page
// lies over it (the risk page's typed answer, the summary's burn, the mail
// address, the settings password among them); a page shown over another
// (the holdover clock, the address page) comes to the front with its own
// keys and the page under it takes none; the main menu's last key stays the
// lamp test whatever a portal or a protected launcher did, and the lamp
// test gives every lamp back; a wrong settings password is said. Over a
// table of pages, with a box selected on each, the clock, the board's roles
// page and the address page are brought over it, and every kind of key is
// pressed: nothing behind changes.
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include "comms/msgboardpage.h"
#include "app/screenfitpage.h"
#include <QFile>
#include <QTextStream>
#include <functional>
#include <map>
#include <vector>

#include "app/companyinfopage.h"
#include "app/passwordpromptpage.h"
#include "comms/mailaddresspage.h"
#include "datafiles/settingspassword.h"
#include "comms/webbrowserpane.h"
#include "datafiles/websettings.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "crewkeys.h"
#include "democlock.h"
#include "loadingroad.h"
#include "performance/inputs/weatherpage.h"
#include "risk/fratpage.h"
#include "risk/risklines.h"
#include "risk/riskpage.h"
#include "risk/riskreportspage.h"
#include "ui/navprofile.h"

namespace xev {
namespace {

using testing::kRoadBack;
using testing::kRoadEmail;
using testing::kRoadMain;
using testing::kRoadNext;
using Keys = std::vector<int>;

constexpr int kHotKey = kNavKeyHot, kTestKey = kNavKeyTest, kEnterKey = kNavKeyEnter;
constexpr int kDutyRow = 4;  // "Longest duty allowed today (hours)", typed, 8 to 16

class PageInFront : public testing::LoadingRoad {
 protected:
  void SetUp() override {
    LoadingRoad::SetUp();
    // The operator's settings password.
    form->st.settings.settingsPasswordStored = hashSettingsPassword("Pilot7");
  }

  // The keys lit (yellow, or the HOT key green or red), by index.
  Keys litKeys() const {
    Keys out;
    for (int i = 0; i < 17; ++i)
      if (lit(i)) out.push_back(i);
    return out;
  }
  std::vector<VbColor> keyColours() const {
    std::vector<VbColor> out;
    for (QLabel* key : form->NavButton) out.push_back(foreColor(key));
    return out;
  }
  void letters(const QString& text) {
    for (QChar c : text) {
      const int index = c == QLatin1Char(' ') ? 27 : c.unicode() - 'A' + 1;
      ASSERT_TRUE(index >= 1 && index <= 27) << c.toLatin1();
      click(form->AlphaButton[std::size_t(index)]);
    }
  }
  // Saved when XEV_SCREENSHOT_DIR names a folder, for a person to look at.
  void shot(const QString& name) { testing::saveScreenshot(form.get(), name); }

  // ---- the risk assessment -------------------------------------------------
  RiskPage& trip() { return *form->risk.tripPage; }
  FRATPage& frat() { return *form->risk.fratPage; }
  // Risk Assess, trip T77 leg 2 from KDEN to KASE, alternate KGJT, Next.
  void riskLeg() {
    toMainMenu();
    form->st.layout.ScreenPixX = 1280;  // room for the questionnaire beside the window
    click(form->RiskButton);
    const QString fields[] = {"T77", "2", "KDEN", "KASE", "KGJT"};
    for (int i = 0; i < kTripFieldCount; ++i) typeOver(trip().Text9[std::size_t(i)], fields[i]);
    key(kRoadNext);
    ASSERT_TRUE(isInFront(frat().FRATFrame)) << messages.texts().join(" | ").toStdString();
  }
  void clickAnswer(int row) {
    FlexGrid& g = *frat().FRATGrid;
    g.scrollToItem(g.item(row, 1));
    click(g.viewport(), g.visualItemRect(g.item(row, 1)).center());
  }

  // ---- the holdover clock ----------------------------------------------------
  HoldoverResultPage& result() { return *form->holdover.resultPage; }
  HoldoverInputPage& input() { return *form->holdover.inputPage; }
  // Type IV, snow at night in one mile at -5 C: a result, and its clock
  // started from now.
  void clockRunning() {
    toMainMenu();
    testing::startDemoHoldoverClock(*form, messages);
  }
  // The page holds the standard page position.
  void expectPlaced(QWidget* page) {
    QWidget* menu = form->NewFirstFrame;
    EXPECT_EQ(page->pos(), menu->pos()) << page->objectName().toStdString();
  }

  // What the crew has given and sees on every page but `front` (or only
  // within `only`): box texts, ticks, choices, list and grid rows, which
  // pages are shown, the font offsets.
  using Entries = std::map<const QWidget*, QString>;
  Entries entries(const QWidget* front, const QWidget* only = nullptr) const {
    Entries out;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
      if (w == form->Text14 || (front && (front == w || front->isAncestorOf(w)))) continue;
      if (only && only != w && !only->isAncestorOf(w)) continue;
      QString state;
      if (const auto* box = qobject_cast<const QLineEdit*>(w)) state = box->text();
      else if (const auto* tick = qobject_cast<const QAbstractButton*>(w); tick && tick->isCheckable())
        state = QString::number(tick->isChecked());
      else if (const auto* combo = qobject_cast<const QComboBox*>(w)) state = QString::number(combo->currentIndex());
      else if (const auto* list = qobject_cast<const QListWidget*>(w)) state = QString::number(list->currentRow());
      else if (const auto* grid = qobject_cast<const QTableWidget*>(w)) {
        QStringList cells;
        for (int r = 0; r < grid->rowCount(); ++r)
          for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem* item = grid->item(r, c)) cells << item->text();
        state = cells.join(QLatin1Char('|'));
      }
      if (w->property("xevPage").toBool()) state += w->isHidden() ? " hidden" : " shown";
      if (!state.isEmpty()) out[w] = state;
    }
    out[form.get()] = QString("fonts %1 %2").arg(form->st.layout.FontAdjust).arg(form->st.layout.GridFontAdjust);
    return out;
  }
  void expectUnchanged(const Entries& before, const Entries& after, const char* keys) {
    for (const auto& [w, state] : before) {
      const auto at = after.find(w);
      EXPECT_EQ(at == after.end() ? QString("<none>") : at->second, state) << w->objectName().toStdString() << ": " << keys;
    }
    EXPECT_EQ(after.size(), before.size()) << keys;
  }
  void expectUnchanged(const Entries& before, const QWidget* front, const char* keys) {
    expectUnchanged(before, entries(front), keys);
  }
};

// ---- the keypads ----------------------------------------------------------------

struct KeypadRow {
  const char* name;
  // Drives to the page and selects the box the keys are for.
  std::function<void(PageInFront&)> road;
  std::function<void(PageInFront&)> press;
  // What the selected box holds afterwards (empty for none: nothing typed).
  std::function<QString(PageInFront&)> selected;
  const char* expected;
  // Boxes beside it or on a page behind, which the keys must leave as they are.
  std::function<std::vector<QLineEdit*>(PageInFront&)> others;
  const char* screenshot = "";
};

QString answerCell(PageInFront& t);

class KeypadTarget : public PageInFront, public ::testing::WithParamInterface<KeypadRow> {
 public:
  using PageInFront::click;
  using PageInFront::keypad;
  using PageInFront::letters;
  using PageInFront::riskLeg;
  using PageInFront::clickAnswer;
  using PageInFront::trip;
  using PageInFront::frat;
  using PageInFront::summary;
  using PageInFront::weightAndBalance;
  using PageInFront::key;
  using PageInFront::clockRunning;
  using PageInFront::input;
  using PageInFront::result;
  Form1& window() { return *form; }
};

QString answerCell(PageInFront& t) { return static_cast<KeypadTarget&>(t).frat().FRATGrid->TextMatrix(kDutyRow, 1); }

testing::TripEntries tripWithoutBurn() {
  testing::TripEntries t = testing::n303xjTrip();
  t.burn.clear();
  return t;
}

KeypadTarget& as(PageInFront& t) { return static_cast<KeypadTarget&>(t); }

const KeypadRow kKeypadRows[] = {
    // The typed answer of the risk page, as the keyboard types it: not the
    // trip's alternate beside it, which would close the page.
    {"TheRiskPagesTypedAnswer",
     [](PageInFront& t) {
       as(t).riskLeg();
       as(t).clickAnswer(kDutyRow);
     },
     [](PageInFront& t) { as(t).keypad("12"); }, answerCell, "12",
     [](PageInFront& t) {
       auto& boxes = as(t).trip().Text9;
       return std::vector<QLineEdit*>(boxes.begin(), boxes.end());
     },
     "risk-page-after-keypad-answer.png"},
    // The burn typed on the summary, not the station box selected before it
    // on the stations page beside.
    {"TheSummarysEnrouteFuelBurn",
     [](PageInFront& t) {
       as(t).weightAndBalance(tripWithoutBurn());
       as(t).click(as(t).window().weightBalance->wbCalcPage->txtStaWgt[3]);
       QLineEdit* burn = as(t).summary().Text3;
       as(t).click(burn);
       burn->selectAll();
       QTest::keyClick(burn, Qt::Key_Backspace);
     },
     [](PageInFront& t) { as(t).keypad("300"); },
     [](PageInFront& t) { return as(t).summary().Text3->text(); }, "300",
     [](PageInFront& t) {
       auto& boxes = as(t).window().weightBalance->wbCalcPage->txtStaWgt;
       return std::vector<QLineEdit*>(boxes.begin() + 1, boxes.begin() + 6);
     }},
    // The address page over the stations page: the address, never the
    // station box selected under it.
    {"TheMailAddressOverTheStationsPage",
     [](PageInFront& t) {
       as(t).weightAndBalance(testing::n303xjTrip());
       as(t).click(as(t).window().weightBalance->wbCalcPage->txtStaWgt[3]);
       as(t).key(kRoadEmail);
     },
     [](PageInFront& t) { as(t).keypad("12"); },
     [](PageInFront& t) { return as(t).window().comms.mailAddressPage->NewEmailAddress->text(); }, "12",
     [](PageInFront& t) {
       std::vector<QLineEdit*> boxes(as(t).window().weightBalance->wbCalcPage->txtStaWgt.begin() + 1,
                                     as(t).window().weightBalance->wbCalcPage->txtStaWgt.begin() + 6);
       boxes.push_back(as(t).summary().Text3);
       return boxes;
     },
     "email-page-after-keypad-keys.png"},
    // The settings password box of the prompt, which the focus table never
    // named.
    {"TheSettingsPassword",
     [](PageInFront& t) {
       as(t).click(as(t).window().AccessButton1);  // Setup
       as(t).click(as(t).window().passwordPage->Text4);
     },
     [](PageInFront& t) {
       as(t).letters("PILOT");
       as(t).keypad("7");
     },
     [](PageInFront& t) { return as(t).window().passwordPage->Text4->text(); }, "PILOT7",
     [](PageInFront& t) {
       auto& boxes = as(t).window().companyInfoPage->Text1;
       return std::vector<QLineEdit*>(boxes.begin(), boxes.end());
     }},
    // A box on a page the holdover clock was brought over takes nothing.
    {"NothingForTheWeatherPageUnderTheClock",
     [](PageInFront& t) {
       as(t).clockRunning();
       as(t).click(as(t).window().AccessButton10);  // Field Conditions
       as(t).click(as(t).window().performance->weatherPage->OAT);
       as(t).key(kHotKey);
     },
     [](PageInFront& t) {
       as(t).keypad("5");
       as(t).letters("A");
     },
     [](PageInFront& t) { return as(t).result().Text6->text(); }, "0:23",
     [](PageInFront& t) {
       WeatherPage& w = *as(t).window().performance->weatherPage;
       return std::vector<QLineEdit*>{w.OAT, w.WindDirection, w.RNumber};
     }},
};

TEST_P(KeypadTarget, KeysLandOnlyInTheSelectedBox) {
  const KeypadRow& row = GetParam();
  row.road(*this);
  std::vector<QString> before;
  for (QLineEdit* box : row.others(*this)) before.push_back(box ? box->text() : QString());
  messages.shown.clear();
  row.press(*this);
  EXPECT_EQ(row.selected(*this), row.expected);
  const std::vector<QLineEdit*> others = row.others(*this);
  for (std::size_t i = 0; i < others.size(); ++i)
    if (others[i]) {
      EXPECT_EQ(others[i]->text(), before[i]) << others[i]->objectName().toStdString();
    }
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  if (*row.screenshot) shot(row.screenshot);
}

INSTANTIATE_TEST_SUITE_P(Boxes, KeypadTarget, ::testing::ValuesIn(kKeypadRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The risk answer typed on the keypad is the answer kept: the page stays, the
// trip's fields are the crew's, and the leg's file holds it.
TEST_F(PageInFront, AKeypadRiskAnswerIsTheAnswerSaved) {
  riskLeg();
  clickAnswer(kDutyRow);
  keypad("13");
  EXPECT_EQ(form->st.risk.lines[kDutyRow].FRATAnswer, "13");
  EXPECT_TRUE(isInFront(frat().FRATFrame));
  EXPECT_EQ(trip().Text9[4]->text(), "KGJT");
  // Backspace and a key beyond the limit, as the keyboard gives them.
  click(form->AlphaButton[0]);
  EXPECT_EQ(frat().FRATGrid->TextMatrix(kDutyRow, 1), "1");
  keypad("5");
  EXPECT_EQ(frat().FRATGrid->TextMatrix(kDutyRow, 1), "15");
  key(6);  // Save
  QFile leg(programFile("RA-T77-2.qtz"));
  ASSERT_TRUE(leg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(leg.readAll()).contains("\"15\"")) << "the typed answer is in the leg file";
  // A click on a yes/no line selects the grid too: the keypad changes no
  // answer there.
  clickAnswer(2);
  const QString ticked = form->st.risk.lines[2].FRATAnswer;
  keypad("7");
  EXPECT_EQ(form->st.risk.lines[2].FRATAnswer, ticked);
  EXPECT_EQ(trip().Text9[4]->text(), "KGJT");
}

// ---- pages shown over others ----------------------------------------------------

struct UnderRow {
  const char* name;
  std::function<void(PageInFront&)> road;  // the page the HOT key is pressed on
  std::function<QWidget*(PageInFront&)> page;
};

class OverAPage : public PageInFront, public ::testing::WithParamInterface<UnderRow> {
 public:
  using PageInFront::riskLeg;
  using PageInFront::weightAndBalance;
  using PageInFront::click;
  using PageInFront::frat;
  Form1& window() { return *form; }
};

OverAPage& over(PageInFront& t) { return static_cast<OverAPage&>(t); }

const UnderRow kUnderRows[] = {
    {"TheStationsPageAndItsSummary", [](PageInFront& t) { over(t).weightAndBalance(testing::n303xjTrip()); },
     [](PageInFront& t) -> QWidget* { return over(t).window().weightBalance->wbCalcPage->WBCalcFrame; }},
    // The questionnaire beside the window stays on screen; the trip page is
    // the one the clock lies over.
    {"TheRiskQuestionnaire", [](PageInFront& t) { over(t).riskLeg(); },
     [](PageInFront& t) -> QWidget* { return over(t).window().risk.tripPage->Risk; }},
    {"TheWeatherPage", [](PageInFront& t) { over(t).click(over(t).window().AccessButton10); },
     [](PageInFront& t) -> QWidget* { return over(t).window().performance->weatherPage->FirstFrame; }},
    {"TheMainMenu", [](PageInFront&) {}, [](PageInFront& t) -> QWidget* { return over(t).window().NewFirstFrame; }},
};

// Clock running; a page; HOT: the clock's page in front, placed, with its
// keys; Back stops the clock and brings the inputs to the front with theirs,
// the page beneath untouched; Next there gives the result again.
TEST_P(OverAPage, HotThenBackActOnTheHoldoverPagesOnly) {
  const UnderRow& row = GetParam();
  clockRunning();
  row.road(*this);
  QWidget* beneath = row.page(*this);
  ASSERT_TRUE(isInFront(beneath));
  const bool seatMapBefore = isShown(form->weightBalance->paxPage->Pax);
  key(kHotKey);
  EXPECT_TRUE(isInFront(result().HOT));
  expectPlaced(result().HOT);
  EXPECT_FALSE(isInFront(beneath) && beneath != form->NewFirstFrame) << "the page under the clock";
  EXPECT_EQ(litKeys(), (Keys{0, 7, kHotKey}));
  EXPECT_EQ(foreColor(form->NavButton[kHotKey]), kVbGreen);

  key(kRoadBack);
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_EQ(form->st.deicing.HOTClockOn, 0);
  EXPECT_TRUE(isInFront(input().HOT));
  expectPlaced(input().HOT);
  EXPECT_EQ(litKeys(), (Keys{0, 7, kRoadNext}));
  // The page beneath is as it was: the stations page was not sent back to
  // the seat map, nor the questionnaire changed.
  EXPECT_EQ(isShown(form->weightBalance->paxPage->Pax), seatMapBefore);
  if (beneath != form->NewFirstFrame) {
    EXPECT_TRUE(isShown(beneath));
  }

  // The stopped clock's page says so.
  key(kRoadNext);
  EXPECT_TRUE(isInFront(result().HOT));
  EXPECT_EQ(result().Command10->text(), "Start Clock");
  EXPECT_FALSE(result().Label20[4]->isHidden());
  EXPECT_EQ(result().Label20[4]->text(), "Clock stopped");
  EXPECT_EQ(litKeys(), (Keys{0, 7}));
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, OverAPage, ::testing::ValuesIn(kUnderRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The address page over the summary lights Main alone: Next, and the
// keyboard's Right arrow, leave the summary as it was. Exit gives the
// summary its keys back.
TEST_F(PageInFront, TheAddressPageOverTheSummaryTakesNoneOfItsKeys) {
  weightAndBalance(testing::n303xjTrip());
  const std::vector<VbColor> summaryKeys = keyColours();
  const QString profile = form->st.shell.NavCodeString;
  ASSERT_TRUE(lit(kRoadNext));
  key(kRoadEmail);
  QWidget* address = form->comms.mailAddressPage->EnterEmail;
  ASSERT_TRUE(isInFront(address));
  expectPlaced(address);
  EXPECT_EQ(litKeys(), (Keys{0}));
  key(kRoadNext);
  testing::pressWindowKey(*form, Qt::Key_Right);
  EXPECT_TRUE(isShown(summary().WBFrame)) << "Next closed the summary under the address page";
  EXPECT_TRUE(isInFront(address));
  click(form->comms.mailAddressPage->Command9[1]);  // Exit
  EXPECT_FALSE(isShown(address));
  EXPECT_EQ(keyColours(), summaryKeys);
  EXPECT_EQ(form->st.shell.NavCodeString, profile);
  key(kRoadNext);
  EXPECT_FALSE(isShown(summary().WBFrame)) << "Next closes the summary once it is the crew's again";
}

// Typed keys act on the page in front too: with the clock brought over the
// weather page, Down moves no focus into the weather boxes under it, and
// Left presses the clock page's Back.
TEST_F(PageInFront, TypedKeysActOnThePageInFrontOnly) {
  clockRunning();
  click(form->AccessButton10);  // Field Conditions
  WeatherPage& w = *form->performance->weatherPage;
  click(w.OAT);
  key(kHotKey);
  ASSERT_TRUE(isInFront(result().HOT));
  const int recorded = form->st.shell.FocusIndex;
  testing::pressWindowKey(*form, Qt::Key_Down);
  testing::pressWindowKey(*form, Qt::Key_Up);
  EXPECT_EQ(form->st.shell.FocusIndex, recorded);
  for (QLineEdit* box : {w.WindDirection, w.WindSpeed, w.DP, w.Barometric, w.Elevation, w.RNumber})
    EXPECT_FALSE(box->hasFocus()) << box->objectName().toStdString();
  testing::pressWindowKey(*form, Qt::Key_Left);  // Back, lit by the clock's page
  EXPECT_FALSE(result().Timer1->isActive());
  EXPECT_TRUE(isInFront(input().HOT));
  EXPECT_TRUE(isShown(w.FirstFrame)) << "the weather page is still under the inputs";
}

// ---- the main menu's Test key ------------------------------------------------------

// The lamp test from the main menu lights every lamp while the key is held
// and gives each back on its release.
void expectLampTest(Form1& f) {
  std::vector<VbColor> before;
  for (QLabel* key : f.NavButton) before.push_back(foreColor(key));
  const VbColor warning = foreColor(f.Warning);
  ASSERT_EQ(f.NavButton[kTestKey]->text(), "Test");
  QTest::mousePress(f.NavButton[kTestKey], Qt::LeftButton);
  for (QLabel* key : f.NavButton) EXPECT_EQ(foreColor(key), kVbYellow);
  EXPECT_EQ(foreColor(f.Warning), kVbYellow);
  QTest::mouseRelease(f.NavButton[kTestKey], Qt::LeftButton);
  std::vector<VbColor> after;
  for (QLabel* key : f.NavButton) after.push_back(foreColor(key));
  EXPECT_EQ(after, before);
  EXPECT_EQ(foreColor(f.Warning), warning);
  for (QLabel* side : f.LeftSide) EXPECT_EQ(foreColor(side), kVbWindowText);
  EXPECT_TRUE(f.RightSide[0]->isHidden());
}

struct PortalRow {
  const char* name;
  QPushButton* Form1::*button;
};

const PortalRow kPortals[] = {
    {"WxReports", &Form1::AccessButton3},
    {"FlightPlanning", &Form1::Button2572},
    {"AirportFbo", &Form1::Button2400},
};

class PortalKey : public PageInFront, public ::testing::WithParamInterface<PortalRow> {};

// With the portal refused (no address set) and open beside the main menu,
// the menu's last key reads Test, is lit and runs the lamp test; Print,
// HOT, Back and Next stay dark.
TEST_P(PortalKey, LeavesTheMainMenusTestKey) {
  QPushButton* button = form.get()->*GetParam().button;
  click(button);
  ASSERT_EQ(messages.shown.size(), 1u) << "the portal without an address is refused";
  EXPECT_TRUE(isInFront(form->NewFirstFrame));
  EXPECT_EQ(form->NavButton[kTestKey]->text(), "Test");
  EXPECT_EQ(litKeys(), (Keys{kTestKey}));
  expectLampTest(*form);

  QFile ini(programFile(kWebSettingsFile));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QTextStream(&ini) << "[Web]\nPortalServer=http://127.0.0.1:9\n";
  ini.close();
  messages.shown.clear();
  click(button);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  ASSERT_TRUE(isShown(form->comms.webBrowserPane->WebBrowser1));
  EXPECT_TRUE(isInFront(form->NewFirstFrame));
  EXPECT_EQ(form->NavButton[kTestKey]->text(), "Test");
  EXPECT_EQ(litKeys(), (Keys{12, kTestKey}));  // Close, and the lamp test
  if (std::string(GetParam().name) == "WxReports") shot("main-menu-after-wx-reports.png");
  expectLampTest(*form);
  key(12);  // Close
  EXPECT_FALSE(isShown(form->comms.webBrowserPane->WebBrowser1));
  EXPECT_EQ(form->NavButton[kTestKey]->text(), "Test");
  EXPECT_TRUE(lit(kTestKey));
}

INSTANTIATE_TEST_SUITE_P(Portals, PortalKey, ::testing::ValuesIn(kPortals),
                         [](const auto& info) { return std::string(info.param.name); });

struct GatedRow {
  const char* name;
  QPushButton* Form1::*button;
};

const GatedRow kGated[] = {
    {"Setup", &Form1::AccessButton1},
    {"Defaults", &Form1::AccessButton2},
    {"UserInformation", &Form1::AccessButton0},
    {"EmailSettings", &Form1::AccessButton6},
};

class BehindThePrompt : public PageInFront, public ::testing::WithParamInterface<GatedRow> {};

// Behind the settings password prompt the main menu keeps its own keys: Test
// lit as the lamp test, nothing of the page asked for. A wrong password
// ("pilot7" for "Pilot7") is said, and the menu is back with its keys; the
// right one opens the page with its keys and CLR.
TEST_P(BehindThePrompt, TheMainMenuKeepsItsKeysAndAWrongPasswordIsSaid) {
  QPushButton* button = form.get()->*GetParam().button;
  click(button);
  ASSERT_TRUE(isShown(form->passwordPage->PasswordFrame));
  EXPECT_EQ(form->NavButton[kTestKey]->text(), "Test");
  EXPECT_EQ(litKeys(), (Keys{kTestKey}));
  expectLampTest(*form);

  typeOver(form->passwordPage->Text4, "pilot7");
  click(form->passwordPage->Command3);
  EXPECT_FALSE(isShown(form->passwordPage->PasswordFrame));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The settings password is not correct: the page was not opened.");
  EXPECT_TRUE(isInFront(form->NewFirstFrame));
  EXPECT_TRUE(form->NewFirstFrame->isEnabled());
  EXPECT_EQ(litKeys(), (Keys{kTestKey}));
  EXPECT_EQ(form->NavButton[kTestKey]->text(), "Test");
  EXPECT_EQ(form->NavButton[kEnterKey]->text(), "ENTER");
  expectLampTest(*form);

  messages.shown.clear();
  click(button);
  typeOver(form->passwordPage->Text4, "Pilot7");
  click(form->passwordPage->Command3);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_FALSE(isInFront(form->NewFirstFrame));
  EXPECT_FALSE(isShown(form->NewFirstFrame));
}

INSTANTIATE_TEST_SUITE_P(Launchers, BehindThePrompt, ::testing::ValuesIn(kGated),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the main menu after a settings save ------------------------------------------

struct SavedRow {
  const char* name;
  bool clock;
  std::function<void(PageInFront&)> save;
};

class SettingsSaved : public PageInFront, public ::testing::WithParamInterface<SavedRow> {
 public:
  using PageInFront::click;
  using PageInFront::key;
  using PageInFront::selectAircraft;
  using PageInFront::typeOver;
  Form1& window() { return *form; }
};

SettingsSaved& saved(PageInFront& t) { return static_cast<SettingsSaved&>(t); }

void saveUserInformation(PageInFront& t) {
  Form1& f = saved(t).window();
  saved(t).click(f.AccessButton0);
  saved(t).typeOver(f.passwordPage->Text4, "Pilot7");
  saved(t).click(f.passwordPage->Command3);
  ASSERT_TRUE(isInFront(f.companyInfoPage->CompanyInfo));
  saved(t).typeOver(f.companyInfoPage->Text1[12], "Captain Example");
  saved(t).key(testing::kRoadSave);
}

const SavedRow kSavedRows[] = {
    {"UserInformation", false, saveUserInformation},
    {"UserInformationClockRunning", true, saveUserInformation},
    {"SelectAircraft", false, [](PageInFront& t) { saved(t).selectAircraft("N101XJ"); }},
    {"SelectAircraftClockRunning", true, [](PageInFront& t) { saved(t).selectAircraft("N101XJ"); }},
};

// After Save on User Information or on Select Aircraft the main menu has the
// keys Main gives it: its last key reads Test, lit, and runs the lamp test;
// HOT is lit while the holdover clock runs. The same keys as Main's.
TEST_P(SettingsSaved, TheMainMenuHasTheKeysMainGivesIt) {
  if (GetParam().clock) clockRunning();
  toMainMenu();
  key(kRoadMain);
  const std::vector<VbColor> mainsKeys = keyColours();
  GetParam().save(*this);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  ASSERT_TRUE(isInFront(form->NewFirstFrame));
  EXPECT_EQ(form->NavButton[kTestKey]->text(), "Test");
  EXPECT_EQ(litKeys(), GetParam().clock ? (Keys{kHotKey, kTestKey}) : (Keys{kTestKey}));
  EXPECT_EQ(keyColours(), mainsKeys);
  expectLampTest(*form);
}

INSTANTIATE_TEST_SUITE_P(Saves, SettingsSaved, ::testing::ValuesIn(kSavedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The features are made in an order where each is handed only features
// already made: the risk feature is handed the communications.
TEST_F(PageInFront, TheFeaturesHandedToAnotherAreMadeBeforeIt) {
  const auto* comms = reinterpret_cast<const char*>(&form->comms);
  const auto* risk = reinterpret_cast<const char*>(&form->risk);
  EXPECT_LT(comms, risk) << "members are made in the order they are laid out";
}

// ---- every key over a page the crew cannot see --------------------------------

// A page, a box selected on it, then another page brought over it: the
// holdover clock (HOT), the message board's roles page (the Msg tab) or the
// address page (Email). Every key the crew has then acts on the page in
// front or does nothing: the keypads, typed characters and editing keys,
// the keyboard's grid, font and side-key keys, the side keys, the arrows,
// the board's tabs and every dark bezel key leave every box, tick, list,
// grid and page behind as it was; the page in front lights only its own
// keys, and those act on it.
enum class Cover { Hot, Msg, Email };
constexpr VbColor kMsgTabLit = 0xE0E0E0;

struct BeneathRow {
  const char* name;
  // With the clock running where the cover is HOT: the page, and a box on it
  // selected (holding an entry).
  std::function<void(PageInFront&)> road;
  std::function<QWidget*(PageInFront&)> page;
};

struct CoverCase {
  BeneathRow beneath;
  Cover cover;
};

class UnderCover : public PageInFront, public ::testing::WithParamInterface<CoverCase> {
 public:
  using PageInFront::click;
  using PageInFront::clockRunning;
  using PageInFront::key;
  using PageInFront::keypad;
  using PageInFront::riskLeg;
  using PageInFront::summary;
  using PageInFront::takeoffResults;
  using PageInFront::toMainMenu;
  using PageInFront::trip;
  using PageInFront::typeOver;
  using PageInFront::weightAndBalance;
  Form1& window() { return *form; }

 protected:
  void typed(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(form->windowHandle(), k, mods); }
  bool sideLit(int i) const { return foreColor(form->LeftSide[std::size_t(i)]) != kVbWindowText; }
};

UnderCover& under(PageInFront& t) { return static_cast<UnderCover&>(t); }

const BeneathRow kBeneath[] = {
    {"WeatherPage",
     [](PageInFront& t) {
       under(t).click(under(t).window().AccessButton10);
       WeatherPage& w = *under(t).window().performance->weatherPage;
       under(t).typeOver(w.OAT, "15");
     },
     [](PageInFront& t) -> QWidget* { return under(t).window().performance->weatherPage->FirstFrame; }},
    // The inputs page with the gross weight selected and the option panel's
    // arrows.
    {"InputsPage",
     [](PageInFront& t) {
       under(t).takeoffResults();
       under(t).key(kRoadBack);
       const int g = under(t).window().st.perf.params.GrossWeightSlot;
       ASSERT_GE(g, 0);
       under(t).click(under(t).window().performance->perfInputsPage->TCondition[std::size_t(g)]);
     },
     [](PageInFront& t) -> QWidget* { return under(t).window().performance->perfInputsPage->Chart4Frame; }},
    {"ResultsPage", [](PageInFront& t) { under(t).takeoffResults(); },
     [](PageInFront& t) -> QWidget* { return under(t).window().performance->perfResultsPage->PerfFrame; }},
    // The stations page with its summary, a station box selected.
    {"StationsPage",
     [](PageInFront& t) {
       under(t).weightAndBalance(testing::n303xjTrip());
       under(t).click(under(t).window().weightBalance->wbCalcPage->txtStaWgt[3]);
     },
     [](PageInFront& t) -> QWidget* { return under(t).window().weightBalance->wbCalcPage->WBCalcFrame; }},
    // The seat map, its side keys lit.
    {"SeatMap",
     [](PageInFront& t) {
       under(t).weightAndBalance(testing::n303xjTrip());
       under(t).toMainMenu();
       under(t).click(under(t).window().Button1320);
     },
     [](PageInFront& t) -> QWidget* { return under(t).window().weightBalance->paxPage->Pax; }},
    {"RiskTripPage",
     [](PageInFront& t) {
       under(t).riskLeg();
       under(t).click(under(t).trip().Text9[4]);
     },
     [](PageInFront& t) -> QWidget* { return under(t).trip().Risk; }},
    {"UserInformation",
     [](PageInFront& t) {
       under(t).click(under(t).window().AccessButton0);
       under(t).typeOver(under(t).window().passwordPage->Text4, "Pilot7");
       under(t).click(under(t).window().passwordPage->Command3);
       under(t).typeOver(under(t).window().companyInfoPage->Text1[12], "Captain Example");
     },
     [](PageInFront& t) -> QWidget* { return under(t).window().companyInfoPage->CompanyInfo; }},
    // The main menu with the screen-fit page's font arrows.
    {"MainMenu", [](PageInFront& t) { under(t).click(under(t).window().Image1); },
     [](PageInFront& t) -> QWidget* { return under(t).window().NewFirstFrame; }},
};

std::vector<CoverCase> coverCases() {
  std::vector<CoverCase> out;
  for (const BeneathRow& row : kBeneath) {
    out.push_back({row, Cover::Hot});
    out.push_back({row, Cover::Msg});
    // The address page is offered by the pages whose results go by mail.
    const std::string name = row.name;
    if (name == "StationsPage" || name == "ResultsPage") out.push_back({row, Cover::Email});
  }
  return out;
}

const char* coverName(Cover c) { return c == Cover::Hot ? "Hot" : c == Cover::Msg ? "Msg" : "Email"; }

TEST_P(UnderCover, EveryKeyActsOnThePageInFrontOnly) {
  const CoverCase& c = GetParam();
  if (c.cover == Cover::Hot) clockRunning();
  c.beneath.road(*this);
  QWidget* beneath = c.beneath.page(*this);
  ASSERT_TRUE(isInFront(beneath)) << messages.texts().join(" | ").toStdString();
  QWidget* front = nullptr;
  Keys frontKeys;
  switch (c.cover) {
    case Cover::Hot:
      key(kHotKey);
      front = result().HOT;
      frontKeys = {0, 7, kHotKey};
      break;
    case Cover::Msg:
      // The tab as the message poll of a program online lights it.
      setForeColor(form->MsgBrd[0], kMsgTabLit);
      click(form->MsgBrd[0]);
      front = form->comms.msgBoardPage->Msgboard[0];
      frontKeys = {0};
      break;
    case Cover::Email:
      ASSERT_TRUE(lit(kRoadEmail));
      key(kRoadEmail);
      front = form->comms.mailAddressPage->EnterEmail;
      frontKeys = {0};
      break;
  }
  ASSERT_TRUE(isInFront(front));
  EXPECT_FALSE(isInFront(beneath)) << "the page beneath is covered";
  // The page in front lights its own keys, no side key and no arrow.
  EXPECT_EQ(litKeys(), frontKeys);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(sideLit(i)) << "side key " << i;
  EXPECT_TRUE(form->RightSide[0]->isHidden());
  EXPECT_TRUE(form->RightSide[5]->isHidden());
  messages.shown.clear();
  const Entries before = entries(front);
  const Entries beneathBefore = entries(nullptr, beneath);

  for (QLabel* k : form->NumButton) click(k);
  for (QLabel* k : form->AlphaButton) click(k);
  expectUnchanged(before, front, "the keypads");

  for (Qt::Key k : {Qt::Key_5, Qt::Key_A, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Space, Qt::Key_Backspace,
                    Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
    typed(k);
  typed(Qt::Key_A, Qt::ControlModifier);
  typed(Qt::Key_X, Qt::ControlModifier);
  typed(Qt::Key_V, Qt::ControlModifier);
  typed(Qt::Key_Z, Qt::ControlModifier);
  expectUnchanged(before, front, "typed keys");

  for (Qt::Key k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) typed(k);
  typed(Qt::Key_Plus, Qt::KeypadModifier);
  typed(Qt::Key_Minus, Qt::KeypadModifier);
  for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8,
                    Qt::Key_F9, Qt::Key_F11, Qt::Key_F12})
    typed(k, Qt::ControlModifier);
  expectUnchanged(before, front, "the keyboard's grid, font, side and arrow keys");
  EXPECT_TRUE(form->RightSide[0]->isHidden());
  EXPECT_TRUE(form->RightSide[5]->isHidden());

  for (QLabel* side : form->LeftSide) click(side);
  for (QLabel* arrow : {form->RightSide[0], form->RightSide[5]})
    if (!arrow->isHidden()) click(arrow);
  for (int tab = 1; tab < 4; ++tab) click(form->MsgBrd[std::size_t(tab)]);
  for (int k = 0; k < 17; ++k)
    if (!lit(k)) key(k);
  expectUnchanged(before, front, "the side keys, the arrows, the board's tabs and the dark keys");
  EXPECT_TRUE(isInFront(front));
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();

  // The lit keys act on the page in front: the clock's Back brings its
  // inputs over the same page; Main gives the crew the main menu.
  if (c.cover == Cover::Hot) {
    key(kRoadBack);
    EXPECT_TRUE(isInFront(input().HOT));
    EXPECT_FALSE(isInFront(beneath));
    expectUnchanged(beneathBefore, entries(nullptr, beneath), "the clock's Back");
  }
  key(kRoadMain);
  EXPECT_TRUE(isInFront(form->NewFirstFrame));
  EXPECT_EQ(form->NavButton[kTestKey]->text(), "Test");
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(sideLit(i)) << "side key " << i;
}

INSTANTIATE_TEST_SUITE_P(Pairs, UnderCover, ::testing::ValuesIn(coverCases()), [](const auto& info) {
  return std::string(info.param.beneath.name) + "Under" + coverName(info.param.cover);
});

// The screen-fit page shows the font arrows over the main menu; a page the
// menu opens takes none of them, and the keyboard's arrow keys there page
// nothing and light no arrow: only the inputs page pages its rows.
TEST_F(PageInFront, TheMainMenusFontArrowsStayWithIt) {
  click(form->Image1);
  ASSERT_FALSE(form->RightSide[0]->isHidden());
  ASSERT_FALSE(form->RightSide[5]->isHidden());
  click(form->AccessButton10);  // Field Conditions
  ASSERT_TRUE(isInFront(form->performance->weatherPage->FirstFrame));
  EXPECT_TRUE(form->RightSide[0]->isHidden());
  EXPECT_TRUE(form->RightSide[5]->isHidden());
  const Single fonts = form->st.layout.FontAdjust;
  for (Qt::Key k : {Qt::Key_F7, Qt::Key_F12}) QTest::keyClick(form->windowHandle(), k, Qt::ControlModifier);
  EXPECT_TRUE(form->RightSide[0]->isHidden());
  EXPECT_TRUE(form->RightSide[5]->isHidden());
  EXPECT_EQ(form->st.layout.FontAdjust, fonts);
}

// ---- pages beside a covered page -------------------------------------------------

// Pages shown together (the questionnaire beside its trip page, the weight
// summary beside its stations page) take nothing once a page is brought
// over either: a click, a keypad key, typing and ENTER on the covered side
// change no answer, no box and no key role and send nothing, and the page
// in front keeps its keys. So does the page behind a password prompt.
struct BesideRow {
  const char* name;
  // From the main menu: the pages, a box or answer selected on the side
  // that is then covered, and the page brought over it.
  std::function<void(PageInFront&)> road;
  std::function<QWidget*(PageInFront&)> front;
  std::function<QWidget*(PageInFront&)> covered;
  // The crew's hands on the covered side: a click, then typing.
  std::function<void(PageInFront&)> clickThere;
  std::function<void(PageInFront&)> typeThere;
  // A key the page in front lights, and the page that key brings to the front.
  int frontKey;
  std::function<QWidget*(PageInFront&)> afterFrontKey;
};

class BesideACover : public PageInFront, public ::testing::WithParamInterface<BesideRow> {
 public:
  using PageInFront::click;
  using PageInFront::clickAnswer;
  using PageInFront::clockRunning;
  using PageInFront::frat;
  using PageInFront::input;
  using PageInFront::key;
  using PageInFront::result;
  using PageInFront::riskLeg;
  using PageInFront::summary;
  using PageInFront::toMainMenu;
  using PageInFront::trip;
  using PageInFront::weightAndBalance;
  Form1& window() { return *form; }

 protected:
  QStringList answers() const {
    QStringList out;
    for (int n = 1; n <= kLastRiskLine; ++n) out << form->st.risk.lines[n].FRATAnswer;
    return out;
  }
};

BesideACover& beside(PageInFront& t) { return static_cast<BesideACover&>(t); }

void questionnaireSelected(PageInFront& t) {
  beside(t).riskLeg();
  beside(t).clickAnswer(kDutyRow);
}
void summarySelected(PageInFront& t) {
  beside(t).weightAndBalance(tripWithoutBurn());
  beside(t).click(beside(t).summary().Text3);
}
QWidget* clockPage(PageInFront& t) { return beside(t).result().HOT; }
QWidget* clockInputs(PageInFront& t) { return beside(t).input().HOT; }
QWidget* questionnaire(PageInFront& t) { return beside(t).frat().FRATFrame; }
QWidget* summaryPage(PageInFront& t) { return beside(t).summary().WBFrame; }
QWidget* mainMenu(PageInFront& t) { return beside(t).window().NewFirstFrame; }
void clickMarginalVfr(PageInFront& t) { beside(t).clickAnswer(9); }
void typeIntoTheGrid(PageInFront& t) { QTest::keyClicks(beside(t).frat().FRATGrid, "7"); }
void clickTheCrew(PageInFront& t) { beside(t).click(beside(t).window().companyInfoPage->Text1[0]); }
void typeBurnAndPic(PageInFront& t) {
  QTest::keyClicks(beside(t).summary().Text3, "250");
  QTest::keyClicks(beside(t).window().companyInfoPage->Text1[0], "smith");
}

const BesideRow kBesideRows[] = {
    {"QuestionnaireBesideTheTripPageUnderTheClock",
     [](PageInFront& t) {
       beside(t).clockRunning();
       questionnaireSelected(t);
       beside(t).key(kHotKey);
     },
     clockPage, questionnaire, clickMarginalVfr, typeIntoTheGrid, kRoadBack, clockInputs},
    {"QuestionnaireBesideTheTripPageUnderTheBoard",
     [](PageInFront& t) {
       questionnaireSelected(t);
       setForeColor(beside(t).window().MsgBrd[0], kMsgTabLit);
       beside(t).click(beside(t).window().MsgBrd[0]);
     },
     [](PageInFront& t) -> QWidget* { return beside(t).window().comms.msgBoardPage->Msgboard[0]; }, questionnaire,
     clickMarginalVfr, typeIntoTheGrid, kRoadMain, mainMenu},
    {"SummaryBesideItsStationsPageUnderTheClock",
     [](PageInFront& t) {
       beside(t).clockRunning();
       summarySelected(t);
       beside(t).key(kHotKey);
     },
     clockPage, summaryPage, clickTheCrew, typeBurnAndPic, kRoadBack, clockInputs},
    {"SummaryBesideTheClocksInputsAfterBack",
     [](PageInFront& t) {
       beside(t).clockRunning();
       summarySelected(t);
       beside(t).key(kHotKey);
       beside(t).key(kRoadBack);
     },
     clockInputs, summaryPage, clickTheCrew, typeBurnAndPic, kRoadMain, mainMenu},
    // The risk reports behind their password prompt: no report chosen before
    // the password is given.
    {"ReportsBehindTheirPasswordPrompt",
     [](PageInFront& t) {
       beside(t).toMainMenu();
       beside(t).window().st.settings.FRATName = QStringLiteral("ACME");
       beside(t).click(beside(t).window().RiskButton);
       ASSERT_EQ(beside(t).window().NavButton[15]->text(), "Risk Report");
       beside(t).key(15);
     },
     [](PageInFront& t) -> QWidget* { return beside(t).window().passwordPage->PasswordFrame; },
     [](PageInFront& t) -> QWidget* { return beside(t).window().risk.reportsPage->RiskReports; },
     [](PageInFront& t) { beside(t).click(beside(t).window().risk.reportsPage->Option2[2]); },
     [](PageInFront& t) { QTest::keyClick(beside(t).window().risk.reportsPage->Option2[0], Qt::Key_Down); }, kRoadMain,
     mainMenu},
};

TEST_P(BesideACover, TakesNothingAndThePageInFrontKeepsItsKeys) {
  const BesideRow& row = GetParam();
  row.road(*this);
  QWidget* front = row.front(*this);
  QWidget* covered = row.covered(*this);
  ASSERT_TRUE(isShown(front));
  ASSERT_TRUE(isShown(covered));
  // Out of reach: a page over it, or (behind a prompt) the pointer taken.
  EXPECT_TRUE(!isInFront(covered) || !covered->isEnabled());
  messages.shown.clear();
  const Entries before = entries(front);
  const QStringList answersBefore = answers();
  const std::vector<VbColor> keysBefore = keyColours();
  const QString profile = form->st.shell.NavCodeString;
  QStringList steps;
  form->dispatchRecorder = [&](const char* step) { steps << QString::fromLatin1(step); };

  row.clickThere(*this);
  keypad("5");
  letters("A");
  row.typeThere(*this);
  key(kEnterKey);

  expectUnchanged(before, front, "a click, the keypads, typing and ENTER");
  EXPECT_EQ(answers(), answersBefore);
  EXPECT_EQ(keyColours(), keysBefore) << "a key role changed";
  EXPECT_EQ(form->st.shell.NavCodeString, profile);
  for (const char* sent : {"send risk leg", "SaveRisk", "PrintRiskReport", "SaveAC"})
    EXPECT_FALSE(steps.contains(sent)) << sent;
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  form->dispatchRecorder = nullptr;

  // The page in front keeps its keys, and they act on it.
  ASSERT_TRUE(lit(row.frontKey));
  key(row.frontKey);
  EXPECT_TRUE(isInFront(row.afterFrontKey(*this)));
  // A page the prompt lay over takes the pointer again once it is gone.
  EXPECT_TRUE(covered->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Pages, BesideACover, ::testing::ValuesIn(kBesideRows),
                         [](const auto& info) { return std::string(info.param.name); });

// What must not change: pages shown together with nothing over them take
// the crew's pointer, keyboard and keypad, and the main menu beside the
// screen-fit page opens its pages.
TEST_F(PageInFront, PagesShownTogetherTakeTheCrewsHandsWhileNothingCoversThem) {
  weightAndBalance(tripWithoutBurn());
  QLineEdit* burn = summary().Text3;
  typeOver(burn, "250");
  EXPECT_EQ(burn->text(), "250");
  keypad("0");
  EXPECT_EQ(burn->text(), "2500");
  EXPECT_EQ(form->st.wb.burnText, "2500") << "the burn the summary computes with";
  QLineEdit* pic = form->companyInfoPage->Text1[0];
  typeOver(pic, "smith");
  EXPECT_EQ(pic->text(), "SMITH");

  riskLeg();
  clickAnswer(9);
  EXPECT_EQ(form->st.risk.lines[9].FRATAnswer, "1") << "Marginal VFR chosen";
  clickAnswer(kDutyRow);
  keypad("9");
  EXPECT_EQ(form->st.risk.lines[kDutyRow].FRATAnswer, "9");

  toMainMenu();
  key(kRoadMain);
  click(form->Image1);  // the screen-fit page beside the main menu
  ASSERT_TRUE(isShown(form->screenFitPage->MoveControls));
  click(form->AccessButton10);  // Field Conditions
  EXPECT_TRUE(isInFront(form->performance->weatherPage->FirstFrame));
}

}  // namespace
}  // namespace xev
