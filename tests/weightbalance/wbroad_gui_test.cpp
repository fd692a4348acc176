// The trip weight and balance walked as a crew walks it, in the window, with
// the main menu's W&B key, clicks on the cabin map, the bezel keys and typed
// station weights, to the summary and an en-route burn; every figure the
// crew checks is worked out by hand from the demo N202XT. And the demo
// XJ100, whose wing and fuselage tanks take their moments from their tables,
// on the summary and on the fuel loading page.
#include <QListWidget>
#include <QTest>

#include "performance/inputs/perfresultspage.h"
#include "performance/inputs/weatherpage.h"
#include "weightbalance/weightbalancefeature.h"
#include "performance/engine/slotvalues.h"
#include "support/screenshot.h"
#include "wbwindow.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"
#include "app/pagewiring.h"
#include "performance/inputs/windowperfinputs.h"
#include "app/aircraftselectpage.h"
#include "app/alertpopuppage.h"

namespace xev::testing {
namespace {

constexpr int kMaleKey = 0, kFemaleKey = 1;
constexpr int kRoadCalcKey = 8;

class CrewRoad : public WbWindow {
 protected:
  void startOn(int row) {
    startOnDemoWithEnvelopes(row);
    form->MainMenuAppear();
    messages.shown.clear();
  }
  // A click on a cabin cell, as the crew's finger gives it.
  void clickSeat(int row, int col) {
    FlexGrid& g = *pax().SeatsGrid;
    g.setTopRow(0);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, col)).center());
  }
  void type(QLineEdit* box, const QString& keys) {
    box->setFocus();
    box->setCursorPosition(box->text().size());
    QTest::keyClicks(box, keys);
  }
  WBCalcPage& stationPage() { return *form->weightBalance->wbCalcPage; }
  SummaryControls& summary() { return form->weightBalance->summaryPage->c; }
  SummaryControls& sheet() { return form->weightBalance->summaryPage->Form2->c; }
  QString row(int r) { return summary().Label4[std::size_t(r)]->text(); }
  // N303XJ's wing tanks 2500 lb, its fuselage tank 1200 lb, totalled.
  void loadXJ100Tanks() {
    stations().StaWgt[11] = "2500";
    stations().StaWgt[12] = "1200";
    fCalculatedWgt(*form->weightBalance->wbPages);
    fCalculatedMnt(*form->weightBalance->wbPages);
  }
  QString cg(int index) { return summary().Label5[std::size_t(index)]->text(); }
  // The field the performance is computed for, as the crew gives it: 15 C
  // at sea level (a temperature and an elevation nobody gave stop it).
  void giveTheField() {
    form->performance->weatherPage->OAT->setText("15");
    form->performance->weatherPage->Elevation->setText("0");
  }
};

