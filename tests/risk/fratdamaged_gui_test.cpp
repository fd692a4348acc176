// The FRAT page on a questionnaire or approval table that cannot be read
// whole (empty, cut in half, random bytes, junk records): one message names
// the file, and no score or approval is shown as if the file were sound.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/crewkeys.h"

#include "support/crewinputs.h"
#include "risk/fratanswers.h"
#include "riskshell.h"
#include "support/testpaths.h"

namespace xev {
namespace {

class FratDamaged : public testing::RiskShell {
 protected:
  void copyDemoRisk() {
    for (const char* name : {"FRAT.qtz", "FRATResult.qtz", "C1.qtz"}) writeBytes(name, demo(name));
  }
  static QByteArray demo(const char* name) {
    QFile f(testpaths::demoDir() + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The demo leg with no duty hours left: the duty limit (line 4) and the
  // duty hours at arrival (line 5) both 16, so that the computed line 6
  // scores; rescored as the page does after a key.
  // Nothing is typed on a questionnaire that shows no such lines.
  void answerDutyHours() {
    if (!isShown(frat().FRATFrame) || !isTypedLine(line(4)) || !isTypedLine(line(5))) return;
    line(4).FRATAnswer = "16";
    line(5).FRATAnswer = "16";
    frat().RiskCalc();
  }
  void writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
};


struct DamagedRiskFile {
  const char* name;
  std::function<QByteArray(const QByteArray&)> bytes;
};

std::vector<DamagedRiskFile> damagedVariants(const QByteArray& junkRecord) {
  return {
      {"empty", [](const QByteArray&) { return QByteArray(); }},
      {"cut in half", [](const QByteArray& w) { return w.left(w.size() / 2); }},
      {"random bytes", [](const QByteArray&) { return testing::randomBytes(5, 800); }},
      {"junk records", [junkRecord](const QByteArray& w) { return w + junkRecord; }},
  };
}

TEST_F(FratDamaged, ADamagedQuestionnaireIsNamedOnce) {
  const QByteArray junk = "\"0x00000000\",\"0x0000\",\"seven\",\"Q\",\"junk\",\"lots\",0,\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  const QString named = "The risk questionnaire \"" + dir.filePath("FRAT.qtz") + "\" is damaged: ";
  for (const DamagedRiskFile& c : damagedVariants(junk)) {
    SCOPED_TRACE(c.name);
    copyDemoRisk();
    writeBytes("FRAT.qtz", c.bytes(demo("FRAT.qtz")));
    messages.shown.clear();
    form->NavButton_Click(kNavKeyMain);
    buildLeg("T1", "1");
    const QStringList about = messages.texts().filter("FRAT.qtz");
    ASSERT_EQ(about.size(), 1) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(about[0].startsWith(named)) << about[0].toStdString();
    if (line(1).FRATText.isEmpty()) {
      // Nothing could be read: no leg is assessed against nothing.
      EXPECT_TRUE(about[0].endsWith("no line could be read. The leg cannot be assessed.")) << about[0].toStdString();
    }
  }
}

// The demo leg with no duty hours left scores 10 (0 hours: 10 points from
// C1.qtz), "Mitigate and inform the duty manager". With its range table or
// its questionnaire damaged or missing there is no total: a total without
// the points it could not read would be lower, and could fall in an approval
// the leg does not deserve.
TEST_F(FratDamaged, ADamagedScoreTableOrQuestionnaireLeavesTheScorePending) {
  struct Case {
    const char* file;
    DamagedRiskFile damage;
    QString named;  // the message's start
  };
  // Damaged where it can be told how: the record and its field named.
  const QString rangeNamed = "The risk table \"C1.qtz\" ";
  const QString rangeEnds = ": no score is given and the assessment stays Pending.";
  const QString questionnaireNamed = "The risk questionnaire \"" + dir.filePath("FRAT.qtz") + "\" is damaged: ";
  std::vector<Case> cases;
  for (const DamagedRiskFile& d : damagedVariants("\"0x00000000\",\"0x0000\",\"low\",\"high\",\"lots\"\r\n"))
    cases.push_back({"C1.qtz", d, rangeNamed});
  cases.push_back({"C1.qtz", {"missing", nullptr},
                   "The risk table \"C1.qtz\" is missing or damaged in the data folder" + rangeEnds});
  for (const DamagedRiskFile& d : damagedVariants(
           "\"0x00000000\",\"0x0000\",\"seven\",\"Q\",\"junk\",\"lots\",0,\"\",\"\",\"\",\"\",\"\",\"\"\r\n")) {
    cases.push_back({"FRAT.qtz", d, questionnaireNamed});
  }
  cases.push_back({"FRAT.qtz", {"missing", nullptr}, "The risk questionnaire \"FRAT.qtz\" could not be read"});

  copyDemoRisk();
  buildLeg("T1", "1");
  answerDutyHours();
  ASSERT_EQ(frat().RiskScore->text(), "10");
  ASSERT_EQ(frat().RiskApproval->text(), "Mitigate and inform the duty manager");

  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.damage.name);
    copyDemoRisk();
    if (c.damage.bytes)
      writeBytes(c.file, c.damage.bytes(demo(c.file)));
    else
      QFile::remove(dir.filePath(c.file));
    messages.shown.clear();
    form->NavButton_Click(kNavKeyMain);
    buildLeg("T1", "1");
    answerDutyHours();
    const QStringList about = messages.texts().filter(c.file);
    ASSERT_EQ(about.size(), 1) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(about[0].startsWith(c.named)) << about[0].toStdString();
    if (QString(c.file) == "C1.qtz") {
      EXPECT_TRUE(about[0].endsWith(rangeEnds)) << about[0].toStdString();
    }
    EXPECT_EQ(frat().RiskScore->text(), "Pending");
    EXPECT_EQ(frat().RiskApproval->text(), "Pending");
    EXPECT_TRUE(form->st.risk.RiskMailTo.isEmpty());
  }
}

// An empty yes-points on a question (line 2, 5 points) and an empty points
// field on a radio choice (line 9, 2 points): each scores 0 when true, as
// the leading-number rule reads an empty field, and the questionnaire is
// named once with both lines. The demo leg with no duty hours left scores
// 10; with lines 2 and 9 true the demo's scores 17, the damaged one 10.
TEST_F(FratDamaged, EmptyPointsAreNamedAndScoreZero) {
  QByteArray questionnaire = demo("FRAT.qtz");
  for (const QByteArray& line : {QByteArray(",2,\"Q\","), QByteArray(",9,\"R1\",")}) {
    const qsizetype at = questionnaire.indexOf(line);
    ASSERT_GE(at, 0);
    // The points follow the item text: its closing quote and a comma.
    const qsizetype points = questionnaire.indexOf("\",", at + line.size()) + 2;
    questionnaire.remove(points, questionnaire.indexOf(',', points) - points);
  }
  struct Run {
    QByteArray bytes;
    QString score;
    QStringList messages;
  };
  const Run runs[] = {
      {demo("FRAT.qtz"), "17", {}},
      {questionnaire, "10",
       {"The risk questionnaire \"" + dir.filePath("FRAT.qtz") +
        "\" is damaged: line 2: its yes-points are empty; line 9: its points are empty. Such a line scores 0 when it is "
        "true: have the questionnaire mended."}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.score.toStdString());
    copyDemoRisk();
    writeBytes("FRAT.qtz", r.bytes);
    messages.shown.clear();
    form->NavButton_Click(kNavKeyMain);
    buildLeg("T1", "1");
    answerDutyHours();
    for (int n : {2, 9}) {
      frat().FRATGrid->setRow(n);
      frat().FRATGrid->setCol(1);
      frat().FRATGrid_Click();
    }
    EXPECT_EQ(line(2).FRATAnswer, "1");
    EXPECT_EQ(line(9).FRATAnswer, "1");
    EXPECT_EQ(frat().RiskScore->text(), r.score);
    EXPECT_EQ(messages.texts(), r.messages);
  }
}

TEST_F(FratDamaged, ADamagedApprovalTableIsNamedAndApprovesNothing) {
  const QByteArray junk = "\"0x00000000\",\"0x0000\",\"low\",\"high\",\"Approved by junk\",\"junk@example.com\"\r\n";
  for (const DamagedRiskFile& c : damagedVariants(junk)) {
    SCOPED_TRACE(c.name);
    copyDemoRisk();
    writeBytes("FRATResult.qtz", c.bytes(demo("FRATResult.qtz")));
    messages.shown.clear();
    form->NavButton_Click(kNavKeyMain);
    buildLeg("T1", "1");
    answerDutyHours();
    ASSERT_EQ(messages.texts().size(), 1);
    const QString m = messages.texts()[0];
    EXPECT_TRUE(m.startsWith("The risk table \"FRATResult.qtz\" in the data folder is damaged (")) << m.toStdString();
    EXPECT_TRUE(m.endsWith("): the score or its approval may be incomplete.")) << m.toStdString();
    EXPECT_EQ(frat().RiskApproval->text(), "Pending");
    EXPECT_TRUE(form->st.risk.RiskMailTo.isEmpty());
  }
}

// Closes and notes every message box the program raises while it lives,
// as a crew reading each and pressing OK: the program's own dialogs, no
// recording seam.
class DialogWatch {
 public:
  DialogWatch() {
    setMessages(nullptr);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || box->isHidden()) continue;
        seen << box->text();
        box->done(QMessageBox::Ok);
      }
    });
    timer_.start(20);
  }
  ~DialogWatch() { timer_.stop(); }
  DialogWatch(const DialogWatch&) = delete;
  DialogWatch& operator=(const DialogWatch&) = delete;
  QStringList seen;

 private:
  QTimer timer_;
};

