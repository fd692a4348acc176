// The input page step by step: what each stage of DeiceEnable shows, enables
// and colours; the handlers' key parts and their sequences; the temperature
// box; the snowfall intensity on the page; and the Next key's check.
#include <QMap>

#include "ui/forecolor.h"
#include "deicing/holdoverstaging.h"
#include "deicing/snowintensity.h"
#include "holdoverfixture.h"
#include "platform/twips.h"

namespace xev {
namespace {

using testing::HoldoverFixture;
using testing::kNextKey;

// Renders a flag as "on" or "off" so that the state map compares as text.
QString onOff(bool b) { return b ? "on" : "off"; }
// Writes a colour as lower-case hex without leading zeros, so black comes out as "0"; the
// expectations use the same form.
QString colour(VbColor c) { return QString::number(c, 16); }

// Snapshots the input page into a map from short names to text, so each test lists only the
// properties a stage should set.
class InputStaging : public HoldoverFixture {
 protected:
  // What the stages set, by a short name per property.
  QMap<QString, QString> state() {
    HoldoverInputPage& p = input();
    QMap<QString, QString> s;
    // Stays -1 when no Option1 button is checked.
    int type = -1;
    for (int i = 0; i < 4; ++i)
      if (p.Option1[std::size_t(i)]->isChecked()) type = i;
    s["type"] = QString::number(type);
    // Each caption is read with isEnabledTo its own parent, which reports only its own enabled
    // flag and ignores any disabled frame around it.
    for (int i : {12, 13, 14, 15, 16, 17, 18, 19, 30, 31, 32})
      s[QString("label%1").arg(i)] = onOff(p.Label5[std::size_t(i)]->isEnabledTo(p.Label5[std::size_t(i)]->parentWidget()));
    for (auto [name, box] : {std::pair<const char*, QWidget*>{"brand", p.DeiceBrand}, {"oat", p.DeiceOAT},
                             {"cond", p.DeiceCond}, {"visibility", p.DeiceVisibility}}) {
      // Read relative to HOT, which covers the box and any frames between it and HOT but leaves
      // out HOT's own state.
      s[QString(name) + ".enabled"] = onOff(box->isEnabledTo(p.HOT));
      s[QString(name) + ".back"] = colour(backColor(box));
    }
    s["brand.text"] = p.DeiceBrand->currentText();
    s["oat.text"] = p.DeiceOAT->text();
    int mix = -1;
    // Only buttons 1 to 3 are read, so -1 means none of those is checked.
    for (int i = 1; i <= 3; ++i)
      if (p.DeiceMix[std::size_t(i)]->isChecked()) mix = i;
    s["mix"] = QString::number(mix);
    // On only when buttons 1 and 3 are both enabled; button 2 is not looked at.
    s["mix.enabled"] = onOff(p.DeiceMix[1]->isEnabledTo(p.HOT) && p.DeiceMix[3]->isEnabledTo(p.HOT));
    for (auto [name, frame] : {std::pair<const char*, QWidget*>{"vis", p.DeiceVis}, {"intensity", p.Intensity},
                               {"mixedwith", p.MixedWith}, {"factors", p.DeiceFactors}}) {
      // The frame's own hidden flag is used rather than on-screen visibility, so it holds even
      // when the page itself is not on screen.
      s[QString(name) + ".shown"] = onOff(!frame->isHidden());
      s[QString(name) + ".enabled"] = onOff(frame->isEnabledTo(p.HOT));
      s[QString(name) + ".caption"] = colour(foreColor(frame));
    }
    // Pixels are converted back to twips, so 2265 and 3600 hold at any screen scale.
    s["intensity.left"] = QString::number(p.Intensity->x() * TwipsPerPixelX());
    // Read relative to DeiceVis, so the frame's own enabled state is left out.
    s["dayfog.enabled"] = onOff(p.DeiceDay[0]->isEnabledTo(p.DeiceVis) && p.DeiceDay[1]->isEnabledTo(p.DeiceVis) &&
                                p.DeiceFog->isEnabledTo(p.DeiceVis));
    bool group = true, groupOff = true;
    for (int i = 0; i < 4; ++i) {
      // An intensity counts as on only when both its button and its caption, Label5 20 to 23, are
      // enabled within the Intensity frame.
      const bool on = p.DeiceIntensity[std::size_t(i)]->isEnabledTo(p.Intensity) &&
                      p.Label5[std::size_t(20 + i)]->isEnabledTo(p.Intensity);
      group = group && on;
      groupOff = groupOff && !on;
    }
    // All four on gives "on", all four off gives "off", and anything in between gives "mixed".
    s["group"] = group ? "on" : (groupOff ? "off" : "mixed");
    return s;
  }
  void expectState(const QList<std::pair<QString, QString>>& expected) {
    const QMap<QString, QString> s = state();
    for (const auto& [key, value] : expected) {
      // A misspelt key stops the test here instead of comparing against an empty string.
      ASSERT_TRUE(s.contains(key)) << key.toStdString();
      EXPECT_EQ(s[key], value) << key.toStdString();
    }
  }
};

// Colours in the form colour() gives: kWhite is the window colour and kGrey the greyed caption
// colour.
const QString kWhite = "80000005", kBlack = "0", kGrey = "808080";

TEST_F(InputStaging, StageZeroResetsAPageThatWasFullyOpen) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Snow/Snow Grains");
  input().DeiceFog->click();
  input().DeiceOAT->setText("-5");
  // The reset is applied to a page opened through snow, with fog ticked and an OAT typed, so every
  // entry below must be switched off again.
  input().DeiceEnable(kStageReset);
  expectState({{"type", "-1"},         {"label12", "off"},       {"label13", "off"},      {"label14", "off"},
               {"label15", "off"},     {"label16", "off"},       {"label30", "off"},      {"label32", "off"},
               {"brand.text", "Select Name"}, {"brand.back", kBlack}, {"brand.enabled", "off"},
               {"oat.text", "OAT"},    {"oat.back", kBlack},     {"oat.enabled", "off"},  {"cond.back", kBlack},
               {"cond.enabled", "off"}, {"mix", "-1"},           {"mix.enabled", "off"},  {"vis.shown", "off"},
               {"vis.enabled", "off"}, {"vis.caption", kGrey},   {"visibility.back", kBlack},
               {"label17", "off"},     {"label18", "off"},       {"label19", "off"},      {"dayfog.enabled", "off"},
               {"mixedwith.shown", "off"}, {"mixedwith.enabled", "off"}, {"intensity.left", "2265"},
               {"intensity.shown", "off"}, {"intensity.enabled", "off"}, {"intensity.caption", kGrey},
               {"group", "off"},       {"factors.shown", "off"}, {"factors.enabled", "off"}});
  EXPECT_TRUE(input().DeiceFog->isChecked());  // values are kept
}

// One stage under test, the stages applied before it to reach a known page, and what it must set.
struct StageCase {
  const char* name;
  std::vector<int> before;  // stages applied first, after the page opened
  int stage;
  // Values are map texts, or "W" and "B" for kWhite and kBlack.
  std::vector<std::pair<const char*, const char*>> expected;
};

class Stages : public InputStaging, public ::testing::WithParamInterface<StageCase> {};

TEST_P(Stages, OpenWhatTheyOpen) {
  openInputPage();
  // The earlier stages run in order, then the stage under test.
  for (int s : GetParam().before) input().DeiceEnable(s);
  input().DeiceEnable(GetParam().stage);
  QList<std::pair<QString, QString>> expected;
  for (const auto& [k, v] : GetParam().expected)
    expected.append({k, v == std::string("W") ? kWhite : v == std::string("B") ? kBlack : QString(v)});
  expectState(expected);
}

// "W" stands for the window colour, "B" for black.
const StageCase kStages[] = {
    {"TypeOpensTheBrand", {}, kStageType,
     {{"label12", "on"}, {"brand.enabled", "on"}, {"brand.back", "W"}, {"label13", "off"}, {"mix.enabled", "off"}}},
    {"BrandOpensTheMix", {kStageType}, kStageBrand,
     {{"label13", "on"}, {"label30", "on"}, {"label31", "on"}, {"label32", "on"}, {"mix.enabled", "on"},
      {"cond.enabled", "off"}}},
    {"MixOpensConditionAndTemperature", {kStageType, kStageBrand, kStageSnow}, kStageMix,
     {{"label14", "on"}, {"label15", "on"}, {"label16", "on"}, {"oat.enabled", "on"}, {"oat.back", "W"},
      {"cond.enabled", "on"}, {"cond.back", "W"}, {"vis.shown", "off"}, {"vis.enabled", "off"},
      {"intensity.shown", "off"}, {"intensity.enabled", "off"}, {"factors.shown", "on"}}},
    {"SnowOpensVisibilityIntensityAndFactors", {kStageIcePellets}, kStageSnow,
     {{"factors.shown", "on"}, {"factors.enabled", "on"}, {"vis.shown", "on"}, {"vis.enabled", "on"},
      {"vis.caption", "W"}, {"visibility.back", "W"}, {"label17", "on"}, {"label18", "on"}, {"label19", "on"},
      {"dayfog.enabled", "on"}, {"mixedwith.shown", "off"}, {"mixedwith.enabled", "off"},
      {"intensity.left", "2265"}, {"intensity.shown", "on"}, {"intensity.enabled", "on"},
      {"intensity.caption", "W"}, {"group", "off"}}},
    {"FogTickedOpensTheIntensities", {kStageIcePellets}, kStageFogTicked,
     {{"factors.shown", "on"}, {"factors.enabled", "on"}, {"mixedwith.shown", "off"}, {"mixedwith.enabled", "off"},
      {"intensity.left", "2265"}, {"intensity.shown", "on"}, {"intensity.enabled", "on"},
      {"intensity.caption", "W"}, {"group", "on"}}},
    {"IntensityAndFactorsCloseVisibility", {kStageSnow, kStageIcePellets}, kStageIntensityAndFactors,
     {{"factors.shown", "on"}, {"factors.enabled", "on"}, {"vis.shown", "off"}, {"vis.enabled", "off"},
      {"vis.caption", "B"}, {"visibility.back", "0"}, {"label17", "off"},
      {"label19", "off"}, {"dayfog.enabled", "off"}, {"mixedwith.shown", "off"}, {"intensity.left", "2265"},
      {"intensity.shown", "on"}, {"intensity.enabled", "on"}, {"intensity.caption", "W"}, {"group", "on"}}},
    {"FogClearedClosesTheIntensities", {kStageIcePellets}, kStageFogCleared,
     {{"mixedwith.shown", "off"}, {"mixedwith.enabled", "off"}, {"intensity.left", "2265"},
      {"intensity.shown", "on"}, {"intensity.enabled", "on"}, {"intensity.caption", "0"}, {"group", "off"}}},
    {"IcePelletsShowWhatTheyAreMixedWith", {kStageSnow}, kStageIcePellets,
     {{"factors.shown", "off"}, {"factors.enabled", "off"}, {"vis.shown", "off"}, {"vis.enabled", "off"},
      {"mixedwith.shown", "on"}, {"mixedwith.enabled", "on"}, {"intensity.left", "3600"},
      {"intensity.shown", "on"}, {"intensity.enabled", "on"}, {"intensity.caption", "W"}, {"group", "on"}}},
    {"AnyOtherStageDoesNothing", {kStageSnow}, 9,
     {{"vis.shown", "on"}, {"intensity.left", "2265"}, {"group", "off"}}},
};
// Each test takes its case's name.
INSTANTIATE_TEST_SUITE_P(All, Stages, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputStaging, TheHandlersRecordTheKeyParts) {
  openInputPage();
  chooseFluid(3, "Brand Seven III", 3);
  EXPECT_EQ(keys().FluidTypeCode, "3");
  EXPECT_EQ(keys().FluidBrandCode, "007");
  // Mix position 3 records 050, and position 2, clicked next, records 075.
  EXPECT_EQ(keys().FluidMixCode, "050");
  input().DeiceMix[2]->click();
  EXPECT_EQ(keys().FluidMixCode, "075");
  choosePrecipitation("Freezing Drizzle");
  // The intensity code follows each click in any order: button i records "0" followed by i.
  for (int i : {3, 0, 2}) {
    input().DeiceIntensity[std::size_t(i)]->click();
    EXPECT_EQ(keys().PrecipIntensityCode, QString("0%1").arg(i));
  }
  choosePrecipitation("Ice Pellets");
  // The mixed-with choice is stored as its button position, 5 here.
  input().DeiceMixedWith[5]->click();
  EXPECT_EQ(keys().MixedWithIndex, 5);
  // With the pellets and a mixed-with choice made, the Next key is lit and the key string reads
  // A1B1B7.
  EXPECT_TRUE(lit(kNextKey));
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B7");
}

// Active Frost's table is brand-free; a precipitation chosen after it takes
// the table of the brand the list still shows, not the brand-free one.
TEST_F(InputStaging, ActiveFrostTakesTheBrandFreeTableAndTheNextPrecipitationTheBrandsAgain) {
  openInputPage();
  chooseFluid(2, "Brand Fifteen", 1);
  choosePrecipitation("Active Frost");
  EXPECT_EQ(keys().FluidBrandCode, "000");
  choosePrecipitation("Freezing Drizzle");
  EXPECT_EQ(keys().FluidBrandCode, "015");
  choosePrecipitation("Active Frost");
  EXPECT_EQ(keys().FluidBrandCode, "000");
  // Picking the brand again restores 015, as the non-frost precipitation did before.
  pick(input().DeiceBrand, "Brand Fifteen");  // the brand picked again
  EXPECT_EQ(keys().FluidBrandCode, "015");
}

TEST_F(InputStaging, FreezingFogIsBrandFreeForTypeOneOnly) {
  openInputPage();
  chooseFluid(2, "Brand Seven", 1);
  choosePrecipitation("Freezing Fog");
  // For Type II, freezing fog keeps the brand's own code 007.
  EXPECT_EQ(keys().FluidBrandCode, "007");
  input().Composite->click();  // hidden for Type II; ticked only to carry over
  chooseFluid(1, "Generic Type I", 1);
  pick(input().DeiceBrand, "Generic Type I");
  writeHot("Type_1.qtz", "\"Type 1\",\"Generic Type I\",5");
  input().Option1[1]->click();
  chooseFluid(1, "Generic Type I", 1);
  EXPECT_EQ(keys().FluidBrandCode, "005");
  EXPECT_EQ(keys().FluidTypeCode, "1C");
  choosePrecipitation("Freezing Fog");
  EXPECT_EQ(keys().FluidBrandCode, "000");
}

TEST_F(InputStaging, CompositeWingCountsWheneverTypeOneIsChosen) {
  openInputPage();
  input().Option1[0]->click();
  EXPECT_FALSE(input().Composite->isHidden());
  EXPECT_EQ(keys().FluidTypeCode, "1");
  input().Composite->click();
  EXPECT_EQ(keys().FluidTypeCode, "1C");
  // Type II hides the box and records 2, whatever the tick.
  input().Option1[1]->click();
  EXPECT_TRUE(input().Composite->isHidden());
  EXPECT_EQ(keys().FluidTypeCode, "2");
  input().Option1[0]->click();  // chosen again with the box still ticked
  EXPECT_TRUE(input().Composite->isChecked());
  EXPECT_EQ(keys().FluidTypeCode, "1C");
  input().Composite->click();
  EXPECT_EQ(keys().FluidTypeCode, "1");
  input().Composite->click();
  EXPECT_EQ(keys().FluidTypeCode, "1C");
  // The next visit still shows the box before a type is chosen; it goes with Type II.
  back();
  // The page is opened again after Back; the box shows before any type is chosen and still carries
  // its tick.
  openInputPage();
  EXPECT_FALSE(input().Composite->isHidden());
  EXPECT_TRUE(input().Composite->isChecked());
  input().Option1[3]->click();
  EXPECT_TRUE(input().Composite->isHidden());
  EXPECT_EQ(keys().FluidTypeCode, "4");
}

TEST_F(InputStaging, PrecipitationsWithoutDetailsLeaveAllFourFramesHidden) {
  openInputPage();
  chooseFluid(2, "Brand Fifteen", 1);
  // Each item follows Snow/Snow Grains, which opens frames, so the check shows that the item
  // itself hides and disables all four.
  for (const char* item : {"Light Snow/Rain Mix", "Light Freezing Rain", "Active Frost"}) {
    choosePrecipitation("Snow/Snow Grains");
    choosePrecipitation(item);
    for (QWidget* frame : {static_cast<QWidget*>(input().DeiceVis), static_cast<QWidget*>(input().Intensity),
                           static_cast<QWidget*>(input().MixedWith), static_cast<QWidget*>(input().DeiceFactors)}) {
      EXPECT_TRUE(frame->isHidden()) << item;
      EXPECT_FALSE(frame->isEnabled()) << item;
    }
  }
}

TEST_F(InputStaging, ANewFluidTypeAsksForTheBrandAgain) {
  openInputPage();
  chooseFluid(2, "Brand Seven", 1);
  choosePrecipitation("Light Freezing Rain");
  input().DeiceOAT->setText("-2");
  // Option1[3] is Type IV: the brand list falls back to its prompt, while the recorded code stays
  // 007.
  input().Option1[3]->click();
  EXPECT_EQ(input().DeiceBrand->currentText(), "Select Name");
  EXPECT_EQ(keys().FluidBrandCode, "007");
  EXPECT_TRUE(input().DeiceCond->isEnabled());  // later steps stay open
  EXPECT_EQ(input().DeiceOAT->text(), "-2");
  // Next still refuses over a stale brand code; the message puts "Incomplete Information" in the
  // text and the request in the title.
  next();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Incomplete Information");
  EXPECT_EQ(messages.shown[0].title, "Select a fluid brand");
  EXPECT_EQ(messages.shown[0].buttons, kOkOnly);
}

TEST_F(InputStaging, AMixClickedAgainDoesNotCloseTheDetails) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Snow/Snow Grains");
  // Mix 2 clicked after snow must leave the visibility and intensity frames open.
  input().DeiceMix[2]->click();
  EXPECT_FALSE(input().DeiceVis->isHidden());
  EXPECT_FALSE(input().Intensity->isHidden());
}

