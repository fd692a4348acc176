// The demo aircraft tried as a crew would: the program starts on the demo
// data, "Field Conditions" opens the weather page, the weather is typed,
// Next goes to the departure page and on to "Configuration", which lists and
// ticks the demo charts for a takeoff and, after two presses of the segment
// key, for a landing; Next there builds the engine's rows from them.
#include <QDir>
#include <QTest>

#include "app/departurepage.h"
#include "app/startupfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/weatherpage.h"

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

  // Next on the departure page: the environment step and "Configuration"
  // alone on the screen, as the Next key's own step will do.
  void nextToConfiguration() {
    ASSERT_TRUE(form->weatherPage->ShowMain());
    form->Framesoff();
    form->showAtPagePosition(form->configurationPage->Main);
  }
};

TEST_F(DemoRoad, FieldConditionsWeatherThenConfigurationForTakeoffAndLanding) {
  Form1& f = start();
  ASSERT_EQ(f.st.aircraft.currentType(), "XJ100");
  // Start-up selected the charts already, unticked while the page is hidden.
  EXPECT_EQ(f.st.perf.config.ChartTitle[1], "T/O Distance");

  f.AccessButton10->click();
  WeatherPage& w = *f.weatherPage;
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
  EXPECT_EQ(w.Barometric->text(), "30.04");

  f.NavButton_Click(13);  // Next: the departure page
  DeparturePage& d = *f.departurePage;
  ASSERT_TRUE(isShown(d.Departure));
  QTest::keyClicks(d.FtNMGradient, "200");
  EXPECT_EQ(d.RequiredGradient->text(), "2.5");

  nextToConfiguration();
  ConfigurationPage& c = *f.configurationPage;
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
  EXPECT_FLOAT_EQ(env.RwySlope, 0.5f);
  EXPECT_EQ(env.RwyLength, 6500);
  EXPECT_EQ(f.st.shell.NavCodeString, "A1B1B7");

  f.NavButton_Click(13);  // Next: the engine builds its rows from the ticked charts
  EXPECT_GT(f.st.perf.rows.RowCount, 0);
  EXPECT_EQ(f.st.perf.rows.RowName[1], "T/O Distance");

  f.NavButton_Click(7);  // Back to the departure page
  ASSERT_TRUE(isShown(d.Departure));
  nextToConfiguration();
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
}

}  // namespace
}  // namespace xev
