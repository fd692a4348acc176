// The demo aircraft tried as a crew would on the tankering page: the program
// starts on the demo data, the Tankering key opens the page, prices, rebate,
// flight time and weight are typed, a Mach and flight level picked, Calc
// shows the table, Back puts it away, a changed price and Calc again.
#include <QDir>
#include <QTest>

#include "app/forecolor.h"
#include "app/startupfixture.h"
#include "weightbalance/tankeringpage.h"

namespace xev {
namespace {

class TankeringDemo : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    const QDir demo(testpaths::demoDir());
    for (const QString& name : demo.entryList(QDir::Files)) copyDemo(name);
  }
  QString cell(int r, int c) { return form->tankeringPage->GridTankered->TextMatrix(r, c); }
  bool gridShown() { return isShown(form->tankeringPage->GridTankered); }
  void press(int key) { form->NavButton_Click(key); }
};

constexpr int kBack = 7, kCalc = 8;

TEST_F(TankeringDemo, PricesTimeWeightMachAndLevelThenCalcBackAndCalcAgain) {
  Form1& f = start();
  ASSERT_EQ(f.st.aircraft.currentType(), "XJ100");
  f.Button1946->click();
  TankeringPage& t = *f.tankeringPage;
  ASSERT_TRUE(isShown(t.Tankering));
  ASSERT_EQ(t.Mach->count(), 2);
  EXPECT_EQ(t.FlightLevel->currentText(), "FL330");

  QTest::keyClicks(t.DepartPrice, "4.10");
  QTest::keyClicks(t.ArrivePrice, "5.85");
  QTest::keyClicks(t.RebateDollars, "0.10");
  QTest::keyClicks(t.RebateGal, "300");
  QTest::keyClicks(t.FlightTime, "2.5");
  EXPECT_EQ(foreColor(f.NavButton[kCalc]), kVbWindowText);
  QTest::keyClicks(t.MTOW, "12500");
  EXPECT_EQ(foreColor(f.NavButton[kCalc]), kVbYellow);
  t.Mach->setCurrentIndex(1);
  emit t.Mach->activated(1);
  ASSERT_EQ(t.FlightLevel->count(), 3);
  t.FlightLevel->setCurrentIndex(1);
  EXPECT_EQ(t.FlightLevel->currentText(), "FL390");

  press(kCalc);
  ASSERT_TRUE(gridShown()) << t.TankerMessage->text().toStdString();
  // The demo table reaches 17000 lb: up to 671 gallons can be carried from
  // 12500 lb, and fuel is dearer at the destination, so those rows tanker.
  for (int r = 1; r <= 6; ++r) {
    EXPECT_GT(Val(cell(r, 1)), 100.0 * r) << r;
    EXPECT_EQ(cell(r, 2), "") << r;
    EXPECT_TRUE(cell(r, 3).startsWith("$")) << r;
    EXPECT_GT(Val(cell(r, 3).mid(1)), 0) << r;
  }
  for (int r = 7; r <= 29; ++r) {
    EXPECT_EQ(cell(r, 1), "") << r;
    EXPECT_EQ(cell(r, 2), QString::number(100 * r)) << r;
  }

  press(kBack);
  EXPECT_FALSE(gridShown());
  t.ArrivePrice->selectAll();
  QTest::keyClicks(t.ArrivePrice, "3.00");
  press(kCalc);
  ASSERT_TRUE(gridShown());
  // Cheaper at the destination: every row buys there.
  for (int r = 1; r <= 29; ++r) EXPECT_EQ(cell(r, 1), "") << r;
  EXPECT_EQ(cell(1, 2), "100");
}

TEST_F(TankeringDemo, AircraftWithoutFuelFlowDataSaysSo) {
  Form1& f = start();
  // N202XT, an XT200 without fuel-flow files.
  for (int i = 0; i < kMaxAircraft; ++i)
    if (f.st.aircraft.ACType[std::size_t(i)] == "XT200") f.st.aircraft.CurrentAC = i;
  ASSERT_EQ(f.st.aircraft.currentType(), "XT200");
  f.Button1946->click();
  EXPECT_FALSE(isShown(f.tankeringPage->Tankering));
  EXPECT_EQ(messages.texts().value(0), "No fuel-flow data for this aircraft: XT200_FFindex.qtz is missing");
}

}  // namespace
}  // namespace xev
