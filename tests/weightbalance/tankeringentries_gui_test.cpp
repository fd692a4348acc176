// What the crew types into the tankering boxes: each box against the inputs
// fingers and keypads produce. A text that is not a number the box can hold
// is refused by Calc with a message naming the box, and no table is shown;
// a real number in range gives the table. No text ends the program.
#include <QTest>
#include <gtest/gtest.h>

#include "fuelshell.h"
#include "support/crewinputs.h"

namespace xev::testing {
namespace {

class TankeringEntriesTest : public FuelShell {
 protected:
  void SetUp() override {
    FuelShell::SetUp();
    writeIndexes();
    writeTable("TJ1_FF70350.qtz", {{0, 30000, 1500}, {0, 30670, 1567}, {10, 30000, 1600}, {10, 40000, 2000}});
    form->Button1946_Click();
  }
  QLineEdit* box(const QString& name) { return qobject_cast<QLineEdit*>(form->controls.widget(name)); }
  // The worked entries, then one box changed.
  void enterWith(const QString& name, const QString& text) {
    const std::pair<const char*, const char*> worked[] = {{"DepartPrice", "4.00"}, {"ArrivePrice", "6.00"},
                                                          {"RebateDollars", ""},   {"RebateGal", ""},
                                                          {"FlightTime", "2"},     {"MTOW", "30000"}};
    for (const auto& [n, t] : worked) box(n)->setText(QString::fromLatin1(t));
    box(name)->setText(text);
  }
  bool gridShown() { return form->controls.shown("GridTankered"); }
};

struct TankerEntryCase {
  const char* name;
  const char* box;
  QString text;
  QString message;  // what the page's message line says
  bool table = false;  // accepted: Calc shows the table
};

TEST_F(TankeringEntriesTest, EveryBoxRefusesWhatIsNoNumberItCanHold) {
  const QString digits24 = QString(24, QLatin1Char('9')) + QStringLiteral("...");
  const std::vector<TankerEntryCase> cases = {
      {"price of letters", "DepartPrice", lettersEntry(), "Departure fuel price \"abc\" is not a number."},
      {"empty price", "ArrivePrice", "", "Arrival fuel price \"\" is not a number."},
      {"price of a fraction", "DepartPrice", fractionEntry(), "Departure fuel price \"\u00bd\" is not a number."},
      {"price of an emoji", "ArrivePrice", emojiEntry(),
       "Arrival fuel price \"" + emojiEntry() + "\" is not a number."},
      {"price with a control character", "DepartPrice", controlEntry(), "Departure fuel price \"1 2\" is not a number."},
      {"price beyond a double", "ArrivePrice", beyondADoubleEntry(), "Arrival fuel price \"1e400\" is not a number."},
      {"price of eleven nines", "DepartPrice", elevenNinesEntry(),
       "Departure fuel price \"99999999999\" is out of range: enter a number from 0 to 100."},
      {"price with a decimal comma", "DepartPrice", "4,00", "", true},
      {"negative price", "ArrivePrice", "-6", "Arrival fuel price \"-6\" is out of range: enter a number from 0 to 100."},
      {"rebate of letters", "RebateDollars", lettersEntry(), "Rebate \"abc\" is not a number."},
      {"empty rebate is none", "RebateDollars", "", "", true},
      {"rebate gallons with a comma", "RebateGal", "1,500", "Rebate gallons \"1,500\" is not a number."},
      {"rebate gallons of 5000 digits", "RebateGal", thousandsOfDigitsEntry(),
       "Rebate gallons \"" + digits24 + "\" is not a number."},
      {"flight time beyond a double", "FlightTime", beyondADoubleEntry(), "Flight time \"1e400\" is not a number."},
      {"flight time of 5000 digits", "FlightTime", thousandsOfDigitsEntry(),
       "Flight time \"" + digits24 + "\" is not a number."},
      {"flight time of eleven nines", "FlightTime", elevenNinesEntry(),
       "Flight time \"99999999999\" is out of range: enter a number from 0 to 24."},
      {"flight time of letters", "FlightTime", lettersEntry(), "Flight time \"abc\" is not a number."},
      // Calc stays dark for a flight time of 0, and the page says why.
      {"flight time of 0", "FlightTime", "0", "Calc stays dark until the flight time is above 0."},
      {"flight time with a decimal comma", "FlightTime", "1,5", "", true},
      {"weight beyond a double", "MTOW", beyondADoubleEntry(), "Takeoff weight \"1e400\" is not a number."},
      {"weight of 5000 digits", "MTOW", thousandsOfDigitsEntry(), "Takeoff weight \"" + digits24 + "\" is not a number."},
      {"weight of eleven nines", "MTOW", elevenNinesEntry(),
       "Takeoff weight \"99999999999\" is out of range: enter a number from 0 to 999999."},
      {"weight of an emoji", "MTOW", emojiEntry(), "Takeoff weight \"" + emojiEntry() + "\" is not a number."},
      {"weight as a number", "MTOW", "30000", "", true},
  };
  for (const TankerEntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    form->NavButton_Click(kBackKey);  // from a table shown by the row before
    enterWith(c.box, c.text);
    form->NavButton_Click(kCalcKey);
    EXPECT_EQ(gridShown(), c.table);
    EXPECT_EQ(tanker().TankerMessage->text(), c.message);
    EXPECT_EQ(box(c.box)->text(), c.text);  // the entry stays for the crew to mend
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Calc lights only for a flight time and a weight it can compute with; the
// flight-time and weight handlers run on every keystroke and must survive
// any text, a number beyond a Double included.
TEST_F(TankeringEntriesTest, CalcKeyStaysDarkForAnythingButTwoNumbersAboveZero) {
  const std::vector<std::pair<QString, bool>> times = {
      {"2", true},           {lettersEntry(), false},       {"", false},
      {fractionEntry(), false}, {emojiEntry(), false},      {controlEntry(), false},
      {beyondADoubleEntry(), false}, {elevenNinesEntry(), false}, {thousandsOfDigitsEntry(), false},
      {"0,5", true},         {"0", false},
  };
  for (const auto& [text, lit] : times) {
    for (const char* boxName : {"FlightTime", "MTOW"}) {
      enterWith(boxName, boxName == QLatin1String("FlightTime") ? text : QString(text).replace(',', '.'));
      EXPECT_EQ(keyLit(kCalcKey), lit) << boxName << " " << quotedEntry(text).toStdString();
    }
  }
}

// Typed key by key, as the crew types a number beyond a Double: no
// keystroke ends the program.
TEST_F(TankeringEntriesTest, TypingAHugeNumberKeyByKeyIsSurvived) {
  for (const char* name : {"FlightTime", "MTOW"}) {
    box(name)->clear();
    box(name)->setFocus();
    QTest::keyClicks(box(name), "1e400");
    EXPECT_EQ(box(name)->text(), "1e400");
  }
  EXPECT_FALSE(keyLit(kCalcKey));
}

// A damaged flight-level index leaves its list empty; Calc names the file
// instead of asking the crew to pick from an empty list.
TEST_F(TankeringEntriesTest, ADamagedFlightLevelIndexIsNamedByCalc) {
  write("TJ1_FF74index.qtz", {"\"0x00000000\",\"0x0000\",1,0"});
  tanker().Mach->setCurrentIndex(1);
  tanker().Mach_Click();
  enterWith("MTOW", "30000");
  form->NavButton_Click(kCalcKey);
  EXPECT_FALSE(gridShown());
  EXPECT_EQ(tanker().TankerMessage->text(),
            "TJ1_FF74index.qtz is damaged (record 1: it is cut short or holds too few or too many fields): no flight "
            "levels");

  // Back on a Mach whose levels read whole, the problem is gone.
  tanker().Mach->setCurrentIndex(0);
  tanker().Mach_Click();
  form->NavButton_Click(kCalcKey);
  EXPECT_TRUE(gridShown());
}

}  // namespace
}  // namespace xev::testing
