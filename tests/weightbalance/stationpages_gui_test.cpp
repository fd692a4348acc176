// The station pages in the window: every page's layout as drawn, a crew's
// load from the seat map through the person, fuel and baggage stations to
// the summary, the edit cycle, the keys between the pages, and an
// operator's set-up behind the settings password, saved and read back.
#include <QApplication>
#include <QTest>

#include "ui/navprofile.h"
#include "weightbalance/weightbalancefeature.h"
#include "datafiles/settingspassword.h"
#include "performance/engine/altimeter.h"
#include "stationlayouts.h"
#include "wbwindow.h"
#include "weightbalance/wbcalcpage.h"
#include "app/passwordpromptpage.h"

namespace xev::testing {
namespace {

using stationlayouts::LayoutCase;

class StationPagesTest : public WbWindow {
 protected:
  WBCalcPage& page() { return *form->weightBalance->wbCalcPage; }
  std::string letters(int i) {
    WBCalcPage& p = page();
    return stationlayouts::rowLetters(!p.lblStaName[i]->isHidden(), !p.txtStaName[i]->isHidden(),
                                      !p.txtStaWgt[i]->isHidden(), !p.txtStaArm[i]->isHidden(),
                                      !p.lblStaArm[i]->isHidden());
  }
  // Types into a box key by key, as the crew does.
  void type(QLineEdit* box, const QString& keys) {
    box->setFocus();
    box->setCursorPosition(box->text().size());
    QTest::keyClicks(box, keys);
  }
  void clearBox(QLineEdit* box) {
    box->setFocus();
    box->setCursorPosition(box->text().size());
    while (!box->text().isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
  }
  bool saveLit() { return foreColor(form->NavButton[kSave]) == kVbYellow; }
  QString definitionFile() { return programFile("XEV_AC_N202XT.qtz"); }
  QString profile() { return form->st.shell.NavCodeString; }
  void tick(int kind) { pax().SetLeftButton(kind); }
  // The summary frame the station pages look for; a plain frame stands in
  // while the summary is not part of the window.
  QWidget* summaryFrame() {
    if (QWidget* w = form->controls.widget(QStringLiteral("WBFrame"))) return w;
    auto* frame = new QFrame(form->ClientArea);
    frame->hide();
    form->controls.add(frame, ControlKind::Frame, QStringLiteral("WBFrame"));
    return frame;
  }
  // Sums handed to the page in place of the weight and balance totals,
  // counting how often the page asks for them.
  int sumsAsked = 0;
  void installSums(Single weight, Single moment) {
    page().fCalculatedTotals = [this, weight, moment] {
      ++sumsAsked;
      StationTotals t;
      t.CalculatedWgt = weight;
      t.CalculatedMnt = moment;
      t.TankMoment = {0, 301234.5f, 0, 0};
      return t;
    };
  }
};

// ---- layouts ---------------------------------------------------------------------

class PageLayout : public StationPagesTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PageLayout, ShowsEachRowAsTheModeAndPageWant) {
  const LayoutCase& c = GetParam();
  startOnCabin();
  stations() = stationlayouts::namedTable();
  form->st.perf.env.Altimeter = c.maintenance ? kMaintenanceAltimeterInHg : 29.92f;
  WeightBalanceState& wb = form->st.wb;
  wb.WBSetupMode = c.mode;
  wb.WBBasePage = c.mode == kAircraftMode ? kAircraftBasePage : 0;
  wb.WBPage = c.page - wb.WBBasePage;
  page().wbpages(c.page, c.mode);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(letters(i), c.rows[std::size_t(i - 1)]) << "row " << i;
  EXPECT_EQ(!page().NewWgt->isHidden(), c.trip);
  EXPECT_EQ(!page().NewCG->isHidden(), c.trip);
  EXPECT_EQ(!page().txtStaWgt[6]->isHidden(), !c.trip);
  EXPECT_FALSE(page().lblStaName[6]->isHidden());
  if (!c.trip) {
    EXPECT_EQ(page().txtStaWgt[6]->text(), "XT200");
    EXPECT_TRUE(page().txtStaWgt[6]->isReadOnly());
  }
  EXPECT_TRUE(isShown(page().WBCalcFrame));
  // Drawing a station page puts the seat map away off the screen.
  EXPECT_TRUE(pax().Pax->isHidden());
  EXPECT_LT(pax().Pax->x(), 0);
  EXPECT_EQ(wb.WBPageLive, c.mode == kTripMode ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLayout, ::testing::ValuesIn(stationlayouts::kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StationPagesTest, TheHeadersKeepTheirLeadingBlanks) {
  startOnCabin();
  form->AccessButton2_Click();  // Defaults
  form->NavButton_Click(kNext);
  EXPECT_EQ(page().WBCalcFrame->accessibleName(), "Station");
  EXPECT_EQ(page().lblStaWgt0->text(), "Weight");
  EXPECT_EQ(page().lblStaArm[0]->text(), "  Arm");
}

// ---- focus order ---------------------------------------------------------------------

// Up and Down on the keyboard, and Tab, go through a station row arm, name,
// weight, then on to the next row: on the Defaults set-up page every box is
// open.
TEST_F(StationPagesTest, UpDownAndTabTakeEachRowArmNameWeight) {
  startOnCabin();
  form->activateWindow();
  QApplication::setActiveWindow(form.get());
  QTest::mouseClick(form->AccessButton2, Qt::LeftButton);  // Defaults
  QTest::mouseClick(form->NavButton[kNext], Qt::LeftButton);  // the person stations, all open
  ASSERT_TRUE(isShown(page().WBCalcFrame));
  WBCalcPage& p = page();
  const std::vector<QWidget*> order = {p.txtStaArm[1], p.txtStaName[1], p.txtStaWgt[1],
                                       p.txtStaArm[2], p.txtStaName[2], p.txtStaWgt[2]};
  for (QWidget* box : order) ASSERT_TRUE(isShown(box)) << box->objectName().toStdString();

  QTest::mouseClick(p.txtStaArm[1], Qt::LeftButton);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(form->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(form->focusWidget(), order[i]) << "Down to " << order[i]->objectName().toStdString();
  }
  for (std::size_t i = order.size() - 1; i-- > 0;) {
    QTest::keyClick(form->windowHandle(), Qt::Key_Up);
    EXPECT_EQ(form->focusWidget(), order[i]) << "Up to " << order[i]->objectName().toStdString();
  }
  for (std::size_t i = 1; i < order.size(); ++i) {
    QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form->focusWidget(), order[i]) << "Tab to " << order[i]->objectName().toStdString();
  }
}

// ---- a crew's load -----------------------------------------------------------------

TEST_F(StationPagesTest, ACrewLoadsSeatsPersonsFuelAndBagsAndEveryKeystrokeMovesTheTotals) {
  startOnCabin();
  form->Button1320_Click();  // W&B
  ASSERT_TRUE(isShown(pax().Pax));
  EXPECT_TRUE(page().WBCalcFrame->isHidden());
  EXPECT_EQ(profile(), "A1B6B7C3");
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), "CLR");
  // Two men in club 1 (arm 170), a woman in club 2 (arm 210); winter weights.
  tick(1);
  pax().ChangePaxSeat(1, 1);
  pax().ChangePaxSeat(3, 1);
  tick(2);
  pax().ChangePaxSeat(1, 3);
  EXPECT_EQ(form->st.wb.pax.PaxCount, 3);

