// Answering on the FRAT page as a crew does: ticks, radio choices, typed
// values with their limits, the help pop-up, and the leg answer file that
// Save writes and the next build reads back.
#include <QFile>
#include <QFontMetrics>
#include <QTest>

#include "platform/clock.h"
#include "risk/answerpictures.h"
#include "riskshell.h"
#include "support/crewinputs.h"

namespace xev {
namespace {

using testing::DefLine;

const QString kStamp = "2024/03/05 02:07:09 PM";

class FratAnswering : public testing::RiskShell {
 protected:
  void SetUp() override {
    RiskShell::SetUp();
    setClock(&clock);
    writeQuestionnaire({
        {"1", "G", "Crew"},
        {"2", "Q", "Captain new in type", "5", "0", "", "", "", "Fewer than 100 hours in type."},
        {"3", "Q", "Night arrival", "2", "0"},
        {"4", "T", "Duty hours at arrival", "24", "0", "", "Y"},
        {"5", "T", "Duty limit today", "16", "10", "", "Y"},
        {"6", "R1", "Destination VFR", "0", "0", "R"},
        {"7", "R1", "Destination IFR", "4", "0", "R"},
        {"8", "Q1", "Alternate needed", "1", "0"},
        {"9", "C1", "Duty hours left", "0", "0", "", "", "5:4"},
        {"10", "T", "Remarks", "0", "0", "", "Y"},
    });
    writeApprovals();
    buildLeg("T12", "3", "KDEN", "KASE");
  }
  void TearDown() override {
    setClock(nullptr);
    RiskShell::TearDown();
  }

  void click(int row, int col) {
    grid().setRow(row);
    grid().setCol(col);
    frat().FRATGrid_Click();
  }
  void type(int row, const QString& keys) {
    grid().setRow(row);
    for (QChar k : keys) frat().FRATGrid_KeyPress(k == QLatin1Char('\b') ? 8 : k.unicode());
  }
  QImage pictureAt(int row) {
    grid().setRow(row);
    grid().setCol(1);
    return grid().CellPicture().toImage();
  }
  QImage picture(AnswerPicture p) const { return answerPictureImage(dir.path(), p).toImage(); }
  QString score() const { return form->risk.fratPage->RiskScore->text(); }
  // The duty limit (line 5) and the duty hours at arrival (line 4), each
  // completed by a click on the line's item cell: the computed line 9
  // scores their difference.
  void typeDutyHours(const QString& limit, const QString& hours) {
    type(5, limit);
    click(5, 0);
    type(4, hours);
    click(4, 0);
  }
  QString legFile() const { return dir.filePath("RA-T12-3.qtz"); }
  // What the page said (its message pop-up shown with a text) after each
  // key typed one at a time into line `row`, in order.
  QStringList typeListening(int row, const QString& keys) {
    QStringList said;
    grid().setRow(row);
    for (QChar k : keys) {
      frat().RiskAlert->hide();
      frat().RiskMessage->clear();
      frat().FRATGrid_KeyPress(k == QLatin1Char('\b') ? 8 : k.unicode());
      if (!frat().RiskAlert->isHidden() && !frat().RiskMessage->text().isEmpty()) said << frat().RiskMessage->text();
    }
    return said;
  }

  ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC)};
};

TEST_F(FratAnswering, TickingTwiceGivesOneThenZero) {
  typeDutyHours("16", "8");
  EXPECT_TRUE(line(2).FRATAnswer.isEmpty());
  const QString before = score();
  click(2, 1);
  EXPECT_EQ(line(2).FRATAnswer, "1");
  EXPECT_EQ(line(2).FRATTime, kStamp);
  EXPECT_EQ(pictureAt(2), picture(AnswerPicture::Checked));
  EXPECT_EQ(score().toDouble(), before.toDouble() + 5);
  click(2, 1);
  EXPECT_EQ(line(2).FRATAnswer, "0");
  EXPECT_EQ(pictureAt(2), picture(AnswerPicture::UnChecked));
  EXPECT_EQ(score(), before);
  EXPECT_TRUE(line(3).FRATAnswer.isEmpty());  // never clicked: unanswered
}

