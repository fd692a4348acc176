// The message board in the main window with the central server of the CTest
// fixtures (MariaDB behind the OpenSSH tunnel): a role opens the board, SEND
// posts, the tabs reload, and the poll lights the Msg tab for another
// crew's post but not for the crew's own. Faults keep the typed message and
// never freeze the window.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <set>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTest>
#include <QUuid>

#include "app/crewkeys.h"
#include "ui/forecolor.h"
#include "app/form1.h"
#include "app/aircraftselectpage.h"
#include "ui/navprofile.h"
#include "app/shellfixture.h"
#include "app/startupfixture.h"
#include "comms/msgboard.h"
#include "comms/msgboardpage.h"
#include "server/serverlink.h"
#include "support/centralserver.h"
#include "support/screenshot.h"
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
  MsgBoardPage& board() { return *form->comms.msgBoardPage; }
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

// A program listening where the tunnel used to listen (the usual 3306, when
// free, and another local port) before the board opens and between two
// visits gets no connection: the board's login goes into its own tunnel.
TEST_F(MessageBoard, ALocalListenerGetsNothingBeforeOrBetweenBoardVisits) {
  QTcpServer usualPort, anotherPort;
  usualPort.listen(QHostAddress::LocalHost, 3306);
  ASSERT_TRUE(anotherPort.listen(QHostAddress::LocalHost));
  int connections = 0;
  for (QTcpServer* l : {&usualPort, &anotherPort})
    QObject::connect(l, &QTcpServer::newConnection, [&] { ++connections; });
  for (int visit = 0; visit < 2; ++visit) {
    openBoardAs(0);
    ASSERT_TRUE(board().boardShown());
    send(QStringLiteral("visit %1").arg(visit));
    EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
    form->NavButton_Click(kNavKeyMain);
    EXPECT_FALSE(form->server().tunnelRunning()) << "leaving the board ends its tunnel";
  }
  EXPECT_EQ(admin.value("SELECT COUNT(*) FROM MsgTable WHERE TailNumber = '" + key() + "'").toInt(), 2);
  QTest::qWait(100);
  EXPECT_EQ(connections, 0) << "a local listener was connected to";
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
  EXPECT_LT(ticker.longestGapMs(), 2000);
  EXPECT_EQ(admin.value("SELECT COUNT(*) FROM MsgTable WHERE TailNumber = '" + key() + "'").toInt(), 0);

  // A poll against the refusing database leaves the tab and polls again later.
  form->NavButton_Click(0);
  const VbColor before = tab(0);
  poll();
  EXPECT_EQ(tab(0), before);
  EXPECT_TRUE(form->Timer3->isActive());
  EXPECT_LT(ticker.longestGapMs(), 2000);
}

