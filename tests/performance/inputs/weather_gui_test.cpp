// The "Enter Weather Data" page in the window: how it opens, the altimeter
// box read as it is typed, the environment step (ShowMain) with its
// altimeter cases, departure heights and temperatures, and the entries it
// refuses. With XEV_SCREENSHOT_DIR set the window showing the page is saved.
#include <QTest>

#include "ui/navprofile.h"
#include "inputsfixture.h"
#include "performance/engine/altimeter.h"
#include "support/pagelook.h"

namespace xev {
namespace {

class Weather : public testing::InputsFixture {
 protected:
  void SetUp() override {
    InputsFixture::SetUp();
    writeDirectory({{"T/O 15", 0, 15}});
  }
  // Standard weather at a sea-level field.
  void typeWeather() {
    weather().WindDirection->setText("270");
    weather().WindSpeed->setText("10");
    weather().OAT->setText("15");
    weather().DP->setText("5");
    weather().Elevation->setText("0");
    weather().RLength->setText("6000");
    weather().RNumber->setText("27");
  }
};

TEST_F(Weather, FieldConditionsKeyOpensThePage) {
  weather().WindDirection->setText("270");
  form->AccessButton10->click();
  EXPECT_TRUE(isShown(weather().FirstFrame));
  EXPECT_TRUE(form->NewFirstFrame->isHidden());
  EXPECT_EQ(weather().FirstFrame->pos(), form->NewFirstFrame->pos());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1A2B7C1C3");
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), "CLR");
  EXPECT_EQ(keyColour(kNavKeyRwy), kVbYellow);  // lit only while the page is shown
  EXPECT_EQ(weather().WindDirection->cursorPosition(), 3);
  EXPECT_EQ(weather().FirstFrame->accessibleName(), "Enter Weather Data");
  // The chart selection ran while the configuration page is hidden.
  EXPECT_EQ(config().ChartTitle[1], "T/O 15");
  EXPECT_EQ(config().ChartTick[1], 0);
}

// A click on an option sets the unit at once: F reads the temperatures as
// Fahrenheit (-1), C as Celsius (0).
TEST_F(Weather, TheTemperatureScaleOptionsSetTheUnitWhenClicked) {
  form->AccessButton10->click();
  QTest::mouseClick(weather().TempScale[1], Qt::LeftButton);
  EXPECT_EQ(form->st.perf.env.TempUnit, -1);
  QTest::mouseClick(weather().TempScale[0], Qt::LeftButton);
  EXPECT_EQ(form->st.perf.env.TempUnit, 0);
}

TEST_F(Weather, BackOnTheDeparturePageAndNextOnThisPage) {
  form->AccessButton10->click();
  form->NavButton_Click(13);  // Next
  EXPECT_TRUE(isShown(departure().Departure));
  form->NavButton_Click(7);  // Back
  EXPECT_TRUE(isShown(weather().FirstFrame));
  EXPECT_TRUE(departure().Departure->isHidden());
}

TEST_F(Weather, ClearKeyEmptiesTheBoxesAndResetsTheAltimeter) {
  form->AccessButton10->click();
  typeWeather();
  weather().Barometric->setText("1013");
  form->NavButton_Click(16);
  EXPECT_EQ(weather().Barometric->text(), "29.92");
  EXPECT_EQ(weather().baroLabel->text(), "In Hg");
  EXPECT_FLOAT_EQ(env().Altimeter, 29.92f);
  EXPECT_TRUE(weather().WindDirection->text().isEmpty());
  EXPECT_TRUE(weather().RLength->text().isEmpty());
}

TEST_F(Weather, AltimeterBoxIsReadAsItIsTyped) {
  QLineEdit& box = *weather().Barometric;
  box.setText("1013");
  EXPECT_EQ(weather().baroLabel->text(), "hP");
  EXPECT_NEAR(env().Altimeter, 29.914, 0.001);
  box.setText("2992");  // read as inches; the box keeps the keys as typed
  EXPECT_EQ(box.text(), "2992");
  EXPECT_EQ(weather().baroLabel->text(), "In Hg");
  EXPECT_FLOAT_EQ(env().Altimeter, 29.92f);
  box.setText("3");  // on the way to 3012: refused for now, nothing changes
  EXPECT_FLOAT_EQ(env().Altimeter, 29.92f);
  box.setText("3012");
  EXPECT_EQ(box.text(), "3012");
  EXPECT_FLOAT_EQ(env().Altimeter, 30.12f);
  emit box.editingFinished();  // the crew leaves the box: shown with its point
  EXPECT_EQ(box.text(), "30.12");
  box.setText("9999");  // the maintenance setting keeps its text
  EXPECT_EQ(box.text(), "9999");
  EXPECT_FLOAT_EQ(env().Altimeter, kMaintenanceAltimeterInHg);
}

