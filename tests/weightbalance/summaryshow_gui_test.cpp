// The weight-and-balance summary on the demo XT200 (N202XT): the ten rows on
// the page and the load sheet with their checks, the trip's CG block, the
// burn box, the load sheet printed and read back, the Close button, the
// scroll bar, and pictures of the page and the load sheet.
#include <QProcess>

#include "ui/navprofile.h"
#include "weightbalance/weightbalancefeature.h"
#include "comms/webbrowserpane.h"
#include "platform/webpane.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/plotpicture.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/summarypage.h"
#include "wbwindow.h"
#include "app/alertpopuppage.h"
#include "app/companyinfopage.h"

namespace xev::testing {
namespace {

QString pdfText(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-layout", path, "-"});
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

class Summary : public WbWindow {
 protected:
  // N202XT: basic 8200 lb at 251.6 in, pilot and copilot 190 lb at 96 in,
  // passengers 400 lb at 250 in, wing tanks 2000 lb at 236 in, nacelle
  // tanks 1000 lb at 248.5 in, aft cargo 200 lb at 668 in, taxi 150 lb.
  void startOnN202XT(const char* burn = "1000") {
    startOnDemoWithEnvelopes(1);
    StationTable& t = stations();
    t.StaWgt[11] = "2000";
    t.StaWgt[12] = "1000";
    t.StaWgt[17] = "200";
    form->st.wb.pax.PaxWeight = 400;
    form->st.wb.pax.PaxMoment = 100000;
    form->st.wb.pax.StdWeightPaxFlag = 0;
    {
      // The loading's burn as the box would hand it over: the box's own
      // refusals at entry are tried apart.
      const QSignalBlocker quiet(page().c.Text3);
      page().c.Text3->setText(burn);
      form->st.wb.burnText = burn;
    }
    recompute();
  }
  // What the station pages do before they call the summary.
  void recompute() {
    fCalculatedWgt(*form->weightBalance->wbPages);
    fCalculatedMnt(*form->weightBalance->wbPages);
  }
  SummaryPage& page() { return *form->weightBalance->summaryPage; }
  LoadSheet& sheet() { return *page().Form2; }
  QString value(int row) { return page().c.Label4[std::size_t(row)]->text(); }
  QString sheetValue(int row) { return sheet().c.Label4[std::size_t(row)]->text(); }
  QString cg(int index) { return page().c.Label5[std::size_t(index)]->text(); }
};

TEST_F(Summary, TheTenRowsOnThePageAndTheLoadSheet) {
  startOnN202XT();
  form->comms.webBrowserPane->WebBrowser1->show();  // a reference page left open
  page().fshowCG();
  const QStringList rows = {"8580", "400", "200", "9180", "3000", "12180", "150", "12030", "", "11030"};
  for (int r = 0; r < 10; ++r) {
    if (r == 8) continue;
    EXPECT_EQ(value(r), rows[r]) << r;
    EXPECT_EQ(sheetValue(r), rows[r]) << r;
  }
  EXPECT_EQ(page().c.Label7[3]->text(), "12000");
  EXPECT_EQ(sheet().c.Label7[9]->text(), "14000");
  EXPECT_EQ(foreColor(page().c.Label4[3]), RGB(0, 128, 0));
  EXPECT_EQ(sheet().c.Text3->text(), "NA");  // the load sheet's burn waits for the crew's
  EXPECT_EQ(page().c.caption(), "Weight and Balance for N202XT");
  EXPECT_EQ(sheet().c.caption(), "Weight and Balance for N202XT");
  EXPECT_FALSE(page().c.WBFrame->isHidden());
  EXPECT_FALSE(page().c.Text3->isHidden());
  EXPECT_TRUE(form->comms.webBrowserPane->WebBrowser1->isHidden());
  EXPECT_EQ(form->st.shell.WBAlert, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
}

TEST_F(Summary, TheTripsCGBlockWorkedOutByHand) {
  startOnN202XT();
  page().fshowCG();
  // Zero fuel 2333200 / 9180; takeoff with 150 lb of taxi from the nacelle
  // tanks 3016425 / 12030; landing with 1000 lb more 2769800 / 11030.
  EXPECT_NEAR(form->st.wb.trip.ZFWCG, 2333200.0 / 9180, 1e-3);
  EXPECT_NEAR(form->st.wb.trip.TOCG, 3016425.0 / 12030, 1e-3);
  EXPECT_EQ(cg(cgblock::TakeoffCG), "250.7");
  EXPECT_EQ(cg(cgblock::LandingCG), "251.1");
  EXPECT_EQ(cg(cgblock::Heading), "Inches");
  EXPECT_EQ(sheet().c.Label5[cgblock::LandingCG]->text(), "251.1");
  EXPECT_EQ(foreColor(page().c.Text3), RGB(0, 0, 0));
}

TEST_F(Summary, ARowOverItsLimitIsRedAndRaisesItsAlert) {
  startOnN202XT();
  stations().StaWgt[23] = "9179";  // zero fuel limit one pound under
  stations().StaWgt[25].clear();   // no landing limit: shown 0, over
  recompute();
  page().fshowCG();
  EXPECT_EQ(foreColor(page().c.Label4[3]), RGB(255, 0, 0));
  EXPECT_EQ(form->st.shell.WBAlert[0], 10);
  EXPECT_EQ(page().c.Label7[9]->text(), "0");
  EXPECT_EQ(form->st.shell.WBAlert[3], 10);
  // The load sheet's values keep their design colour.
  EXPECT_EQ(foreColor(sheet().c.Label4[3]), foreColor(sheet().c.Label4[0]));
}

struct BurnCase {
  const char* name;
  const char* burn;
  const char* note;
};

// 2850 lb are left after taxi.
const BurnCase kBurns[] = {
    {"Zero", "0", ""},
    {"NoNumber", "abc", ""},
    {"AboveTheFuelLeft", "2851", ""},
    {"Negative", "-300", "below 0"},
    {"ThousandsSeparator", "1,000", "without a comma"},
};

class RefusedBurn : public Summary, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(RefusedBurn, LeavesTheLandingRowNotApplicableAndItsCheckNotDone) {
  const BurnCase& c = GetParam();
  startOnN202XT(c.burn);
  page().fshowCG();
  EXPECT_EQ(foreColor(page().c.Text3), RGB(255, 0, 0));
  EXPECT_EQ(cg(cgblock::LandingCG), "N/A");
  EXPECT_EQ(cg(cgblock::TakeoffCG), "250.7");  // the takeoff row is current
  EXPECT_EQ(form->st.shell.WBAlert[5], 0);
  EXPECT_TRUE(page().c.tripNote->text().contains(c.note));
  EXPECT_NE(form->alertPage->AlertMessage[0]->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Burns, RefusedBurn, ::testing::ValuesIn(kBurns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Summary, ARefreshDoesNotLayThePageOutAgain) {
  startOnN202XT();
  page().fshowCG();
  const Single wide = form->windowWidthTwips();
  page().c.Picture1->move(page().c.Picture1->pos() + QPoint(3, 0));
  const QPoint moved = page().c.Picture1->pos();
  stations().StaWgt[17] = "300";
  recompute();
  page().fshowCG();
  EXPECT_EQ(page().c.Picture1->pos(), moved);
  EXPECT_EQ(form->windowWidthTwips(), wide);
  EXPECT_EQ(value(2), "300");
}

TEST_F(Summary, ExitWBGoesBackToTheStationPages) {
  startOnN202XT();
  page().fshowCG();
  form->st.wb.WBSetupMode = 2;
  page().ExitWB();
  EXPECT_TRUE(page().c.WBFrame->isHidden());
  EXPECT_EQ(form->st.wb.WBSetupMode, 0);
}

TEST_F(Summary, ThePrintKeyPrintsTheLoadSheetAsText) {
  startOnN202XT();
  QDir().mkpath(programFile("prints"));
  setPrintToPdfFolder(programFile("prints"));
  form->companyInfoPage->Text1[0]->setText("SMITH");
  page().fshowCG();
  form->NavButton_Click(kNavKeyPrint);
  setPrintToPdfFolder("");
  const QString text = pdfText(programFile("prints/job-1.pdf"));
  ASSERT_FALSE(text.isEmpty()) << "no PDF printed";
  for (const char* s : {"Weight and Balance for N202XT", "SMITH", "=Zero Fuel Weight", "9180", "12000",
                        "=Landing weight", "11030", "14000", "Inches", "250.7", "251.1"})
    EXPECT_TRUE(text.contains(s)) << s << " not in:\n" << text.toStdString();
  EXPECT_TRUE(sheet().isHidden());  // shown for the print only
}

TEST_F(Summary, CloseNarrowsTheWindowAndPutsThePrintKeyOut) {
  startOnN202XT();
  page().fshowCG();
  ASSERT_GT(form->windowWidthTwips(), form->st.layout.NormalWidth);
  page().Command4_Click(1);
  EXPECT_EQ(form->windowWidthTwips(), form->st.layout.NormalWidth);
  EXPECT_TRUE(page().c.WBFrame->isHidden());
  EXPECT_EQ(foreColor(form->NavButton[kNavKeyPrint]), kVbWindowText);
}

TEST_F(Summary, TheScrollBarSlidesTheContentsOnAScreenTooNarrow) {
  startOnN202XT();
  form->st.layout.ScreenPixX = 1024;
  form->st.layout.ScreenPixY = 768;
  page().fshowCG();
  ASSERT_FALSE(page().HScroll1->isHidden());
  const int left = page().c.Picture1->x();
  page().HScroll1->setValue(page().HScroll1->maximum());
  EXPECT_NEAR(page().c.Picture1->x(), left - twipsToPixels(page().HScroll1->maximum(), 15), 1);
  saveScreenshot(form.get(), "wb-summary-scrolled.png");
}

TEST_F(Summary, Screenshots) {
  startOnN202XT();
  page().fshowCG();
  // The lightest envelope point lies inside the window, above the scroll bar.
  const QRect picture(page().c.Picture1->mapTo(form->ClientArea, QPoint()), page().c.Picture1->size());
  EXPECT_LE(picture.bottom(), form->ClientArea->height() - twipsToPixels(330, 15));
  saveScreenshot(form.get(), "wb-summary-landscape.png");
  sheet().show();
  saveScreenshot(&sheet(), "wb-load-sheet.png");
  sheet().hide();
  page().Command4_Click(1);
  form->st.layout.ScreenPixX = 768;
  form->st.layout.ScreenPixY = 1024;
  page().fshowCG();
  saveScreenshot(form.get(), "wb-summary-portrait.png");
}

}  // namespace
}  // namespace xev::testing
