// Every figure follows the crew's latest loading. On the demo, through the
// window: a takeoff computed with N303XJ's loading, then a change of what
// the loading is made of (a station weight or arm, a seat, the fuel page's
// plan, the burn, the taxi fuel, a set-up save, the aircraft). Until the
// figures are computed again the results page says which value changed, the
// alert pop-up says the performance is not current, and Print and Email of
// the card refuse; computed again, the card, its mail, the load sheet and
// the weight-and-balance mail carry the new loading's figures, the ones on
// the screen.
#include <stdexcept>

#include "app/loadingroad.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/companyinfopage.h"
#include "app/pagewiring.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/departurepage.h"
#include "comms/mailaddresspage.h"
#include "comms/resultmailer.h"
#include "support/pdfread.h"
#include "ui/navprofile.h"
#include "weightbalance/stationtotals.h"

namespace xev::testing {
namespace {

class LoadingCurrency : public LoadingRoad {
 protected:
  // N303XJ loaded as the crew loads it, and its takeoff computed.
  void computedTakeoff() {
    selectAircraft("N303XJ");
    weightAndBalance(n303xjTrip());
    takeoffResults();
    ASSERT_EQ(results().currencyText(), "");
    ASSERT_EQ(perfAlertLine(), "");
  }

  // The results page as the crew sees it after Back from the fuel page.
  void resultsOnScreen() {
    if (isShown(results().PerfFrame)) return;
    form->Framesoff();
    form->showAtPagePosition(results().PerfFrame);
    form->SetNavButton("A1B1B2B3B6");
  }

  // Print and Email of the card refuse with the reason, and nothing goes.
  void expectCardRefused(const QString& reason) {
    resultsOnScreen();
    const int jobs = jobsPrinted();
    messages.shown.clear();
    key(kRoadPrint);
    ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.shown[0].text.startsWith("The takeoff/landing card was not printed or mailed: "))
        << messages.shown[0].text.toStdString();
    EXPECT_TRUE(messages.shown[0].text.contains(reason)) << messages.shown[0].text.toStdString();
    EXPECT_EQ(jobsPrinted(), jobs) << "no card printed";
    messages.shown.clear();
    form->comms.mailAddressPage->showForEmailKey();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("The takeoff/landing card was not mailed: "));
    EXPECT_FALSE(isShown(form->comms.mailAddressPage->EnterEmail)) << "no address asked for a card that would not go";
    messages.shown.clear();
  }

  // The card of the current figures, printed: every result of the screen on
  // it, and the gross weight the inputs page holds, in pounds.
  void expectCardOfTheScreen() {
    resultsOnScreen();
    messages.shown.clear();
    key(kRoadPrint);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    const PdfDocument doc = readPdf(lastJob());
    ASSERT_TRUE(doc.read);
    FlexGrid& g = *results().PerformGrid;
    for (int r = 0; r < g.Rows(); ++r) {
      const QString name = g.TextMatrix(r, 0);
      if (name.isEmpty()) continue;
      const QString printedLine = name + " " + g.TextMatrix(r, 1).trimmed() + " " + g.TextMatrix(r, 2);
      EXPECT_TRUE(doc.text.simplified().contains(printedLine.simplified())) << printedLine.toStdString();
    }
    if (form->st.perfComputation.hasGrossWeightRow) {
      EXPECT_TRUE(doc.text.simplified().contains("Gross Weight " + grossWeightBox() + " Lbs")) << doc.text.toStdString();
    }
    // The card's mail carries the same results and conditions.
    const PerformanceDocumentInputs mail = performanceDocumentInputs(form->st.perfComputation);
    for (int r = 0; r < g.Rows(); ++r) {
      ASSERT_LT(std::size_t(r), mail.grid.size());
      EXPECT_EQ(mail.grid[std::size_t(r)].label, g.TextMatrix(r, 0));
      EXPECT_EQ(mail.grid[std::size_t(r)].value, g.TextMatrix(r, 1));
      EXPECT_EQ(mail.grid[std::size_t(r)].unit, g.TextMatrix(r, 2));
    }
  }

  // The load sheet printed from the summary, and the weight-and-balance
  // mail, carry the rows and CG of the summary on the screen.
  void expectLoadSheetOfTheScreen() {
    summaryAgain();
    const int jobs = jobsPrinted();
    messages.shown.clear();
    key(kRoadPrint);
    ASSERT_EQ(jobsPrinted(), jobs + 1) << messages.texts().join(" | ").toStdString();
    const PdfDocument sheet = readPdf(lastJob());
    ASSERT_TRUE(sheet.read);
    const WeightBalanceDocumentInputs mail = weightBalanceDocumentInputs(form->comms.pages());
    for (int r = 0; r < 10; ++r) {
      if (r == 8) continue;
      const QString shown = summary().Label4[std::size_t(r)]->text();
      EXPECT_TRUE(sheet.text.contains(shown)) << "row " << r << " " << shown.toStdString();
      EXPECT_EQ(mail.weights[std::size_t(r)], shown) << "row " << r;
    }
    EXPECT_EQ(mail.enRouteBurn, summary().Text3->text());
    EXPECT_EQ(mail.cg[0], summary().Label5[cgblock::TakeoffCG]->text());
    EXPECT_EQ(mail.cg[2], summary().Label5[cgblock::TakeoffLimits]->text());
  }
};