// With the program's own dialogs and a damaged approval table, the damage
// is told once as the page is built, before the crew types; nothing raised
// while the crew types is a modal box: "1", "0" and Return typed one at a
// time into the duty hours store 10, every key reaching the grid. An answer
// cleared above its maximum, and one completed below its minimum, are said
// on the page.
TEST_F(FratDamaged, TypingOnADamagedApprovalTableRaisesNoBoxAndLosesNoKey) {
  copyDemoRisk();
  writeBytes("FRATResult.qtz", demo("FRATResult.qtz") + "\"0x00000000\",\"0x0000\",\"low\",\"high\",\"x\",\"y\"\r\n");
  DialogWatch dialogs;
  buildLeg("T1", "1");
  ASSERT_EQ(dialogs.seen.size(), 1) << dialogs.seen.join(" | ").toStdString();
  EXPECT_TRUE(dialogs.seen[0].startsWith("The risk table \"FRATResult.qtz\" in the data folder is damaged ("))
      << dialogs.seen[0].toStdString();
  dialogs.seen.clear();

  testing::activate(*form);
  FlexGrid& g = grid();
  auto select = [&](int row) {
    g.scrollToItem(g.item(row, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, 1)).center());
  };
  auto typeOneAtATime = [&](const std::vector<Qt::Key>& keys) {
    for (Qt::Key k : keys) {
      QTest::keyClick(form->windowHandle(), k);
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "after key " << k;
      EXPECT_TRUE(dialogs.seen.isEmpty()) << dialogs.seen.join(" | ").toStdString();
    }
  };
  select(4);  // the longest duty allowed today, 8 to 16
  typeOneAtATime({Qt::Key_1, Qt::Key_2});
  select(5);  // the duty hours at planned arrival, 0 to 16: the total reaches the approval table
  typeOneAtATime({Qt::Key_1, Qt::Key_0, Qt::Key_Return});
  EXPECT_EQ(line(5).FRATAnswer, "10");
  EXPECT_EQ(g.TextMatrix(5, 1), "10");
  EXPECT_EQ(frat().RiskApproval->text(), "Pending") << "no approval from a damaged table";

  // Above the maximum: emptied as typed, and said.
  typeOneAtATime({Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_2, Qt::Key_0});
  EXPECT_TRUE(line(5).FRATAnswer.isEmpty());
  EXPECT_FALSE(frat().RiskAlert->isHidden());
  EXPECT_EQ(frat().RiskMessage->text(),
            "The answer to \"Duty hours at planned arrival\" takes a number from 0 to 16: \"20\" is not one.");
  // Below the minimum once complete: emptied when the cell leaves the line, and said.
  select(4);
  typeOneAtATime({Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_6});
  select(2);
  EXPECT_TRUE(line(4).FRATAnswer.isEmpty());
  EXPECT_EQ(frat().RiskMessage->text(),
            "The answer to \"Longest duty allowed today (hours)\" takes a number from 8 to 16: \"6\" is not one.");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(dialogs.seen.isEmpty()) << dialogs.seen.join(" | ").toStdString();
}

}  // namespace
}  // namespace xev
