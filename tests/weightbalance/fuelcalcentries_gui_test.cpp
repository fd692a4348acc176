// What the crew types into the fuel loading page's boxes, box by box,
// against the inputs fingers and keypads produce: a text that is not a
// weight the box can hold is named on the page's message line, nothing is
// computed from it, and a desired load keeps the tank's weight it had.
#include <QTest>
#include <gtest/gtest.h>

#include "performance/inputs/perfresultspage.h"
#include "fuelshell.h"
#include "support/crewinputs.h"

namespace xev::testing {
namespace {

class FuelEntries : public FuelShell {
 protected:
  void SetUp() override {
    FuelShell::SetUp();
    StaName = {{11, "Wing Tanks"}, {12, "Fuselage Tank"}, {13, ""}};
    StaArm = {{11, "MN"}, {12, "MN"}, {13, ""}};
    StaWgt = {{21, "7000"}, {22, "12500"}};
    sums = {600, 500, 400, 0};
    write("TJ1_Mnt1.qtz", {momentRecord(0, 0), momentRecord(2000, 6050)});
    write("TJ1_Mnt2.qtz", {momentRecord(0, 0), momentRecord(1500, 4965)});
    form->Framesoff();
    form->showAtPagePosition(form->performance->perfResultsPage->PerfFrame);
    form->SetNavButton("A1B1B2B3B6");
    form->NavButton_Click(kCalcKey);
    fuel().Combo1->setEditText("12500");  // 4000 lb available, capped at 3500
  }
  QString message() { return fuel().FuelMessage->text(); }
};

struct FuelEntryCase {
  const char* name;
  QString text;
  QString message;  // empty: taken
};

// `low`: the least weight the box takes (a weight the crew types for the
// whole page, chosen or of bags and passengers, is never below 0).
std::vector<FuelEntryCase> fuelCases(const QString& entry, const QString& low = QStringLiteral("-999999")) {
  const QString digits24 = QString(24, QLatin1Char('9')) + QStringLiteral("...");
  return {
      {"a weight", "1200", ""},
      {"letters", lettersEntry(), entry + " \"abc\" is not a number."},
      {"a fraction", fractionEntry(), entry + " \"\u00bd\" is not a number."},
      {"an emoji", emojiEntry(), entry + " \"" + emojiEntry() + "\" is not a number."},
      {"a control character", controlEntry(), entry + " \"1 2\" is not a number."},
      {"beyond a double", beyondADoubleEntry(), entry + " \"1e400\" is not a number."},
      {"eleven nines", elevenNinesEntry(),
       entry + " \"99999999999\" is out of range: enter a number from " + low + " to 999999."},
      {"5000 digits", thousandsOfDigitsEntry(), entry + " \"" + digits24 + "\" is not a number."},
      {"empty", "", ""},
  };
}

TEST_F(FuelEntries, TheChosenWeightIsANumberOrNamed) {
  for (const FuelEntryCase& c : fuelCases("Max T/O Wgt", "0")) {
    SCOPED_TRACE(c.name);
    fuel().Combo1->setEditText("12500");
    fuel().Combo1->setEditText(c.text);
    EXPECT_EQ(message(), c.message);
    // Nothing is computed from a refused text: the weight chosen before stays.
    EXPECT_EQ(fuel().FuelCalcWeight, c.text == "1200" ? 1200 : 12500);
  }
}

TEST_F(FuelEntries, TheBagPaxWeightIsANumberOrNamed) {
  for (const FuelEntryCase& c : fuelCases("Bag/Pax Wgt", "0")) {
    SCOPED_TRACE(c.name);
    fuel().Text10[0]->setText("1100");
    fuel().Text10_KeyUp(0);
    fuel().Text10[0]->setText(c.text);
    fuel().Text10_KeyUp(0);
    EXPECT_EQ(message(), c.message);
    // 12500 - 7400 - 1200 = 3900, capped at 3500; no available fuel stands
    // beside a refused text.
    EXPECT_EQ(fuel().Text10[1]->text(), c.message.isEmpty() ? "3500" : "");
  }
}

// The bags and passengers are what the aircraft can carry at most: its
// maximum takeoff weight less its basic weight (12500 - 7000 = 5500 lb).
// Beyond it the box is named and nothing is planned from it.
TEST_F(FuelEntries, TheBagPaxWeightIsNoMoreThanTheAircraftCanCarry) {
  struct Case {
    const char* text;
    const char* available;
    QString message;
  };
  const Case cases[] = {
      {"0", "3500", ""},
      {"5500", "-400", ""},  // 12500 - 7400 - 5500: no fuel at all, shown as it is
      {"5501", "",
       "Bag/Pax Wgt \"5501\" is more than the aircraft can carry (5500 lb: maximum takeoff weight less basic "
       "weight)."},
      {"999999", "",
       "Bag/Pax Wgt \"999999\" is more than the aircraft can carry (5500 lb: maximum takeoff weight less basic "
       "weight)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fuel().Text10[0]->setText("1100");
    fuel().Text10_KeyUp(0);
    const QString tank1 = StaWgt[11];
    fuel().Text10[0]->setText(c.text);
    fuel().Text10_KeyUp(0);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(fuel().Text10[1]->text(), c.available);
    if (!c.message.isEmpty()) {
      EXPECT_EQ(StaWgt[11], tank1) << "a tank planned from a refused weight";
    }
  }
  // A weight chosen afterwards plans nothing while the box holds it.
  fuel().Combo1->setEditText("12000");
  EXPECT_EQ(fuel().Text10[1]->text(), "");
  EXPECT_TRUE(message().startsWith("Bag/Pax Wgt \"999999\" is more than the aircraft can carry")) << message().toStdString();
}

// Before a weight is chosen on this opening, bags and passengers typed give
// no available fuel (a weight of 0, or the one chosen on an earlier opening,
// would give one nobody asked for) and change no tank.
TEST_F(FuelEntries, BagsTypedBeforeAWeightIsChosenGiveNoAvailableFuel) {
  form->NavButton_Click(kBackKey);
  StaWgt[11] = "1800";
  StaWgt[12] = "900";
  form->NavButton_Click(kCalcKey);
  for (const char* typed : {"500", "999999", "0"}) {
    SCOPED_TRACE(typed);
    fuel().Text10[0]->selectAll();
    QTest::keyClicks(fuel().Text10[0], typed);
    EXPECT_EQ(fuel().Text10[1]->text(), "");
    EXPECT_EQ(StaWgt[11], "1800");
    EXPECT_EQ(StaWgt[12], "900");
    EXPECT_FALSE(message().isEmpty());
  }
  EXPECT_EQ(message(), "Select or type the Max T/O Wgt first: the available fuel is computed from it.");
  fuel().Combo1->setEditText("12500");
  EXPECT_EQ(message(), "");
  EXPECT_EQ(fuel().Text10[1]->text(), "3500");  // 12500 - 7400 - 0, capped
  EXPECT_EQ(StaWgt[11], "2000");
  EXPECT_EQ(StaWgt[12], "1500");
}

TEST_F(FuelEntries, ADesiredLoadIsAWeightOrTheTankKeepsItsOwn) {
  // A tank holds no less than no fuel: the box says so by the range it takes.
  for (const FuelEntryCase& c : fuelCases("Wing Tanks Desired Lbs", "0")) {
    SCOPED_TRACE(c.name);
    fuel().Text11[0]->setText("2000");
    fuel().Text11[0]->setText(c.text);
    EXPECT_EQ(message(), c.message);
    const QString kept = c.message.isEmpty() ? c.text : QStringLiteral("2000");
    EXPECT_EQ(fuel().Text11[0]->text(), kept);
    EXPECT_EQ(StaWgt[11], kept);  // the weight and balance sees only a weight
  }
}

TEST_F(FuelEntries, AnInTankLoadIsAWeightOrGivesNoGallons) {
  for (FuelEntryCase c : fuelCases("Fuselage Tank Lbs in Tank")) {
    SCOPED_TRACE(c.name);
    // A number beyond any weight is beyond this tank first, and told so.
    if (c.text == elevenNinesEntry())
      c.message = "Fuselage Tank Lbs in Tank \"99999999999\" is more than the tank holds (1500 lb).";
    fuel().Text12[1]->setText(c.text);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(fuel().Text13[1]->text().isEmpty(), !c.message.isEmpty());  // gallons only from a weight
  }
}

}  // namespace
}  // namespace xev::testing
