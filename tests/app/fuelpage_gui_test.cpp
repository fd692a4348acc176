// The fuel loading page on the demo, through the window: the weights it
// offers after a takeoff computation on each demo aircraft (weights only,
// never a gradient), and the crew's entries on it as typed: a refused entry
// is never read by a later computation, and nothing is planned before a
// weight is chosen.
#include <QRegularExpression>

#include "app/loadingroad.h"
#include "weightbalance/uplift.h"
#include "weightbalance/weightbalancefeature.h"

namespace xev::testing {
namespace {

class FuelPage : public LoadingRoad {
 protected:
  FuelCalcPage& fuel() { return *form->weightBalance->fuelCalcPage; }
  QStringList offered() {
    QStringList out;
    for (int i = 0; i < fuel().Combo1->count(); ++i) out << fuel().Combo1->itemText(i);
    return out;
  }
  // The results grid's "Max W" rows that are weights (Lbs or KG), or that
  // are not.
  QStringList maxRows(bool weights) {
    QStringList out;
    FlexGrid& g = *results().PerformGrid;
    for (int r = 0; r < g.Rows(); ++r) {
      const QString unit = g.TextMatrix(r, 2).trimmed().toUpper();
      if (g.TextMatrix(r, 0).contains("Max W") && (unit == "LBS" || unit == "KG") == weights) out << g.TextMatrix(r, 0);
    }
    return out;
  }
};

// Every demo aircraft's takeoff offers its maximum takeoff weight, each
// maximum weight computed and the gross weight the inputs held, every one
// a weight of this aircraft; "Max Wgt Final Seg" (a gradient in %) is none.
TEST_F(FuelPage, OffersWeightsOnlyOnEveryDemoAircraft) {
  bool first = true;
  QStringList gradients;
  for (const char* aircraft : {"N101XJ", "N202XT", "N303XJ"}) {
    SCOPED_TRACE(aircraft);
    selectAircraft(aircraft);
    // The field's conditions typed once; the next aircraft computes on them.
    if (first)
      takeoffResults();
    else
      performanceAgain();
    first = false;
    const QStringList rows = maxRows(true);
    gradients << maxRows(false);
    key(kRoadCalc);
    ASSERT_TRUE(isShown(fuel().FuelCalc));
    const QStringList items = offered();
    ASSERT_FALSE(items.isEmpty());
    const double basic = form->st.wb.stations.StaWgt[21].toDouble();
    static const QRegularExpression item(QStringLiteral("^(\\d+) - (.+)$"));
    QStringList named;
    for (const QString& i : items) {
      const QRegularExpressionMatch m = item.match(i.simplified());
      ASSERT_TRUE(m.hasMatch()) << i.toStdString();
      EXPECT_GT(m.captured(1).toDouble(), basic) << "no weight of this aircraft: " << i.toStdString();
      EXPECT_FALSE(i.contains("Final Seg")) << i.toStdString();
      named << m.captured(2);
    }
    EXPECT_EQ(named.front(), "MGTOW");
    EXPECT_EQ(named.back(), "User Entered");
    EXPECT_EQ(named.mid(1, named.size() - 2), rows);
    // Picking each item chooses its weight.
    for (int i = 0; i < items.size(); ++i) {
      fuel().Combo1->setCurrentIndex(i);
      emit fuel().Combo1->activated(i);
      EXPECT_EQ(QString::number(fuel().FuelCalcWeight), items[i].section(' ', 0, 0)) << items[i].toStdString();
      EXPECT_FALSE(fuel().Text10[1]->text().isEmpty());
    }
    key(kRoadBack);
  }
  // The demo computes such a row, and it was never offered.
  EXPECT_TRUE(gradients.contains("Max Wgt Final Seg")) << gradients.join(", ").toStdString();
}

// Typed as the crew types it: "-500" in Lbs in Tank is refused and named; a
// desired 1200 lb typed afterwards gives no gallons from it, nor does the
// plan, until the tank's box is mended; 999999 in the tank the same.
TEST_F(FuelPage, ARefusedInTankEntryIsNeverReadByALaterComputation) {
  selectAircraft("N303XJ");
  weightAndBalance(n303xjTrip());
  takeoffResults();
  key(kRoadCalc);
  for (const char* refused : {"-500", "999999"}) {
    SCOPED_TRACE(refused);
    typeOver(fuel().Text12[0], refused);
    const QString why = fuel().FuelMessage->text();
    EXPECT_TRUE(why.startsWith(QStringLiteral("Wing Tanks Lbs in Tank \"") + refused)) << why.toStdString();
    typeOver(fuel().Text11[0], "1200");
    EXPECT_EQ(form->st.wb.stations.StaWgt[11], "1200");
    EXPECT_EQ(fuel().Text13[0]->text(), "") << "gallons read from the refused weight in the tank";
    EXPECT_EQ(fuel().FuelMessage->text(), why);
    typeOver(fuel().Text12[0], "0");
    EXPECT_EQ(fuel().Text13[0]->text(), "179");  // 1200 lb / 6.7 lb per gallon
    EXPECT_EQ(fuel().FuelMessage->text(), "");
  }
  // A desired load beyond the 4000-lb wing tanks: named, red, no gallons,
  // and the tank keeps the crew's load from before the entry (not the 999
  // its keys made on the way).
  typeOver(fuel().Text11[0], "999999");
  EXPECT_EQ(fuel().Text11[0]->text(), "999999");
  EXPECT_EQ(foreColor(fuel().Text11[0]), kLoadOverLimitColor);
  EXPECT_EQ(fuel().Text13[0]->text(), "");
  EXPECT_EQ(fuel().FuelMessage->text(),
            "Wing Tanks Desired Lbs \"999999\" is more than the tank holds (4000 lb): the tank keeps 1200 lb.");
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "1200");
}

// Bags and passengers typed before a weight is chosen plan nothing; beyond
// what N303XJ can carry (16500 - 10520 = 5980 lb) they are named.
TEST_F(FuelPage, BagPaxBeforeAWeightAndBeyondWhatTheAircraftCarries) {
  selectAircraft("N303XJ");
  weightAndBalance(n303xjTrip());
  takeoffResults();
  key(kRoadCalc);
  const StationTable before = form->st.wb.stations;
  typeOver(fuel().Text10[0], "500");
  EXPECT_EQ(fuel().Text10[1]->text(), "");
  EXPECT_EQ(fuel().FuelMessage->text(), "Select or type the Max T/O Wgt first: the available fuel is computed from it.");
  EXPECT_EQ(form->st.wb.stations.StaWgt, before.StaWgt);
  typeOver(fuel().Text10[0], "5981");
  EXPECT_EQ(fuel().FuelMessage->text(),
            "Bag/Pax Wgt \"5981\" is more than the aircraft can carry (5980 lb: maximum takeoff weight less basic "
            "weight).");
  EXPECT_EQ(fuel().Text10[1]->text(), "");
  pickFuelWeight("16500");
  EXPECT_EQ(fuel().FuelCalcWeight, 16500);
  EXPECT_EQ(fuel().Text10[1]->text(), "") << "nothing planned beside a refused Bag/Pax weight";
  EXPECT_EQ(form->st.wb.stations.StaWgt, before.StaWgt);
  typeOver(fuel().Text10[0], "5980");
  // 16500 - (10520 + 190 pilot) - 5980 lb: none left for fuel.
  EXPECT_EQ(fuel().Text10[1]->text(), "-190");
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "0");
  typeOver(fuel().Text10[0], "700");
  EXPECT_EQ(fuel().Text10[1]->text(), "5090");
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "4000");
  EXPECT_EQ(form->st.wb.stations.StaWgt[12], "1090");
}