// ---- ShowMain: the altimeter cases -------------------------------------------------

struct AltimeterCase {
  const char* name;
  const char* typed;
  std::optional<Single> inHg;  // none: refused
  const char* boxAfter;
  const char* labelAfter;
};

void PrintTo(const AltimeterCase& c, std::ostream* os) { *os << c.name; }

class AltimeterTest : public Weather, public ::testing::WithParamInterface<AltimeterCase> {};

TEST_P(AltimeterTest, ClassifiesAndRefusesAsTheEngineDoes) {
  const AltimeterCase& c = GetParam();
  form->AccessButton10->click();
  typeWeather();
  weather().Barometric->setText(c.typed);
  const bool opened = openConfiguration();
  EXPECT_EQ(opened, c.inHg.has_value());
  EXPECT_EQ(weather().Barometric->text(), c.boxAfter);
  EXPECT_EQ(weather().baroLabel->text(), c.labelAfter);
  if (c.inHg) {
    EXPECT_NEAR(env().Altimeter, *c.inHg, 0.0005);
    EXPECT_TRUE(isShown(configuration().Main));
    EXPECT_TRUE(messages.shown.empty());
  } else {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, altimeterRefusedMessage());
    EXPECT_TRUE(configuration().Main->isHidden());
    EXPECT_TRUE(isShown(weather().FirstFrame));
    EXPECT_EQ(form->focusWidget(), weather().Barometric);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ShowMain, AltimeterTest,
    ::testing::Values(AltimeterCase{"Hectopascals1013", "1013", 29.9141f, "1013", "hP"},
                      AltimeterCase{"InchesTimesHundred2992", "2992", 29.92f, "29.92", "in"},
                      AltimeterCase{"DecimalComma", "29,92", 29.92f, "29,92", "in"},
                      AltimeterCase{"EmptyIsStandard", "", 29.92f, "", "in"},
                      AltimeterCase{"Exactly27IsHectopascals", "27", std::nullopt, "27", "In Hg"},
                      AltimeterCase{"Inches27_5", "27.5", 27.5f, "27.5", "in"},
                      AltimeterCase{"Exactly35IsHectopascals", "35", std::nullopt, "35", "In Hg"},
                      AltimeterCase{"Exactly2000IsHectopascals", "2000", std::nullopt, "2000", "In Hg"},
                      AltimeterCase{"Above2000IsInchesTimesHundred", "2001", std::nullopt, "2001", "In Hg"},
                      AltimeterCase{"LowestHectopascals", "850", 25.101f, "850", "hP"}),
    [](const ::testing::TestParamInfo<AltimeterCase>& i) { return std::string(i.param.name); });

TEST_F(Weather, MaintenanceSettingReachesTheAltimeterButNotTheComputation) {
  form->AccessButton10->click();
  typeWeather();
  env().FieldElev = 1234;  // left by an earlier step
  weather().Barometric->setText("9999");
  EXPECT_FALSE(openConfiguration());
  EXPECT_FLOAT_EQ(env().Altimeter, kMaintenanceAltimeterInHg);
  EXPECT_EQ(env().FieldElev, 1234);
  EXPECT_TRUE(configuration().Main->isHidden());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "The altimeter entry \"9999\" is the maintenance setting, not an altimeter setting. "
            "Enter the altimeter setting to compute takeoff or landing data.");
}

// ---- ShowMain: the environment -------------------------------------------------------