TEST_F(InputStaging, TheTemperatureBoxTakesTheFocusAndTheKeypad) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Freezing Drizzle");
  QLineEdit* oat = input().DeiceOAT;
  EXPECT_EQ(oat->text(), "");  // the prompt went when the box took the focus
  // Choosing freezing drizzle moves the focus index onto the box and turns it cyan.
  EXPECT_EQ(form->st.shell.FocusIndex, form->controls.indexOf(oat));
  EXPECT_EQ(backColor(oat), kVbCyan);
  // Keypad button 11 types the minus sign, and the digits follow, appended to the focused box.
  form->NumButton_Click(11);
  form->NumButton_Click(1);
  form->NumButton_Click(5);
  EXPECT_EQ(oat->text(), "-15");
  choosePrecipitation("Hail");  // a number typed earlier stays, its first three characters selected
  EXPECT_EQ(oat->text(), "-15");
  EXPECT_EQ(oat->selectedText(), "-15");
  input().DeiceOAT_LostFocus();
  // Losing the focus turns the box white, 0xFFFFFF.
  EXPECT_EQ(backColor(oat), 0xFFFFFFu);
}

TEST_F(InputStaging, ClearingFogOrHazeClosesTheIntensitiesButKeepsTheChoice) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Snow/Snow Grains");
  // With snow the intensity buttons start disabled; ticking fog enables them.
  EXPECT_FALSE(input().DeiceIntensity[1]->isEnabled());
  input().DeiceFog->click();
  EXPECT_TRUE(input().DeiceIntensity[1]->isEnabled());
  input().DeiceIntensity[1]->click();
  input().DeiceFog->click();
  EXPECT_FALSE(input().DeiceIntensity[1]->isEnabled());
  EXPECT_TRUE(input().DeiceIntensity[1]->isChecked());
  // Caption colour 0, black, marks the closed frame, while the choice and its code 01 remain.
  EXPECT_EQ(foreColor(input().Intensity), 0u);
  EXPECT_EQ(keys().PrecipIntensityCode, "01");
  input().DeiceOAT->setText("-5");  // the table overrides it at the next change
  EXPECT_NE(keys().PrecipIntensityCode, "01");
}

