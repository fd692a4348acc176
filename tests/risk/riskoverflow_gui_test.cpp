// Points a score cannot hold, on the FRAT page: a questionnaire whose lines
// cannot be summed is refused when the page is built, and a total that the
// crew's answers take beyond any number reads "Pending", with a message.
#include <QTest>

#include "risk/riskscoring.h"
#include "riskshell.h"

namespace xev {
namespace {

using testing::approvalRecord;
using testing::rangeRecord;
using testing::writeDataFile;

class RiskOverflow : public testing::RiskShell {
 protected:
  void approvals() {
    writeDataFile(dir.path(), "FRATResult.qtz", {approvalRecord("-3.4e38", "3.4e38", "Go", "ops@example.com")});
  }
  QString score() { return frat().RiskScore->text(); }
  QString approval() { return frat().RiskApproval->text(); }
};

TEST_F(RiskOverflow, AQuestionnaireWhosePointsCannotBeSummedIsRefusedNamingTheFileAndLine) {
  writeQuestionnaire({{"1", "G", "Crew"},
                      {"2", "Q", "Captain new in type", "2e38", "0"},
                      {"3", "Q", "Night arrival", "0", "-2e38"},
                      {"4", "Q", "Icing", "2e38", "0"}});
  approvals();
  buildLeg("T12", "3");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(message(), "The risk questionnaire \"" + dir.filePath("FRAT.qtz") +
                           "\" cannot be scored: the points up to line 3 add up beyond any number. The leg cannot "
                           "be assessed.");
  for (int r = 1; r < grid().Rows(); ++r) EXPECT_TRUE(grid().TextMatrix(r, 0).isEmpty()) << r;
  EXPECT_EQ(score(), "Pending");
  EXPECT_EQ(approval(), "Pending");
  EXPECT_TRUE(form->st.risk.RiskMailTo.isEmpty());
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(line(n).FRATYes, 0) << n;
    EXPECT_EQ(line(n).FRATNo, 0) << n;
  }
}

// A computed line adds the points of its range table while scoring: a
// difference typed by the crew that takes the total beyond any number makes
// the score "Pending" with one message, and a correction scores again.
TEST_F(RiskOverflow, AnAnswerThatTakesTheTotalBeyondAnyNumberLeavesItPending) {
  writeQuestionnaire({{"1", "Q", "Captain new in type", "3e38", "0"},
                      {"2", "T", "Duty hours at arrival", "24", "0", "", "Y"},
                      {"3", "T", "Duty limit today", "24", "0", "", "Y"},
                      {"4", "C1", "Duty hours over", "0", "0", "", "", "2:3"}});
  approvals();
  writeDataFile(dir.path(), "C1.qtz", {rangeRecord("-99", "0", "0"), rangeRecord("1", "99", "3e38")});
  buildLeg("T12", "3");
  ASSERT_TRUE(messages.shown.empty()) << message().toStdString();
  EXPECT_EQ(score(), "Pending");  // no duty hours typed yet

  QTest::qWait(0);
  FlexGrid& g = grid();
  auto typeInto = [&](int row, const char* keys) {
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(row, 1)).center());
    g.setFocus();
    QTest::keyClicks(&g, keys);
  };
  typeInto(3, "0");
  EXPECT_EQ(score(), "Pending");
  typeInto(2, "0");
  EXPECT_EQ(score(), "0");
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, 1)).center());
  EXPECT_EQ(score(), plainDecimal(3e38f));
  EXPECT_EQ(approval(), "Go");

  typeInto(2, "5");
  EXPECT_EQ(line(2).FRATAnswer, "05");
  EXPECT_EQ(score(), "Pending");
  EXPECT_EQ(approval(), "Pending");
  EXPECT_TRUE(form->st.risk.RiskMailTo.isEmpty());
  // Met while the crew types: said on the page, and the next key still
  // reaches the grid.
  EXPECT_TRUE(messages.shown.empty()) << message().toStdString();
  const QString overflow = "The risk score cannot be held: the points of line 4 (from \"C1.qtz\") take the total "
                           "beyond any number. The assessment stays Pending.";
  EXPECT_EQ(form->risk.fratPage->RiskMessage->text(), overflow);
  EXPECT_FALSE(form->risk.fratPage->RiskAlert->isHidden());

  QTest::keyClick(&g, Qt::Key_Backspace);
  EXPECT_EQ(score(), plainDecimal(3e38f));
  EXPECT_EQ(approval(), "Go");
  EXPECT_EQ(form->st.risk.RiskMailTo, "ops@example.com");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace xev
