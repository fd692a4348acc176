// What the crew types into the weight boxes of the trip station pages,
// against the inputs fingers and keypads produce: a text that is not a
// weight a station can hold is refused as it is typed, the page names the
// station, the box takes back the weight the table holds, and the totals
// are never computed from it.
#include <QTest>

#include "ui/navprofile.h"
#include "weightbalance/weightbalancefeature.h"
#include "support/crewinputs.h"
#include "wbwindow.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing {
namespace {

class StationTyped : public WbWindow {
 protected:
  WBCalcPage& page() { return *form->weightBalance->wbCalcPage; }
  // The person stations of N202XT's trip, its Pilot (slot 6) weighing 190.
  void toPersonStations() {
    startOnCabin();
    form->Button1320_Click();  // W&B
    form->NavButton_Click(kNext);
    ASSERT_EQ(page().lblStaName[1]->text(), "Pilot");
  }
};

struct StationEntryCase {
  const char* name;
  QString text;
  QString note;  // empty: stored
};

TEST_F(StationTyped, AWeightBoxTakesAWeightOrNamesTheStation) {
  const QString digits24 = QString(24, QLatin1Char('9')) + QStringLiteral("...");
  const std::vector<StationEntryCase> cases = {
      {"a weight", "185", ""},
      {"a weight with a point", "185.5", ""},
      {"empty", "", ""},
      {"a minus on the way to a number", "-", ""},
      {"letters", lettersEntry(), "Pilot weight \"abc\" is not a number."},
      {"a number then letters", "185 lbs", "Pilot weight \"185 lbs\" is not a number."},
      {"a fraction", fractionEntry(), "Pilot weight \"\u00bd\" is not a number."},
      {"an emoji", emojiEntry(), "Pilot weight \"" + emojiEntry() + "\" is not a number."},
      {"a control character", controlEntry(), "Pilot weight \"1 2\" is not a number."},
      {"beyond a double", beyondADoubleEntry(), "Pilot weight \"1e400\" is not a number."},
      {"eleven nines", elevenNinesEntry(),
       "Pilot weight \"99999999999\" is out of range: enter a number from -999999 to 999999."},
      {"5000 digits", thousandsOfDigitsEntry(), "Pilot weight \"" + digits24 + "\" is not a number."},
      {"a decimal comma", "1,5", "Pilot weight \"1,5\": type the weight in pounds without a comma: 16500, not 16,500."},
  };
  toPersonStations();
  QLineEdit* box = page().txtStaWgt[1];
  for (const StationEntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    box->setText("190");
    const QString ramp = page().NewWgt->text();
    box->setText(c.text);
    EXPECT_EQ(page().StationNote->text(), c.note);
    const QString kept = c.note.isEmpty() ? c.text : QStringLiteral("190");
    EXPECT_EQ(box->text(), kept);
    EXPECT_EQ(stations().StaWgt[6], kept);
    if (!c.note.isEmpty()) {
      EXPECT_EQ(page().NewWgt->text(), ramp);  // the totals as they were
    }
  }
}

// Typed key by key: a key that makes the weight no number is refused, the
// weight typed so far stays, and the keys typed on behind it stay refused
// until the crew takes a character out.
TEST_F(StationTyped, AKeyThatMakesNoNumberIsRefusedAlone) {
  toPersonStations();
  QLineEdit* box = page().txtStaWgt[1];
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "18x");
  EXPECT_EQ(box->text(), "18");
  EXPECT_EQ(stations().StaWgt[6], "18");
  EXPECT_EQ(page().StationNote->text(), "Pilot weight \"18x\" is not a number.");
  // A key typed on behind the refused one is part of the same entry: "18x5"
  // is no 185 lb.
  QTest::keyClicks(box, "5");
  EXPECT_EQ(box->text(), "18");
  EXPECT_EQ(stations().StaWgt[6], "18");
  EXPECT_EQ(page().StationNote->text(), "Pilot weight \"18x\" is not a number.");
  // A character taken out ends the refused entry; the keys after it count.
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "85");
  EXPECT_EQ(stations().StaWgt[6], "185");
  EXPECT_EQ(page().StationNote->text(), "");
}

// The aircraft's own weights in set-up take a weight as well, named with
// the range they take; the season page's dates and flags are no pounds and
// are stored as typed (and named at once when they name no day).
TEST_F(StationTyped, SetUpWeightsAreCheckedAndTheSeasonPageIsNot) {
  startOnCabin();
  form->AccessButton1_Click();  // Setup: aircraft weights
  page().txtStaWgt[1]->setText(lettersEntry());
  EXPECT_EQ(stations().StaWgt[21], "8200");
  EXPECT_EQ(page().StationNote->text(),
            "Basic Operating Weight \"abc\" is not a number: enter a number above 0, up to 999999.");
  page().txtStaWgt[1]->setText("1000000");  // named with the range the basic weight takes
  EXPECT_EQ(stations().StaWgt[21], "8200");
  EXPECT_EQ(page().StationNote->text(),
            "Basic Operating Weight \"1000000\" is out of range: enter a number above 0, up to 999999.");
  form->NavButton_Click(kNavKeyMain);
  form->AccessButton2_Click();  // Defaults: the season page
  page().txtStaWgt[1]->setText("05/01");
  EXPECT_EQ(stations().StaWgt[1], "05/01");
}

}  // namespace
}  // namespace xev::testing
