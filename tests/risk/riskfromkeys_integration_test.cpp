// A risk assessment from the keys alone against the central server of the
// CTest fixtures: the main menu's Risk Assess button, the trip typed into
// its boxes, Next, answers given by clicks on their cells, ENTER. The leg's
// rows are read back from the MariaDB server, which the program reaches
// only through its tunnel over the OpenSSH server (it connects to a local
// port nothing but the tunnel listens on), and the summary mail is read
// from the test mail server's mailbox.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include "app/crewkeys.h"
#include "app/settingsbinding.h"
#include "comms/mailfixture.h"
#include "comms/mailsettingsfile.h"
#include "comms/msgboardpage.h"
#include "server/sqlvalues.h"
#include "server/serverlink.h"
#include "centralriskshell.h"
#include "risk/centralrisk.h"
#include "storedlegrows.h"

namespace xev {
namespace {

using namespace testfixtures;

constexpr int kMakeDefaultKey = 15;  // captioned "Risk Report" for a company questionnaire

class RiskFromKeys : public testing::CentralRiskShell {
 protected:
  void SetUp() override {
    CentralRiskShell::SetUp();
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    REQUIRE_MAIL_SERVERS();
    setUpCentralTable("Keys");
    form->st.aircraft.ACName[0] = QStringLiteral("N-512XP");
    form->st.aircraft.ACType[0] = QStringLiteral("XP512");
    writeQuestionnaire({{"1", "G", "Crew"},
                        {"2", "Q", "New captain", "5"},
                        {"3", "Q", "New first officer", "3"},
                        {"60", "Q", "Last line", "1"}},
                       table);
    writeApprovals(table);
    mailtest::clearMailboxes();
    // The operator's service and the crew's account, on the test mail servers.
    ASSERT_TRUE(mailtest::writeServiceFile(dir.path()));
    writeMailSettingsFile(settingsFolder(*form), mailtest::crewAccount());
    xev::testing::activate(*form);
  }
  void TearDown() override {
    if (form) form->CloseTunnel();
    CentralRiskShell::TearDown();
  }
  // A click on a line's answer cell, scrolled into view first as the crew would.
  void clickAnswer(int row) {
    FlexGrid& g = grid();
    g.scrollToItem(g.item(row, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, 1)).center());
  }
  // Risk Assess, the trip typed, Next, lines 2 and 3 answered, ENTER: the
  // leg K9/1 stored centrally and in its file.
  void sendAnsweredLeg() {
    Form1& f = *form;
    xev::testing::clickOn(f.RiskButton);
    const QString typed[] = {"K9", "1", "KTEB", "KPBI", "KFLL"};
    for (int i = 0; i < kTripFieldCount; ++i) xev::testing::typeInto(trip().Text9[std::size_t(i)], typed[i]);
    xev::testing::clickNavKey(f, testing::kNextKey);
    ASSERT_TRUE(isShown(frat().FRATFrame)) << message().toStdString();
    clickAnswer(2);
    clickAnswer(3);
    xev::testing::clickNavKey(f, kNavKeyEnter);
    ASSERT_EQ(xev::testing::storedLegRows(admin, table, "K9", "1"), kSentRows);
    ASSERT_TRUE(QFile::exists(legFile()));
  }
  QString legFile() const { return QDir(form->files.folders.ACFolder).filePath("RA-K9-1.qtz"); }
  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // A click on any cell of the grid.
  void clickCell(int row, int col) {
    FlexGrid& g = grid();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, col)).center());
  }
  const QStringList kSentRows{"2:1", "3:1", "98:KPBI", "99:XP512"};

  // Logins the OpenSSH server has taken so far.
  static int sshLogins() {
    QFile log(fixtureFile("sshd", "log"));
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("Accepted publickey")) : -1;
  }
};

TEST_F(RiskFromKeys, AnsweredAndSentWithTheKeysStoredThroughTheTunnelAndMailed) {
  Form1& f = *form;
  ASSERT_FALSE(f.server().tunnelRunning());
  const int loginsBefore = sshLogins();

  xev::testing::clickOn(f.RiskButton);
  ASSERT_TRUE(isShown(trip().Risk));
  const QString typed[] = {"K9", "1", "KTEB", "KPBI", "KFLL"};
  for (int i = 0; i < kTripFieldCount; ++i) xev::testing::typeInto(trip().Text9[std::size_t(i)], typed[i]);
  xev::testing::clickNavKey(f, testing::kNextKey);
  ASSERT_TRUE(isShown(frat().FRATFrame)) << message().toStdString();
  EXPECT_EQ(grid().TextMatrix(2, 0), "New captain");
  clickAnswer(2);
  clickAnswer(3);
  EXPECT_EQ(line(2).FRATAnswer, "1");
  EXPECT_EQ(line(3).FRATAnswer, "1");
  const QString score = frat().RiskScore->text();
  const QString approval = frat().RiskApproval->text();
  EXPECT_EQ(score, "8");  // 5 + 3
  EXPECT_EQ(approval, "Go");

  xev::testing::clickNavKey(f, kNavKeyEnter);
  EXPECT_TRUE(messages.shown.empty()) << message().toStdString();
  EXPECT_GT(sshLogins(), loginsBefore) << "the send logged in to the OpenSSH server";
  EXPECT_EQ(xev::testing::storedLegRows(admin, table, "K9", "1"), QStringList({"2:1", "3:1", "98:KPBI", "99:XP512"}));

  const auto got = mailtest::received("starttls");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["login"].toString(), mailtest::kCrewUser);
  EXPECT_EQ(mailtest::recipients(got[0]), QStringList{"ops@example.com"}) << "the recipient of the approval";
  EXPECT_TRUE(mailtest::header(got[0], "Subject").startsWith("Risk Assessment for N-512XP on "));
  EXPECT_EQ(mailtest::partText(got[0]).trimmed().replace("\r\n", "\n"),
            "Trip Number: K9\nLeg Number: 1\nDeparture: KTEB\nDestination: KPBI\nAlternate: KFLL\nRisk Score: " +
                score + "\t" + approval);
  saveShot("frat-from-keys.png");
}

