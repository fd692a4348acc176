// The conditions a computation reads, on the demo through the window: one
// nobody gave (an OAT, a field elevation, a pressure altitude, a weight) is
// named at the Next that would compute from it, its page shown and nothing
// computed; a 0 given (a calm wind, a level runway, 0 C, a sea-level field)
// computes as the 0 it is; a row left as offered computes with the value it
// shows. The crew's keys, keypad and typing only.
#include <QTest>
#include <map>

#include "app/loadingroad.h"
#include "performance/inputs/configurationpage.h"
#include "ui/navprofile.h"

namespace xev::testing {
namespace {

QString missing(const QString& caption) {
  return "No " + caption + " was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant).";
}

// The weather page's boxes by name, as the crew types them; a box left out
// stays as CLR leaves it (empty; the altimeter 29.92).
using Field = std::map<QString, QString>;

// N101XJ's everyday field: 240 at 10 kt, 15 C (dew point 5), 29.92, 500 ft,
// level, 6500 ft of runway 24.
Field everydayField() {
  return {{"WindDirection", "240"}, {"WindSpeed", "10"}, {"OAT", "15"},     {"DP", "5"},     {"Barometric", "2992"},
          {"Elevation", "500"},     {"Slope", "0"},      {"RLength", "6500"}, {"RNumber", "24"}};
}

Field with(Field f, const Field& changes, std::initializer_list<const char*> leftEmpty = {}) {
  for (const auto& [box, text] : changes) f[box] = text;
  for (const char* box : leftEmpty) f.erase(box);
  return f;
}

class GivenConditions : public LoadingRoad {
 protected:
  WeatherPage& weather() { return *form->performance->weatherPage; }
  PerfInputsPage& inputs() { return *form->performance->perfInputsPage; }
  ConfigurationPage& configuration() { return *form->performance->configurationPage; }
  QLineEdit* weatherBox(const QString& name) { return weather().FirstFrame->findChild<QLineEdit*>(name); }

  // Field Conditions from the main menu, its boxes emptied with CLR, then
  // the boxes of `f` typed.
  void fieldConditions(const Field& f) {
    toMainMenu();
    click(form->AccessButton10);
    ASSERT_TRUE(isShown(weather().FirstFrame));
    key(kNavKeyTest);  // CLR
    for (const auto& [name, text] : f) ASSERT_NO_FATAL_FAILURE(typeOver(weatherBox(name), text));
  }
  // From the weather page through the departure page and "Configuration"
  // to the inputs page.
  void toInputs() {
    for (int page = 0; page < 3; ++page) key(kRoadNext);
    ASSERT_TRUE(isShown(inputs().Chart4Frame)) << messages.texts().join(" | ").toStdString();
  }
  // The inputs page's Next: the results, computed.
  void toResults() {
    key(kRoadNext);
    ASSERT_TRUE(isShown(results().PerfFrame)) << messages.texts().join(" | ").toStdString();
  }
  // "Configuration" on the landing segment.
  void landingSegment() {
    ASSERT_TRUE(isShown(configuration().Main));
    for (int i = 0; i < 3 && configuration().Seg[0]->text() != "Landing"; ++i) click(configuration().Seg[0]);
    ASSERT_EQ(configuration().Seg[0]->text(), "Landing");
  }

