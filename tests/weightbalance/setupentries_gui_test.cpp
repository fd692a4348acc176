// The numbers of the set-up pages (standard passenger weights, arms, the
// LEMAC and the MAC, the number of engines) against what fingers type: every
// keystroke is kept so a box can be cleared and typed again, but a value that
// is no number in its range is named on the page with its range, Save
// writes nothing with it, and the trip weight and balance computes no weight
// or CG from it until it is mended. The clock stands in winter (14 December),
// so the winter column of the standard weights is the one in force.
#include <QTest>

#include "support/crewinputs.h"
#include "weightbalance/weightbalancefeature.h"
#include "ui/navprofile.h"
#include "wbwindow.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing {
namespace {

struct SetupBoxCase {
  const char* name;
  bool aircraftSetup;  // the "Setup" pages (5 to 8), else "Defaults" (1 to 4)
  int nextPresses;     // Next pressed from the first page of the mode
  int row;             // 1..5
  bool armColumn;      // the arm (or winter) column, else the weight (or summer) column
  int slot;
  const char* entry;   // how the messages name the box
  const char* range;   // the end of every message
  std::vector<QString> refused;
  QString mended;
};

std::vector<SetupBoxCase> setupBoxCases() {
  const char* arms = "enter a number from 1 to 3000";
  const char* standard = "enter a number from 20 to 500";
  return {
      {"PilotArm", false, 1, 1, true, 6, "Pilot arm", arms,
       {lettersEntry(), beyondADoubleEntry(), "", elevenNinesEntry(), "0", "-96", fractionEntry()}, "96.0"},
      {"BasicOperatingWeightArm", true, 0, 1, true, 21, "Basic Operating Weight arm", arms,
       {beyondADoubleEntry(), "0", elevenNinesEntry(), ""}, "251.6"},
      {"MaleWinterWeight", false, 0, 2, true, 2, "Male Passenger winter weight", standard,
       {lettersEntry(), beyondADoubleEntry(), "", "1,5", elevenNinesEntry()}, "205"},
      {"MaleSummerWeight", false, 0, 2, false, 2, "Male Passenger summer weight", standard,
       {lettersEntry(), beyondADoubleEntry(), "", "1,5", elevenNinesEntry()}, "200"},
      {"WingTanksArm", false, 2, 1, true, 11, "Wing Tanks arm", arms, {lettersEntry(), "0", "M N"}, "236.0"},
      {"AftCargoArm", false, 3, 2, true, 17, "Aft Cargo arm", arms, {"668 in", elevenNinesEntry()}, "668.0"},
      {"Lemac", true, 2, 2, true, 32, "LEMAC", arms, {lettersEntry(), "0"}, "226.0"},
      {"MacLength", true, 2, 3, true, 33, "MAC length", "enter a number from 1 to 1000",
       {lettersEntry(), "0", "5000"}, "70.5"},
      {"Engines", true, 3, 1, false, 36, "Number of engines", "enter a whole number from 1 to 4",
       {lettersEntry(), beyondADoubleEntry(), "2.5", "9", ""}, "2"},
      // The aircraft's own weights on set-up page 5: above 0, no maximum
      // below the basic weight (8200 lb). What is no number of pounds at all
      // is refused at the keystroke (StationTyped).
      {"BasicOperatingWeight", true, 0, 1, false, 21, "Basic Operating Weight", "enter a number above 0, up to 999999",
       {"0", "-5", "", "-", "."}, "8200"},
      {"MaxTakeoffWeight", true, 0, 2, false, 22, "Max Takeoff Weight", "enter a number above 0, up to 999999",
       {"0", "-1", ""}, "14500"},
      {"MaxLandingWeight", true, 0, 5, false, 25, "Max Landing Weight", "enter a number above 0, up to 999999",
       {"0", "-1", ""}, "14000"},
      {"MaxLandingBelowTheBasicWeight", true, 0, 5, false, 25, "Max Landing Weight",
       "enter a number from 8200 to 999999", {"8199", "100"}, "14000"},
      {"BasicWeightAboveAMaximum", true, 0, 1, false, 21, "Max Takeoff Weight", "enter a number from 14501 to 999999",
       {"14501"}, "8200"},
      // The taxi fuel on the defaults' fuel page: none or more.
      {"TaxiFuel", false, 2, 5, false, 15, "Taxi Fuel weight", "enter a number from 0 to 999999", {"-5", "", "-"},
       "150"},
      // The season starts: a month and a day, MM/DD.
      {"SummerSeasonStart", false, 0, 1, false, 1, "Summer season start",
       "enter the month and day as MM/DD, from 01/01 to 12/31", {"13/45", "99/99", lettersEntry(), "4/15", "", "02/30"},
       "04/15"},
      {"WinterSeasonStart", false, 0, 1, true, 1, "Winter season start",
       "enter the month and day as MM/DD, from 01/01 to 12/31", {"00/01", "10/32", "1015", "10/15 "}, "10/15"},
  };
}

class SetupEntries : public WbWindow {
 protected:
  WBCalcPage& page() { return *form->weightBalance->wbCalcPage; }
  QString definitionFile() { return programFile("XEV_AC_N202XT.qtz"); }
  // The set-up page of `c`, from the main menu.
  void openPageOf(const SetupBoxCase& c) {
    form->NavButton_Click(kNavKeyMain);
    if (c.aircraftSetup)
      form->AccessButton1_Click();
    else
      form->AccessButton2_Click();
    for (int i = 0; i < c.nextPresses; ++i) form->NavButton_Click(kNext);
    ASSERT_TRUE(isShown(page().WBCalcFrame));
  }
  QLineEdit* boxOf(const SetupBoxCase& c) { return c.armColumn ? page().txtStaArm[c.row] : page().txtStaWgt[c.row]; }
  QString stored(const SetupBoxCase& c) {
    return c.armColumn ? stations().StaArm[std::size_t(c.slot)] : stations().StaWgt[std::size_t(c.slot)];
  }
  bool anyTripPageShown() {
    return isShown(form->weightBalance->paxPage->Pax) || form->controls.shown(QStringLiteral("WBFrame"));
  }
};

TEST_F(SetupEntries, AValueOutOfItsRangeIsKeptNamedAndNeverSavedOrComputed) {
  for (const SetupBoxCase& c : setupBoxCases()) {
    SCOPED_TRACE(c.name);
    startOnCabin();
    const QByteArray onDisk = read(definitionFile());
    openPageOf(c);
    QLineEdit* box = boxOf(c);
    ASSERT_FALSE(box->isHidden());
    for (const QString& text : c.refused) {
      SCOPED_TRACE(quotedEntry(text).toStdString());
      box->setText(text);
      // Kept as typed, so that it can be typed on or cleared.
      EXPECT_EQ(box->text(), text);
      EXPECT_EQ(stored(c), text);
      const QString note = page().StationNote->text();
      EXPECT_TRUE(note.startsWith(QString::fromLatin1(c.entry))) << note.toStdString();
      EXPECT_TRUE(note.endsWith(QString::fromLatin1(c.range) + ".")) << note.toStdString();

      messages.shown.clear();
      form->NavButton_Click(kSave);
      ASSERT_EQ(messages.shown.size(), 1u);
      const QString refused = messages.shown[0].text;
      EXPECT_TRUE(refused.startsWith("The weight and balance definition was not saved: " + QString::fromLatin1(c.entry)))
          << refused.toStdString();
      EXPECT_TRUE(refused.contains(QString::fromLatin1(c.range))) << refused.toStdString();
      EXPECT_EQ(read(definitionFile()), onDisk);
      EXPECT_EQ(foreColor(form->NavButton[kSave]), kVbYellow);  // still to be saved
    }

    // The trip computes nothing from the value left in the box.
    form->NavButton_Click(kNavKeyMain);
    messages.shown.clear();
    form->Button1320_Click();  // W&B
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.contains(QString::fromLatin1(c.entry))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains(QString::fromLatin1(c.range))) << messages.shown[0].text.toStdString();
    EXPECT_FALSE(anyTripPageShown());
    messages.shown.clear();
    form->weightBalance->summaryPage->fshowCG();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(form->controls.shown(QStringLiteral("WBFrame")));

    // Mended and saved, the trip opens again.
    openPageOf(c);
    boxOf(c)->setText(c.mended);
    EXPECT_EQ(page().StationNote->text(), "");
    messages.shown.clear();
    form->NavButton_Click(kSave);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    form->NavButton_Click(kNavKeyMain);
    form->Button1320_Click();
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(isShown(form->weightBalance->paxPage->Pax));
    form.reset();
  }
}

