// The tankering table from the keys alone on the demo XJ100: the main
// menu's Tankering button, the prices, flight time and takeoff weight typed
// into their boxes, the Mach and flight level chosen with the arrow keys,
// the Calc key. The rows are worked out by hand from the demo fuel flows
// (scripts/gen_demo_fuelflow.py): at M.74 FL390 and standard temperature
// the flow is 1458 lb/h + 0.055 lb/h per pound above 10000 lb.
#include <QDir>
#include <QPushButton>

#include "app/crewkeys.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/startupfixture.h"
#include "weightbalance/tankeringpage.h"

namespace xev {
namespace {

using testing::clickNavKey;
using testing::typeInto;

constexpr int kTankCalcKey = 8;

class TankeringFromKeys : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    const QDir demo(testpaths::demoDir());
    for (const QString& name : demo.entryList(QDir::Files)) copyDemo(name);
  }
  QString tankCell(int r, int c) { return form->weightBalance->tankeringPage->GridTankered->TextMatrix(r, c); }
};

// $4.10 a gallon at departure, $5.85 at the destination, no rebate, 2.5 h,
// 12000 lb: carrying G = 100 r gallons (6.7 lb each) adds 0.055 x 670 r lb/h
// of flow, which burns 36.85 r x 2.5 / 6.7 = 13.75 r gallons more; all of
// it bought at departure costs (113.75 r) x 4.10, against 100 r x 5.85 at
// the destination: tanker 113.75 r gallons and save 118.625 r dollars. From
// row 8 on, 12000 lb + 5360 lb lies beyond the table's 17000 lb: buy there.
// The flows are looked up in whole pounds an hour, so a row may be off by
// up to half a pound an hour: a fifth of a gallon, under a dollar.
TEST_F(TankeringFromKeys, TheRowsWorkedOutByHand) {
  Form1& f = start();
  testing::activate(f);
  ASSERT_EQ(f.st.aircraft.currentType(), "XJ100");
  testing::clickOn(f.Button1946);
  TankeringPage& t = *f.weightBalance->tankeringPage;
  ASSERT_TRUE(isShown(t.Tankering));
  typeInto(t.DepartPrice, "4.10");
  typeInto(t.ArrivePrice, "5.85");
  typeInto(t.FlightTime, "2.5");
  typeInto(t.MTOW, "12000");
  QTest::keyClick(t.Mach, Qt::Key_Down);
  ASSERT_EQ(t.Mach->currentText(), "M.74");
  ASSERT_EQ(t.FlightLevel->currentText(), "FL350");
  QTest::keyClick(t.FlightLevel, Qt::Key_Down);
  ASSERT_EQ(t.FlightLevel->currentText(), "FL390");
  EXPECT_EQ(t.CruiseTemp->currentText(), "Normal ISA");

  clickNavKey(f, kTankCalcKey);
  ASSERT_TRUE(isShown(t.GridTankered)) << t.TankerMessage->text().toStdString();
  for (int r = 1; r <= 7; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(tankCell(r, 0).trimmed(), QString::number(100 * r));
    EXPECT_NEAR(Val(tankCell(r, 1)), 113.75 * r, 1);
    EXPECT_EQ(tankCell(r, 2), "");
    ASSERT_TRUE(tankCell(r, 3).startsWith("$")) << tankCell(r, 3).toStdString();
    EXPECT_NEAR(Val(tankCell(r, 3).mid(1)), 118.625 * r, 1);
  }
  for (int r = 8; r <= 29; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(tankCell(r, 1), "");
    EXPECT_EQ(tankCell(r, 2), QString::number(100 * r));
  }
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  testing::saveScreenshot(&f, "tankering-from-keys.png");
}

}  // namespace
}  // namespace xev
