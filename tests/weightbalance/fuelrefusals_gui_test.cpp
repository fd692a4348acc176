// The fuel loading page's tank boxes refuse what no tank can hold: a
// desired load or a weight in the tank below 0, a weight in the tank beyond
// the tank's capacity, a number beyond any weight. Gallons to add are never
// negative: a tank that holds more than desired takes none, and the page
// says so. A desired load over the tank's capacity is painted red, as
// before, stays in its box and is named: it gives no gallons and the tank
// keeps the load it had.
#include <QTest>
#include <gtest/gtest.h>

#include "fuelshell.h"
#include "performance/inputs/perfresultspage.h"
#include "weightbalance/uplift.h"

namespace xev::testing {
namespace {

struct TankEntry {
  const char* name;
  bool inTank;         // the "Lbs in Tank" box, else "Desired Lbs"
  const char* text;    // pasted into tank 1's box
  const char* message; // the message line after it; empty: nothing said
  const char* box;     // the box's text after it
  const char* gallons; // "Gals to Add" after it
  const char* station; // tank 1's station weight after it
};
void PrintTo(const TankEntry& e, std::ostream* os) { *os << e.name; }

// Tank 1 (Wing Tanks, 2000 lb) planned with 1000 lb desired, 400 lb in the tank.
const TankEntry kEntries[] = {
    {"DesiredBelowZero", false, "-5", "Wing Tanks Desired Lbs \"-5\" is below 0: a tank holds no less than no fuel.",
     "1000", "90", "1000"},
    {"DesiredAtTheTanksCapacity", false, "2000", "", "2000", "239", "2000"},
    {"DesiredJustBeyondTheTank", false, "2001",
     "Wing Tanks Desired Lbs \"2001\" is more than the tank holds (2000 lb): the tank keeps 1000 lb.", "2001", "",
     "1000"},
    {"DesiredFarBeyondTheTank", false, "999999",
     "Wing Tanks Desired Lbs \"999999\" is more than the tank holds (2000 lb): the tank keeps 1000 lb.", "999999", "",
     "1000"},
    {"DesiredBeyondAnyWeight", false, "99999999999",
     "Wing Tanks Desired Lbs \"99999999999\" is out of range: enter a number from 0 to 999999.", "1000", "90",
     "1000"},
    {"InTankBelowZero", true, "-5", "Wing Tanks Lbs in Tank \"-5\" is below 0: a tank holds no less than no fuel.",
     "-5", "", "1000"},
    {"InTankBeyondTheTank", true, "999999", "Wing Tanks Lbs in Tank \"999999\" is more than the tank holds (2000 lb).",
     "999999", "", "1000"},
    {"InTankJustBeyondTheTank", true, "2001", "Wing Tanks Lbs in Tank \"2001\" is more than the tank holds (2000 lb).",
     "2001", "", "1000"},
    {"InTankEmpty", true, "0", "", "0", "149", "1000"},
    {"InTankAboveDesired", true, "1500", "Wing Tanks holds more than desired: no fuel to add.", "1500", "0", "1000"},
    {"InTankEqualToDesired", true, "1000", "", "1000", "0", "1000"},
};

class FuelTankBoxes : public FuelShell {
 protected:
  void SetUp() override {
    FuelShell::SetUp();
    StaName = {{11, "Wing Tanks"}, {12, "Fuselage Tank"}, {13, ""}};
    StaArm = {{11, "MN"}, {12, "MN"}, {13, ""}};
    StaWgt = {{21, "7000"}, {22, "12500"}};
    sums = {600, 500, 400, 0};
    form->st.settings.FuelType = "Jet-A";
    write("TJ1_Mnt1.qtz", {momentRecord(0, 0), momentRecord(1000, 3025), momentRecord(2000, 6050)});
    write("TJ1_Mnt2.qtz", {momentRecord(0, 0), momentRecord(1500, 4965)});
    form->st.perfComputation.held = true;
    form->Framesoff();
    form->showAtPagePosition(form->performance->perfResultsPage->PerfFrame);
    form->SetNavButton("A1B1B2B3B6");
    form->NavButton_Click(kCalcKey);
  }
  void paste(QLineEdit* box, const QString& text) {
    box->selectAll();
    box->insert(text);
  }
};

class FuelTankEntries : public FuelTankBoxes, public ::testing::WithParamInterface<TankEntry> {};

TEST_P(FuelTankEntries, AreRefusedWhenNoTankCanHoldThem) {
  const TankEntry& e = GetParam();
  FuelCalcPage& page = fuel();
  paste(page.Text11[0], "1000");
  paste(page.Text12[0], "400");
  ASSERT_EQ(page.Text13[0]->text(), "90");  // (1000 - 400) / 6.7
  paste(e.inTank ? page.Text12[0] : page.Text11[0], QString::fromUtf8(e.text));
  EXPECT_EQ(page.FuelMessage->text(), QString::fromUtf8(e.message));
  EXPECT_EQ((e.inTank ? page.Text12[0] : page.Text11[0])->text(), QString::fromUtf8(e.box));
  EXPECT_EQ(page.Text13[0]->text(), QString::fromUtf8(e.gallons));
  EXPECT_EQ(StaWgt[11], QString::fromUtf8(e.station));
  EXPECT_GE(Val(page.Text13[0]->text()), 0) << "gallons to add are never negative";
}

INSTANTIATE_TEST_SUITE_P(Entries, FuelTankEntries, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// The page's own plan may write a negative load first (tank 3 below what is
// left after tanks 1 and 2); it is made 0 at once and never refused.
TEST_F(FuelTankBoxes, ThePlansOwnNegativeLoadIsMadeZeroNotRefused) {
  fuel().Combo1->setEditText("10000");  // 10000 - 7400 - 1100 = 1500 lb: tank 2 gets none
  EXPECT_EQ(fuel().Text11[1]->text(), "0");
  EXPECT_EQ(fuel().FuelMessage->text(), "");
  EXPECT_EQ(foreColor(fuel().Text11[0]), kLoadWithinLimitColor);
}

// A desired load over the tank's capacity stays in its box, painted red and
// named; it gives no gallons, and the tank keeps the load it had.
TEST_F(FuelTankBoxes, ADesiredLoadOverTheTankIsPaintedRedAndNamed) {
  paste(fuel().Text11[0], "2500");
  EXPECT_EQ(fuel().Text11[0]->text(), "2500");
  EXPECT_EQ(foreColor(fuel().Text11[0]), kLoadOverLimitColor);
  EXPECT_EQ(fuel().FuelMessage->text(),
            "Wing Tanks Desired Lbs \"2500\" is more than the tank holds (2000 lb): the tank keeps 0 lb.");
  EXPECT_EQ(fuel().Text13[0]->text(), "");
  EXPECT_EQ(StaWgt[11], "");
  // Mended, it is the tank's load again.
  paste(fuel().Text11[0], "1500");
  EXPECT_EQ(StaWgt[11], "1500");
  EXPECT_EQ(fuel().Text13[0]->text(), "224");
  EXPECT_EQ(fuel().FuelMessage->text(), "");
}

// The boxes start empty: fuel in a tank with no load desired gives no
// gallons to add (never a negative number of them).
TEST_F(FuelTankBoxes, FuelInATankWithNoLoadDesiredGivesNoGallons) {
  paste(fuel().Text12[0], "500");
  EXPECT_EQ(fuel().Text13[0]->text(), "");
  EXPECT_EQ(fuel().FuelMessage->text(), "");
  paste(fuel().Text11[0], "800");
  EXPECT_EQ(fuel().Text13[0]->text(), "45");  // (800 - 500) / 6.7
  paste(fuel().Text11[0], "");
  EXPECT_EQ(fuel().Text13[0]->text(), "");
}

// A refused weight in the tank is never read by a later computation on the
// page: a desired load typed after it gives no gallons, and the page names
// the refused entry again, until it is mended.
TEST_F(FuelTankBoxes, ARefusedInTankEntryGivesNoGallonsToALaterDesiredLoad) {
  for (const char* refused : {"-500", "999999"}) {
    SCOPED_TRACE(refused);
    fuel().Combo1->setEditText("Select Weight");
    paste(fuel().Text12[0], "");
    paste(fuel().Text11[0], "");
    paste(fuel().Text12[0], refused);
    const QString why = fuel().FuelMessage->text();
    EXPECT_TRUE(why.startsWith(QStringLiteral("Wing Tanks Lbs in Tank \"") + refused)) << why.toStdString();
    paste(fuel().Text11[0], "1200");
    EXPECT_EQ(StaWgt[11], "1200");  // the load itself is a load
    EXPECT_EQ(fuel().Text13[0]->text(), "") << "gallons from a refused weight in the tank";
    EXPECT_EQ(fuel().FuelMessage->text(), why);
    // The whole plan, written by the page, reads it no more than the crew's load.
    fuel().Combo1->setEditText("12500");
    EXPECT_EQ(fuel().Text13[0]->text(), "");
    EXPECT_EQ(fuel().Text13[1]->text(), "224");
    EXPECT_EQ(fuel().FuelMessage->text(), why);
    paste(fuel().Text12[0], "");  // mended: no fuel in the tank
    EXPECT_EQ(fuel().Text13[0]->text(), "299");  // 2000 / 6.7
    EXPECT_EQ(fuel().FuelMessage->text(), "");
  }
}

}  // namespace
}  // namespace xev::testing