  form->NavButton_Click(kNext);
  ASSERT_TRUE(isShown(page().WBCalcFrame));
  EXPECT_EQ(form->st.wb.WBPageLive, 1);
  EXPECT_EQ(page().lblStaName[1]->text(), "Pilot");
  EXPECT_EQ(page().lblStaArm[1]->text(), "182.4");  // 190 x 96 / 100
  EXPECT_FALSE(saveLit());
  installSums(40, 500);

  type(page().txtStaWgt[3], "1");
  // One keystroke: the row's moment, the ramp weight and the CG follow, Save lights.
  EXPECT_EQ(page().lblStaArm[3]->text(), "1.12");
  EXPECT_EQ(sumsAsked, 1);
  EXPECT_EQ(page().NewWgt->text(), "40");
  EXPECT_EQ(page().NewCG->text(), "12.5");
  EXPECT_TRUE(saveLit());
  type(page().txtStaWgt[3], "50");
  EXPECT_EQ(stations().StaWgt[8], "150");
  EXPECT_EQ(page().lblStaArm[3]->text(), "168");
  EXPECT_EQ(page().txtStaWgt[3]->cursorPosition(), 3);
  EXPECT_EQ(form->focusWidget(), page().txtStaWgt[3]);

  form->NavButton_Click(kFuel);
  EXPECT_EQ(profile(), "A1A3A4A5B1B7C3");
  EXPECT_EQ(foreColor(form->NavButton[kFuel]), kVbWindowText);
  EXPECT_EQ(page().lblStaName[1]->text(), "Wing Tanks");
  EXPECT_EQ(letters(5), "") << "taxi fuel is no trip station";
  type(page().txtStaWgt[1], "2000");
  EXPECT_EQ(page().lblStaArm[1]->text(), "3012.345") << "the tank's own moment / 100";
  EXPECT_EQ(page().lblStaArm[2]->text(), "0");

