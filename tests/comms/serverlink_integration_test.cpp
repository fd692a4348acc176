// The tunnel and the database connections against real servers: an OpenSSH
// server and a MariaDB server on 127.0.0.1 (the CTest fixtures). The tunnel
// carries the connection, one ssh runs at a time and none outlives its
// closing; every fault ends in a bounded time while the window's timers go on.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

#include "app/form1.h"
#include "comms/serverlink.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/qstring_print.h"
#include "platform/wait.h"
#include "support/centralserver.h"
#include "support/ticker.h"

using namespace xev;
using namespace testfixtures;

namespace {

// Checks for a live process by whether /proc/<pid> exists, so it depends on a Linux-style procfs;
// a pid of zero or below counts as absent.
bool processExists(qint64 pid) { return pid > 0 && QDir(QStringLiteral("/proc/%1").arg(pid)).exists(); }

// ssh processes that are children of this test program.
int sshChildren() {
  // Counts by walking /proc. Entries whose stat file cannot be opened, such as processes that
  // ended meanwhile, are skipped.
  int n = 0;
  const QString self = QString::number(::getpid());
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromLatin1(stat.readAll());
    // The command name sits in parentheses and may itself hold spaces, so the fields are split
    // after the last ')'; mid(close + 2) skips ") ". For "1234 (ssh) S 999 ..." this gives
    // after[0] = "S" (the state) and after[1] = "999" (the parent pid).
    const qsizetype close = text.lastIndexOf(QLatin1Char(')'));
    const QStringList after = text.mid(close + 2).split(QLatin1Char(' '));
    // Zombies ("Z") are left out, so an ssh that exited but was not yet reaped is not counted as
    // running.
    if (text.contains(QLatin1String("(ssh)")) && after.size() > 1 && after[1] == self && after[0] != "Z") ++n;
  }
  return n;
}

// Skips when the sshd and mariadb fixtures are absent, and records message boxes instead of
// showing them. settingsSource returns the member by value on each call, so a test that edits
// settings before OpenTunnel changes what the link uses.
class CentralServer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    setMessages(&messages);
    settings = centralServerSettings();
    link.settingsSource = [this] { return settings; };
  }
  void TearDown() override {
    // Closing here keeps an ssh child from carrying into the next test, where it would upset the
    // sshChildren() counts.
    link.CloseTunnel();
    setMessages(nullptr);
  }
  // Returns the first column of the first row, or "<no answer>" when the query fails or returns no
  // row, so a failure shows as a mismatch in EXPECT_EQ.
  QString queryText(int selector, const QString& sql) {
    QSqlQuery q(link.connection(selector));
    if (!q.exec(sql) || !q.next()) return QStringLiteral("<no answer>");
    return q.value(0).toString();
  }

  RecordingMessageSeam messages;
  ServerSettings settings;
  ServerLink link;
};

// Selector 1 opens xevhub_Risk and selector 0 opens xevhub_msg, as the DBName checks show.
// Releasing 1 closes only that connection.
TEST_F(CentralServer, TheTunnelCarriesBothDatabasesInUtc) {
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Started);
  ASSERT_TRUE(link.OpenDatabase(1)) << link.failureReason().toStdString();
  EXPECT_EQ(link.DBName, "xevhub_Risk");
  EXPECT_EQ(queryText(1, "SELECT DATABASE()"), "xevhub_Risk");
  EXPECT_EQ(queryText(1, "SELECT @@session.time_zone"), "+00:00");
  EXPECT_EQ(queryText(1, "SELECT CURRENT_USER()"), "xevhub_xevpro@127.0.0.1");
  ASSERT_TRUE(link.OpenDatabase(0)) << link.failureReason().toStdString();
  EXPECT_EQ(link.DBName, "xevhub_msg");
  EXPECT_EQ(queryText(0, "SELECT DATABASE()"), "xevhub_msg");
  link.releaseConnection(1);
  EXPECT_FALSE(link.RiskConn().isOpen());
  EXPECT_TRUE(link.MsgConn().isOpen());
  EXPECT_TRUE(messages.shown.empty());
}

// Reads the running ssh's /proc cmdline, which other local processes can read, to check that the
// passphrase is not among its arguments.
TEST_F(CentralServer, APasswordReachesSshThroughTheHelperOnly) {
  settings.tunnel.keyFile = fixtureFile("sshd", "client_key_locked");
  settings.tunnel.password = fixtureText("sshd", "client_key_locked.passphrase");
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(link.tunnelProcessId()));
  ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
  EXPECT_FALSE(cmdline.readAll().contains(settings.tunnel.password.toUtf8()));
  EXPECT_TRUE(link.OpenDatabase(1)) << link.failureReason().toStdString();
}

