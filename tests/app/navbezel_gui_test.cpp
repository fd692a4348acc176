// The navigation bezel: which keys a key profile lights, the lamp test, the
// page position and hiding every page.
#include <QFrame>
#include <QTest>
#include <set>

#include "ui/designer.h"
#include "ui/navprofile.h"
#include "shellfixture.h"
#include "app/aircraftselectpage.h"
#include "app/companyinfopage.h"
#include "app/passwordpromptpage.h"

namespace xev {
namespace {

using testing::ShellFixture;

// One row per key profile: the code string handed to SetNavButton and the keys expected yellow
// afterwards. The hot key is judged by hotGreen alone, so listing it in yellow has no effect.
struct ProfileRow {
  const char* name;
  const char* profile;
  std::set<int> yellow;  // every other key inert, key 11 green when listed
  bool hotGreen = false;
};

// The rows also pin down how malformed strings parse: "A1A" drops its odd last character, "X9A3"
// skips the unknown X9 and still lights key 2, lower case lights nothing, and the code order does
// not change the result.
const ProfileRow kProfiles[] = {
    {"MainMenu", "C3", {16}},
    {"AircraftSelection", "A1A7", {0, 6}},
    {"UserInformation", "A1C1C3", {0, 14, 16}},
    {"HoldoverRunning", "B5C3", {16}, true},
    {"OrderDoesNotMatter", "C3A3B2", {2, 8, 16}},
    {"OddLastCharacterIgnored", "A1A", {0}},
    {"NoCodeChunkSkipped", "X9A3", {2}},
    {"LowerCaseIsNoCode", "a1c3", {}},
    {"Zero", "0", {}},
    {"Empty", "", {}},
    // Rwy needs the weather page shown, Close a wide window or one of its pages.
    {"RwyAndCloseNeedTheirPages", "A1A2B6B7", {0, 13}},
    // Print (B3) loads the mail settings, whose boxes put Save (A7, lit
    // before it) out again.
    {"EveryCode", "A1A2A3A4A5A6A7B1B2B3B4B5B6B7C1C2C3", {0, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 16}, true},
};

class SetNavButtonTest : public ShellFixture, public ::testing::WithParamInterface<ProfileRow> {};

// The profile string is also stored verbatim in NavCodeString, including malformed ones such as
// "X9A3".
TEST_P(SetNavButtonTest, LightsExactlyTheProfilesKeys) {
  const ProfileRow& row = GetParam();
  layOut();
  toMainMenu();
  // Lighting every code first means a key missing from the new profile must be put out, not merely
  // left dark.
  form->SetNavButton("A1A2A3A4A5A6A7B1B2B3B4B5B6B7C1C2C3");  // every key lit before
  form->SetNavButton(row.profile);
  EXPECT_EQ(form->st.shell.NavCodeString, QString(row.profile));
  // Checks all 17 keys, 0 to 16; any key not listed must read as plain window text.
  for (int i = 0; i < 17; ++i) {
    VbColor expected = row.yellow.count(i) ? kVbYellow : kVbWindowText;
    if (i == kNavKeyHot) expected = row.hotGreen ? kVbGreen : kVbWindowText;
    EXPECT_EQ(keyColour(i), expected) << "key " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Profiles, SetNavButtonTest, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Close (B6) is lit only while the window is wider than normal, so the window is widened by 3000
// twips before the profile is set.
TEST_F(ShellFixture, CloseLightsWhileTheWindowIsWiderThanNormal) {
  layOut();
  form->setWindowWidthTwips(form->st.layout.NormalWidth + 3000);
  form->SetNavButton("B6");
  EXPECT_EQ(keyColour(kNavKeyClose), kVbYellow);
}

// The Warning lamp's colour is taken before the press so the release can be shown to return it
// unchanged.
TEST_F(ShellFixture, LampTestLightsEverythingAndRestoresTheProfile) {
  layOut();
  toMainMenu();
  form->SetNavButton("A1A7C3");
  const VbColor lamp = foreColor(form->Warning);
  QTest::mousePress(form->NavButton[kNavKeyTest], Qt::LeftButton);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(keyColour(i), kVbYellow) << "key " << i;
  for (auto* side : form->LeftSide) EXPECT_EQ(foreColor(side), kVbYellow);
  EXPECT_EQ(foreColor(form->Warning), kVbYellow);
  EXPECT_TRUE(isShown(form->RightSide[0]));
  EXPECT_TRUE(isShown(form->RightSide[5]));

  // On release the stored profile A1A7C3 is applied again, lighting keys 0, 6 and 16 only and
  // hiding the right-side buttons the press showed.
  QTest::mouseRelease(form->NavButton[kNavKeyTest], Qt::LeftButton);
  EXPECT_EQ(form->st.shell.NavCodeString, QString("A1A7C3"));
  for (int i = 0; i < 17; ++i)
    EXPECT_EQ(keyColour(i), (i == 0 || i == 6 || i == 16) ? kVbYellow : kVbWindowText) << "key " << i;
  EXPECT_FALSE(isShown(form->RightSide[0]));
  EXPECT_FALSE(isShown(form->RightSide[5]));
  // The lamp and the side keys are back as they were: no alert lit by the test.
  EXPECT_EQ(foreColor(form->Warning), lamp);
  for (auto* side : form->LeftSide) EXPECT_EQ(foreColor(side), kVbWindowText);
}

// On the aircraft page key 16 is no longer the Test key, so pressing it, or key 0, must leave the
// dark key 3 dark.
TEST_F(ShellFixture, LampTestActsOnlyOnTheMainMenusTestKey) {
  layOut();
  toMainMenu();
  form->Button4450_Click();  // aircraft page: key 16 reads "CLR"
  form->NavButton_MouseDown(kNavKeyTest);
  EXPECT_EQ(keyColour(3), kVbWindowText);
  form->NavButton_MouseDown(0);
  EXPECT_EQ(keyColour(3), kVbWindowText);

  // The shown colours and the stored profile are made to disagree: a release that restored "A1A7"
  // would turn key 0 yellow.
  form->SetNavButton("C3");  // colours that a release would overwrite
  form->st.shell.NavCodeString = "A1A7";
  form->NavButton_MouseUp(kNavKeyTest);
  EXPECT_EQ(keyColour(0), kVbWindowText) << "a CLR key restores nothing";
}

// The comparison is case sensitive: "y" hides the button.
TEST_F(ShellFixture, FlashBtnShowsOnlyForCapitalY) {
  layOut();
  form->FlashBtn(form->RightSide[2], "Y");
  EXPECT_FALSE(form->RightSide[2]->isHidden());
  form->FlashBtn(form->RightSide[2], "y");
  EXPECT_TRUE(form->RightSide[2]->isHidden());
}

struct PageRow {
  const char* name;
  Single scaleX, scaleY;
  int twipsPerPixel;
  QPoint expected;
};

// Left = ScaleX x 1185 x tpp / 15 twips, Top = ScaleY x 780 x tpp / 15 twips.
const PageRow kPages[] = {
    {"DesignAt96Dpi", 1, 1, 15, {79, 52}},
    {"DoubleSize", 2, 2, 15, {158, 104}},
    {"FractionalAt120Dpi", 1.2f, 1.5f, 12, {95, 78}},
    {"FactorsBelowOne", 0.8f, 0.9f, 15, {63, 47}},
};

// Twips per pixel cancels out, giving pixels = ScaleX x 1185 / 15. At 1.2 that is 94.8, expected
// as 95; 0.9 x 780 / 15 = 46.8 is expected as 47.
class PagePositionTest : public ShellFixture, public ::testing::WithParamInterface<PageRow> {};

TEST_P(PagePositionTest, PageShownAtTheScaledScreenCorner) {
  const PageRow& row = GetParam();
  setTwipsPerPixel(row.twipsPerPixel, row.twipsPerPixel);
  layOut(row.scaleX, row.scaleY);
  form->Button4450_Click();
  EXPECT_EQ(form->aircraftSelectPage->AircraftSelect->pos(), row.expected);
  EXPECT_TRUE(isShown(form->aircraftSelectPage->AircraftSelect));
  EXPECT_FALSE(isShown(form->NewFirstFrame));
}

INSTANTIATE_TEST_SUITE_P(Scales, PagePositionTest, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

// An inner frame is built inside the company page to show that Framesoff hides whole pages but
// leaves nested frames' own visibility alone. It also stops Timer3 and narrows the widened window.
TEST_F(ShellFixture, FramesoffHidesPagesNotTheFramesInThemAndNarrowsAWidenedWindow) {
  Designer d(form->controls);
  QFrame* inner = d.frame(form->companyInfoPage->CompanyInfo, "InnerFrame", "", 100, 100, 1000, 1000);
  layOut();
  toMainMenu();
  form->companyInfoPage->CompanyInfo->show();
  inner->show();
  form->Timer3->start();
  const int normal = form->width();
  form->setWindowWidthTwips(form->st.layout.NormalWidth + 4500);
  ASSERT_GT(form->width(), normal);

  // Checked after Framesoff: the page itself is hidden, but the nested frame keeps its own
  // visibility, Timer3 stops and the width returns to normal.
  form->Framesoff();
  EXPECT_TRUE(form->NewFirstFrame->isHidden());
  EXPECT_TRUE(form->companyInfoPage->CompanyInfo->isHidden());
  EXPECT_FALSE(inner->isHidden()) << "a frame in a page keeps its own setting";
  form->companyInfoPage->CompanyInfo->show();
  EXPECT_TRUE(isShown(inner)) << "the page shows again as it was left";
  EXPECT_FALSE(form->Timer3->isActive());
  EXPECT_EQ(form->width(), normal);
}

// Framesoff leaves a narrowed window as it is; MainMenuAppear sets the width back to normal from
// either side and leaves the password page hidden.
TEST_F(ShellFixture, MainMenuAppearRestoresNormalWidthEvenFromNarrower) {
  layOut();
  const int normal = form->width();
  form->setWindowWidthTwips(form->st.layout.NormalWidth - 1500);
  form->Framesoff();
  EXPECT_LT(form->width(), normal) << "Framesoff only narrows";
  form->MainMenuAppear();
  EXPECT_EQ(form->width(), normal);
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_TRUE(form->passwordPage->PasswordFrame->isHidden());
}

// ResetMainButtons restores the Enter and Test captions, the "C3" profile and the message board
// colours. It starts Timer3 with a 60000 ms interval only when isOnline returns true, and
// Framesoff stops it again.
TEST_F(ShellFixture, ResetMainButtonsPollsOnlyWhenOnline) {
  layOut();
  form->NavButton[kNavKeyEnter]->setText("Send");
  form->ResetMainButtons();
  EXPECT_EQ(form->NavButton[kNavKeyEnter]->text(), QString("ENTER"));
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), QString("Test"));
  EXPECT_EQ(form->st.shell.NavCodeString, QString("C3"));
  EXPECT_EQ(foreColor(form->MsgBrd[0]), VbColor(0xE0E0E0));
  EXPECT_EQ(foreColor(form->MsgBrd[3]), VbColor(0x808080));
  EXPECT_FALSE(form->Timer3->isActive());
  form->isOnline = [] { return true; };
  form->ResetMainButtons();
  EXPECT_TRUE(form->Timer3->isActive());
  EXPECT_EQ(form->Timer3->interval(), 60000);
  form->Framesoff();
  EXPECT_FALSE(form->Timer3->isActive());
}

}  // namespace
}  // namespace xev
