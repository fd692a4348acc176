// The message board in the main window with the central server of the CTest
// fixtures (MariaDB behind the OpenSSH tunnel): a role opens the board, SEND
// posts, the tabs reload, and the poll lights the Msg tab for another
// crew's post but not for the crew's own. Faults keep the typed message and
// never freeze the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include "app/crewkeys.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "app/aircraftselectpage.h"
#include "ui/navprofile.h"
#include "app/shellfixture.h"
#include "app/startupfixture.h"
#include "comms/msgboardpage.h"
#include "comms/serverlink.h"
#include "support/centralserver.h"
#include "support/ticker.h"

namespace xev {
namespace {

using namespace testfixtures;

constexpr VbColor kGrey = 0x808080, kLightGrey = 0xE0E0E0, kYellow = 0xFFFF;

class MessageBoard : public testing::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    form->files.folders.DataFolder = dir.path();
    layOut();
    toMainMenu();
    form->isOnline = [this] { return online; };
    settings = centralServerSettings();
    form->server().settingsSource = [this] { return settings; };
    // A tail of its own per test: the program's account cannot delete.
    tail = QStringLiteral("N-") + QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper() + "-3";
    form->st.aircraft.ACName[0] = tail;
    form->st.aircraft.CurrentAC = 0;
  }
  void TearDown() override {
    if (form) form->CloseTunnel();
    ShellFixture::TearDown();
  }
  MsgBoardPage& board() { return *form->msgBoardPage; }
  VbColor tab(int i) { return foreColor(form->MsgBrd[std::size_t(i)]); }
  QString key() { return QString(tail).remove('-'); }
  void openBoardAs(int role) {
    board().MsgBrd_Click(0);
    board().Command11_Click(role);
  }
  void postAs(const QString& author, const QString& text, const QString& pax = "0") {
    ASSERT_EQ(admin.exec("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) VALUES ('" + author +
                         "', UTC_DATE(), UTC_TIME(), '" + key() + "', '" + text + "', '" + pax + "')"),
              QString());
  }
  void send(const QString& text) {
    board().Text8Entry->setText(text);
    form->NavButton_Click(kNavKeyEnter);
  }
  QString lastMessageBox() { return messages.shown.empty() ? QString() : messages.shown.back().text; }
  // A poll, and its answer waited for (it runs in the background).
  void poll() {
    board().CheckNewMsg();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board().pollRunning(); }, 20000));
  }
  // The database is down behind a running tunnel: nobody answers at the
  // port the tunnel forwards to.
  void stopTheDatabase() {
    form->CloseTunnel();
    settings.tunnel.remotePort = freeLocalPort();
  }

  bool online = true;
  ServerSettings settings;
  AdminConnection admin{QStringLiteral("xevhub_msg")};
  QString tail;
};

TEST_F(MessageBoard, ARoleOpensTheDayViewAndSendPostsExactlyAsTyped) {
  form->st.settings.LastMsgIndex = 0;
  openBoardAs(0);
  ASSERT_TRUE(board().boardShown());
  EXPECT_FALSE(board().Msgboard[0]->isVisible() && !board().Msgboard[0]->isHidden());
  EXPECT_EQ(form->NavButton[kNavKeyEnter]->text(), "SEND");
  EXPECT_EQ(form->MsgBrd[0]->text(), "Chk");
  EXPECT_EQ((std::vector<VbColor>{tab(0), tab(1), tab(2), tab(3)}),
            (std::vector<VbColor>{kLightGrey, kYellow, kLightGrey, kLightGrey}));
  EXPECT_EQ(board().Text8List->toPlainText(), "No messages");
  EXPECT_EQ(form->st.settings.LastMsgIndex, 0);
  EXPECT_FALSE(board().Command11[0]->isEnabled());

  const QString typed = QStringLiteral("Gate 'B' at O'Hare, path C:\\ops");
  send(typed);
  EXPECT_EQ(board().Text8Entry->text(), "");
  EXPECT_EQ(admin.value("SELECT MsgTxt FROM MsgTable WHERE TailNumber = '" + key() + "'").toString(), typed);
  EXPECT_EQ(admin.value("SELECT Author FROM MsgTable WHERE TailNumber = '" + key() + "'").toString(), "PIC");
  EXPECT_TRUE(board().Text8List->toPlainText().startsWith("From: PIC        \t"));
  EXPECT_TRUE(board().Text8List->toPlainText().contains(typed));
  EXPECT_EQ(form->st.settings.LastMsgIndex,
            admin.value("SELECT MAX(`Index`) FROM MsgTable WHERE TailNumber = '" + key() + "'").toLongLong());
  EXPECT_TRUE(form->Timer3->isActive());
  EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();

  // The crew's own post does not light the tab; the poll ends the tunnel,
  // the board's too, which the board's next load starts again.
  poll();
  EXPECT_EQ(tab(0), kLightGrey);
  EXPECT_FALSE(board().Timer2->isActive());
  EXPECT_TRUE(form->Timer3->isActive());
  EXPECT_FALSE(form->server().tunnelRunning());
  board().MsgBrd_Click(2);
  EXPECT_TRUE(board().Text8List->toPlainText().contains(typed));
  EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();

  // Main closes the board and lets the roles be pressed again.
  form->NavButton_Click(0);
  EXPECT_TRUE(board().Command11[0]->isEnabled());
}

