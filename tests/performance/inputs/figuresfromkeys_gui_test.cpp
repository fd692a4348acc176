// A takeoff and a landing on the demo XJ100 from the keys alone: the main
// menu's "Field Conditions", the weather typed on the on-screen keypad with
// ENTER between the boxes, Next to the departure page and "Configuration",
// Next to the inputs page, the weight typed after CLR, Next to the results.
// The inputs page shows the calm wind and the level runway as empty boxes,
// and the crew leaves them so.
// The figures on the results page are worked out by hand from the demo
// charts (scripts/gen_demo_charts.py): sea level at the standard altimeter
// setting, a pressure altitude of -7 ft by the altimeter formula (the page
// shows "-7."), read 7/2000 of the way from the charts' 0 ft curves to their
// -2000 ft ones, each curve value kept to one decimal; 15 C (no ISA
// deviation), calm wind, level runway, 14000 lb takeoff (the charts'
// reference weight), 13000 lb landing (the landing charts' reference weight).
#include <QDir>

#include "app/crewkeys.h"
#include "performance/inputs/perfresultspage.h"
#include "app/startupfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"

namespace xev {
namespace {

using testing::clickKeypad;
using testing::clickNavKey;
using testing::clickOn;

constexpr int kFigMain = 0, kFigBack = 7, kFigNext = 13, kFigEnter = 14;
constexpr int kFigUpperSide = 0, kFigLowerSide = 5;

class FiguresFromKeys : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    const QDir demo(testpaths::demoDir());
    for (const QString& name : demo.entryList(QDir::Files)) copyDemo(name);
  }
  void entry(Form1& f, const QString& text) {
    clickKeypad(f, text);
    clickNavKey(f, kFigEnter);
  }
  // "value unit" of the first row of the results page whose name starts
  // with `name` (a row's name can carry its maximum weight, as in
  // "T/O Dist(16422 max)").
  QString shown(Form1& f, const QString& name) {
    FlexGrid& g = *f.performance->perfResultsPage->PerformGrid;
    for (int r = 0; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 0).startsWith(name)) return g.TextMatrix(r, 1).trimmed() + " " + g.TextMatrix(r, 2).trimmed();
    return "<no row " + name + ">";
  }
  // The text of the named parameter's box on the inputs page.
  void expectBoxText(Form1& f, const QString& name, const QString& text) {
    for (int i = 0; i < kInputRows; ++i)
      if (f.st.perf.params.ParamName[std::size_t(i)] == name) {
        EXPECT_EQ(f.performance->perfInputsPage->TCondition[std::size_t(i)]->text(), text) << name.toStdString();
        return;
      }
    ADD_FAILURE() << "no box " << name.toStdString();
  }
  // On the inputs page: the box of the named parameter clicked (the side
  // keys page to it when it is on the other page), its text taken away with
  // End and Backspace, the value typed on the keypad.
  void typeParameter(Form1& f, const QString& name, const QString& value) {
    PerfInputsPage& p = *f.performance->perfInputsPage;
    ASSERT_TRUE(isShown(p.Chart4Frame));
    int slot = -1;
    for (int i = 0; i < kInputRows; ++i)
      if (f.st.perf.params.ParamName[std::size_t(i)] == name) slot = i;
    ASSERT_GE(slot, 0) << name.toStdString();
    QLineEdit* box = p.TCondition[std::size_t(slot)];
    if (!isShown(box)) clickOn(f.RightSide[kFigLowerSide]);
    if (!isShown(box)) clickOn(f.RightSide[kFigUpperSide]);
    ASSERT_TRUE(isShown(box)) << name.toStdString();
    clickOn(box);
    QTest::keyClick(box, Qt::Key_End);
    while (!box->text().isEmpty()) {
      const QString before = box->text();
      QTest::keyClick(box, Qt::Key_Backspace);
      ASSERT_NE(box->text(), before) << name.toStdString();
    }
    clickKeypad(f, value);
    EXPECT_EQ(box->text(), value) << name.toStdString();
  }
};

