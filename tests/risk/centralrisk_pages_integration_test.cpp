// The FRAT page with the central server (the MariaDB, OpenSSH and mail servers of
// the CTest fixtures): Send stores the leg through the tunnel and mails its
// summary, a fresh page takes the central answers and airports back, Export
// writes the day's file, and every fault tells the crew the leg was not sent
// while the table, the leg file and the mail stay as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <memory>

#include "app/settingsbinding.h"
#include "comms/mailfixture.h"
#include "comms/mailsettingsfile.h"
#include "server/serverlink.h"
#include "server/sqlvalues.h"
#include "platform/clock.h"
#include "platform/qstring_print.h"
#include "risk/centralrisk.h"
#include "risk/centralriskexport.h"
#include "risk/centralriskmerge.h"
#include "centralriskshell.h"
#include "storedlegrows.h"
#include "support/centralserver.h"
#include "support/ticker.h"

namespace xev {
namespace {

using namespace testfixtures;

class CentralRiskPages : public testing::CentralRiskShell {
 protected:
  void SetUp() override {
    CentralRiskShell::SetUp();
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    setUpCentralTable("Pages");
    form->st.aircraft.ACName[0] = QStringLiteral("N-512XP");
    form->st.aircraft.ACType[0] = QStringLiteral("XP512");
    writeQuestionnaire({{"1", "G", "Crew"},
                        {"2", "Q", "New captain", "5"},
                        {"3", "Q", "New first officer", "3"},
                        {"4", "T", "Duty hours", "16", "0", "", "Y"},
                        {"60", "Q", "Last line", "1"}},
                       table);
    writeApprovals(table);
    centralRiskSeams().sendMail = [this](const QString& text) { mails << text; };
  }
  void TearDown() override {
    centralRiskSeams() = {};
    CentralRiskShell::TearDown();
  }

  void answer(int row, const QString& value) {
    line(row).FRATAnswer = value;
    line(row).FRATTime = QStringLiteral("2024/03/05 02:07:09 PM");
  }
  // The leg's rows as "line:response" in line order.
  QStringList stored(const QString& tripNo, const QString& leg) {
    return xev::testing::storedLegRows(admin, table, tripNo, leg);
  }
  QString legFileText(const QString& name) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  void send() { form->NavButton_Click(kNavKeyEnter); }
  // A click on a line's answer cell, as the crew gives an answer (it lights
  // ENTER again after a send).
  void click(int row) {
    grid().setRow(row);
    grid().setCol(1);
    frat().FRATGrid_Click();
  }