struct SnowOnPageCase {
  const char* name;
  const char* oat;
  const char* visibility;
  // 1 clicks DeiceDay[1], 0 clicks DeiceDay[0], and -1 clicks neither.
  int day;  // 1 day, 0 night, -1 neither
  int intensity;
};

class SnowOnPage : public InputStaging, public ::testing::WithParamInterface<SnowOnPageCase> {};

TEST_P(SnowOnPage, TheTablePicksTheIntensityOption) {
  openInputPage();
  chooseFluid(3, "Brand Seven III", 1);
  choosePrecipitation("Snow/Snow Grains");
  const SnowOnPageCase& c = GetParam();
  if (c.day >= 0) input().DeiceDay[std::size_t(c.day)]->click();
  pick(input().DeiceVisibility, c.visibility);
  // The OAT is set last, so the intensity checked reflects day, visibility and temperature
  // together.
  input().DeiceOAT->setText(c.oat);
  EXPECT_TRUE(input().DeiceIntensity[std::size_t(c.intensity)]->isChecked());
  EXPECT_EQ(keys().PrecipIntensityCode, QString("0%1").arg(c.intensity));
}

// At day and one mile, -1 gives light and -0.5 gives moderate, so the cold side ends between them;
// an empty box, the prompt and 12abc all fall on the warm side, and -5 with neither day nor night
// gives moderate, unlike -1 by day.
const SnowOnPageCase kSnowOnPage[] = {
    {"DayColdOneMile", "-1", "1", 1, kLight},
    {"DayWarmOneMile", "-0.5", "1", 1, kModerate},
    {"EmptyBoxIsWarm", "", "1", 1, kModerate},
    {"PromptIsWarm", "OAT", "1", 1, kModerate},
    {"NeitherDayNorNightReadsNight", "-5", "1", -1, kModerate},
    {"NightWarmOneAndAHalf", "2", "1.5", 0, kModerate},
    {"LowestVisibilityIsHeavy", "-10", "<=1/4", 1, kHeavy},
    {"HighestVisibilityIsVeryLight", "3", ">=2.5", 0, kVeryLight},
    {"LettersAfterANumberReadTheNumber", "12abc", "1", 1, kModerate},
};
INSTANTIATE_TEST_SUITE_P(Cases, SnowOnPage, ::testing::ValuesIn(kSnowOnPage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputStaging, OtherRegionSnowOnThePage) {
  // A season file naming another region brings in its own snow table; night, 0 and 1.5 give
  // moderate, code 02.
  writeSeason("2026,2027,\"Transport Canada\"");
  openInputPage();
  chooseFluid(3, "Brand Seven III", 1);
  choosePrecipitation("Snow/Snow Grains");
  input().DeiceDay[0]->click();
  pick(input().DeiceVisibility, "1.5");
  input().DeiceOAT->setText("0");
  EXPECT_EQ(keys().PrecipIntensityCode, "02");  // night, warm, 1.5: moderate
}

TEST_F(InputStaging, WithoutTheVisibilityFrameTheTemperatureChangesNoIntensity) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  // Freezing drizzle has no visibility frame, so neither -30 nor ticking day moves the chosen
  // intensity 00.
  choosePrecipitation("Freezing Drizzle");
  input().DeiceIntensity[0]->click();
  input().DeiceOAT->setText("-30");
  input().DeiceDay[1]->setChecked(true);
  EXPECT_TRUE(input().DeiceIntensity[0]->isChecked());
  EXPECT_EQ(keys().PrecipIntensityCode, "00");
}