  // The row's text taken away as the crew takes it: selected and deleted.
  void emptyRow(const QString& caption) {
    QLineEdit* box = inputRow(caption);
    ASSERT_NE(box, nullptr) << caption.toStdString();
    ASSERT_NO_FATAL_FAILURE(showInputRow(box));
    click(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    ASSERT_EQ(box->text(), "");
  }
  // Every line of the results grid, "name = value unit".
  QStringList grid() {
    QStringList out;
    FlexGrid& g = *results().PerformGrid;
    for (int r = 0; r < g.Rows(); ++r)
      if (!g.TextMatrix(r, 0).isEmpty())
        out << g.TextMatrix(r, 0) + " = " + g.TextMatrix(r, 1).trimmed() + " " + g.TextMatrix(r, 2);
    return out;
  }
  static bool allFigures(const QStringList& lines) {
    for (const QString& l : lines)
      if (l.contains("Missing Data") || l.contains("Invalid")) return false;
    return !lines.isEmpty();
  }
  // The refusal of a condition nobody gave: said once, its box focused on
  // the page shown, and no results shown.
  void expectNamed(const QString& caption, QWidget* page, QLineEdit* box) {
    EXPECT_EQ(messages.texts(), QStringList{missing(caption)});
    EXPECT_TRUE(isShown(page));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(isShown(box));
    EXPECT_EQ(form->focusWidget(), box);
    EXPECT_FALSE(isShown(results().PerfFrame));
  }
};

// ---- named at the Next that would compute from it -----------------------------

struct NotGiven {
  const char* name;
  Field field;            // the weather page as typed
  bool landing = false;   // "Configuration" on the landing segment
  const char* row = "";   // the inputs page's row emptied (none: a weather box is missing)
  const char* caption;    // what the refusal names
  const char* box;        // the box it focuses: a weather box, or the row
};

void PrintTo(const NotGiven& c, std::ostream* os) { *os << c.name; }

class NamedAtNext : public GivenConditions, public ::testing::WithParamInterface<NotGiven> {};

TEST_P(NamedAtNext, OnItsPageWithNothingComputed) {
  const NotGiven& c = GetParam();
  selectAircraft("N101XJ");
  ASSERT_NO_FATAL_FAILURE(fieldConditions(c.field));
  messages.shown.clear();
  if (!*c.row) {
    // The departure page's Next computes the field's pressure and density
    // altitude from the temperature and the elevation.
    key(kRoadNext);
    key(kRoadNext);
    expectNamed(c.caption, weather().FirstFrame, weatherBox(c.box));
    EXPECT_FALSE(isShown(configuration().Main));
    EXPECT_FALSE(form->st.perfComputation.held);
    return;
  }
  key(kRoadNext);
  key(kRoadNext);
  if (c.landing) {
    ASSERT_NO_FATAL_FAILURE(landingSegment());
  }
  key(kRoadNext);
  ASSERT_TRUE(isShown(inputs().Chart4Frame)) << messages.texts().join(" | ").toStdString();
  ASSERT_NO_FATAL_FAILURE(emptyRow(c.row));
  messages.shown.clear();
  key(kRoadNext);
  expectNamed(c.caption, inputs().Chart4Frame, inputRow(c.box));
  EXPECT_FALSE(form->st.perfComputation.held);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, NamedAtNext,
    ::testing::Values(NotGiven{"WeatherOat", with(everydayField(), {}, {"OAT"}), false, "", "OAT", "OAT"},
                      NotGiven{"WeatherOatOfBlanks", with(everydayField(), {{"OAT", "  "}}), false, "", "OAT", "OAT"},
                      NotGiven{"FieldElevation", with(everydayField(), {}, {"Elevation"}), false, "", "Field Elevation",
                               "Elevation"},
                      NotGiven{"OatRow", everydayField(), false, "OAT Celsius", "OAT Celsius", "OAT Celsius"},
                      NotGiven{"PressureAltitudeRow", everydayField(), false, "Pressure Altitude", "Pressure Altitude",
                               "Pressure Altitude"},
                      NotGiven{"GrossWeightRow", everydayField(), false, "Gross Weight", "Gross Weight",
                               "Gross Weight"},
                      NotGiven{"LandingWeightRow", everydayField(), true, "Landing Weight", "Landing Weight",
                               "Landing Weight"},
                      NotGiven{"LandingOatRow", everydayField(), true, "OAT Celsius", "OAT Celsius", "OAT Celsius"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a 0 given computes as the 0 it is ------------------------------------------

// A calm wind, a level runway, 0 C and a sea-level field given on the
// keypad reach the inputs page as "0" rows and compute; the same zeros typed
// into the rows give the same figures. Neither is "Missing Data".
TEST_F(GivenConditions, ZerosGivenOnTheKeypadComputeAsTypedZeros) {
  selectAircraft("N101XJ");
  takeoffResults({"240", "0", "0", "0", "2992", "0", "0", "6500", "24"});
  for (const char* caption : {"Wind Component", "Runway Slope", "OAT Celsius"}) EXPECT_EQ(inputRowText(caption), "0") << caption;
  const QString pressureAltitude = inputRowText("Pressure Altitude");
  const QStringList keypadZeros = grid();
  EXPECT_TRUE(allFigures(keypadZeros)) << keypadZeros.join(" | ").toStdString();

  // The everyday field, its conditions typed as zeros into the rows.
  ASSERT_NO_FATAL_FAILURE(fieldConditions(everydayField()));
  ASSERT_NO_FATAL_FAILURE(toInputs());
  for (const char* caption : {"Wind Component", "Runway Slope", "OAT Celsius"}) typeInputRow(caption, "0");
  typeInputRow("Pressure Altitude", pressureAltitude);
  ASSERT_NO_FATAL_FAILURE(toResults());
  EXPECT_EQ(grid().join(" | ").toStdString(), keypadZeros.join(" | ").toStdString());
}

// ---- a row left as offered computes with the value it shows ------------------------

struct Offered {
  const char* name;
  Field offering;          // the field that offers the values
  Field elsewhere;         // a field offering others, over which they are typed
  std::map<QString, QString> rows;  // the rows, as offered and as typed
};

void PrintTo(const Offered& c, std::ostream* os) { *os << c.name; }

class OfferedAsShown : public GivenConditions, public ::testing::WithParamInterface<Offered> {};

// N303XJ's trip: what the rows show is what is computed, whether the field
// offered it or the crew typed it over another offer: the computation reads
// 30.4, not 30, and the same figures come of both.
TEST_P(OfferedAsShown, GivesTheFiguresOfTheSameValuesTyped) {
  const Offered& c = GetParam();
  selectAircraft("N303XJ");
  ASSERT_NO_FATAL_FAILURE(weightAndBalance(n303xjTrip()));
  ASSERT_NO_FATAL_FAILURE(fieldConditions(c.offering));
  ASSERT_NO_FATAL_FAILURE(toInputs());
  for (const auto& [caption, text] : c.rows) EXPECT_EQ(inputRowText(caption), text) << caption.toStdString();
  ASSERT_NO_FATAL_FAILURE(toResults());
  const QStringList offered = grid();
  EXPECT_TRUE(allFigures(offered)) << offered.join(" | ").toStdString();
  for (const auto& [caption, text] : c.rows) {
    const int slot = inputSlot(caption);
    ASSERT_GE(slot, 0) << caption.toStdString();
    EXPECT_NEAR(form->st.perf.params.ParamValue[std::size_t(slot)], text.toDouble(), 1e-4) << caption.toStdString();
  }

  ASSERT_NO_FATAL_FAILURE(fieldConditions(c.elsewhere));
  ASSERT_NO_FATAL_FAILURE(toInputs());
  for (const auto& [caption, text] : c.rows) {
    EXPECT_NE(inputRowText(caption), text) << caption.toStdString() << ": the other field offers it too";
    typeInputRow(caption, text);
  }
  ASSERT_NO_FATAL_FAILURE(toResults());
  EXPECT_EQ(grid().join(" | ").toStdString(), offered.join(" | ").toStdString());
}

Field tripField(const Field& changes) {
  return with(everydayField(), with({{"WindSpeed", "0"}, {"OAT", "30"}}, changes));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OfferedAsShown,
    ::testing::Values(
        Offered{"OatAndUphillSlope", tripField({{"OAT", "30.4"}, {"Slope", "1.4"}}), tripField({}),
                {{"OAT Celsius", "30.4"}, {"Runway Slope", "1.4"}}},
        Offered{"DownhillSlope", tripField({{"Slope", "-1.2"}}), tripField({}), {{"Runway Slope", "-1.2"}}},
        // 500 ft at 29.92 in is 493.2 ft of pressure altitude.
        Offered{"PressureAltitude", tripField({}), tripField({{"Elevation", "0"}}),
                {{"Pressure Altitude", "493.2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the crew's sequences ------------------------------------------------------------

// An OAT row emptied is refused; typed again, the same figures as before.
TEST_F(GivenConditions, ARowEmptiedThenTypedAgainComputes) {
  selectAircraft("N101XJ");
  ASSERT_NO_FATAL_FAILURE(fieldConditions(everydayField()));
  ASSERT_NO_FATAL_FAILURE(toInputs());
  ASSERT_NO_FATAL_FAILURE(toResults());
  const QStringList first = grid();
  EXPECT_TRUE(allFigures(first));

  key(kRoadBack);
  ASSERT_NO_FATAL_FAILURE(emptyRow("OAT Celsius"));
  messages.shown.clear();
  key(kRoadNext);
  expectNamed("OAT Celsius", inputs().Chart4Frame, inputRow("OAT Celsius"));
  typeInputRow("OAT Celsius", "15");
  messages.shown.clear();
  ASSERT_NO_FATAL_FAILURE(toResults());
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(grid().join(" | ").toStdString(), first.join(" | ").toStdString());
}

// Refused for an emptied weight, Back to "Configuration" and Next again: the
// rows are offered anew, the weight among them, and Next computes.
TEST_F(GivenConditions, BackAndNextAgainOfferTheWeightAgain) {
  selectAircraft("N101XJ");
  ASSERT_NO_FATAL_FAILURE(fieldConditions(everydayField()));
  ASSERT_NO_FATAL_FAILURE(toInputs());
  const QString offered = grossWeightBox();
  ASSERT_FALSE(offered.isEmpty());
  ASSERT_NO_FATAL_FAILURE(emptyRow("Gross Weight"));
  messages.shown.clear();
  key(kRoadNext);
  expectNamed("Gross Weight", inputs().Chart4Frame, inputRow("Gross Weight"));
  key(kRoadBack);
  ASSERT_TRUE(isShown(configuration().Main));
  key(kRoadNext);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_EQ(grossWeightBox(), offered);
  messages.shown.clear();
  ASSERT_NO_FATAL_FAILURE(toResults());
  EXPECT_TRUE(allFigures(grid())) << grid().join(" | ").toStdString();
}

// Another aircraft chosen halfway: its weight is offered and computes; a
// row emptied on it is named as on the first.
TEST_F(GivenConditions, AnAircraftChangedHalfwayIsOfferedItsOwnWeight) {
  selectAircraft("N101XJ");
  ASSERT_NO_FATAL_FAILURE(fieldConditions(everydayField()));
  ASSERT_NO_FATAL_FAILURE(toInputs());
  ASSERT_NO_FATAL_FAILURE(emptyRow("Gross Weight"));
  key(kRoadNext);
  ASSERT_FALSE(isShown(results().PerfFrame));

  selectAircraft("N202XT");
  messages.shown.clear();
  ASSERT_NO_FATAL_FAILURE(performanceAgain());
  EXPECT_FALSE(grossWeightBox().isEmpty());
  EXPECT_TRUE(allFigures(grid())) << grid().join(" | ").toStdString();

  key(kRoadBack);
  ASSERT_NO_FATAL_FAILURE(emptyRow("Pressure Altitude"));
  messages.shown.clear();
  key(kRoadNext);
  expectNamed("Pressure Altitude", inputs().Chart4Frame, inputRow("Pressure Altitude"));
}

// The weather page opened again and cleared: the Performance key and the
// departure page's Next name the temperature and the elevation nobody gave
// since, on the weather page; given again, the figures of before.
TEST_F(GivenConditions, TheWeatherPageClearedNamesWhatIsNoLongerGiven) {
  selectAircraft("N101XJ");
  ASSERT_NO_FATAL_FAILURE(fieldConditions(everydayField()));
  ASSERT_NO_FATAL_FAILURE(toInputs());
  ASSERT_NO_FATAL_FAILURE(toResults());
  const QStringList first = grid();

  ASSERT_NO_FATAL_FAILURE(fieldConditions(with(everydayField(), {}, {"OAT", "Elevation"})));
  toMainMenu();
  messages.shown.clear();
  click(form->AccessButton11);  // Performance
  expectNamed("Field Elevation", weather().FirstFrame, weather().Elevation);
  typeOver(weather().Elevation, "500");
  messages.shown.clear();
  key(kRoadNext);
  key(kRoadNext);
  expectNamed("OAT", weather().FirstFrame, weather().OAT);
  typeOver(weather().OAT, "15");
  messages.shown.clear();
  ASSERT_NO_FATAL_FAILURE(toInputs());
  ASSERT_NO_FATAL_FAILURE(toResults());
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(grid().join(" | ").toStdString(), first.join(" | ").toStdString());
}

}  // namespace
}  // namespace xev::testing
