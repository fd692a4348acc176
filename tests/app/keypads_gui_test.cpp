// The on-screen keypads: their keys lie at their places on the bezel's lower
// panel, type into the box the focus index names (at the end of its text,
// letters in upper case) and do nothing when that box is not shown. Letters
// typed into the crew boxes of the weight-and-balance summary arrive in upper case.
#include "ui/bezellayout.h"
#include "ui/designer.h"
#include "keysfixture.h"
#include "app/companyinfopage.h"

namespace xev {
namespace {

using testing::KeysFixture;

struct Pad {
  bool letters;
  int index;
};

struct PadRow {
  const char* name;
  const char* before;
  std::vector<Pad> keys;
  const char* after;
};

const PadRow kPads[] = {
    {"Digits", "", {{false, 1}, {false, 2}, {false, 10}, {false, 5}, {false, 0}}, "12.50"},
    {"SignInFront", "12", {{false, 11}}, "-12"},
    // A second sign would make "--12", which reads as no number at all.
    {"NoSecondSign", "12", {{false, 11}, {false, 11}}, "-12"},
    {"SignOnEmpty", "", {{false, 11}, {false, 4}}, "-4"},
    {"Letters", "k", {{true, 1}, {true, 26}, {true, 27}, {true, 8}}, "kAZ H"},
    {"Backspace", "AB", {{true, 0}}, "A"},
    {"BackspaceOnEmpty", "", {{true, 0}}, ""},
};

class PadKeys : public KeysFixture, public ::testing::WithParamInterface<PadRow> {};

TEST_P(PadKeys, TypeAtTheEndOfTheFocusedBox) {
  openUserInformation();
  QLineEdit* box = form->companyInfoPage->Text1[12];
  box->setText(GetParam().before);
  box->setFocus();
  box->setCursorPosition(0);  // the keypads ignore the caret
  for (const Pad& k : GetParam().keys) {
    if (k.letters)
      form->AlphaButton_Click(k.index);
    else
      form->NumButton_Click(k.index);
  }
  EXPECT_EQ(box->text(), GetParam().after);
  EXPECT_EQ(form->focusWidget(), box);
}

INSTANTIATE_TEST_SUITE_P(Presses, PadKeys, ::testing::ValuesIn(kPads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysFixture, KeypadKeysAreClickedWithTheMouse) {
  openUserInformation();
  form->companyInfoPage->Text1[8]->setFocus();
  form->companyInfoPage->Text1[8]->clear();
  QTest::mouseClick(form->NumButton[7], Qt::LeftButton);
  QTest::mouseClick(form->AlphaButton[3], Qt::LeftButton);
  EXPECT_EQ(form->companyInfoPage->Text1[8]->text(), "7C");
}

TEST_F(KeysFixture, KeypadsChangeNothingWhenTheRecordedBoxIsNotShown) {
  openUserInformation();
  form->companyInfoPage->Text1[12]->setFocus();
  form->companyInfoPage->Text1[12]->setText("KEEP");
  form->MainMenuAppear();  // the box's page is hidden
  form->NumButton_Click(1);
  form->AlphaButton_Click(0);
  EXPECT_EQ(form->companyInfoPage->Text1[12]->text(), "KEEP");

  form->st.shell.FocusIndex = positionOf(form->NavButton[0]);  // a key, not a box
  form->NumButton_Click(1);
  EXPECT_EQ(form->NavButton[0]->text(), "Main");
}

TEST_F(KeysFixture, KeypadKeysSitAtTheirDesignPlacesWithoutOverlap) {
  EXPECT_EQ(form->NumButton[2]->geometry(), Designer::designRect(1545, 6420, 405, 345));
  EXPECT_EQ(form->NumButton[11]->geometry(), Designer::designRect(2250, 8490, 405, 315));
  EXPECT_EQ(form->AlphaButton[26]->geometry(), Designer::designRect(5670, 8475, 405, 360));
  EXPECT_EQ(form->AlphaButton[0]->geometry(), Designer::designRect(6345, 9225, 405, 345));
  EXPECT_EQ(form->AlphaButton[0]->text(), "BS");
  EXPECT_EQ(form->AlphaButton[27]->text(), "SP");
  EXPECT_EQ(form->NumButton[10]->text(), ".");

  std::vector<QWidget*> keys(form->NumButton.begin(), form->NumButton.end());
  keys.insert(keys.end(), form->AlphaButton.begin(), form->AlphaButton.end());
  keys.insert(keys.end(), form->NavButton.begin(), form->NavButton.end());
  keys.push_back(form->ExitProgram);
  keys.push_back(form->Warning);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(form->ClientArea->rect().contains(keys[i]->geometry())) << keys[i]->objectName().toStdString();
    for (std::size_t j = i + 1; j < keys.size(); ++j)
      EXPECT_FALSE(keys[i]->geometry().intersects(keys[j]->geometry()))
          << keys[i]->objectName().toStdString() << " / " << keys[j]->objectName().toStdString();
  }
}

// Taps that come faster than the double-click time, as the window system
// delivers them to a key: press, release, then a double-click and its
// release for the second tap of the pair.
void quickPair(QWidget* key) {
  QTest::mousePress(key, Qt::LeftButton);
  QTest::mouseRelease(key, Qt::LeftButton);
  QTest::mouseDClick(key, Qt::LeftButton);
  QTest::mouseRelease(key, Qt::LeftButton);
}

// A crew on a touch screen taps faster than the double-click time: every
// tap of a keypad key types, the second of each pair too.
TEST_F(KeysFixture, EveryQuickTapOnAKeypadKeyTypes) {
  openUserInformation();
  QLineEdit* box = form->companyInfoPage->Text1[12];
  box->clear();
  box->setFocus();
  quickPair(form->NumButton[1]);
  quickPair(form->NumButton[1]);
  EXPECT_EQ(box->text(), "1111");
  box->clear();
  quickPair(form->NumButton[1]);
  quickPair(form->NumButton[0]);
  EXPECT_EQ(box->text(), "1100");
  box->setText("KDKASE");
  quickPair(form->AlphaButton[0]);  // BS, BS
  EXPECT_EQ(box->text(), "KDKA");
  // Through the window: two presses within the double-click time, which
  // the window system turns into a press and a double-click.
  box->clear();
  QLabel* seven = form->NumButton[7];
  QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, seven->mapTo(form.get(), seven->rect().center()));
  EXPECT_EQ(box->text(), "77");
}

// One record of the box selected: the focus index is the box the keypads
// type into; the key-capture box parks it, so that the keypads type
// nowhere, while Up and Down still step on from the box recorded.
TEST_F(KeysFixture, TheFocusIndexIsTheOneRecordOfTheBoxSelected) {
  openUserInformation();
  QLineEdit* name = form->companyInfoPage->Text1[12];
  name->setFocus();
  EXPECT_EQ(form->st.shell.FocusIndex, positionOf(name));
  EXPECT_EQ(form->keypadBox(), name);
  form->Text14->setFocus();
  EXPECT_EQ(form->st.shell.FocusIndex, positionOf(name));
  EXPECT_EQ(form->keypadBox(), nullptr);
  name->clear();
  form->NumButton_Click(4);
  EXPECT_TRUE(name->text().isEmpty()) << "typed through the key-capture box";
  name->setFocus();
  form->NumButton_Click(4);
  EXPECT_EQ(name->text(), "4");
}

// The other bezel keys keep a quick double tap as one press: ENTER on the
// User Information page steps to the next box once, not twice.
TEST_F(KeysFixture, AQuickDoubleTapOnABezelKeyActsOnce) {
  openUserInformation();
  ASSERT_NE(foreColor(form->NavButton[14]), kVbWindowText);
  QStringList steps;
  form->dispatchRecorder = [&](const char* step) { steps << QString::fromLatin1(step); };
  quickPair(form->NavButton[14]);
  form->dispatchRecorder = nullptr;
  EXPECT_EQ(steps.count("EnterButton(0)"), 1) << steps.join(" | ").toStdString();
}

struct CaseRow {
  const char* name;
  int box;
  const char* typed;
  const char* shows;
};

const CaseRow kCases[] = {
    {"CrewBoxUpperCases", 2, "jones a1", "JONES A1"},
    {"FlightBoxUpperCases", 0, "abc", "ABC"},
    {"UserInformationBoxKeepsCase", 6, "secret", "secret"},
    {"NameBoxKeepsCase", 12, "Ann", "Ann"},
};

class TypedCase : public KeysFixture, public ::testing::WithParamInterface<CaseRow> {};

TEST_P(TypedCase, LowerCaseLettersOfTheCrewBoxesArriveInUpperCase) {
  QLineEdit* box = form->companyInfoPage->Text1[std::size_t(GetParam().box)];
  box->clear();
  QTest::keyClicks(box, GetParam().typed);
  EXPECT_EQ(box->text(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
