// The tunnel and the database works against real servers: an OpenSSH server
// and a MariaDB server on 127.0.0.1 (the CTest fixtures), and one that takes
// connections and never answers. The tunnel carries the connection, one ssh
// runs at a time, none outlives its closing and a stuck one is replaced;
// every work runs on a thread of its own, so every fault ends in a bounded
// time while the window's events go on, keys included.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/qstring_print.h"
#include "platform/wait.h"
#include "server/serverlink.h"
#include "server/sqlvalues.h"
#include "server/tunnel.h"
#include "support/centralserver.h"
#include "support/sshchildren.h"
#include "support/ticker.h"

using namespace xev;
using namespace testfixtures;

namespace {

class CentralServer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    setMessages(&messages);
    settings = centralServerSettings();
    link.settingsSource = [this] { return settings; };
    link.busyDisplay = [this](const QString& doing) { shownDoing << doing; };
  }
  void TearDown() override {
    link.CloseTunnel();
    setMessages(nullptr);
  }
  // The first column of the first row of `sql` on the selector's database,
  // run as the program runs its works.
  QString queryText(int selector, const QString& sql) {
    auto answer = std::make_shared<QString>(QStringLiteral("<no answer>"));
    const DatabaseOutcome outcome = link.run(
        selector,
        [answer, sql](QSqlDatabase& db, DatabaseJobControl&) {
          QSqlQuery q(db);
          if (q.exec(sql) && q.next()) *answer = q.value(0).toString();
        },
        QStringLiteral("Asking"));
    return outcome.ok() ? *answer : QStringLiteral("<not reached: ") + outcome.description + QLatin1Char('>');
  }
  DatabaseOutcome runNothing(int selector = 1) { return link.run(selector, {}, QStringLiteral("Opening")); }

  RecordingMessageSeam messages;
  ServerSettings settings;
  ServerLink link;
  QStringList shownDoing;
};

TEST_F(CentralServer, TheTunnelCarriesBothDatabasesInUtc) {
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Started);
  EXPECT_EQ(queryText(1, "SELECT DATABASE()"), "xevhub_Risk");
  EXPECT_EQ(link.DBName, "xevhub_Risk");
  EXPECT_EQ(queryText(1, "SELECT @@session.time_zone"), "+00:00");
  EXPECT_EQ(queryText(1, "SELECT CURRENT_USER()"), "xevhub_xevpro@127.0.0.1");
  EXPECT_EQ(queryText(0, "SELECT DATABASE()"), "xevhub_msg");
  EXPECT_EQ(link.DBName, "xevhub_msg");
  // Each work is told while it runs, and the telling ends with it.
  EXPECT_EQ(shownDoing.first(), "Asking");
  EXPECT_EQ(shownDoing.last(), "");
  EXPECT_FALSE(link.busy());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CentralServer, APasswordReachesSshThroughTheHelperOnly) {
  settings.tunnel.keyFile = fixtureFile("sshd", "client_key_locked");
  settings.tunnel.password = fixtureText("sshd", "client_key_locked.passphrase");
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(link.tunnelProcessId()));
  ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
  EXPECT_FALSE(cmdline.readAll().contains(settings.tunnel.password.toUtf8()));
  EXPECT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
}

TEST_F(CentralServer, AKnownHostsPathWithABlankIsOneFile) {
  QTemporaryDir keys;
  const QString blankPath = keys.filePath(QStringLiteral("known hosts"));
  ASSERT_TRUE(QFile::copy(fixtureFile("sshd", "known_hosts"), blankPath));
  settings.tunnel.knownHosts = blankPath;
  link.OpenTunnel();
  EXPECT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
}

TEST_F(CentralServer, OneTunnelAtATimeAndNoneOutlivesItsClosing) {
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  const qint64 pid = link.tunnelProcessId();
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::AlreadyRunning);
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::AlreadyRunning);
  EXPECT_EQ(link.tunnelProcessId(), pid);
  EXPECT_EQ(sshChildrenOfThisProgram(), 1);
  link.CloseTunnel();
  EXPECT_FALSE(processExists(pid));
  EXPECT_FALSE(link.tunnelRunning());
  link.CloseTunnel();  // a second close, as shut-down after a poll: nothing
  EXPECT_EQ(sshChildrenOfThisProgram(), 0);
  // A tunnel that ended is started afresh.
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Started);
  EXPECT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
}