TEST_F(Weather, EntriesBecomeTheEnvironment) {
  form->AccessButton10->click();
  typeWeather();
  weather().Slope->setText("-0,5");
  weather().TempScale[1]->setChecked(true);
  weather().OAT->setText("59");
  weather().DP->setText("32");
  ASSERT_TRUE(openConfiguration());
  EXPECT_EQ(form->st.perf.rows.ResultsValid, 0);
  EXPECT_FLOAT_EQ(env().RwySlope, -0.5f);
  EXPECT_EQ(env().WindDir, 270);
  EXPECT_EQ(env().WindSpd, 10);
  EXPECT_EQ(env().RwyLength, 6000);
  EXPECT_EQ(env().RwyNumber, 27);
  EXPECT_EQ(env().TempUnit, -1);
  EXPECT_FLOAT_EQ(env().OATC, 15);
  EXPECT_FLOAT_EQ(env().DewPointC, 0);
  EXPECT_FLOAT_EQ(env().Altimeter, 29.92f);
  // Standard day at sea level: the station formula's 0.3 hPa gives about -7 ft.
  EXPECT_NEAR(env().PressAlt, -7, 1);
  EXPECT_NEAR(env().BaroSetting, 1013.5, 0.1);  // the station pressure, hPa
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B7");

  weather().TempScale[0]->setChecked(true);
  ASSERT_TRUE(openConfiguration());
  EXPECT_EQ(env().TempUnit, 0);
  EXPECT_FLOAT_EQ(env().OATC, 59);
}

TEST_F(Weather, DepartureHeightIsWrittenBackAndReadWithTheMetricFactor) {
  typeWeather();
  weather().Elevation->setText("2000");
  departure().RequiredGradient->setText("2.5");
  ASSERT_TRUE(openConfiguration());
  EXPECT_EQ(departure().DPtop->text(), "3500");
  EXPECT_EQ(env().DPTop, 3500);
  EXPECT_EQ(env().FieldElev, 2000);

  form->st.settings.MetricUnits = 1;
  weather().Elevation->setText("300");
  departure().DPtop->setText("200");
  ASSERT_TRUE(openConfiguration());
  EXPECT_EQ(departure().DPtop->text(), "500");  // the box keeps the metres
  EXPECT_EQ(env().DPTop, 1640);
  EXPECT_EQ(env().FieldElev, 984);
}

// In obstacle mode the gradient is the obstacle's: one typed without an
// obstacle is not replaced by that of an obstacle of no height (the default
// height would land in the distance box and make it 0.0); the missing
// height is named.
TEST_F(Weather, ObstacleModeGradientWithoutAnObstacleNamesTheHeight) {
  typeWeather();
  departure().Command5->click();  // controlling obstacle
  departure().RequiredGradient->setText("3.0");
  const PerfEnvironment before = env();
  ASSERT_FALSE(openConfiguration());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "No Obstacle Height was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant).");
  EXPECT_EQ(form->focusWidget(), departure().FtNMGradient);
  EXPECT_EQ(departure().DPtop->text(), "");
  EXPECT_EQ(departure().RequiredGradient->text(), "3.0");
  EXPECT_FLOAT_EQ(env().ReqGradient, before.ReqGradient);
}

// The crew's obstacle on the departure page, typed key by key, then Next:
// a height and a distance make the gradient the takeoff is computed
// against; one without the other is named and nothing is computed, never
// an obstacle dropped for a distance read as 0. Nothing typed is no
// obstacle; a 0 typed is an obstacle on the ground.
TEST_F(Weather, AnObstacleIsItsHeightAndItsDistance) {
  const struct {
    const char* name;
    const char* height;
    const char* distance;
    const char* refused;  // the box named, or none
    const char* message;
    float gradient;
  } cases[] = {
      {"Both", "500", "6000", nullptr, nullptr, 8.3f},
      {"Neither", "", "", nullptr, nullptr, 0},
      {"HeightZero", "0", "6000", nullptr, nullptr, 0},
      {"NoDistance", "500", "", "DPtop",
       "No Horizontal Distance was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant).", 0},
      {"NoHeight", "", "6000", "FtNMGradient",
       "No Obstacle Height was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant).", 0},
      {"DistanceZero", "500", "0", "DPtop",
       "Horizontal Distance \"0\" must be above 0: the obstacle of Obstacle Height \"500\" stands at some distance.",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    form->NavButton_Click(kNavKeyMain);
    form->AccessButton10->click();
    typeWeather();
    form->NavButton_Click(13);  // Next: the departure page
    ASSERT_TRUE(isShown(departure().Departure));
    if (!departure().obstacleMode()) departure().Command5->click();
    // A distance typed first, then the height, then the distance emptied
    // and typed again: the gradient follows the boxes as they end.
    for (QLineEdit* box : {departure().FtNMGradient, departure().DPtop}) {
      box->setFocus();
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Backspace);
    }
    QTest::keyClicks(departure().DPtop, "1000");
    QTest::keyClicks(departure().FtNMGradient, c.height);
    departure().DPtop->selectAll();
    QTest::keyClick(departure().DPtop, Qt::Key_Backspace);
    QTest::keyClicks(departure().DPtop, c.distance);
    const PerfEnvironment before = env();
    form->NavButton_Click(13);  // Next: the environment step
    if (!c.refused) {
      ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
      EXPECT_TRUE(isShown(configuration().Main));
      EXPECT_FLOAT_EQ(env().ReqGradient, c.gradient);
      continue;
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, c.message);
    EXPECT_TRUE(isShown(departure().Departure));
    EXPECT_FALSE(isShown(configuration().Main));
    EXPECT_EQ(form->focusWidget()->objectName(), c.refused);
    EXPECT_FLOAT_EQ(env().ReqGradient, before.ReqGradient);
    EXPECT_EQ(env().DPTop, before.DPTop);
  }
}