// From the keys alone: the Msg tab clicked, a role's button, the message
// typed into its box, SEND; the post read back on the board and in the
// database. Then another crew's post is read on the board after a click on
// another tab.
TEST_F(MessageBoard, TypedAndPostedWithTheKeysAndReadOnTheBoard) {
  testing::activate(*form);
  testing::clickOn(form->MsgBrd[0]);
  ASSERT_TRUE(isShown(board().Msgboard[0]));
  testing::clickOn(board().Command11[1]);
  ASSERT_TRUE(board().boardShown());
  EXPECT_EQ(form->NavButton[kNavKeyEnter]->text(), "SEND");
  const QString typed = QStringLiteral("Deicing truck booked for 06:40Z, stand 4");
  testing::typeInto(board().Text8Entry, typed);
  testing::clickNavKey(*form, kNavKeyEnter);
  EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
  EXPECT_EQ(board().Text8Entry->text(), "");
  EXPECT_EQ(admin.value("SELECT MsgTxt FROM MsgTable WHERE TailNumber = '" + key() + "'").toString(), typed);
  const QString author = admin.value("SELECT Author FROM MsgTable WHERE TailNumber = '" + key() + "'").toString();
  EXPECT_EQ(author, board().MsgAuthor);
  EXPECT_TRUE(board().Text8List->toPlainText().contains("From: " + author)) << board().Text8List->toPlainText().toStdString();
  EXPECT_TRUE(board().Text8List->toPlainText().contains(typed)) << board().Text8List->toPlainText().toStdString();

  postAs("DSP", "Catering moved to stand 4");
  testing::clickOn(form->MsgBrd[2]);
  EXPECT_TRUE(board().Text8List->toPlainText().contains("Catering moved to stand 4"))
      << board().Text8List->toPlainText().toStdString();
  EXPECT_TRUE(board().Text8List->toPlainText().contains(typed));
  EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
}

TEST_F(MessageBoard, AnotherCrewsPostBlinksTheTabStartingYellow) {
  openBoardAs(3);
  form->NavButton_Click(0);
  postAs("DSP", "passenger list changed", "1");  // either kind counts
  poll();
  EXPECT_EQ(tab(0), kYellow);
  EXPECT_TRUE(board().Timer2->isActive());
  EXPECT_FALSE(form->Timer3->isActive());
  EXPECT_FALSE(form->server().tunnelRunning());  // the poll's own tunnel ended
  board().Timer2_Timer();
  EXPECT_EQ(tab(0), kGrey);
  board().Timer2_Timer();
  EXPECT_EQ(tab(0), kYellow);
  // Clicking the blinking tab stops the blink and opens the role frame.
  board().MsgBrd_Click(0);
  EXPECT_FALSE(board().Timer2->isActive());
  EXPECT_TRUE(isShown(board().Msgboard[0]));
}

