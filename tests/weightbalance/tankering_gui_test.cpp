// The tankering page in the window: the Tankering key, the lists, the Calc
// key following the flight time and weight, the table in its grid, Back, and
// what the page says when the fuel-flow data cannot give a table.
#include <QTest>
#include <gtest/gtest.h>

#include "fuelshell.h"

namespace xev::testing {
namespace {

class TankeringPageTest : public FuelShell {
 protected:
  // FL350 at M.70: 1500 lb/h at 30000 lb and 1567 at 30670 (100 gallons
  // more), so that row 1 is the worked case and later rows lie beyond.
  void writeWorkedData() {
    writeIndexes();
    writeTable("TJ1_FF70350.qtz", {{0, 30000, 1500}, {0, 30670, 1567}, {10, 30000, 1600}, {10, 40000, 2000}});
  }
  void openPage() { form->Button1946_Click(); }
  void enter(const QString& depart, const QString& arrive, const QString& time, const QString& weight) {
    tanker().DepartPrice->setText(depart);
    tanker().ArrivePrice->setText(arrive);
    tanker().FlightTime->setText(time);
    tanker().MTOW->setText(weight);
  }
  QString cell(int r, int c) { return tanker().GridTankered->TextMatrix(r, c); }
  bool gridShown() { return form->controls.shown("GridTankered"); }
  QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }
};

TEST_F(TankeringPageTest, TankeringKeyOpensThePageWithItsLists) {
  writeWorkedData();
  openPage();
  EXPECT_TRUE(form->controls.shown("Tankering"));
  EXPECT_FALSE(form->controls.shown("NewFirstFrame"));
  EXPECT_EQ(items(tanker().Mach), QStringList({"M.70", "M.74"}));
  EXPECT_EQ(tanker().Mach->currentText(), "M.70");
  EXPECT_EQ(items(tanker().FlightLevel), QStringList({"FL350", "FL390"}));
  EXPECT_EQ(tanker().FlightLevel->currentText(), "FL350");
  EXPECT_EQ(tanker().CruiseTemp->currentText(), "Normal ISA");
  EXPECT_EQ(litKeys(), (std::vector<int>{0}));
  EXPECT_EQ(form->NavButton[16]->text(), "CLR");

  // A second opening empties the Mach list before filling it again.
  openPage();
  EXPECT_EQ(items(tanker().Mach), QStringList({"M.70", "M.74"}));
}

TEST_F(TankeringPageTest, PickingAMachRefillsTheFlightLevels) {
  writeWorkedData();
  openPage();
  tanker().Mach->setCurrentIndex(1);
  tanker().Mach_Click();
  EXPECT_EQ(items(tanker().FlightLevel), QStringList({"FL410"}));
  EXPECT_EQ(tanker().FlightLevel->currentText(), "FL410");
}

TEST_F(TankeringPageTest, CalcFollowsFlightTimeAndWeight) {
  writeWorkedData();
  openPage();
  struct Step {
    const char* time;
    const char* weight;
    bool lit;
  };
  const Step steps[] = {{"2.5", "0", false}, {"2.5", "30000", true}, {"", "30000", false},
                        {"0,5", "30000", true}, {"2.5", "", false},   {"abc", "30000", false}};
  for (const Step& s : steps) {
    tanker().FlightTime->setText(s.time);
    tanker().MTOW->setText(s.weight);
    EXPECT_EQ(keyLit(kCalcKey), s.lit) << s.time << " h, " << s.weight << " lb";
  }
}

TEST_F(TankeringPageTest, CalcFillsTheGridAndBackPutsItAway) {
  writeWorkedData();
  openPage();
  enter("4.00", "6.00", "2", "30000");
  form->NavButton_Click(kCalcKey);
  ASSERT_TRUE(gridShown());
  FlexGrid& g = *tanker().GridTankered;
  EXPECT_EQ(g.Rows(), 30);
  EXPECT_EQ(g.Cols(), 4);
  EXPECT_EQ(QStringList({cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3)}),
            QStringList({"Gals Desired", "Tanker", "Buy on Arrival", "Save"}));
  // 100 gallons: everything bought at departure, nothing on arrival.
  EXPECT_EQ(QStringList({cell(1, 0), cell(1, 1), cell(1, 2), cell(1, 3)}),
            QStringList({"100", "120", "", "$120.00"}));
  // Beyond the table: bought on arrival, saving nothing.
  EXPECT_EQ(QStringList({cell(2, 0), cell(2, 1), cell(2, 2), cell(2, 3)}), QStringList({"200", "", "200", "$.00"}));
  EXPECT_EQ(cell(29, 0), "2900");
  EXPECT_EQ(cell(29, 2), "2900");
  g.setRow(1);
  g.setCol(2);
  EXPECT_EQ(g.CellAlignment(), Qt::AlignCenter);
  EXPECT_EQ(litKeys(), (std::vector<int>{kBackKey}));  // Close lights only over a wider window
  EXPECT_EQ(tanker().FFBase, 1500);
  saveShot("tankering_grid.png");