// A box of the set-up pages stays clearable: emptied and typed again key by
// key, it ends on the number typed, with no note left. What a definition
// holds by design as text is taken as typed: the season starts, the
// zero-fuel-only flag, a tank's "MN" in any case, the runway and ice
// captions of page 6; and the definition saves with them.
TEST_F(SetupEntries, ABoxIsClearedAndTypedAgainAndTheDefinitionsTextsStayTexts) {
  startOnCabin();
  form->AccessButton2_Click();
  page().txtStaWgt[1]->setText("05/01");  // the season page
  page().txtStaArm[5]->setText("Y");
  form->NavButton_Click(kNext);  // the person stations
  QLineEdit* arm = page().txtStaArm[1];
  arm->setFocus();
  arm->selectAll();
  QTest::keyClick(arm, Qt::Key_Backspace);
  EXPECT_EQ(stations().StaArm[6], "");
  EXPECT_EQ(page().StationNote->text(), "Pilot arm is empty: enter a number from 1 to 3000.");
  QTest::keyClicks(arm, "97.5");
  EXPECT_EQ(stations().StaArm[6], "97.5");
  EXPECT_EQ(page().StationNote->text(), "");

  form->NavButton_Click(kNext);  // the fuel stations
  page().txtStaArm[2]->setText("mn");
  EXPECT_EQ(page().StationNote->text(), "");
  form->NavButton_Click(kSave);
  form->NavButton_Click(kNavKeyMain);
  form->AccessButton1_Click();  // Setup
  form->NavButton_Click(kNext);  // the runway and ice captions
  page().txtStaWgt[2]->setText("Ice On (TKS)");
  EXPECT_EQ(page().StationNote->text(), "");
  messages.shown.clear();
  form->NavButton_Click(kSave);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  const QByteArray saved = read(definitionFile());
  EXPECT_TRUE(saved.contains(R"x("C2","Wet Runway","Ice On (TKS)")x"));
  EXPECT_TRUE(saved.contains(R"x("P6","Pilot","190","97.5")x"));
  EXPECT_TRUE(saved.contains(R"x("F2","Nacelle Tanks","","mn")x"));
}

