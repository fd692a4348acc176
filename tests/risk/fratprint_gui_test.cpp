// Print on the FRAT page: the leg's report printed to PDF and read back, its
// header values on the labels' line, the answers as the crew gave them, bold
// headings after an empty line, and a long questionnaire running onto a
// second page.
#include <QDir>

#include "ui/navprofile.h"
#include "ui/programprinter.h"
#include "comms/printing/riskreport.h"
#include "platform/clock.h"
#include "riskshell.h"
#include "support/pdfread.h"

namespace xev {
namespace {

using testing::DefLine;
using testing::PdfDocument;

class FratPrint : public testing::RiskShell {
 protected:
  void SetUp() override {
    RiskShell::SetUp();
    // The fixed clock makes the report header predictable: 14:07:09 UTC on 2024-03-05 prints as
    // "2024/03/05 02:07:09 PM".
    setClock(&clock);
    // The folder is made before it is named as the print target, so each print in a test lands
    // there as job-1.pdf, job-2.pdf and so on.
    QDir().mkpath(dir.filePath("printed"));
    setPrintToPdfFolder(dir.filePath("printed"));
  }
  void TearDown() override {
    // TearDown undoes SetUp in reverse order: the PDF folder and the clock are cleared before the
    // shell itself is torn down.
    setPrintToPdfFolder({});
    setClock(nullptr);
    RiskShell::TearDown();
  }
  // Jobs are numbered from 1 within a test, and job 1 is the risk report itself.
  PdfDocument printed(int job = 1) { return testing::readPdf(dir.filePath(QString("printed/job-%1.pdf").arg(job))); }
  ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC)};
};

TEST_F(FratPrint, HeaderAnswersAndHeadingsAsTheCrewGaveThem) {
  writeQuestionnaire({
      {"1", "G", "Crew"},
      {"2", "Q", "Captain new in type", "5", "0"},
      {"3", "Q", "Night arrival", "2", "0"},
      {"4", "Q", "Icing expected", "2", "0"},
      {"5", "T", "Duty hours", "24", "0", "", "Y"},
      {"6", "T", "Remarks", "0", "0", "", "Y"},
      {"7", "G", "Airport"},
      {"8", "R1", "Destination IFR", "4", "0", "R"},
      {"9", "C1", "Computed margin", "0", "0", "", "", "5:4"},
      {"10", "Q", "Fuel stop", "1", "0"},
  });
  writeApprovals();
  buildLeg("T12", "3", "KDEN", "KASE", "KGJT");
  line(2).FRATAnswer = "1";
  line(3).FRATAnswer = "0";
  line(5).FRATAnswer = "11.5";
  line(8).FRATAnswer = "1";
  // The score in the header is taken from the RiskScore field's text as set, here "9", and printed
  // after "Score:".
  frat().RiskScore->setText("9");

  form->NavButton_Click(kNavKeyPrint);

  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join('|').toStdString();
  const PdfDocument doc = printed();
  ASSERT_TRUE(doc.read);
  EXPECT_EQ(doc.pages, 1);
  EXPECT_EQ(doc.lineWith("Trip:"), "Trip: T12 Leg: 3 Timestamp (Z): 2024/03/05 02:07:09 PM");
  EXPECT_EQ(doc.lineWith("Depart:"), "Depart: KDEN Dest: KASE Alt: KGJT Score: 9");
  EXPECT_EQ(doc.lineWith("Captain"), "Captain new in type Yes");
  EXPECT_EQ(doc.lineWith("Night"), "Night arrival No");
  EXPECT_EQ(doc.lineWith("Icing"), "Icing expected No");  // not answered
  EXPECT_EQ(doc.lineWith("Duty"), "Duty hours 11.5");
  EXPECT_EQ(doc.lineWith("Remarks"), "Remarks");
  EXPECT_EQ(doc.lineWith("Destination"), "Destination IFR Yes");
  // A computed line's row stays blank in the grid: its line is printed empty.
  EXPECT_FALSE(doc.word("Computed"));
  EXPECT_EQ(doc.lineWith("Fuel"), "Fuel stop No");
  // Answers start at three fifths of the page.
  EXPECT_NEAR(doc.word("Yes")->x, 3 * 12240 / 5.0, 40);

  // The values sit on the labels' baseline: the same foot, smaller letters.
  const testing::PdfWord* tripLabel = doc.word("Trip:");
  const testing::PdfWord* trip = doc.word("T12");
  ASSERT_TRUE(tripLabel && trip);
  EXPECT_GT(trip->y, tripLabel->y);
  // Positions are in the same units as the 12240-wide page used for the answers' column, so the
  // trip value starts near 750 and the departure value near 1200.
  EXPECT_NEAR(trip->x, 750, 40);
  EXPECT_NEAR(doc.word("KDEN")->x, 1200, 40);

  // A heading follows an empty line; the line after it is back to the usual gap.
  const double gap = doc.word("Night")->y - doc.word("Captain")->y;
  // With g the gap between two ordinary rows, the heading sits more than 1.8g below Remarks (an
  // empty line plus its row), Destination follows at about g, and Fuel lands about 2g later
  // because the blank computed row lies between them.
  EXPECT_GT(doc.word("Airport")->y - doc.word("Remarks")->y, 1.8 * gap);
  EXPECT_NEAR(doc.word("Destination")->y - doc.word("Airport")->y, gap, gap * 0.25);
  EXPECT_NEAR(doc.word("Fuel")->y - doc.word("Destination")->y, 2 * gap, gap * 0.25);
}