TEST_F(InputStaging, AVisibilityTheRegionHasNoColumnForChangesNothing) {
  openInputPage();
  chooseFluid(3, "Brand Seven III", 1);
  choosePrecipitation("Snow/Snow Grains");
  input().DeiceDay[1]->click();
  input().DeiceOAT->setText("-5");
  const QString before = keys().PrecipIntensityCode;
  // The new item carries data 9, which the region's table has no column for, so picking it leaves
  // the intensity code as it was.
  input().DeiceVisibility->addItem("4", 9);  // as if the region changed after the list was built
  pick(input().DeiceVisibility, "4");
  EXPECT_EQ(keys().PrecipIntensityCode, before);
}

TEST_F(InputStaging, TheCheckAsksForTheFirstThingMissing) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Ice Pellets");
  // Each Next below raises exactly one message, in order, and the page stays on input throughout;
  // 12abc is refused here, although the snow table reads it as 12.
  input().DeiceOAT->setText("12abc");
  next();
  // A valid OAT, but no mixed-with choice: the title is Select Mix.
  input().DeiceOAT->setText("-3");
  next();
  // With a mixed-with choice made, the missing intensity is asked for next.
  input().DeiceMixedWith[0]->click();
  next();
  choosePrecipitation("Snow/Snow Grains");
  // With no visibility chosen the table gives heavy, and the check asks to verify visibility.
  input().DeiceVisibility->setCurrentIndex(-1);
  input().DeiceOAT->setText("-4");  // no visibility: the table gives heavy
  EXPECT_TRUE(input().DeiceIntensity[kHeavy]->isChecked());
  next();
  // A condition typed outside the list is refused as Select Precipitation.
  input().DeiceCond->setEditText("Sleet");
  next();
  QStringList titles;
  for (const auto& m : messages.shown) {
    // The temperature box is named in its own words.
    EXPECT_EQ(m.text, m.title == "Enter OAT" ? QString("OAT \"12abc\" is not a number.")
                                             : QString("Incomplete Information"));
    EXPECT_EQ(m.buttons, kOkOnly);
    titles << m.title;
  }
  // The titles must come in exactly this order, one for each Next.
  EXPECT_EQ(titles, QStringList({"Enter OAT", "Select Mix", "Select Intensity", "Verify Visibility",
                                 "Select Precipitation"}));
  EXPECT_TRUE(form->controls.shown("HOT", 0));
  EXPECT_FALSE(form->controls.shown("HOT", 1));
}