// A server that takes the connection and never answers: ssh gives it up
// after its connect timeout, and a tunnel not up in that time is replaced at
// the next use, so the server is reached as soon as it answers again.
TEST_F(CentralServer, AStuckSshIsReplacedOnceItsTimeIsUp) {
  if (port("silent") == 0) GTEST_SKIP() << "needs the silent fixture: run through ctest";
  settings.tunnel.port = port("silent");
  settings.tunnel.connectTimeout = 2;
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  const qint64 stuck = link.tunnelProcessId();
  Ticker ticker;
  const DatabaseOutcome frozen = runNothing();
  EXPECT_FALSE(frozen.reached);
  EXPECT_LT(ticker.longestGapMs(), 2000) << "the window froze";
  // ssh gave the server up itself and says which.
  EXPECT_TRUE(frozen.description.contains(QStringLiteral("127.0.0.1 port %1").arg(port("silent"))))
      << frozen.description.toStdString();
  // The server answers again.
  settings.tunnel.port = port("sshd");
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Started);
  EXPECT_NE(link.tunnelProcessId(), stuck);
  EXPECT_FALSE(processExists(stuck));
  EXPECT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
  EXPECT_EQ(sshChildrenOfThisProgram(), 1);
}

// An SSH server that takes the connection and has not answered by the time
// the database is given up is named as the one not answering: the driver's
// words about a socket that was never made would tell the crew nothing.
TEST_F(CentralServer, AnSshServerThatHasNotAnsweredIsNamed) {
  if (port("silent") == 0) GTEST_SKIP() << "needs the silent fixture: run through ctest";
  settings.tunnel.port = port("silent");
  settings.tunnel.connectTimeout = 30;
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  const DatabaseOutcome frozen = runNothing();
  EXPECT_FALSE(frozen.reached);
  EXPECT_EQ(frozen.description,
            QStringLiteral("The company's SSH server 127.0.0.1 (port %1) did not answer.").arg(port("silent")));
  EXPECT_EQ(link.failureReason(), frozen.description);
  settings.tunnel.port = 22;
  settings.tunnel.host = QStringLiteral("hub.example.com");
  Tunnel named;
  named.open(settings.tunnel);
  EXPECT_EQ(named.serverName(), "hub.example.com") << "the usual port goes unsaid";
  named.close();
}

TEST_F(CentralServer, SshGivesUpAServerThatNeverAnswersAtItsConnectTimeout) {
  if (port("silent") == 0) GTEST_SKIP() << "needs the silent fixture: run through ctest";
  settings.tunnel.port = port("silent");
  settings.tunnel.connectTimeout = 1;
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !link.tunnelRunning(); }, 5000)) << "ssh still waits";
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Started);
}

