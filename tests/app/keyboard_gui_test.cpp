// The keyboard: every key is echoed into the key-capture box, and the keys of
// the tables become presses of the bezel keys, the arrow keys, the alert lamp
// and grid scrolls before the focused control sees them.
#include "platform/flexgrid.h"
#include "weightbalance/weightbalancefeature.h"

#include "ui/navprofile.h"
#include "keysfixture.h"
#include "weightbalance/paxpage.h"
#include "app/alertpopuppage.h"
#include "app/companyinfopage.h"

namespace xev {
namespace {

using testing::KeysFixture;

// One row per key press: the key and modifiers sent, and the exact text the key-capture box must
// hold afterwards, written as key code, comma, modifier figure. The rows show the modifier figure
// as a sum: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
struct EchoRow {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  const char* echo;
};

// Each row is pressed once on its own. The expected echo is the whole text of the box, so any
// left-over or appended text fails the row.
const EchoRow kEchoes[] = {
    {"Down", Qt::Key_Down, Qt::NoModifier, "40,0"},
    {"Left", Qt::Key_Left, Qt::NoModifier, "37,0"},
    {"ShiftLeft", Qt::Key_Left, Qt::ShiftModifier, "37,1"},
    {"AltLeft", Qt::Key_Left, Qt::AltModifier, "37,4"},
    {"CtrlShiftA", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "65,3"},
    {"CtrlF10", Qt::Key_F10, Qt::ControlModifier, "121,2"},
    {"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, "107,0"},
    {"KeypadMinus", Qt::Key_Minus, Qt::KeypadModifier, "109,0"},
    {"Digit", Qt::Key_7, Qt::NoModifier, "55,0"},
};

class KeyEcho : public KeysFixture, public ::testing::WithParamInterface<EchoRow> {};

TEST_P(KeyEcho, EveryKeyRewritesTheCaptureBox) {
  // The box is filled with "old" first, so a pass proves the press replaced the text rather than
  // added to it.
  form->Text14->setText("old");
  press(GetParam().key, GetParam().mods);
  EXPECT_EQ(form->Text14->text(), GetParam().echo);
}

// Each case is named after its row's name field, so a failure reads as, for example, ShiftLeft.
INSTANTIATE_TEST_SUITE_P(Keys, KeyEcho, ::testing::ValuesIn(kEchoes),
                         [](const auto& info) { return std::string(info.param.name); });

// Left presses Back while Back is lit, else Main; an inert key does nothing.
struct LeftRow {
  // The profile is the nav code handed to SetNavButton. mainMenuAfter says whether the main menu,
  // rather than User Information, should be on view after Left.
  const char* name;
  const char* profile;
  bool mainMenuAfter;
};

const LeftRow kLefts[] = {
    {"MainLit", "A1", true},
    {"OnlyBackLit", "B1", true},  // Back on the User Information page returns to the main menu
    {"NeitherLit", "C3", false},
};

class LeftArrow : public KeysFixture, public ::testing::WithParamInterface<LeftRow> {};

TEST_P(LeftArrow, PressesBackOrMain) {
  // User Information is opened before the profile is set, so that Back and Main both have
  // somewhere to go.
  openUserInformation();
  form->SetNavButton(GetParam().profile);
  press(Qt::Key_Left);
  EXPECT_EQ(isShown(form->NewFirstFrame), GetParam().mainMenuAfter);
  // This is checked as the opposite of the main-menu check, so exactly one of the two pages is
  // expected on view.
  EXPECT_NE(isShown(form->companyInfoPage->CompanyInfo), GetParam().mainMenuAfter);
}

INSTANTIATE_TEST_SUITE_P(Profiles, LeftArrow, ::testing::ValuesIn(kLefts),
                         [](const auto& info) { return std::string(info.param.name); });

// Left with Shift, Alt or Ctrl must leave the page as it was, even though profile A1 has Main lit.
TEST_F(KeysFixture, ModifiedArrowsOnlyEcho) {
  openUserInformation();
  form->SetNavButton("A1");
  for (auto mods : {Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier}) {
    press(Qt::Key_Left, mods);
    EXPECT_TRUE(isShown(form->companyInfoPage->CompanyInfo)) << int(mods);
  }
}

TEST_F(KeysFixture, RightPressesNextOnlyWhileItIsLit) {
  // The side keys are painted yellow first. A dispatched Next turns them all back to window text,
  // so yellow still showing on key 0 proves nothing was dispatched.
  for (auto* key : form->LeftSide) setForeColor(key, kVbYellow);
  form->SetNavButton("C3");
  press(Qt::Key_Right);
  EXPECT_EQ(foreColor(form->LeftSide[0]), kVbYellow);  // Next inert: no dispatch at all

  form->SetNavButton("B7");
  press(Qt::Key_Right);
  for (auto* key : form->LeftSide) EXPECT_EQ(foreColor(key), kVbWindowText);
}

// programEnds counts program exits. Only Alt with no other modifier raises it, and then only once.
TEST_F(KeysFixture, OnlyPlainAltF4EndsTheProgram) {
  press(Qt::Key_F4, Qt::ShiftModifier);
  press(Qt::Key_F4, Qt::ControlModifier);
  press(Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(programEnds, 0);
  press(Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(programEnds, 1);  // no log-off program in the program folder
}

struct FontKeyRow {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  // The FontAdjust expected after one press from the main menu: 1 larger, -1 smaller, 0 unchanged.
  Single fontAdjust;
};

const FontKeyRow kFontKeys[] = {
    {"CtrlF7Larger", Qt::Key_F7, Qt::ControlModifier, 1},
    {"CtrlF12Smaller", Qt::Key_F12, Qt::ControlModifier, -1},
    {"CtrlF9RelaysOutOnly", Qt::Key_F9, Qt::ControlModifier, 0},
    {"KeypadPlusLarger", Qt::Key_Plus, Qt::KeypadModifier, 1},
    {"KeypadMinusSmaller", Qt::Key_Minus, Qt::KeypadModifier, -1},
    {"PlainPlusIsNoKeypadKey", Qt::Key_Plus, Qt::NoModifier, 0},
};

class FontKeys : public KeysFixture, public ::testing::WithParamInterface<FontKeyRow> {};

TEST_P(FontKeys, ReachTheArrowKeysOnTheMainMenu) {
  press(GetParam().key, GetParam().mods);
  EXPECT_EQ(form->st.layout.FontAdjust, GetParam().fontAdjust);
  // GridFontAdjust stays 0 and the main menu stays on view, so these keys act only as the main
  // menu's arrow keys.
  EXPECT_EQ(form->st.layout.GridFontAdjust, 0);
  EXPECT_TRUE(isShown(form->NewFirstFrame));
}

INSTANTIATE_TEST_SUITE_P(Keys, FontKeys, ::testing::ValuesIn(kFontKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysFixture, KeypadPlusSizesNothingOffTheFontPages) {
  openUserInformation();
  press(Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(form->st.layout.FontAdjust, 0);
}

// Ctrl+F10 opens the alert only while the lamp is yellow, so the lamp colour and a message are set
// before the press.
TEST_F(KeysFixture, CtrlF10OpensTheAlertWhileTheLampIsYellow) {
  setForeColor(form->Warning, kVbYellow);
  form->alertPage->AlertMessage[0]->setText("Check weight and balance");
  press(Qt::Key_F10, Qt::ControlModifier);
  EXPECT_TRUE(isShown(form->alertPage->AlertFrame));
  EXPECT_EQ(form->st.layout.FontAdjust, 0);  // the arrow key was not pressed
}

// Up, Down and the page keys scroll a shown results grid one line, within it.
class GridKeys : public KeysFixture {
 protected:
  void SetUp() override {
    KeysFixture::SetUp();
    // The seat page's grid, filled with more lines than it shows.
    page = form->weightBalance->paxPage->Pax;
    // The seat page is put where the main menu sits and raised, so its grid is on view and takes
    // the scroll keys.
    page->move(form->NewFirstFrame->pos());
    grid = form->weightBalance->paxPage->SeatsGrid;
    grid->setRows(40);
    grid->setCols(3);
    // The grid is 120 px tall and has 40 rows, so it shows fewer lines than it holds and can
    // scroll.
    grid->setGeometry(0, 0, 300, 120);
    page->show();
    page->raise();
  }
  int top() const { return grid->TopRow(); }
  QFrame* page = nullptr;
  FlexGrid* grid = nullptr;
};

// Up at the top stays at 0. Down goes to 1, then PageDown moves only one line, to 2, and PageUp
// moves back to 1. Sixty Downs reach the last top row, and one more Down does not move it.
TEST_F(GridKeys, ScrollOneLineAndStopAtTheEnds) {
  press(Qt::Key_Up);
  EXPECT_EQ(top(), 0);
  press(Qt::Key_Down);
  press(Qt::Key_PageDown);
  EXPECT_EQ(top(), 2);
  press(Qt::Key_PageUp);
  EXPECT_EQ(top(), 1);
  for (int i = 0; i < 60; ++i) press(Qt::Key_Down);
  const int last = top();
  EXPECT_GT(last, 2);
  EXPECT_LT(last, 40);
  press(Qt::Key_Down);
  EXPECT_EQ(top(), last);
  page->hide();
  press(Qt::Key_Up);
  EXPECT_EQ(top(), last);  // a hidden grid does not scroll
}

TEST_F(KeysFixture, FunctionKeyReleasesNeverReachTheFocusedControl) {
  // The filter records each key release except Control and returns false, so it only watches and
  // lets every event through to Text14.
  struct Releases : QObject {
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* e) override {
      const int key = e->type() == QEvent::KeyRelease ? static_cast<QKeyEvent*>(e)->key() : 0;
      if (key != 0 && key != Qt::Key_Control) keys << key;
      return false;
    }
  } releases;
  form->Text14->setFocus();
  form->Text14->installEventFilter(&releases);
  press(Qt::Key_F5);
  press(Qt::Key_F12, Qt::ControlModifier);
  press(Qt::Key_A);
  // The releases of F5 and Ctrl+F12 are held back from Text14; only the plain letter's release
  // arrives.
  EXPECT_EQ(releases.keys, QList<int>{Qt::Key_A});
}

}  // namespace
}  // namespace xev