TEST_F(FiguresFromKeys, TakeoffAndLandingFiguresOnTheResultsPage) {
  Form1& f = start();
  testing::activate(f);
  ASSERT_EQ(f.st.aircraft.currentType(), "XJ100");
  clickOn(f.AccessButton10);
  WeatherPage& w = *f.performance->weatherPage;
  ASSERT_TRUE(isShown(w.FirstFrame));
  for (const char* typed : {"240", "0", "15", "5", "2992", "0", "0", "6500"}) entry(f, typed);
  clickKeypad(f, "24");
  EXPECT_EQ(w.OAT->text(), "15");
  EXPECT_EQ(w.Barometric->text(), "29.92");
  EXPECT_EQ(w.RNumber->text(), "24");

  clickNavKey(f, kFigNext);  // the departure page
  clickNavKey(f, kFigNext);  // "Configuration"
  ConfigurationPage& c = *f.performance->configurationPage;
  ASSERT_TRUE(isShown(c.Main));
  EXPECT_EQ(c.Seg[0]->text(), "Takeoff");
  clickNavKey(f, kFigNext);
  // The calm wind and the level runway given on the keypad show as the 0
  // they are.
  expectBoxText(f, "Wind Component", "0");
  expectBoxText(f, "Runway Slope", "0");
  ASSERT_NO_FATAL_FAILURE(typeParameter(f, "Gross Weight", "14000"));
  clickNavKey(f, kFigNext);
  ASSERT_TRUE(isShown(f.performance->perfResultsPage->PerfFrame));
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  expectBoxText(f, "Pressure Altitude", "-7.");
  // 3000 ft x (14000 / 14000)^2 x the field factors of 0 ft and ISA (1),
  // no wind, no slope; at -2000 ft 3000 x 0.876 x 0.982 = 2580.7 ft:
  // 3000 - 7 / 2000 x 419.3 = 2998.5 ft. Accel-go 3000 ft and 2557.8 ft
  // (0.87 x 0.98): 2998.5 ft. The balanced field 3300 ft and 2835.3 ft
  // (0.876 x 0.9808): 3298.4 ft.
  EXPECT_EQ(shown(f, "T/O Dist"), "2999 FT");
  EXPECT_EQ(shown(f, "Accel-Go"), "2999 FT");
  EXPECT_EQ(shown(f, "BFL"), "3298 FT");
  // 98, 103 and 112 kt x sqrt(14000 / 14000) x (1 + 0 ft), 7 ft lower
  // taking less than 0.01 kt off.
  EXPECT_EQ(shown(f, "V1"), "98 KTS");
  EXPECT_EQ(shown(f, "Vr"), "103 KTS");
  EXPECT_EQ(shown(f, "V2"), "112 KTS");
  // 9 deg + 2.5 x (14000 / 14000 - 1) - 0.05 x 0.
  EXPECT_EQ(shown(f, "T/O Attitude"), "9.0 DEG");
  // 9.5 / 1 - 4 at ISA; the OAT between the chart's 10 and 20 C curves
  // takes 0.015 off (their quadratic term), 5.485 %.
  EXPECT_EQ(shown(f, "2nd Segment"), "5.5 %");
  testing::saveScreenshot(&f, "figures-takeoff.png");

  clickNavKey(f, kFigBack);  // the inputs page
  clickNavKey(f, kFigBack);  // "Configuration"
  ASSERT_TRUE(isShown(c.Main));
  clickOn(c.Seg[0]);  // InFlight
  clickOn(c.Seg[0]);  // Landing
  EXPECT_EQ(c.Seg[0]->text(), "Landing");
  clickNavKey(f, kFigNext);
  expectBoxText(f, "Wind Component", "0");
  ASSERT_NO_FATAL_FAILURE(typeParameter(f, "Landing Weight", "13000"));
  clickNavKey(f, kFigNext);
  ASSERT_TRUE(isShown(f.performance->perfResultsPage->PerfFrame));
  // 2400 ft x the field factors (1) x (0.4 + 0.6 x 13000 / 13000), no wind;
  // at -2000 ft 2400 x 0.9348 x 0.99 = 2221.1 ft: 2400 - 7 / 2000 x 178.9 =
  // 2399.4 ft.
  EXPECT_EQ(shown(f, "Landing Distance"), "2399 FT");
  // 104 kt x sqrt(13000 / 13000) x (1 + 0 ft).
  EXPECT_EQ(shown(f, "Vref"), "104 KTS");
  // 8.5 / 1 - 3, less 0.0125 between the 10 and 20 C curves: 5.4875 %.
  EXPECT_EQ(shown(f, "Land Climb Grad"), "5.5 %");
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  testing::saveScreenshot(&f, "figures-landing.png");

  clickNavKey(f, kFigMain);
  EXPECT_TRUE(isShown(f.NewFirstFrame));
}

}  // namespace
}  // namespace xev
