// The result documents: the whole page for a demo takeoff result and a demo
// weight-and-balance summary against kept copies, and the rules for each
// value (weight by segment, pressure, slope, spacer lines, logo, escaping).
#include <gtest/gtest.h>

#include <QFile>

#include "comms/resultdocument.h"
#include "platform/qstring_print.h"
#include "support/testpaths.h"

namespace xev {
namespace {

// Returns an explanatory text instead of failing outright, so the comparison fails showing which
// kept page is missing; trimmed so a final newline in the file does not matter.
QString golden(const char* name) {
  QFile f(testpaths::sourceDir() + "/tests/comms/golden/" + name);
  if (!f.open(QIODevice::ReadOnly)) return "missing golden file " + QString::fromLatin1(name);
  return QString::fromUtf8(f.readAll()).trimmed();
}

// A takeoff of the demo XJ100 at a high field, as the results page shows it.
PerformanceDocumentInputs demoTakeoff() {
  PerformanceDocumentInputs in;
  in.aircraftName = "N101XJ";
  in.aircraftType = "XJ100";
  in.segment = 0;
  in.flapCaption = "Flaps 15";
  in.iceCaption = "Ice Off";
  in.runwayConditionCaption = "Dry Runway";
  // Rows are caption, value and unit; the all-empty rows are spacer lines that the document leaves
  // out.
  in.grid = {{"V1", "112", "KTS"},
             {"Vr", "116", "KTS"},
             {"V2", "124", "KTS"},
             {"", "", ""},
             {"Takeoff Field Length", "5840", "FT"},
             {"Max Wgt Climb", "16500", "Lbs"},
             {"2nd Seg Grad", "3.4", "%"},
             {"", "", ""}};
  // perfGrossWgt is the weight reported for segments 0 and 1, and landingWgt for segment 2, as
  // DocumentSegment checks.
  in.perfGrossWgt = 16200;
  in.landingWgt = 15100;
  // Elevation, pressure, runway length and slope are kept as typed text; the document derives its
  // cells from that text, and falls back to the altimeter when the pressure text holds no number.
  in.elevationText = "5355";
  in.temperature = 21.4;
  in.headwind = 8;
  in.barometricText = "30.12";
  in.altimeter = Sng(30.12);
  in.baroUnitCaption = "In Hg";
  in.runwayLengthText = "9000";
  in.slopeText = "0.6";
  return in;
}

WeightBalanceDocumentInputs demoSummary() {
  WeightBalanceDocumentInputs in;
  in.logoUrl = "https://ops.xevpro.example/logo.png";
  in.aircraftName = "N101XJ";
  in.aircraftType = "XJ100";
  // Six crew fields; "R & B" in the third place is what the escaping test expects to find as "R
  // &amp; B".
  in.crew = {"J SMITH", "A JONES", "R & B", "XJ123", "12/14/2026", "KASE-KDEN"};
  // Ten weights in the loading's order; the ninth is empty, and the sixth, 16220, is the one the
  // page shows after RAMP WGT.
  in.weights = {"10850", "1020", "150", "12020", "4200", "16220", "200", "16020", "", "15020"};
  in.paxCaption = "+  Pax ";
  in.enRouteBurn = "1000";
  // Takeoff CG, landing CG, then the takeoff and landing limits, as the loading's CG fields fill
  // them.
  in.cg = {"296.4", "295.8", "290.1 - 301.0", "290.1 - 301.5"};
  return in;
}

TEST(ResultDocuments, ADemoTakeoffResultIsThePageTheReadersKnow) {
  // The whole page is compared character for character, so any change to the markup, even to its
  // spacing, also needs the kept copy changed.
  EXPECT_EQ(performanceDocument(demoTakeoff()), golden("performance_takeoff.html"));
}

TEST(ResultDocuments, ADemoWeightAndBalanceSummaryIsThePageTheReadersKnow) {
  EXPECT_EQ(weightBalanceDocument(demoSummary()), golden("weight_balance_summary.html"));
}

// Other kinds get the opening tags only, without any closing ones.
TEST(ResultDocuments, OtherKindsAreOnlyTheOpening) { EXPECT_EQ(emptyDocument(), "<HTML><HEAD></HEAD><BODY>"); }

// All three kinds must be a single line that starts with "<HTML>", with no CR or LF anywhere in
// it.
TEST(ResultDocuments, EveryDocumentIsOneLineThatTheHtmlTestRecognises) {
  for (const QString& d : {performanceDocument(demoTakeoff()), weightBalanceDocument(demoSummary()), emptyDocument()}) {
    EXPECT_TRUE(d.startsWith("<HTML>"));
    EXPECT_FALSE(d.contains('\n'));
    EXPECT_FALSE(d.contains('\r'));
  }
}

struct SegmentCase {
  const char* name;
  int segment;
  // The expected text of the segment cell; it is empty when the segment has no caption, and then
  // the flap cell directly follows the row opening.
  QString segmentCells;  // the segment cell and the flap cell after it
  QString weight;
};

class DocumentSegment : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(DocumentSegment, NamesTheSegmentAndReportsItsWeight) {
  PerformanceDocumentInputs in = demoTakeoff();
  in.segment = GetParam().segment;
  const QString d = performanceDocument(in);
  // Anchoring on the end of the previous row and on the flap cell forces the segment cell to stand
  // exactly between them.
  EXPECT_TRUE(d.contains("</TH></TR><TR>" + GetParam().segmentCells + "<TH align=right>Flaps 15</TH>")) << d.toStdString();
  // Segment 2 reports landingWgt (15100); 0, 1 and the unknown 3 all report perfGrossWgt (16200).
  EXPECT_TRUE(d.contains("Weight</TH><TH align=right><font color = brown>" + GetParam().weight + "</TH>")) << d.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentSegment,
    ::testing::Values(SegmentCase{"Takeoff", 0, "<TH align=left>TAKEOFF</TH>", "16200"},
                      SegmentCase{"Cruise", 1, "<TH align=left>CRUISE</TH>", "16200"},
                      SegmentCase{"Landing", 2, "<TH align=left>LANDING</TH>", "15100"},
                      SegmentCase{"Unknown", 3, "", "16200"}),
    [](const auto& info) { return std::string(info.param.name); });

// Weights are printed with their full fraction and with no thousands separator: 1234567.5 stays
// "1234567.5", neither rounded nor written as "1,234,567.5".
TEST(ResultDocuments, WeightsKeepTheirFractionAndNeverGainASeparator) {
  PerformanceDocumentInputs in = demoTakeoff();
  in.perfGrossWgt = 1234567.5;
  EXPECT_EQ(documentWeightText(in), "1234567.5");
  // Segment 2 switches the source to landingWgt, which also keeps its fraction (15123.25).
  in.segment = 2;
  in.landingWgt = Sng(15123.25);
  EXPECT_EQ(documentWeightText(in), "15123.25");
  in.landingWgt = 0;
  EXPECT_EQ(documentWeightText(in), "0");
  // Before any performance inputs were built the weight holds nothing.
  in.segment = 0;
  // An empty optional gives "", while a held 0 gives "0", so a missing weight and a zero weight
  // read differently.
  in.perfGrossWgt.reset();
  EXPECT_EQ(documentWeightText(in), "");
  in.perfGrossWgt = 0;
  EXPECT_EQ(documentWeightText(in), "0");
}

struct TextCase {
  const char* name;
  QString typed;
  QString shown;
};

class DocumentPressure : public ::testing::TestWithParam<TextCase> {};

// The typed text is kept as typed, unit word and decimal comma included, when it holds a nonzero
// number; "0", empty or letters only fall back to the altimeter, shown as 29.92.
TEST_P(DocumentPressure, ReportsTheAltimeterWhenTheBoxHoldsNoNumber) {
  EXPECT_EQ(documentPressureText(GetParam().typed, Sng(29.92)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentPressure,
                         ::testing::Values(TextCase{"Zero", "0", "29.92"}, TextCase{"Empty", "", "29.92"},
                                           TextCase{"LettersOnly", "QNH", "29.92"},
                                           TextCase{"InchesAsTyped", "30.12", "30.12"},
                                           TextCase{"UnitWordKept", "29.92 inHg", "29.92 inHg"},
                                           TextCase{"Hectopascals", "1013", "1013"},
                                           TextCase{"DecimalComma", "29,92", "29,92"}),
                         [](const auto& info) { return std::string(info.param.name); });

class DocumentSlope : public ::testing::TestWithParam<TextCase> {};

// Only the leading number is read, with a comma taken as the decimal point, then rounded half up
// to one decimal: "1.25" gives 1.3, "0.8 %" gives 0.8, and text with no number gives 0.0.
TEST_P(DocumentSlope, IsTheLeadingNumberToOneDecimal) { EXPECT_EQ(documentSlopeText(GetParam().typed), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Cases, DocumentSlope,
                         ::testing::Values(TextCase{"RoundsHalfUp", "1.25", "1.3"},
                                           TextCase{"Downhill", "-0.5", "-0.5"},
                                           TextCase{"NoNumber", "flat", "0.0"}, TextCase{"Empty", "", "0.0"},
                                           TextCase{"UnitWord", "0.8 %", "0.8"},
                                           // The computation reads "1,5" as 1.5; so does the document.
                                           TextCase{"DecimalComma", "1,5", "1.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResultDocuments, ElevationIsTheLeadingNumber) {
  // The leading number is kept with its sign, and a unit word after it is dropped: "5355 ft" gives
  // 5355, and empty text gives 0.
  EXPECT_EQ(documentElevationText("5355"), "5355");
  EXPECT_EQ(documentElevationText("5355 ft"), "5355");
  EXPECT_EQ(documentElevationText(""), "0");
  EXPECT_EQ(documentElevationText("-12"), "-12");
}

// Each condition line carries the unit its figure is in: a temperature in
// Fahrenheit says "F", a length in metres "M"; a line without a figure
// keeps its unit cell and leaves the value empty.
struct ConditionCase {
  const char* name;
  // Changes the demo inputs for this case only; the line is caption, value and unit joined by '|'.
  void (*change)(PerformanceDocumentInputs&);
  QString line;  // the caption cell's text, the value and the unit
};
// Prints the case name, so a failure does not dump the struct's raw bytes, function pointer
// included.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class DocumentCondition : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(DocumentCondition, CarriesTheUnitOfItsFigure) {
  PerformanceDocumentInputs in = demoTakeoff();
  GetParam().change(in);
  // An empty figure gives an empty middle part, as in "Temperature||C", so the check requires an
  // empty value cell that still carries its unit cell.
  const QStringList parts = GetParam().line.split('|');
  // Every cell of a condition line carries the brown font, unlike the result rows above it.
  const QString cells = "<TH align=left><font color = brown>" + parts[0] + "</TH><TH align=right><font color = brown>" +
                        parts[1] + "</TH><TH align=left><font color = brown>" + parts[2] + "</TH>";
  EXPECT_TRUE(performanceDocument(in).contains(cells)) << cells.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentCondition,
    ::testing::Values(
        ConditionCase{"Celsius", [](PerformanceDocumentInputs& in) { in.temperature = 0; }, "Temperature|0.0|C"},
        ConditionCase{"Fahrenheit", [](PerformanceDocumentInputs& in) { in.temperature = 86, in.fahrenheit = true; },
                      "Temperature|86.0|F"},
        ConditionCase{"NoTemperature", [](PerformanceDocumentInputs& in) { in.temperature.reset(); }, "Temperature||C"},
        ConditionCase{"Tailwind", [](PerformanceDocumentInputs& in) { in.headwind = -7; }, "Headwind|-7|Kts"},
        ConditionCase{"HalfAKnotToEven", [](PerformanceDocumentInputs& in) { in.headwind = 12.5; }, "Headwind|12|Kts"},
        ConditionCase{"HalfAKnotUpToEven", [](PerformanceDocumentInputs& in) { in.headwind = 13.5; }, "Headwind|14|Kts"},
        ConditionCase{"HalfAKnotOfTailwind", [](PerformanceDocumentInputs& in) { in.headwind = -3.5; },
                      "Headwind|-4|Kts"},
        ConditionCase{"WindInTenths", [](PerformanceDocumentInputs& in) { in.headwind = 12.7; }, "Headwind|13|Kts"},
        ConditionCase{"NoHeadwind", [](PerformanceDocumentInputs& in) { in.headwind.reset(); }, "Headwind||Kts"},
        ConditionCase{"ElevationInMetres", [](PerformanceDocumentInputs& in) { in.elevationInMetres = true; },
                      "Field Elev|5355|M"},
        ConditionCase{"RunwayInMetres",
                      [](PerformanceDocumentInputs& in) { in.runwayLengthText = "1982", in.runwayLengthInMetres = true; },
                      "Rwy Length|1982|M"},
        ConditionCase{"RunwayInFeetBesideAnElevationInMetres",
                      [](PerformanceDocumentInputs& in) { in.elevationInMetres = true; }, "Rwy Length|9000|Ft"},
        // A typed pressure altitude in the feet of its row, whole, even
        // beside an elevation in metres.
        ConditionCase{"TypedPressureAltitude",
                      [](PerformanceDocumentInputs& in) { in.typedPressureAltitude = 4999.6; }, "Press Alt|5000|Ft"},
        ConditionCase{"TypedPressureAltitudeBesideMetres",
                      [](PerformanceDocumentInputs& in) {
                        // A typed pressure altitude is rounded to whole feet (4999.6 gives 5000)
                        // and is always in Ft, even when the elevation is in metres.
                        in.typedPressureAltitude = -120, in.elevationInMetres = true;
                      },
                      "Press Alt|-120|Ft"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pressure altitude's line follows the field elevation's, and only
// when the crew typed one: the golden page has none.
TEST(ResultDocuments, ATypedPressureAltitudeFollowsTheFieldElevation) {
  PerformanceDocumentInputs in = demoTakeoff();
  // The demo holds no typed pressure altitude, so there is no such line at all.
  EXPECT_FALSE(performanceDocument(in).contains("Press Alt"));
  in.typedPressureAltitude = 5000;
  const QString d = performanceDocument(in);
  // Exactly one line; the two checks after it place it between Field Elev and Temperature.
  EXPECT_EQ(d.count("Press Alt"), 1);
  EXPECT_LT(d.indexOf("Field Elev"), d.indexOf("Press Alt"));
  EXPECT_LT(d.indexOf("Press Alt"), d.indexOf("Temperature"));
  // It opens a row of its own, with the same brown caption cell as the other conditions.
  EXPECT_TRUE(d.contains("<TR><TH align=left><font color = brown>Press Alt</TH>"));
}

TEST(ResultDocuments, SpacerLinesAreLeftOutWhereverTheyStand) {
  PerformanceDocumentInputs in = demoTakeoff();
  // A row is dropped whenever its caption is empty, even with a value ("x", "1"), wherever it
  // stands in the grid.
  in.grid = {{"", "x", "y"}, {"V1", "112", "KTS"}, {"", "", ""}, {"Vr", "116", "KTS"}, {"", "1", ""}};
  const QString d = performanceDocument(in);
  // After the last kept row the grid closes with a bare "<TR>", and then the Conditions row opens
  // with another one.
  EXPECT_TRUE(d.contains("<TR><TH align=left>V1</TH><TH align=right>112</TH><TH align=left>KTS</TH></TR>"
                         "<TR><TH align=left>Vr</TH><TH align=right>116</TH><TH align=left>KTS</TH></TR><TR>"
                         "<TR><TH align=left><font color = brown>Conditions"))
      << d.toStdString();
  EXPECT_FALSE(d.contains(">x<"));
  in.grid.clear();
  // With no rows at all, the header row runs straight into the same "<TR><TR>" before Conditions.
  EXPECT_TRUE(performanceDocument(in).contains("Ice Off</TH><TR><TR><TH align=left><font color = brown>Conditions"));
}

TEST(ResultDocuments, TypedMarkupArrivesAsTextNeverAsMarkup) {
  PerformanceDocumentInputs perf = demoTakeoff();
  perf.aircraftName = "N1<b>X";
  // Angle brackets, ampersands and double quotes in typed text all become entities in every cell.
  perf.grid = {{"V1 <script>", "1&2", "\"KTS\""}};
  // Text that tries to close cells and open a row stays inside its cell as escaped text.
  perf.runwayLengthText = "9000</TH></TR><TR>";
  const QString p = performanceDocument(perf);
  EXPECT_TRUE(p.contains("N1&lt;b&gt;X"));
  EXPECT_TRUE(p.contains("V1 &lt;script&gt;</TH><TH align=right>1&amp;2</TH><TH align=left>&quot;KTS&quot;"));
  EXPECT_TRUE(p.contains("9000&lt;/TH&gt;&lt;/TR&gt;&lt;TR&gt;"));

  WeightBalanceDocumentInputs wb = demoSummary();
  wb.crew[0] = "<img src=x>";
  wb.enRouteBurn = "1000 & 2";
  const QString w = weightBalanceDocument(wb);
  EXPECT_TRUE(w.contains("PIC:</TH><TH align=right>&lt;img src=x&gt;</TH>"));
  EXPECT_TRUE(w.contains("-Fuel Burn:</TH><TH align=right>1000 &amp; 2</TH>"));
  // The crew field from the demo summary is escaped too, not only the fields changed here.
  EXPECT_TRUE(w.contains("R &amp; B"));
}

struct LogoCase {
  const char* name;
  QString url;
  // The logo row expected between the table opening and the Aircraft row, or "" for none.
  QString row;  // "" when no logo row
};

class DocumentLogo : public ::testing::TestWithParam<LogoCase> {};

TEST_P(DocumentLogo, ShowsOnlyWebAddressesQuoted) {
  WeightBalanceDocumentInputs in = demoSummary();
  in.logoUrl = GetParam().url;
  const QString d = weightBalanceDocument(in);
  const QString opening = "<TABLE border=1 cellSpacing=0 cellPadding=5><TBODY>";
  EXPECT_TRUE(d.contains(opening + GetParam().row + "<TR><TH align=left>Aircraft:")) << d.toStdString();
}

// Only http and https addresses, in any case of the scheme, get a row; a quote is escaped so it
// cannot end the src attribute; no scheme, "httpx" or "javascript:" gives no row.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentLogo,
    ::testing::Values(
        LogoCase{"Https", "https://ops.example/l.png", "<TR><img src = \"https://ops.example/l.png\"/></TH></TR>"},
        LogoCase{"MixedCaseScheme", "HtTp://ops.example/l.png", "<TR><img src = \"HtTp://ops.example/l.png\"/></TH></TR>"},
        LogoCase{"QuoteInAddress", "http://x/\" onerror=\"y", "<TR><img src = \"http://x/&quot; onerror=&quot;y\"/></TH></TR>"},
        LogoCase{"HostWithoutScheme", "www.ops.example/l.png", ""}, LogoCase{"Empty", "", ""},
        LogoCase{"OtherSchemeStartingWithHttp", "httpx://ops.example/l.png", ""},
        LogoCase{"Script", "javascript:alert(1)", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