TEST_F(MessageBoard, TabsReloadKeepingTheTypedTextAndPaxTwiceReturnsToCrew) {
  postAs("SIC", "crew note");
  postAs("ATN", "cabin note", "1");
  openBoardAs(0);
  board().Text8Entry->setText("half typed");
  board().MsgBrd_Click(3);
  EXPECT_EQ(board().PaxMsgFlag, 1);
  EXPECT_TRUE(board().Text8List->toPlainText().contains("cabin note"));
  EXPECT_FALSE(board().Text8List->toPlainText().contains("crew note"));
  board().MsgBrd_Click(3);
  EXPECT_EQ(board().PaxMsgFlag, 0);
  EXPECT_EQ(tab(3), kLightGrey);
  EXPECT_TRUE(board().Text8List->toPlainText().contains("crew note"));
  board().MsgBrd_Click(2);
  EXPECT_EQ(tab(2), kYellow);
  EXPECT_EQ(tab(1), kLightGrey);
  EXPECT_EQ(board().Text8Entry->text(), "half typed");
  EXPECT_EQ(form->st.shell.NavCodeString, "A1C1");  // SEND stays lit for it
  EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
}

TEST_F(MessageBoard, AGreyTabIgnoresClicksButStopsThePoll) {
  form->Timer3->start();
  board().MsgBrd_Click(1);  // Day is grey on the main menu
  EXPECT_FALSE(form->Timer3->isActive());
  EXPECT_FALSE(board().boardShown());
  EXPECT_FALSE(isShown(board().Msgboard[0]));
}

TEST_F(MessageBoard, ARolePressedOfflineIsRememberedWithoutABoard) {
  board().MsgBrd_Click(0);
  online = false;
  board().Command11_Click(5);
  EXPECT_EQ(board().MsgAuthor, "CP");
  EXPECT_FALSE(board().boardShown());
  // Offline the poll greys the tab and keeps its timer.
  form->Timer3->start();
  poll();
  EXPECT_EQ(tab(0), kGrey);
  EXPECT_TRUE(form->Timer3->isActive());
}

TEST_F(MessageBoard, APostThatFailsKeepsTheMessageAndTheWindowRuns) {
  openBoardAs(1);
  settings.database.password = "wrong";
  Ticker ticker;
  send("do not lose me");
  EXPECT_EQ(board().Text8Entry->text(), "do not lose me");
  EXPECT_TRUE(lastMessageBox().startsWith("The message was not posted")) << lastMessageBox().toStdString();
  EXPECT_LT(ticker.longestGapMs(), 1000);
  EXPECT_EQ(admin.value("SELECT COUNT(*) FROM MsgTable WHERE TailNumber = '" + key() + "'").toInt(), 0);

  // A poll against the refusing database leaves the tab and polls again later.
  form->NavButton_Click(0);
  const VbColor before = tab(0);
  poll();
  EXPECT_EQ(tab(0), before);
  EXPECT_TRUE(form->Timer3->isActive());
  EXPECT_LT(ticker.longestGapMs(), 1000);
}

TEST_F(MessageBoard, APostThroughAStoppedSshServerKeepsTheMessage) {
  openBoardAs(0);
  form->CloseTunnel();
  settings.tunnel.port = freeLocalPort();  // nobody answers there
  Ticker ticker;
  send("still here");
  EXPECT_EQ(board().Text8Entry->text(), "still here");
  EXPECT_TRUE(lastMessageBox().startsWith("The message was not posted")) << lastMessageBox().toStdString();
  EXPECT_LT(ticker.longestGapMs(), 1000);
}

TEST_F(MessageBoard, TheMinuteTimerRunsThePoll) {
  form->st.settings.LastMsgIndex = 0;
  postAs("DSP", "fuel truck at 14Z");
  form->Timer3->start(10);
  EXPECT_TRUE(QTest::qWaitFor([&] { return board().Timer2->isActive(); }, 20000));
  EXPECT_FALSE(form->Timer3->isActive());
  EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
}

TEST_F(MessageBoard, MainBeforeARoleLeavesTheRolesToBePressedNextTime) {
  board().MsgBrd_Click(0);
  form->NavButton_Click(0);
  board().MsgBrd_Click(0);
  ASSERT_TRUE(isShown(board().Msgboard[0]));
  EXPECT_TRUE(board().Command11[0]->isEnabled());
  board().Command11_Click(2);
  EXPECT_TRUE(board().boardShown());
  EXPECT_EQ(board().MsgAuthor, "ATN");
}

