// The en-route burn typed on the summary page of a trip loaded through the
// station pages: the landing weight on the page and the load sheet, its
// check and alert item, the performance's landing weight, the landing CG,
// and a burn refused at entry.
#include <QTest>

#include "performance/engine/slotvalues.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/pagewiring.h"
#include "performance/inputs/windowperfinputs.h"
#include "wbwindow.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing {

namespace {

class TripBurn : public WbWindow {
 protected:
  // N202XT with two men and a woman in the cabin (594 lb), its crew (380 lb),
  // 8200 lb basic weight and 2000 lb in the wing tanks: 11174 lb at ramp,
  // 150 lb taxi fuel, 1850 lb to burn. Next from the fuel page opens the
  // summary.
  void loadTrip() {
    startOnDemoWithEnvelopes(1);
    form->Button1320_Click();
    pax().SetLeftButton(1);
    pax().ChangePaxSeat(1, 1);
    pax().ChangePaxSeat(3, 1);
    pax().SetLeftButton(2);
    pax().ChangePaxSeat(1, 3);
    form->NavButton_Click(kNext);
    form->NavButton_Click(kFuel);
    QTest::keyClicks(form->weightBalance->wbCalcPage->txtStaWgt[1], "2000");
    form->NavButton_Click(kNext);
    messages.shown.clear();
  }
  SummaryControls& summary() { return form->weightBalance->summaryPage->c; }
  SummaryControls& sheet() { return form->weightBalance->summaryPage->Form2->c; }
  void burn(const QString& keys) { QTest::keyClicks(summary().Text3, keys); }
  void clearBurn() { summary().Text3->clear(); }
};

TEST_F(TripBurn, EveryKeystrokeGivesTheLandingWeightOnThePageTheSheetAndThePerformance) {
  loadTrip();
  ASSERT_TRUE(isShown(summary().WBFrame));
  ASSERT_EQ(summary().Label4[5]->text(), "11174");
  ASSERT_TRUE(form->weightBalance->summaryPage->Form2->isHidden());
  clearBurn();
  burn("1");
  EXPECT_EQ(sheet().Text3->text(), "1") << "the load sheet follows while hidden";
  EXPECT_EQ(summary().Label4[9]->text(), "11023");
  burn("000");
  EXPECT_EQ(sheet().Text3->text(), "1000");
  EXPECT_EQ(summary().Label4[9]->text(), "10024");
  EXPECT_EQ(sheet().Label4[9]->text(), "10024");
  EXPECT_EQ(summary().Label7[9]->text(), "14000");
  EXPECT_EQ(sheet().Label7[9]->text(), "14000");
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 10024);
  EXPECT_EQ(foreColor(summary().Label4[9]), VbColor(0x8000));
  EXPECT_EQ(form->st.shell.WBAlert[3], 1);
}

TEST_F(TripBurn, TheLandingCGFollowsTheBurn) {
  loadTrip();
  clearBurn();
  EXPECT_EQ(summary().Label5[cgblock::LandingCG]->text(), "N/A");
  EXPECT_EQ(foreColor(summary().Text3), RGB(255, 0, 0));  // no burn yet
  // Landing with 1000 lb burnt from the wing tanks (236 in): moment
  // 8200 x 251.6 + 380 x 96 + the cabin + 850 x 236, over 10024 lb.
  burn("1000");
  EXPECT_EQ(foreColor(summary().Text3), RGB(0, 0, 0));
  EXPECT_NE(summary().Label5[cgblock::LandingCG]->text(), "N/A");
  EXPECT_EQ(form->st.shell.WBAlert[5], 1);
}

TEST_F(TripBurn, ALandingOverTheMaximumTurnsRedAndSetsTheAlert) {
  loadTrip();
  stations().StaWgt[25] = "10023";
  const VbColor sheetColour = foreColor(sheet().Label4[9]);
  clearBurn();
  burn("1000");
  EXPECT_EQ(foreColor(summary().Label4[9]), RGB(255, 0, 0));
  EXPECT_EQ(form->st.shell.WBAlert[3], 10);
  EXPECT_EQ(foreColor(sheet().Label4[9]), sheetColour) << "the load sheet's copy keeps its colour";
  burn("1");  // 10001 lb is more than the 1850 lb there are to burn
  EXPECT_EQ(summary().Label4[9]->text(), "N/A");
  EXPECT_EQ(form->st.shell.WBAlert[3], 10);
  clearBurn();
  stations().StaWgt[25] = "10024";
  burn("1000");  // landing 10024 at a maximum of 10024
  EXPECT_EQ(summary().Label4[9]->text(), "10024");
  EXPECT_EQ(foreColor(summary().Label4[9]), VbColor(0x8000));
  EXPECT_EQ(form->st.shell.WBAlert[3], 1);
}

