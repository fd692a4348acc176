// The season page and the opening of the input page: season file, expiry,
// the two buttons, the lists the input page opens with, the region rule and
// the brand lists; missing and damaged files.
#include "ui/forecolor.h"
#include "holdoverfixture.h"

namespace xev {
namespace {

using testing::HoldoverFixture;
using testing::kNextKey;

// Uses the fixture's own folder: a 2026-2027 United States FAA season and its brand lists.
class HoldoverPages : public HoldoverFixture {};

TEST_F(HoldoverPages, SeasonPageLiesOverTheMainMenuWithMainAndBackLit) {
  openSeasonPage();
  EXPECT_TRUE(form->controls.shown("HOT", 2));
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_EQ(season().Label24[0]->text(), "United States FAA");
  EXPECT_EQ(season().Label24[1]->text(), "Winter 2026 - 2027");
  EXPECT_TRUE(season().Label24[2]->isHidden());
  EXPECT_EQ(season().Command1[0]->text(), "Agree");
  EXPECT_EQ(season().Command1[1]->text(), "Do Not Agree");
  EXPECT_EQ(season().Label8[6]->text(), "Hold Over Time");
  EXPECT_EQ(season().Label8[4]->text(), "The responsibility for the application of this data remains with the user.");
  // Of the 17 nav keys, only Main (0) and Back (7) are lit.
  for (int key = 0; key < 17; ++key) EXPECT_EQ(lit(key), key == 0 || key == 7) << key;
  screenshot("holdover-season-current.png");
}

TEST_F(HoldoverPages, DataExpiresOnTheFirstOfOctoberOfTheSecondYear) {
  const QDate days[] = {QDate(2027, 9, 30), QDate(2027, 10, 1)};
  for (const QDate& day : days) {
    ManualClock on(QDateTime(day, QTime(12, 0), Qt::UTC));
    setClock(&on);
    openSeasonPage();
    const bool expired = day.month() == 10;
    // The Expired label always carries its red text and is only hidden while the data is current;
    // on 1 October the second button reads Exit.
    EXPECT_EQ(season().Label24[2]->isHidden(), !expired) << day.toString().toStdString();
    EXPECT_EQ(season().Label24[2]->text(), "Expired");
    EXPECT_EQ(foreColor(season().Label24[2]), RGB(255, 0, 0));
    EXPECT_EQ(season().Command1[0]->text(), "Agree");
    EXPECT_EQ(season().Command1[1]->text(), expired ? "Exit" : "Do Not Agree");
    if (expired) screenshot("holdover-season-expired.png");
    // The fixture's clock is put back before `on` goes out of scope at the end of the iteration.
    setClock(&clock);
  }
}

// The season page's Back would act on nothing on the main menu: the menu
// comes back with its own keys.
TEST_F(HoldoverPages, DoNotAgreeShowsTheMainMenuWithItsKeys) {
  openSeasonPage();
  season().Command1[1]->click();
  EXPECT_FALSE(form->controls.shown("HOT", 2));
  // The menu is back in front with its own keys: Back is not lit, key 16 is lit and reads "Test",
  // and the nav code is "C3" again.
  EXPECT_TRUE(isInFront(form->NewFirstFrame));
  EXPECT_FALSE(lit(7));
  EXPECT_TRUE(lit(16));
  EXPECT_EQ(form->NavButton[16]->text(), "Test");
  EXPECT_EQ(form->st.shell.NavCodeString, "C3");
}

TEST_F(HoldoverPages, WithoutASeasonFileTheCrewIsToldAndTheMenuStays) {
  // With the season file gone, one message titled Hold Over Time names the file and folder, and
  // the menu stays usable.
  QFile::remove(QDir(hotFolder()).filePath("3-000-000-00.qtz"));
  openSeasonPage();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The holdover data file 3-000-000-00.qtz was not found in " + hotFolder() + ".");
  EXPECT_EQ(messages.shown[0].title, "Hold Over Time");
  EXPECT_FALSE(form->controls.shown("HOT", 2));
  EXPECT_EQ(form->st.shell.NavCodeString, "C3");
  EXPECT_TRUE(form->HOTCalculate->isEnabled());
}

TEST_F(HoldoverPages, ASeasonFileWithoutAReadableSeasonOpensNothing) {
  // A quoted first year and a word for the second year leave no readable record. The message gives
  // the count and the first damaged field, and the messages are cleared so the size check below
  // covers only the empty file.
  writeSeason("\"2026\",\"twenty\",\"United States\"");
  openSeasonPage();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The holdover data file 3-000-000-00.qtz in " + hotFolder() +
                " is damaged: 1 of its records cannot be read (record 1: its second year holds \"twenty\" where a "
                "number belongs).");
  EXPECT_FALSE(form->controls.shown("HOT", 2));
  writeSeason("");
  messages.shown.clear();
  openSeasonPage();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The holdover data file 3-000-000-00.qtz in " + hotFolder() + " holds no readable season.");
}

// Agree replaces the season page with the input page and hides the menu. Next stays unlit until
// entries are made.
TEST_F(HoldoverPages, AgreeOpensTheInputPageWithItsLists) {
  openInputPage();
  EXPECT_FALSE(form->controls.shown("HOT", 2));
  EXPECT_TRUE(form->controls.shown("HOT", 0));
  EXPECT_FALSE(isShown(form->NewFirstFrame));
  EXPECT_EQ(form->NavButton[14]->text(), "Enter");
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1");
  EXPECT_FALSE(lit(kNextKey));
  QComboBox* cond = input().DeiceCond;
  EXPECT_EQ(cond->currentText(), "Select Precipitation");
  EXPECT_FALSE(input().conditionCode().has_value());
  ASSERT_EQ(cond->count(), 10);
  // Each precipitation item's data equals its index, so the item data gives the condition number.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(cond->itemData(i).toInt(), i);
  EXPECT_EQ(cond->itemText(8), "Ice Pellets");
  QComboBox* vis = input().DeiceVisibility;
  ASSERT_EQ(vis->count(), 7);
  EXPECT_EQ(vis->currentText(), "<=1/4");
  EXPECT_EQ(vis->itemData(6).toInt(), 6);
  EXPECT_EQ(input().DeiceOAT->text(), "OAT");
  EXPECT_EQ(input().DeiceBrand->currentText(), "Select Name");
}

TEST_F(HoldoverPages, TheVisibilityListFollowsTheRegionOfTheSeasonPage) {
  // Follows dataRegionCode: only a region starting exactly "United States" gives the 7-item list
  // from "<=1/4"; the others give 11 items from "<=3/8".
  const std::pair<const char*, const char*> regions[] = {
      {"\"Canada (TC)\"", "<=3/8"}, {"\" United States\"", "<=3/8"}, {"\"UNITED STATES\"", "<=3/8"},
      {"\"United States and territories\"", "<=1/4"}};
  for (const auto& [region, first] : regions) {
    writeSeason(QStringLiteral("2026,2027,") + region);
    openInputPage();
    EXPECT_EQ(input().DeiceVisibility->currentText(), first) << region;
    EXPECT_EQ(input().DeiceVisibility->count(), QString(first) == "<=3/8" ? 11 : 7) << region;
    // Back returns to the menu, so the next pass reads the rewritten season file anew.
    back();
  }
}

TEST_F(HoldoverPages, BackOnTheSeasonOrInputPageGoesToTheMainMenu) {
  openSeasonPage();
  back();
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_FALSE(form->controls.shown("HOT", 2));
  // The HOT key stays in the window-text colour because no clock is running.
  EXPECT_EQ(keyColour(kNavKeyHot), kVbWindowText);
  openInputPage();
  back();
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_FALSE(form->controls.shown("HOT", 0));
  EXPECT_EQ(form->st.shell.NavCodeString, "C3");
  EXPECT_EQ(keyColour(kNavKeyHot), kVbWindowText);
}

// Type II loads Type_2.qtz in file order, with each item's data set to the brand code. A pick
// stores the code zero-padded to three digits, and choosing another type reloads the list and asks
// again.
TEST_F(HoldoverPages, AFluidTypeLoadsItsBrandsInFileOrder) {
  openInputPage();
  input().Option1[1]->click();
  QComboBox* brand = input().DeiceBrand;
  ASSERT_EQ(brand->count(), 2);
  EXPECT_EQ(brand->itemText(0), "Brand Fifteen");
  EXPECT_EQ(brand->itemData(1).toInt(), 7);
  EXPECT_EQ(brand->currentText(), "Select Name");
  pick(brand, "Brand Seven");
  EXPECT_EQ(keys().FluidBrandCode, "007");
  input().Option1[3]->click();  // another type: the box asks again
  EXPECT_EQ(brand->currentText(), "Select Name");
  EXPECT_EQ(brand->itemText(0), "Brand Twelve");
  pick(brand, "Brand Twelve");
  EXPECT_EQ(keys().FluidBrandCode, "012");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HoldoverPages, AMissingBrandListIsNamedAndThePageStaysUsable) {
  // With no Type_3 list, the type code is still set, the box holds no items yet shows "Select
  // Name", and other types still load.
  QFile::remove(QDir(hotFolder()).filePath("Type_3.qtz"));
  openInputPage();
  input().Option1[2]->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The holdover data file Type_3.qtz was not found in " + hotFolder() + ".");
  EXPECT_EQ(input().DeiceBrand->count(), 0);
  EXPECT_EQ(input().DeiceBrand->currentText(), "Select Name");
  EXPECT_EQ(keys().FluidTypeCode, "3");
  input().Option1[1]->click();  // another type still works
  EXPECT_EQ(input().DeiceBrand->count(), 2);
}

}  // namespace
}  // namespace xev