TEST_F(FratAnswering, ARadioChoiceClearsOnlyTheRadioLinesOfItsGroup) {
  click(8, 1);  // a tick line in group 1, no radio marker
  click(6, 1);
  EXPECT_EQ(line(6).FRATAnswer, "1");
  EXPECT_EQ(pictureAt(6), picture(AnswerPicture::Radio));
  click(7, 1);
  EXPECT_TRUE(line(6).FRATAnswer.isEmpty());
  EXPECT_EQ(pictureAt(6), picture(AnswerPicture::UnRadio));
  EXPECT_EQ(line(7).FRATAnswer, "1");
  EXPECT_EQ(pictureAt(7), picture(AnswerPicture::Radio));
  EXPECT_EQ(line(8).FRATAnswer, "1");  // kept, and still a tick box
  EXPECT_EQ(pictureAt(8), picture(AnswerPicture::Checked));
  grid().setRow(1);
  EXPECT_TRUE(grid().CellPicture().isNull());  // no radio picture on the heading
  click(7, 1);  // withdrawn: the group has no choice
  EXPECT_TRUE(line(7).FRATAnswer.isEmpty());
  EXPECT_EQ(pictureAt(7), picture(AnswerPicture::UnRadio));
}

TEST_F(FratAnswering, AHeadingOrTypedLineClickStampsItsTimeOnly) {
  type(4, "8");
  clock.advance(60000);
  click(1, 1);
  click(4, 1);
  EXPECT_EQ(line(1).FRATTime, "2024/03/05 02:08:09 PM");
  EXPECT_TRUE(line(1).FRATAnswer.isEmpty());
  EXPECT_EQ(line(4).FRATTime, "2024/03/05 02:08:09 PM");
  EXPECT_EQ(line(4).FRATAnswer, "8");
  grid().setRow(1);
  grid().setCol(1);
  EXPECT_TRUE(grid().CellPicture().isNull());
}

TEST_F(FratAnswering, TheItemCellShowsTheHelpAndRescoresWithoutChanges) {
  typeDutyHours("16", "16");
  line(3).FRATAnswer = "1";  // as if answered behind the page: the click rescores
  click(2, 0);
  EXPECT_TRUE(isShown(frat().RiskAlert));
  EXPECT_EQ(frat().RiskMessage->text(), "Fewer than 100 hours in type.");
  EXPECT_EQ(frat().RiskAlert->x(), twipsToPixels((5550 - frat().RiskAlert->width() * 15.0) / 2 + 1140, 15));
  EXPECT_EQ(frat().RiskAlert->y(), twipsToPixels((3780 - frat().RiskAlert->height() * 15.0) / 2 + 780, 15));
  EXPECT_TRUE(line(2).FRATAnswer.isEmpty());
  EXPECT_TRUE(line(2).FRATTime.isEmpty());
  EXPECT_EQ(frat().Label29->text(), "EXIT");
  EXPECT_EQ(score(), "12");  // 2 for the night arrival, 10 for no duty hours left
  QTest::mouseClick(frat().Label29, Qt::LeftButton);
  EXPECT_FALSE(isShown(frat().RiskAlert));
  click(1, 0);  // a heading: an empty message
  EXPECT_TRUE(frat().RiskMessage->text().isEmpty());
  QTest::mouseClick(frat().RiskMessage, Qt::LeftButton);
  EXPECT_FALSE(isShown(frat().RiskAlert));
}

TEST_F(FratAnswering, ATypedValueAboveItsMaximumIsCleared) {
  type(4, "2");
  EXPECT_EQ(grid().TextMatrix(4, 1), "2");
  EXPECT_EQ(line(4).FRATAnswer, "2");
  type(4, "5");
  EXPECT_TRUE(grid().TextMatrix(4, 1).isEmpty());
  EXPECT_TRUE(line(4).FRATAnswer.isEmpty());
  EXPECT_TRUE(line(4).FRATTime.isEmpty());  // keys stamp no time
  type(4, "8\b9");
  EXPECT_EQ(line(4).FRATAnswer, "9");
}

