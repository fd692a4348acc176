// The "Configuration" page on small chart directories: what the keys show
// and which charts are listed and ticked after each press, the runway values
// handed to the engine, and the page's look. With XEV_SCREENSHOT_DIR set the
// window showing the page in each segment is saved there.
#include <QFontMetrics>

#include "inputsfixture.h"
#include "support/pagelook.h"

namespace xev {
namespace {

using testing::Chart;

class Configuration : public testing::InputsFixture {};

// ---- the selection, key by key ---------------------------------------------------

struct PressCase {
  const char* name;
  std::vector<Chart> directory;
  std::vector<const char*> presses;  // "Seg", "Flap", "Ice", "RWcond"
  const char* gradient;              // departure page's required gradient
  const char* top;                   // and its altitude
  const char* segment;               // captions after the presses
  const char* flap;
  QStringList listed;                // "+title" ticked, "-title" listed only
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

const std::vector<Chart> kAircraft = {
    {"T/O 15", 0, 15}, {"T/O 0", 0, 0},    {"Cruise 20", 1, 20}, {"Cruise Up", 1, 0},
    {"Land 35", 2, 35}, {"Land 100", 2, 100}, {"Land 35 ice", 2, 35, 1}, {"Land 35 wet", 2, 35, 0, 1},
    {"Other aircraft", 0, 15, 0, 0, "XT200"}, {"Any segment", 3, 15}};

class PressTest : public Configuration, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, ListsAndTicksTheCharts) {
  const PressCase& c = GetParam();
  writeDirectory(c.directory);
  departure().RequiredGradient->setText(c.gradient);
  departure().DPtop->setText(c.top);
  ASSERT_TRUE(openConfiguration());
  for (const QString press : c.presses) {
    if (press == "Seg") configuration().Seg[0]->click();
    if (press == "Flap") configuration().Flap->click();
    if (press == "Ice") configuration().Ice->click();
    if (press == "RWcond") weather().RWcond->click();
  }
  EXPECT_EQ(configuration().Seg[0]->text(), c.segment);
  EXPECT_EQ(configuration().Flap->text(), c.flap);
  EXPECT_EQ(listed(), c.listed);
  EXPECT_EQ(form->st.perf.rows.ResultsValid, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PressTest,
    ::testing::Values(
        PressCase{"TakeoffOpensOnTheDefaultFlap", kAircraft, {}, "", "", "Takeoff", "Flaps 15", {"+T/O 15"}},
        PressCase{"FlapKeyStepsToTheNextSetting", kAircraft, {"Flap"}, "", "", "Takeoff", "Flaps Up", {"+T/O 0"}},
        PressCase{"FlapKeyWrapsToTheFirst", kAircraft, {"Flap", "Flap"}, "", "", "Takeoff", "Flaps 15", {"+T/O 15"}},
        PressCase{"InFlightReadsFlapsUpWhateverTheFlap", kAircraft, {"Seg"}, "", "", "InFlight", "Flaps Up",
                  {"+Cruise 20"}},
        PressCase{"InFlightSecondFlap", kAircraft, {"Seg", "Flap"}, "", "", "InFlight", "Flaps Up", {"+Cruise Up"}},
        PressCase{"Landing", kAircraft, {"Seg", "Seg"}, "", "", "Landing", "Flaps 35", {"+Land 35"}},
        PressCase{"LandingFlapsDown", kAircraft, {"Seg", "Seg", "Flap"}, "", "", "Landing", "Flaps Down", {"+Land 100"}},
        PressCase{"SegmentKeyComesBackToTakeoff", kAircraft, {"Seg", "Flap", "Seg", "Seg"}, "", "", "Takeoff",
                  "Flaps 15", {"+T/O 15"}},
        // Without ice or runway-condition captions there is only option 0.
        PressCase{"IceWithoutCaptionsStaysOff", kAircraft, {"Seg", "Seg", "Ice"}, "", "", "Landing", "Flaps 35",
                  {"+Land 35"}},
        PressCase{"RunwayConditionWithoutCaptionsStaysDry", kAircraft, {"Seg", "Seg", "RWcond"}, "", "", "Landing",
                  "Flaps 35", {"+Land 35"}},
        PressCase{"TabularDataListedNeverTicked", {{"TAB DATA", 0, 15}, {"V1", 0, 15}}, {}, "", "", "Takeoff", "Flaps 15",
                  {"-TAB DATA", "+V1"}},
        PressCase{"TakeoffPathNeedsAGradient", {{"T/O DATA", 0, 15}, {"Takeoff Path", 0, 15}}, {}, "", "", "Takeoff",
                  "Flaps 15", {"+T/O DATA", "-Takeoff Path"}},
        PressCase{"TakeoffPathReplacesTakeoffData", {{"T/O DATA", 0, 15}, {"Takeoff Path", 0, 15}}, {}, "2.5", "",
                  "Takeoff", "Flaps 15", {"-T/O DATA", "+Takeoff Path"}},
        PressCase{"DefaultFlapWithoutChartsListsNothing", {{"T/O 0", 0, 0}}, {}, "", "", "Takeoff", "Flaps 15", {}},
        PressCase{"NoChartOfTheSegment", {{"T/O 15", 0, 15}}, {"Seg", "Seg"}, "", "", "Landing", "Flaps Up", {}}),
    [](const ::testing::TestParamInfo<PressCase>& i) { return std::string(i.param.name); });

// A negative climb gradient is no departure a crew can ask for: the box
// refuses it by name, and no chart is picked from it (what the chart
// selection makes of a negative figure is its own unit's test).
TEST_F(Configuration, ANegativeGradientIsRefusedAtItsBox) {
  writeDirectory({{"T/O DATA", 0, 15}, {"Takeoff Path", 0, 15}});
  departure().RequiredGradient->setText("-1");
  departure().DPtop->setText("3000");
  messages.shown.clear();
  EXPECT_FALSE(openConfiguration());
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_TRUE(messages.shown.back().text.startsWith("Required Gradient \"-1\" is out of range"))
      << messages.texts().join(" | ").toStdString();
}

TEST_F(Configuration, SevenFlapsOfferSixAndTheKeyCyclesThem) {
  std::vector<Chart> charts;
  for (int flap : {0, 10, 20, 30, 40, 50, 60}) charts.push_back({QStringLiteral("Land %1").arg(flap), 2, flap});
  writeDirectory(charts);
  ASSERT_TRUE(openConfiguration());
  configuration().Seg[0]->click();
  configuration().Seg[0]->click();
  QStringList captions;
  for (int press = 0; press < 7; ++press) {
    captions << configuration().Flap->text();
    configuration().Flap->click();
  }
  EXPECT_EQ(captions, QStringList({"Flaps Up", "Flaps 10", "Flaps 20", "Flaps 30", "Flaps 40", "Flaps 50",
                                   "Flaps Up"}));
  EXPECT_TRUE(config().FlapList[6].isEmpty());
}

TEST_F(Configuration, TwentyMatchingChartsListTheFirstNineteen) {
  std::vector<Chart> charts;
  for (int i = 1; i <= 20; ++i) charts.push_back({QStringLiteral("Chart %1").arg(i), 0, 15});
  writeDirectory(charts);
  ASSERT_TRUE(openConfiguration());
  const QStringList l = listed();
  ASSERT_EQ(l.size(), 19);
  EXPECT_EQ(l.first(), "+Chart 1");
  EXPECT_EQ(l.last(), "+Chart 19");
  EXPECT_EQ(configuration().Yes_[19]->text(), "Chart 19");
  for (QCheckBox* tick : configuration().Yes_) EXPECT_TRUE(tick->isHidden());
}

// Ticks follow only while the page is shown: a press of the runway-condition
// key on the weather page lists the charts unticked.
TEST_F(Configuration, SelectionWhileHiddenListsWithoutTicks) {
  writeDirectory(kAircraft);
  ASSERT_TRUE(openConfiguration());
  weather().Weather();
  weather().RWcond->click();
  EXPECT_EQ(listed(), QStringList({"-T/O 15"}));
  ASSERT_TRUE(openConfiguration());
  EXPECT_EQ(listed(), QStringList({"+T/O 15"}));
}

TEST_F(Configuration, AircraftWithoutDirectoryListsNothing) {
  ASSERT_TRUE(openConfiguration());
  EXPECT_TRUE(listed().isEmpty());
  EXPECT_EQ(configuration().Flap->text(), "Flaps 15");
  configuration().Seg[0]->click();
  EXPECT_EQ(configuration().Seg[0]->text(), "InFlight");
  EXPECT_TRUE(messages.shown.empty());
}

// A directory cut short or holding records of too few fields lists nothing:
// the charts after the damage would be missing without a word. Its name is
// kept for the crew.
TEST_F(Configuration, DamagedDirectoryListsNothingAndIsNamed) {
  writeDirectory({{"T/O 15", 0, 15}, {"V1", 0, 15}});
  QFile f(QDir(dir.path()).filePath("XEVCharts_XJ100.qtz"));
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("\"0x00000000\",\"0x0000\",\"3\",\"XJ100\",\"Short\",\"1\"\r\n\"0x00000000\",\"0x00");
  f.close();
  ASSERT_TRUE(openConfiguration());
  EXPECT_TRUE(listed().isEmpty());
  EXPECT_TRUE(configuration().directoryProblem().startsWith("The chart directory \"XEVCharts_XJ100.qtz\""))
      << configuration().directoryProblem().toStdString();
}

// The crew is told of the damage when the page opens, not again at each
// Next that cannot go on without charts; opening the page again (from the
// main menu, or Back from the inputs) tells it once more.
TEST_F(Configuration, DamagedDirectoryIsNamedOnceForEachOpening) {
  writeDirectory({{"T/O 15", 0, 15}});
  QFile f(QDir(dir.path()).filePath("XEVCharts_XJ100.qtz"));
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("\"0x00000000\",\"0x0000\",\"junk\"\r\n");
  f.close();
  auto named = [&] { return messages.texts().filter("XEVCharts_XJ100.qtz").size(); };
  configuration().CalcTO();
  ASSERT_TRUE(isShown(configuration().Main));
  EXPECT_EQ(named(), 1);
  for (int press = 0; press < 3; ++press) form->NavButton_Click(13);  // Next
  EXPECT_TRUE(isShown(configuration().Main));
  EXPECT_EQ(named(), 1);
  configuration().Seg[0]->click();  // another segment: the same directory
  EXPECT_EQ(named(), 1);
  configuration().CalcTO();
  EXPECT_EQ(named(), 2);
  form->NavButton_Click(13);
  EXPECT_EQ(named(), 2);
}

// ---- runway values ------------------------------------------------------------------

TEST_F(Configuration, RunwayLengthAndGradientHandedToTheEngine) {
  writeDirectory(kAircraft);
  weather().RLength->setText("1000");
  departure().RequiredGradient->setText("2,5");
  ASSERT_TRUE(openConfiguration());
  EXPECT_EQ(env().RwyLength, 1000);
  EXPECT_FLOAT_EQ(env().ReqGradient, 2.5f);

  form->st.settings.MetricUnits = 1;
  departure().BankNeeded[1]->setChecked(true);
  ASSERT_TRUE(openConfiguration());
  EXPECT_EQ(env().RwyLength, 3280);
  EXPECT_FLOAT_EQ(env().ReqGradient, 3.5f);
}

// ---- start-up and the settings save ---------------------------------------------------

TEST_F(Configuration, SettingsSaveSelectsTheChartsAgain) {
  writeDirectory(kAircraft);
  config().Segment = 2;
  form->SaveCompany();
  EXPECT_EQ(configuration().Seg[0]->text(), "Landing");
  EXPECT_EQ(config().ChartTitle[1], "Land 35");
  EXPECT_EQ(config().ChartTick[1], 0);  // the page is not shown
  EXPECT_TRUE(isShown(form->NewFirstFrame));
}

// ---- look --------------------------------------------------------------------------------

TEST_F(Configuration, LookOfThePageInEachSegment) {
  writeDirectory(kAircraft);
  ASSERT_TRUE(openConfiguration());
  EXPECT_EQ(configuration().Main->accessibleName(), "Configuration");
  EXPECT_EQ(configuration().Main->pos(), form->NewFirstFrame->pos());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B7");
  const QString shots = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
  for (const char* segment : {"takeoff", "inflight", "landing"}) {
    testlook::expectTidyPage(configuration().Main);
    for (QPushButton* key : {configuration().Seg[0], configuration().Flap}) {
      EXPECT_TRUE(isShown(key));
      EXPECT_LE(QFontMetrics(key->font()).horizontalAdvance(key->text()), key->width());
    }
    if (!shots.isEmpty()) {
      EXPECT_TRUE(form->grab().save(QDir(shots).filePath(QStringLiteral("configuration-%1.png").arg(segment))));
    }
    configuration().Seg[0]->click();
  }
}

}  // namespace
}  // namespace xev
