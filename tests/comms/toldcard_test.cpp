// The takeoff/landing card printed to PDF and read back: what each line
// says, where the four columns start, and the fold line at the foot.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "ui/programprinter.h"
#include "comms/printing/printjob.h"
#include "comms/printing/toldcard.h"
#include "platform/messagebox.h"
#include "platform/printersurface.h"
#include "support/pdfread.h"

namespace xev {
namespace {

using testing::PdfDocument;
using testing::readPdf;

// US Letter at 1440 twips per inch: 8.5 in gives 12240 and 11 in gives 15840.
constexpr double kLetterWidth = 12240, kLetterHeight = 15840;  // twips, the whole sheet printable
constexpr double kTolerance = 40;  // twips: a glyph's side bearing

// pressAlt 5321.4 prints as 5321, and the date prints as 12/14/2026. The blank middle row checks
// that an empty result row still takes a line.
ToldCard sampleCard() {
  ToldCard c;
  c.aircraftName = "N123XV";
  c.aircraftType = "XV60";
  c.airport = "KXVA";
  c.runwayId = "09L";
  c.results = {{"V1", "112", "Kts"}, {"", "", ""}, {"Takeoff Distance", "4210", "Ft"}};
  c.today = QDate(2026, 12, 14);
  c.runwayCondition = "Dry Runway";
  c.landingWgt = 16500;
  c.flap = "15";
  c.pressAlt = 5321.4f;
  c.fieldElevation = 5280;
  c.headwind = 7;
  c.temperature = 15;
  c.runwayLength = "9000";
  c.runwaySlope = "0.5";
  c.iceCaption = "Ice Off";
  return c;
}

// Each test prints into its own temporary folder. runPrintJob names the first job's file
// job-1.pdf, which print() reads back. Message boxes are recorded into messages.
class ToldCardPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    setMessages(&messages);
    setPrintToPdfFolder(dir.path());
  }
  void TearDown() override {
    setPrintToPdfFolder({});
    setMessages(nullptr);
  }
  PdfDocument print(const ToldCard& card) {
    EXPECT_TRUE(runPrintJob("takeoff/landing card", [&](PrinterSurface& p) { return printToldCard(p, card); }));
    return readPdf(dir.filePath("job-1.pdf"));
  }

  QTemporaryDir dir;
  RecordingMessageSeam messages;
};

// Left and right columns start on the same top line.
TEST_F(ToldCardPrint, PrintsEveryRowBesideTheConditionsOnOnePage) {
  const PdfDocument doc = print(sampleCard());
  ASSERT_TRUE(doc.read);
  EXPECT_EQ(doc.pages, 1);
  EXPECT_TRUE(messages.shown.empty());
  // The left and right rows share lines: both columns start from the top.
  EXPECT_EQ(doc.lineWith("N123XV"), "N123XV KXVA XV60 12/14/2026");
  EXPECT_EQ(doc.lineWith("Runway"), "Runway 09L Conditions Dry Runway");
  EXPECT_EQ(doc.lineWith("V1"), "V1 112 Kts Gross Weight 16500 Lbs");
  EXPECT_EQ(doc.lineWith("Takeoff"), "Takeoff Distance 4210 Ft PA 5321 Ft");
  EXPECT_EQ(doc.lineWith("Headwind"), "Headwind 7 Kts");
  EXPECT_EQ(doc.lineWith("Temperature"), "Temperature 15 C");
  EXPECT_EQ(doc.lineWith("Length"), "Runway Length 9000 Ft");
  EXPECT_EQ(doc.lineWith("Anti-Ice"), "Anti-Ice Off");
  // The empty grid row takes its line: the third result is on the fifth line.
  const testing::PdfWord* name = doc.word("N123XV");
  const testing::PdfWord* third = doc.word("Takeoff");
  ASSERT_TRUE(name && third);
  // Lines run name (1), Runway (2), V1 (3), blank row (4), Takeoff (5), so Takeoff lies four line
  // steps below the name. That is more than 3.5 times the single step from the name to Runway, and
  // would fail if the blank row were dropped.
  EXPECT_GT(third->y - name->y, 3.5 * (doc.word("Runway")->y - name->y));
}