TEST_F(FratAnswering, AValueBelowItsMinimumIsClearedWhenTheCellLeavesTheLine) {
  type(5, "12");
  click(5, 0);  // still the same line
  EXPECT_EQ(line(5).FRATAnswer, "12");
  type(4, "8");
  EXPECT_EQ(score(), "0");  // 12 - 8 = 4 hours left: no points
  type(5, "\b\b7");
  EXPECT_EQ(line(5).FRATAnswer, "7");
  click(2, 0);  // the current cell leaves line 5
  EXPECT_TRUE(line(5).FRATAnswer.isEmpty());
  EXPECT_TRUE(grid().TextMatrix(5, 1).isEmpty());
  // The refused limit is no limit of 0 hours: the score waits for one.
  EXPECT_EQ(score(), "Pending");
  EXPECT_EQ(frat().RiskApproval->text(), "Pending");
  EXPECT_TRUE(form->st.risk.RiskMailTo.isEmpty());
  EXPECT_EQ(frat().RiskScore->toolTip(), "No score until these are answered: \"Duty limit today\".");
  type(5, "13");
  click(2, 0);
  EXPECT_EQ(score(), "0");  // 13 - 8 = 5 hours left
  EXPECT_TRUE(frat().RiskScore->toolTip().isEmpty());
}

TEST_F(FratAnswering, SaveCompletesTheTypedValueBeforeWriting) {
  type(5, "7");
  form->NavButton_Click(kNavKeySave);
  EXPECT_TRUE(line(5).FRATAnswer.isEmpty());
  EXPECT_TRUE(QString::fromUtf8([&] {
                QFile f(legFile());
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
              }()).contains("5,\"T\",\"\",\"\"\r\n"));
}

// A line with limits takes a number key by key: what makes its value no
// number is refused, and a value above the maximum emptied, each said on
// the page in words naming the line; no message box takes the keys typed
// next, and the answer and score stay as they were.
TEST_F(FratAnswering, ALimitedLineRefusesWhatIsNoNumberAndNamesTheLine) {
  struct Typed {
    const char* name;
    QString keys;
    QString answer;
    int refusals;
  };
  const std::vector<Typed> rows = {
      {"a number", "9", "9", 0},
      {"letters", testing::lettersEntry(), "", 3},
      {"a decimal comma", "1,5", "15", 1},
      {"a fraction", testing::fractionEntry(), "", 1},
      {"an exponent", testing::beyondADoubleEntry(), "0", 2},  // "1", "e" refused, "140" beyond 24, then "0"
      {"eleven nines", testing::elevenNinesEntry(), "9", 5},  // each 99 beyond 24 empties it again
  };
  for (const Typed& t : rows) {
    SCOPED_TRACE(t.name);
    type(4, QString(8, QLatin1Char('\b')));
    messages.shown.clear();
    const QStringList said = typeListening(4, t.keys);
    EXPECT_EQ(line(4).FRATAnswer, t.answer);
    EXPECT_EQ(grid().TextMatrix(4, 1), t.answer);
    EXPECT_EQ(int(said.size()), t.refusals) << said.join(" | ").toStdString();
    for (const QString& text : said)
      EXPECT_TRUE(text.startsWith("The answer to \"Duty hours at arrival\" takes a number from 0 to 24: \""))
          << text.toStdString();
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  }
}

// A value the line's limits do not take is emptied, as the line's rule
// says, and never without a word: above the maximum as it is typed, below
// the minimum once the entry is complete. The page says it in the words of
// a refused key; the leg keeps the empty answer and the score waits.
TEST_F(FratAnswering, AValueClearedOutsideItsLimitsIsSaidOnThePage) {
  struct Cleared {
    const char* name;
    QString keys;
    bool completed;  // the cell leaves the line after the keys
    const char* said;
  };
  const std::vector<Cleared> rows = {
      {"above the maximum", "20", false, "\"20\" is not one."},
      {"after a value in range", "85", false, "\"85\" is not one."},
      {"completed below the minimum", "6", true, "\"6\" is not one."},
  };
  for (const Cleared& c : rows) {
    SCOPED_TRACE(c.name);
    type(5, QString(8, QLatin1Char('\b')));
    click(5, 0);
    frat().RiskAlert->hide();
    frat().RiskMessage->clear();
    type(5, c.keys);
    if (c.completed) {
      EXPECT_EQ(line(5).FRATAnswer, c.keys) << "below the minimum is no refusal while it is typed";
      click(1, 1);  // the heading's answer cell: the cell leaves the line
    }
    EXPECT_TRUE(line(5).FRATAnswer.isEmpty());
    EXPECT_TRUE(grid().TextMatrix(5, 1).isEmpty());
    EXPECT_FALSE(frat().RiskAlert->isHidden());
    EXPECT_EQ(frat().RiskMessage->text(),
              QStringLiteral("The answer to \"Duty limit today\" takes a number from 10 to 16: ") + c.said);
    EXPECT_EQ(score(), "Pending");
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  }
  // What must not change: a value in range stays, and nothing is said.
  type(5, QString(8, QLatin1Char('\b')));
  frat().RiskAlert->hide();
  type(5, "12");
  click(1, 1);  // the heading's answer cell: the cell leaves the line
  EXPECT_EQ(line(5).FRATAnswer, "12");
  EXPECT_TRUE(frat().RiskAlert->isHidden());
}

