// The demo aircraft tried as a crew would: the program starts on the demo
// data, "Field Conditions" opens the weather page, the weather is typed,
// Next goes to the departure page and on to "Configuration", which lists and
// ticks the demo charts for a takeoff and, after two presses of the segment
// key, for a landing; Next there builds the inputs page, paged down and up,
// and Next computes the results, which are those the engine gives for the
// same inputs handed to it directly.
#include <QDir>
#include <QTest>

#include "performance/inputs/departurepage.h"
#include "app/startupfixture.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/engine/calcperf.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/optiongroups.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"
#include "app/pagewiring.h"
#include "performance/inputs/windowperfinputs.h"

namespace xev {
namespace {

class DemoRoad : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    const QDir demo(testpaths::demoDir());
    for (const QString& name : demo.entryList(QDir::Files)) copyDemo(name);
  }

  // The charts listed on the page, "+" ticked, "-" listed only.
  QStringList listed() {
    QStringList out;
    const PerfConfiguration& c = form->st.perf.config;
    for (int i = kFirstChartPosition; i <= kLastChartPosition; ++i)
      if (!c.ChartTitle[std::size_t(i)].isEmpty())
        out << (c.ChartTick[std::size_t(i)] == 1 ? "+" : "-") + c.ChartTitle[std::size_t(i)];
    return out;
  }

  // On the inputs page: the weight typed into the box that has the focus,
  // the pages stepped through, then Next. The results grid must hold what
  // the engine computes from the same slots and entries handed to it
  // directly.
  void computeWithWeight(const QString& weight) {
    Form1& f = *form;
    PerfInputsPage& p = *f.performance->perfInputsPage;
    ASSERT_TRUE(isShown(p.Chart4Frame));
    const int slot = f.st.perf.params.GrossWeightSlot >= 0 ? f.st.perf.params.GrossWeightSlot : weightSlot();
    ASSERT_GE(slot, 0);
    QLineEdit* box = p.TCondition[std::size_t(slot)];
    box->clear();
    QTest::keyClicks(box, weight);
    // Every named slot on the pages of the demo charts is shown somewhere:
    // none in slot 8, which no page shows.
    EXPECT_TRUE(f.st.perf.params.ParamName[8].isEmpty()) << f.st.perf.params.ParamName[8].toStdString();
    f.RightSide_Click(5);
    EXPECT_FALSE(isShown(p.LCondition[0]));
    EXPECT_TRUE(isShown(p.LCondition[9]));
    f.RightSide_Click(0);
    EXPECT_TRUE(isShown(box));

    PerfState direct = f.st.perf;
    CalcPerfEntries entries;
    for (int i = 0; i < kInputRows; ++i) {
      const auto s = std::size_t(i);
      const QString& name = direct.params.ParamName[s];
      // The value as the page offers it, in the crew's format.
      const QString offered = numericRow(name, direct.params.ParamValue[s], direct.config.RwyCondIndex, false).text;
      entries.rows[s] = {name, i == slot ? weight : name.isEmpty() ? QString() : offered};
    }
    ResultLines expected;
    CalcPerf(direct, f.files, perfInputs(f), entries, expected);

    f.NavButton_Click(13);
    const PerfResultsPage& results = *f.performance->perfResultsPage;
    ASSERT_TRUE(isShown(results.PerfFrame));
    EXPECT_EQ(f.st.perf.rows.ResultsValid, 1);
    int filled = 0;
    for (int i = 0; i < kResultLines; ++i) {
      const auto s = std::size_t(i);
      EXPECT_EQ(results.PerformGrid->TextMatrix(i, 0), expected[s].name) << i;
      EXPECT_EQ(results.PerformGrid->TextMatrix(i, 1), expected[s].value) << i;
      EXPECT_EQ(results.PerformGrid->TextMatrix(i, 2), expected[s].unit) << i;
      if (!expected[s].value.isEmpty()) ++filled;
    }
    EXPECT_GT(filled, 0);
  }

  int weightSlot() {
    for (int i = 0; i < kInputRows; ++i)
      if (form->st.perf.params.ParamName[std::size_t(i)].contains("Weight")) return i;
    return -1;
  }
};

