// Every feature answers the bezel the same way: asked whether a page of its
// own on top takes a key, it says so without building a page, and takes the
// keys of a page only while that page is on screen.
#include <set>

#include "comms/linkssetuppage.h"
#include "comms/mailsetuppage.h"
#include "comms/webbrowserpane.h"
#include "keysfixture.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev {
namespace {

constexpr int kKeyCount = 17;
constexpr int kSaveKey = 6, kBackKey = 7, kCloseKey = 12, kNextKey = 13;

class FeatureKeys : public testing::KeysFixture {
 protected:
  std::set<int> keysTaken(const BezelKeys& feature) const {
    std::set<int> taken;
    for (int key = 0; key < kKeyCount; ++key)
      if (feature.takesKey(key)) taken.insert(key);
    return taken;
  }
};

TEST_F(FeatureKeys, OnTheMainMenuEachTakesOnlyTheKeysAlwaysItsOwnAndBuildsNoPage) {
  const int builtBefore = form->latePagesBuilt();
  // Rwy and Make Default (the airport list's), the keys only the station
  // pages light, HOT, and NOS, Print and Email. Calc is the tankering page's
  // while it is in front.
  EXPECT_EQ(keysTaken(*form->performance), (std::set<int>{1, 15}));
  EXPECT_EQ(keysTaken(*form->weightBalance), (std::set<int>{2, 3, 4}));
  EXPECT_EQ(keysTaken(form->holdover), (std::set<int>{11}));
  EXPECT_EQ(keysTaken(form->comms), (std::set<int>{5, 9, 10}));
  EXPECT_EQ(keysTaken(form->risk), (std::set<int>{}));
  EXPECT_EQ(form->latePagesBuilt(), builtBefore);
  EXPECT_EQ(form->weightBalance->summaryPage.ifBuilt(), nullptr);
  EXPECT_EQ(form->comms.setupLinksPage.ifBuilt(), nullptr);
}

TEST_F(FeatureKeys, ASetUpPageTakesSaveWhileShownAndTheLinkPageCloseToo) {
  form->showAtPagePosition(form->comms.mailSetupPage->WBMailSetup);
  EXPECT_TRUE(form->comms.takesKey(kSaveKey));
  EXPECT_FALSE(form->comms.takesKey(kCloseKey));
  form->comms.mailSetupPage->WBMailSetup->hide();
  EXPECT_FALSE(form->comms.takesKey(kSaveKey));

  form->showAtPagePosition(form->comms.setupLinksPage->SetupLinks);
  EXPECT_TRUE(form->comms.takesKey(kSaveKey));
  EXPECT_TRUE(form->comms.takesKey(kCloseKey));
  // Nothing else of the window's features takes Save over it.
  EXPECT_FALSE(form->weightBalance->takesKey(kSaveKey));
  EXPECT_FALSE(form->risk.takesKey(kSaveKey));
}

TEST_F(FeatureKeys, TheBrowserPaneTakesBackAndNextOverThePageUnderIt) {
  EXPECT_FALSE(form->comms.takesKey(kBackKey));
  form->comms.webBrowserPane->WebBrowser1->show();
  EXPECT_TRUE(form->comms.takesKey(kBackKey));
  EXPECT_TRUE(form->comms.takesKey(kNextKey));
  form->closeBrowserPane();
  EXPECT_FALSE(form->comms.takesKey(kNextKey));
}

}  // namespace
}  // namespace xev
