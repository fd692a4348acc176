// The input page's rules apart from its widgets: what a precipitation opens,
// which texts are temperatures, and the order and words of the Next key's
// check.
#include <gtest/gtest.h>

#include "deicing/holdoverstaging.h"

namespace xev {
namespace {

TEST(PrecipitationList, ItemsInOrderOfTheirConditionCodes) {
  EXPECT_EQ(precipitationItems(),
            QStringList({"Active Frost", "Freezing Fog", "Snow/Snow Grains", "Freezing Drizzle", "Light Snow/Rain Mix",
                         "Light Freezing Rain", "Rain on Cold Wing", "Snow Pellets", "Ice Pellets", "Hail"}));
}

struct ChoiceCase {
  const char* name;
  const char* item;
  const char* type;
  int stage;  // -1: none
  bool brandIndependent;
};

class PrecipitationChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PrecipitationChoices, OpenTheirDetails) {
  const PrecipitationChoice c = precipitationChoice(GetParam().item, GetParam().type);
  EXPECT_EQ(c.stage.value_or(-1), GetParam().stage);
  EXPECT_EQ(c.brandIndependent, GetParam().brandIndependent);
}

const ChoiceCase kChoices[] = {
    {"ActiveFrost", "Active Frost", "4", -1, true},
    {"FreezingFogTypeOne", "Freezing Fog", "1", kStageIntensityAndFactors, true},
    {"FreezingFogComposite", "Freezing Fog", "1C", kStageIntensityAndFactors, true},
    {"FreezingFogTypeTwo", "Freezing Fog", "2", kStageIntensityAndFactors, false},
    {"Snow", "Snow/Snow Grains", "1", kStageSnow, false},
    {"Drizzle", "Freezing Drizzle", "1", kStageIntensityAndFactors, false},
    {"RainOnColdWing", "Rain on Cold Wing", "3", kStageIntensityAndFactors, false},
    {"SnowPellets", "Snow Pellets", "4", kStageIntensityAndFactors, false},
    {"Hail", "Hail", "4", kStageIntensityAndFactors, false},
    {"IcePellets", "Ice Pellets", "4", kStageIcePellets, false},
    {"SnowRainMix", "Light Snow/Rain Mix", "2", -1, false},
    {"LightFreezingRain", "Light Freezing Rain", "2", -1, false},
    {"TypedText", "sleet", "2", -1, false},
};
INSTANTIATE_TEST_SUITE_P(Items, PrecipitationChoices, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TemperatureText, SignDigitsAndADecimalPart) {
  for (const char* ok : {"-15", "0", "+3", " 2.5 ", "-0.5", "12"}) EXPECT_TRUE(isTemperatureText(ok)) << ok;
  for (const char* bad : {"", "OAT", "12abc", "1e3", "-", ".5", "5.", "1,5", "- 3", "&H10", "1 2"})
    EXPECT_FALSE(isTemperatureText(bad)) << bad;
}

// Complete entries for snow; each case spoils one thing.
DeiceEntries completeSnow() {
  DeiceEntries e;
  e.brandText = "Demo IV";
  e.brandIsListItem = true;
  e.precipitationIsListItem = true;
  e.oatText = "-5";
  e.intensityShown = true;
  e.intensityChosen = true;
  e.visibilityShown = true;
  e.visibilityText = "1/2";
  e.dayOrNightChosen = true;
  return e;
}

TEST(DeiceCheckRules, CompleteEntriesPass) {
  EXPECT_FALSE(missingEntry(completeSnow()).has_value());
  DeiceEntries frost = completeSnow();
  frost.intensityShown = frost.intensityChosen = frost.visibilityShown = false;
  EXPECT_FALSE(missingEntry(frost).has_value());
}

TEST(DeiceCheckRules, TheFirstMissingEntryNamesTheMessage) {
  DeiceEntries e = completeSnow();
  e.visibilityText.clear();
  EXPECT_EQ(*missingEntry(e), "Verify Visibility");
  e.visibilityText = "1/2";
  e.dayOrNightChosen = false;
  EXPECT_EQ(*missingEntry(e), "Verify Visibility");
  e.intensityChosen = false;
  EXPECT_EQ(*missingEntry(e), "Select Intensity");
  e.mixedWithShown = true;
  EXPECT_EQ(*missingEntry(e), "Select Mix");
  e.oatText = "12 C";
  EXPECT_EQ(*missingEntry(e), "Enter OAT");
  e.precipitationIsListItem = false;
  EXPECT_EQ(*missingEntry(e), "Select Precipitation");
  e.brandIsListItem = false;
  EXPECT_EQ(*missingEntry(e), "Select a fluid brand");
  e = completeSnow();
  e.brandText = "Select Name";
  EXPECT_EQ(*missingEntry(e), "Select a fluid brand");
}

TEST(DeiceCheckRules, HiddenDetailsAreNotAskedFor) {
  DeiceEntries e = completeSnow();
  e.visibilityShown = false;
  e.visibilityText.clear();
  e.intensityShown = false;
  e.intensityChosen = false;
  e.mixedWithShown = false;
  EXPECT_FALSE(missingEntry(e).has_value());
}

}  // namespace
}  // namespace xev