TEST_F(FratPrint, HeadingsPrintBold) {
  writeQuestionnaire({{"1", "G", "Crew"}, {"2", "Q", "Night arrival", "2", "0"}});
  writeApprovals();
  buildLeg("T1", "1");
  form->NavButton_Click(kNavKeyPrint);
  // Boldness is checked from the PDF's font list as reported by the pdffonts tool, waiting up to
  // 30 seconds for it to finish.
  QProcess fonts;
  fonts.start("pdffonts", {dir.filePath("printed/job-1.pdf")});
  ASSERT_TRUE(fonts.waitForFinished(30000));
  const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
  EXPECT_TRUE(list.contains("LiberationSans-Bold")) << list.toStdString();
  // The regular face may be listed under either name form, so both are accepted.
  EXPECT_TRUE(list.contains("LiberationSans ") || list.contains("LiberationSans-Regular")) << list.toStdString();
}

TEST_F(FratPrint, ALongQuestionnaireRunsOntoASecondPage) {
  std::vector<DefLine> lines;
  for (int n = 1; n <= 60; ++n) lines.push_back({QString::number(n), "Q", QString("Question%1").arg(n), "1", "0"});
  writeQuestionnaire(lines);
  writeApprovals();
  buildLeg("T1", "1");
  form->NavButton_Click(kNavKeyPrint);
  const PdfDocument doc = printed();
  ASSERT_TRUE(doc.read);
  EXPECT_EQ(doc.pages, 2);
  ASSERT_TRUE(doc.word("Question60"));
  EXPECT_EQ(doc.word("Question60")->page, 2);
  EXPECT_EQ(doc.word("Question1")->page, 1);
  // Every row printed once, none lost at the page break.
  for (int n = 1; n <= 60; ++n) EXPECT_TRUE(doc.word(QString("Question%1").arg(n))) << n;
}

// This shell has no route weather beside the page, so no Yes/No question is shown and only the
// report is printed as job 1.
TEST_F(FratPrint, WithoutRouteWeatherNothingMoreIsAskedOrPrinted) {
  writeQuestionnaire({{"1", "Q", "Night arrival", "2", "0"}});
  writeApprovals();
  buildLeg("T1", "1");
  form->NavButton_Click(kNavKeyPrint);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(QFile::exists(dir.filePath("printed/job-1.pdf")));
  EXPECT_FALSE(QFile::exists(dir.filePath("printed/job-2.pdf")));
}

TEST_F(FratPrint, AReportThatCannotPrintIsReported) {
  writeQuestionnaire({{"1", "Q", "Night arrival", "2", "0"}});
  writeApprovals();
  buildLeg("T1", "1");
  // Pointing the print folder at a folder that does not exist makes the job fail to start, and
  // exactly one message reports it.
  setPrintToPdfFolder(dir.filePath("no/such/folder"));
  form->NavButton_Click(kNavKeyPrint);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The risk report was not printed: the printer did not start the job.");
}

struct AnswerCase {
  const char* name;
  const char* code;
  const char* answer;
  const char* printed;
};

class RiskAnswerText : public ::testing::TestWithParam<AnswerCase> {};

// The answer text depends on the code's kind letter: Q and R lines print Yes only for exactly "1"
// (so "1.0" prints No), T lines print the answer as typed, and G and C lines print nothing.
TEST_P(RiskAnswerText, ByTheLinesKind) {
  EXPECT_EQ(riskAnswerText(GetParam().code, GetParam().answer), GetParam().printed);
}

const AnswerCase kAnswerCases[] = {
    {"TickAnswered", "Q", "1", "Yes"},       {"TickCleared", "Q", "0", "No"},
    {"TickUnanswered", "Q1", "", "No"},      {"TickNotExactlyOne", "Q", "1.0", "No"},
    {"RadioChosen", "R2", "1", "Yes"},       {"RadioNotChosen", "R2", "0", "No"},
    {"TypedAsTyped", "T", "11.5", "11.5"},   {"TypedEmpty", "T", "", ""},
    {"HeadingNothing", "G", "1", ""},        {"ComputedNothing", "C1", "4", ""},
};

INSTANTIATE_TEST_SUITE_P(Report, RiskAnswerText, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// On the 12-hour clock, hour 0 prints as 12 AM and hour 14 as 02 PM, with every field zero-padded.
TEST(RiskTimestamp, TwelveHourClockWithLeadingZeros) {
  EXPECT_EQ(riskTimestampText(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC)), "2024/03/05 02:07:09 PM");
  EXPECT_EQ(riskTimestampText(QDateTime(QDate(2024, 12, 25), QTime(0, 30, 0), Qt::UTC)), "2024/12/25 12:30:00 AM");
}

}  // namespace
}  // namespace xev