TEST_F(TripBurn, ABurnOfAllTheFuelButTaxiIsWithinAndOnePoundMoreIsOut) {
  loadTrip();
  clearBurn();
  burn("1850");
  EXPECT_EQ(summary().Label4[9]->text(), "9174");
  EXPECT_EQ(form->st.shell.WBAlert[3], 1);
  clearBurn();
  burn("1851");
  EXPECT_EQ(form->st.shell.WBAlert[3], 10);
  EXPECT_EQ(summary().Label5[cgblock::LandingCG]->text(), "N/A");
  EXPECT_EQ(summary().Label4[9]->text(), "N/A");
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 0);
}

// The landing row, row 9 of a refresh and the landing CG take the burn in
// whole pounds, as the row shows it.
TEST_F(TripBurn, AFractionalBurnLandsWhereTheRefreshPutsIt) {
  loadTrip();
  clearBurn();
  burn("999.5");
  EXPECT_EQ(summary().Label4[9]->text(), "10024");
  form->weightBalance->summaryPage->fshowCG();
  EXPECT_EQ(summary().Label4[9]->text(), "10024");
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 10024);
}

// A refresh of the rows after a station edit gives the landing row the same
// weight, check and performance landing weight as the burn box does.
TEST_F(TripBurn, AStationEditReachesTheLandingRowAndThePerformanceAndKeepsTheFuelCheck) {
  loadTrip();
  clearBurn();
  burn("1000");
  ASSERT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 10024);
  form->weightBalance->wbCalcPage->txtStaWgt[1]->selectAll();
  QTest::keyClicks(form->weightBalance->wbCalcPage->txtStaWgt[1], "2500");  // 500 lb more in the wings
  form->weightBalance->summaryPage->fshowCG();
  EXPECT_EQ(summary().Label4[9]->text(), "10524");
  EXPECT_EQ(sheet().Label4[9]->text(), "10524");
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 10524);
  clearBurn();
  burn("2351");  // one pound more than the 2350 lb there are to burn
  ASSERT_EQ(form->st.shell.WBAlert[3], 10);
  form->weightBalance->summaryPage->fshowCG();
  EXPECT_EQ(form->st.shell.WBAlert[3], 10) << "a refresh keeps the burn beyond the fuel out of limits";
  EXPECT_EQ(foreColor(summary().Label4[9]), RGB(255, 0, 0));
  EXPECT_EQ(summary().Label4[9]->text(), "N/A");
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 0);
  // Fuel enough again: the landing weight comes back.
  form->weightBalance->wbCalcPage->txtStaWgt[1]->selectAll();
  QTest::keyClicks(form->weightBalance->wbCalcPage->txtStaWgt[1], "2600");
  form->weightBalance->summaryPage->fshowCG();
  EXPECT_EQ(summary().Label4[9]->text(), "9273");  // 11774 - 150 - 2351
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 9273);
}

// What fingers and keypads put into the burn box, pasted over a burn of
// 1000 lb (landing 10024 lb): a text that is no burn is refused where it is
// typed, the box keeps its burn and nothing is worked from it; a burn of
// more fuel than there is after taxi (1850 lb) lands nowhere: no landing
// weight on the rows, for the performance charts (which take the maximum
// landing weight, as before any burn) or the landing CG, and the note says
// why.
struct BurnTyped {
  const char* name;
  QString text;
  QString message;  // empty: accepted
  QString landingRow;
  float landingWgt;
};
void PrintTo(const BurnTyped& c, std::ostream* os) { *os << c.name; }

// Texts fingers and keypads put into a box.
const QString kEmojiBurn = QString::fromUcs4(U"\U0001F600");
const QString kControlBurn = QStringLiteral("1") + QChar(0x07) + QStringLiteral("2");

const QString kNotABurn =
    "The en-route burn must be a number of pounds: digits only, with at most one decimal place, up to 99999.";