// The password reaches ssh's helper through a pipe: it is in no environment
// (where `ps eww` and every program ssh starts would see it), no argument
// and no file, and the login with it still works.
TEST_F(CentralServer, ThePasswordIsInNoEnvironmentArgumentOrFile) {
  settings.tunnel.keyFile = fixtureFile("sshd", "client_key_locked");
  settings.tunnel.password = fixtureText("sshd", "client_key_locked.passphrase");
  const QByteArray secret = settings.tunnel.password.toUtf8();
  ASSERT_FALSE(secret.isEmpty());
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  // Logged in with it: the database is reached through the tunnel.
  ASSERT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
  const qint64 ssh = link.tunnelProcessId();
  ASSERT_TRUE(processExists(ssh));
  auto procFile = [&](const char* name) {
    QFile f(QStringLiteral("/proc/%1/%2").arg(ssh).arg(QLatin1String(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
  };
  const QByteArray environ = procFile("environ");
  EXPECT_FALSE(environ.isEmpty());
  EXPECT_FALSE(environ.contains(secret));
  EXPECT_FALSE(procFile("cmdline").contains(secret));
  // The helper ssh is told of, and everything beside it, hold no password.
  QString helper;
  for (const QByteArray& entry : environ.split('\0'))
    if (entry.startsWith("SSH_ASKPASS=")) helper = QString::fromLocal8Bit(entry.mid(12));
  ASSERT_FALSE(helper.isEmpty());
  const QDir helperDir = QFileInfo(helper).dir();
  for (const QFileInfo& f : helperDir.entryInfoList(QDir::Files | QDir::Hidden)) {
    QFile in(f.filePath());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_FALSE(in.readAll().contains(secret)) << f.fileName().toStdString();
  }
  // The helper's folder goes with the tunnel.
  link.CloseTunnel();
  EXPECT_FALSE(helperDir.exists());
}

// A program killed outright leaves its tunnel's owner-only folder behind
// (the socket, the password helper); the next start removes the folders no
// running program holds, older builds' helper folders among them, and leaves
// a running copy's (here: this program's open tunnel) and every other
// folder.
TEST_F(CentralServer, AStartRemovesOnlyTheTunnelFoldersOfEndedPrograms) {
  settings.tunnel.keyFile = fixtureFile("sshd", "client_key_locked");
  settings.tunnel.password = fixtureText("sshd", "client_key_locked.passphrase");
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  // The tunnel's folder goes where the program's temporary files go.
  const QByteArray oldTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(tmp.path()));
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  if (oldTmp.isNull()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", oldTmp);
  const QStringList running = QDir(tmp.path()).entryList({"xevpro-tunnel-*"}, QDir::Dirs);
  ASSERT_EQ(running.size(), 1);
  // A killed program's folder, its files left as written, an hour old; one
  // made a moment ago (its lock not yet taken); one not ours.
  auto folder = [&](const QString& name, int ageSeconds, const char* file) {
    const QString dir = tmp.filePath(name);
    EXPECT_TRUE(QDir().mkpath(dir));
    if (file) {
      QFile f(dir + "/" + file);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("#!/bin/sh\n");
    }
    if (ageSeconds > 0) {
      const struct timespec when[2] = {{::time(nullptr) - ageSeconds, 0}, {::time(nullptr) - ageSeconds, 0}};
      EXPECT_EQ(utimensat(AT_FDCWD, QFile::encodeName(dir).constData(), when, 0), 0);
    }
  };
  // The running tunnel's folder an hour old too: only its lock tells.
  const struct timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(tmp.filePath(running.first())).constData(), hourAgo, 0), 0);
  folder("xevpro-tunnel-Killed", 3600, "lock");
  folder("xevpro-tunnel-Halfway", 3600, nullptr);
  folder("xevpro-tunnel-JustMade", 0, nullptr);
  folder("xevpro-askpass-OldBuild", 3600, "askpass");
  folder("xevpro-other-Kept", 3600, "lock");
  removeStaleTunnelHelpers(tmp.path());
  QStringList left = QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  QStringList kept = {"xevpro-tunnel-JustMade", "xevpro-other-Kept", running.first()};
  left.sort();
  kept.sort();
  EXPECT_EQ(left, kept);
  // The running tunnel still carries the database.
  EXPECT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
}

// A program killed outright runs none of its closing: its ssh must still
// end, or it keeps the tunnel's local port and the next start's tunnel cannot
// listen there. The program is this test program again, run as a child that
// opens a tunnel, says its ssh's process and waits to be killed.
const char* const kTunnelHolderFile = "XEV_TEST_TUNNEL_HOLDER_FILE";

TEST_F(CentralServer, HoldATunnelUntilKilled) {
  const QString pidFile = qEnvironmentVariable(kTunnelHolderFile);
  if (pidFile.isEmpty()) GTEST_SKIP() << "the child of AKilledProgramLeavesNoTunnel";
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  QFile out(pidFile);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(QByteArray::number(link.tunnelProcessId()));
  out.close();
  QTest::qWait(60000);
}

TEST_F(CentralServer, AKilledProgramLeavesNoTunnel) {
  QTemporaryDir dir;
  const QString pidFile = dir.filePath(QStringLiteral("ssh.pid"));
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kTunnelHolderFile), pidFile);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=CentralServer.HoldATunnelUntilKilled")});
  ASSERT_TRUE(child.waitForStarted(5000));
  qint64 ssh = 0;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QFile in(pidFile);
        if (in.open(QIODevice::ReadOnly)) ssh = in.readAll().toLongLong();
        return ssh > 0;
      },
      30000))
      << child.readAll().toStdString();
  ASSERT_TRUE(processExists(ssh));
  ::kill(pid_t(child.processId()), SIGKILL);
  child.waitForFinished(5000);
  // Ended, or a zombie its new parent has not reaped yet.
  auto runs = [&] {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(ssh));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
  };
  const bool ended = QTest::qWaitFor([&] { return !runs(); }, 10000);
  if (!ended) ::kill(pid_t(ssh), SIGKILL);  // not left behind by the test either
  EXPECT_TRUE(ended) << "the killed program's ssh still runs";
}