// The copied known_hosts path contains a space; opening the database proves ssh got the path as
// one argument rather than two.
TEST_F(CentralServer, AKnownHostsPathWithABlankIsOneFile) {
  QTemporaryDir keys;
  const QString blankPath = keys.filePath(QStringLiteral("known hosts"));
  ASSERT_TRUE(QFile::copy(fixtureFile("sshd", "known_hosts"), blankPath));
  settings.tunnel.knownHosts = blankPath;
  link.OpenTunnel();
  EXPECT_TRUE(link.OpenDatabase(1)) << link.failureReason().toStdString();
}

// A second or third OpenTunnel reports AlreadyRunning and keeps the same pid. After CloseTunnel
// the process is gone, and a repeated close changes nothing.
TEST_F(CentralServer, OneTunnelAtATimeAndNoneOutlivesItsClosing) {
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  const qint64 pid = link.tunnelProcessId();
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::AlreadyRunning);
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::AlreadyRunning);
  EXPECT_EQ(link.tunnelProcessId(), pid);
  EXPECT_EQ(sshChildren(), 1);
  link.CloseTunnel();
  EXPECT_FALSE(processExists(pid));
  EXPECT_FALSE(link.tunnelRunning());
  link.CloseTunnel();  // a second close, as shut-down after a poll: nothing
  EXPECT_EQ(sshChildren(), 0);
  // A tunnel that ended is started afresh.
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Started);
  EXPECT_TRUE(link.OpenDatabase(1)) << link.failureReason().toStdString();
}

// endProgram is replaced with an empty lambda so Form_Unload does not end the test program. The
// second tunnel is left open on purpose, and it must end when form is destroyed at the closing
// brace.
TEST_F(CentralServer, ClosingTheWindowEndsTheTunnel) {
  QTemporaryDir program;
  qint64 pid = 0;
  {
    Form1 form(program.path());
    form.endProgram = [] {};
    form.server().settingsSource = [this] { return settings; };
    form.server().OpenTunnel();
    pid = form.server().tunnelProcessId();
    ASSERT_TRUE(processExists(pid));
    form.Form_Unload();
    EXPECT_FALSE(processExists(pid));
    form.server().OpenTunnel();  // and a tunnel left running when the window goes
    pid = form.server().tunnelProcessId();
  }
  EXPECT_FALSE(processExists(pid));
  EXPECT_EQ(sshChildren(), 0);
}

// breakIt spoils one setting before the attempt. reason is a substring expected in
// failureReason().
struct FaultCase {
  const char* name;
  std::function<void(ServerSettings&)> breakIt;
  bool givesUpAtOnce;  // ssh ended: no retrying
  const char* reason;
};

class Faults : public CentralServer, public ::testing::WithParamInterface<FaultCase> {};

// An ssh fault must fail within 3 s. A database fault is retried and must take between 4 and 9 s.
// Ticker records the longest gap between timer ticks; under 1500 ms means the event loop kept
// running through the wait. None of these faults may raise a message box.
TEST_P(Faults, EndInBoundedTimeWhileTimersRun) {
  GetParam().breakIt(settings);
  Ticker ticker;
  QElapsedTimer elapsed;
  elapsed.start();
  link.OpenTunnel();
  EXPECT_FALSE(link.OpenDatabase(1));
  const qint64 ms = elapsed.elapsed();
  if (GetParam().givesUpAtOnce) {
    EXPECT_LT(ms, 3000);
  } else {
    EXPECT_GT(ms, 4000);
    EXPECT_LT(ms, 9000);
  }
  EXPECT_LT(ticker.longestGapMs(), 1500) << "the window froze";
  EXPECT_TRUE(link.failureReason().contains(QString::fromUtf8(GetParam().reason))) << link.failureReason().toStdString();
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    CentralServer, Faults,
    ::testing::Values(
        FaultCase{"SshServerDown", [](ServerSettings& s) { s.tunnel.port = freeLocalPort(); }, true,
                  "Connection refused"},
        FaultCase{"HostKeyChanged",
                  [](ServerSettings& s) { s.tunnel.knownHosts = fixtureFile("sshd", "known_hosts_changed"); }, true,
                  "Host key verification failed"},
        FaultCase{"WrongSshPassword",
                  [](ServerSettings& s) {
                    // The locked key with a wrong passphrase makes ssh itself refuse, before any
                    // database is reached.
                    s.tunnel.keyFile = fixtureFile("sshd", "client_key_locked");
                    s.tunnel.password = QStringLiteral("not the passphrase");
                  },
                  true, "Permission denied"},
        FaultCase{"DatabaseDown", [](ServerSettings& s) { s.tunnel.remotePort = freeLocalPort(); }, false, ""},
        FaultCase{"WrongDatabasePassword", [](ServerSettings& s) { s.database.password = QStringLiteral("kx0000"); },
                  false, "Access denied"}),
    [](const auto& info) { return std::string(info.param.name); });

// A setting that keeps ssh from starting at all.
struct StartFailure {
  const char* name;
  std::function<void(ServerSettings&)> breakIt;
};
class TunnelStartFailures : public CentralServer, public ::testing::WithParamInterface<StartFailure> {};

