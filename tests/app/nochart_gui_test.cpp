// A Next that cannot go on says why. On the demo, through the window: the
// runway condition stepped to "Wet Runway" on the field conditions (no demo
// chart is listed for it), or the ice key to "Ice On" on the configuration
// page, then Next there: the crew is told which choice has no chart and
// what to do, the configuration page stays and nothing is computed. With a
// choice that lists charts, Next goes on to the inputs page without a word.
#include "app/loadingroad.h"

namespace xev::testing {
namespace {

struct NoChartCase {
  const char* name;
  const char* aircraft;
  const char* segment;       // the segment key's caption to step to
  bool wetRunway;            // the runway condition stepped once, to "Wet Runway"
  bool iceOn;                // the ice key stepped once, to "Ice On"
  const char* said;          // empty: Next goes on to the inputs page
};
void PrintTo(const NoChartCase& c, std::ostream* os) { *os << c.name; }

const NoChartCase kNoChart[] = {
    {"N202XTTakeoffWet", "N202XT", "Takeoff", true, false,
     "No chart for a wet runway for N202XT: choose another runway condition."},
    {"N202XTLandingWet", "N202XT", "Landing", true, false,
     "No chart for a wet runway for N202XT: choose another runway condition."},
    {"N303XJTakeoffWet", "N303XJ", "Takeoff", true, false,
     "No chart for a wet runway for N303XJ: choose another runway condition."},
    {"N303XJLandingWet", "N303XJ", "Landing", true, false,
     "No chart for a wet runway for N303XJ: choose another runway condition."},
    {"N303XJTakeoffIceOn", "N303XJ", "Takeoff", false, true,
     "No chart for ice on for N303XJ: choose another ice option."},
    {"N202XTLandingDry", "N202XT", "Landing", false, false, ""},
    {"N303XJTakeoffDry", "N303XJ", "Takeoff", false, false, ""},
};

class NoChart : public LoadingRoad, public ::testing::WithParamInterface<NoChartCase> {};

TEST_P(NoChart, NextSaysWhichChoiceHasNoChart) {
  const NoChartCase& c = GetParam();
  selectAircraft(c.aircraft);
  toMainMenu();
  click(form->AccessButton10);
  WeatherPage& weather = *form->performance->weatherPage;
  ASSERT_TRUE(isShown(weather.FirstFrame));
  if (c.wetRunway) click(weather.RWcond);
  EXPECT_EQ(weather.RWcond->text(), c.wetRunway ? "Wet Runway" : "Dry Runway");
  click(weather.WindDirection);
  for (const QString& e : fieldEntries()) {
    keypad(e);
    key(kRoadEnter);
  }
  key(kRoadNext);  // the departure page
  key(kRoadNext);  // the configuration
  ConfigurationPage& config = *form->performance->configurationPage;
  ASSERT_TRUE(isShown(config.Main)) << messages.texts().join(" | ").toStdString();
  segmentKeyTo(c.segment);
  if (c.iceOn) click(config.Ice);
  messages.shown.clear();

  key(kRoadNext);
  if (QString(c.said).isEmpty()) {
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(isShown(form->performance->perfInputsPage->Chart4Frame));
    return;
  }
  EXPECT_EQ(messages.texts(), QStringList({c.said}));
  EXPECT_TRUE(isShown(config.Main)) << "the page stays";
  EXPECT_FALSE(form->performance->perfInputsPage.ifBuilt() &&
               isShown(form->performance->perfInputsPage->Chart4Frame));
  EXPECT_FALSE(form->st.perfComputation.held) << "nothing computed";
  // Each Next says it again.
  messages.shown.clear();
  key(kRoadNext);
  EXPECT_EQ(messages.texts(), QStringList({c.said}));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoChart, ::testing::ValuesIn(kNoChart),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev::testing