  form->NavButton_Click(kBags);
  EXPECT_EQ(page().lblStaName[1]->text(), "Nose Baggage");
  type(page().txtStaWgt[1], "50");
  EXPECT_EQ(page().lblStaArm[1]->text(), "20");

  EXPECT_EQ(stations().StaWgt[6], "190");
  EXPECT_EQ(stations().StaWgt[8], "150");
  EXPECT_EQ(stations().StaWgt[11], "2000");
  EXPECT_EQ(stations().StaWgt[16], "50");

  int summaries = 0;
  page().fshowCG = [&] { ++summaries; };
  form->NavButton_Click(kNext);
  EXPECT_EQ(summaries, 1) << "Next shows the summary";
}

TEST_F(StationPagesTest, NextWithTheSummaryShownPutsItAwayAndBackReturnsToTheSeats) {
  startOnCabin();
  form->Button1320_Click();
  form->NavButton_Click(kNext);
  summaryFrame()->show();
  form->SetNavButton("A1B1B3B7");
  form->NavButton_Click(kNext);
  EXPECT_TRUE(summaryFrame()->isHidden());
  EXPECT_EQ(foreColor(form->NavButton[kNavKeyPrint]), kVbWindowText);
  EXPECT_TRUE(isShown(page().WBCalcFrame));

  form->NavButton_Click(kBack);
  EXPECT_TRUE(isShown(pax().Pax));
  EXPECT_TRUE(page().WBCalcFrame->isHidden());
  EXPECT_EQ(profile(), "A1B6B7C3");
  EXPECT_GT(pax().Pax->x(), 0);
}

// ---- the edit cycle ----------------------------------------------------------------

TEST_F(StationPagesTest, TheSummaryFollowsAWeightOnlyWhileItIsShown) {
  startOnCabin();
  form->Button1320_Click();
  form->NavButton_Click(kNext);
  int summaries = 0;
  page().fshowCG = [&] { ++summaries; };
  type(page().txtStaWgt[1], "5");
  EXPECT_EQ(summaries, 0);
  summaryFrame()->show();
  type(page().txtStaWgt[1], "5");
  EXPECT_EQ(summaries, 1);
}

TEST_F(StationPagesTest, WithoutTheTotalsTheTripPageShowsNoRampWeightNoCGAndNoTankMoment) {
  startOnCabin();
  page().fCalculatedTotals = nullptr;
  form->Button1320_Click();
  form->NavButton_Click(kNext);
  EXPECT_EQ(page().NewWgt->text(), "");
  EXPECT_EQ(page().NewCG->text(), "");
  form->NavButton_Click(kFuel);
  type(page().txtStaWgt[1], "2000");
  EXPECT_EQ(page().lblStaArm[1]->text(), "");
}

// The window's own totals: basic 8200 lb at 251.6 in and the crew's 380 lb
// at 96 in, nobody in the cabin; 2000 lb in the wing tanks at 236 in.
TEST_F(StationPagesTest, TheWindowsTotalsGiveTheRampWeightCGAndTankMoment) {
  startOnCabin();
  form->Button1320_Click();
  form->NavButton_Click(kNext);
  EXPECT_EQ(page().NewWgt->text(), "8580");
  EXPECT_EQ(page().NewCG->text(), "244.71");  // 2099600 / 8580
  form->NavButton_Click(kFuel);
  type(page().txtStaWgt[1], "2000");
  EXPECT_EQ(page().lblStaArm[1]->text(), "4720");  // moment / 100
  EXPECT_EQ(page().NewWgt->text(), "10580");
}

TEST_F(StationPagesTest, ATotalWeightOfZeroLeavesNoCGOfTheLoadingBefore) {
  startOnCabin();
  form->Button1320_Click();
  form->NavButton_Click(kNext);
  installSums(16000, 4800000);
  type(page().txtStaWgt[1], "0");
  ASSERT_EQ(page().NewCG->text(), "300.");
  installSums(0, 4800000);
  type(page().txtStaWgt[1], "0");
  EXPECT_EQ(page().NewWgt->text(), "0");
  EXPECT_EQ(page().NewCG->text(), "");
}

TEST_F(StationPagesTest, AnEmptiedWeightIsStoredEmptyAndItsMomentGoes) {
  startOnCabin();
  form->Button1320_Click();
  form->NavButton_Click(kNext);
  ASSERT_EQ(page().lblStaArm[2]->text(), "182.4");
  clearBox(page().txtStaWgt[2]);
  EXPECT_EQ(stations().StaWgt[7], "");
  EXPECT_EQ(page().lblStaArm[2]->text(), "");
  EXPECT_FALSE(page().txtStaWgt[2]->isHidden());
}

TEST_F(StationPagesTest, TypingInTheMiddleLeavesTheCaretAtTheEnd) {
  startOnCabin();
  form->Button1320_Click();
  form->NavButton_Click(kNext);
  QLineEdit* box = page().txtStaWgt[1];
  box->setFocus();
  box->setCursorPosition(1);
  QTest::keyClicks(box, "7");
  EXPECT_EQ(box->text(), "1790");
  EXPECT_EQ(box->cursorPosition(), 4);
}

TEST_F(StationPagesTest, AnEmptiedNameInSetUpHidesTheWeightBoxButKeepsTheNameBox) {
  startOnCabin();
  form->AccessButton1_Click();  // Setup
  form->NavButton_Click(kNext);  // limits
  ASSERT_EQ(page().txtStaName[1]->text(), "Dry Runway");
  ASSERT_EQ(letters(1), "nwa");
  clearBox(page().txtStaName[1]);
  EXPECT_EQ(stations().StaName[26], "");
  EXPECT_EQ(letters(1), "na");
  EXPECT_EQ(form->focusWidget(), page().txtStaName[1]);
}

TEST_F(StationPagesTest, ACommaInAWeightIsRefusedAndTheTableKeepsThePounds) {
  startOnCabin();
  form->Button1320_Click();
  form->NavButton_Click(kNext);
  clearBox(page().txtStaWgt[1]);
  type(page().txtStaWgt[1], "16,");
  EXPECT_EQ(page().txtStaWgt[1]->text(), "16");
  EXPECT_EQ(stations().StaWgt[6], "16");
  const QString note = "Pilot weight \"16,\": type the weight in pounds without a comma: 16500, not 16,500.";
  EXPECT_EQ(page().StationNote->text(), note);
  // The keys typed on behind the comma belong to the refused entry: 16,5 is
  // no 165 lb.
  type(page().txtStaWgt[1], "5");
  EXPECT_EQ(stations().StaWgt[6], "16");
  EXPECT_EQ(page().StationNote->text(), note);
}

TEST_F(StationPagesTest, AQuoteInANameIsRefusedButADecimalCommaInAnArmIsKept) {
  startOnCabin();
  form->AccessButton2_Click();  // Defaults
  form->NavButton_Click(kNext);  // person stations
  type(page().txtStaName[1], "\"");
  EXPECT_EQ(stations().StaName[6], "Pilot");
  EXPECT_EQ(page().StationNote->text(), "A station entry cannot hold a double quote or a line break.");
  clearBox(page().txtStaArm[1]);
  type(page().txtStaArm[1], "96,5");
  EXPECT_EQ(stations().StaArm[6], "96,5");
}

TEST_F(StationPagesTest, TheTypeBoxOfSetUpWritesNothing) {
  startOnCabin();
  form->AccessButton2_Click();
  const StationTable before = stations();
  type(page().txtStaWgt[6], "X");
  EXPECT_EQ(page().txtStaWgt[6]->text(), "XT200");
  EXPECT_EQ(stations().StaWgt, before.StaWgt);
}

// ---- keys between the pages ------------------------------------------------------------

struct KeyStep {
  int key;
  int WBPage;
  const char* profile;
};

struct KeyCase {
  const char* name;
  bool aircraft;  // the "Setup" entry, else "Defaults"
  std::vector<KeyStep> steps;
};

const KeyCase kKeyCases[] = {
    {"DefaultsForwardAndBack",
     false,
     {{kNext, 2, "A1B1B6B7C1C3"},
      {kNext, 3, "A1B1B6B7C1C3"},
      {kNext, 4, "A1B1B6C1C3"},
      {kBack, 3, "A1B1B6B7C1C3"},
      {kBack, 2, "A1B6B7C1C3"}}},
    {"SetupBackFromItsSecondPageEntersAgain", true, {{kNext, 2, "A1B1B6B7C1C3"}, {kBack, 1, "A1B6B7C1C3"}}},
};

class SetupKeys : public StationPagesTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SetupKeys, MoveThroughThePagesWithTheirProfiles) {
  const KeyCase& c = GetParam();
  startOnCabin();
  c.aircraft ? form->AccessButton1_Click() : form->AccessButton2_Click();
  EXPECT_EQ(profile(), "A1B6B7C1C3");
  EXPECT_EQ(form->st.wb.WBPage, 1);
  for (const KeyStep& s : c.steps) {
    form->NavButton_Click(s.key);
    EXPECT_EQ(form->st.wb.WBPage, s.WBPage) << "key " << s.key;
    EXPECT_EQ(profile(), s.profile) << "key " << s.key;
    EXPECT_EQ(form->st.wb.WBPageLive, 1);
    EXPECT_TRUE(isShown(page().WBCalcFrame));
  }
  EXPECT_EQ(form->st.wb.WBSetupMode, c.aircraft ? kAircraftMode : kDefaultsMode);
}

