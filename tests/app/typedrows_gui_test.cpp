// What the crew typed on the inputs page stays through a look. On the demo,
// through the window: N303XJ's takeoff computed, a headwind and an OAT typed
// over the rows the field offered and computed, then a page of the
// performance road opened and left (Back to "Configuration" and Next, the
// field conditions opened and left, a User Information save, the departure
// page). The rows are built again from the charts on the way back to the
// inputs page: the typed entries come back with them, and the figures are
// those computed for them. A field condition that really changed is offered
// in place of the entry typed for it, and the crew is told which.
#include "app/companyinfopage.h"
#include "app/loadingroad.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/departurepage.h"

namespace xev::testing {
namespace {

class TypedRowsRoad : public LoadingRoad {
 public:
  using LoadingRoad::click;
  using LoadingRoad::key;
  using LoadingRoad::toMainMenu;
  using LoadingRoad::typeOver;
  Form1& window() { return *form; }
  PerfInputsPage& inputs() { return *form->performance->perfInputsPage; }

  // The inputs page's Next, after the look left it on screen.
  void toResultsFromInputs() {
    ASSERT_TRUE(isShown(inputs().Chart4Frame)) << messages.texts().join(" | ").toStdString();
    key(kRoadNext);
    ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
  }

 protected:
  // N303XJ's trip on a calm 30 C field, then 20 kt of headwind and 0 C
  // typed over the rows: T/O Dist 2753 ft (3804 ft as offered).
  void typedTakeoff() {
    selectAircraft("N303XJ");
    weightAndBalance(n303xjTrip());
    takeoffResults({"240", "0", "30", "5", "2992", "500", "0", "6500", "24"});
    ASSERT_EQ(gridValue("T/O Dist"), "3804");
    key(kRoadBack);
    typeInputRow("Wind Component", "20");
    typeInputRow("OAT Celsius", "0");
    key(kRoadNext);
    ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
    ASSERT_EQ(gridValue("T/O Dist"), "2753");
    messages.shown.clear();
  }
};

struct RoadLook {
  const char* name;
  std::function<void(TypedRowsRoad&)> look;  // leaves the inputs page on screen
};
void PrintTo(const RoadLook& l, std::ostream* os) { *os << l.name; }

class EachRoadLook : public TypedRowsRoad, public ::testing::WithParamInterface<RoadLook> {};

// From the main menu to the inputs page: Performance ("Configuration"), Next.
void performanceKeyToInputs(TypedRowsRoad& t) {
  t.toMainMenu();
  t.click(t.window().AccessButton11);
  t.key(kRoadNext);
}

const RoadLook kRoadLooks[] = {
    {"BackToConfigurationAndNext",
     [](TypedRowsRoad& t) {
       t.key(kRoadBack);
       t.key(kRoadBack);
       ASSERT_TRUE(isShown(t.window().performance->configurationPage->Main));
       t.key(kRoadNext);
     }},
    {"BackToConfigurationTwice",
     [](TypedRowsRoad& t) {
       t.key(kRoadBack);
       for (int i = 0; i < 2; ++i) {
         t.key(kRoadBack);
         t.key(kRoadNext);
       }
     }},
    {"FieldConditionsOpenedAndLeft",
     [](TypedRowsRoad& t) {
       t.toMainMenu();
       t.click(t.window().AccessButton10);
       ASSERT_TRUE(isShown(t.window().performance->weatherPage->FirstFrame));
       t.key(kRoadMain);
       performanceKeyToInputs(t);
     }},
    {"FieldConditionsAndDeparturePageWalkedThrough",
     [](TypedRowsRoad& t) {
       t.toMainMenu();
       t.click(t.window().AccessButton10);
       t.key(kRoadNext);
       ASSERT_TRUE(isShown(t.window().performance->departurePage->Departure));
       t.key(kRoadNext);
       t.key(kRoadNext);
     }},
    {"UserInformationSaved",
     [](TypedRowsRoad& t) {
       t.toMainMenu();
       t.click(t.window().AccessButton0);
       t.typeOver(t.window().companyInfoPage->Text1[12], "Another Crew");
       t.key(kRoadSave);
       performanceKeyToInputs(t);
     }},
};

TEST_P(EachRoadLook, KeepsTheTypedRowsAndTheirFigures) {
  typedTakeoff();
  GetParam().look(*this);
  ASSERT_TRUE(isShown(inputs().Chart4Frame)) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(inputRowText("Wind Component"), "20");
  EXPECT_EQ(inputRowText("OAT Celsius"), "0");
  EXPECT_EQ(inputRowText("Pressure Altitude"), "493.2") << "the rows not typed stay as offered";
  EXPECT_EQ(messages.texts(), QStringList()) << "nothing was replaced to tell of";
  ASSERT_NO_FATAL_FAILURE(toResultsFromInputs());
  EXPECT_EQ(gridValue("T/O Dist"), "2753");
  EXPECT_EQ(results().currencyText(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, EachRoadLook, ::testing::ValuesIn(kRoadLooks),
                         [](const auto& info) { return std::string(info.param.name); });

// The field's temperature changed on the weather page: the OAT row offers
// it in place of the 0 typed, the crew is told, and the headwind typed (its
// offer unchanged) stays.
TEST_F(TypedRowsRoad, AFieldConditionChangedSinceIsOfferedInPlaceOfItsTypedEntryAndNamed) {
  typedTakeoff();
  toMainMenu();
  click(form->AccessButton10);
  typeOver(form->performance->weatherPage->OAT, "20");
  key(kRoadMain);
  performanceKeyToInputs(*this);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_EQ(inputRowText("OAT Celsius"), "20");
  EXPECT_EQ(inputRowText("Wind Component"), "20");
  EXPECT_EQ(messages.texts(), QStringList({"The field conditions or the configuration changed since these entries were "
                                           "typed: the inputs page now offers OAT Celsius 20 in place of the 0 typed."}));
}

// Another aircraft, or the other units, make the typed entries no entries
// of the new rows: everything is offered afresh, as for a first computation.
TEST_F(TypedRowsRoad, AnotherAircraftOrTheOtherUnitsOfferEveryRowAfresh) {
  typedTakeoff();
  selectAircraft("N101XJ");
  performanceKeyToInputs(*this);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_EQ(inputRowText("Wind Component"), "0");
  EXPECT_EQ(inputRowText("OAT Celsius"), "30");

  key(kRoadBack);
  key(kRoadNext);
  typeInputRow("Wind Component", "20");
  metricUnits();
  messages.shown.clear();
  performanceKeyToInputs(*this);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_EQ(inputRowText("Wind Component"), "0");
}

// Typed rows are kept through looks only. N303XJ's takeoff on the calm
// 30 C field with a pressure altitude of 5000 ft, an OAT of 0, 20 kt of
// headwind and a gross weight of 15500 lb typed over the rows and
// computed; then a step of the crew's, after which the inputs page is on
// screen. Another aircraft (selected back, whether or not its inputs page
// was opened between) and the other segment offer every row afresh from
// the field conditions and the loading, and nothing typed is computed; the
// same aircraft selected again, and a look at the configuration, keep them;
// the other units offer every row afresh, as they did.
const std::pair<const char*, const char*> kTypedCarry[] = {
    {"Pressure Altitude", "5000"}, {"OAT Celsius", "0"}, {"Wind Component", "20"}, {"Gross Weight", "15500"}};

struct CarryCase {
  const char* name;
  std::function<void(TypedRowsRoad&)> step;  // leaves the inputs page on screen
  bool kept;
};
void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }

class TypedCarry : public TypedRowsRoad, public ::testing::WithParamInterface<CarryCase> {
 public:
  using TypedRowsRoad::inputSlot;
  using TypedRowsRoad::metricUnits;
  using TypedRowsRoad::segmentKeyTo;
  using TypedRowsRoad::selectAircraft;
  // Every row `captions` names holds what the program offered it.
  void expectOffered(const QStringList& captions) {
    for (const QString& caption : captions) {
      const int slot = inputSlot(caption);
      ASSERT_GE(slot, 0) << caption.toStdString();
      EXPECT_EQ(inputRowText(caption), window().st.perf.params.HandedText[std::size_t(slot)]) << caption.toStdString();
    }
  }
};

const QStringList kTakeoffRows = {"Pressure Altitude", "OAT Celsius", "Wind Component", "Gross Weight"};

const CarryCase kCarryCases[] = {
    {"AnotherAircraftAndBackWithoutTheInputsPage",
     [](TypedRowsRoad& t) {
       auto& c = static_cast<TypedCarry&>(t);
       c.selectAircraft("N101XJ");
       c.selectAircraft("N303XJ");
       performanceKeyToInputs(t);
     },
     false},
    {"AnotherAircraftAndBackWithTheInputsPage",
     [](TypedRowsRoad& t) {
       auto& c = static_cast<TypedCarry&>(t);
       c.selectAircraft("N101XJ");
       performanceKeyToInputs(t);
       c.selectAircraft("N303XJ");
       performanceKeyToInputs(t);
     },
     false},
    // The landing's rows are offered afresh (its weight row is another),
    // and so are the takeoff's back from the landing.
    {"TakeoffToLandingAndBack",
     [](TypedRowsRoad& t) {
       auto& c = static_cast<TypedCarry&>(t);
       c.toMainMenu();
       c.click(c.window().AccessButton11);
       c.segmentKeyTo("Landing");
       c.key(kRoadNext);
       ASSERT_TRUE(isShown(c.inputs().Chart4Frame));
       c.expectOffered({"Pressure Altitude", "OAT Celsius", "Wind Component", "Landing Weight"});
       c.key(kRoadBack);
       c.segmentKeyTo("Takeoff");
       c.key(kRoadNext);
     },
     false},
    {"TheSameAircraftSelectedAgain",
     [](TypedRowsRoad& t) {
       static_cast<TypedCarry&>(t).selectAircraft("N303XJ");
       performanceKeyToInputs(t);
     },
     true},
    {"TheOtherUnits",
     [](TypedRowsRoad& t) {
       static_cast<TypedCarry&>(t).metricUnits();
       performanceKeyToInputs(t);
     },
     false},
    {"BackToConfigurationAndNext",
     [](TypedRowsRoad& t) {
       t.key(kRoadBack);
       t.key(kRoadBack);
       t.key(kRoadNext);
     },
     true},
};

TEST_P(TypedCarry, TypedRowsAreKeptThroughLooksOnly) {
  const CarryCase& c = GetParam();
  selectAircraft("N303XJ");
  weightAndBalance(n303xjTrip());
  takeoffResults({"240", "0", "30", "5", "2992", "500", "0", "6500", "24"});
  key(kRoadBack);
  for (const auto& [caption, text] : kTypedCarry) typeInputRow(caption, text);
  key(kRoadNext);
  ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
  ASSERT_TRUE(window().st.perfComputation.pressureAltitudeTyped);
  messages.shown.clear();

  c.step(*this);
  ASSERT_TRUE(isShown(inputs().Chart4Frame)) << messages.texts().join(" | ").toStdString();
  for (const auto& [caption, text] : kTypedCarry) {
    if (c.kept) {
      EXPECT_EQ(inputRowText(caption), text) << caption;
    } else {
      EXPECT_NE(inputRowText(caption), text) << caption;
    }
  }
  if (!c.kept) expectOffered(kTakeoffRows);
  // Next computes for what the rows hold: the typed figures only where kept.
  ASSERT_NO_FATAL_FAILURE(toResultsFromInputs());
  const PerfComputation& done = window().st.perfComputation;
  EXPECT_EQ(done.pressureAltitudeTyped, c.kept);
  EXPECT_EQ(done.typedWeights.size(), c.kept ? 1u : 0u);
  if (c.kept) {
    EXPECT_EQ(done.grossWeightLb, 15500);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedCarry, ::testing::ValuesIn(kCarryCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev::testing
