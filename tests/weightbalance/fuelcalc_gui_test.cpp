// The fuel loading page in the window: Calc on the results page opens it,
// a chosen weight fills the tanks in station order and their station
// weights, the boxes' handlers keep the figures up to date, and Back returns
// to the results.
#include <QTest>
#include <gtest/gtest.h>

#include "performance/inputs/perfresultspage.h"
#include "fuelshell.h"

namespace xev::testing {
namespace {

class FuelCalcPageTest : public FuelShell {
 protected:
  void SetUp() override {
    FuelShell::SetUp();
    // Two named tanks taking their moments from tables, a third unnamed.
    StaName = {{11, "Wing Tanks"}, {12, "Fuselage Tank"}, {13, ""}};
    StaArm = {{11, "MN"}, {12, "mn"}, {13, ""}};
    StaWgt = {{11, "900"}, {12, "300"}, {21, "7000"}, {22, "12500"}};
    sums = {600, 500, 400, 0};  // passengers, bags, person stations, removed seats
    form->st.settings.FuelType = "Jet-A";
    write("TJ1_Mnt1.qtz", {momentRecord(0, 0), momentRecord(1000, 3025), momentRecord(2000, 6050)});
    write("TJ1_Mnt2.qtz", {momentRecord(0, 0), momentRecord(1500, 4965)});
  }
  // The results page as a computation leaves it, with the given lines: the
  // fuel page offers the computation's own results, not the grid's cells.
  void showResults(const std::vector<ResultLine>& lines) {
    form->Framesoff();
    PerfComputation& c = form->st.perfComputation;
    c = PerfComputation{};
    c.held = true;
    for (int i = 0; i < int(lines.size()); ++i) c.lines[std::size_t(i)] = lines[std::size_t(i)];
    form->showAtPagePosition(form->performance->perfResultsPage->PerfFrame);
    form->SetNavButton("A1B1B2B3B6");
  }
  void openPage(const std::vector<ResultLine>& lines = {{"Max Wgt Climb", "11800 ", "LBS"}}) {
    showResults(lines);
    form->NavButton_Click(kCalcKey);
  }
  void pick(int item) {
    fuel().Combo1->setCurrentIndex(item);
    emit fuel().Combo1->activated(item);
  }
  QStringList items() {
    QStringList out;
    for (int i = 0; i < fuel().Combo1->count(); ++i) out << fuel().Combo1->itemText(i);
    return out;
  }
  QStringList boxes(const std::array<QLineEdit*, 3>& row) {
    return {row[0]->text(), row[1]->text(), row[2]->text()};
  }
  VbColor colour(int k) { return foreColor(fuel().Text11[std::size_t(k)]); }
};

TEST_F(FuelCalcPageTest, CalcOnTheResultsOpensThePage) {
  openPage();
  EXPECT_TRUE(form->controls.shown("FuelCalc"));
  EXPECT_FALSE(form->controls.shown("PerfFrame"));
  EXPECT_EQ(litKeys(), (std::vector<int>{0, kBackKey}));
  EXPECT_EQ(items(), QStringList({"12500 - MGTOW", "11800  - Max Wgt Climb"}));
  EXPECT_EQ(fuel().Combo1->currentText(), "Select Weight");
  EXPECT_EQ(fuel().Label26[0]->text(), "Wing Tanks");
  EXPECT_EQ(fuel().Label26[1]->text(), "Fuselage Tank");
  EXPECT_TRUE(form->controls.shown("Text11", 1));
  EXPECT_FALSE(form->controls.shown("Text11", 2));  // no third tank on this aircraft
  EXPECT_EQ(fuel().Text10[0]->text(), "1100");      // passengers and bags
  EXPECT_EQ(fuel().Text10[1]->text(), "");
  EXPECT_EQ(boxes(fuel().Text11), QStringList({"", "", ""}));
  EXPECT_FLOAT_EQ(fuel().TankCapacity[11], 2000);
  EXPECT_FLOAT_EQ(fuel().TankCapacity[12], 1500);
  EXPECT_FLOAT_EQ(fuel().TankCapacity[13], 0);
  EXPECT_EQ(fuel().FuelMessage->text(), "");
}

TEST_F(FuelCalcPageTest, ChosenWeightFillsTheTanksInOrder) {
  openPage();
  pick(0);
  EXPECT_EQ(fuel().Combo1->currentText(), "12500");
  EXPECT_EQ(fuel().FuelCalcWeight, 12500);
  EXPECT_EQ(weightRuns, 1);
  // 12500 - (400 + 7000 - 0) - 1100 = 4000, capped at the tanks' 3500.
  EXPECT_EQ(fuel().Text10[1]->text(), "3500");
  EXPECT_EQ(boxes(fuel().Text11), QStringList({"2000", "1500", "0"}));
  EXPECT_EQ(StaWgt[11], "2000");
  EXPECT_EQ(StaWgt[12], "1500");
  EXPECT_EQ(StaWgt[13], "0");
  EXPECT_EQ(boxes(fuel().Text13), QStringList({"299", "224", "0"}));  // 6.7 lb/gal
  for (int k = 0; k < 3; ++k) EXPECT_EQ(colour(k), RGB(0, 128, 0)) << k;
  saveShot("fuelcalc_after_choice.png");

  // A lower result weight leaves fuel for the first tank and part of the second.
  pick(1);
  EXPECT_EQ(fuel().Text10[1]->text(), "3300");
  EXPECT_EQ(boxes(fuel().Text11), QStringList({"2000", "1300", "0"}));
}

TEST_F(FuelCalcPageTest, TypedWeightsAreRoundedAndTextIsIgnored) {
  openPage();
  struct Typed {
    const char* text;
    long weight;
  };
  for (const Typed t : {Typed{"12500.6", 12501}, Typed{"Heavy", 12501}, Typed{"-", 12501}, Typed{"11000", 11000}})
    {
    fuel().Combo1->setEditText(t.text);
    EXPECT_EQ(fuel().FuelCalcWeight, t.weight) << t.text;
  }
  EXPECT_EQ(fuel().Text10[1]->text(), "2500");  // 11000 - 7400 - 1100

  fuel().Combo1->lineEdit()->selectAll();
  QTest::keyClicks(fuel().Combo1->lineEdit(), "16,500");
  // Kept as typed and named, never read as 16500; the page shows no
  // available fuel beside it.
  EXPECT_EQ(fuel().Combo1->currentText(), "16,500");
  EXPECT_NE(fuel().FuelCalcWeight, 16500);
  EXPECT_EQ(fuel().Text10[1]->text(), "");
  EXPECT_EQ(fuel().FuelMessage->text(),
            "Max T/O Wgt \"16,500\" is not a number. Type weights without a thousands separator: 16500, not 16,500");
}

TEST_F(FuelCalcPageTest, BagPaxKeysRecomputeAndALoneMinusChangesNothing) {
  openPage();
  pick(0);
  fuel().Text10[0]->setFocus();
  fuel().Text10[0]->selectAll();
  QTest::keyClicks(fuel().Text10[0], "2600");
  EXPECT_EQ(fuel().Text10[1]->text(), "2500");
  EXPECT_EQ(boxes(fuel().Text11), QStringList({"2000", "500", "0"}));

  fuel().Text10[0]->selectAll();
  QTest::keyClicks(fuel().Text10[0], "-");
  EXPECT_EQ(fuel().Text10[1]->text(), "2500");
  EXPECT_EQ(boxes(fuel().Text11), QStringList({"2000", "500", "0"}));
}

TEST_F(FuelCalcPageTest, DesiredAndInTankBoxesKeepTheirFiguresUpToDate) {
  openPage();
  pick(0);
  fuel().Text12[0]->setText("700");
  EXPECT_EQ(fuel().Text13[0]->text(), "194");  // (2000 - 700) / 6.7

  fuel().Text11[0]->setText("2100");  // over the tank and over the available fuel
  EXPECT_EQ(colour(0), RGB(255, 0, 0));
  EXPECT_EQ(StaWgt[11], "2000") << "the tank keeps its load";
  EXPECT_EQ(fuel().Text13[0]->text(), "") << "no gallons from a load no tank holds";
  fuel().Text11[0]->setText("1900");
  EXPECT_EQ(StaWgt[11], "1900");
  EXPECT_EQ(fuel().Text13[0]->text(), "179");  // (1900 - 700) / 6.7
  fuel().Text11[1]->setText("1400");  // within its tank, and the total within the available fuel
  EXPECT_EQ(colour(1), RGB(0, 128, 0));

  form->st.settings.FuelType = "100LL";
  fuel().Text12[1]->setText("200");
  EXPECT_EQ(fuel().Text13[1]->text(), "200");  // (1400 - 200) / 6.0
}

// A tank whose moment table is missing has no known capacity: it is not
// planned, its fuel stays as the weight and balance pages have it, and the
// others take what is left.
TEST_F(FuelCalcPageTest, AMissingMomentTableLeavesThatTanksFuelAlone) {
  // First an aircraft with all three tables; then tank 2's table is gone.
  StaName[13] = "Aux";
  StaArm[13] = "MN";
  write("TJ1_Mnt3.qtz", {momentRecord(0, 0), momentRecord(800, 2400)});
  openPage();
  EXPECT_FLOAT_EQ(fuel().TankCapacity[12], 1500);
  QFile::remove(dir.filePath("TJ1_Mnt2.qtz"));
  form->NavButton_Click(kBackKey);
  StaWgt[12] = "300";  // entered on the weight and balance pages meanwhile
  form->NavButton_Click(kCalcKey);
  EXPECT_FLOAT_EQ(fuel().TankCapacity[11], 2000);
  EXPECT_FLOAT_EQ(fuel().TankCapacity[12], 0);
  EXPECT_FLOAT_EQ(fuel().TankCapacity[13], 800);
  EXPECT_EQ(fuel().FuelMessage->text(), "Not planned, fuel kept as entered: Fuselage Tank (TJ1_Mnt2.qtz missing).");
  EXPECT_FALSE(fuel().Text11[1]->isEnabled());
  pick(0);
  // 12500 - 7400 - 1100 = 4000 lb may be loaded; 300 lb are in tank 2.
  EXPECT_EQ(fuel().Text10[1]->text(), "4000");
  EXPECT_EQ(boxes(fuel().Text11), QStringList({"2000", "", "800"}));
  EXPECT_EQ(StaWgt[12], "300");
}

// Opening the page is a look: its boxes start empty, the tanks keep their
// loads until a weight is chosen or a load typed.
TEST_F(FuelCalcPageTest, ReopeningEmptiesTheBoxesAndLeavesTheTanksAlone) {
  openPage();
  pick(0);
  fuel().Text12[0]->setText("500");
  form->NavButton_Click(kBackKey);
  form->NavButton_Click(kCalcKey);
  EXPECT_EQ(boxes(fuel().Text11), QStringList({"", "", "0"}));  // the unnamed third tank is left as it was
  EXPECT_EQ(boxes(fuel().Text12), QStringList({"", "", ""}));
  EXPECT_EQ(boxes(fuel().Text13), QStringList({"", "", "0"}));
  EXPECT_EQ(fuel().Text10[1]->text(), "");
  EXPECT_EQ(StaWgt[11], "2000");
  EXPECT_EQ(StaWgt[12], "1500");
  EXPECT_EQ(fuel().FuelCalcWeight, 12500);  // kept, but nothing recomputed until a new choice
  form->NavButton_Click(kBackKey);
  EXPECT_EQ(StaWgt[11], "2000");
  EXPECT_EQ(StaWgt[12], "1500");
}

TEST_F(FuelCalcPageTest, AFixedArmTankKeepsItsFuelAndIsNotPlanned) {
  StaArm[12] = "331.0";
  openPage();
  EXPECT_EQ(StaWgt[12], "300") << "opening leaves its fuel alone";
  pick(0);
  EXPECT_EQ(fuel().Text10[1]->text(), "4000");
  EXPECT_EQ(boxes(fuel().Text11), QStringList({"2000", "", ""}));
  EXPECT_EQ(StaWgt[12], "300");
  EXPECT_EQ(fuel().FuelMessage->text(), "Not planned, fuel kept as entered: Fuselage Tank (fixed arm, no moment table).");
}

TEST_F(FuelCalcPageTest, EachOpeningShowsTheCurrentAircraftsTanks) {
  StaName[13] = "Aux";
  openPage();
  EXPECT_TRUE(form->controls.shown("Text11", 2));
  StaName[12] = "";
  StaName[13] = "";
  form->NavButton_Click(kBackKey);
  form->NavButton_Click(kCalcKey);
  EXPECT_FALSE(form->controls.shown("Text11", 1));
  EXPECT_FALSE(form->controls.shown("Text11", 2));
  EXPECT_EQ(fuel().Label26[1]->text(), "Wing");
}

TEST_F(FuelCalcPageTest, BackReturnsToTheResults) {
  openPage();
  form->NavButton_Click(kBackKey);
  EXPECT_FALSE(form->controls.shown("FuelCalc"));
  EXPECT_TRUE(form->controls.shown("PerfFrame"));
  // The results page's keys: Main, Back, Calc and Print (Email follows the mail settings).
  for (int key : {0, kBackKey, kCalcKey, 9}) EXPECT_TRUE(keyLit(key)) << key;
}

TEST_F(FuelCalcPageTest, EmptyResultsAndNoStationTableStillOpen) {
  form->st.fuel.stations = {};
  openPage({});
  EXPECT_TRUE(form->controls.shown("FuelCalc"));
  EXPECT_EQ(items(), QStringList({" - MGTOW"}));
  pick(0);
  EXPECT_EQ(fuel().Combo1->currentText(), "");
  EXPECT_EQ(fuel().FuelCalcWeight, 0);
}

TEST_F(FuelCalcPageTest, WithoutWeightSumsNoFuelIsPlanned) {
  form->st.fuel.stations.weightSums = nullptr;
  openPage();
  pick(0);
  EXPECT_EQ(fuel().Text10[1]->text(), "");
  EXPECT_EQ(boxes(fuel().Text11), QStringList({"", "", ""}));
  EXPECT_EQ(fuel().FuelMessage->text(), "The weight and balance totals are not available: no fuel is planned");
  QTest::keyClicks(fuel().Text10[0], "5");
  EXPECT_EQ(fuel().Text10[1]->text(), "");
}

TEST_F(FuelCalcPageTest, TheWindowReadsAndWritesItsStationTable) {
  // The window's own link, as built with the page, with stand-in sums.
  Form1 window(dir.path());
  FuelStationLink& link = window.st.fuel.stations;
  StationTable& table = window.st.wb.stations;
  table.StaName[11] = "Wing Tanks";
  table.StaArm[11] = "MN";
  EXPECT_EQ(link.StaName(11), "Wing Tanks");
  EXPECT_EQ(link.StaArm(11), "MN");
  link.setStaWgt(11, "2000");
  EXPECT_EQ(table.StaWgt[11], "2000");
  EXPECT_EQ(link.StaName(72), "");
  link.setStaWgt(-1, "5");  // outside the table: nothing written
}

}  // namespace
}  // namespace xev::testing