  QStringList mails;
};

TEST_F(CentralRiskPages, SendStoresTheLegAndAFreshPageTakesItBack) {
  buildLeg("T1", "1", "KTEB", "KPBI", "KFLL");
  answer(2, "1");
  answer(3, "0");
  answer(4, "12");
  answer(60, "1");
  frat().RiskCalc();
  send();
  EXPECT_TRUE(messages.shown.empty()) << message().toStdString();
  EXPECT_EQ(stored("T1", "1"), QStringList({"2:1", "4:12", "60:1", "98:KPBI", "99:XP512"}));
  ASSERT_EQ(mails.size(), 1);
  EXPECT_EQ(mails[0], "Trip Number: T1\r\nLeg Number: 1\r\nDeparture: KTEB\r\nDestination: KPBI\r\n"
                      "Alternate: KFLL\r\nRisk Score: " + frat().RiskScore->text() + "\t" +
                      frat().RiskApproval->text());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B3");

  // Another computer: no leg file, no airports typed.
  QFile::remove(dir.filePath("RA-T1-1.qtz"));
  form->MainMenuAppear();
  buildLeg("T1", "1");
  EXPECT_EQ(line(2).FRATAnswer, "1");
  EXPECT_EQ(line(4).FRATAnswer, "12");
  EXPECT_EQ(grid().TextMatrix(4, 1), "12") << "the grid shows the merged typed value";
  EXPECT_EQ(line(60).FRATAnswer, "1") << "line 60 is merged back";
  EXPECT_TRUE(line(3).FRATAnswer.isEmpty());
  EXPECT_FALSE(answerTimeValue(line(2).FRATTime).isNull());
  EXPECT_EQ(trip().field(kDeparture), "KTEB");
  EXPECT_EQ(trip().field(kDestination), "KPBI");
  EXPECT_EQ(trip().field(kAlternate), "KFLL");
  EXPECT_TRUE(messages.shown.empty()) << message().toStdString();
  saveShot("frat_central_reload.png");
}

// With the program's own mail in place of the seam: once the leg is stored,
// the summary goes from the crew's account on the test mail server to the
// recipient the score chose, as plain text with the figures the pages show.
TEST_F(CentralRiskPages, SendMailsTheSummaryThroughTheMailServerOnceTheLegIsStored) {
  REQUIRE_MAIL_SERVERS();
  centralRiskSeams().sendMail = nullptr;
  mailtest::clearMailboxes();
  ASSERT_TRUE(mailtest::writeServiceFile(dir.path()));
  writeMailSettingsFile(settingsFolder(*form), mailtest::crewAccount());

  buildLeg("T8", "1", "KTEB", "KPBI", "KFLL");
  answer(2, "1");
  frat().RiskCalc();
  send();
  EXPECT_TRUE(messages.shown.empty()) << message().toStdString();
  EXPECT_EQ(stored("T8", "1"), QStringList({"2:1", "98:KPBI", "99:XP512"}));
  const auto got = mailtest::received("starttls");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["login"].toString(), mailtest::kCrewUser);
  EXPECT_EQ(mailtest::recipients(got[0]), QStringList{"ops@example.com"}) << "the recipient of the score's approval";
  EXPECT_TRUE(mailtest::header(got[0], "Subject").startsWith("Risk Assessment for N-512XP on "));
  EXPECT_EQ(mailtest::partType(got[0]), "text/plain");
  EXPECT_EQ(mailtest::partText(got[0]).trimmed().replace("\r\n", "\n"),
            "Trip Number: T8\nLeg Number: 1\nDeparture: KTEB\nDestination: KPBI\nAlternate: KFLL\nRisk Score: " +
                frat().RiskScore->text() + "\t" + frat().RiskApproval->text());
}

// While the leg is on its way the window says so at the foot of the screen,
// and a second Send (the button or the ENTER key) is refused: the leg is
// stored and mailed once.
TEST_F(CentralRiskPages, WhileTheLegIsSentTheWindowSaysSoAndRefusesASecondSend) {
  buildLeg("T9", "1", "KTEB", "KPBI");
  answer(2, "1");
  frat().RiskCalc();
  centralRiskSeams().afterDelete = [](QSqlDatabase& db) { QSqlQuery(db).exec(QStringLiteral("SELECT SLEEP(1)")); };
  QString shownMeanwhile;
  bool busyMeanwhile = false;
  QTimer::singleShot(300, [&] {
    busyMeanwhile = form->server().busy();
    if (form->ServerWork && !form->ServerWork->isHidden()) shownMeanwhile = form->ServerWork->text();
    saveShot("frat_sending.png");
    click(3);  // an answer given meanwhile lights ENTER again
    frat().Command12[kFratSend]->click();
    form->NavButton_Click(kNavKeyEnter);
  });
  frat().Command12[kFratSend]->click();
  EXPECT_TRUE(busyMeanwhile);
  EXPECT_EQ(shownMeanwhile, "Sending the risk assessment to the company server...");
  EXPECT_TRUE(form->ServerWork->isHidden());
  EXPECT_TRUE(messages.shown.empty()) << message().toStdString();
  EXPECT_EQ(stored("T9", "1"), QStringList({"2:1", "98:KPBI", "99:XP512"}));
  EXPECT_EQ(mails.size(), 1);
}

TEST_F(CentralRiskPages, ALocalAnswerNewerThanTheServersStays) {
  buildLeg("T2", "1", "KTEB", "KPBI");
  answer(2, "1");
  send();
  ASSERT_EQ(stored("T2", "1").size(), 3);
  // The leg file keeps a later answer given on this computer.
  buildLeg("T2", "1");
  line(2).FRATAnswer = QStringLiteral("0");
  line(2).FRATTime = QStringLiteral("2099/01/01 10:00:00 AM");
  frat().SaveRisk();
  buildLeg("T2", "1");
  EXPECT_EQ(line(2).FRATAnswer, "0");
  EXPECT_EQ(line(2).FRATTime, "2099/01/01 10:00:00 AM");
}

TEST_F(CentralRiskPages, ExportWritesTheDaysFileAndASecondExportReplacesIt) {
  buildLeg("T3", "2", "KTEB", "KPBI");
  answer(2, "1");
  send();
  form->RiskReport();
  frat().Command12[kFratPrint]->setText("Export");
  frat().Command12[kFratPrint]->click();
  const QString path = dir.filePath(riskExportFileName(clock().localNow().date()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  const QStringList records = QString::fromUtf8(file.readAll()).split("\r\n");
  file.close();
  EXPECT_EQ(records[0] + "\r\n", riskExportHeader());
  ASSERT_EQ(records.size(), 5);  // header, three rows, and the empty text after the last CR LF
  EXPECT_TRUE(records[1].contains(",\"T3\",\"2\",2,\"Q\",\"1\",\"\",\"\""));
  EXPECT_TRUE(records[1].startsWith('#'));
  EXPECT_FALSE(frat().Command12[kFratPrint]->isEnabled());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1");

  admin.exec(QStringLiteral("DELETE FROM `%1`").arg(table));
  frat().Command12[kFratPrint]->setEnabled(true);
  frat().Command12[kFratPrint]->click();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), riskExportHeader());
  EXPECT_EQ(QDir(dir.path()).entryList({"RiskExp-*"}).size(), 1);
  EXPECT_EQ(QDir(dir.path()).entryList({"*.tmp", ".*tmp*"}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(CentralRiskPages, ExportFailuresLeaveNoFileAndSayWhyOnce) {
  buildLeg("T6", "1", "KTEB", "KPBI");
  answer(2, "1");
  send();
  ASSERT_EQ(stored("T6", "1").size(), 3);
  form->RiskReport();
  QPushButton& exportButton = *frat().Command12[kFratPrint];
  exportButton.setText("Export");
  const QString name = riskExportFileName(clock().localNow().date());

  // The aircraft folder is gone: one message for the whole file, not one per row.
  form->files.folders.ACFolder = dir.filePath("no such folder");
  messages.shown.clear();
  exportButton.click();
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(messages.shown[0].title.startsWith("Error = ")) << messages.shown[0].title.toStdString();
  EXPECT_TRUE(exportButton.isEnabled()) << "Export may be tried again";
  EXPECT_FALSE(QFile::exists(dir.filePath(name)));

  // The server cannot be reached: the connection message, and no file.
  form->files.folders.ACFolder = dir.path();
  form->CloseTunnel();
  settings.tunnel.remotePort = freeLocalPort();
  messages.shown.clear();
  Ticker ticker;
  exportButton.click();
  EXPECT_LT(ticker.longestGapMs(), 2000) << "the window froze";
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  // Why, on the next line, as the board and the upload say it.
  const QStringList lines = message().split('\n');
  ASSERT_EQ(lines.size(), 2) << message().toStdString();
  EXPECT_EQ(lines[0], "The connection was not established. Please press MAIN and try again");
  // ssh says the SSH server could not reach the database: its words, the
  // SSH server named.
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("The connection through the company's SSH server 127.0.0.1 (port %1) "
                                                 "failed: ssh says \"channel")
                                      .arg(port("sshd"))))
      << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains("Connection refused")) << lines[1].toStdString();
  EXPECT_EQ(messages.shown[0].title, "Error = 3709");
  EXPECT_FALSE(QFile::exists(dir.filePath(name)));
  EXPECT_EQ(QDir(dir.path()).entryList({"RiskExp-*"}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(CentralRiskPages, APageBuiltWhileTheServerIsDownKeepsTheAnswersOfThisComputerAndSaysSo) {
  buildLeg("T7", "1", "KTEB", "KPBI");
  answer(2, "1");
  frat().SaveRisk();
  form->CloseTunnel();
  settings.tunnel.remotePort = freeLocalPort();
  messages.shown.clear();
  form->MainMenuAppear();
  Ticker ticker;
  QElapsedTimer elapsed;
  elapsed.start();
  buildLeg("T7", "1", "KTEB", "KPBI");
  EXPECT_LT(elapsed.elapsed(), 9000);
  EXPECT_LT(ticker.longestGapMs(), 2000) << "the window froze";
  EXPECT_EQ(line(2).FRATAnswer, "1");
  EXPECT_TRUE(isShown(frat().FRATFrame));
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(message().startsWith("The company server could not be reached")) << message().toStdString();
}

// What happens on the server between the upload's delete and its inserts.
enum class BetweenDeleteAndInserts { Nothing, ConnectionKilled, ServerTooSlow };

struct SendFault {
  const char* name;
  std::function<void(ServerSettings&)> breakIt;
  BetweenDeleteAndInserts between;
};

class SendFaults : public CentralRiskPages, public ::testing::WithParamInterface<SendFault> {};

TEST_P(SendFaults, SayTheLegWasNotSentAndKeepEverythingAsItWas) {
  buildLeg("T4", "1", "KTEB", "KPBI");
  answer(2, "1");
  send();
  const QStringList before = stored("T4", "1");
  ASSERT_EQ(before.size(), 3);
  mails.clear();
  form->CloseTunnel();

  GetParam().breakIt(settings);
  auto given = std::make_shared<std::atomic<bool>>(false);
  switch (GetParam().between) {
    case BetweenDeleteAndInserts::Nothing: break;
    case BetweenDeleteAndInserts::ConnectionKilled:
      centralRiskSeams().afterDelete = [this](QSqlDatabase& db) { killFromAdmin(admin, db); };
      break;
    case BetweenDeleteAndInserts::ServerTooSlow:
      // The window gives the upload up long before the server answers.
      form->server().operationLimitOverrideMs = 1500;
      centralRiskSeams().afterDelete = [given](QSqlDatabase& db) {
        QSqlQuery(db).exec(QStringLiteral("SELECT SLEEP(4)"));
        *given = true;
      };
      break;
  }
  answer(2, "0");
  click(3);
  ASSERT_EQ(line(3).FRATAnswer, "1");
  Ticker ticker;
  QElapsedTimer elapsed;
  elapsed.start();
  send();
  EXPECT_LT(elapsed.elapsed(), 9000);
  EXPECT_LT(ticker.longestGapMs(), 2000) << "the window froze";
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_TRUE(messages.shown.back().text.contains("was not sent")) << messages.shown.back().text.toStdString();
  EXPECT_EQ(stored("T4", "1"), before);
  EXPECT_TRUE(mails.isEmpty());
  EXPECT_TRUE(legFileText("RA-T4-1.qtz").contains("\"1\"\r\n")) << "the leg file keeps the new answers";
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B3C1");
  if (GetParam().between == BetweenDeleteAndInserts::ServerTooSlow) {
    // The upload given up goes on until its statements come back, and is
    // then rolled back instead of committed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return given->load(); }, 10000));
    QTest::qWait(1000);
    EXPECT_EQ(stored("T4", "1"), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CentralRiskPages, SendFaults,
    ::testing::Values(
        SendFault{"DatabaseDown", [](ServerSettings& s) { s.tunnel.remotePort = freeLocalPort(); },
                  BetweenDeleteAndInserts::Nothing},
        SendFault{"SshServerDown", [](ServerSettings& s) { s.tunnel.port = freeLocalPort(); },
                  BetweenDeleteAndInserts::Nothing},
        SendFault{"WrongDatabasePassword", [](ServerSettings& s) { s.database.password = "kx0000"; },
                  BetweenDeleteAndInserts::Nothing},
        SendFault{"HostKeyChanged",
                  [](ServerSettings& s) { s.tunnel.knownHosts = fixtureFile("sshd", "known_hosts_changed"); },
                  BetweenDeleteAndInserts::Nothing},
        SendFault{"ServerLostBetweenDeleteAndInserts", [](ServerSettings&) {},
                  BetweenDeleteAndInserts::ConnectionKilled},
        SendFault{"ServerTooSlowBetweenDeleteAndInserts", [](ServerSettings&) {},
                  BetweenDeleteAndInserts::ServerTooSlow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CentralRiskPages, OfflineSendSavesTheLegAndSaysItWasNotSent) {
  buildLeg("T5", "1", "KTEB", "KPBI");
  online = false;
  answer(2, "1");
  send();
  EXPECT_TRUE(legFileText("RA-T5-1.qtz").contains("\"1\"\r\n"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(message().contains("offline"));
  EXPECT_TRUE(stored("T5", "1").isEmpty());
  EXPECT_TRUE(mails.isEmpty());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B3C1");
}

}  // namespace
}  // namespace xev