struct FaultCase {
  const char* name;
  std::function<void(ServerSettings&)> breakIt;
  bool givesUpAtOnce;  // ssh ended: no retrying
  const char* reason;
};

class Faults : public CentralServer, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(Faults, EndInBoundedTimeWhileTimersRun) {
  GetParam().breakIt(settings);
  Ticker ticker;
  QElapsedTimer elapsed;
  elapsed.start();
  link.OpenTunnel();
  const DatabaseOutcome outcome = runNothing();
  EXPECT_FALSE(outcome.reached);
  const qint64 ms = elapsed.elapsed();
  const qint64 gap = ticker.longestGapMs();
  if (GetParam().givesUpAtOnce) {
    // Sooner than the retries would end: the tunnel's end was the answer.
    EXPECT_LT(ms, kOpenRetryLimitMs);
  } else {
    EXPECT_GT(ms, 4000);
    EXPECT_LT(ms, 9000);
  }
  EXPECT_LT(gap, 1500) << "the window froze";
  EXPECT_TRUE(outcome.description.contains(QString::fromUtf8(GetParam().reason))) << outcome.description.toStdString();
  EXPECT_EQ(link.failureReason(), outcome.description);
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
                    s.tunnel.keyFile = fixtureFile("sshd", "client_key_locked");
                    s.tunnel.password = QStringLiteral("not the passphrase");
                  },
                  true, "Permission denied"},
        // ssh says why: the SSH server could not reach the port, or would
        // not forward to the host (it forwards to 127.0.0.1 only).
        FaultCase{"DatabaseDown", [](ServerSettings& s) { s.tunnel.remotePort = freeLocalPort(); }, false,
                  "failed: ssh says \"channel"},
        FaultCase{"ForwardRefusedBySshServer", [](ServerSettings& s) { s.tunnel.remoteHost = QStringLiteral("localhost"); },
                  false, "administratively prohibited"},
        FaultCase{"WrongDatabasePassword", [](ServerSettings& s) { s.database.password = QStringLiteral("kx0000"); },
                  false, "Access denied"}),
    [](const auto& info) { return std::string(info.param.name); });

// The side that failed is named. A forward the SSH server refuses: ssh's
// own line, with the SSH server named, never the driver's words about a
// handshake cut short. A database behind a tunnel that stands and about
// which ssh says nothing (one that takes the connection and never answers):
// named as not answering through the SSH server.
TEST_F(CentralServer, TheFailingSideIsNamed) {
  const QString sshServer = QStringLiteral("127.0.0.1 (port %1)").arg(port("sshd"));
  settings.tunnel.remoteHost = QStringLiteral("localhost");
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  const DatabaseOutcome refused = runNothing();
  EXPECT_FALSE(refused.reached);
  EXPECT_TRUE(refused.description.startsWith("The connection through the company's SSH server " + sshServer +
                                             " failed: ssh says \"channel "))
      << refused.description.toStdString();
  EXPECT_TRUE(refused.description.contains("administratively prohibited")) << refused.description.toStdString();
  EXPECT_FALSE(refused.description.contains("handshake")) << refused.description.toStdString();
  link.CloseTunnel();

  if (port("silent") == 0) GTEST_SKIP() << "needs the silent fixture: run through ctest";
  settings.tunnel.remoteHost = QStringLiteral("127.0.0.1");
  settings.tunnel.remotePort = port("silent");
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  const DatabaseOutcome silent = runNothing();
  EXPECT_FALSE(silent.reached);
  EXPECT_EQ(silent.description, QStringLiteral("The database server 127.0.0.1 (port %1) did not answer through the "
                                               "company's SSH server %2.")
                                    .arg(port("silent"))
                                    .arg(sshServer));
  link.CloseTunnel();

  // What must not change: a database that answers and refuses the login is
  // the database's own word.
  settings.tunnel.remotePort = port("mariadb");
  settings.database.password = QStringLiteral("kx0000");
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  const DatabaseOutcome denied = runNothing();
  EXPECT_TRUE(denied.description.contains("Access denied")) << denied.description.toStdString();
}

