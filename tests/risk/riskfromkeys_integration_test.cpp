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

#include "app/crewkeys.h"
#include "app/settingsbinding.h"
#include "comms/mailfixture.h"
#include "comms/mailsettingsfile.h"
#include "comms/serverlink.h"
#include "centralriskshell.h"
#include "risk/centralrisk.h"
#include "storedlegrows.h"

namespace xev {
namespace {

using namespace testfixtures;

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
  // Logins the OpenSSH server has taken so far.
  static int sshLogins() {
    QFile log(fixtureFile("sshd", "log"));
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("Accepted publickey")) : -1;
  }
};

TEST_F(RiskFromKeys, AnsweredAndSentWithTheKeysStoredThroughTheTunnelAndMailed) {
  Form1& f = *form;
  // The database is reached at the tunnel's own local port, never at its own.
  ASSERT_NE(settings.tunnel.localPort, port("mariadb"));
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

}  // namespace
}  // namespace xev