TEST_F(MessageBoard, APollWithTheDatabaseDownChangesNothingAndPollsAgain) {
  stopTheDatabase();
  const VbColor before = tab(0);
  Ticker ticker;
  poll();
  EXPECT_EQ(tab(0), before);
  EXPECT_FALSE(board().Timer2->isActive());
  EXPECT_TRUE(form->Timer3->isActive());
  EXPECT_EQ(form->Timer3->interval(), 60000);
  EXPECT_FALSE(form->server().tunnelRunning());  // the poll's own tunnel ended
  EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
  EXPECT_LT(ticker.longestGapMs(), 1000) << "the window froze";
}

// With a tunnel host set and no ssh to start, the unattended window's polls
// say so once, in a notice that waits for no one, until the server is
// reached again: no pile of boxes.
TEST_F(MessageBoard, PollsWithoutSshSayItOnceUntilTheServerAnswersAgain) {
  const ServerSettings good = settings;
  settings.tunnel.program = QStringLiteral("/nonexistent/ssh");
  for (int minute = 0; minute < 3; ++minute) poll();
  EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
  ASSERT_EQ(messages.notices.size(), 1u);
  EXPECT_EQ(messages.notices[0].text, "Connection with server Failed!");
  EXPECT_TRUE(form->Timer3->isActive()) << "the poll is tried again a minute later";

  settings = good;
  poll();
  settings.tunnel.program = QStringLiteral("/nonexistent/ssh");
  poll();
  poll();
  EXPECT_EQ(messages.notices.size(), 2u);
  EXPECT_TRUE(messages.shown.empty());
}

// A tunnel the risk pages started (they leave it running) ends at the next
// poll, as every poll ends the tunnel.
TEST_F(MessageBoard, ATunnelLeftRunningEndsAtTheNextPoll) {
  ASSERT_EQ(form->server().OpenTunnel(), TunnelStart::Started);
  const qint64 pid = form->server().tunnelProcessId();
  poll();
  EXPECT_FALSE(form->server().tunnelRunning());
  EXPECT_FALSE(QDir(QStringLiteral("/proc/%1").arg(pid)).exists());
}

// A control character pasted into the entry box is refused there, so the
// board never stores a message that comes back cut short.
TEST_F(MessageBoard, AControlCharacterPastedIntoTheEntryIsRefused) {
  openBoardAs(0);
  testing::typeInto(board().Text8Entry, QStringLiteral("Gate "));
  QApplication::clipboard()->setText(QStringLiteral("B1") + QChar(0) + QStringLiteral("hidden"));
  QTest::keyClick(board().Text8Entry, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(board().Text8Entry->text(), "Gate ");
  QApplication::clipboard()->setText(QStringLiteral("B1"));
  QTest::keyClick(board().Text8Entry, Qt::Key_V, Qt::ControlModifier);
  send(board().Text8Entry->text());
  EXPECT_EQ(admin.value("SELECT MsgTxt FROM MsgTable WHERE TailNumber = '" + key() + "'").toString(), "Gate B1");
}

// A post the server never takes keeps the typed message in the box and
// says so; the window keeps running while it waits.
class PostFaults;
struct PostFault {
  const char* name;
  void (*breakIt)(PostFaults& test);
};

class PostFaults : public MessageBoard, public ::testing::WithParamInterface<PostFault> {
 public:
  void TearDown() override {
    if (!trigger.isEmpty()) admin.exec("DROP TRIGGER IF EXISTS `" + trigger + "`");
    MessageBoard::TearDown();
  }
  using MessageBoard::stopTheDatabase;
  // The server refuses every insert filed under this test's tail.
  void refuseInserts() {
    trigger = QStringLiteral("refuse_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    ASSERT_EQ(admin.exec("CREATE TRIGGER `" + trigger + "` BEFORE INSERT ON MsgTable FOR EACH ROW IF NEW.TailNumber = '" +
                         key() + "' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no posts for this aircraft'; END IF"),
              QString());
  }
  QString trigger;
};