  form->NavButton_Click(kBackKey);
  EXPECT_FALSE(gridShown());
  EXPECT_TRUE(form->controls.shown("Tankering"));
  EXPECT_EQ(litKeys(), (std::vector<int>{0, kCalcKey}));

  // Changed entries and Calc again: "Warm" reads the ISA +10 points.
  tanker().CruiseTemp->setEditText("Warm");
  tanker().ArrivePrice->setText("4.00");
  form->NavButton_Click(kCalcKey);
  ASSERT_TRUE(gridShown());
  EXPECT_EQ(tanker().CruiseISADev, "10");
  EXPECT_EQ(tanker().FFBase, 1600);
  EXPECT_EQ(cell(1, 1), "");     // equal prices: no tankering
  EXPECT_EQ(cell(1, 2), "100");
}

// The relative temperature is typed into as well as chosen: a text that is
// none of the list (another case, a word, the box emptied) computes no
// table at the temperature chosen before; it is named, and the table comes
// once a temperature of the list is shown.
TEST_F(TankeringPageTest, ARelativeTemperatureNoneOfTheListIsNamed) {
  writeWorkedData();
  openPage();
  enter("4.00", "4.00", "1", "30000");
  tanker().CruiseTemp->setEditText("Warm");
  form->NavButton_Click(kCalcKey);
  ASSERT_TRUE(gridShown());
  EXPECT_EQ(tanker().CruiseISADev, "10");
  form->NavButton_Click(kBackKey);  // the entries again
  for (const char* text : {"normal isa", "", "Tropical", "Normal ISA "}) {
    SCOPED_TRACE(text);
    tanker().CruiseTemp->setEditText(text);
    form->NavButton_Click(kCalcKey);
    EXPECT_FALSE(gridShown());
    EXPECT_EQ(tanker().TankerMessage->text(),
              QString("Relative Temp \"%1\" is none of the list: choose Normal ISA, Below Normal, Warm, Hot.").arg(text));
  }
  tanker().CruiseTemp->setEditText("Normal ISA");
  form->NavButton_Click(kCalcKey);
  ASSERT_TRUE(gridShown());
  EXPECT_EQ(tanker().CruiseISADev, "0");
  EXPECT_EQ(tanker().TankerMessage->text(), "");
}

TEST_F(TankeringPageTest, PricesAndHoursTakeADecimalComma) {
  writeWorkedData();
  openPage();
  enter("4,50", "6,50", "1,5", "30000");
  form->NavButton_Click(kCalcKey);
  ASSERT_TRUE(gridShown());
  // 67 lb/h more over 1.5 hours is 15 gallons: 115 x $4.50 = $517.50 at
  // departure against 100 x $6.50 = $650 on arrival.
  EXPECT_EQ(QStringList({cell(1, 1), cell(1, 2), cell(1, 3)}), QStringList({"115", "", "$132.50"}));
}

TEST_F(TankeringPageTest, WeightOutsideTheFlowDataGivesNoTable) {
  writeWorkedData();
  openPage();
  enter("4.00", "6.00", "2", "45000");
  form->NavButton_Click(kCalcKey);
  EXPECT_FALSE(gridShown());
  EXPECT_EQ(tanker().TankerMessage->text(),
            "The takeoff weight 45000 lbs is outside the fuel-flow data at this temperature");
  EXPECT_EQ(litKeys(), (std::vector<int>{0, kCalcKey}));  // the entries can be changed and Calc pressed again

  tanker().MTOW->setText("30000");
  form->NavButton_Click(kCalcKey);
  EXPECT_TRUE(gridShown());
  EXPECT_EQ(tanker().TankerMessage->text(), "");
}