INSTANTIATE_TEST_SUITE_P(Keys, SetupKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StationPagesTest, TripStationKeysLightTheOthersAndBagsTogglesWithFuel) {
  startOnCabin();
  form->Button1320_Click();
  form->NavButton_Click(kNext);
  EXPECT_EQ(foreColor(form->NavButton[kCrew]), kVbWindowText);
  for (int key : {kBags, kCrew, kFuel}) {
    form->NavButton_Click(key);
    EXPECT_EQ(profile(), "A1A3A4A5B1B7C3");
    for (int other : {kCrew, kFuel, kBags})
      EXPECT_EQ(foreColor(form->NavButton[other]), other == key ? kVbWindowText : kVbYellow) << key << other;
    EXPECT_EQ(form->st.wb.WBPageLive, 1);
    EXPECT_EQ(form->focusWidget(), page().txtStaWgt[1]);
  }
  EXPECT_EQ(form->st.wb.WBPage, 3);
  page().fStationBags();
  EXPECT_EQ(form->st.wb.WBPage, 4);
  page().fStationBags();
  EXPECT_EQ(form->st.wb.WBPage, 3);
}

// ---- set-up entries, Save and the file ----------------------------------------------------

TEST_F(StationPagesTest, SetUpWaitsForTheSettingsPassword) {
  startOnCabin();
  form->st.settings.settingsPasswordStored = hashSettingsPassword("Cockpit7");
  form->AccessButton1_Click();
  EXPECT_TRUE(isShown(form->passwordPage->PasswordFrame));
  EXPECT_TRUE(page().WBCalcFrame->isHidden());
  form->passwordPage->Text4->setText("Cockpit7");
  form->passwordPage->Command3_Click();
  EXPECT_TRUE(isShown(page().WBCalcFrame));
  EXPECT_EQ(form->st.wb.WBSetupMode, kAircraftMode);
  EXPECT_EQ(page().WBCalcFrame->accessibleName(), "Weight");
  EXPECT_EQ(page().lblStaName[1]->text(), "Basic Operating Weight");
  EXPECT_EQ(profile(), "A1B6B7C1C3");
}

