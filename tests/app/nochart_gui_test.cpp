// A Next that cannot go on says why. On the demo, through the window: the
// runway condition stepped to "Wet Runway" on the field conditions (no demo
// chart is listed for it), or the ice key to "Ice On" on the configuration
// page, then Next there: the crew is told which choice has no chart and
// what to do, the configuration page stays and nothing is computed. With a
// choice that lists charts, Next goes on to the inputs page without a word.
// On copies of the demo whose directories list charts that give no result
// (tabulated data alone, the takeoff path without a required gradient, a
// page kind the type has no rows for, a chart without a title), Next says
// which and why, and a chart that computes beside them goes on as before;
// a damaged directory is named once, and each Next after says it is
// damaged; an aircraft without a directory is told so on the departure
// page's Next and the main menu's "Performance" key. Next lit on the
// airport list goes on to the departure page.
#include <optional>

#include "app/crewkeys.h"
#include "app/loadingroad.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/departurepage.h"
#include "ui/navprofile.h"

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

// ---- on copies of the demo ----------------------------------------------------------

// A chart directory record: chart number, aircraft id, title, segment,
// runway condition, flap, ice option; the axes and the unit of the demo's
// record it copies, or none.
QByteArray directoryRecord(const char* number, const char* acId, const char* title, int segment, int rwyCond,
                           int flap, int ice, const char* axesAndUnit = nullptr) {
  const QByteArray none = R"("<none>","<none>","<none>","<none>","<none>","<none>","<none>","<none>","","")";
  return QByteArray(R"("0x00000000","0x0000",")") + number + R"(",")" + acId + R"(",")" + title + R"(",)" +
         (axesAndUnit ? QByteArray(axesAndUnit) : R"("0",)" + none) + QStringLiteral(",%1,%2,%3,%4\r\n")
                                                                        .arg(segment).arg(rwyCond).arg(flap).arg(ice)
                                                                        .toLatin1();
}

// The demo's XJ100 directory with charts for choices the demo leaves
// without: tabulated data alone for a wet takeoff; the takeoff path alone
// with ice on, with the obstacle charts it is computed from; a landing page
// kind the XJ100 has no rows for on a wet runway; tabulated data beside
// "Vref" for a landing with ice on. The XT200's lands on a wet runway with a
// chart that has no title.
QByteArray xj100Additions() {
  const char* obstacle = R"("1","Obstacle Distance","Obstacle Height","<none>","<none>","<none>","<none>","<none>","<none>","%","")";
  const char* vref = R"("1","Landing Weight","Pressure Altitude","<none>","<none>","<none>","<none>","<none>","<none>","KTS","")";
  return directoryRecord("0", "XJ100", "TAB DATA", 0, 1, 15, 0) +
         directoryRecord("0", "XJ100", "Takeoff Path", 0, 0, 15, 1) +
         directoryRecord("10", "XJ100", "Close In", 3, 0, 15, 1, obstacle) +
         directoryRecord("11", "XJ100", "DistantA", 3, 0, 15, 1, obstacle) +
         directoryRecord("12", "XJ100", "2nd Seg TOC", 3, 0, 15, 1, obstacle) +
         directoryRecord("0", "XJ100", "Landing DATA", 2, 1, 35, 0) +
         directoryRecord("14", "XJ100", "Vref", 2, 0, 35, 1, vref) +
         directoryRecord("0", "XJ100", "TAB DATA", 2, 0, 35, 1);
}
QByteArray xt200Additions() { return directoryRecord("0", "XT200", "", 2, 1, 30, 0); }

struct ListedCase {
  const char* name;
  const char* aircraft;
  const char* segment;
  bool wetRunway;
  bool iceOn;
  const char* said;  // empty: Next goes on to the inputs page without a word
};
void PrintTo(const ListedCase& c, std::ostream* os) { *os << c.name; }

class NoRowsOnCopies : public LoadingRoad {
 protected:
  // The program started again on the demo copy with records added to a
  // chart directory, as an operator adds charts; or, with none, the
  // directory taken away.
  void restartWith(const QString& directory, const std::optional<QByteArray>& added) {
    form.reset();
    if (added) write(programFile(directory), read(programFile(directory)) + *added);
    else ASSERT_TRUE(QFile::remove(programFile(directory)));
    start();
    activate(*form);
    messages.shown.clear();
  }
  void restartWithAdditions() {
    form.reset();
    write(programFile("XEVCharts_XT200.qtz"), read(programFile("XEVCharts_XT200.qtz")) + xt200Additions());
    restartWith("XEVCharts_XJ100.qtz", xj100Additions());
  }
  // The field conditions typed, the runway condition stepped to wet or
  // not, Next to the departure page.
  void toDeparture(bool wetRunway) {
    toMainMenu();
    click(form->AccessButton10);
    WeatherPage& weather = *form->performance->weatherPage;
    ASSERT_TRUE(isShown(weather.FirstFrame));
    if (wetRunway) click(weather.RWcond);
    ASSERT_EQ(weather.RWcond->text(), wetRunway ? "Wet Runway" : "Dry Runway");
    click(weather.WindDirection);
    for (const QString& e : fieldEntries()) {
      keypad(e);
      key(kRoadEnter);
    }
    key(kRoadNext);
    ASSERT_TRUE(isShown(form->performance->departurePage->Departure));
  }
  // The configuration page with its keys stepped to the choice.
  void toChoice(const QString& segment, bool iceOn) {
    key(kRoadNext);
    ConfigurationPage& config = *form->performance->configurationPage;
    ASSERT_TRUE(isShown(config.Main)) << messages.texts().join(" | ").toStdString();
    ASSERT_NO_FATAL_FAILURE(segmentKeyTo(segment));
    if (iceOn) click(config.Ice);
    ASSERT_EQ(config.Ice->text(), iceOn ? "Ice On" : "Ice Off");
    messages.shown.clear();
  }
  bool inputsShown() {
    return form->performance->perfInputsPage.ifBuilt() && isShown(form->performance->perfInputsPage->Chart4Frame);
  }
  // Next says `said` and nothing more; the page stays, nothing computed;
  // a second Next says it again.
  void nextSays(const QString& said) {
    for (int press = 0; press < 2; ++press) {
      messages.shown.clear();
      key(kRoadNext);
      EXPECT_EQ(messages.texts(), QStringList({said})) << "press " << press;
      EXPECT_TRUE(isShown(form->performance->configurationPage->Main)) << "the page stays";
      EXPECT_FALSE(inputsShown());
      EXPECT_FALSE(form->st.perfComputation.held) << "nothing computed";
    }
  }
};

class ListedCharts : public NoRowsOnCopies, public ::testing::WithParamInterface<ListedCase> {};

const ListedCase kListed[] = {
    {"TabDataAlone", "N303XJ", "Takeoff", true, false,
     "No chart to compute for a wet runway for N303XJ (\"TAB DATA\" is tabulated data, not computed): choose "
     "another runway condition."},
    {"TheTakeoffPathWithoutAGradient", "N303XJ", "Takeoff", false, true,
     "No chart to compute for ice on for N303XJ (the takeoff path is computed only for a required gradient): "
     "enter a required gradient on the departure page, or choose another ice option."},
    {"APageKindWithoutRows", "N303XJ", "Landing", true, false,
     "No chart to compute for a wet runway for N303XJ (\"Landing DATA\" lists no results for the XJ100): choose "
     "another runway condition."},
    {"AChartWithoutATitle", "N202XT", "Landing", true, false,
     "No chart to compute for a wet runway for N202XT (a chart has no title): choose another runway condition."},
    // What computes goes on as it did: a chart beside tabulated data, and
    // the demo's own choices.
    {"TabDataBesideAChart", "N303XJ", "Landing", false, true, ""},
    {"TheDemosTakeoff", "N303XJ", "Takeoff", false, false, ""},
    {"TheDemosLanding", "N202XT", "Landing", false, false, ""},
};

TEST_P(ListedCharts, NextSaysWhyNoneIsComputed) {
  const ListedCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(restartWithAdditions());
  selectAircraft(c.aircraft);
  ASSERT_NO_FATAL_FAILURE(toDeparture(c.wetRunway));
  ASSERT_NO_FATAL_FAILURE(toChoice(c.segment, c.iceOn));
  if (QString(c.said).isEmpty()) {
    key(kRoadNext);
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_TRUE(inputsShown());
    return;
  }
  nextSays(c.said);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListedCharts, ::testing::ValuesIn(kListed),
                         [](const auto& info) { return std::string(info.param.name); });

// The remedy named is one: told that the takeoff path wants a gradient, the
// crew goes Back to the departure page, types a procedure's climb, and Next
// builds the path's rows.
TEST_F(NoRowsOnCopies, AGradientTypedAfterwardsComputesTheTakeoffPath) {
  ASSERT_NO_FATAL_FAILURE(restartWithAdditions());
  selectAircraft("N303XJ");
  ASSERT_NO_FATAL_FAILURE(toDeparture(false));
  ASSERT_NO_FATAL_FAILURE(toChoice("Takeoff", true));
  key(kRoadNext);
  ASSERT_EQ(messages.texts().size(), 1);
  key(kRoadBack);
  DeparturePage& departure = *form->performance->departurePage;
  ASSERT_TRUE(isShown(departure.Departure));
  typeOver(departure.FtNMGradient, "320");
  typeOver(departure.DPtop, "9000");
  key(kRoadNext);
  ConfigurationPage& config = *form->performance->configurationPage;
  ASSERT_TRUE(isShown(config.Main));
  EXPECT_EQ(config.Ice->text(), "Ice On");
  messages.shown.clear();
  key(kRoadNext);
  EXPECT_EQ(messages.texts(), QStringList{});
  ASSERT_TRUE(inputsShown());
  QStringList rows;
  for (int r = 1; r <= form->st.perf.rows.RowCount; ++r) rows << form->st.perf.rows.RowName[std::size_t(r)];
  EXPECT_EQ(rows, QStringList({"2nd Segment", "Level Off Altitude", "T/O Attitude", "Max Wgt Final Seg"}));
  key(kRoadNext);
  EXPECT_TRUE(isShown(results().PerfFrame));
}

// A damaged directory is named once as the page opens; each Next after says
// only that it is damaged, never naming the file again.
TEST_F(NoRowsOnCopies, ADamagedDirectoryIsNamedOnceAndEachNextSaysWhy) {
  ASSERT_NO_FATAL_FAILURE(restartWith("XEVCharts_XJ100.qtz", QByteArray("\"0x00000000\",\"0x0000\",\"junk\"\r\n")));
  selectAircraft("N303XJ");
  ASSERT_NO_FATAL_FAILURE(toDeparture(false));
  key(kRoadNext);
  ASSERT_TRUE(isShown(form->performance->configurationPage->Main));
  ASSERT_EQ(messages.texts().filter("XEVCharts_XJ100.qtz").size(), 1) << messages.texts().join(" | ").toStdString();
  nextSays("No chart for N303XJ: its chart directory is damaged; select another aircraft.");
}

// Without a chart directory, Next on the departure page and the main menu's
// "Performance" key say so, and the page in front stays; another aircraft's
// directory opens the configuration as before.
TEST_F(NoRowsOnCopies, AnAircraftWithoutADirectoryIsToldSo) {
  ASSERT_NO_FATAL_FAILURE(restartWith("XEVCharts_XT200.qtz", std::nullopt));
  selectAircraft("N202XT");
  const QString said = QStringLiteral("No chart for N202XT: its chart directory \"XEVCharts_XT200.qtz\" or "
                                      "\"XEVCharts.qtz\" is not in %1; select another aircraft.")
                           .arg(QDir::toNativeSeparators(form->files.folders.ACFolder));
  ASSERT_NO_FATAL_FAILURE(toDeparture(false));
  messages.shown.clear();
  key(kRoadNext);
  EXPECT_EQ(messages.texts(), QStringList({said}));
  EXPECT_TRUE(isShown(form->performance->departurePage->Departure)) << "the page stays";
  key(kRoadMain);
  messages.shown.clear();
  click(form->AccessButton11);
  EXPECT_EQ(messages.texts(), QStringList({said}));
  EXPECT_TRUE(isShown(form->NewFirstFrame));

  selectAircraft("N101XJ");
  messages.shown.clear();
  click(form->AccessButton11);
  EXPECT_EQ(messages.texts(), QStringList{});
  EXPECT_TRUE(isShown(form->performance->configurationPage->Main));
}

// Next is lit on the airport list, which lies over the field conditions it
// was opened from: it goes on to the departure page as the field
// conditions' Next does, the list left without its runway accepted, and
// Back finds the field conditions as they were, open to the crew's hands.
class AirportList : public LoadingRoad {};

TEST_F(AirportList, NextGoesOnToTheDeparturePage) {
  toMainMenu();
  click(form->AccessButton10);
  WeatherPage& weather = *form->performance->weatherPage;
  typeOver(weather.RLength, "6500");
  key(kNavKeyRwy);
  AirportSelectPage& airport = *form->performance->airportSelectPage;
  ASSERT_TRUE(isShown(airport.AirportSelect));
  ASSERT_TRUE(lit(kRoadNext));
  messages.shown.clear();
  key(kRoadNext);
  EXPECT_EQ(messages.texts(), QStringList{});
  EXPECT_TRUE(isShown(form->performance->departurePage->Departure));
  EXPECT_FALSE(isShown(airport.AirportSelect));
  key(kRoadBack);
  ASSERT_TRUE(isShown(weather.FirstFrame));
  EXPECT_TRUE(weather.FirstFrame->isEnabled());
  EXPECT_EQ(weather.RLength->text(), "6500");
}

}  // namespace
}  // namespace xev::testing