// A damaged table stops the tankering whatever the crew types: it is named
// even while an entry would be refused, and the entry after it is mended.
TEST_F(TankeringPageTest, ADamagedTableIsNamedBeforeAnEntryIsRefused) {
  write("TJ1_FFindex.qtz", {indexRecord("M.70", "70")});
  write("TJ1_FF70index.qtz", {indexRecord("FL350", "350")});
  write("TJ1_FF70350.qtz", {flowRecord({0, 30000, 1500}), "\"0x00000000\",\"0x0000\",1,0,31000"});
  openPage();
  enter("", "6.00", "2", "30000");
  form->NavButton_Click(kCalcKey);
  EXPECT_FALSE(gridShown());
  EXPECT_EQ(tanker().TankerMessage->text(),
            "TJ1_FF70350.qtz is damaged (record 2: it is cut short or holds too few or too many fields): no "
            "tankering table");

  write("TJ1_FF70350.qtz", {flowRecord({0, 29000, 1450}), flowRecord({0, 40000, 2000})});
  form->NavButton_Click(kCalcKey);
  EXPECT_FALSE(gridShown());
  EXPECT_EQ(tanker().TankerMessage->text(), "Departure fuel price \"\" is not a number.");
}

TEST_F(TankeringPageTest, MissingAndDamagedFilesAreNamed) {
  write("TJ1_FFindex.qtz", {indexRecord("M.70", "70"), indexRecord("M.74", "74")});
  write("TJ1_FF70index.qtz", {indexRecord("FL350", "350")});
  openPage();
  enter("4.00", "6.00", "2", "30000");

  form->NavButton_Click(kCalcKey);
  EXPECT_FALSE(gridShown());
  EXPECT_EQ(tanker().TankerMessage->text(), "TJ1_FF70350.qtz is missing: no tankering table");

  write("TJ1_FF70350.qtz", {flowRecord({0, 30000, 1500}), "\"0x00000000\",\"0x0000\",1,0,31000"});
  form->NavButton_Click(kCalcKey);
  EXPECT_FALSE(gridShown());
  EXPECT_EQ(tanker().TankerMessage->text(),
            "TJ1_FF70350.qtz is damaged (record 2: it is cut short or holds too few or too many fields): no "
            "tankering table");

  // A weight that is no number: the record and its field are named.
  write("TJ1_FF70350.qtz", {flowRecord({0, 30000, 1500}), "\"0x00000000\",\"0x0000\",1,0,abc,1550,\"\",\"\""});
  form->NavButton_Click(kCalcKey);
  EXPECT_FALSE(gridShown());
  EXPECT_EQ(tanker().TankerMessage->text(),
            "TJ1_FF70350.qtz is damaged (record 2: its weight holds \"abc\" where a number belongs): no tankering "
            "table");

  // The second Mach has no flight-level index: its list stays empty.
  tanker().Mach->setCurrentIndex(1);
  tanker().Mach_Click();
  EXPECT_EQ(tanker().FlightLevel->count(), 0);
  EXPECT_EQ(tanker().TankerMessage->text(), "TJ1_FF74index.qtz is missing: no flight levels");
  // Calc names the file that left the list empty.
  form->NavButton_Click(kCalcKey);
  EXPECT_FALSE(gridShown());
  EXPECT_EQ(tanker().TankerMessage->text(), "TJ1_FF74index.qtz is missing: no flight levels");
}

TEST_F(TankeringPageTest, AircraftWithoutFuelFlowDataStaysOnTheMainMenu) {
  openPage();
  EXPECT_FALSE(form->controls.shown("Tankering"));
  EXPECT_TRUE(form->controls.shown("NewFirstFrame"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "No fuel-flow data for this aircraft: TJ1_FFindex.qtz is missing");
}

TEST_F(TankeringPageTest, WeightWithThousandsSeparatorIsRefused) {
  writeWorkedData();
  openPage();
  tanker().MTOW->setFocus();
  QTest::keyClicks(tanker().MTOW, "16,500");
  // Kept as typed and named: never 16 nor 16500 lb behind the crew's back.
  EXPECT_EQ(tanker().MTOW->text(), "16,500");
  EXPECT_EQ(tanker().TankerMessage->text(),
            "Takeoff weight \"16,500\" is not a number. Type weights without a thousands separator: 16500, not 16,500");
  EXPECT_FALSE(keyLit(kCalcKey));
}

}  // namespace
}  // namespace xev::testing