// N202XT in winter: basic 8200 lb at 251.6 in; pilot and copilot 190 lb at
// 96 in; the flight attendant typed 150 lb at 112 in; two men (205 lb) in
// the club seats at 170 in and a woman (184 lb) at 210 in; 2000 lb in the
// wing tanks at 236 in and 1000 lb in the nacelle tanks at 248.5 in; 50 lb
// of nose baggage at 40 in and 200 lb of aft cargo at 668 in; 150 lb taxi
// fuel; 1500 lb en-route burn.
TEST_F(CrewRoad, FromTheMainMenuToTheSummaryWithTheKeys) {
  startOn(1);
  QTest::mouseClick(form->Button1320, Qt::LeftButton);
  ASSERT_TRUE(isShown(pax().Pax));
  QTest::mouseClick(form->LeftSide[kMaleKey], Qt::LeftButton);
  clickSeat(1, 1);
  clickSeat(1, 3);
  QTest::mouseClick(form->LeftSide[kFemaleKey], Qt::LeftButton);
  clickSeat(3, 1);
  EXPECT_EQ(form->st.wb.pax.PaxCount, 3);
  EXPECT_FLOAT_EQ(form->st.wb.pax.PaxWeight, 594);

  form->NavButton_Click(kNext);  // the person stations
  ASSERT_TRUE(isShown(stationPage().WBCalcFrame));
  EXPECT_EQ(stationPage().lblStaName[3]->text(), "Flight Attendant");
  type(stationPage().txtStaWgt[3], "150");
  // Ramp so far: 8200 + 530 + 594 = 9324 lb; moment 2063120 + 53280 + 108340.
  EXPECT_EQ(stationPage().NewWgt->text(), "9324");

  form->NavButton_Click(kFuel);
  EXPECT_EQ(stationPage().lblStaName[1]->text(), "Wing Tanks");
  type(stationPage().txtStaWgt[1], "2000");
  type(stationPage().txtStaWgt[2], "1000");
  form->NavButton_Click(kBags);
  EXPECT_EQ(stationPage().lblStaName[2]->text(), "Aft Cargo");
  type(stationPage().txtStaWgt[1], "50");
  type(stationPage().txtStaWgt[2], "200");
  // Ramp 12574 lb, moment 3080840 lb-in: CG 245.02 in.
  EXPECT_EQ(stationPage().NewWgt->text(), "12574");
  EXPECT_EQ(stationPage().NewCG->text(), "245.02");

  form->NavButton_Click(kNext);  // the summary
  ASSERT_TRUE(isShown(summary().WBFrame));
  // The box holds its design "0": the crew types over it.
  summary().Text3->selectAll();
  QTest::keyClicks(summary().Text3, "1500");

  const QStringList rows = {"8730", "594", "250", "9574", "3000", "12574", "150", "12424", "", "10924"};
  for (int r = 0; r < 10; ++r) {
    if (r == 8) continue;
    EXPECT_EQ(row(r), rows[r]) << "row " << r;
    EXPECT_EQ(sheet().Label4[std::size_t(r)]->text(), rows[r]) << "load sheet row " << r;
  }
  EXPECT_EQ(summary().Text3->text(), "1500");
  EXPECT_EQ(sheet().Text3->text(), "1500");
  const QStringList limits = {"12000", "14700", "14500", "14000"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(summary().Label7[std::size_t(3 + 2 * i)]->text(), limits[i]);

  // Zero fuel 2360340 / 9574; takeoff with the taxi fuel from the nacelle
  // tanks (850 lb left) 3043565 / 12424; landing after 850 lb more from the
  // nacelle tanks and 650 lb from the wings (1350 lb left) 2678940 / 10924.
  const TripResults& trip = form->st.wb.trip;
  EXPECT_NEAR(trip.ZFWCG, 2360340.0 / 9574, 1e-3);
  EXPECT_FLOAT_EQ(trip.ZFWWgt, 9574);
  EXPECT_NEAR(trip.TOCG, 3043565.0 / 12424, 1e-3);
  EXPECT_FLOAT_EQ(trip.TOWgt, 12424);
  EXPECT_EQ(cg(cgblock::Heading), "Inches");
  // With passengers of standard weight aboard the XT200's own envelope for
  // them holds (XT200_CG1): its forward edge at 12424 lb is 240.5 + 424 /
  // 2700 x 4 in, at 10924 lb 238.5 + 2924 / 4000 x 2 in; its aft edge 255 in.
  // The texts are the "#.#" of the inch block: a whole number keeps its point.
  EXPECT_EQ(cg(cgblock::TakeoffCG), "245.");  // 244.97
  EXPECT_EQ(cg(cgblock::LandingCG), "245.2");
  EXPECT_EQ(cg(cgblock::TakeoffLimits), "241.1 - 255.");
  EXPECT_EQ(cg(cgblock::LandingLimits), "240. - 255.");  // 239.96
  EXPECT_EQ(sheet().Label5[cgblock::LandingCG]->text(), "245.2");
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 10924);

  EXPECT_EQ(form->st.shell.WBAlert, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(form->alertPage->AlertMessage[0]->text(), "");
  EXPECT_TRUE(messages.shown.empty());
  saveScreenshot(form.get(), "wb-road-summary.png");

  // A bag more while the summary is up: it follows, laid out as it was.
  form->NavButton_Click(kBags);
  type(stationPage().txtStaWgt[2], "0");  // aft cargo 2000 lb
  EXPECT_EQ(row(3), "11374");
  EXPECT_EQ(form->st.shell.WBAlert[0], 1);
  // 3562740 / 11374 = 313.2 in at zero fuel, far aft of 256 in.
  EXPECT_EQ(form->st.shell.WBAlert[4], 10);
  EXPECT_EQ(form->alertPage->AlertMessage[0]->text(), "W&&B out of limits");
}

// N303XJ: basic 10520 lb at 287.9 in, its pilot 190 lb at 131 in; 2500 lb
// in the wing tanks (between the table's 2000 and 3000 lb records: 756500
// lb-in) and 1200 lb in the fuselage tank (397200 lb-in); 200 lb taxi fuel
// from the fuselage tank leaves 1000 lb (330500 lb-in); a 1500 lb burn
// empties it and takes 500 lb from the wings (2000 lb left: 604000 lb-in).
TEST_F(CrewRoad, TheXJ100TanksTakeTheirMomentsFromTheirTables) {
  startOn(2);
  loadXJ100Tanks();
  EXPECT_FLOAT_EQ(form->st.wb.totals.TankMoment[1], 756500);
  EXPECT_FLOAT_EQ(form->st.wb.totals.TankMoment[2], 397200);
  // The burn is the loading's once typed, whether or not the page is up.
  summary().Text3->setText("1500");
  form->weightBalance->summaryPage->fshowCG();
  // Its pilot is crew (the operating weight row); nobody in the cabin.
  const QStringList rows = {"10710", "0", "0", "10710", "3700", "14410", "200", "14210", "", "12710"};
  for (int r = 0; r < 10; ++r) {
    if (r == 8) continue;
    EXPECT_EQ(row(r), rows[r]) << "row " << r;
  }
  EXPECT_NEAR(form->st.wb.trip.ZFWCG, 3053598.0 / 10710, 1e-3);
  EXPECT_NEAR(form->st.wb.trip.TOCG, 4140598.0 / 14210, 1e-3);
  EXPECT_EQ(cg(cgblock::TakeoffCG), "291.4");
  EXPECT_EQ(cg(cgblock::LandingCG), "287.8");  // 3657598 / 12710
  EXPECT_EQ(form->st.wb.loading.trip.TankMoment[1], 604000);  // the wings at landing
  EXPECT_EQ(form->st.shell.WBAlert, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  saveScreenshot(form.get(), "wb-xj100-summary.png");
}

// The performance charts take the trip as the weight and balance left it:
// the takeoff weight is the ramp weight less the taxi fuel, the landing
// weight the one the burn gave, the CGs those of the trip path. N303XJ as
// above: ramp 14410 lb, taxi 200 lb, landing 12710 lb; LEMAC and MAC from
// its station table.
TEST_F(CrewRoad, ThePerformanceChartsTakeTheTripsWeightsAndCG) {
  startOn(2);
  form->Button1320_Click();  // the crew's loading from now on
  loadXJ100Tanks();
  form->weightBalance->summaryPage->fshowCG();
  summary().Text3->selectAll();
  QTest::keyClicks(summary().Text3, "1500");
  const PerfInputs in = perfInputs(*form);
  const PerfState& perf = form->st.perf;
  auto value = [&](const char* name) { return refreshValue(QString::fromLatin1(name), perf, in).value().value; };
  EXPECT_DOUBLE_EQ(grossWeightDefault(in.weights), 14210);
  EXPECT_DOUBLE_EQ(value("T/O Weight"), 14210);
  EXPECT_DOUBLE_EQ(value("Landing Weight"), 12710);
  EXPECT_DOUBLE_EQ(value("Fuel Load (lbs)"), 3700);
  EXPECT_NEAR(value("ZFW CG"), 3053598.0 / 10710, 1e-3);
  const double lemac = Val(stations().StaArm[32]), mac = Val(stations().StaArm[33]);
  ASSERT_GT(mac, 0);
  EXPECT_NEAR(value("%MAC"), (4140598.0 / 14210 - lemac) / mac * 100, 1e-3);
}

// Before any weight is entered the charts take the maximum takeoff weight.
TEST_F(CrewRoad, WithoutTripWeightsTheChartsTakeTheMaximumTakeoffWeight) {
  startOn(2);
  form->st.wb.totals = WBTotals{};
  EXPECT_DOUBLE_EQ(grossWeightDefault(perfInputs(*form).weights), Val(stations().StaWgt[22]));
}

// The fuel loading page reads the weight and balance's own station table,
// its tanks' capacities from their moment tables and the trip's sums.
TEST_F(CrewRoad, TheFuelLoadingPageSeesTheStationTableAndTheSums) {
  startOn(2);
  StationTable& t = stations();
  t.StaWgt[18] = "150";  // tail cone
  fCalculatedWgt(*form->weightBalance->wbPages);
  FuelCalcPage& fuel = *form->weightBalance->fuelCalcPage;
  fuel.ShowFuelCalc();
  EXPECT_EQ(fuel.Label26[0]->text(), "Wing Tanks");
  EXPECT_EQ(fuel.Label26[1]->text(), "Fuselage Tank");
  EXPECT_FLOAT_EQ(fuel.TankCapacity[11], 4000);
  EXPECT_FLOAT_EQ(fuel.TankCapacity[12], 2000);
  // The payload: the tail cone's bags; the pilot is crew, of the operating
  // weight, as on every aircraft with a seat map.
  EXPECT_EQ(fuel.Text10[0]->text(), "150");
  EXPECT_TRUE(form->st.fuel.stations.hasWeightSums());
}

// Fuel planned on the fuel loading page is the weight and balance's: the
// tanks' station weights follow the chosen weight, and the station pages
// and the summary show them. N303XJ: 10520 lb basic and its 190 lb pilot
// leave 14000 - 10710 = 3290 lb of fuel, all of it in the wing tanks
// (4000 lb), none in the fuselage tank.
TEST_F(CrewRoad, FuelPlannedOnTheFuelPageReachesTheStationPagesAndTheSummary) {
  startOn(2);
  fCalculatedWgt(*form->weightBalance->wbPages);
  FuelCalcPage& fuel = *form->weightBalance->fuelCalcPage;
  fuel.ShowFuelCalc();
  fuel.Combo1->setEditText("14000");
  EXPECT_EQ(stations().StaWgt[11], "3290");
  EXPECT_EQ(stations().StaWgt[12], "0");
  // On to the trip's station page of stations 6 to 10, which totals the
  // weights again (its ramp weight), and the summary.
  form->weightBalance->wbCalcPage->wbpages(2, 0);
  EXPECT_EQ(form->weightBalance->wbCalcPage->NewWgt->text(), "14000");
  form->weightBalance->summaryPage->fshowCG();
  EXPECT_EQ(row(3), "10710");
  EXPECT_EQ(row(4), "3290");
  EXPECT_EQ(row(5), "14000");
}

// A trip weighed on N202XT, then N303XJ chosen with the Select Aircraft
// key, a click on the list and Save: nothing of N202XT's loading stays with
// N303XJ. Its performance inputs start from its own maximum weights, no CG
// and no burn; its fuel page counts its own empty cabin and hold, not
// N202XT's passenger and bags; the alert line asks for a weight and balance
// again.
TEST_F(CrewRoad, AnAircraftChangeLeavesNothingOfTheTripBefore) {
  startOn(1);
  QTest::mouseClick(form->Button1320, Qt::LeftButton);
  QTest::mouseClick(form->LeftSide[kMaleKey], Qt::LeftButton);
  clickSeat(1, 1);
  form->NavButton_Click(kNext);
  form->NavButton_Click(kFuel);
  type(stationPage().txtStaWgt[1], "2000");
  form->NavButton_Click(kBags);
  type(stationPage().txtStaWgt[1], "50");
  form->NavButton_Click(kNext);
  summary().Text3->selectAll();
  QTest::keyClicks(summary().Text3, "1000");
  ASSERT_GT(form->st.wb.totals.CalculatedWgt, 0);
  ASSERT_NE(perfInputs(*form).weights.LandingWgt, 0);
  ASSERT_NE(form->st.wb.trip.TOCG, 0);

  QTest::mouseClick(form->NavButton[0], Qt::LeftButton);  // Main
  QTest::mouseClick(form->Button4450, Qt::LeftButton);
  QListWidget* list = form->aircraftSelectPage->List2;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  QTest::mouseClick(form->NavButton[kSave], Qt::LeftButton);
  ASSERT_EQ(form->st.aircraft.currentName(), "N303XJ");
  // The crew is told once what of its trip stayed with N202XT.
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(messages.shown[0].text,
            "N303XJ is another aircraft: its loading starts from its own definition, XEV_AC_N303XJ.qtz. No longer "
            "aboard from N202XT: 1 passenger, the en-route burn of 1000 lb, Wing Tanks 2000 lb, Nose Baggage 50 lb.");
  EXPECT_EQ(messages.shown[0].title, "W&B");

  // N303XJ's own loading: its basic weight and pilot, nothing of N202XT's;
  // the performance takes none of it until the crew enters a loading.
  const WeightBalanceState& wb = form->st.wb;
  EXPECT_FLOAT_EQ(wb.totals.CalculatedWgt, 10520 + 190);
  EXPECT_FLOAT_EQ(wb.totals.BagsWgt, 0);
  EXPECT_FLOAT_EQ(wb.pax.PaxWeight, 0);
  EXPECT_FLOAT_EQ(wb.pax.RemovedSeatWeight, 0);
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.CalculatedWgt, 0);
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.ZFWCG, 0);
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.TOCG, 0);
  EXPECT_FLOAT_EQ(perfInputs(*form).weights.LandingWgt, 0);
  EXPECT_EQ(summary().Text3->text(), "0") << "the burn box as it was designed";
  EXPECT_EQ(sheet().Text3->text(), "NA");
  EXPECT_EQ(form->st.shell.WBAlert, (std::array<int, 6>{}));
  EXPECT_EQ(form->alertPage->AlertMessage[0]->text(), "W&&B not performed");

  const PerfInputs in = perfInputs(*form);
  const PerfState& perf = form->st.perf;
  auto value = [&](const char* name) { return refreshValue(QString::fromLatin1(name), perf, in).value().value; };
  EXPECT_DOUBLE_EQ(grossWeightDefault(in.weights), Val(stations().StaWgt[22]));
  EXPECT_DOUBLE_EQ(value("Landing Weight"), Val(stations().StaWgt[25]));
  EXPECT_DOUBLE_EQ(value("ZFW CG"), 0);
  EXPECT_DOUBLE_EQ(value("%MAC"), 0);
  EXPECT_DOUBLE_EQ(value("Fuel Load (lbs)"), 0);

  FuelCalcPage& fuel = *form->weightBalance->fuelCalcPage;
  fuel.ShowFuelCalc();
  EXPECT_EQ(fuel.Text10[0]->text(), "0");  // N202XT's man and bags: 255
}