// TMPDIR naming a folder that does not exist leaves the temporary folder
// unknown: the tunnel's folder (the socket, the password helper) goes in
// /tmp, never in the current folder, and a start-up's clean-up looks there.
TEST_F(CentralServer, WithTmpdirMissingTheTunnelFolderIsInTmpAndCleanedThere) {
  settings.tunnel.keyFile = fixtureFile("sshd", "client_key_locked");
  settings.tunnel.password = fixtureText("sshd", "client_key_locked.passphrase");
  const QByteArray oldTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", "/nonexistent-xev-tmp/none");
  struct Restore {
    QByteArray old;
    ~Restore() {
      if (old.isNull()) qunsetenv("TMPDIR");
      else qputenv("TMPDIR", old);
    }
  } restore{oldTmp};
  EXPECT_EQ(tunnelFolderBase(), "/tmp");
  const QStringList hereBefore = QDir::current().entryList({"xevpro-tunnel-*"}, QDir::Dirs);
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  ASSERT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
  const QString folder = QFileInfo(QFileInfo(link.tunnelSocket()->path()).canonicalFilePath()).absolutePath();
  EXPECT_TRUE(folder.startsWith("/tmp/xevpro-tunnel-")) << folder.toStdString();
  EXPECT_EQ(QDir::current().entryList({"xevpro-tunnel-*"}, QDir::Dirs), hereBefore) << "made in the current folder";

  // A killed program's folder in /tmp, an hour old: the clean-up finds it
  // there; the running tunnel's folder, held, stays.
  QTemporaryDir killed(QStringLiteral("/tmp/xevpro-tunnel-XXXXXX"));
  ASSERT_TRUE(killed.isValid());
  killed.setAutoRemove(false);
  QFile lock(killed.filePath("lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.close();
  const struct timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(killed.path()).constData(), hourAgo, 0), 0);
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), hourAgo, 0), 0);
  removeStaleTunnelHelpers();
  EXPECT_FALSE(QFileInfo::exists(killed.path())) << "left in /tmp";
  EXPECT_TRUE(QFileInfo::exists(folder)) << "a running tunnel's folder was removed";
  EXPECT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
}

// The tunnel's folder is held by its lock, so that another copy's start-up
// never takes it for a killed program's. A lock another copy's check holds
// for a moment is taken a moment later; one held elsewhere for good opens
// no tunnel, the folder is removed and the crew is told why.
TEST_F(CentralServer, ATunnelFolderHeldByAnotherOpensNoTunnel) {
  struct Holder {
    int fd = -1;
    ~Holder() { release(); }
    void hold(const QString& path) {
      fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0);
      ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    void release() {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
  };
  Holder held;
  QString folder;
  setOnTunnelFolderLockForTests([&](const QString& lockPath) {
    folder = QFileInfo(lockPath).absolutePath();
    held.hold(lockPath);
  });
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Failed);
  setOnTunnelFolderLockForTests({});
  held.release();
  EXPECT_FALSE(link.tunnelRunning());
  EXPECT_FALSE(folder.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(folder)) << "the folder was left";
  EXPECT_EQ(link.failureReason(), "The tunnel's folder " + folder +
                                      " could not be held for this program: another program holds its lock. "
                                      "No tunnel was opened.");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Connection with server Failed! " + link.failureReason());

  // Held for a moment, as another start-up's check holds it: taken after.
  std::thread letGo;
  setOnTunnelFolderLockForTests([&](const QString& lockPath) {
    held.hold(lockPath);
    letGo = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      held.release();
    });
  });
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Started);
  setOnTunnelFolderLockForTests({});
  letGo.join();
  EXPECT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
}

struct StartFailure {
  const char* name;
  std::function<void(ServerSettings&)> breakIt;
};
class TunnelStartFailures : public CentralServer, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(TunnelStartFailures, SayConnectionWithServerFailed) {
  GetParam().breakIt(settings);
  EXPECT_EQ(link.OpenTunnel(), TunnelStart::Failed);
  ASSERT_EQ(messages.shown.size(), 1u);
  // Said with why, as the board says it.
  EXPECT_EQ(messages.shown[0].text, "Connection with server Failed! " + link.failureReason());
  EXPECT_EQ(messages.shown[0].title, "");
  EXPECT_EQ(messages.shown[0].buttons, kOkOnly);
  EXPECT_FALSE(link.tunnelRunning());
  EXPECT_FALSE(link.failureReason().isEmpty());
}