// The sequence on N303XJ: computed with a takeoff weight of 14920 lb,
// then the fuel page's plan to 16500 lb writes 4000 and 1080 lb into the
// tanks (takeoff 16300 lb, landing 14800 lb).
TEST_F(LoadingCurrency, AFuelPlanAfterTheResultsMakesThemNotCurrentUntilComputedAgain) {
  selectAircraft("N303XJ");
  weightAndBalance(n303xjTrip());
  EXPECT_EQ(summary().Label4[7]->text(), "14920");
  EXPECT_EQ(summary().Label4[9]->text(), "13420");
  takeoffResults();
  EXPECT_EQ(grossWeightBox(), "14920");
  const QStringList before = {gridValue("V1"), gridValue("Vr"), gridValue("V2"), gridValue("T/O Dist")};
  EXPECT_EQ(before, QStringList({"101", "107", "116", "3215"}));
  EXPECT_EQ(results().currencyText(), "");

  planFuel("16500");
  EXPECT_EQ(form->st.wb.stations.StaWgt[11], "4000");
  EXPECT_EQ(form->st.wb.stations.StaWgt[12], "1080");
  EXPECT_EQ(form->st.wb.loading.value[7], "16300");
  EXPECT_EQ(form->st.wb.loading.value[9], "14800");

  key(kRoadBack);  // the results page again
  ASSERT_TRUE(isShown(results().PerfFrame));
  const QString note = results().currencyText();
  EXPECT_TRUE(note.contains("the takeoff weight is now 16300 lb (14920 lb computed)")) << note.toStdString();
  // The gross weight row asks of the ramp weight only whether there is one:
  // its change is not named.
  EXPECT_FALSE(note.contains("ramp weight")) << note.toStdString();
  // No row of a takeoff reads the landing weight: its change is not named.
  EXPECT_FALSE(note.contains("landing weight")) << note.toStdString();
  EXPECT_TRUE(note.contains("Back then Next computes them again with it; the other entries are kept."));
  EXPECT_TRUE(isShown(results().CurrencyNote));
  saveScreenshot(form.get(), "results-after-fuel-plan-and-back.png");
  EXPECT_EQ(perfAlertLine(), "Performance not current");
  EXPECT_NE(foreColor(form->Warning), VbColor(0)) << "the lamp is not dark";
  expectCardRefused("the takeoff weight is now 16300 lb (14920 lb computed)");

  // Back: the inputs page offers the loading's takeoff weight, the other
  // entries as they were; Next computes with it.
  key(kRoadBack);
  ASSERT_TRUE(isShown(form->performance->perfInputsPage->Chart4Frame));
  EXPECT_EQ(grossWeightBox(), "16300");
  key(kRoadNext);
  ASSERT_TRUE(isShown(results().PerfFrame));
  EXPECT_EQ(results().currencyText(), "");
  EXPECT_EQ(perfAlertLine(), "");
  EXPECT_EQ(QStringList({gridValue("V1"), gridValue("Vr"), gridValue("V2"), gridValue("T/O Dist")}),
            QStringList({"106", "111", "121", "3836"}));
  expectCardOfTheScreen();
  expectLoadSheetOfTheScreen();
  EXPECT_EQ(summary().Label4[7]->text(), "16300");
}

// A change of what the loading is made of, as the crew makes it, the phrase
// the results page and a refused card give, and how the crew computes again.
struct LoadingChange {
  const char* name;
  std::function<void(LoadingCurrency&)> change;
  const char* changed;  // in the results page's note and the refusal
  std::function<void(LoadingCurrency&)> computeAgain;
};
void PrintTo(const LoadingChange& c, std::ostream* os) { *os << c.name; }

class LoadingChanges : public LoadingCurrency, public ::testing::WithParamInterface<LoadingChange> {
 public:
  using LoadingCurrency::click;
  using LoadingCurrency::clickSeat;
  using LoadingCurrency::key;
  using LoadingCurrency::performanceAgain;
  using LoadingCurrency::planFuel;
  using LoadingCurrency::selectAircraft;
  using LoadingCurrency::setUpEntry;
  using LoadingCurrency::summaryAgain;
  using LoadingCurrency::toMainMenu;
  using LoadingCurrency::typeOver;
  Form1& window() { return *form; }
};

void backAndNext(LoadingCurrency& t) {
  auto& c = static_cast<LoadingChanges&>(t);
  c.key(kRoadBack);
  c.key(kRoadNext);
}
void again(LoadingCurrency& t) { static_cast<LoadingChanges&>(t).performanceAgain(); }