// The score box holds its whole text: "Pending" is wider than the design's
// box at its font. The approval stands right of the box, over none of it.
TEST_F(FratAnswering, TheScoreBoxShowsPendingWhole) {
  ASSERT_EQ(score(), "Pending");  // the duty hours not typed yet
  const QLineEdit* box = frat().RiskScore;
  const QMargins margins = box->textMargins();
  constexpr int kLineEditMargin = 2;  // each side, as the box draws its text
  const int room = box->contentsRect().width() - 2 * kLineEditMargin - margins.left() - margins.right();
  EXPECT_GE(room, QFontMetrics(box->font()).horizontalAdvance("Pending"));
  EXPECT_GE(frat().RiskApproval->x(), box->x() + box->width());
  // A score keeps the box's place and width as designed or wider.
  typeDutyHours("16", "8");
  EXPECT_EQ(score(), "0");
  EXPECT_GE(frat().RiskApproval->x(), box->x() + box->width());
}

TEST_F(FratAnswering, LimitsOfZeroTakeAnyTextButNoQuote) {
  type(10, "ok, 1\"");
  EXPECT_EQ(line(10).FRATAnswer, "ok, 1");
  type(10, QString(QChar(13)));
  EXPECT_EQ(line(10).FRATAnswer, "ok, 1");
}

TEST_F(FratAnswering, KeysOnALineThatIsNotTypedOnlyRescore) {
  typeDutyHours("16", "16");
  line(3).FRATAnswer = "1";
  type(3, "5");
  EXPECT_EQ(line(3).FRATAnswer, "1");
  EXPECT_TRUE(grid().TextMatrix(3, 1).isEmpty());
  EXPECT_EQ(score(), "12");
}

TEST_F(FratAnswering, KeysOnTheItemCellOfATypedLineEditItsAnswer) {
  click(4, 0);
  type(4, "6");
  EXPECT_EQ(grid().TextMatrix(4, 1), "6");
  EXPECT_TRUE(grid().TextMatrix(4, 0) == "Duty hours at arrival");
}

TEST_F(FratAnswering, MouseAndKeyboardReachTheHandlers) {
  QTest::qWait(0);
  FlexGrid& g = grid();
  const QRect cell = g.visualRect(g.model()->index(2, 1));
  ASSERT_TRUE(g.viewport()->rect().contains(cell.center()));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(line(2).FRATAnswer, "1");
  const QRect typed = g.visualRect(g.model()->index(4, 1));
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, typed.center());
  g.setFocus();
  QTest::keyClicks(&g, "13");
  EXPECT_EQ(line(4).FRATAnswer, "13");
  QTest::keyClick(&g, Qt::Key_Backspace);
  EXPECT_EQ(line(4).FRATAnswer, "1");
}

TEST_F(FratAnswering, AnAnswerClickLightsSaveAgainAfterASave) {
  form->NavButton_Click(kNavKeySave);
  EXPECT_FALSE(keyLit(kNavKeySave));
  click(3, 1);
  EXPECT_EQ(litKeys(), (std::vector<int>{0, 6, 9, 14}));
}

// ---- the leg file ----------------------------------------------------------------------