// Each start failure shows exactly one box: this text, an empty title, OK only. It also leaves no
// tunnel running and a reason recorded.
TEST_P(TunnelStartFailures, SayConnectionWithServerFailed) {
  GetParam().breakIt(settings);
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Failed);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Connection with server Failed!");
  EXPECT_EQ(messages.shown[0].title, "");
  EXPECT_EQ(messages.shown[0].buttons, kOkOnly);
  EXPECT_FALSE(link.tunnelRunning());
  EXPECT_FALSE(link.failureReason().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    CentralServer, TunnelStartFailures,
    ::testing::Values(
        StartFailure{"SshMissing", [](ServerSettings& s) { s.tunnel.program = QStringLiteral("/nonexistent/ssh"); }},
        StartFailure{"NoHostSet", [](ServerSettings& s) { s.tunnel.host.clear(); }},
        StartFailure{"HostReadAsOption",
                     [](ServerSettings& s) { s.tunnel.host = QStringLiteral("-oProxyCommand=true"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Selector 2 names neither database: OpenDatabase returns true but leaves DBName and both
// connections as they were.
TEST_F(CentralServer, AnotherSelectorOpensNothing) {
  link.DBName = QStringLiteral("xevhub_Risk");
  EXPECT_TRUE(link.OpenDatabase(2));
  EXPECT_EQ(link.DBName, "xevhub_Risk");
  EXPECT_FALSE(link.RiskConn().isOpen());
  EXPECT_FALSE(link.MsgConn().isOpen());
}

// With the manual clock installed, monotonicMs() still at 0 after the call shows no wait came
// before the first, successful attempt.
TEST_F(CentralServer, DirectConnectionOpensOnTheFirstAttempt) {
  settings = directDatabaseSettings();
  ManualClock manual;
  setClock(&manual);
  EXPECT_TRUE(link.OpenDatabase(1)) << link.failureReason().toStdString();
  EXPECT_EQ(manual.monotonicMs(), 0) << "waited before a connection that was there";
  setClock(nullptr);
}

// The database settings point at a free local port, so every attempt fails. The manual clock lets
// the retry wait advance without real time passing. The IsSkipped check keeps a skipped test from
// installing the clock.
class Unreachable : public CentralServer {
 protected:
  void SetUp() override {
    CentralServer::SetUp();
    if (IsSkipped()) return;
    settings = directDatabaseSettings();
    settings.tunnel.localPort = freeLocalPort();  // nothing listens there
    setClock(&manual);
  }
  void TearDown() override {
    setClock(nullptr);
    CentralServer::TearDown();
  }
  ManualClock manual;
};

// The retry gives up just past 4000 ms on the manual clock, no later than 4200 ms.
TEST_F(Unreachable, GivesUpAfterMoreThanFourSecondsOnTheClock) {
  EXPECT_FALSE(link.OpenDatabase(1));
  EXPECT_GT(manual.monotonicMs(), 4000);
  EXPECT_LE(manual.monotonicMs(), 4200);
  EXPECT_FALSE(link.RiskConn().isOpen());
  EXPECT_FALSE(link.failureReason().isEmpty());
}

// Called from inside another waitFor, OpenDatabase makes a single attempt and does not advance the
// clock at all.
TEST_F(Unreachable, InsideAnotherWaitMakesOneAttemptWithoutWaiting) {
  bool opened = true;
  std::int64_t atCall = -1, afterCall = -1;
  waitFor(10000, [&] {
    atCall = manual.monotonicMs();
    opened = link.OpenDatabase(1);
    afterCall = manual.monotonicMs();
    return true;
  });
  EXPECT_FALSE(opened);
  EXPECT_EQ(afterCall, atCall);
}

// The zero-delay timer fires during the outer wait. Its OpenDatabase(0) returns false, and DBName
// stays xevhub_Risk, so the nested call did not take over.
TEST_F(Unreachable, ATimerDuringTheWaitStartsNoSecondOperation) {
  bool nestedResult = true;
  int nestedCalls = 0;
  QTimer::singleShot(0, [&] {
    ++nestedCalls;
    nestedResult = link.OpenDatabase(0);
  });
  EXPECT_FALSE(link.OpenDatabase(1));
  EXPECT_EQ(nestedCalls, 1);
  EXPECT_FALSE(nestedResult);
  EXPECT_EQ(link.DBName, "xevhub_Risk");
}

// The button is owned by window and freed with it. During the wait, busy() is true and the click
// and Space key do not reach the button. Once the call returns, busy() is false and a click
// counts.
TEST_F(Unreachable, KeysAndClicksDuringTheWaitAreHeldOff) {
  QWidget window;
  QPushButton* button = new QPushButton(QStringLiteral("Send"), &window);
  window.show();
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(link.busy());
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);
  });
  EXPECT_FALSE(link.OpenDatabase(1));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(link.busy());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