// For the background poll the same failure is one notice, not a box, and
// not again until the server has been reached.
TEST_P(TunnelStartFailures, AreNoticedOnceForThePollUntilTheServerIsReached) {
  const ServerSettings good = settings;
  GetParam().breakIt(settings);
  for (int poll = 0; poll < 3; ++poll) EXPECT_EQ(link.OpenTunnel(TunnelReport::NoticeOnce), TunnelStart::Failed);
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_EQ(messages.notices.size(), 1u);
  EXPECT_EQ(messages.notices[0].text, "Connection with server Failed!");
  settings = good;
  link.OpenTunnel(TunnelReport::NoticeOnce);
  ASSERT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
  link.CloseTunnel();
  GetParam().breakIt(settings);
  link.OpenTunnel(TunnelReport::NoticeOnce);
  EXPECT_EQ(messages.notices.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    CentralServer, TunnelStartFailures,
    ::testing::Values(
        StartFailure{"SshMissing", [](ServerSettings& s) { s.tunnel.program = QStringLiteral("/nonexistent/ssh"); }},
        StartFailure{"NoHostSet", [](ServerSettings& s) { s.tunnel.host.clear(); }},
        StartFailure{"HostReadAsOption",
                     [](ServerSettings& s) { s.tunnel.host = QStringLiteral("-oProxyCommand=true"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CentralServer, AnotherSelectorOpensNothing) {
  link.DBName = QStringLiteral("xevhub_Risk");
  bool ran = false;
  const DatabaseOutcome outcome = link.run(2, [&ran](QSqlDatabase&, DatabaseJobControl&) { ran = true; }, "x");
  EXPECT_TRUE(outcome.ok());
  EXPECT_FALSE(ran);
  EXPECT_EQ(link.DBName, "xevhub_Risk");
}

TEST_F(CentralServer, ATunnelThatIsUpOpensOnTheFirstAttempt) {
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  ASSERT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
  QElapsedTimer elapsed;
  elapsed.start();
  EXPECT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
  EXPECT_LT(elapsed.elapsed(), kOpenRetryPauseMs) << "waited before a connection that was there";
}

// The database login goes into the program's own tunnel and nowhere else:
// a program listening where the tunnel's local port used to be (LocalPort
// of an older settings file, or the usual 3306), before the first tunnel
// and between two, is never connected to, and without a tunnel nothing is
// tried at all.
TEST_F(CentralServer, ALocalListenerGetsNoConnectionBeforeOrBetweenTunnels) {
  QTcpServer listener;
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  QTcpServer usualPort;
  usualPort.listen(QHostAddress::LocalHost, 3306);  // when nothing else holds it
  int connections = 0;
  for (QTcpServer* l : {&listener, &usualPort})
    QObject::connect(l, &QTcpServer::newConnection, [&] { ++connections; });
  const ServerSettings fromFile = parseServerSettings(
      QStringLiteral("[Tunnel]\nLocalPort=%1\n[Database]\nServer=127.0.0.1\n").arg(listener.serverPort()));
  settings.database = fromFile.database;
  settings.database.user = ServerSettings().database.user;

  const DatabaseOutcome before = runNothing();
  EXPECT_FALSE(before.reached);
  EXPECT_EQ(before.description, "The tunnel to the company server is not open.");
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  EXPECT_EQ(queryText(0, "SELECT CURRENT_USER()"), "xevhub_xevpro@127.0.0.1");
  link.CloseTunnel();
  const DatabaseOutcome between = runNothing();
  EXPECT_FALSE(between.reached);
  EXPECT_EQ(between.description, "The tunnel to the company server is not open.");
  bool reported = false;
  link.runInBackground(1, {}, [&](const DatabaseOutcome& outcome) { reported = !outcome.reached; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return reported; }, 5000));
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  EXPECT_EQ(queryText(1, "SELECT DATABASE()"), "xevhub_Risk");
  QTest::qWait(100);  // a connection made would be announced by now
  EXPECT_EQ(connections, 0) << "a local listener was connected to";
  EXPECT_FALSE(listener.hasPendingConnections());
}

// The forward's socket lies in a folder only this user can open, and a work
// holds that very folder: once the tunnel is closed and its folder gone,
// a folder made again under the same name is not where the work connects.
TEST_F(CentralServer, TheTunnelsSocketIsTheUsersOwnAndGoesWithTheTunnel) {
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  ASSERT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
  const std::shared_ptr<TunnelSocket> socket = link.tunnelSocket();
  ASSERT_TRUE(socket);
  const QFileInfo socketFile(QFileInfo(socket->path()).canonicalFilePath());
  ASSERT_TRUE(socketFile.exists());
  const QString folder = socketFile.absolutePath();
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());
  link.CloseTunnel();
  EXPECT_FALSE(QFileInfo::exists(folder));
  EXPECT_FALSE(link.tunnelSocket());
  // Someone makes the folder again and listens in it: the held socket's path
  // still leads into the removed folder, where nothing can be made.
  ASSERT_TRUE(QDir().mkpath(folder));
  QLocalServer squatter;
  ASSERT_TRUE(squatter.listen(folder + "/db.sock"));
  QLocalSocket attempt;
  attempt.connectToServer(socket->path());
  EXPECT_FALSE(attempt.waitForConnected(1000));
  EXPECT_FALSE(squatter.hasPendingConnections());
  squatter.close();
  QDir(folder).removeRecursively();
}

// ssh asks the password helper for a key's passphrase once; the helper is
// given exactly the lines it asks for, so nothing of the password waits in
// ssh's input once the tunnel is up.
TEST_F(CentralServer, WithAPassphraseKeySshsInputHoldsNoUnreadByte) {
  settings.tunnel.keyFile = fixtureFile("sshd", "client_key_locked");
  settings.tunnel.password = fixtureText("sshd", "client_key_locked.passphrase");
  ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  ASSERT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
  const QByteArray input = QFile::encodeName(QStringLiteral("/proc/%1/fd/0").arg(link.tunnelProcessId()));
  const int fd = ::open(input.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(fd, 0) << "ssh's input";
  int unread = -1;
  EXPECT_EQ(::ioctl(fd, FIONREAD, &unread), 0);
  ::close(fd);
  EXPECT_EQ(unread, 0) << "bytes of the password wait unread in ssh's input";
}

// A failed statement of the work comes back with its number; a lost
// connection as 3709.
TEST_F(CentralServer, AFailedStatementComesBackWithItsNumber) {
  ASSERT_NE(link.OpenTunnel(), TunnelStart::Failed);
  const DatabaseOutcome missing = link.run(
      1, [](QSqlDatabase& db, DatabaseJobControl&) { QSqlQuery q(db); execOrThrow(q, db, "SELECT * FROM `No Such`"); },
      "x");
  EXPECT_TRUE(missing.reached);
  EXPECT_TRUE(missing.failed);
  EXPECT_EQ(missing.errorNumber, 1146);  // the server's own: no such table
  link.afterOpen = [](QSqlDatabase& db) {
    QSqlQuery id(db);
    if (id.exec("SELECT CONNECTION_ID()") && id.next()) QSqlQuery(db).exec("KILL " + id.value(0).toString());
  };
  const DatabaseOutcome lost = link.run(
      1, [](QSqlDatabase& db, DatabaseJobControl&) { QSqlQuery q(db); execOrThrow(q, db, "SELECT 1"); }, "x");
  EXPECT_TRUE(lost.failed);
  EXPECT_EQ(lost.errorNumber, kErrConnectionUnusable);
}

// A server that answers too slowly: the wait gives the work up at its limit
// and says so, while the window goes on; a work that has begun to commit is
// waited for instead, so that what the crew is told is what happened.
TEST_F(CentralServer, AWorkPastItsLimitIsGivenUpUnlessItCommits) {
  ASSERT_NE(link.OpenTunnel(), TunnelStart::Failed);
  ASSERT_TRUE(runNothing().ok()) << link.failureReason().toStdString();
  link.operationLimitOverrideMs = 1000;
  Ticker ticker;
  QElapsedTimer elapsed;
  elapsed.start();
  auto committed = std::make_shared<std::atomic<bool>>(false);
  auto asked = std::make_shared<std::atomic<bool>>(false);
  const DatabaseOutcome slow = link.run(
      1,
      [committed, asked](QSqlDatabase& db, DatabaseJobControl& control) {
        QSqlQuery(db).exec("SELECT SLEEP(3)");
        *committed = control.mayCommit();
        *asked = true;
      },
      "x");
  EXPECT_LT(elapsed.elapsed(), 2000);
  EXPECT_LT(ticker.longestGapMs(), 2000) << "the window froze";
  EXPECT_TRUE(slow.failed);
  EXPECT_EQ(slow.errorNumber, kErrConnectionUnusable);
  EXPECT_EQ(slow.description, "The company server did not answer within 1 seconds.");
  EXPECT_FALSE(link.busy());

  elapsed.restart();
  const DatabaseOutcome committing = link.run(
      1,
      [](QSqlDatabase& db, DatabaseJobControl& control) {
        if (control.mayCommit()) QSqlQuery(db).exec("SELECT SLEEP(2)");
      },
      "x");
  EXPECT_GE(elapsed.elapsed(), 2000);
  EXPECT_TRUE(committing.ok());
  // The work given up was not let commit when its statement came back.
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked->load(); }, 5000));
  EXPECT_FALSE(*committed);
}

TEST_F(CentralServer, ABackgroundWorkReportsOnTheWindowsThread) {
  ASSERT_NE(link.OpenTunnel(), TunnelStart::Failed);
  auto answer = std::make_shared<QString>();
  bool reported = false;
  QThread* reportedOn = nullptr;
  link.runInBackground(
      1,
      [answer](QSqlDatabase& db, DatabaseJobControl&) {
        QSqlQuery q(db);
        if (q.exec("SELECT DATABASE()") && q.next()) *answer = q.value(0).toString();
      },
      [&](const DatabaseOutcome& outcome) {
        reported = outcome.ok();
        reportedOn = QThread::currentThread();
      });
  EXPECT_EQ(link.backgroundRunning(), 1);
  EXPECT_FALSE(link.busy()) << "a background work holds nothing";
  ASSERT_TRUE(QTest::qWaitFor([&] { return reported; }, 10000));
  EXPECT_EQ(reportedOn, QThread::currentThread());
  EXPECT_EQ(*answer, "xevhub_Risk");
  EXPECT_EQ(link.backgroundRunning(), 0);
}

class Unreachable : public CentralServer {
 protected:
  void SetUp() override {
    CentralServer::SetUp();
    if (IsSkipped()) return;
    settings.tunnel.remotePort = freeLocalPort();  // no database listens there
    ASSERT_EQ(link.OpenTunnel(), TunnelStart::Started);
  }
};

TEST_F(Unreachable, GivesUpAfterMoreThanFourSeconds) {
  QElapsedTimer elapsed;
  elapsed.start();
  const DatabaseOutcome outcome = runNothing();
  EXPECT_GT(elapsed.elapsed(), kOpenRetryLimitMs);
  EXPECT_LT(elapsed.elapsed(), kOpenRetryLimitMs + 1500);
  EXPECT_FALSE(outcome.reached);
  EXPECT_FALSE(outcome.description.isEmpty());
}

// Inside another wait (a page fetch, the splash) a work is waited for as
// anywhere else: the outer wait goes on after it.
TEST_F(CentralServer, InsideAnotherWaitTheWorkIsStillWaitedFor) {
  ASSERT_NE(link.OpenTunnel(), TunnelStart::Failed);
  bool opened = false;
  waitFor(10000, [&] {
    opened = runNothing().ok();
    return true;
  });
  EXPECT_TRUE(opened);
}

TEST_F(Unreachable, ATimerDuringTheWaitStartsNoSecondOperation) {
  DatabaseOutcome nested;
  int nestedCalls = 0;
  QTimer::singleShot(0, [&] {
    ++nestedCalls;
    nested = link.run(0, {}, "x");
  });
  EXPECT_FALSE(runNothing().reached);
  EXPECT_EQ(nestedCalls, 1);
  EXPECT_FALSE(nested.reached);
  EXPECT_EQ(nested.description, "Another operation with the company server is running.");
  EXPECT_EQ(link.DBName, "xevhub_Risk");
}

// While a work is waited for, keys and clicks reach the window's controls:
// nothing the crew types is held back or lost.
TEST_F(Unreachable, KeysAndClicksDuringTheWaitReachTheirControls) {
  QWidget window;
  QLineEdit* box = new QLineEdit(&window);
  QPushButton* button = new QPushButton(QStringLiteral("Other"), &window);
  button->move(0, 40);
  window.show();
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  bool busyMeanwhile = false;
  QTimer::singleShot(300, [&] {
    busyMeanwhile = link.busy();
    QTest::keyClicks(box, QStringLiteral("KTEB"));
    QTest::mouseClick(button, Qt::LeftButton);
  });
  EXPECT_FALSE(runNothing().reached);
  EXPECT_TRUE(busyMeanwhile);
  EXPECT_EQ(box->text(), "KTEB");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(link.busy());
}

}  // namespace