// With W = 12240, the expected x are 0, 3060 + 500 = 3560, 6120 + 100 = 6220 and 9180 + 500 = 9680
// twips, each within 40.
TEST_F(ToldCardPrint, ColumnsStartAtTheirQuartersOfThePageWidth) {
  const PdfDocument doc = print(sampleCard());
  const double W = kLetterWidth;
  struct Column {
    const char* word;
    double x;
  } columns[] = {{"N123XV", 0}, {"KXVA", W / 4 + 500}, {"XV60", W / 2 + 100}, {"12/14/2026", 3 * W / 4 + 500}};
  for (const Column& c : columns) {
    const testing::PdfWord* w = doc.word(c.word);
    ASSERT_TRUE(w) << c.word;
    EXPECT_NEAR(w->x, c.x, kTolerance) << c.word;
  }
}

// Page y grows downward. The fold text starts at x ≈ 0, its box ends near 15840 − 200 = 15640
// within 60 twips, and it lies in the lower half.
TEST_F(ToldCardPrint, FoldLineSitsAtTheFootOfThePage) {
  const PdfDocument doc = print(sampleCard());
  EXPECT_TRUE(doc.text.contains("Fold bottom half behind top half, then fold right side behind left."));
  const testing::PdfWord* fold = doc.word("Fold");
  ASSERT_TRUE(fold);
  EXPECT_NEAR(fold->x, 0, kTolerance);
  // The line's box ends 200 twips above the foot (its descent included).
  EXPECT_NEAR(fold->yMax, kLetterHeight - 200, 60);
  EXPECT_GT(fold->y, kLetterHeight / 2);
}

// change edits the sample card. firstWord picks the line through lineWith, and line is that line's
// whole expected text.
struct CardCase {
  const char* name;
  void (*change)(ToldCard&);
  const char* firstWord;
  const char* line;
};

class ToldCardLines : public ToldCardPrint, public ::testing::WithParamInterface<CardCase> {};

// Each case changes one thing on the sample card and checks only the line it affects.
TEST_P(ToldCardLines, PrintsTheLineAsTheCrewExpects) {
  ToldCard card = sampleCard();
  GetParam().change(card);
  const PdfDocument doc = print(card);
  EXPECT_EQ(doc.lineWith(GetParam().firstWord), GetParam().line);
}