// A risk report is drawn into the FRAT page's grid. A click and a key on
// it answer nothing and light no key that saves or sends the leg: the
// leg's file and its central rows stay as they were sent, ENTER included.
TEST_F(RiskFromKeys, AClickOnARiskReportChangesNoLeg) {
  Form1& f = *form;
  sendAnsweredLeg();
  const QByteArray leg = contents(legFile());
  const RiskLineTable answers = f.st.risk.lines;
  mailtest::clearMailboxes();

  // The reports from the trip page's Risk Report key.
  xev::testing::clickNavKey(f, kNavKeyMain);
  xev::testing::clickOn(f.RiskButton);
  xev::testing::clickNavKey(f, kMakeDefaultKey);
  ASSERT_TRUE(isShown(f.risk.reportsPage->RiskReports));
  xev::testing::clickOn(f.risk.reportsPage->Option2[0]);
  xev::testing::clickNavKey(f, testing::kNextKey);
  ASSERT_TRUE(isShown(frat().FRATFrame));
  ASSERT_EQ(grid().Rows(), 13);
  const QString cell = grid().TextMatrix(3, 1);

  clickCell(3, 1);
  QTest::keyClick(grid().viewport(), Qt::Key_5);
  EXPECT_EQ(grid().TextMatrix(3, 1), cell);
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(line(n).FRATAnswer, answers[n].FRATAnswer) << "line " << n;
  EXPECT_EQ(f.st.shell.NavCodeString, "A1");
  EXPECT_FALSE(keyLit(kNavKeyEnter));
  EXPECT_FALSE(keyLit(kNavKeySave));
  saveShot("risk-report-after-click.png");

  xev::testing::clickNavKey(f, kNavKeyEnter);
  EXPECT_TRUE(messages.shown.empty()) << message().toStdString();
  EXPECT_EQ(xev::testing::storedLegRows(admin, table, "K9", "1"), kSentRows);
  EXPECT_EQ(contents(legFile()), leg);
  EXPECT_TRUE(mailtest::received("starttls").empty());
}

// ENTER on the message board lying over the FRAT page is the board's SEND:
// the message is posted, the leg is neither saved nor sent nor mailed again.
TEST_F(RiskFromKeys, EnterOnTheBoardOverTheRiskPagePostsTheMessageOnly) {
  Form1& f = *form;
  sendAnsweredLeg();
  // Marks that a new send would not keep: the rows rewritten, the file
  // written again.
  ASSERT_EQ(admin.exec(QStringLiteral("UPDATE `%1` SET QMisc = 'as sent' WHERE TripNumber = 'K9'").arg(table)), "");
  ASSERT_TRUE(QFile::remove(legFile()));
  mailtest::clearMailboxes();

  xev::testing::clickOn(f.MsgBrd[0]);
  ASSERT_TRUE(isShown(f.comms.msgBoardPage->Msgboard[0]));
  xev::testing::clickOn(f.comms.msgBoardPage->Command11[0]);
  ASSERT_TRUE(f.comms.msgBoardPage->boardShown());
  ASSERT_TRUE(isShown(frat().FRATFrame)) << "the board lies over the risk page";
  const QString typed = QStringLiteral("Leg K9/1 assessed ") + QUuid::createUuid().toString(QUuid::Id128);
  xev::testing::typeInto(f.comms.msgBoardPage->Text8Entry, typed);
  xev::testing::clickNavKey(f, kNavKeyEnter);
  EXPECT_TRUE(messages.shown.empty()) << message().toStdString();

  AdminConnection board{QStringLiteral("xevhub_msg")};
  QSqlQuery posted(board.db());
  posted.prepare(QStringLiteral("SELECT COUNT(*) FROM MsgTable WHERE MsgTxt = ?"));
  addTextValue(posted, typed);
  ASSERT_TRUE(posted.exec() && posted.next());
  EXPECT_EQ(posted.value(0).toInt(), 1) << "the message is posted";
  EXPECT_EQ(admin.value(QStringLiteral("SELECT COUNT(*) FROM `%1` WHERE TripNumber = 'K9' AND QMisc = 'as sent'")
                            .arg(table))
                .toInt(),
            4)
      << "the leg's rows are not rewritten";
  EXPECT_FALSE(QFile::exists(legFile())) << "the leg is not saved again";
  EXPECT_TRUE(mailtest::received("starttls").empty()) << "no risk summary mailed";
}

}  // namespace
}  // namespace xev
