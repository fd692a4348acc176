// A result mail is waited for as the company server's work is: the line at
// the foot of the screen says where the mail goes, the cursor is busy, and
// the crew's keys wait, so the crew stays on the page the answer belongs to
// and a failure is told there. The sequence is the crew's: a risk leg sent
// with ENTER (the central server of the CTest fixtures), then its summary
// mail to a mail server that takes the connection and never answers. A
// mail started inside another wait keeps the window going as well.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>

#include "app/crewkeys.h"
#include "app/settingsbinding.h"
#include "comms/mailfixture.h"
#include "comms/mailsettingsfile.h"
#include "platform/wait.h"
#include "risk/centralriskshell.h"
#include "risk/storedlegrows.h"
#include "support/ticker.h"

namespace xev {
namespace {

using namespace testfixtures;

// Records the boxes, and whether the risk page was shown when each opened.
class PageNotingMessages : public RecordingMessageSeam {
 public:
  int msgBox(const QString& text, MsgButtons buttons, const QString& title) override {
    onRiskPage.push_back(riskPageShown && riskPageShown());
    return RecordingMessageSeam::msgBox(text, buttons, title);
  }
  std::function<bool()> riskPageShown;
  std::vector<bool> onRiskPage;
};

class MailWaits : public testing::CentralRiskShell {
 protected:
  void SetUp() override {
    CentralRiskShell::SetUp();
    if (!haveCentralServer() || port("smtp", "silent_port") == 0)
      GTEST_SKIP() << "needs the mariadb, sshd and smtp fixtures: run through ctest";
    setUpCentralTable("MailWait");
    form->st.aircraft.ACName[0] = QStringLiteral("N-512XP");
    form->st.aircraft.ACType[0] = QStringLiteral("XP512");
    writeQuestionnaire({{"1", "G", "Crew"}, {"2", "Q", "New captain", "5"}, {"3", "Q", "New first officer", "3"}},
                       table);
    writeApprovals(table);
    mailtest::clearMailboxes();
    ASSERT_TRUE(mailtest::writeServiceFile(dir.path()));
    // The crew's account on a mail server that never answers.
    MailSettings silent = mailtest::crewAccount();
    silent.MailPort = QString::number(mailtest::serverPort("silent_port"));
    writeMailSettingsFile(settingsFolder(*form), silent);
    form->st.mail.service.connectTimeoutMs = 2000;
    form->st.mail.service.totalTimeoutMs = 3000;
    noting.riskPageShown = [this] { return isShown(frat().FRATFrame); };
    setMessages(&noting);
    xev::testing::activate(*form);
    buildLeg("W1", "1", "KTEB", "KPBI", "KFLL");
    ASSERT_TRUE(isShown(frat().FRATFrame)) << noting.texts().join(" | ").toStdString();
    line(2).FRATAnswer = QStringLiteral("1");
    frat().RiskCalc();
  }
  void TearDown() override {
    setMessages(&messages);
    if (form) form->CloseTunnel();
    CentralRiskShell::TearDown();
  }
  void clickSend() { xev::testing::clickOn(frat().Command12[kFratSend]); }
  QStringList stored() { return xev::testing::storedLegRows(admin, table, "W1", "1"); }
  void expectOneMailFailureOnTheRiskPage() {
    ASSERT_EQ(noting.shown.size(), 1u) << noting.texts().join(" | ").toStdString();
    EXPECT_TRUE(noting.shown[0].text.contains(" was not sent.\nERROR: ")) << noting.shown[0].text.toStdString();
    EXPECT_TRUE(noting.onRiskPage[0]) << "the failure was told on another page";
    EXPECT_EQ(stored(), QStringList({"2:1", "98:KPBI", "99:XP512"})) << "the leg is stored";
    EXPECT_TRUE(form->ServerWork == nullptr || form->ServerWork->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }

  PageNotingMessages noting;
};

TEST_F(MailWaits, TheSummaryMailShowsItsWaitAndKeepsTheCrewOnTheRiskPage) {
  // Once the upload's own wait is over the mail is being sent: what the
  // window shows then, and what Main does.
  bool uploadSeen = false, looked = false, mailLine = false, busyCursor = false, stayed = false;
  QString lineText;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    QLabel* line = form->ServerWork;
    const bool shown = line && !line->isHidden();
    const bool mailing = shown && line->text().startsWith("Sending the mail to ");
    if (shown && !mailing) uploadSeen = true;
    if (!uploadSeen || looked || (shown && !mailing)) return;
    looked = true;
    mailLine = mailing;
    lineText = shown ? line->text() : QString();
    busyCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    xev::testing::clickNavKey(*form, 0);  // Main
    stayed = isShown(frat().FRATFrame);
  });
  look.start(20);
  clickSend();
  look.stop();
  ASSERT_TRUE(looked) << "the upload's wait was never seen ending";
  EXPECT_TRUE(mailLine) << "no line while the mail waits: '" << lineText.toStdString() << "'";
  EXPECT_EQ(lineText, "Sending the mail to ops@example.com...") << "the receiver the score chose";
  EXPECT_TRUE(busyCursor);
  EXPECT_TRUE(stayed) << "Main left the page while the mail was waited for";
  expectOneMailFailureOnTheRiskPage();
}

// Send pressed while another wait runs (a page the window waits for): the
// mail is waited for in the window's event loop all the same, never in a
// loop that holds the window.
TEST_F(MailWaits, AMailStartedInsideAnotherWaitKeepsTheWindowGoing) {
  Ticker ticker;
  bool sent = false;
  waitFor(60000, [&] {
    if (!sent) {
      sent = true;
      clickSend();
    }
    return true;
  });
  ASSERT_TRUE(sent);
  EXPECT_LT(ticker.longestGapMs(), 1000) << "the window froze while the mail waited";
  expectOneMailFailureOnTheRiskPage();
}

}  // namespace
}  // namespace xev