// A desired load beyond the tank gives back the crew's load. N303XJ with
// 1300 lb desired in the wing tanks (takeoff weight 13720 lb) computed;
// then the desired box selected and 9000 typed on the keyboard: its keys
// 9, 90 and 900 were each a load of the tank on the way, and the refused
// 9000 leaves the tank at the 1300 lb it held when the box was selected,
// named; the figures of 13720 lb stay current. A load within the tank
// still follows each key.
TEST_F(FuelPage, ADesiredLoadBeyondTheTankGivesBackTheLoadTheTankHeld) {
  selectAircraft("N303XJ");
  weightAndBalance(n303xjTrip());
  takeoffResults();
  key(kRoadCalc);
  typeOver(fuel().Text11[0], "1300");
  ASSERT_EQ(form->st.wb.loading.value[7], "13720");
  key(kRoadBack);  // the results
  key(kRoadBack);  // the inputs page, offered 13720
  key(kRoadNext);
  ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
  ASSERT_EQ(grossWeightBox(), "13720");
  ASSERT_EQ(results().currencyText(), "");
  const QString computedV1 = gridValue("V1");

  key(kRoadCalc);
  typeOver(fuel().Text11[0], "9000");
  EXPECT_EQ(fuel().Text11[0]->text(), "9000");
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "1300");
  EXPECT_EQ(form->st.wb.loading.value[7], "13720");
  EXPECT_EQ(fuel().FuelMessage->text(),
            "Wing Tanks Desired Lbs \"9000\" is more than the tank holds (4000 lb): the tank keeps 1300 lb.");
  key(kRoadBack);
  ASSERT_TRUE(isShown(results().PerfFrame));
  EXPECT_EQ(results().currencyText(), "");
  EXPECT_EQ(perfAlertLine(), "");
  EXPECT_EQ(gridValue("V1"), computedV1);

  // Within the tank, each key is a load; beyond it, the load before the
  // entry comes back again.
  key(kRoadCalc);
  click(fuel().Text11[0]);
  fuel().Text11[0]->selectAll();
  QTest::keyClicks(fuel().Text11[0], "25");
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "25");
  QTest::keyClicks(fuel().Text11[0], "00");
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "2500");
  QTest::keyClicks(fuel().Text11[0], "0");
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "1300");
  EXPECT_TRUE(fuel().FuelMessage->text().endsWith("the tank keeps 1300 lb.")) << fuel().FuelMessage->text().toStdString();
  QTest::keyClick(fuel().Text11[0], Qt::Key_Backspace);
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "2500");
  EXPECT_EQ(fuel().FuelMessage->text(), "");
}

}  // namespace
}  // namespace xev::testing