TEST_F(StationPagesTest, SaveWritesTheDefinitionThatTheNextStartReads) {
  startOnCabin();
  form->AccessButton1_Click();  // Setup: aircraft weights
  clearBox(page().txtStaWgt[5]);
  type(page().txtStaWgt[5], "14100");
  EXPECT_TRUE(saveLit());
  form->NavButton_Click(kSave);
  EXPECT_FALSE(saveLit());
  EXPECT_TRUE(read(definitionFile()).contains("\"W5\",\"Max Landing Weight\",\"14100\""));
  form.reset();
  start();
  selectAircraft(1);
  EXPECT_EQ(stations().StaWgt[25], "14100");
}

TEST_F(StationPagesTest, LeavingWithoutSaveKeepsTheEditInMemoryOnlyUntilSetupReloads) {
  startOnCabin();
  const QByteArray file = read(definitionFile());
  form->AccessButton2_Click();  // Defaults: the season page
  clearBox(page().txtStaWgt[2]);
  type(page().txtStaWgt[2], "210");
  form->NavButton_Click(0);  // Main
  EXPECT_EQ(stations().StaWgt[2], "210");
  EXPECT_EQ(read(definitionFile()), file);
  form->AccessButton1_Click();  // Setup reads the file again
  EXPECT_EQ(stations().StaWgt[2], "200");
}