const LoadingChange kChanges[] = {
    {"StationWeight",
     [](LoadingCurrency& t) {
       auto& c = static_cast<LoadingChanges&>(t);
       c.toMainMenu();
       c.click(c.window().Button1320);
       c.key(kRoadNext);
       c.key(kRoadBags);
       c.typeOver(c.window().weightBalance->wbCalcPage->txtStaWgt[3], "500");  // tail cone 300 -> 500 lb
     },
     "the takeoff weight is now 15120 lb (14920 lb computed)", again},
    {"Seat",
     [](LoadingCurrency& t) {
       auto& c = static_cast<LoadingChanges&>(t);
       c.toMainMenu();
       c.click(c.window().Button1320);
       c.click(c.window().LeftSide[0]);
       c.clickSeat(3, 1);  // a third man, in the second club
     },
     "the takeoff weight is now 15125 lb (14920 lb computed)", again},
    {"FuelPlan", [](LoadingCurrency& t) {
       auto& c = static_cast<LoadingChanges&>(t);
       c.planFuel("16500");
       c.key(kRoadBack);
     },
     "the takeoff weight is now 16300 lb (14920 lb computed)", backAndNext},
    {"TaxiFuel",
     [](LoadingCurrency& t) {
       auto& c = static_cast<LoadingChanges&>(t);
       // The taxi fuel on the station defaults' fuel page, 200 -> 300 lb.
       c.setUpEntry(c.window().AccessButton2, 2, SetUpColumn::Weight, 5, "300");
     },
     "the takeoff weight is now 14820 lb (14920 lb computed)", again},
    // The aircraft set-up reads the definition from its file again (the
    // trip's fuel and bags stay: the file holds the definition they were
    // entered over), then the basic operating weight, 10520 -> 10620 lb, is
    // saved.
    {"SetUpSave",
     [](LoadingCurrency& t) {
       auto& c = static_cast<LoadingChanges&>(t);
       c.setUpEntry(c.window().AccessButton1, 0, SetUpColumn::Weight, 1, "10620");
       EXPECT_EQ(c.window().st.wb.stations.StaWgt[21], "10620");
     },
     "the takeoff weight is now 15020 lb (14920 lb computed)", again},
    // All the fuel traded for bags (tanks emptied, the tail cone 300 ->
    // 4000 lb): no fuel aboard offers the maximum takeoff weight instead.
    {"AllTheFuelTradedForBags",
     [](LoadingCurrency& t) {
       auto& c = static_cast<LoadingChanges&>(t);
       c.toMainMenu();
       c.click(c.window().Button1320);
       c.key(kRoadNext);
       c.key(kRoadFuel);
       c.typeOver(c.window().weightBalance->wbCalcPage->txtStaWgt[1], "0");
       c.typeOver(c.window().weightBalance->wbCalcPage->txtStaWgt[2], "0");
       c.key(kRoadBags);
       c.typeOver(c.window().weightBalance->wbCalcPage->txtStaWgt[3], "4000");
     },
     "the fuel on board is now none (3700 lb computed)", again},
    {"Aircraft", [](LoadingCurrency& t) { static_cast<LoadingChanges&>(t).selectAircraft("N101XJ"); },
     "the aircraft is now N101XJ (computed for N303XJ)", again},
};

TEST_P(LoadingChanges, MakeTheFiguresNotCurrentUntilComputedAgainThenTheyCarryTheNewLoading) {
  const LoadingChange& c = GetParam();
  computedTakeoff();
  const QString computedV1 = gridValue("V1");
  c.change(*this);
  const bool aircraft = QString(c.name) == "Aircraft";
  if (aircraft) {
    // Told once what of N303XJ's trip stays behind.
    ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.shown[0].text.startsWith("N101XJ is another aircraft: ")) << messages.shown[0].text.toStdString();
    messages.shown.clear();
  }
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();

  // The results page, the alert pop-up, the card and its mail.
  EXPECT_TRUE(results().currencyText().contains(c.changed)) << results().currencyText().toStdString();
  EXPECT_TRUE(results().currencyText().startsWith("Not current: "));
  EXPECT_EQ(perfAlertLine(), aircraft ? "No Performance" : "Performance not current");
  expectCardRefused(c.changed);

  // Computed again: current, and the card, the mails and the load sheet are
  // the screen's.
  c.computeAgain(*this);
  ASSERT_TRUE(isShown(results().PerfFrame));
  EXPECT_EQ(results().currencyText(), "");
  EXPECT_EQ(perfAlertLine(), "");
  EXPECT_EQ(form->st.perfComputation.basis.acName, form->st.aircraft.currentName());
  EXPECT_EQ(form->st.perfComputation.basis.weights, perfInputs(*form).weights);
  expectCardOfTheScreen();
  if (!aircraft) {
    // The gross weight the crew computed with is the loading's takeoff
    // weight, where it has one (else the maximum takeoff weight).
    if (form->st.wb.loading.takeoffKnown) {
      EXPECT_EQ(grossWeightBox(), form->st.wb.loading.value[7]);
    }
    expectLoadSheetOfTheScreen();
  }
  (void)computedV1;
}

