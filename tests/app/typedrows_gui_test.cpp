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

}  // namespace
}  // namespace xev::testing