// The fuel page plans from what is aboard when it opens, whether or not the
// weight and balance pages were opened before. N303XJ, current from the
// start with two men seated in its club (saved before), straight to the
// performance results and the Calc key: 14000 lb less its basic 10520 lb,
// its 190 lb pilot and the two men of 205 lb in winter leaves 2880 lb of
// fuel.
TEST_F(CrewRoad, TheFuelPageRightAfterStartUpCountsWhatIsAboard) {
  copyWholeDemo();
  write(programFile("XEVSD_N303XJ.qtz"), "\"0x00000000\",\"0x0000\",\"1\",\"Club 1\",\"M\",\"\",\"M\",\"\"\r\n");
  start();
  selectAircraft(2);
  start();  // the program started again, N303XJ current
  ASSERT_EQ(form->st.aircraft.currentName(), "N303XJ");
  messages.shown.clear();
  giveTheField();
  QTest::mouseClick(form->AccessButton11, Qt::LeftButton);  // Performance
  form->NavButton_Click(kNext);                           // the inputs page
  form->NavButton_Click(kNext);                           // the results
  ASSERT_TRUE(isShown(form->performance->perfResultsPage->PerfFrame));
  QTest::mouseClick(form->NavButton[kRoadCalcKey], Qt::LeftButton);
  FuelCalcPage& fuel = *form->weightBalance->fuelCalcPage;
  ASSERT_TRUE(isShown(fuel.FuelCalc));
  EXPECT_EQ(fuel.Text10[0]->text(), "410");  // the two men; no bags
  fuel.Combo1->lineEdit()->selectAll();
  QTest::keyClicks(fuel.Combo1->lineEdit(), "14000");
  EXPECT_EQ(fuel.Text10[1]->text(), "2880");
  EXPECT_EQ(fuel.Text11[0]->text(), "2880");
  EXPECT_EQ(stations().StaWgt[11], "2880");
  saveScreenshot(form.get(), "fuel-page-n303xj-after-start.png");
}