// The wind cases round half to even: 12.5 → 12, 13.5 → 14 and −3.5 → −4, while 12.7 → 13. With
// metric set but no landing-weight entry, the loading's landing weight still prints in Lbs.
const CardCase kCardCases[] = {
    {"RunwayNumberWhenNoRunwayPicked", [](ToldCard& c) { c.runwayId.clear(), c.runwayNumber = "27"; }, "Runway",
     "Runway 27 Conditions Dry Runway"},
    {"NAWithoutAnyRunway", [](ToldCard& c) { c.runwayId.clear(), c.runwayNumber.clear(); }, "Runway",
     "Runway NA Conditions Dry Runway"},
    {"FieldElevationZeroPrintsNoDigits", [](ToldCard& c) { c.fieldElevation = 0; }, "Elevation", "Field Elevation Ft"},
    {"PressureAltitudeZeroPrintsTheDigit", [](ToldCard& c) { c.pressAlt = 0; }, "PA", "Takeoff Distance 4210 Ft PA 0 Ft"},
    {"NegativeTemperature", [](ToldCard& c) { c.temperature = -3; }, "Temperature", "Temperature -3 C"},
    {"Fahrenheit", [](ToldCard& c) { c.temperature = 59, c.celsius = false; }, "Temperature", "Temperature 59 F"},
    {"IceOffInAnyCase", [](ToldCard& c) { c.iceCaption = "ICE oFF", c.antiIceCaption = "Engine"; }, "Anti-Ice",
     "Anti-Ice Off"},
    {"AntiIceOptionCaption", [](ToldCard& c) { c.iceCaption = "Ice On", c.antiIceCaption = "Engine+Wing"; },
     "Anti-Ice", "Anti-Ice Engine+Wing"},
    {"OnWithoutAnOptionCaption", [](ToldCard& c) { c.iceCaption = "Ice On", c.antiIceCaption.clear(); }, "Anti-Ice",
     "Anti-Ice On"},
    {"GrossWeightEntryWhenTheChartsTakeOne",
     [](ToldCard& c) { c.hasGrossWeightSlot = true, c.grossWeightEntry = "17250"; }, "V1",
     "V1 112 Kts Gross Weight 17250 Lbs"},
    {"SlopeInPercent", [](ToldCard& c) { c.runwaySlope = "-0.4"; }, "Slope", "Runway Slope -0.4 %"},
    // Metric units: each figure in the unit its box showed it in.
    {"MetricGrossWeightInKilograms",
     [](ToldCard& c) { c.metric = true, c.hasGrossWeightSlot = true, c.grossWeightEntry = "6335"; }, "V1",
     "V1 112 Kts Gross Weight 6335 Kg"},
    {"MetricLandingWeightInKilograms", [](ToldCard& c) { c.metric = true, c.landingWeightEntry = "6072"; }, "V1",
     "V1 112 Kts Gross Weight 6072 Kg"},
    {"MetricLandingWeightOfTheLoadingInPounds", [](ToldCard& c) { c.metric = true, c.landingWgt = 13420; }, "V1",
     "V1 112 Kts Gross Weight 13420 Lbs"},
    {"MetricRunwayLengthInMetres", [](ToldCard& c) { c.runwayLengthInMetres = true, c.runwayLength = "1982"; },
     "Length",
     "Runway Length 1982 M"},
    {"MetricElevationInMetres", [](ToldCard& c) { c.elevationInMetres = true, c.fieldElevation = 1609; },
     "Elevation",
     "Field Elevation 1609 M"},
    // A tenth of a degree or of a percent is printed as the charts took it.
    {"ATenthOfADegree", [](ToldCard& c) { c.temperature = 30.4; }, "Temperature", "Temperature 30.4 C"},
    {"ATailwind", [](ToldCard& c) { c.headwind = -5; }, "Headwind", "Headwind -5 Kts"},
    // A wind component in tenths is printed in whole knots, a half to the
    // even knot, as the mail gives it.
    {"AWindInTenths", [](ToldCard& c) { c.headwind = 12.7; }, "Headwind", "Headwind 13 Kts"},
    {"AHalfKnotDownToEven", [](ToldCard& c) { c.headwind = 12.5; }, "Headwind", "Headwind 12 Kts"},
    {"AHalfKnotUpToEven", [](ToldCard& c) { c.headwind = 13.5; }, "Headwind", "Headwind 14 Kts"},
    {"AHalfKnotOfTailwind", [](ToldCard& c) { c.headwind = -3.5; }, "Headwind", "Headwind -4 Kts"},
    // A condition whose row held no figure prints none, and no unit.
    {"NoPressureAltitude", [](ToldCard& c) { c.pressAlt.reset(); }, "PA", "Takeoff Distance 4210 Ft PA"},
    {"NoTemperature", [](ToldCard& c) { c.temperature.reset(); }, "Temperature", "Temperature"},
    {"NoHeadwind", [](ToldCard& c) { c.headwind.reset(); }, "Headwind", "Headwind"},
    {"EmptyResultsAndBoxesPrintNothing",
     [](ToldCard& c) { c.results.clear(), c.airport.clear(), c.flap.clear(), c.runwaySlope.clear(); }, "Flaps", "Flaps"},
};

// Each case's name becomes its test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Card, ToldCardLines, ::testing::ValuesIn(kCardCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A number is followed by one blank, and preceded by a blank when not negative; a negative's minus
// takes that place. 15 gives " 15 ", −3 gives "-3 ", and 16500.5 keeps its tenth.
TEST(ToldCardNumbers, PrintFormHasItsBlanks) {
  EXPECT_EQ(printNumberText(15), " 15 ");
  EXPECT_EQ(printNumberText(-3), "-3 ");
  EXPECT_EQ(printNumberText(0), " 0 ");
  EXPECT_EQ(printNumberText(16500.5f), " 16500.5 ");
}

// The target folder does not exist, so runPrintJob returns false and shows one box titled "Print".
TEST_F(ToldCardPrint, AJobThePrinterCannotStartIsReported) {
  setPrintToPdfFolder(dir.filePath("no/such/folder"));
  EXPECT_FALSE(runPrintJob("takeoff/landing card", [&](PrinterSurface& p) { return printToldCard(p, sampleCard()); }));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The takeoff/landing card was not printed: the printer did not start the job.");
  EXPECT_EQ(messages.shown[0].title, "Print");
}

// The card sets its own fonts while printing; the surface's name, size and bold must read as they
// were set beforehand once printToldCard returns.
TEST_F(ToldCardPrint, TheSurfaceFontIsAsItWasAfterTheCard) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("own.pdf"));
  PrinterSurface p(printer);
  p.FontName = "Arial";
  p.FontSize = 9;
  p.FontBold = false;
  EXPECT_TRUE(printToldCard(p, sampleCard()));
  EXPECT_EQ(p.FontName, "Arial");
  EXPECT_EQ(p.FontSize, 9);
  EXPECT_FALSE(p.FontBold);
}

}  // namespace
}  // namespace xev
