// The risk assessment on the demo data, as a crew uses it: the program
// started, a leg answered and saved, the program started again offline, and
// the leg opened again with its answers and its score.
#include <QFile>
#include <QFontMetrics>
#include <QStyle>

#include "app/startupfixture.h"
#include "risk/fratpage.h"
#include "risk/risklines.h"
#include "risk/riskpage.h"

namespace xev {
namespace {

class DemoLeg : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    copyAllDemo();
    for (const char* name : {"FRAT.qtz", "FRATResult.qtz", "C1.qtz", "bmp/Checked.bmp", "bmp/UnChecked.bmp",
                             "bmp/Radio.bmp", "bmp/UnRadio.bmp"})
      copyDemo(name);
  }
  void openLeg(Form1& f) {
    f.RiskButton_Click();
    const QString trip[] = {"T1044", "2", "KDEN", "KASE", ""};
    for (int i = 0; i < kTripFieldCount; ++i) f.risk.tripPage->Text9[std::size_t(i)]->setText(trip[i]);
    f.NavButton_Click(13);
  }
  void click(Form1& f, int row) {
    f.risk.fratPage->FRATGrid->setRow(row);
    f.risk.fratPage->FRATGrid->setCol(1);
    f.risk.fratPage->FRATGrid_Click();
  }
  void type(Form1& f, int row, const QString& keys) {
    f.risk.fratPage->FRATGrid->setRow(row);
    for (QChar k : keys) f.risk.fratPage->FRATGrid_KeyPress(k.unicode());
  }
};

TEST_F(DemoLeg, AnsweredSavedAndReopenedOffline) {
  Form1& first = start();
  openLeg(first);
  ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
  FRATPage& page = *first.risk.fratPage;
  EXPECT_EQ(page.FRATGrid->TextMatrix(2, 0), "Pilot in command has fewer than 100 hours in type");
  EXPECT_EQ(page.FRATGrid->Rows(), 19);  // 18 lines
  click(first, 2);   // captain new in type: 5
  type(first, 4, "13");
  type(first, 5, "12");  // one duty hour left at arrival: 5
  click(first, 10);  // IFR at destination: 4
  click(first, 15);  // wet runway: 2
  click(first, 18);  // night arrival at an uncontrolled airport: 2.5
  click(first, 2);   // completes the typed value
  click(first, 2);
  EXPECT_EQ(page.RiskScore->text(), "18.5");
  EXPECT_EQ(page.RiskApproval->text(), "Mitigate and inform the duty manager");
  EXPECT_EQ(first.st.risk.RiskMailTo, "duty.manager@example.com");
  first.NavButton_Click(6);
  ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
  ASSERT_TRUE(QFile::exists(programFile("RA-T1044-2.qtz")));

  form.reset();
  Form1& second = start();
  ASSERT_FALSE(second.isOnline());  // nothing installs a network test here: offline
  openLeg(second);
  const RiskLineTable& lines = second.st.risk.lines;
  EXPECT_EQ(lines[2].FRATAnswer, "1");
  EXPECT_EQ(lines[4].FRATAnswer, "13");
  EXPECT_EQ(lines[10].FRATAnswer, "1");
  EXPECT_EQ(second.risk.fratPage->FRATGrid->TextMatrix(5, 1), "12");
  EXPECT_EQ(second.risk.fratPage->RiskScore->text(), "18.5");
  EXPECT_EQ(second.risk.fratPage->RiskApproval->text(), "Mitigate and inform the duty manager");
  EXPECT_TRUE(messages.shown.empty());
}

// Every question of the demo questionnaire is read whole on the page at its
// design size (beside the window on the screen of 1280 pixels the design
// fills): its text, wrapped at word breaks within the item column, fits the
// height of its row; and the whole text is under the pointer.
TEST_F(DemoLeg, EveryDemoItemTextFitsItsCell) {
  Form1& f = start();
  f.st.layout.ScreenPixX = 1280;
  openLeg(f);
  ASSERT_TRUE(messages.shown.empty()) << messages.shown[0].text.toStdString();
  FlexGrid& g = *f.risk.fratPage->FRATGrid;
  EXPECT_TRUE(g.wordWrap());
  const QFontMetrics fm(g.font());
  // The room a cell keeps around its text, pixels on each side.
  const int margin = g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1;
  int items = 0;
  for (int r = 1; r < g.Rows(); ++r) {
    const RiskLine& line = f.st.risk.lines[r];
    const QString text = g.TextMatrix(r, 0);
    if (text.isEmpty() || riskLineKind(line.FRATCode) == RiskLineKind::Heading) continue;
    ++items;
    const QRect room(0, 0, g.columnWidth(0) - 2 * margin, 100000);
    const QRect needed = fm.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, text);
    EXPECT_LE(needed.width(), room.width()) << text.toStdString();
    EXPECT_LE(needed.height(), g.rowHeight(r)) << text.toStdString() << " in a row " << g.rowHeight(r) << " high";
    EXPECT_EQ(g.item(r, 0)->toolTip(), text);
  }
  EXPECT_EQ(items, 14);
  testing::saveScreenshot(&f, "frat-demo-items.png");
}

}  // namespace
}  // namespace xev
