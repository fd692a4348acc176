// Keys pressed by other handlers (the keyboard's arrows, the questionnaire's
// buttons, the browser's "Close Browser" bar) go the bezel key's own road,
// inert test included; a key counts as inert only in the exact inert colour.
#include <string>
#include <vector>

#include "ui/navprofile.h"
#include "comms/webbrowserpane.h"
#include "ui/programprinter.h"
#include "keysfixture.h"
#include "platform/colors.h"
#include "risk/fratpage.h"
#include "app/companyinfopage.h"

namespace xev {
namespace {

using Steps = std::vector<std::string>;

class KeyCallers : public testing::KeysFixture {
 protected:
  void SetUp() override {
    KeysFixture::SetUp();
    for (QString* folder : {&form->files.folders.BaseFolder, &form->files.folders.DataFolder,
                            &form->files.folders.ACFolder})
      *folder = dir.path();
    form->dispatchRecorder = [this](const char* step) { steps.emplace_back(step); };
    // A card or report printed goes to a file, never to a printer.
    setPrintToPdfFolder(dir.path());
  }
  void TearDown() override {
    setPrintToPdfFolder({});
    KeysFixture::TearDown();
  }
  void onPage(QWidget* frame, const QString& profile) {
    form->Framesoff();
    form->showAtPagePosition(frame);
    form->SetNavButton(profile);
    steps.clear();
  }
  Steps steps;
};

const Steps kToMainMenu = {"MainMenuAppear", "ResetMainButtons"};

TEST_F(KeyCallers, LeftArrowIsBackWhileBackIsLitElseMain) {
  QWidget* departure = form->controls.widget("Departure");
  ASSERT_NE(departure, nullptr);
  onPage(departure, "A1B1");
  press(Qt::Key_Left);
  EXPECT_EQ(steps, Steps{"Weather"});  // Back on the departure page

  // Back inert: the arrow is the Main key.
  onPage(departure, "A1");
  press(Qt::Key_Left);
  EXPECT_EQ(steps, kToMainMenu);
  EXPECT_TRUE(isShown(form->NewFirstFrame));

  // Neither lit: nothing at all.
  onPage(departure, "C3");
  press(Qt::Key_Left);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(isShown(departure));
}

TEST_F(KeyCallers, RightArrowIsNextOnlyWhileNextIsLit) {
  onPage(form->companyInfoPage->CompanyInfo, "A1");
  form->Timer3->start(60000);
  press(Qt::Key_Right);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(form->Timer3->isActive());  // not even the common steps ran

  QWidget* weather = form->controls.widget("FirstFrame");
  ASSERT_NE(weather, nullptr);
  onPage(weather, "A1B7");
  press(Qt::Key_Right);
  EXPECT_EQ(steps, Steps{"ShowDP"});
  EXPECT_FALSE(form->Timer3->isActive());
}

TEST_F(KeyCallers, QuestionnaireButtonsPressTheirKeys) {
  FRATPage& page = *form->risk.fratPage;
  onPage(page.FRATFrame, "A1A7");
  page.Command12_Click(kFratSave);
  EXPECT_EQ(steps, Steps{"SaveRisk"});

  steps.clear();
  form->SetNavButton("A1B3");
  page.Command12[kFratPrint]->setText("Print");
  page.Command12_Click(kFratPrint);
  EXPECT_EQ(steps, Steps({"complete the typed answer", "PrintRiskReport"}));

  // Save inert now: the button does nothing.
  steps.clear();
  form->SetNavButton("A1");
  page.Command12_Click(kFratSave);
  EXPECT_TRUE(steps.empty());

  page.Command12_Click(kFratClose);
  EXPECT_EQ(steps, kToMainMenu);
}

TEST_F(KeyCallers, CloseBrowserBarDoesNothingWhileCloseIsInert) {
  WebBrowserPane& pane = *form->comms.webBrowserPane;
  // The pane over the window with its bar, as on an upright screen.
  pane.WebBrowser1->move(0, pane.WebBrowser1->y());
  pane.WebBrowser1->show();
  pane.Command7->show();
  form->SetNavButton("A1");
  ASSERT_EQ(foreColor(form->NavButton[kNavKeyClose]), kVbWindowText);
  form->Timer3->start(60000);
  steps.clear();
  pane.Command7_Click();
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(form->Timer3->isActive());
}

TEST_F(KeyCallers, CloseBrowserBarWithCloseLitClosesThePane) {
  WebBrowserPane& pane = *form->comms.webBrowserPane;
  pane.WebBrowser1->move(0, pane.WebBrowser1->y());
  pane.WebBrowser1->show();
  pane.Command7->show();
  setForeColor(form->NavButton[kNavKeyClose], kVbYellow);
  steps.clear();
  pane.Command7_Click();
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), "NormalWidth");
  EXPECT_FALSE(isShown(pane.WebBrowser1));
}

// Only the exact inert colour makes a key inert: the HOT key in the clock's
// green or red acts.
TEST_F(KeyCallers, TheHotKeyInTheClocksColoursIsActive) {
  for (VbColor colour : {kVbGreen, RGB(250, 0, 0), kVbYellow}) {
    form->MainMenuAppear();
    form->SetNavButton("C3");
    setForeColor(form->NavButton[kNavKeyHot], colour);
    steps.clear();
    form->NavButton_Click(kNavKeyHot);
    EXPECT_EQ(steps, Steps({"show HOT(1)", "SetNavButton"})) << std::hex << colour;
    EXPECT_EQ(form->st.shell.NavCodeString, "A1B1");
  }
  form->MainMenuAppear();
  setForeColor(form->NavButton[kNavKeyHot], kVbWindowText);
  steps.clear();
  form->NavButton_Click(kNavKeyHot);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(isShown(form->NewFirstFrame));
}

TEST_F(KeyCallers, AnIndexOutsideTheBezelIsIgnored) {
  form->Timer3->start(60000);
  for (int index : {-1, 17, 99}) form->NavButton_Click(index);
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(form->Timer3->isActive());
}

}  // namespace
}  // namespace xev
