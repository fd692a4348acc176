// The performance feature as the rest of the program sees it: the card's and
// the mails' entries handed out as values that follow the crew's edits, the
// bezel keys it answers only while one of its pages is on top (asking never
// builds a page built on first use), and the airport page's own Close and
// ENTER.
#include "inputsfixture.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/performancefeature.h"

namespace xev {
namespace {

using testing::kBackKey;
using testing::kNextKey;

constexpr int kFeatureCloseKey = 12, kFeatureEnterKey = 14, kFeatureClrKey = 16;

class Feature : public testing::InputsFixture {
 protected:
  PerformanceFeature& feature() { return *form->performance; }
};

TEST_F(Feature, CardEntriesAreTheBoxesAsTheCrewLeftThem) {
  form->AccessButton10->click();
  weather().Elevation->setText("1250");
  weather().RLength->setText("6001");
  form->performance->airportSelectPage->AirportID->setText("KXYZ");
  CardEntries e = feature().cardEntries();
  EXPECT_EQ(e.elevationText, "1250");
  EXPECT_EQ(e.runwayLengthText, "6001");
  EXPECT_EQ(e.airportId, "KXYZ");
  EXPECT_EQ(e.flapCaption, configuration().Flap->text());
  EXPECT_EQ(e.iceCaption, configuration().Ice->text());

  // A value, taken when asked: a later edit shows in the next answer only.
  weather().Elevation->setText("980");
  EXPECT_EQ(e.elevationText, "1250");
  EXPECT_EQ(feature().cardEntries().elevationText, "980");
}

TEST_F(Feature, AnswersTheKeysOnlyWhileOneOfItsPagesIsOnTop) {
  const int builtBefore = form->latePagesBuilt();
  // The main menu is the window's: no key of the feature's, and asking
  // builds neither the inputs nor the results page.
  for (int key : {kBackKey, kNextKey, kFeatureCloseKey, kFeatureEnterKey, kFeatureClrKey})
    EXPECT_FALSE(feature().takesKey(key)) << key;
  EXPECT_FALSE(feature().departureShown());
  EXPECT_EQ(form->latePagesBuilt(), builtBefore);
  EXPECT_EQ(form->performance->perfInputsPage.ifBuilt(), nullptr);

  // The weather page: Next and CLR are its own, Back is not.
  form->AccessButton10->click();
  EXPECT_TRUE(feature().takesKey(kNextKey));
  EXPECT_TRUE(feature().takesKey(kFeatureClrKey));
  EXPECT_FALSE(feature().takesKey(kBackKey));

  // Next from it opens the departure page, which the browser pane asks for.
  form->NavButton_Click(kNextKey);
  EXPECT_TRUE(feature().departureShown());
  EXPECT_TRUE(feature().takesKey(kBackKey));
  form->NavButton_Click(kBackKey);
  EXPECT_TRUE(isShown(weather().FirstFrame));
  EXPECT_FALSE(feature().departureShown());
  EXPECT_EQ(form->latePagesBuilt(), builtBefore);
}

TEST_F(Feature, TheAirportPageTakesCloseAndEnterWhileItIsShown) {
  form->AccessButton10->click();
  EXPECT_FALSE(feature().takesKey(kFeatureCloseKey));
  form->NavButton_Click(1);  // Rwy
  AirportSelectPage& airport = *form->performance->airportSelectPage;
  ASSERT_TRUE(isShown(airport.AirportSelect));
  EXPECT_TRUE(feature().takesKey(kFeatureCloseKey));
  EXPECT_TRUE(feature().takesKey(kFeatureEnterKey));
  weather().Elevation->setText("1250");
  form->NavButton_Click(kFeatureCloseKey);
  EXPECT_FALSE(isShown(airport.AirportSelect));
  EXPECT_FALSE(feature().takesKey(kFeatureEnterKey));
  // Close leaves the runway's boxes empty, as the airport page's Close does.
  EXPECT_EQ(weather().Elevation->text(), "");
}

}  // namespace
}  // namespace xev