// The same road with N303XJ's seat-arm file holding an arm no number holds:
// the passengers cannot be counted, so the fuel page names the file and
// plans no fuel rather than give their weight to the tanks.
TEST_F(CrewRoad, TheFuelPageWithADamagedSeatFilePlansNoFuel) {
  copyWholeDemo();
  write(programFile("XEVSD_N303XJ.qtz"), "\"0x00000000\",\"0x0000\",\"1\",\"Club 1\",\"M\",\"\",\"M\",\"\"\r\n");
  QByteArray arms = read(programFile("XEVSA_N303XJ.qtz"));
  arms += "\"0x00000000\",\"0x0000\",\"5\",\"Aft\",\"1e39\",\"300\",\"300\",\"300\"\r\n";
  write(programFile("XEVSA_N303XJ.qtz"), arms);
  start();
  selectAircraft(2);
  start();
  ASSERT_EQ(form->st.aircraft.currentName(), "N303XJ");
  messages.shown.clear();
  giveTheField();
  QTest::mouseClick(form->AccessButton11, Qt::LeftButton);  // Performance
  form->NavButton_Click(kNext);
  form->NavButton_Click(kNext);
  ASSERT_TRUE(isShown(form->performance->perfResultsPage->PerfFrame));
  QTest::mouseClick(form->NavButton[kRoadCalcKey], Qt::LeftButton);
  FuelCalcPage& fuel = *form->weightBalance->fuelCalcPage;
  ASSERT_TRUE(isShown(fuel.FuelCalc));
  const QString said = "The seat file XEVSA_N303XJ.qtz is damaged: row 5, cabin column 1 holds \"1e39\", a number no "
                       "value can hold. No fuel is planned.";
  EXPECT_EQ(fuel.FuelMessage->text(), said);
  EXPECT_EQ(fuel.Text10[0]->text(), "");
  fuel.Combo1->lineEdit()->selectAll();
  QTest::keyClicks(fuel.Combo1->lineEdit(), "14000");
  EXPECT_EQ(fuel.Text10[1]->text(), "");
  EXPECT_EQ(fuel.Text11[0]->text(), "");
  EXPECT_EQ(fuel.FuelMessage->text(), said);
}

// An aircraft without seat arms has no seat map, so its trip weight and
// balance cannot start: the main menu's W&B key says why instead of doing
// nothing.
TEST_F(CrewRoad, WithoutASeatMapTheWbKeySaysWhyAndStaysOnTheMainMenu) {
  copyDemoAircraft();
  copyDemoFiles({"XT200_CG", "XJ100_CG", "XJ100_Mnt"});
  QFile::remove(programFile("XEVSA_N303XJ.qtz"));
  start();
  selectAircraft(2);  // N303XJ
  form->MainMenuAppear();
  messages.shown.clear();
  QTest::mouseClick(form->Button1320, Qt::LeftButton);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "No seat map for this aircraft: XEVSA_N303XJ.qtz is missing");
  EXPECT_EQ(messages.shown[0].title, "W&B");
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_FALSE(isShown(pax().Pax));
}

}  // namespace
}  // namespace xev::testing