TEST_F(FratAnswering, SaveWritesARecordPerGridRow) {
  click(2, 1);
  type(4, "9");
  form->NavButton_Click(kNavKeySave);
  QFile f(legFile());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList records = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(records.size(), 14);  // ten lines on a grid of 15 rows
  EXPECT_EQ(records[1], "2,\"Q\",\"" + kStamp + "\",\"1\"");
  EXPECT_EQ(records[3], R"(4,"T","","9")");
  EXPECT_EQ(records[8], R"(9,"C1","","")");
  EXPECT_EQ(records[13], R"(14,"","","")");
  EXPECT_FALSE(keyLit(kNavKeySave));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FratAnswering, ALegOpenedAgainOfflineShowsItsSavedAnswers) {
  click(2, 1);
  click(7, 1);
  typeDutyHours("9", "9");
  type(10, "de-ice, then go");
  frat().Command12[kFratSave]->click();
  online = false;
  trip().Text9[kLegNumber]->setText("4");  // another leg: nothing saved for it
  form->NavButton_Click(testing::kNextKey);
  EXPECT_TRUE(line(2).FRATAnswer.isEmpty());
  trip().Text9[kLegNumber]->setText("3");
  form->NavButton_Click(testing::kNextKey);
  EXPECT_EQ(line(2).FRATAnswer, "1");
  EXPECT_EQ(line(2).FRATTime, kStamp);
  EXPECT_EQ(pictureAt(2), picture(AnswerPicture::Checked));
  EXPECT_EQ(line(7).FRATAnswer, "1");
  EXPECT_EQ(pictureAt(7), picture(AnswerPicture::Radio));
  EXPECT_EQ(grid().TextMatrix(4, 1), "9");
  EXPECT_EQ(grid().TextMatrix(10, 1), "de-ice, then go");
  EXPECT_EQ(score(), "19");  // 5 + 4, and 10 for no duty hours left
}

TEST_F(FratAnswering, ATripNumberThatCannotNameAFileIsRefused) {
  trip().Text9[kTripNumber]->setText("T/12");
  form->NavButton_Click(testing::kNextKey);
  ASSERT_EQ(messages.shown.size(), 1u);
  const QString refused = "The answers of trip \"T/12\" leg \"3\" cannot be kept in a file: trip and leg numbers may "
                          "hold only letters, digits, blanks, \"-\", \"_\" and \".\".";
  EXPECT_EQ(message(0), refused);
  click(2, 1);
  form->NavButton_Click(kNavKeySave);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(message(1), refused + " Nothing was saved.");
  EXPECT_TRUE(QDir(dir.path()).entryList({"RA-*"}).isEmpty());
  EXPECT_TRUE(keyLit(kNavKeySave));
}

TEST_F(FratAnswering, AFolderThatCannotBeWrittenKeepsSaveLit) {
  form->files.folders.ACFolder = dir.filePath("N101XJ");  // no such folder
  click(2, 1);
  form->NavButton_Click(kNavKeySave);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(message().startsWith("The answers of this leg could not be saved to \"" + dir.filePath("N101XJ") +
                                   "/RA-T12-3.qtz\": "))
      << message().toStdString();
  EXPECT_TRUE(keyLit(kNavKeySave));
  EXPECT_FALSE(QFile::exists(dir.filePath("N101XJ")));
}

TEST_F(FratAnswering, ADamagedLegFileGivesNoAnswer) {
  QFile f(legFile());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("2,\"Q\",\"t\",\"1\"\r\n3,\"Q\"");
  f.close();
  form->RiskButton_Click();
  form->NavButton_Click(testing::kNextKey);
  EXPECT_EQ(line(2).FRATAnswer, "");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(message(), "The saved answers of this leg in \"" + legFile() +
                           "\" are damaged (record 2 is cut short or does not have its four fields): none of them "
                           "was taken. Answer the questionnaire again; Save writes them whole.");
}

TEST_F(FratAnswering, ThePageWithAnswersAndHelpLooksRight) {
  form->st.layout.ScreenPixX = 1400;
  form->RiskButton_Click();
  form->NavButton_Click(testing::kNextKey);
  click(2, 1);
  click(7, 1);
  type(4, "9");
  type(5, "14");
  click(2, 0);
  EXPECT_TRUE(isShown(frat().RiskAlert));
  saveShot("frat_answers_help.png");
}

}  // namespace
}  // namespace xev
