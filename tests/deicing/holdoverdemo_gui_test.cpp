// The demo holdover data as a crew would use it: Hold Over Time, Agree, Type
// IV, a brand, 100/0, snow, a temperature, visibility at night, Next. Also
// checks that every table key the pages can build has its demo table.
#include <QDirIterator>
#include <QTest>

#include "deicing/holdoverfiles.h"
#include "deicing/holdoverlookup.h"
#include "deicing/holdoverstaging.h"
#include "deicing/snowintensity.h"
#include "holdoverfixture.h"
#include "support/testpaths.h"

namespace xev {
namespace {

using testing::HoldoverFixture;
using testing::kMainKey;

class HoldoverDemo : public HoldoverFixture {
 protected:
  void SetUp() override {
    HoldoverFixture::SetUp();
    // Set after the fixture's SetUp, so the pages read the demo files instead of the season and
    // brand files the fixture wrote.
    form->files.folders.DataFolder = testpaths::demoDir();
  }
};

TEST_F(HoldoverDemo, CrewRoadTypeFourSnowAtNight) {
  openSeasonPage();
  // The demo season runs to 2027 and the fixture's clock reads December 2026, so the Expired label
  // stays hidden.
  EXPECT_EQ(season().Label24[1]->text(), "Winter 2026 - 2027");
  EXPECT_TRUE(season().Label24[2]->isHidden());
  season().Command1[0]->click();
  // Option1 is indexed by type minus one, so index 3 is Type IV.
  input().Option1[3]->click();
  pick(input().DeiceBrand, "Everclear IV (demo)");
  input().DeiceMix[1]->click();
  choosePrecipitation("Snow/Snow Grains");
  // Keypad button 11 is the minus sign; then 5 gives "-5".
  form->NumButton_Click(11);
  form->NumButton_Click(5);
  EXPECT_EQ(input().DeiceOAT->text(), "-5");
  input().DeiceDay[0]->click();
  pick(input().DeiceVisibility, "1");
  // The page sets the intensity itself from night, -5 C and a one-mile visibility.
  EXPECT_TRUE(input().DeiceIntensity[kModerate]->isChecked());  // night, cold, one mile
  screenshot("holdover-demo-input.png");
  next();
  // No message box means every file the lookup needed was found and read.
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_TRUE(form->controls.shown("HOT", 1));
  // Label22 holds the low and high times of the band, and Text6 starts at the low time.
  EXPECT_EQ(result().Label22[0]->text(), "0:23");
  EXPECT_EQ(result().Label22[1]->text(), "0:49");
  EXPECT_EQ(result().Text6->text(), "0:23");
  // Moving the scroll bar to 5 picks 0:36 within the range, and Start Clock counts down from that
  // chosen time rather than from the low time.
  result().HScroll2->setValue(5);
  EXPECT_EQ(result().Text6->text(), "0:36");
  result().Command10->click();
  EXPECT_EQ(result().Label21[0]->text(), "0:36");
  screenshot("holdover-demo-result.png");
}

// Type I, 100/0, snow by day in one mile: -5 C is light snow, 0:08-0:14.
// Back shows the entries as left, visibility and intensity included; a new
// temperature typed there, 0 C, makes the snow moderate as the same entries
// made afresh do: 0:06-0:11, never the light snow's 0:11-0:18.
TEST_F(HoldoverDemo, BackKeepsTheEntriesAndAChangedTemperatureGivesTheFreshResult) {
  // Each call reopens the season page and agrees, so both queries start from a page just opened.
  auto query = [&](const QString& oat) {
    openInputPage();
    input().Option1[0]->click();
    pick(input().DeiceBrand, "Any Type I fluid (demo)");
    input().DeiceMix[1]->click();
    choosePrecipitation("Snow/Snow Grains");
    QTest::keyClicks(input().DeiceOAT, oat);
    input().DeiceDay[1]->click();
    pick(input().DeiceVisibility, "1");
  };
  // Low and high time as one string, e.g. "0:08-0:14".
  auto times = [&] { return result().Label22[0]->text() + "-" + result().Label22[1]->text(); };

  query("-5");
  EXPECT_TRUE(input().DeiceIntensity[kLight]->isChecked());
  next();
  ASSERT_TRUE(form->controls.shown("HOT", 1));
  EXPECT_EQ(times(), "0:08-0:14");

  // Back returns to the input page with the visibility, intensity and factors frames still shown
  // and the earlier choices kept.
  back();
  ASSERT_TRUE(form->controls.shown("HOT", 0));
  for (QWidget* frame : {static_cast<QWidget*>(input().DeiceVis), static_cast<QWidget*>(input().Intensity),
                         static_cast<QWidget*>(input().DeiceFactors)})
    EXPECT_TRUE(isShown(frame)) << frame->objectName().toStdString();
  EXPECT_EQ(input().DeiceVisibility->currentText(), "1");
  EXPECT_TRUE(input().DeiceDay[1]->isChecked());
  screenshot("holdover-input-after-back.png");
  // Without selectAll the typed 0 would be appended to "-5".
  input().DeiceOAT->selectAll();
  QTest::keyClicks(input().DeiceOAT, "0");
  // The intensity is worked out again from the new temperature: 0 C in one mile by day is moderate
  // snow.
  EXPECT_TRUE(input().DeiceIntensity[kModerate]->isChecked());
  next();
  EXPECT_EQ(times(), "0:06-0:11");
  const QString afterBack = times();

  // Leaves the holdover pages so that query builds the same entries from the start.
  form->NavButton_Click(kMainKey);
  query("0");
  next();
  EXPECT_EQ(times(), afterBack) << "the same entries made afresh";
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
}

TEST(HoldoverDemoData, EveryKeyThePagesCanBuildHasATable) {
  DataFiles files;
  files.folders.DataFolder = testpaths::demoDir();
  // Reads the demo files without the window; the aircraft type is fixed because the readers take
  // it from this callback.
  files.folders.programFolder = testpaths::demoDir();
  files.currentAircraftType = [] { return QStringLiteral("XJ100"); };
  const auto season = readHoldoverSeason(files, kHoldoverSeasonFile);
  ASSERT_EQ(season.records.size(), 1u);
  EXPECT_TRUE(season.records[0].region.contains("not for flight"));
  for (int type = 1; type <= 4; ++type) {
    const auto brands = readFluidBrands(files, QString("Type_%1").arg(type));
    ASSERT_FALSE(brands.records.empty()) << type;
    EXPECT_EQ(brands.skipped, 0);
    QStringList typeCodes = {QString::number(type)};
    // The composite code 1C uses the Type_1 brand list as well.
    if (type == 1) typeCodes << "1C";
    for (const QString& typeCode : typeCodes)
      for (const auto& brand : brands.records)
        for (const char* mix : {"100", "075", "050"})
          for (int condition = 0; condition < kFirstAllowanceCondition; ++condition)
            for (const char* intensity : {"00", "01", "02"}) {
              const PrecipitationChoice choice =
                  precipitationChoice(precipitationItems()[condition], typeCode);
              // Where the precipitation choice is brand-independent, the key takes "000" instead
              // of the brand's code.
              const QString brandCode = choice.brandIndependent ? "000" : brandCodeText(brand.code);
              // HoldoverKey leaves out the intensity for some types and conditions, so several
              // passes of the intensity loop can check the same file.
              const QString key = HoldoverKey({typeCode, brandCode, mix, intensity}, condition);
              const auto table = readHoldoverTable(files, key);
              EXPECT_TRUE(table.found) << key.toStdString();
              EXPECT_FALSE(table.records.empty()) << key.toStdString();
              EXPECT_EQ(table.skipped, 0) << key.toStdString();
            }
  }
}

TEST(HoldoverDemoData, EveryFileSaysItIsNotForFlight) {
  QDirIterator it(testpaths::demoDir() + "/HOT", {"*.qtz"}, QDir::Files);
  int files = 0;
  while (it.hasNext()) {
    QFile f(it.next());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readLine();
    // Each file's first line must be a quoted comment, starting "#, that carries the
    // not-for-flight warning.
    EXPECT_TRUE(first.startsWith("\"#") && first.contains("not for flight")) << it.fileName().toStdString();
    ++files;
  }
  // Keeps an empty or wrong folder from passing with nothing checked.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace xev