TEST_P(PostFaults, KeepTheTypedMessage) {
  openBoardAs(4);
  GetParam().breakIt(*this);
  messages.shown.clear();
  Ticker ticker;
  send("brakes cooled, ready 15Z");
  EXPECT_EQ(board().Text8Entry->text(), "brakes cooled, ready 15Z");
  EXPECT_TRUE(lastMessageBox().startsWith("The message was not posted")) << lastMessageBox().toStdString();
  EXPECT_EQ(admin.value("SELECT COUNT(*) FROM MsgTable WHERE TailNumber = '" + key() + "'").toInt(), 0);
  EXPECT_EQ(form->st.shell.NavCodeString, "A1C1");  // SEND stays lit for another try
  EXPECT_LT(ticker.longestGapMs(), 1000) << "the window froze";
}

INSTANTIATE_TEST_SUITE_P(
    Server, PostFaults,
    ::testing::Values(PostFault{"DatabaseDown", [](PostFaults& t) { t.stopTheDatabase(); }},
                      PostFault{"InsertRefused", [](PostFaults& t) { t.refuseInserts(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Saving the User Information page and choosing an aircraft look for the
// aircraft's new messages at once.
struct ShellPoll {
  const char* name;
  void (*run)(Form1& f);
};

class ShellPolls : public MessageBoard, public ::testing::WithParamInterface<ShellPoll> {};

TEST_P(ShellPolls, LightTheTabForAnotherCrewsPost) {
  form->st.settings.LastMsgIndex = 0;
  form->st.aircraft.ACName[1] = tail;
  form->st.aircraft.ACType[1] = "XJ100";
  form->aircraftSelectPage->List2->clear();
  form->aircraftSelectPage->List2->addItems({"first", "second"});
  form->aircraftSelectPage->List2->setCurrentRow(1);
  postAs("DSP", "new crew list");
  GetParam().run(*form);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !board().pollRunning(); }, 20000));
  EXPECT_TRUE(board().Timer2->isActive());
  EXPECT_EQ(tab(0), kYellow);
  EXPECT_FALSE(form->server().tunnelRunning());
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellPolls,
                         ::testing::Values(ShellPoll{"SaveCompany", [](Form1& f) { f.SaveCompany(); }},
                                           ShellPoll{"ACSelection", [](Form1& f) { f.aircraftSelectPage->ACSelection(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBoard, Screenshots) {
  const QString dir = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set XEV_SCREENSHOT_DIR to save the pictures";
  postAs("DSP", "Catering for six loaded, special meal seat 2A");
  postAs("ATN", "Cabin: two passengers need wheelchair at arrival", "1");
  postAs("SIC", "Walkaround done, tyre pressures checked");
  board().MsgBrd_Click(0);
  EXPECT_TRUE(form->grab().save(dir + "/msgboard_roles.png"));
  board().Command11_Click(0);
  board().Text8Entry->setText("Fuel 2400 lb requested");
  EXPECT_TRUE(form->grab().save(dir + "/msgboard_crew.png"));
  board().MsgBrd_Click(3);
  EXPECT_TRUE(form->grab().save(dir + "/msgboard_pax.png"));
}

}  // namespace

// Start-up looks for the new messages of the aircraft it starts with.
class MessageBoardAtStartUp : public testing::StartupFixture {};

TEST_F(MessageBoardAtStartUp, LightsTheTabForMessagesAboveTheStoredIndex) {
  using namespace testfixtures;
  if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
  copyAllDemo();  // N101XJ is current; no message seen yet
  AdminConnection admin{QStringLiteral("xevhub_msg")};
  ASSERT_EQ(admin.exec("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) VALUES "
                       "('DM', UTC_DATE(), UTC_TIME(), 'N101XJ', 'annual inspection due', '0')"),
            QString());
  setClock(nullptr);  // the tunnel's login takes real time
  form = std::make_unique<Form1>(program.path(), shared.path());
  form->isOnline = [] { return true; };
  const ServerSettings settings = centralServerSettings();
  form->server().settingsSource = [settings] { return settings; };
  form->Form_Load();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->msgBoardPage->pollRunning(); }, 20000));
  EXPECT_TRUE(form->msgBoardPage->Timer2->isActive());
  EXPECT_FALSE(form->server().tunnelRunning());
  form->msgBoardPage->Timer2->stop();
}

}  // namespace xev