INSTANTIATE_TEST_SUITE_P(Changes, LoadingChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// "Not current" means a value the computation read has changed. On N303XJ's
// takeoff (a gross weight row left as the loading offered it, no chart with
// a CG axis): each change as the crew makes it, against whether the figures
// are still current. Current figures print, and computed again from the
// main menu they come out the same; figures not current are cleared by the
// remedy the note names, Back then Next.
struct CurrencyRow {
  const char* name;
  std::function<void(LoadingCurrency&)> change;
  const char* notCurrent;  // in the note; empty: still current
};
void PrintTo(const CurrencyRow& c, std::ostream* os) { *os << c.name; }

// The road's steps the tables' rows take, in the open.
class FiguresRoad : public LoadingCurrency {
 public:
  using LoadingCurrency::click;
  using LoadingCurrency::key;
  using LoadingCurrency::planFuel;
  using LoadingCurrency::setUpEntry;
  using LoadingCurrency::summaryAgain;
  using LoadingCurrency::toMainMenu;
  using LoadingCurrency::typeOver;
  Form1& window() { return *form; }

  QStringList figures() {
    QStringList out;
    FlexGrid& g = *results().PerformGrid;
    for (int r = 0; r < g.Rows(); ++r) out << g.TextMatrix(r, 0) + "=" + g.TextMatrix(r, 1);
    return out;
  }
  using LoadingCurrency::performanceAgain;
  using LoadingCurrency::resultsOnScreen;
  // From the main menu to the trip's station page of `pageKey` (Fuel or
  // Bags), row `row` typed over.
  void tripStations(int pageKey, int row, const QString& text) {
    toMainMenu();
    click(form->Button1320);
    key(kRoadNext);
    key(pageKey);
    typeOver(form->weightBalance->wbCalcPage->txtStaWgt[std::size_t(row)], text);
  }
  // Back from the results, Next from the inputs page.
  void backThenNext() {
    resultsOnScreen();
    key(kRoadBack);
    ASSERT_TRUE(isShown(form->performance->perfInputsPage->Chart4Frame)) << messages.texts().join(" | ").toStdString();
    key(kRoadNext);
    ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
  }
};

class WhatTheFiguresRead : public FiguresRoad, public ::testing::WithParamInterface<CurrencyRow> {};

FiguresRoad& road(LoadingCurrency& t) { return static_cast<FiguresRoad&>(t); }

const CurrencyRow kCurrencyRows[] = {
    // What no row of the takeoff reads.
    {"Burn",
     [](LoadingCurrency& t) {
       road(t).summaryAgain();
       road(t).typeOver(road(t).window().weightBalance->summaryPage->c.Text3, "2000");
       EXPECT_EQ(road(t).window().st.wb.loading.value[9], "12920");
     },
     ""},
    // The pilot's arm on the station defaults, 131 -> 141 in: the CGs move,
    // no weight does.
    {"PilotArm",
     [](LoadingCurrency& t) {
       road(t).setUpEntry(road(t).window().AccessButton2, 1, SetUpColumn::Arm, 1, "141.0");
       EXPECT_EQ(road(t).window().st.wb.loading.value[7], "14920");
     },
     ""},
    // The fuel page's plan to 15120 lb moves the fuselage's 1200 lb into the
    // wings: tanks 3700 and 0, the takeoff weight still 14920 lb.
    {"FuelMovedBetweenTanks",
     [](LoadingCurrency& t) {
       road(t).key(kRoadCalc);
       FuelCalcPage& fuel = *road(t).window().weightBalance->fuelCalcPage;
       ASSERT_TRUE(isShown(fuel.FuelCalc));
       fuel.Combo1->lineEdit()->selectAll();
       QTest::keyClicks(fuel.Combo1->lineEdit(), "15120");
       const StationTable& s = road(t).window().st.wb.stations;
       EXPECT_EQ(QStringList({s.StaWgt[11], s.StaWgt[12]}), QStringList({"3700", "0"}));
       EXPECT_EQ(road(t).window().st.wb.loading.value[7], "14920");
       road(t).key(kRoadBack);
     },
     ""},
    // Fuel traded for bags at the same weights: the wing tanks 2500 -> 2400
    // lb and the tail cone 300 -> 400 lb leave the takeoff, landing and ramp
    // weights as they were; the gross weight asks of the fuel only whether
    // there is any.
    {"FuelTradedForBags",
     [](LoadingCurrency& t) {
       road(t).tripStations(kRoadFuel, 1, "2400");
       road(t).key(kRoadBags);
       road(t).typeOver(road(t).window().weightBalance->wbCalcPage->txtStaWgt[3], "400");
       EXPECT_EQ(road(t).window().st.wb.loading.value[7], "14920");
     },
     ""},
    // Pages opened and left with nothing typed.
    {"SummaryOpenedAndLeft",
     [](LoadingCurrency& t) {
       road(t).summaryAgain();
       road(t).toMainMenu();
     },
     ""},
    {"DepartureOpenedAndLeft",
     [](LoadingCurrency& t) {
       road(t).toMainMenu();
       road(t).click(road(t).window().AccessButton12);
       road(t).key(kRoadMain);
     },
     ""},
    {"FieldConditionsOpenedAndLeft",
     [](LoadingCurrency& t) {
       road(t).toMainMenu();
       road(t).click(road(t).window().AccessButton10);
       road(t).key(kRoadMain);
     },
     ""},
    {"PerformanceOpenedAndLeft",
     [](LoadingCurrency& t) {
       road(t).toMainMenu();
       road(t).click(road(t).window().AccessButton11);
       road(t).key(kRoadMain);
     },
     ""},
    // A settings save that leaves the aircraft's definition as it was keeps
    // the trip's loading, and the chart selection read again is the same.
    {"UserInformationSaved",
     [](LoadingCurrency& t) {
       road(t).toMainMenu();
       road(t).click(road(t).window().AccessButton0);
       road(t).typeOver(road(t).window().companyInfoPage->Text1[12], "Captain Example");
       road(t).key(kRoadSave);
     },
     ""},
    // Metric units ticked and saved, then unticked and saved: the boxes
    // read in feet again are the conditions computed.
    {"MetersOnAndOffAgain",
     [](LoadingCurrency& t) {
       for (int i = 0; i < 2; ++i) {
         road(t).toMainMenu();
         road(t).click(road(t).window().AccessButton0);
         road(t).click(road(t).window().companyInfoPage->Check1[1]);
         road(t).key(kRoadSave);
       }
       EXPECT_EQ(road(t).window().st.settings.MetricUnits, 0);
     },
     ""},
    // A weight the takeoff reads: the tail cone 300 -> 500 lb.
    {"TakeoffWeight",
     [](LoadingCurrency& t) {
       road(t).toMainMenu();
       road(t).click(road(t).window().Button1320);
       road(t).key(kRoadNext);
       road(t).key(kRoadBags);
       road(t).typeOver(road(t).window().weightBalance->wbCalcPage->txtStaWgt[3], "500");
     },
     "the takeoff weight is now 15120 lb (14920 lb computed)"},
};

// A row of the table by its name: a row added to the table moves no other.
const CurrencyRow& currencyRow(const char* name) {
  for (const CurrencyRow& c : kCurrencyRows)
    if (std::string(c.name) == name) return c;
  throw std::logic_error(std::string("no currency row ") + name);
}

TEST_P(WhatTheFiguresRead, OnlyAChangeOfWhatTheComputationReadMakesItNotCurrent) {
  const CurrencyRow& c = GetParam();
  computedTakeoff();
  const QStringList computed = figures();
  c.change(*this);

  const QString expected = QString::fromLatin1(c.notCurrent);
  if (expected.isEmpty()) {
    EXPECT_EQ(results().currencyText(), "");
    EXPECT_EQ(perfAlertLine(), "");
    expectCardOfTheScreen();
    performanceAgain();
    EXPECT_EQ(figures(), computed);
  } else {
    EXPECT_TRUE(results().currencyText().contains(expected)) << results().currencyText().toStdString();
    EXPECT_TRUE(results().currencyText().contains("Back then Next computes them again"));
    EXPECT_EQ(perfAlertLine(), "Performance not current");
    expectCardRefused(expected);
    backThenNext();
    EXPECT_NE(figures(), computed);
  }
  EXPECT_EQ(results().currencyText(), "");
  EXPECT_EQ(perfAlertLine(), "");
  expectCardOfTheScreen();
}

INSTANTIATE_TEST_SUITE_P(Rows, WhatTheFiguresRead, ::testing::ValuesIn(kCurrencyRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The field conditions left changed: a box of the weather page changed and
// the page left (Main, or Next to the departure page and Main) makes the
// figures not current, with the reason, though nothing has been computed
// from the box yet; the page opened and left as it was, or a box typed
// again with the same figure, leaves them current. Computed again through
// the configuration, they are current with the new conditions.
struct FieldLeft {
  const char* name;
  std::function<void(FiguresRoad&)> onTheWeatherPage;  // the weather page on screen
  bool nextToDeparture;  // left by Next to the departure page (then Main), else by Main
  bool notCurrent;
  // Computed again: the figures of the new conditions (false: a box the
  // look emptied is asked for instead).
  bool computesAgain = true;
};
void PrintTo(const FieldLeft& c, std::ostream* os) { *os << c.name; }

class FieldConditionsLeft : public FiguresRoad, public ::testing::WithParamInterface<FieldLeft> {};

const FieldLeft kFieldLeft[] = {
    {"OatChangedThenMain",
     [](FiguresRoad& t) { t.typeOver(t.window().performance->weatherPage->OAT, "30"); }, false, true},
    {"RunwayLengthChangedThenNextAndMain",
     [](FiguresRoad& t) { t.typeOver(t.window().performance->weatherPage->RLength, "5000"); }, true, true},
    // Leaving the airport list without a runway empties the field's boxes:
    // the next computation asks for the elevation.
    {"AirportListClosedEmptyingTheBoxes",
     [](FiguresRoad& t) {
       t.key(kNavKeyRwy);
       t.key(kNavKeyClose);
     },
     false, true, false},
    // The departure page's required gradient, 0 -> 3.0 %, then Main from it.
    {"DepartureGradientChangedThenMain",
     [](FiguresRoad& t) {
       t.key(kRoadNext);
       t.typeOver(t.window().performance->departurePage->RequiredGradient, "3.0");
     },
     false, true},
    {"OpenedAndLeft", [](FiguresRoad&) {}, false, false},
    {"OpenedAndWalkedToTheDeparturePage", [](FiguresRoad&) {}, true, false},
    // The same temperature typed again, with a decimal: the same condition.
    {"TheSameOatTypedAgain",
     [](FiguresRoad& t) { t.typeOver(t.window().performance->weatherPage->OAT, "15.0"); }, false, false},
};

TEST_P(FieldConditionsLeft, MakeTheFiguresNotCurrentOnlyWhenABoxChanged) {
  const FieldLeft& c = GetParam();
  computedTakeoff();
  const QStringList computed = figures();
  toMainMenu();
  click(form->AccessButton10);
  ASSERT_TRUE(isShown(form->performance->weatherPage->FirstFrame));
  c.onTheWeatherPage(*this);
  if (c.nextToDeparture) {
    key(kRoadNext);
    ASSERT_TRUE(isShown(form->performance->departurePage->Departure));
  }
  key(kRoadMain);
  ASSERT_TRUE(isShown(form->NewFirstFrame));
  if (!c.notCurrent) {
    EXPECT_EQ(perfAlertLine(), "");
    EXPECT_EQ(results().currencyText(), "");
    expectCardOfTheScreen();
    performanceAgain();
    EXPECT_EQ(figures(), computed);
    return;
  }
  EXPECT_EQ(perfAlertLine(), "Performance not current");
  EXPECT_EQ(results().currencyText(),
            "Not current: the field conditions changed since these results. Next on the inputs page computes them "
            "again.");
  expectCardRefused("the field conditions");
  messages.shown.clear();
  if (c.computesAgain) {
    performanceAgain();
    // Computed for the boxes as they now stand.
    EXPECT_EQ(form->st.perfComputation.basis.fieldEntries, form->performance->weatherPage->fieldEntries());
    EXPECT_EQ(results().currencyText(), "");
    EXPECT_EQ(perfAlertLine(), "");
    expectCardOfTheScreen();
  } else {
    toMainMenu();
    click(form->AccessButton11);
    EXPECT_FALSE(isShown(form->performance->configurationPage->Main));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_TRUE(messages.shown[0].text.startsWith("No Field Elevation was given."))
        << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(perfAlertLine(), "Performance not current");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldConditionsLeft, ::testing::ValuesIn(kFieldLeft),
                         [](const auto& info) { return std::string(info.param.name); });

// A User Information save reads the settings and the chart selection again;
// with the configuration unchanged the figures stay current. (N303XJ with no
// trip entered: the charts take its maximum weights, which the save leaves
// as they are.)
TEST_F(WhatTheFiguresRead, AUserInformationSaveLeavesTheFiguresCurrent) {
  selectAircraft("N303XJ");
  takeoffResults();
  const QStringList computed = figures();
  toMainMenu();
  click(form->AccessButton0);
  ASSERT_TRUE(isShown(form->companyInfoPage->CompanyInfo));
  typeOver(form->companyInfoPage->Text1[12], "Captain Example");
  key(kRoadSave);
  ASSERT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_EQ(results().currencyText(), "");
  EXPECT_EQ(perfAlertLine(), "");
  expectCardOfTheScreen();
  performanceAgain();
  EXPECT_EQ(figures(), computed);
  EXPECT_EQ(results().currencyText(), "");
}

// A value of the set-up every computation reads, with no row of the inputs
// page to offer it again: the basic weight bounds the weight searches. The
// note names it and its remedy, Back then Next, computes the figures again
// (with no row changed, Next on the inputs page computes all the same).
TEST_F(WhatTheFiguresRead, ANoteNoRowExplainsIsClearedByTheRemedyItNames) {
  selectAircraft("N303XJ");
  takeoffResults();
  setUpEntry(form->AccessButton1, 0, SetUpColumn::Weight, 1, "10620");
  ASSERT_EQ(form->st.wb.stations.StaWgt[21], "10620");
  const QString note = results().currencyText();
  EXPECT_TRUE(note.contains("the basic weight is now 10620 (10520 computed)")) << note.toStdString();
  EXPECT_TRUE(note.contains("Back then Next computes them again")) << note.toStdString();
  expectCardRefused("the basic weight is now 10620 (10520 computed)");
  backThenNext();
  EXPECT_EQ(results().currencyText(), "");
  EXPECT_EQ(perfAlertLine(), "");
  EXPECT_EQ(form->st.perfComputation.basis.weights.StaWgt21, "10620");
  expectCardOfTheScreen();
}

// A landing reads the loading's landing weight in its row: a burn makes its
// figures not current, and Back then Next offers the new landing weight and
// computes with it.
TEST_F(WhatTheFiguresRead, ABurnMakesALandingNotCurrentUntilBackThenNext) {
  computedTakeoff();
  inputsFor("Landing");
  key(kRoadNext);
  ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(results().currencyText(), "Landing weight 13420 lb, the loading's");
  const QStringList computed = figures();

  currencyRow("Burn").change(*this);  // 1500 -> 2000 lb
  EXPECT_TRUE(results().currencyText().contains("the landing weight is now 12920 lb (13420 lb computed)"))
      << results().currencyText().toStdString();
  EXPECT_EQ(perfAlertLine(), "Performance not current");
  backThenNext();
  EXPECT_EQ(results().currencyText(), "Landing weight 12920 lb, the loading's");
  EXPECT_EQ(perfAlertLine(), "");
  EXPECT_NE(figures(), computed);
}

// A fuel plan that only moves fuel between the tanks: the figures stay
// current, print, and Back then Next shows them again as they were.
TEST_F(WhatTheFiguresRead, AFuelPlanThatOnlyMovesFuelLeavesTheFiguresCurrent) {
  computedTakeoff();
  const QStringList computed = figures();
  currencyRow("FuelMovedBetweenTanks").change(*this);
  ASSERT_TRUE(isShown(results().PerfFrame));
  EXPECT_EQ(results().currencyText(), "");
  expectCardOfTheScreen();
  for (int round = 0; round < 3; ++round) {
    backThenNext();
    EXPECT_EQ(results().currencyText(), "");
    EXPECT_EQ(figures(), computed);
  }
}

// A gross weight the crew typed in place of the loading's is what the
// figures are for: the results say so while the loading's takeoff weight is
// lighter, and the card prints it. A change of the loading to a takeoff
// weight above it makes the figures not current: the aircraft is heavier
// than they say. Back then offers the loading's weight in its place, named,
// and Next computes with it.
TEST_F(WhatTheFiguresRead, ATypedGrossWeightIsWhatTheFiguresAreForUntilTheLoadingOutweighsIt) {
  computedTakeoff();
  key(kRoadBack);
  const int g = form->st.perf.params.GrossWeightSlot;
  ASSERT_GE(g, 0);
  typeOver(form->performance->perfInputsPage->TCondition[std::size_t(g)], "15000");
  key(kRoadNext);
  ASSERT_TRUE(isShown(results().PerfFrame));
  EXPECT_EQ(results().currencyText(), "Gross weight 15000 lb as typed (the loading's takeoff weight: 14920 lb)");
  EXPECT_EQ(perfAlertLine(), "");
  expectCardOfTheScreen();

  // The tail cone 300 -> 500 lb: the loading's takeoff weight is 15120 lb.
  currencyRow("TakeoffWeight").change(*this);
  const QString outweighed = "the takeoff weight is now 15120 lb, above the 15000 lb typed";
  EXPECT_TRUE(results().currencyText().contains(outweighed)) << results().currencyText().toStdString();
  EXPECT_EQ(perfAlertLine(), "Performance not current");
  expectCardRefused(outweighed);
  backThenNext();
  EXPECT_EQ(grossWeightBox(), "15120");
  EXPECT_EQ(messages.texts(), QStringList({"The loading is now heavier than the weight typed: the inputs page now "
                                           "offers Gross Weight 15120 in place of the 15000 typed."}));
  EXPECT_EQ(results().currencyText(), "");
  EXPECT_EQ(perfAlertLine(), "");
  expectCardOfTheScreen();

  // The crew types a weight above the loading's again: it stands.
  messages.shown.clear();
  key(kRoadBack);
  typeOver(form->performance->perfInputsPage->TCondition[std::size_t(g)], "15300");
  key(kRoadNext);
  EXPECT_EQ(results().currencyText(), "Gross weight 15300 lb as typed (the loading's takeoff weight: 15120 lb)");
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
}

// The sequence on N303XJ: a gross weight of 15500 lb typed over the
// loading's 14920 and computed, then the wing tanks filled to 4000 lb (the
// loading's takeoff weight 16420 lb, above the accelerate-stop limit the
// grid gives). The figures are not current, the note names both weights,
// Print refuses; the remedy, by either road, offers 16420 in the row in
// place of the 15500 typed and says so, and computes with it.
struct OutweighedRemedy {
  const char* name;
  std::function<void(FiguresRoad&)> computeAgain;
};
void PrintTo(const OutweighedRemedy& r, std::ostream* os) { *os << r.name; }

class TypedWeightOutweighed : public FiguresRoad, public ::testing::WithParamInterface<OutweighedRemedy> {
 public:
  // The gross weight row typed over and computed.
  void typedGrossWeight(const QString& weight) {
    key(kRoadBack);
    typeInputRow("Gross Weight", weight);
    key(kRoadNext);
    ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
    messages.shown.clear();
  }
};

const OutweighedRemedy kRemedies[] = {
    {"BackThenNext", [](FiguresRoad& t) { t.backThenNext(); }},
    {"PerformanceNextNext", [](FiguresRoad& t) { t.performanceAgain(); }},
};

TEST_P(TypedWeightOutweighed, IsNotCurrentAndTheRemedyOffersTheLoadingsWeightNamed) {
  computedTakeoff();
  ASSERT_NO_FATAL_FAILURE(typedGrossWeight("15500"));
  EXPECT_EQ(results().currencyText(), "Gross weight 15500 lb as typed (the loading's takeoff weight: 14920 lb)");
  EXPECT_EQ(gridValue("Max Wgt Accel-Stop"), "16407");

  tripStations(kRoadFuel, 1, "4000");
  ASSERT_EQ(form->st.wb.loading.value[7], "16420");
  resultsOnScreen();
  const QString outweighed = "the takeoff weight is now 16420 lb, above the 15500 lb typed";
  EXPECT_TRUE(results().currencyText().contains(outweighed)) << results().currencyText().toStdString();
  EXPECT_EQ(perfAlertLine(), "Performance not current");
  saveScreenshot(form.get(), "results-typed-weight-outweighed.png");
  expectCardRefused(outweighed);

  GetParam().computeAgain(*this);
  EXPECT_EQ(messages.texts(), QStringList({"The loading is now heavier than the weight typed: the inputs page now "
                                           "offers Gross Weight 16420 in place of the 15500 typed."}));
  EXPECT_EQ(grossWeightBox(), "16420");
  EXPECT_EQ(form->st.perfComputation.grossWeightLb, 16420);
  EXPECT_EQ(results().currencyText(), "");
  EXPECT_EQ(perfAlertLine(), "");
  expectCardOfTheScreen();
}

INSTANTIATE_TEST_SUITE_P(Remedies, TypedWeightOutweighed, ::testing::ValuesIn(kRemedies),
                         [](const auto& info) { return std::string(info.param.name); });

// The guard: the wing tanks filled to 3000 lb only (15420 lb, still below
// the 15500 typed): the figures stay current and for 15500, the card prints
// them, and Back then Next keeps the typed weight without a word.
TEST_F(TypedWeightOutweighed, ALoadingStillLighterThanTheWeightTypedLeavesItCurrent) {
  computedTakeoff();
  ASSERT_NO_FATAL_FAILURE(typedGrossWeight("15500"));
  const QStringList computed = figures();
  tripStations(kRoadFuel, 1, "3000");
  ASSERT_EQ(form->st.wb.loading.value[7], "15420");
  EXPECT_EQ(results().currencyText(), "Gross weight 15500 lb as typed (the loading's takeoff weight: 15420 lb)");
  EXPECT_EQ(perfAlertLine(), "");
  expectCardOfTheScreen();
  backThenNext();
  EXPECT_EQ(grossWeightBox(), "15500");
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(figures(), computed);
}

// A weight typed lighter than the loading's stays, and the results page
// warns of it, in the warning's style, not the small note's; the card
// prints the typed weight. A loading that then changes again (still above
// it) outweighs it as any change would.
TEST_F(TypedWeightOutweighed, AWeightTypedLighterThanTheLoadingsIsWarnedOf) {
  computedTakeoff();
  ASSERT_NO_FATAL_FAILURE(typedGrossWeight("14000"));
  const QString warning =
      "Warning: these figures are for the Gross Weight typed, 14000 lb, lighter than the takeoff weight of the "
      "loading, 14920 lb.";
  EXPECT_EQ(results().currencyText(), warning);
  EXPECT_EQ(foreColor(results().CurrencyNote), kWarningNoteColor);
  EXPECT_TRUE(results().CurrencyNote->font().bold());
  saveScreenshot(form.get(), "results-typed-weight-warning.png");
  EXPECT_EQ(perfAlertLine(), "");
  expectCardOfTheScreen();
  backThenNext();
  EXPECT_EQ(grossWeightBox(), "14000");
  EXPECT_EQ(results().currencyText(), warning);

  // A weight typed above the loading's is noted plainly again.
  key(kRoadBack);
  typeInputRow("Gross Weight", "15000");
  key(kRoadNext);
  EXPECT_EQ(foreColor(results().CurrencyNote), kInfoNoteColor);
  EXPECT_FALSE(results().CurrencyNote->font().bold());
  key(kRoadBack);
  typeInputRow("Gross Weight", "14000");
  key(kRoadNext);

  tripStations(kRoadFuel, 1, "2600");  // 15020 lb
  resultsOnScreen();
  EXPECT_TRUE(results().currencyText().contains("the takeoff weight is now 15020 lb, above the 14000 lb typed"))
      << results().currencyText().toStdString();
  EXPECT_EQ(foreColor(results().CurrencyNote), kNotCurrentColor);
}

// The landing weight row alike: 14000 lb typed over the loading's 13420
// stays through a burn that leaves the landing weight below it; a burn
// that brings it above (13920 -> 14420 lb) makes the landing not current,
// and Back then Next offers the loading's landing weight in its place.
TEST_F(TypedWeightOutweighed, ALandingWeightTypedIsOutweighedAlike) {
  computedTakeoff();
  inputsFor("Landing");
  typeInputRow("Landing Weight", "14000");
  key(kRoadNext);
  ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(results().currencyText(), "Landing weight 14000 lb as typed (the loading's: 13420 lb)");

  summaryAgain();
  typeOver(summary().Text3, "1000");  // landing 13920 lb
  EXPECT_EQ(results().currencyText(), "Landing weight 14000 lb as typed (the loading's: 13920 lb)");
  typeOver(summary().Text3, "500");  // landing 14420 lb
  resultsOnScreen();
  EXPECT_TRUE(results().currencyText().contains("the landing weight is now 14420 lb, above the 14000 lb typed"))
      << results().currencyText().toStdString();
  EXPECT_EQ(perfAlertLine(), "Performance not current");
  messages.shown.clear();
  backThenNext();
  EXPECT_EQ(messages.texts(), QStringList({"The loading is now heavier than the weight typed: the inputs page now "
                                           "offers Landing Weight 14420 in place of the 14000 typed."}));
  EXPECT_EQ(results().currencyText(), "Landing weight 14420 lb, the loading's");
}

}  // namespace
}  // namespace xev::testing