// A key refused in a weight leaves the keys before it in the box: "1000000"
// typed shows "100000" beside the note refusing it. Save writes nothing
// while that note stands; once the crew takes a character out, the box's
// weight is the entry and saves.
TEST_F(SetupEntries, SaveWritesNothingWhileAKeyTypedIsRefused) {
  startOnCabin();
  const QByteArray onDisk = read(definitionFile());
  form->AccessButton1_Click();
  QLineEdit* box = page().txtStaWgt[2];  // Max Takeoff Weight
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "1000000");
  EXPECT_EQ(box->text(), "100000");
  const QString note = page().StationNote->text();
  EXPECT_TRUE(note.startsWith("Max Takeoff Weight \"1000000\" is out of range")) << note.toStdString();
  messages.shown.clear();
  form->NavButton_Click(kSave);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The weight and balance definition was not saved: " + note);
  EXPECT_EQ(read(definitionFile()), onDisk);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), "10000");
  messages.shown.clear();
  form->NavButton_Click(kSave);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(read(definitionFile()).contains(R"x("W2","Max Takeoff Weight","10000","")x"));
}

// In winter a seated man weighs the winter standard weight as saved; while
// that box holds no weight in its range, no weight and balance is made.
TEST_F(SetupEntries, TheWinterWeightInForceIsTheOneSavedOrNone) {
  startOnCabin();
  ASSERT_FALSE(form->weightBalance->paxPage->Summer->isChecked());  // 14 December: winter
  form->AccessButton2_Click();
  QLineEdit* winterMale = page().txtStaArm[2];
  winterMale->setText(lettersEntry());
  form->NavButton_Click(kNavKeyMain);
  messages.shown.clear();
  form->Button1320_Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains("Male Passenger winter weight \"abc\" is not a number: enter a number "
                                              "from 20 to 500 (Defaults pages)"))
      << messages.shown[0].text.toStdString();

  form->AccessButton2_Click();
  winterMale->setText("215");
  form->NavButton_Click(kSave);
  form->NavButton_Click(kNavKeyMain);
  messages.shown.clear();
  form->Button1320_Click();
  ASSERT_TRUE(isShown(form->weightBalance->paxPage->Pax)) << messages.texts().join(" | ").toStdString();
  form->weightBalance->paxPage->SetLeftButton(1);  // male
  form->weightBalance->paxPage->ChangePaxSeat(1, 1);
  EXPECT_FLOAT_EQ(form->st.wb.pax.PaxWeight, 215);
}

}  // namespace
}  // namespace xev::testing
