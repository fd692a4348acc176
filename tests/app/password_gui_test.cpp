// The settings-password gate in front of the protected pages of the main menu.
#include <QTest>

#include "ui/navprofile.h"
#include "datafiles/settingspassword.h"
#include "shellfixture.h"
#include "app/companyinfopage.h"
#include "app/passwordpromptpage.h"

namespace xev {
namespace {

using testing::ShellFixture;

// One case of the gate: whether the stored password is hashed or a clear legacy value, what the
// crew types, and whether the page should open; `name` becomes the test's name through the lambda
// given to INSTANTIATE_TEST_SUITE_P.
struct GateRow {
  const char* name;
  bool hashedStore;  // false: a legacy clear value in the settings file
  const char* typed;
  bool opens;
};

// Every row stores "Cockpit7" and the rows differ only in what is typed: other letter case,
// nothing, or a prefix. The clear legacy value is compared exactly too, so "COCKPIT7" is refused.
const GateRow kGate[] = {
    {"RightPasswordOpensThePendingPage", true, "Cockpit7", true},
    {"LetterCaseCounts", true, "cockpit7", false},
    {"EmptyAnswerIsWrong", true, "", false},
    {"WrongPassword", true, "Cockpit", false},
    {"LegacyClearValueStillAccepted", false, "Cockpit7", true},
    {"LegacyClearValueExactToo", false, "COCKPIT7", false},
};

class PasswordGateTest : public ShellFixture, public ::testing::WithParamInterface<GateRow> {};

TEST_P(PasswordGateTest, SubmitOpensOnlyWithTheRightPassword) {
  const GateRow& row = GetParam();
  layOut();
  toMainMenu();
  // The stored password is set after the main menu is reached and before the click, so the click
  // meets a stored password and raises the prompt.
  form->st.settings.settingsPasswordStored = row.hashedStore ? hashSettingsPassword("Cockpit7") : "Cockpit7";

  QTest::mouseClick(form->AccessButton0, Qt::LeftButton);  // User Information
  // While the prompt stands in front, PendingPage already holds 9, the page the click asked for,
  // and the main menu frame is disabled so nothing behind the prompt can be pressed.
  EXPECT_EQ(form->st.shell.PendingPage, 9);
  ASSERT_TRUE(isShown(form->passwordPage->PasswordFrame));
  EXPECT_FALSE(form->NewFirstFrame->isEnabled());
  EXPECT_FALSE(isShown(form->companyInfoPage->CompanyInfo));
  // Behind the prompt the main menu keeps its own keys: its lamp test.
  EXPECT_EQ(form->st.shell.NavCodeString, QString("C3"));
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), QString("Test"));

  form->passwordPage->Text4->setText(row.typed);
  // Command3 submits the prompt; whatever the answer, the prompt closes, the menu is enabled again
  // and the box is emptied.
  QTest::mouseClick(form->passwordPage->Command3, Qt::LeftButton);
  EXPECT_FALSE(isShown(form->passwordPage->PasswordFrame));
  EXPECT_TRUE(form->NewFirstFrame->isEnabled());
  EXPECT_TRUE(form->passwordPage->Text4->text().isEmpty()) << "the typed password is not kept for the next prompt";
  // SettingsOK becomes 1 only on a right answer, and is 0 after any refused one.
  EXPECT_EQ(form->st.shell.SettingsOK, row.opens ? 1 : 0);
  EXPECT_EQ(isShown(form->companyInfoPage->CompanyInfo), row.opens);
  EXPECT_EQ(isShown(form->NewFirstFrame), !row.opens);
  if (row.opens) {
    // On success the keys switch to the User Information profile, where the test key reads CLR.
    EXPECT_EQ(form->st.shell.NavCodeString, QString("A1B3C1C3"));
    EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), QString("CLR"));
    EXPECT_TRUE(messages.shown.empty());
    return;
  }
  // A wrong password says so, and the main menu has its own keys again.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The settings password is not correct: the page was not opened.");
  EXPECT_EQ(messages.shown[0].title, "Password Required");
  EXPECT_EQ(form->st.shell.NavCodeString, QString("C3"));
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), QString("Test"));
  // After a refusal the lamp test key is yellow again and Enter is back to the window text colour.
  EXPECT_EQ(keyColour(kNavKeyTest), kVbYellow);
  EXPECT_EQ(keyColour(kNavKeyEnter), kVbWindowText);
}

INSTANTIATE_TEST_SUITE_P(Answers, PasswordGateTest, ::testing::ValuesIn(kGate),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellFixture, ReturnInThePasswordBoxSubmitsIt) {
  layOut();
  toMainMenu();
  form->st.settings.settingsPasswordStored = hashSettingsPassword("Cockpit7");
  form->AccessButton0_Click();
  ASSERT_TRUE(isShown(form->passwordPage->PasswordFrame));
  QTest::keyClicks(form->passwordPage->Text4, "Cockpit7");
  QTest::keyClick(form->passwordPage->Text4, Qt::Key_Return);
  EXPECT_FALSE(isShown(form->passwordPage->PasswordFrame));
  EXPECT_EQ(form->st.shell.SettingsOK, 1);
  EXPECT_TRUE(isShown(form->companyInfoPage->CompanyInfo));
}

// No password is assigned here, so the page opens without a prompt at the position the test
// checks, and PendingPage still records 9.
TEST_F(ShellFixture, WithoutAStoredPasswordProtectedPagesOpenAtOnce) {
  layOut();
  toMainMenu();
  form->AccessButton0_Click();
  EXPECT_TRUE(isShown(form->companyInfoPage->CompanyInfo));
  EXPECT_FALSE(isShown(form->passwordPage->PasswordFrame));
  EXPECT_EQ(form->st.shell.PendingPage, 9);
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), QString("CLR"));
  EXPECT_EQ(form->companyInfoPage->CompanyInfo->pos(), QPoint(79, 52));
}

// SettingsOK, once 1, survives a return to the main menu: User Information and Setup (page 10)
// then open without the prompt.
TEST_F(ShellFixture, PasswordGivenOnceOpensEveryProtectedPageAfterwards) {
  layOut();
  toMainMenu();
  form->st.settings.settingsPasswordStored = hashSettingsPassword("Cockpit7");
  form->AccessButton6_Click();  // Email
  EXPECT_EQ(form->st.shell.PendingPage, 14);
  ASSERT_TRUE(isShown(form->passwordPage->PasswordFrame));
  form->passwordPage->Text4->setText("Cockpit7");
  form->passwordPage->Command3_Click();
  EXPECT_EQ(form->st.shell.SettingsOK, 1);

  form->MainMenuAppear();
  form->AccessButton0_Click();
  EXPECT_FALSE(isShown(form->passwordPage->PasswordFrame));
  EXPECT_TRUE(isShown(form->companyInfoPage->CompanyInfo));
  form->MainMenuAppear();
  form->AccessButton1_Click();  // Setup
  EXPECT_EQ(form->st.shell.PendingPage, 10);
  EXPECT_FALSE(isShown(form->passwordPage->PasswordFrame));
}

}  // namespace
}  // namespace xev