// ---- entries refused -------------------------------------------------------------------

struct BadEntryCase {
  const char* name;
  const char* box;
  const char* text;
  int metric;
  const char* pageShown;
};

void PrintTo(const BadEntryCase& c, std::ostream* os) { *os << c.name; }

class BadEntryTest : public Weather, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(BadEntryTest, TakesTheCrewToTheEntryAndKeepsConfigurationClosed) {
  const BadEntryCase& c = GetParam();
  form->AccessButton10->click();
  typeWeather();
  form->st.settings.MetricUnits = c.metric;
  auto* box = qobject_cast<QLineEdit*>(form->controls.widget(c.box));
  ASSERT_NE(box, nullptr);
  box->setText(c.text);
  const PerfEnvironment before = env();
  EXPECT_FALSE(openConfiguration());
  EXPECT_TRUE(configuration().Main->isHidden());
  EXPECT_TRUE(form->controls.shown(c.pageShown));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("\"%1\"").arg(c.text)))
      << messages.shown[0].text.toStdString();
  EXPECT_EQ(form->focusWidget(), box);
  EXPECT_EQ(box->selectedText(), c.text);
  // Nothing of the refused step reached the engine.
  EXPECT_EQ(env().FieldElev, before.FieldElev);
  EXPECT_EQ(env().RwyLength, before.RwyLength);
  EXPECT_EQ(env().DPTop, before.DPTop);
}

INSTANTIATE_TEST_SUITE_P(
    ShowMain, BadEntryTest,
    ::testing::Values(BadEntryCase{"Elevation40000", "Elevation", "40000", 0, "FirstFrame"},
                      BadEntryCase{"MetricElevation", "Elevation", "10000", 1, "FirstFrame"},
                      BadEntryCase{"RunwayLength40000", "RLength", "40000", 0, "FirstFrame"},
                      BadEntryCase{"MetricRunwayLength", "RLength", "10000", 1, "FirstFrame"},
                      BadEntryCase{"WindSpeed40000", "WindSpeed", "40000", 0, "FirstFrame"},
                      BadEntryCase{"OatBeyondSingle", "OAT", "1e39", 0, "FirstFrame"},
                      BadEntryCase{"Altitude40000", "DPtop", "40000", 0, "Departure"},
                      BadEntryCase{"GradientBeyondDouble", "RequiredGradient", "1e400", 0, "Departure"}),
    [](const ::testing::TestParamInfo<BadEntryCase>& i) { return std::string(i.param.name); });

// ---- look --------------------------------------------------------------------------------

TEST_F(Weather, LookOfThePage) {
  form->AccessButton10->click();
  typeWeather();
  weather().Barometric->setText("2992");
  weather().Slope->setText("-0.5");
  testlook::expectTidyPage(weather().FirstFrame);
  // The Up and Down keys step through the boxes in reading order.
  int last = -1;
  for (QLineEdit* b : {weather().WindDirection, weather().WindSpeed, weather().OAT, weather().DP, weather().Barometric,
                       weather().Elevation, weather().Slope, weather().RLength, weather().RNumber}) {
    EXPECT_GT(form->controls.indexOf(b), last) << b->objectName().toStdString();
    last = form->controls.indexOf(b);
  }
  const QString shots = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    EXPECT_TRUE(form->grab().save(QDir(shots).filePath("weather.png")));
  }
}

}  // namespace
}  // namespace xev
