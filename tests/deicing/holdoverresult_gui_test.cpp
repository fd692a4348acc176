// The result page: the holdover-table path with its bar, colours, slider and
// "N/A", a missing table, the allowance path with its times and refusals, and
// the key parts the page no longer shows kept out of the result.
#include "ui/forecolor.h"
#include "deicing/factorbar.h"
#include "deicing/snowintensity.h"
#include "holdoverfixture.h"
#include "platform/twips.h"

namespace xev {
namespace {

using testing::HoldoverFixture;

// Fixture for the holdover-table tests; its helpers build a snow query, write the snow tables and
// check the factor bar, and every test writes the tables it reads before pressing Next.
class HoldoverResult : public HoldoverFixture {
 protected:
  // Type III, brand 7, 100/0, snow: the table goes by intensity.
  void snowQuery(int intensity, const QString& oat = "-5") {
    openInputPage();
    chooseFluid(3, "Brand Seven III", 1);
    choosePrecipitation("Snow/Snow Grains");
    input().DeiceDay[1]->click();
    input().DeiceFog->click();  // the intensity chosen by hand
    input().DeiceOAT->setText(oat);
    // The intensity indexes DeiceIntensity directly. DeiceFog is clicked first because, with snow
    // chosen, the intensity buttons stay disabled until fog or haze is ticked.
    input().DeiceIntensity[std::size_t(intensity)]->click();
  }
  void expectBarRow(int score) {
    // Each bar cell must carry the colour factorCellColour gives for this score at that position;
    // the cell index is streamed so that a failure names the cell.
    for (int cell = 0; cell < kBarCells; ++cell)
      EXPECT_EQ(backColor(result().Label18[std::size_t(cell)]), factorCellColour(score, cell)) << cell;
  }
  void writeSnowTables() {
    // The same two bands are written under the suffixes 00, 01 and 02, so the times do not depend
    // on which of those the query lands on: from 100 down to -3 they run from 0:20 to 2:40, and
    // from -3 down to -10 from 0:06 to 0:15.
    for (const char* i : {"00", "01", "02"}) writeTable(QString("3-007-100-02-") + i, "100,-3,\"0:20\",\"2:40\"\n-3,-10,\"0:06\",\"0:15\"");
  }
};

TEST_F(HoldoverResult, TableResultShowsTheBandOnTheBar) {
  writeSnowTables();
  snowQuery(kLight);
  input().DeiceJet->click();
  next();
  // Page 1 of the HOT control set is the result page and page 0 is the input page; the later tests
  // read them the same way.
  EXPECT_TRUE(form->controls.shown("HOT", 1));
  EXPECT_FALSE(form->controls.shown("HOT", 0));
  // At the default OAT of -5 the second band applies, so 0:06 and 0:15 flank the bar and Text6
  // starts at the low time.
  EXPECT_EQ(result().Label22[0]->text(), "0:06");
  EXPECT_EQ(result().Label22[1]->text(), "0:15");
  EXPECT_EQ(result().Text6->text(), "0:06");
  EXPECT_TRUE(result().Text6->isEnabled());
  EXPECT_TRUE(result().Command10->isEnabled());
  EXPECT_TRUE(result().HScroll2->isEnabled());
  // Label20[7] holds the allowance note, so it stays hidden on the table path.
  EXPECT_TRUE(result().Label20[7]->isHidden());
  EXPECT_EQ(result().Label20[4]->text(), "Time Remaining");
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1");
  expectBarRow(1);  // light snow with jet blast
  screenshot("holdover-result-score1.png");
}

// Back from the result shows the input page as the crew left it, its detail
// frames with it: the factors ticked there then count at the next Next.
TEST_F(HoldoverResult, ModerateSnowShadesTheBarByItsFactors) {
  writeSnowTables();
  snowQuery(kModerate, "0");
  next();
  // Moderate snow at 0 with nothing ticked scores 4; ticking skin temperature, jet blast and wind
  // on the way back raises it to 7.
  expectBarRow(4);
  back();
  for (QWidget* frame : {static_cast<QWidget*>(input().DeiceVis), static_cast<QWidget*>(input().Intensity),
                         static_cast<QWidget*>(input().DeiceFactors)})
    EXPECT_TRUE(isShown(frame)) << frame->objectName().toStdString();
  EXPECT_TRUE(input().DeiceIntensity[kModerate]->isChecked());
  for (QCheckBox* factor : {input().SkinTemp, input().DeiceJet, input().DeiceWind}) factor->click();
  next();
  expectBarRow(7);
  screenshot("holdover-result-score7.png");
}

TEST_F(HoldoverResult, NothingTickedIsTheGreenestRow) {
  writeSnowTables();
  snowQuery(kVeryLight, "0");
  next();
  // Very light snow with no factor ticked gives score 0, the first row of colours.
  expectBarRow(0);
  screenshot("holdover-result-score0.png");
}

TEST_F(HoldoverResult, FactorsOfAClosedFrameCountForNothing) {
  // Only the brand-free frost table exists, so a result here proves the query used brand code 000
  // and not Brand Fifteen's.
  writeTable("2-000-100-00", "100,-30,\"4:00\",\"4:00\"");  // frost tables are brand-free
  openInputPage();
  chooseFluid(2, "Brand Fifteen", 1);
  choosePrecipitation("Freezing Drizzle");
  input().DeiceIntensity[kModerate]->click();
  // These ticks are made while the factors frame is open; once Active Frost closes it they must
  // add nothing to the score.
  for (QCheckBox* factor : {input().SkinTemp, input().DeiceJet}) factor->click();
  choosePrecipitation("Active Frost");  // closes the factors and the intensities
  input().DeiceOAT->setText("-2");
  next();
  EXPECT_TRUE(form->controls.shown("HOT", 1));
  expectBarRow(0);
  EXPECT_EQ(result().Text6->text(), "4:00");
}

TEST_F(HoldoverResult, TheBarLiesEdgeToEdgeAtItsOwnWidthOnAnyScreen) {
  writeSnowTables();
  // The screen is scaled by 1.3 and 1.2 so that pixel sizes differ from the design sizes; every
  // expected size is converted from twips with the current TwipsPerPixelX.
  layOut(1.3f, 1.2f);
  snowQuery(kLight, "0");
  next();
  // Each cell is 240 twips wide, and the slider spans 2400 twips, the width of ten cells.
  const int cell = twipsToPixels(240, TwipsPerPixelX());
  const auto& bar = result().Label18;
  for (int i = 1; i < kBarCells; ++i) {
    EXPECT_EQ(bar[std::size_t(i - 1)]->width(), cell) << i;
    EXPECT_EQ(bar[std::size_t(i)]->x(), bar[std::size_t(i - 1)]->x() + cell) << i;
  }
  // The low-time label ends one pixel before the first cell, and the high-time label ends at HOT's
  // right edge.
  EXPECT_EQ(result().Label22[0]->geometry().right() + 1, bar[0]->x());
  EXPECT_EQ(result().Label22[1]->geometry().right() + 1, result().HOT->width());
  EXPECT_EQ(result().HScroll2->x(), bar[0]->x());
  EXPECT_EQ(result().HScroll2->width(), twipsToPixels(2400, TwipsPerPixelX()));
  EXPECT_EQ(result().Image5->x(), bar[0]->x());
}

TEST_F(HoldoverResult, TheSliderPicksTenthsOfTheRange) {
  writeSnowTables();
  snowQuery(kLight, "0");
  next();
  // At 0 the first band runs from 20 to 160 minutes, a span of 140, and each step adds a tenth of
  // it: step 3 gives 20 + 42 = 62, shown as 1:02, and step 5 gives 90, shown as 1:30.
  const std::pair<int, const char*> steps[] = {{3, "1:02"}, {5, "1:30"}, {10, "2:40"}, {0, "0:20"}};
  for (const auto& [step, time] : steps) {
    result().HScroll2->setValue(step);
    EXPECT_EQ(result().Text6->text(), time) << step;
    // Image5 moves to the cell of the step; step 10 has no eleventh cell and stays on the last
    // one, index 9.
    EXPECT_EQ(result().Image5->x(), result().Label18[std::size_t(std::min(step, 9))]->x()) << step;
  }
}

TEST_F(HoldoverResult, ANewResultKeepsTheSliderWhereItWas) {
  writeSnowTables();
  snowQuery(kLight, "-5");
  next();
  // At -5 the band is 6 to 15 minutes; step 5 gives 6 + 4.5 = 10.5, shown as 0:10.
  result().HScroll2->setValue(5);
  EXPECT_EQ(result().Text6->text(), "0:10");
  back();
  next();
  // The slider keeps its value across Back and Next, yet the text starts again at the band's low
  // time.
  EXPECT_EQ(result().HScroll2->value(), 5);
  EXPECT_EQ(result().Text6->text(), "0:06");  // the low time until the slider moves
  // Step 1 gives 6 + 0.9 = 6.9 minutes, again shown as 0:06; the fraction of a minute is dropped.
  result().HScroll2->setValue(1);
  EXPECT_EQ(result().Text6->text(), "0:06");
}

TEST_F(HoldoverResult, NoBandForTheTemperatureOpensThePageWithNotAvailable) {
  writeSnowTables();
  // -10.5 lies below the last band's lower bound of -10, so no band covers it.
  snowQuery(kLight, "-10.5");
  next();
  EXPECT_TRUE(form->controls.shown("HOT", 1));
  EXPECT_EQ(result().Label22[0]->text(), "N/A");
  EXPECT_EQ(result().Label22[1]->text(), "N/A");
  EXPECT_EQ(result().Text6->text(), "N/A");
  EXPECT_FALSE(result().Command10->isEnabled());
  EXPECT_FALSE(result().HScroll2->isEnabled());
  result().HScroll2->setValue(4);  // nothing to read: nothing changes
  EXPECT_EQ(result().Text6->text(), "N/A");
  // A temperature outside the table still opens the result page, with no message.
  EXPECT_TRUE(messages.shown.empty());
}

// No table is written, so the key's file cannot be found.
TEST_F(HoldoverResult, AMissingTableIsNamedAndTheInputPageStays) {
  openInputPage();
  chooseFluid(2, "Brand Fifteen", 1);
  choosePrecipitation("Freezing Drizzle");
  input().DeiceIntensity[kLight]->click();
  input().DeiceOAT->setText("-3");
  next();
  ASSERT_EQ(messages.shown.size(), 1u);
  // The message names the file the key points at, with its .qtz extension, and the folder from
  // hotFolder().
  EXPECT_EQ(messages.shown[0].text, "The holdover data file 2-015-100-03.qtz was not found in " + hotFolder() + ".");
  EXPECT_EQ(messages.shown[0].title, "Hold Over Time");
  EXPECT_TRUE(form->controls.shown("HOT", 0));
  EXPECT_FALSE(form->controls.shown("HOT", 1));
}

TEST_F(HoldoverResult, CompositeWingTablesComeFromTheHoldoverFolder) {
  writeTable("1C-000-100-00", "100,-30,\"0:30\",\"0:30\"");
  writeTable("1-000-100-00", "100,-30,\"0:45\",\"0:45\"");
  openInputPage();
  input().Option1[0]->click();
  input().Composite->click();
  pick(input().DeiceBrand, "Generic Type I");
  input().DeiceMix[1]->click();
  choosePrecipitation("Active Frost");
  input().DeiceOAT->setText("-1");
  next();
  EXPECT_EQ(result().Label22[0]->text(), "0:30");  // the composite wing's shorter time
}

// ---- allowance path ----------------------------------------------------------

struct PelletCase {
  const char* name;
  // 1 to 4; it also picks the brand from the test's list at type - 1.
  int type;
  int mix;
  const char* precipitation;
  int intensity;
  int mixedWith;  // -1: none chosen on the page
  const char* oat;
  const char* time;  // "0:00" with the refusal
  const char* note;
};

class AllowanceResult : public HoldoverFixture, public ::testing::WithParamInterface<PelletCase> {};

// The note expected in Label20[7] when a time is granted; it must match exactly, including the
// spaces before the line breaks.
const char* const kAllowanceNote =
    "If, during allowance time:\n1) Precipitation stops \n2) Does not restart\n3) OAT does not decrease \n"
    "Then anti-icing may be considered effective up to 90 minutes after the start of Type-IV application";
// The note shown with the time 0:00 when the case is refused.
const char* const kRefused = "Flight Operations not authorized";

TEST_P(AllowanceResult, GivesTheAllowanceTimeOrRefuses) {
  const PelletCase& c = GetParam();
  openInputPage();
  // Indexed by type - 1, so every case's type must lie between 1 and 4.
  const char* brands[] = {"Generic Type I", "Brand Fifteen", "Brand Seven III", "Brand Twelve"};
  chooseFluid(c.type, brands[c.type - 1], c.mix);
  choosePrecipitation(c.precipitation);
  input().DeiceIntensity[std::size_t(c.intensity)]->click();
  // Snow Pellets, Hail and heavy Freezing Drizzle pass -1 and click no mixed-with button.
  if (c.mixedWith >= 0) input().DeiceMixedWith[std::size_t(c.mixedWith)]->click();
  input().DeiceOAT->setText(c.oat);
  next();
  ASSERT_TRUE(form->controls.shown("HOT", 1));
  EXPECT_TRUE(messages.shown.empty());
  // A case counts as refused when its note is kRefused; Command10 is then disabled, and otherwise
  // enabled.
  const bool refused = QString(c.note) == kRefused;
  EXPECT_EQ(result().Text6->text(), c.time);
  EXPECT_EQ(result().Label20[7]->text(), c.note);
  EXPECT_FALSE(result().Label20[7]->isHidden());
  EXPECT_EQ(result().Command10->isEnabled(), !refused);
  // On this path Text6 is never editable; the time comes from the allowance row alone.
  EXPECT_FALSE(result().Text6->isEnabled());
  EXPECT_EQ(result().Label21[0]->text(), "0:00");
  // None of the table path's bar cells, slider, time labels, Label20[1] or Image5 may show.
  for (QWidget* w : {static_cast<QWidget*>(result().Label18[0]), static_cast<QWidget*>(result().Label18[9]),
                     static_cast<QWidget*>(result().HScroll2), static_cast<QWidget*>(result().Label22[0]),
                     static_cast<QWidget*>(result().Label22[1]), static_cast<QWidget*>(result().Label20[1]),
                     static_cast<QWidget*>(result().Image5)})
    EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B7");  // the input page's keys stay lit
}

// Light pellets alone at -5 give 0:50, moderate alone at -6 give 0:10 with another note, while
// diluted Type IV, Type I, heavy hail and heavy freezing drizzle are refused.
const PelletCase kPellets[] = {
    {"IcePelletsLightNothing", 4, 1, "Ice Pellets", kLight, 0, "-5", "0:50", kAllowanceNote},
    {"IcePelletsLightFreezingRainCold", 4, 1, "Ice Pellets", kLight, 2, "-10.5", "0:00", kRefused},
    {"IcePelletsModerateNothing", 4, 1, "Ice Pellets", kModerate, 0, "-6", "0:10",
     "Precipitation must end prior to expire time"},
    {"IcePelletsModerateLightSnow", 4, 1, "Ice Pellets", kModerate, 5, "-4", "0:00", kRefused},
    {"TypeFourDiluted", 4, 2, "Ice Pellets", kLight, 0, "0", "0:00", kRefused},
    {"TypeOne", 1, 1, "Ice Pellets", kLight, 0, "0", "0:00", kRefused},
    {"SnowPelletsLight", 4, 1, "Snow Pellets", kVeryLight, -1, "-7", "0:30", kAllowanceNote},
    {"HailHeavy", 4, 1, "Hail", kHeavy, -1, "5", "0:00", kRefused},
    {"HeavyFreezingDrizzle", 2, 1, "Freezing Drizzle", kHeavy, -1, "-2", "0:00", kRefused},
};
// Each test takes its case's name, so every name must be unique and valid as a test name.
INSTANTIATE_TEST_SUITE_P(Cases, AllowanceResult, ::testing::ValuesIn(kPellets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoldoverResult, AllowanceResultLooks) {
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Ice Pellets");
  input().DeiceIntensity[kLight]->click();
  input().DeiceMixedWith[0]->click();
  input().DeiceOAT->setText("-3");
  next();
  EXPECT_EQ(result().Text6->text(), "0:50");
  screenshot("holdover-result-allowance.png");
}

// ---- key parts the page no longer shows ----------------------------------------

TEST_F(HoldoverResult, HailTakesTheNothingRowWhateverIcePelletsWereMixedWith) {
  // Light pellets mixed with light rain at -2 are refused; Hail chosen next must read the nothing
  // row whatever was mixed with, giving 0:50 and the allowance note.
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Ice Pellets");
  input().DeiceIntensity[kLight]->click();
  input().DeiceMixedWith[3]->click();  // light rain: refused below 0
  input().DeiceOAT->setText("-2");
  next();
  EXPECT_EQ(result().Label20[7]->text(), kRefused);
  back();
  choosePrecipitation("Hail");
  input().DeiceIntensity[kLight]->click();
  next();
  EXPECT_EQ(result().Text6->text(), "0:50");
  EXPECT_EQ(result().Label20[7]->text(), kAllowanceNote);
}

TEST_F(HoldoverResult, AnEarlierHeavyNeverRefusesALaterFrostQuery) {
  // Only the Type IV frost table is written, for the second query.
  writeTable("4-000-100-00", "100,-30,\"6:00\",\"6:00\"");
  openInputPage();
  chooseFluid(4, "Brand Twelve", 1);
  choosePrecipitation("Freezing Drizzle");
  input().DeiceIntensity[kHeavy]->click();
  input().DeiceOAT->setText("-2");
  next();
  EXPECT_EQ(result().Label20[7]->text(), kRefused);
  back();
  // After that refusal, Active Frost with the same fluid must reach the table path: 6:00,
  // Command10 enabled and no note.
  choosePrecipitation("Active Frost");
  next();
  EXPECT_TRUE(form->controls.shown("HOT", 1));
  EXPECT_EQ(result().Label22[0]->text(), "6:00");
  EXPECT_TRUE(result().Command10->isEnabled());
  EXPECT_TRUE(result().Label20[7]->isHidden());
}

}  // namespace
}  // namespace xev