TEST_F(DemoRoad, FieldConditionsWeatherConfigurationInputsAndResultsForTakeoffAndLanding) {
  Form1& f = start();
  ASSERT_EQ(f.st.aircraft.currentType(), "XJ100");
  // Start-up selected the charts already, unticked while the page is hidden.
  EXPECT_EQ(f.st.perf.config.ChartTitle[1], "T/O Distance");

  f.AccessButton10->click();
  WeatherPage& w = *f.performance->weatherPage;
  ASSERT_TRUE(isShown(w.FirstFrame));
  QTest::keyClicks(w.WindDirection, "240");
  QTest::keyClicks(w.WindSpeed, "12");
  QTest::keyClicks(w.OAT, "22");
  QTest::keyClicks(w.DP, "10");
  w.Barometric->clear();
  QTest::keyClicks(w.Barometric, "3004");
  QTest::keyClicks(w.Elevation, "1200");
  QTest::keyClicks(w.Slope, "0,5");
  QTest::keyClicks(w.RLength, "6500");
  QTest::keyClicks(w.RNumber, "24");
  EXPECT_EQ(w.Barometric->text(), "3004");  // kept as typed until the crew moves on

  f.NavButton_Click(13);  // Next: the departure page
  DeparturePage& d = *f.performance->departurePage;
  ASSERT_TRUE(isShown(d.Departure));
  QTest::keyClicks(d.FtNMGradient, "200");
  EXPECT_EQ(d.RequiredGradient->text(), "2.5");

  f.NavButton_Click(13);  // Next: "Configuration"
  ConfigurationPage& c = *f.performance->configurationPage;
  ASSERT_TRUE(isShown(c.Main));
  EXPECT_EQ(c.Seg[0]->text(), "Takeoff");
  EXPECT_EQ(c.Flap->text(), "Flaps 15");
  EXPECT_EQ(listed(), QStringList({"+T/O Distance", "+Accel-Stop Distance", "+Accel-Go", "+V1", "+Vr", "+V2",
                                   "+2nd Segment", "+T/O Attitude", "+Max Wgt Final Seg", "+BFL", "+Takeoff Path"}));
  const PerfEnvironment& env = f.st.perf.env;
  EXPECT_EQ(env.FieldElev, 1200);
  EXPECT_EQ(env.DPTop, 1500);  // the default height, above this field
  EXPECT_EQ(d.DPtop->text(), "1500");
  EXPECT_FLOAT_EQ(env.ReqGradient, 2.5f);
  EXPECT_FLOAT_EQ(env.Altimeter, 30.04f);
  EXPECT_EQ(w.Barometric->text(), "30.04");
  EXPECT_FLOAT_EQ(env.RwySlope, 0.5f);
  EXPECT_EQ(env.RwyLength, 6500);
  EXPECT_EQ(f.st.shell.NavCodeString, "A1B1B7");

  f.NavButton_Click(13);  // Next: the engine builds its rows, the inputs page shows them
  EXPECT_EQ(f.st.perf.rows.RowName[1], "T/O Distance");
  ASSERT_NO_FATAL_FAILURE(computeWithWeight("16000"));
  const QString shots = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    EXPECT_TRUE(f.grab().save(QDir(shots).filePath("results-takeoff.png")));
  }

  f.NavButton_Click(7);  // Back: the inputs page that gave the results
  ASSERT_TRUE(isShown(f.performance->perfInputsPage->Chart4Frame));
  f.NavButton_Click(7);  // Back: "Configuration"
  ASSERT_TRUE(isShown(c.Main));
  c.Seg[0]->click();
  EXPECT_EQ(c.Seg[0]->text(), "InFlight");
  EXPECT_TRUE(listed().isEmpty());  // the demo aircraft has no in-flight charts
  c.Seg[0]->click();
  EXPECT_EQ(c.Seg[0]->text(), "Landing");
  EXPECT_EQ(c.Flap->text(), "Flaps 35");
  EXPECT_EQ(listed(), QStringList({"+Landing Distance", "+Vref", "+Land Climb Grad"}));
  f.NavButton_Click(13);
  EXPECT_EQ(f.st.perf.rows.RowCount, 3);
  EXPECT_EQ(f.st.perf.rows.RowName[1], "Landing Distance");
  ASSERT_NO_FATAL_FAILURE(computeWithWeight("14500"));
  if (!shots.isEmpty()) {
    EXPECT_TRUE(f.grab().save(QDir(shots).filePath("results-landing.png")));
  }
}

}  // namespace
}  // namespace xev
