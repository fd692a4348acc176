// The loading's figures where a crew meets them on the demo, through the
// window: the fuel page on tanks it cannot plan, the takeoff row when the
// fuel does not cover the taxi fuel, the inputs page's weight boxes (their
// range, a warning above the maximum weights, a weight handed over in
// kilograms kept in its pounds), and the printed card and load sheet in
// metric units.
#include "app/loadingroad.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/companyinfopage.h"
#include "app/pagewiring.h"
#include "performance/inputs/configurationpage.h"
#include "support/pdfread.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/tankeringpage.h"

namespace xev::testing {
namespace {

class LoadingFigures : public LoadingRoad {
 protected:
  QLineEdit* inputBox(const QString& caption) { return inputRow(caption); }
};

// N202XT's tanks have fixed arms and no fuel moment table: no capacity is
// known. Chosen a weight, the fuel page says which tanks it cannot plan and
// why, shows the fuel that may be loaded, and leaves the fuel entered on the
// weight and balance pages where it is (the loading, and the figures
// computed with it, stay as they were).
TEST_F(LoadingFigures, TheFuelPageLeavesTanksItCannotPlanAsTheyAre) {
  selectAircraft("N202XT");
  weightAndBalance({{{1, 1}}, {{1, "2000"}, {2, "800"}}, {}, "1000"});
  takeoffResults();
  const QString takeoff = form->st.wb.loading.value[7];
  planFuel("14500");
  FuelCalcPage& fuel = *form->weightBalance->fuelCalcPage;
  EXPECT_EQ(fuel.FuelMessage->text(),
            "Not planned, fuel kept as entered: Wing Tanks (fixed arm, no moment table); Nacelle Tanks (fixed arm, "
            "no moment table).");
  // 14500 less the basic 8200 lb, the crew 380 lb and the man of 205 lb.
  EXPECT_EQ(fuel.Text10[1]->text(), "5715");
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "2000");
  EXPECT_EQ(form->st.wb.stations.StaWgt[12], "800");
  EXPECT_EQ(form->st.wb.loading.value[7], takeoff);
  EXPECT_FALSE(fuel.Text11[0]->isEnabled());
  saveScreenshot(form.get(), "fuel-page-N202XT-after-weight-chosen.png");
  key(kRoadBack);
  EXPECT_EQ(results().currencyText(), "") << "the figures still answer for the loading";
  EXPECT_EQ(perfAlertLine(), "");
}

// N202XT with its crew and two men but no fuel: the 150 lb of taxi fuel are
// not there. The takeoff row says so (not a takeoff weight below the
// zero-fuel weight, in green), and the note gives that reason, not a burn.
TEST_F(LoadingFigures, TaxiFuelAboveTheFuelOnBoardIsNoTakeoffWeight) {
  selectAircraft("N202XT");
  weightAndBalance({{{1, 1}, {1, 3}}, {}, {}, ""});
  SummaryControls& s = summary();
  EXPECT_EQ(s.Label4[3]->text(), "8990");  // 8200 + 380 + 410
  EXPECT_EQ(s.Label4[7]->text(), "Fuel < taxi");
  EXPECT_EQ(foreColor(s.Label4[7]), RGB(255, 0, 0));
  EXPECT_EQ(s.Label4[9]->text(), "N/A");
  EXPECT_EQ(s.tripNote->text(), "Not enough fuel for taxi: 150 lb of taxi fuel, 0 lb aboard");
  EXPECT_EQ(form->weightBalance->summaryPage->Form2->c.Label4[7]->text(), "Fuel < taxi");
  EXPECT_EQ(form->st.shell.WBAlert[2], 10);
  EXPECT_EQ(form->alertPage->AlertMessage[0]->text(), "W&&B out of limits");
  saveScreenshot(s.WBFrame, "summary-N202XT-fuel-short-of-taxi.png");
  // The performance takes no takeoff weight from it: the maximum.
  EXPECT_EQ(perfInputs(*form).weights.TakeoffWgt, 0);
}

// The tankering page takes the loading's takeoff weight into an empty
// takeoff weight box.
TEST_F(LoadingFigures, TankeringIsOfferedTheLoadingsTakeoffWeight) {
  selectAircraft("N303XJ");
  weightAndBalance(n303xjTrip());
  toMainMenu();
  click(form->Button1946);
  ASSERT_TRUE(isShown(form->weightBalance->tankeringPage->Tankering));
  EXPECT_EQ(form->weightBalance->tankeringPage->MTOW->text(), "14920");
}

// A million pounds in the aft cargo of N202XT, a weight its boxes take: the
// summary names the weight its envelope cannot place and shows no CG or
// limits from it.
TEST_F(LoadingFigures, AWeightTheEnvelopeCannotPlaceIsNamedWithNoCGOrLimits) {
  selectAircraft("N202XT");
  weightAndBalance({{{1, 1}}, {{1, "2000"}}, {{2, "999999"}}, "1000"});
  SummaryControls& s = summary();
  EXPECT_EQ(s.Label5[cgblock::TakeoffCG]->text(), "N/A");
  EXPECT_EQ(s.Label5[cgblock::TakeoffLimits]->text(), "Off envelope");
  EXPECT_EQ(s.Label5[cgblock::LandingCG]->text(), "N/A");
  EXPECT_TRUE(s.tripNote->text().startsWith("Takeoff 1010634 lb: off the envelope ("))
      << s.tripNote->text().toStdString();
  EXPECT_EQ(form->st.shell.WBAlert[4], 10);
}

// N101XJ at 35 C and 6000 ft: the keypad appends, so 14000 pressed into the
// Gross Weight box holding 16500 gives 1650014000, which is refused with the
// typed-number message and the range the box takes, from the basic weight
// (10450 lb) up; 17000 lb, above the maximum takeoff weight of 16500 lb, is
// computed with a warning.
TEST_F(LoadingFigures, TheWeightBoxesTakeTheStationWeightRangeAndWarnAboveTheMaximum) {
  selectAircraft("N101XJ");
  takeoffResults({"240", "10", "35", "5", "2992", "6000", "0", "9000", "24"});
  // No loading entered: the maximum takeoff weight, and the checks of a
  // loading nobody looked at are not done.
  EXPECT_EQ(form->alertPage->AlertMessage[0]->text(), "W&&B not performed");
  key(kRoadBack);
  ASSERT_EQ(grossWeightBox(), "16500");
  QLineEdit* gross = inputBox("Gross Weight");
  ASSERT_NE(gross, nullptr);
  click(gross);
  keypad("14000");
  EXPECT_EQ(gross->text(), "1650014000");
  messages.shown.clear();
  key(kRoadNext);
  EXPECT_EQ(messages.texts(),
            QStringList{"Gross Weight \"1650014000\" is out of range: enter a number from 10450 to 999999."});
  EXPECT_TRUE(isShown(form->performance->perfInputsPage->Chart4Frame)) << "nothing computed from it";

  typeOver(gross, "17000");
  messages.shown.clear();
  key(kRoadNext);
  EXPECT_EQ(messages.texts(),
            QStringList{"The Gross Weight \"17000\" is above the maximum takeoff weight of this aircraft, 16500 Lbs. "
                        "The results are computed for it."});
  EXPECT_TRUE(isShown(results().PerfFrame));
  EXPECT_DOUBLE_EQ(form->st.perfComputation.grossWeightLb, 17000);
}

// In metric units the same box takes kilograms, from the basic weight in
// kilograms (10450 / 2.21, rounded up) to the station weights' highest.
TEST_F(LoadingFigures, InMetricUnitsTheWeightBoxRangeIsInKilograms) {
  selectAircraft("N101XJ");
  metricUnits();
  takeoffResults({"240", "10", "15", "5", "2992", "152", "0", "1982", "24"});
  key(kRoadBack);
  QLineEdit* gross = inputBox("Gross Weight");
  ASSERT_NE(gross, nullptr);
  typeOver(gross, "500000");
  messages.shown.clear();
  key(kRoadNext);
  EXPECT_EQ(messages.texts(),
            QStringList{"Gross Weight \"500000\" is out of range: enter a number from 4729 to 452488."});
}

// The loading's landing weight of 13420 lb is offered in kilograms (6072);
// left as it is, the computation uses 13420 lb, not 6072 x 2.21 = 13419, and
// the results page says which landing weight it used.
TEST_F(LoadingFigures, ALandingWeightHandedOverInKilogramsKeepsItsPounds) {
  selectAircraft("N303XJ");
  metricUnits();
  weightAndBalance(n303xjTrip());
  ASSERT_EQ(form->st.wb.loading.value[9], "13420");
  takeoffResults({"240", "10", "15", "5", "2992", "152", "0", "1982", "24"});
  inputsFor("Landing");
  QLineEdit* landing = inputBox("Landing Weight");
  ASSERT_NE(landing, nullptr);
  EXPECT_EQ(landing->text(), "6072");
  key(kRoadNext);
  ASSERT_TRUE(isShown(results().PerfFrame));
  EXPECT_FLOAT_EQ(form->st.perfComputation.landingWgt, 13420);
  EXPECT_EQ(results().currencyText(), "Landing weight 13420 lb, the loading's");
  // Typed by the crew, the typed weight is used for that computation, and
  // the page says so beside the loading's.
  key(kRoadBack);
  typeOver(inputBox("Landing Weight"), "6500");
  key(kRoadNext);
  EXPECT_FLOAT_EQ(form->st.perfComputation.landingWgt, 14365);  // 6500 x 2.21
  EXPECT_EQ(results().currencyText(), "Landing weight 14365 lb as typed (the loading's: 13420 lb)");
  EXPECT_EQ(form->st.wb.loading.value[9], "13420") << "the loading keeps its own";
}

// A takeoff card in metric units: every figure with the unit the screen
// showed it in, the gross weight in kilograms, the runway and the field
// in metres.
TEST_F(LoadingFigures, AMetricTakeoffCardCarriesTheUnitsOfTheScreen) {
  selectAircraft("N303XJ");
  metricUnits();
  weightAndBalance(n303xjTrip());
  takeoffResults({"240", "10", "15", "5", "2992", "152", "0", "1982", "24"});
  EXPECT_EQ(grossWeightBox(), "6751");  // 14920 lb
  EXPECT_DOUBLE_EQ(form->st.perfComputation.grossWeightLb, 14920);
  messages.shown.clear();
  key(kRoadPrint);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  const PdfDocument doc = readPdf(lastJob());
  ASSERT_TRUE(doc.read);
  const QString text = doc.text.simplified();
  for (const char* line : {"Gross Weight 6751 Kg", "Runway Length 1982 M", "Field Elevation 152 M", "PA 492 Ft",
                           "Headwind 10 Kts", "Temperature 15 C"})
    EXPECT_TRUE(text.contains(line)) << line << " not in " << text.toStdString();
  // The slope's sign and its figure print close: read without the blanks.
  EXPECT_TRUE(QString(text).remove(' ').contains("RunwaySlope0%")) << text.toStdString();
  // The results with their own units, as the grid shows them.
  EXPECT_TRUE(text.contains(gridValue("T/O Dist") + " M")) << text.toStdString();
}

// The load sheet in metric units: its weights are pounds, as on the
// weight-and-balance pages, and the printed sheet says so in its column
// heads; the page on the screen keeps its own heads.
TEST_F(LoadingFigures, AMetricLoadSheetSaysItsWeightsArePounds) {
  selectAircraft("N303XJ");
  metricUnits();
  weightAndBalance(n303xjTrip());
  messages.shown.clear();
  key(kRoadPrint);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  const PdfDocument doc = readPdf(lastJob());
  ASSERT_TRUE(doc.read);
  EXPECT_EQ(doc.lineWith("Actual"), "Actual lb Max lb");
  // The takeoff weight of 14920 lb, in pounds beside its limit in pounds.
  EXPECT_TRUE(doc.lineWith("=Takeoff").startsWith("=Takeoff Weight 14920 ")) << doc.lineWith("=Takeoff").toStdString();
  // Each head whole within its column.
  for (QLabel* head : form->weightBalance->summaryPage->Form2->c.Label3)
    EXPECT_LE(QFontMetrics(head->font()).horizontalAdvance(head->text()), head->width()) << head->text().toStdString();
  EXPECT_EQ(summary().Label3[0]->text(), "Actual ");
  EXPECT_EQ(summary().Label3[1]->text(), "Max ");
}

}  // namespace
}  // namespace xev::testing
