// The demo aircraft tried as a crew would on the tankering page: the program
// starts on the demo data, the Tankering key opens the page, prices, rebate,
// flight time and weight are typed, a Mach and flight level picked, Calc
// shows the table, Back puts it away, a changed price and Calc again; on
// the jet and on the turboprop, each from its own fuel flow.
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "ui/forecolor.h"
#include "weightbalance/weightbalancefeature.h"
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
  QString cell(int r, int c) { return form->weightBalance->tankeringPage->GridTankered->TextMatrix(r, c); }
  // The first aircraft of the list of type `type` made the current one.
  void makeCurrent(const QString& type) {
    for (int i = kMaxAircraft - 1; i >= 0; --i)
      if (form->st.aircraft.ACType[std::size_t(i)] == type) form->st.aircraft.CurrentAC = i;
    ASSERT_EQ(form->st.aircraft.currentType(), type);
  }
  // Prices, rebate and flight time typed into their boxes.
  void typeTheTrip(TankeringPage& t) {
    QTest::keyClicks(t.DepartPrice, "4.10");
    QTest::keyClicks(t.ArrivePrice, "5.85");
    QTest::keyClicks(t.RebateDollars, "0.10");
    QTest::keyClicks(t.RebateGal, "300");
    QTest::keyClicks(t.FlightTime, "2.5");
  }
  bool gridShown() { return isShown(form->weightBalance->tankeringPage->GridTankered); }
  void press(int key) { form->NavButton_Click(key); }
};

constexpr int kBack = 7, kCalc = 8;

TEST_F(TankeringDemo, PricesTimeWeightMachAndLevelThenCalcBackAndCalcAgain) {
  Form1& f = start();
  ASSERT_EQ(f.st.aircraft.currentType(), "XJ100");
  f.Button1946->click();
  TankeringPage& t = *f.weightBalance->tankeringPage;
  ASSERT_TRUE(isShown(t.Tankering));
  ASSERT_EQ(t.Mach->count(), 2);
  EXPECT_EQ(t.FlightLevel->currentText(), "FL330");

  typeTheTrip(t);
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

// N202XT, the demo's XT200, at M.45 and FL200 in normal ISA: 1000 lb/h at
// 12500 lb. 100 gallons more (670 lb) give 1027 lb/h, so 2.5 hours burn
// 27 x 2.5 / 6.7 = 10.07 gallons more: all of it bought at departure costs
// 110.07 x 4.10 = $451.31 against $585.00 at the destination, a saving of
// $133.69. At 300 gallons (the rebate's 300 earned, $30) 1080 lb/h: tanker
// 329.85 gallons for $1352.39 against $1725.00. From 400 gallons the weight
// lies beyond the table's 15000 lb and the rows buy at the destination.
TEST_F(TankeringDemo, TheTurbopropsTableFromItsOwnFuelFlow) {
  Form1& f = start();
  makeCurrent("XT200");  // N202XT
  f.Button1946->click();
  TankeringPage& t = *f.weightBalance->tankeringPage;
  ASSERT_TRUE(isShown(t.Tankering)) << messages.texts().join('\n').toStdString();
  ASSERT_EQ(t.Mach->count(), 2);
  EXPECT_EQ(t.Mach->currentText(), "M.45");
  EXPECT_EQ(t.FlightLevel->currentText(), "FL200");
  typeTheTrip(t);
  QTest::keyClicks(t.MTOW, "12500");
  press(kCalc);
  ASSERT_TRUE(gridShown()) << t.TankerMessage->text().toStdString();
  const QStringList row1 = {"100", "110", "", "$133.69"};
  const QStringList row2 = {"200", "220", "", "$267.39"};
  const QStringList row3 = {"300", "330", "", "$372.61"};
  for (const auto& [r, want] : {std::pair{1, row1}, std::pair{2, row2}, std::pair{3, row3}})
    for (int c = 0; c < 4; ++c) EXPECT_EQ(cell(r, c), want[c]) << r << "," << c;
  for (int r = 4; r <= 29; ++r) {
    EXPECT_EQ(cell(r, 1), "") << r;
    EXPECT_EQ(cell(r, 2), QString::number(100 * r)) << r;
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TankeringDemo, AircraftWithoutFuelFlowDataSaysSo) {
  // N202XT with its Mach index taken away.
  QFile::remove(programFile("XT200_FFindex.qtz"));
  Form1& f = start();
  makeCurrent("XT200");
  f.Button1946->click();
  EXPECT_FALSE(isShown(f.weightBalance->tankeringPage->Tankering));
  EXPECT_EQ(messages.texts().value(0), "No fuel-flow data for this aircraft: XT200_FFindex.qtz is missing");
}

}  // namespace
}  // namespace xev