TEST_F(MessageBoard, APostThroughAStoppedSshServerKeepsTheMessage) {
  openBoardAs(0);
  form->CloseTunnel();
  settings.tunnel.port = freeLocalPort();  // nobody answers there
  Ticker ticker;
  send("still here");
  EXPECT_EQ(board().Text8Entry->text(), "still here");
  EXPECT_TRUE(lastMessageBox().startsWith("The message was not posted")) << lastMessageBox().toStdString();
  EXPECT_LT(ticker.longestGapMs(), 2000);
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
  EXPECT_LT(ticker.longestGapMs(), 2000) << "the window froze";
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
// A row another program wrote with a line break and a NUL in it shows as the
// one message it is: the break and the NUL by their names, the text after
// them whole, and no line of it taken for another message.
TEST_F(MessageBoard, ARowWithALineBreakAndANulShowsAsOneMessage) {
  ASSERT_EQ(admin.exec("INSERT INTO MsgTable (Author, Date, Time, TailNumber, MsgTxt, PaxMsg) VALUES ('PIC', "
                       "UTC_DATE(), '09:40:00', '" + key() +
                       "', CONCAT('Fuel 2000 lb', CHAR(10), 'From: CP        ', CHAR(9), '09:41Z', CHAR(0), "
                       "'hidden after the NUL'), '0')"),
            QString());
  openBoardAs(0);
  ASSERT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
  const QStringList lines = board().Text8List->toPlainText().split('\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(lines[0].startsWith("From: PIC        \t09:40Z\t")) << lines[0].toStdString();
  EXPECT_EQ(lines[1].trimmed(), QStringLiteral("Fuel 2000 lb[LF]From: CP        [TAB]09:41Z[NUL]hidden after the NUL"));
  EXPECT_EQ(lines.filter(QRegularExpression("^From: ")).size(), 1) << "one message, one entry";
  testing::saveScreenshot(form.get(), "board-row-with-control-characters.png");
}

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
  EXPECT_LT(ticker.longestGapMs(), 2000) << "the window froze";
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

// A load that cannot reach the server keeps the connection sentence and
// says why on the next line; the next try works once the server is back,
// without Main.
struct LoadFault {
  const char* name;
  void (*breakIt)(ServerSettings& s);
  const char* reasonHas;  // what the reason line names
};

class LoadFaults : public MessageBoard, public ::testing::WithParamInterface<LoadFault> {};

TEST_P(LoadFaults, SayWhyOnTheNextLineAndTheNextTryWorks) {
  if (port("silent") == 0) GTEST_SKIP() << "needs the silent fixture: run through ctest";
  openBoardAs(0);
  ASSERT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
  const ServerSettings good = settings;
  form->CloseTunnel();
  GetParam().breakIt(settings);
  Ticker ticker;
  testing::clickOn(form->MsgBrd[0]);  // Chk
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  const QStringList lines = messages.shown[0].text.split('\n');
  ASSERT_EQ(lines.size(), 2) << messages.shown[0].text.toStdString();
  EXPECT_EQ(lines[0], "The connection was not established. Please press MAIN and try again");
  EXPECT_TRUE(lines[1].contains(QString::fromUtf8(GetParam().reasonHas))) << lines[1].toStdString();
  EXPECT_EQ(messages.shown[0].title, "Error = 3709");
  EXPECT_LT(ticker.longestGapMs(), 2000) << "the window froze";

  // The server back where it was; a tunnel forwarding to the place the
  // test broke it at would not be.
  form->CloseTunnel();
  settings = good;
  messages.shown.clear();
  postAs("DSP", "server back at 12Z");
  testing::clickOn(form->MsgBrd[0]);
  EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
  EXPECT_TRUE(board().Text8List->toPlainText().contains("server back at 12Z"));
}

INSTANTIATE_TEST_SUITE_P(
    Server, LoadFaults,
    ::testing::Values(
        // ssh says the SSH server could not reach the database, and the
        // SSH server is named with its words.
        LoadFault{"DatabaseStopped", [](ServerSettings& s) { s.tunnel.remotePort = freeLocalPort(); },
                  "failed: ssh says \"channel"},
        LoadFault{"SshServerStopped", [](ServerSettings& s) { s.tunnel.port = freeLocalPort(); }, "Connection refused"},
        LoadFault{"SshServerThatNeverAnswers",
                  [](ServerSettings& s) {
                    s.tunnel.port = port("silent");
                    s.tunnel.connectTimeout = 2;
                  },
                  "timed out"},
        LoadFault{"NoServerSet", [](ServerSettings& s) { s.tunnel.host.clear(); },
                  "Connection with server Failed! The server settings name no company server (no Host)."}),
    [](const auto& info) { return std::string(info.param.name); });

// An SSH server of the test's own, stopped the way an operator stops one:
// its logins first (the tunnel's ssh ends with its connection), then the
// server, each waited for until it is gone. Stopping is safe from any thread.
class OwnSshServer {
 public:
  OwnSshServer() {
    QProcess start;
    start.start("bash", {QStringLiteral(XEV_SOURCE_DIR "/tests/support/fixtures/sshd_start.sh"), path()});
    started_ = start.waitForFinished(60000) && start.exitCode() == 0;
    pid_ = pid_t(text("pid").toInt());
  }
  ~OwnSshServer() { stop(); }
  bool started() const { return started_ && pid_ > 0; }
  // Settings for a tunnel over this server to the shared database.
  ServerSettings settings() const {
    ServerSettings s = centralServerSettings();
    s.tunnel.port = text("port").toInt();
    s.tunnel.user = text("user");
    s.tunnel.keyFile = QDir(path()).filePath("client_key");
    s.tunnel.knownHosts = QDir(path()).filePath("known_hosts");
    return s;
  }
  void stop() {
    if (pid_ <= 0) return;
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid_));
    std::vector<pid_t> logins;
    if (children.open(QIODevice::ReadOnly))
      for (const QByteArray& c : children.readAll().split(' '))
        if (c.trimmed().toInt() > 0) logins.push_back(pid_t(c.trimmed().toInt()));
    logins.push_back(pid_);
    for (pid_t p : logins) ::kill(p, SIGTERM);
    for (pid_t p : logins)
      for (int i = 0; i < 100 && ::kill(p, 0) == 0; ++i) QThread::msleep(50);
    pid_ = 0;
  }

 private:
  QString path() const { return dir_.filePath("sshd"); }
  QString text(const char* file) const {
    QFile f(QDir(path()).filePath(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
  }
  QTemporaryDir dir_;
  bool started_ = false;
  pid_t pid_ = 0;
};

// The SSH server stops while a message is being posted; the crew presses
// SEND again with it still stopped, its settings kept or removed with it
// (as the demo server's stop removes them). Each SEND gives one message,
// which says why, and the message stays in its box.
struct StoppedPost {
  const char* name;
  bool settingsRemoved;
  const char* secondReasonHas;  // what the second SEND's message names
};

class PostWhenTheServerStops : public MessageBoard, public ::testing::WithParamInterface<StoppedPost> {};

TEST_P(PostWhenTheServerStops, GivesOneMessageWithTheTrueReason) {
  OwnSshServer ssh;
  ASSERT_TRUE(ssh.started());
  const ServerSettings own = ssh.settings();
  std::atomic<bool> gone{false};
  const bool removed = GetParam().settingsRemoved;
  form->server().settingsSource = [&] { return gone && removed ? ServerSettings{} : own; };
  openBoardAs(0);
  ASSERT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
  board().Text8Entry->setText("stand 12 is free");
  form->server().afterOpen = [&](QSqlDatabase&) {
    ssh.stop();
    gone = true;
  };
  form->NavButton_Click(kNavKeyEnter);
  form->server().afterOpen = nullptr;
  ASSERT_TRUE(gone);
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(lastMessageBox().startsWith("The message was not posted:\n")) << lastMessageBox().toStdString();
  EXPECT_FALSE(lastMessageBox().contains("settings")) << lastMessageBox().toStdString();

  messages.shown.clear();
  form->NavButton_Click(kNavKeyEnter);
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(lastMessageBox().startsWith("The message was not posted:\n")) << lastMessageBox().toStdString();
  EXPECT_TRUE(lastMessageBox().contains(QString::fromUtf8(GetParam().secondReasonHas))) << lastMessageBox().toStdString();
  EXPECT_FALSE(lastMessageBox().contains("no usable host")) << lastMessageBox().toStdString();
  EXPECT_EQ(board().Text8Entry->text(), "stand 12 is free");
  EXPECT_EQ(admin.value("SELECT COUNT(*) FROM MsgTable WHERE TailNumber = '" + key() + "'").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Server, PostWhenTheServerStops,
    ::testing::Values(StoppedPost{"SettingsKept", false, "Connection refused"},
                      StoppedPost{"SettingsRemovedWithIt", true, "The tunnel to the company server ended: "}),
    [](const auto& info) { return std::string(info.param.name); });

// The line saying what the window waits for covers nothing the crew uses
// while the board loads: not the page, its entry box, a key or a tab.
TEST_F(MessageBoard, TheWaitLineCoversNothingTheCrewUses) {
  openBoardAs(0);
  std::vector<QWidget*> used = {board().Msgboard[1], board().Text8Entry, board().Text8List};
  for (QLabel* key : form->NavButton) used.push_back(key);
  for (QLabel* tab : form->MsgBrd) used.push_back(tab);
  for (QLabel* side : form->LeftSide) used.push_back(side);
  std::set<QString> covered;
  bool seen = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    QLabel* line = form->ServerWork;
    if (!line || line->isHidden()) return;
    seen = true;
    const QRect lineRect(line->mapTo(form.get(), QPoint(0, 0)), line->size());
    EXPECT_TRUE(form->rect().contains(lineRect)) << "the line lies outside the window";
    for (QWidget* w : used) {
      if (!isShown(w)) continue;
      const QRect r(w->mapTo(form.get(), QPoint(0, 0)), w->size());
      if (r.intersects(lineRect)) covered.insert(w->objectName());
    }
  });
  look.start(20);
  form->server().afterOpen = [](QSqlDatabase&) { QThread::msleep(300); };  // a load that takes a moment
  testing::clickOn(form->MsgBrd[2]);  // All
  form->server().afterOpen = nullptr;
  EXPECT_TRUE(seen) << "the line never showed";
  EXPECT_TRUE(covered.empty()) << QStringList(covered.begin(), covered.end()).join(", ").toStdString();
  EXPECT_TRUE(form->ServerWork->isHidden());
}

// The entry box takes a message only whole: a text longer than a board
// message holds, or one with a control character, is refused whole and the
// crew is told why; a text of exactly the longest length is taken and
// posted whole.
struct EntryPaste {
  const char* name;
  QString pasted;
  const char* toldHas;  // empty: taken without a word
};

class EntryPastes : public MessageBoard, public ::testing::WithParamInterface<EntryPaste> {};

TEST_P(EntryPastes, AreTakenWholeOrRefusedWithAWord) {
  openBoardAs(0);
  testing::typeInto(board().Text8Entry, QStringLiteral("Gate "));
  QApplication::clipboard()->setText(GetParam().pasted);
  QTest::keyClick(board().Text8Entry, Qt::Key_V, Qt::ControlModifier);
  QTest::qWait(50);  // the box has undone a refused paste before the crew is told
  const QString told = QString::fromUtf8(GetParam().toldHas);
  if (told.isEmpty()) {
    EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
    ASSERT_EQ(board().Text8Entry->text(), "Gate " + GetParam().pasted);
    form->NavButton_Click(kNavKeyEnter);
    EXPECT_TRUE(messages.shown.empty()) << lastMessageBox().toStdString();
    EXPECT_EQ(admin.value("SELECT MsgTxt FROM MsgTable WHERE TailNumber = '" + key() + "'").toString(),
              "Gate " + GetParam().pasted)
        << "posted whole";
    return;
  }
  EXPECT_EQ(board().Text8Entry->text(), "Gate ") << "the box keeps what it held";
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(lastMessageBox().contains(told)) << lastMessageBox().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EntryPastes,
    ::testing::Values(EntryPaste{"LongerThanAMessageHolds", QString(40000, 'x'), "longer than the 32,767 characters"},
                      EntryPaste{"OneCharacterTooLong", QString(32767 - 4, 'y'), "longer than the 32,767 characters"},
                      EntryPaste{"ExactlyTheLongest", QString(32767 - 5, 'z'), ""},
                      EntryPaste{"ALineBreak", QStringLiteral("B1\nB2"), "a line break"},
                      EntryPaste{"ATab", QStringLiteral("B1\tB2"), "a tab"},
                      EntryPaste{"ANul", QStringLiteral("B1") + QChar(0) + QStringLiteral("B2"),
                                 "a control character (code 0)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen's keypads set the box's text whole, past the box's own check:
// a letter clicked into a full box makes a message longer than the board
// holds, which SEND refuses with a word instead of posting it cut.
TEST_F(MessageBoard, AMessageKeyedPastTheLongestIsNotPostedCut) {
  openBoardAs(0);
  const QString full(kLongestBoardMessage, 'x');
  board().Text8Entry->setText(full);
  board().Text8_GotFocus(1);  // the keypads type into the entry box
  testing::clickOn(form->AlphaButton[1]);  // "A"
  ASSERT_EQ(board().Text8Entry->text().size(), kLongestBoardMessage + 1) << "the letter clicked is lost";
  form->NavButton_Click(kNavKeyEnter);
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(lastMessageBox().startsWith("The message was not posted:\nThe text is longer than the 32,767"))
      << lastMessageBox().toStdString();
  EXPECT_EQ(board().Text8Entry->text().size(), kLongestBoardMessage + 1) << "the message stays to be shortened";
  EXPECT_EQ(admin.value("SELECT COUNT(*) FROM MsgTable WHERE TailNumber = '" + key() + "'").toInt(), 0);
}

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

// The board while it loads (the line below the screen) and after a reload
// with the SSH server stopped, the box drawn over the window as the crew
// sees it.
TEST_F(MessageBoard, ScreenshotsOfAStoppedServer) {
  const QString dir = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set XEV_SCREENSHOT_DIR to save the pictures";
  postAs("DSP", "Catering for six loaded, special meal seat 2A");
  openBoardAs(0);
  board().Text8Entry->setText("Fuel 2400 lb requested");
  bool shot = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (shot || !form->ServerWork || form->ServerWork->isHidden()) return;
    shot = form->grab().save(dir + "/msgboard_loading.png");
  });
  look.start(20);
  form->server().afterOpen = [](QSqlDatabase&) { QThread::msleep(500); };
  testing::clickOn(form->MsgBrd[2]);
  form->server().afterOpen = nullptr;
  look.stop();
  EXPECT_TRUE(shot);

  form->CloseTunnel();
  settings.tunnel.port = freeLocalPort();  // the SSH server stopped
  messages.shown.clear();
  testing::clickOn(form->MsgBrd[0]);
  ASSERT_EQ(messages.shown.size(), 1u);
  QMessageBox box(QMessageBox::NoIcon, messages.shown[0].title, messages.shown[0].text, QMessageBox::Ok, form.get());
  box.adjustSize();
  QPixmap picture = form->grab();
  const QPixmap drawn = box.grab();
  QPainter paint(&picture);
  paint.drawPixmap((picture.width() - drawn.width()) / 2, (picture.height() - drawn.height()) / 3, drawn);
  paint.end();
  EXPECT_TRUE(picture.save(dir + "/msgboard_server_stopped.png"));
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->comms.msgBoardPage->pollRunning(); }, 20000));
  EXPECT_TRUE(form->comms.msgBoardPage->Timer2->isActive());
  EXPECT_FALSE(form->server().tunnelRunning());
  form->comms.msgBoardPage->Timer2->stop();
}

}  // namespace xev
