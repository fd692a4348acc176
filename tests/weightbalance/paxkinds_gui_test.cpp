// The seat page's side keys: the passenger kind they choose, the season
// toggle, the keyboard's Ctrl+F1..F6, and the typed passenger weight.
#include <QTest>

#include "support/crewinputs.h"

#include "app/virtualkeys.h"
#include "wbwindow.h"

namespace xev::testing {
namespace {

constexpr VbColor G = kVbGreen, Y = kVbYellow, I = kVbWindowText;

struct ProfileCase {
  const char* name;
  int profile;
  std::vector<VbColor> keys;
  const char* ticked;  // the one kind box ticked afterwards
  bool weightBoxShown;
};

const ProfileCase kProfiles[] = {
    {"Male", 1, {G, Y, Y, Y, Y, Y}, "MalePax", false},
    {"Female", 2, {Y, G, Y, Y, Y, Y}, "FemalePax", false},
    {"Child", 3, {Y, Y, G, Y, Y, Y}, "ChildPax", false},
    {"EmptyOrRemove", 4, {Y, Y, Y, G, Y, Y}, "EmptyPax", false},
    {"EnteredWeight", 5, {Y, Y, Y, Y, G, Y}, "OtherPax", true},
};

class SideKeyProfile : public WbWindow, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(SideKeyProfile, LightsItsKeyAndTicksItsKind) {
  const ProfileCase& c = GetParam();
  copyDemoAircraft();
  start();
  selectAircraft(1);
  showSeatPage();
  pax().ActualWgt->setText("185");
  pax().ActualWgt->show();
  pax().SetLeftButton(c.profile);
  EXPECT_EQ(sideKeys(), c.keys);
  for (QCheckBox* box : {pax().MalePax, pax().FemalePax, pax().ChildPax, pax().EmptyPax, pax().OtherPax})
    EXPECT_EQ(box->isChecked(), box->objectName() == c.ticked) << box->objectName().toStdString();
  EXPECT_EQ(!pax().ActualWgt->isHidden(), c.weightBoxShown);
  // The entered-weight kind starts a new weight every time; the others keep it.
  EXPECT_EQ(pax().ActualWgt->text(), c.weightBoxShown ? "" : "185");
  EXPECT_EQ(form->focusWidget(), c.weightBoxShown ? static_cast<QWidget*>(pax().ActualWgt) : form->Text14);
}

INSTANTIATE_TEST_SUITE_P(Profiles, SideKeyProfile, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

class PaxKinds : public WbWindow {
 protected:
  void SetUp() override {
    WbWindow::SetUp();
    copyDemoAircraft();
    start();
    selectAircraft(1);
    showSeatPage();
  }
  void ctrlF(int n) { form->Form_KeyDown(vk::kF1 + n - 1, vk::kCtrlMask); }
};

TEST_F(PaxKinds, ProfileZeroMakesEveryKeyInertAndKeepsTheBoxes) {
  pax().SetLeftButton(3);
  pax().SetLeftButton(0);
  EXPECT_EQ(sideKeys(), std::vector<VbColor>(6, I));
  EXPECT_TRUE(pax().ChildPax->isChecked());
  EXPECT_TRUE(pax().ActualWgt->isHidden());
}

TEST_F(PaxKinds, CtrlFunctionKeysPressTheSideKeysWhileTheSeatMapIsShown) {
  ctrlF(4);
  EXPECT_TRUE(pax().EmptyPax->isChecked());
  ctrlF(5);
  EXPECT_TRUE(pax().OtherPax->isChecked());
  EXPECT_FALSE(pax().ActualWgt->isHidden());
  ASSERT_FALSE(pax().Summer->isChecked());
  ctrlF(6);
  EXPECT_TRUE(pax().Summer->isChecked());
  EXPECT_EQ(form->LeftSide[5]->text(), "Sum");
}

TEST_F(PaxKinds, AfterProfileZeroTheCtrlFunctionKeysDoNothing) {
  pax().SetLeftButton(1);
  pax().SetLeftButton(0);
  for (int n : {4, 5, 6}) ctrlF(n);
  EXPECT_TRUE(pax().MalePax->isChecked());
  EXPECT_FALSE(pax().EmptyPax->isChecked());
  EXPECT_FALSE(pax().OtherPax->isChecked());
  EXPECT_FALSE(pax().Summer->isChecked());
  EXPECT_EQ(form->LeftSide[5]->text(), "Win");
}

TEST_F(PaxKinds, CtrlFunctionKeysDoNothingWhenTheSeatMapIsHidden) {
  form->Framesoff();
  ctrlF(2);
  EXPECT_TRUE(pax().MalePax->isChecked());
  EXPECT_FALSE(pax().FemalePax->isChecked());
}

TEST_F(PaxKinds, ClickingTheSideKeysChoosesTheKind) {
  QTest::mouseClick(form->LeftSide[2], Qt::LeftButton);
  EXPECT_TRUE(pax().ChildPax->isChecked());
  EXPECT_EQ(sideKeys(), (std::vector<VbColor>{Y, Y, G, Y, Y, Y}));
}

TEST_F(PaxKinds, TogglingTheSeasonTwiceReturnsToTheSeasonInForce) {
  const SeasonWeights& s = form->st.wb.season;
  ASSERT_FALSE(s.summer);
  const Single winterMale = s.StdMaleWgt;
  pax().LeftSide_Click(5);
  EXPECT_TRUE(s.summer);
  EXPECT_EQ(s.StdMaleWgt, 200.0f);
  EXPECT_EQ(pax().SeatsGrid->toolTip(), "Summer Weights - N202XT");
  pax().LeftSide_Click(5);
  EXPECT_FALSE(s.summer);
  EXPECT_EQ(s.StdMaleWgt, winterMale);
  EXPECT_EQ(pax().Pax->toolTip(), "Winter Weights - N202XT");
}

TEST_F(PaxKinds, TheKindBoxesOnlyShowWhatTheSideKeysChose) {
  QTest::mouseClick(pax().FemalePax, Qt::LeftButton);
  EXPECT_TRUE(pax().MalePax->isChecked());
  EXPECT_FALSE(pax().FemalePax->isChecked());
}

TEST_F(PaxKinds, TheArrowThatOpensTheSeatPageChoosesMale) {
  pax().SetLeftButton(4);
  form->RightSide_Click(0);
  EXPECT_TRUE(pax().MalePax->isChecked());
  EXPECT_EQ(sideKeys(), (std::vector<VbColor>{G, Y, Y, Y, Y, Y}));
}

struct TypedCase {
  const char* name;
  const char* typed;
  const char* kept;  // the box afterwards
  const char* note;  // "" = none
};

const char* const kCommaNote = "Type the weight in pounds without a comma: 185 or 185.5";
const char* const kDigitsNote = "Type the weight in pounds, digits only, from 20 to 500";

const TypedCase kTyped[] = {
    {"Whole", "185", "185", ""},
    {"Decimal", "185.5", "185.5", ""},
    {"ThousandsSeparator", "16,", "16", kCommaNote},
    {"DecimalComma", "185,", "185", kCommaNote},
    {"Quote", "18\"", "18", kDigitsNote},
    {"Letters", "l", "", kDigitsNote},
    {"Negative", "-", "", kDigitsNote},
    {"SecondPoint", "18.5.", "18.5", kDigitsNote},
    {"TwoDecimals", "18.55", "18.5", kDigitsNote},
    // No passenger weighs more than the heaviest standard weight: the keys
    // typed on behind the one that passes it stay refused with it.
    {"Heaviest", "500", "500", ""},
    {"JustTooHeavy", "501", "50", "Actual Weight \"501\" is out of range: enter a number from 20 to 500."},
    {"JustTooHeavyByATenth", "500.1", "500.", "Actual Weight \"500.1\" is out of range: enter a number from 20 to 500."},
    {"TooHeavyTypedOn", "123456", "123", "Actual Weight \"1234\" is out of range: enter a number from 20 to 500."},
    // On its way to a weight: "1" of "185" is no passenger yet, and no refusal.
    {"LighterThanAnyoneWhileTyping", "1", "1", ""},
};

class TypedWeight : public PaxKinds, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedWeight, IsKeptOrRefusedWithAClearNote) {
  const TypedCase& c = GetParam();
  pax().SetLeftButton(5);
  QTest::keyClicks(pax().ActualWgt, c.typed);
  EXPECT_EQ(pax().ActualWgt->text(), c.kept);
  EXPECT_EQ(pax().SeatNote->text(), c.note);
}

INSTANTIATE_TEST_SUITE_P(Entries, TypedWeight, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys typed on behind a refused comma are refused with it: "18,5"
// is neither 18 nor 185 lb, and the note stays until the crew corrects it.
TEST_F(PaxKinds, AThousandsSeparatorTypedOnNeverGivesASmallNumber) {
  pax().SetLeftButton(5);
  QTest::keyClicks(pax().ActualWgt, "18,5");
  EXPECT_EQ(pax().ActualWgt->text(), "18");
  EXPECT_EQ(pax().SeatNote->text(), kCommaNote);
  QTest::keyClick(pax().ActualWgt, Qt::Key_Backspace);
  QTest::keyClicks(pax().ActualWgt, "85");
  EXPECT_EQ(pax().ActualWgt->text(), "185");
  EXPECT_EQ(pax().SeatNote->text(), "");
}

// A weight no passenger weighs seats no one: the seat stays as it was and
// the box is named with the range, at its edges as beyond them.
TEST_F(PaxKinds, APassengerWeighsTwentyToFiveHundredPoundsOrIsNotSeated) {
  struct Case {
    const char* typed;
    const char* seated;  // the seat's code after the click
    const char* note;
  };
  const Case cases[] = {
      {"20", "20", ""},
      {"500", "500", ""},
      {"19.9", "500", "Actual Weight \"19.9\" is out of range: enter a number from 20 to 500."},
      {"5", "500", "Actual Weight \"5\" is out of range: enter a number from 20 to 500."},
      {"185.5", "185.5", ""},
  };
  pax().SetLeftButton(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    pax().ActualWgt->selectAll();
    QTest::keyClicks(pax().ActualWgt, c.typed);
    pax().ChangePaxSeat(1, 1);
    EXPECT_EQ(form->st.wb.seats.SeatAssign(1, 1), c.seated);
    EXPECT_EQ(pax().SeatNote->text(), c.note);
  }
  EXPECT_FLOAT_EQ(form->st.wb.pax.PaxWeight, 185.5f);
}

TEST_F(PaxKinds, APastedThousandsSeparatorIsRefusedWhole) {
  pax().SetLeftButton(5);
  QTest::keyClicks(pax().ActualWgt, "19");
  pax().ActualWgt->selectAll();
  pax().ActualWgt->insert("16,500");  // a paste
  EXPECT_EQ(pax().ActualWgt->text(), "19");
}

// Whatever is pasted or sent whole into the weight box: a text that is no
// weight the box can hold is refused whole, the weight before it stays and
// the note says why.
TEST_F(PaxKinds, EveryPastedTextIsAWeightOrRefusedWhole) {
  struct Pasted {
    const char* name;
    QString text;
    QString kept;
    const char* note;
  };
  const Pasted rows[] = {
      {"a weight", "185.5", "185.5", ""},
      {"empty", "", "", ""},
      {"letters", lettersEntry(), "19", kDigitsNote},
      {"decimal comma", "1,5", "19", kCommaNote},
      {"fraction", fractionEntry(), "19", kDigitsNote},
      {"emoji", emojiEntry(), "19", kDigitsNote},
      {"control character", controlEntry(), "19", kDigitsNote},
      {"beyond a double", beyondADoubleEntry(), "19", kDigitsNote},
      {"eleven nines", elevenNinesEntry(), "19", kDigitsNote},
      {"5000 digits", thousandsOfDigitsEntry(), "19", kDigitsNote},
  };
  pax().SetLeftButton(5);
  for (const Pasted& p : rows) {
    SCOPED_TRACE(p.name);
    pax().ActualWgt->selectAll();
    QTest::keyClicks(pax().ActualWgt, "19");
    pax().ActualWgt->selectAll();
    pax().ActualWgt->insert(p.text);
    EXPECT_EQ(pax().ActualWgt->text(), p.kept);
    EXPECT_EQ(pax().SeatNote->text(), p.note);
  }
}

}  // namespace
}  // namespace xev::testing