TEST_F(StationPagesTest, TheMaintenanceSettingOpensTheFixedNamesForRenaming) {
  startOnCabin();
  form->st.perf.env.Altimeter = kMaintenanceAltimeterInHg;
  form->AccessButton1_Click();
  ASSERT_EQ(letters(1), "nwa");
  clearBox(page().txtStaName[1]);
  type(page().txtStaName[1], "BOW");
  EXPECT_EQ(stations().StaName[21], "BOW");
}

// ---- seat clicks -------------------------------------------------------------------------

TEST_F(StationPagesTest, AnActualWeightSeatTakesTheWeightOfTheMomentAndAsksForOneWhenNone) {
  startOnCabin();
  form->Button1320_Click();
  tick(5);
  pax().ChangePaxSeat(1, 1);  // no weight typed yet
  EXPECT_EQ(form->st.wb.seats.SeatPicture(1, 1), "ASeat_empty");
  EXPECT_EQ(pax().SeatNote->text(), "Type the passenger's weight in pounds, then click the seat.");
  EXPECT_EQ(form->focusWidget(), pax().ActualWgt);
  QTest::keyClicks(pax().ActualWgt, "212");
  pax().ChangePaxSeat(1, 1);
  pax().ActualWgt->selectAll();
  QTest::keyClicks(pax().ActualWgt, "185");
  EXPECT_EQ(form->st.wb.seats.SeatAssign(1, 1), "212");
  EXPECT_EQ(form->st.wb.seats.SeatPicture(1, 1), "ASeat_other");
  EXPECT_EQ(pax().SeatNote->text(), "");
  EXPECT_FLOAT_EQ(form->st.wb.pax.PaxWeight, 212);
}

TEST_F(StationPagesTest, ClickingAnAisleOnlyRecomputesTheSums) {
  startOnCabin();
  form->Button1320_Click();
  form->st.wb.seats.SeatAssign(1, 1) = "M";  // not yet summed
  form->st.wb.seats.SeatPicture(1, 1) = "ASeat_male";
  tick(1);
  pax().ChangePaxSeat(2, 1);  // the aisle
  EXPECT_EQ(form->st.wb.seats.SeatPicture(2, 1), "aisle");
  EXPECT_EQ(form->st.wb.pax.PaxCount, 1);
}

// Pictures to look at: XEV_SCREENSHOT_DIR names the folder.
TEST_F(StationPagesTest, PicturesOfThePages) {
  startOnCabin();
  form->Button1320_Click();
  tick(1);
  pax().ChangePaxSeat(1, 1);
  pax().ChangePaxSeat(3, 1);
  tick(2);
  pax().ChangePaxSeat(1, 3);
  tick(4);
  pax().ChangePaxSeat(4, 4);
  pax().ChangePaxSeat(4, 4);
  screenshot("stations_seatmap");
  form->NavButton_Click(kNext);
  installSums(11374, 2698740);
  type(page().txtStaWgt[3], "150");
  screenshot("stations_trip_page2");
  form->NavButton_Click(kFuel);
  type(page().txtStaWgt[1], "2000");
  screenshot("stations_trip_page3");
  form->MainMenuAppear();
  form->AccessButton2_Click();
  screenshot("stations_defaults_page1");
  form->AccessButton1_Click();
  screenshot("stations_setup_page5");
  form->NavButton_Click(kNext);
  form->NavButton_Click(kNext);
  screenshot("stations_setup_page7");
}

}  // namespace
}  // namespace xev::testing
