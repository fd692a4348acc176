// The summary page and load sheet on the demo aircraft: the first-show
// layout, the envelope on both pictures, the CG block and its alert items,
// the markers, and what the crew and flight boxes copy to the load sheet.
#include "ui/navprofile.h"
#include "weightbalance/weightbalancefeature.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/plotpicture.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/summarypage.h"
#include "wbwindow.h"
#include "app/companyinfopage.h"

namespace xev::testing {
namespace {

// Fixture over WbWindow that loads the demo data and brings the summary page up in the same order
// the window uses, with helpers that read the CG block back off the page and the load sheet.
class SummaryWindow : public WbWindow {
 protected:
  // The demo data set with its envelopes and moment tables; `row` current.
  void startOn(int row) {
    startOnDemoWithEnvelopes(row);
  }
  SummaryPage& page() { return *form->weightBalance->summaryPage; }
  LoadSheet& sheet() { return *page().Form2; }
  // Reads one label of the page's CG block, selected by a cgblock index such as TakeoffCG or
  // TakeoffLimits; sheetCG reads the same label on the load sheet, so the two forms can be
  // compared.
  QString cg(int index) { return page().c.Label5[std::size_t(index)]->text(); }
  QString sheetCG(int index) { return sheet().c.Label5[std::size_t(index)]->text(); }
  // Counts the pixels of the picture's image that are not white, as evidence that something was
  // drawn; an untouched picture counts 0.
  int inked(const PlotPicture& p) {
    int n = 0;
    for (int y = 0; y < p.image().height(); ++y)
      for (int x = 0; x < p.image().width(); ++x) n += p.image().pixelColor(x, y) != QColor(Qt::white);
    return n;
  }
  // The load sheet is placed before firstShow widens the window, so it lands beside the window as
  // it stood before widening; the envelope is then loaded and drawn before the frame is shown and
  // raised above its siblings.
  void showSummary() {
    page().placeLoadSheet();
    page().firstShow();
    page().loadAndDrawEnvelope();
    page().c.WBFrame->show();
    page().c.WBFrame->raise();
  }
};

TEST_F(SummaryWindow, FirstShowWidensTheWindowAndGivesBothPicturesOneSize) {
  startOn(1);
  // Taken before the summary first shows: the width from before widening, and the load sheet's
  // expected x, 200 twips right of the window's edge, converted to pixels.
  const Single narrow = form->windowWidthTwips();
  const int besideTheHead = form->x() + form->width() + twipsToPixels(200, TwipsPerPixelX());
  showSummary();
  EXPECT_GT(form->windowWidthTwips(), narrow);
  EXPECT_EQ(page().c.Picture1->size(), sheet().c.Picture1->size());
  EXPECT_EQ(foreColor(form->NavButton[kNavKeyPrint]), kVbYellow);
  EXPECT_TRUE(page().HScroll1->isHidden());
  EXPECT_TRUE(page().Command4[0]->isHidden());
  // The page lies right of the head, inside the widened window.
  EXPECT_GE(page().c.WBFrame->x(), twipsToPixels(narrow, TwipsPerPixelX()));
  EXPECT_LE(page().c.WBFrame->geometry().right(), form->width());
  // The load sheet was placed beside the head as it was before it widened.
  EXPECT_EQ(sheet().x(), besideTheHead);
  // A second placement measures from the window as it now stands, so the load sheet moves out
  // beside the widened window.
  page().placeLoadSheet();  // every later summary: beside the wide window
  EXPECT_EQ(sheet().x(), form->x() + form->width() + twipsToPixels(200, TwipsPerPixelX()));
}

TEST_F(SummaryWindow, TheAircraftsEnvelopeIsDrawnOnBothPictures) {
  startOn(1);  // N202XT, XT200
  showSummary();
  EXPECT_EQ(form->st.wb.envelope.env.EnvCount, 5);
  EXPECT_FLOAT_EQ(form->st.wb.plot.PlotMaxWgt, 14700);
  EXPECT_GT(inked(*page().c.Picture1), 100);
  EXPECT_GT(inked(*sheet().c.Picture1), 100);
}

TEST_F(SummaryWindow, AStandardWeightPassengerChoosesItsOwnEnvelope) {
  startOn(1);
  // A standard-weight passenger flag selects a different envelope, seen at its fifth CG point: 255
  // with the flag and 256 without; the envelope is only reloaded when loadAndDrawEnvelope runs
  // again.
  form->st.wb.pax.StdWeightPaxFlag = 1;
  showSummary();
  EXPECT_FLOAT_EQ(form->st.wb.envelope.env.EnvCG[4], 255);
  form->st.wb.pax.StdWeightPaxFlag = 0;
  page().loadAndDrawEnvelope();
  EXPECT_FLOAT_EQ(form->st.wb.envelope.env.EnvCG[4], 256);
}

// One takeoff-row case: the CG and weight handed to CGLimits, the CGinMAC setting, and the
// heading, CG text, alert item and colour it should produce.
struct CGCase {
  const char* name;
  float cg, weight;
  int inMAC;
  const char* heading;
  const char* cgText;
  int alert;
  VbColor colour;
};

// XT200: forward 240 in at 12000 lb rising to 244 at 14700, aft 256; LEMAC
// 226, MAC 70.5.
const CGCase kCG[] = {
    {"InsideInches", 248, 13000, 0, "Inches", "248.", 1, RGB(0, 128, 0)},
    {"ForwardOfTheLimit", 240.5f, 14000, 0, "Inches", "240.5", 10, RGB(255, 0, 0)},
    {"AftOfTheLimit", 256.5f, 13000, 0, "Inches", "256.5", 10, RGB(255, 0, 0)},
    // A weight the envelope does not reach has no limits: no CG is shown
    // against made-up ones.
    {"AboveTheEnvelope", 248, 15000, 0, "Inches", "N/A", 10, RGB(255, 0, 0)},
    {"InsidePercentOfMAC", 248, 13000, 1, "%MAC", "31.2", 1, RGB(0, 128, 0)},
};

// A worked %MAC case: (248 - 226) / 70.5 x 100 = 31.2, written as "31.2" under the "%MAC" heading.
// At 14000 lb the forward limit lies between 240 and 244, so 240.5 is forward of it.
class CGBlockRows : public SummaryWindow, public ::testing::WithParamInterface<CGCase> {};

TEST_P(CGBlockRows, TakeoffRowIsWrittenOnBothFormsAndChecked) {
  const CGCase& c = GetParam();
  startOn(1);
  form->st.settings.CGinMAC = c.inMAC;
  showSummary();
  // CGLimits takes these by reference, so copies are passed; the last check shows it leaves them
  // as they were passed.
  Single cgValue = c.cg, weight = c.weight;
  page().CGLimits(cgValue, weight, "T");
  EXPECT_EQ(cg(cgblock::Heading), QString(c.heading));
  EXPECT_EQ(cg(cgblock::TakeoffCG), QString(c.cgText));
  EXPECT_EQ(sheetCG(cgblock::TakeoffCG), QString(c.cgText));
  EXPECT_EQ(sheetCG(cgblock::TakeoffLimits), cg(cgblock::TakeoffLimits));
  // Alert item 4 follows the takeoff CG: 1 within the envelope, 10 out of it.
  EXPECT_EQ(form->st.shell.WBAlert[4], c.alert);
  EXPECT_EQ(foreColor(page().c.Label5[cgblock::TakeoffCG]), c.colour);
  // Only "T" was written, so the landing row and its limits stay "N/A" on both forms.
  EXPECT_EQ(cg(cgblock::LandingCG), "N/A");
  EXPECT_EQ(sheetCG(cgblock::LandingLimits), "N/A");
  EXPECT_EQ(cgValue, c.cg);  // the arguments are not changed
}

INSTANTIATE_TEST_SUITE_P(Rows, CGBlockRows, ::testing::ValuesIn(kCG),
                         [](const auto& info) { return std::string(info.param.name); });

// "L" writes the landing CG and alert item 5 and leaves the takeoff row and alert item 4 as "T"
// set them.
TEST_F(SummaryWindow, TheLandingRowLeavesTheTakeoffRowAlone) {
  startOn(1);
  showSummary();
  Single c1 = 248, w1 = 13000, c2 = 250, w2 = 11000;
  page().CGLimits(c1, w1, "T");
  page().CGLimits(c2, w2, "L");
  EXPECT_EQ(cg(cgblock::TakeoffCG), "248.");
  EXPECT_EQ(cg(cgblock::LandingCG), "250.");
  EXPECT_EQ(form->st.shell.WBAlert[4], 1);
  EXPECT_EQ(form->st.shell.WBAlert[5], 1);
}

TEST_F(SummaryWindow, WithoutAnEnvelopeNoCGIsCheckedAndThePageSaysWhy) {
  startOn(1);
  QFile::remove(programFile("XT200_CG.qtz"));
  QFile::remove(programFile("XT200_CG1.qtz"));
  // Preset to 1 so the test can see CGLimits put it back to 0, the value for a CG not checked.
  form->st.shell.WBAlert[4] = 1;
  showSummary();
  EXPECT_FALSE(form->st.wb.envelope.usable());
  EXPECT_GT(inked(*page().c.Picture1), 0);  // the picture says so
  Single c = 248, w = 13000;
  page().CGLimits(c, w, "T");
  EXPECT_EQ(form->st.shell.WBAlert[4], 0);
  EXPECT_EQ(cg(cgblock::TakeoffLimits), "No envelope file for XT200");
}

// A damaged envelope file is named where the limits would stand.
TEST_F(SummaryWindow, ADamagedEnvelopeIsNamedWhereTheLimitsWouldStand) {
  // limits is a prefix of the expected text, matched with startsWith; for a cut or junk file only
  // the part that names the file is fixed.
  struct Damaged {
    const char* name;
    QByteArray bytes;
    const char* limits;
  };
  const QByteArray whole = read(programFile("XT200_CG.qtz"));
  const Damaged cases[] = {
      {"empty", "", "No envelope: XT200_CG.qtz has 0 points (3 to 50 make an envelope)"},
      {"cut in half", whole.left(whole.size() / 2), "No envelope: XT200_CG.qtz "},
      {"junk records", "\"0x00000000\",\"0x0000\",\"x\",\"y\",\"z\"\r\n", "No envelope: XT200_CG.qtz "},
  };
  startOn(1);
  // With the second file gone, only XT200_CG.qtz can be loaded.
  QFile::remove(programFile("XT200_CG1.qtz"));
  for (const Damaged& d : cases) {
    SCOPED_TRACE(d.name);
    // Each case overwrites the file and shows the summary again, so the envelope is reloaded from
    // the damaged bytes.
    write(programFile("XT200_CG.qtz"), d.bytes);
    showSummary();
    ASSERT_FALSE(form->st.wb.envelope.usable());
    Single c = 248, w = 13000;
    page().CGLimits(c, w, "T");
    EXPECT_TRUE(cg(cgblock::TakeoffLimits).startsWith(QString::fromLatin1(d.limits))) << cg(cgblock::TakeoffLimits).toStdString();
    EXPECT_EQ(form->st.shell.WBAlert[4], 0);
  }
}

// Changing the current aircraft's type and reloading must drop the XT200 envelope rather than keep
// it: no points and not usable.
TEST_F(SummaryWindow, AnEnvelopeOfAnotherAircraftNeverStays) {
  startOn(1);
  showSummary();
  ASSERT_TRUE(form->st.wb.envelope.usable());
  form->st.aircraft.ACType[std::size_t(form->st.aircraft.safeIndex())] = "XT999";
  page().loadAndDrawEnvelope();
  EXPECT_FALSE(form->st.wb.envelope.usable());
  EXPECT_EQ(form->st.wb.envelope.env.EnvCount, 0);
}

TEST_F(SummaryWindow, AnUnknownTankMomentLeavesTheCGUnchecked) {
  startOn(1);
  showSummary();
  // With a tank's moment unknown the CG cannot be trusted, so CGLimits leaves alert item 4 at 0
  // and puts the moment problem where the limits stand.
  form->st.wb.totals.tankMomentUnknown[2] = true;
  form->st.wb.totals.momentProblem = "Tank 2: no moment table";
  Single c = 248, w = 13000;
  page().CGLimits(c, w, "T");
  EXPECT_EQ(form->st.shell.WBAlert[4], 0);
  EXPECT_TRUE(cg(cgblock::TakeoffLimits).contains("Tank 2"));
}

// No summary is shown; the load sheet's boxes follow the company page as the text is set.
TEST_F(SummaryWindow, CrewAndFlightBoxesAreCopiedToTheLoadSheet) {
  startOn(1);
  form->companyInfoPage->Text1[0]->setText("SMITH");
  form->companyInfoPage->Text1[5]->setText("KTEB-KPBI");
  EXPECT_EQ(sheet().Text1[0]->text(), "SMITH");
  EXPECT_EQ(sheet().Text1[5]->text(), "KTEB-KPBI");
}

TEST_F(SummaryWindow, ScreenshotWithEnvelopeMarkersAndCGBlock) {
  startOn(1);
  showSummary();
  Single zc = 246, zw = 11000, tc = 247, tw = 13800, lc = 246.5f, lw = 12400;
  page().MapCGpoint(zc, zw, kZeroFuelMarker);
  // Copies go to MapCGshift, so tc and tw reach the takeoff marker and CGLimits as set, whatever
  // it does with its arguments.
  Single pc = tc, pw = tw;
  page().MapCGshift(pc, pw);
  page().MapCGpoint(tc, tw, kTakeoffMarker);
  page().CGLimits(tc, tw, "T");
  page().MapCGpoint(lc, lw, kLandingMarker);
  page().CGLimits(lc, lw, "L");
  page().placeLogo();
  // plot.map turns a CG and weight into picture coordinates at the picture's scale; the zero-fuel
  // marker at 246 in and 11000 lb leaves that point black.
  EXPECT_EQ(page().c.Picture1->pixelAt(form->st.wb.plot.map(246, 11000, page().c.Picture1->ScaleWidth(),
                                                              page().c.Picture1->ScaleHeight())),
            QColor(Qt::black));
  screenshot("summary-page");
  // The load sheet is saved only when a screenshot folder is named in the environment.
  const QString dir = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    EXPECT_TRUE(sheet().grab().save(QDir(dir).filePath("load-sheet.png")));
  }
}

TEST_F(SummaryWindow, TheDemoFuselageTankTakesItsMomentFromItsTable) {
  startOn(2);  // N303XJ: its fuselage tank's arm is "MN"
  StationTable& t = stations();
  t.StaWgt[12] = "1200";
  // Weights first, then moments, in the order the station pages run them.
  fCalculatedWgt(*form->weightBalance->wbPages);
  fCalculatedMnt(*form->weightBalance->wbPages);
  const WBTotals& totals = form->st.wb.totals;
  EXPECT_FLOAT_EQ(totals.TankMoment[2], 397200);  // between 1000 and 1500 lb of the table
  EXPECT_EQ(totals.LookupValue, "1200");
  EXPECT_FLOAT_EQ(totals.CalculatedWgt, 10520 + 190 + 1200);  // basic, pilot, tank
  EXPECT_TRUE(totals.momentKnown());
  // With the tank's moment table removed, the moment is no longer known and the problem names Tank
  // 2.
  QFile::remove(programFile("XJ100_Mnt2.qtz"));
  fCalculatedMnt(*form->weightBalance->wbPages);
  EXPECT_FALSE(form->st.wb.totals.momentKnown());
  EXPECT_TRUE(form->st.wb.totals.momentProblem.contains("Tank 2"));
}

}  // namespace
}  // namespace xev::testing