TEST_F(InputStaging, SnowIsCheckedForDayOrNight) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Snow/Snow Grains");
  input().DeiceOAT->setText("-3");
  // Fog and a hand-picked intensity are set, but neither day nor night is ticked, so the check
  // still asks to verify visibility.
  input().DeiceFog->click();
  input().DeiceIntensity[1]->click();
  next();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Verify Visibility");
}

TEST_F(InputStaging, ABrandTypedOverTheListIsNoBrand) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Light Freezing Rain");
  input().DeiceOAT->setText("-3");
  input().DeiceBrand->setEditText("Brand Thirty-One");  // typed, not picked: the key still names brand 12
  next();
  ASSERT_EQ(messages.shown.size(), 1u);
  // A typed name counts as no brand, although the key still holds brand 12's code.
  EXPECT_EQ(messages.shown[0].title, "Select a fluid brand");
}

// Screenshots of the snow page and the ice pellets page; building both raises no message.
TEST_F(InputStaging, LooksOfTheInputPage) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Snow/Snow Grains");
  input().DeiceOAT->setText("-5");
  input().DeiceDay[0]->click();
  pick(input().DeiceVisibility, "1");
  input().SkinTemp->click();
  screenshot("holdover-input-snow.png");
  choosePrecipitation("Ice Pellets");
  input().DeiceMixedWith[2]->click();
  input().DeiceIntensity[1]->click();
  screenshot("holdover-input-icepellets.png");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace xev