const BurnTyped kTypedBurns[] = {
    {"Letters", "abc", kNotABurn, "10024", 10024},
    {"BeyondADouble", "1e400", kNotABurn, "10024", 10024},
    {"Fraction", QString(QChar(0x00BD)), kNotABurn, "10024", 10024},
    {"Emoji", kEmojiBurn, kNotABurn, "10024", 10024},
    {"ControlCharacter", kControlBurn, kNotABurn, "10024", 10024},
    {"ElevenNines", "99999999999", kNotABurn, "10024", 10024},
    {"ThousandsOfDigits", QString(5000, QLatin1Char('9')), kNotABurn, "10024", 10024},
    {"Negative", "-500", "A burn below 0 is not a burn.", "10024", 10024},
    {"DecimalComma", "1,5", "Type the en-route burn in pounds without a comma: 1500, not 1,500.", "10024", 10024},
    {"TwoDecimals", "1000.25", kNotABurn, "10024", 10024},
    {"AllTheFuelButTaxi", "1850", "", "9174", 9174},
    {"HalfAPound", "999.5", "", "10024", 10024},
    {"MoreThanTheFuel", "99999", "", "N/A", 0},
    {"Empty", "", "", "11024", 11024},  // no burn yet: the takeoff weight
};

class TripBurnTyped : public TripBurn, public ::testing::WithParamInterface<BurnTyped> {};

TEST_P(TripBurnTyped, IsRefusedWhereTypedOrLandsOnlyWhenThereIsFuelForIt) {
  const BurnTyped& c = GetParam();
  loadTrip();
  clearBurn();
  burn("1000");
  messages.shown.clear();
  summary().Text3->selectAll();
  summary().Text3->insert(c.text);  // a paste over the burn
  if (c.message.isEmpty()) {
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(summary().Text3->text(), c.text);
  } else {
    EXPECT_EQ(messages.texts(), QStringList{c.message});
    EXPECT_EQ(summary().Text3->text(), "1000") << "the box keeps its burn";
  }
  EXPECT_EQ(sheet().Text3->text(), summary().Text3->text());
  EXPECT_EQ(summary().Label4[9]->text(), c.landingRow);
  EXPECT_EQ(sheet().Label4[9]->text(), c.landingRow);
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, c.landingWgt);
  const PerfInputs in = perfInputs(*form);
  EXPECT_DOUBLE_EQ(refreshValue("Landing Weight", form->st.perf, in).value().value,
                   c.landingWgt != 0 ? double(c.landingWgt) : Val(stations().StaWgt[25]))
      << "the landing weight the charts read";
  if (c.landingRow == "N/A") {
    EXPECT_EQ(form->st.shell.WBAlert[3], 10);
    EXPECT_EQ(summary().Label5[cgblock::LandingCG]->text(), "N/A");
    EXPECT_EQ(summary().tripNote->text(), "No landing weight: the burn is more than the fuel left after taxi");
    EXPECT_EQ(sheet().tripNote->text(), summary().tripNote->text());
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, TripBurnTyped, ::testing::ValuesIn(kTypedBurns),
                         [](const auto& info) { return std::string(info.param.name); });

// A minus typed over the burn is refused at once: the box never holds a
// burn below 0, and the landing weight stays the one of the burn it holds.
TEST_F(TripBurn, AMinusIsRefusedAtOnce) {
  loadTrip();
  clearBurn();
  burn("500");
  messages.shown.clear();
  summary().Text3->selectAll();
  burn("-");
  EXPECT_EQ(messages.texts(), QStringList{"A burn below 0 is not a burn."});
  EXPECT_EQ(summary().Text3->text(), "500");
  EXPECT_EQ(summary().Label4[9]->text(), "10524");
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 10524);
}

TEST_F(TripBurn, ACommaInTheBurnIsRefusedWithAMessage) {
  loadTrip();
  clearBurn();
  burn("1,5");
  EXPECT_EQ(summary().Text3->text(), "15");
  EXPECT_EQ(sheet().Text3->text(), "15");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Type the en-route burn in pounds without a comma: 1500, not 1,500.");
}

TEST_F(TripBurn, TheMainWindowsUnloadTakesTheLoadSheetWithIt) {
  loadTrip();
  form->weightBalance->summaryPage->Form2->show();
  form->Form_Unload();
  EXPECT_TRUE(form->weightBalance->summaryPage->Form2->isHidden());
}

}  // namespace
}  // namespace xev::testing
