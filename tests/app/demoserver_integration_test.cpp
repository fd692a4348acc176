// scripts/demo-server.sh as a newcomer uses it: the script starts a MariaDB
// and an OpenSSH server on this machine and writes the program's server
// settings beside the program; the program started on the demo data then
// posts on the message board and sends a risk leg with ENTER, all with
// clicks and keys, and both land in the local server's tables, read back
// through the database's own socket. "stop" ends both servers and the
// tunnel's login by their process ids and takes the settings away.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/crewkeys.h"
#include "ui/navprofile.h"
#include "app/startupfixture.h"
#include "comms/msgboardpage.h"
#include "server/serverlink.h"
#include "server/serversettings.h"
#include "risk/fratpage.h"
#include "risk/riskpage.h"
#include "support/testfiles.h"
#include "support/unprivileged.h"

namespace xev {
namespace {

constexpr int kScriptWaitMs = 300000;  // install check, database set-up, key making

QString currentUser() {
  const passwd* pw = ::getpwuid(::geteuid());
  return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// Runs `command` (program first) with `env`; its exit code, -1 when it did
// not end normally, and its output (both channels) in `output`.
int runCommand(const QStringList& command, const QProcessEnvironment& env, QString* output) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(command.first(), command.mid(1));
  if (!p.waitForFinished(kScriptWaitMs)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A query by `user` through the database's socket, the command prefixed by
// `as` (another user's, or none): the rows, one line each, fields separated
// by tabs, and any error after them.
QString socketQuery(const QStringList& as, const QString& user, const QString& socket, const QString& sql) {
  QProcess p;
  const QStringList command = as + QStringList{QStringLiteral("mariadb"), QStringLiteral("--no-defaults"),
                                               QStringLiteral("--protocol=socket"), QStringLiteral("--socket=") + socket,
                                               QStringLiteral("-u") + user, QStringLiteral("-N"), QStringLiteral("-B"),
                                               QStringLiteral("-e"), sql};
  p.start(command.first(), command.mid(1));
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError());
}

class DemoServer : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    ASSERT_EQ(script(QStringLiteral("start")), 0) << scriptOutput.toStdString();
    started = true;
  }
  void TearDown() override {
    if (form) form->CloseTunnel();
    form.reset();
    if (started) script(QStringLiteral("stop"));
    StartupFixture::TearDown();
  }

  // Runs scripts/demo-server.sh with the temporary program folder as its
  // build folder; its exit code.
  int script(const QString& verb) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XEV_BUILD_DIR"), program.path());
    return runCommand({QStringLiteral("bash"), testpaths::sourceDir() + QStringLiteral("/scripts/demo-server.sh"), verb},
                      env, &scriptOutput);
  }

  QString serverFile(const QString& name) const { return programFile(QStringLiteral("demo-server/") + name); }
  int serverPid(const QString& server) const {
    return QString::fromLatin1(read(serverFile(server + QStringLiteral("/pid")))).trimmed().toInt();
  }

  // A query run by the database's administrator, the user who ran the
  // script, through its socket in the demo folder: the rows, one line each,
  // fields separated by tabs.
  QString query(const QString& sql) {
    return socketQuery(QStringList(), currentUser(), serverFile(QStringLiteral("mariadb/mysqld.sock")), sql);
  }

  // The ids of the processes whose parent is `pid`.
  static QList<int> childProcesses(int pid) {
    QProcess p;
    p.start(QStringLiteral("pgrep"), {QStringLiteral("-P"), QString::number(pid)});
    p.waitForFinished(10000);
    QList<int> out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
      if (line.trimmed().toInt() > 0) out << line.trimmed().toInt();
    return out;
  }

  void clickAnswer(int row) {
    FlexGrid& g = *form->risk.fratPage->FRATGrid;
    g.scrollToItem(g.item(row, 1));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, 1)).center());
  }

  bool started = false;
  QString scriptOutput;
};

TEST_F(DemoServer, TheDemoPostsOnTheBoardAndSendsARiskLegToTheLocalServer) {
  // The settings written for the program hold the database's password: the
  // owner's alone.
  const QFileInfo settingsFile(programFile(QString::fromLatin1(kServerSettingsFile)));
  ASSERT_TRUE(settingsFile.exists()) << scriptOutput.toStdString();
  EXPECT_EQ(settingsFile.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                           QFileDevice::WriteUser),
            QFileDevice::Permissions());
  const ServerSettings written = readServerSettings(settingsFile.filePath());
  EXPECT_EQ(written.tunnel.host, "127.0.0.1");
  EXPECT_NE(written.database.password, DatabaseSettings().password);  // made for this server

  isOnline = [] { return true; };
  Form1& f = startOnWholeDemo();
  // The splash is over; from here the server gets its seconds on the
  // real clock, as the crew's program does.
  setClock(nullptr);
  ASSERT_EQ(f.st.aircraft.currentName(), "N101XJ");

  // The board: Msg, a role, the message typed, SEND.
  testing::clickOn(f.MsgBrd[0]);
  ASSERT_TRUE(isShown(f.comms.msgBoardPage->Msgboard[0]));
  testing::clickOn(f.comms.msgBoardPage->Command11[0]);  // PIC
  ASSERT_TRUE(f.comms.msgBoardPage->boardShown()) << (messages.shown.empty() ? "" : messages.shown.back().text.toStdString());
  const QString typed = QStringLiteral("Fuel truck at stand 4, 06:40Z");
  testing::typeInto(f.comms.msgBoardPage->Text8Entry, typed);
  testing::clickNavKey(f, kNavKeyEnter);
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.back().text.toStdString();
  EXPECT_EQ(query("SELECT Author, TailNumber, MsgTxt FROM xevhub_msg.MsgTable"), "PIC\tN101XJ\t" + typed);
  EXPECT_TRUE(f.comms.msgBoardPage->Text8List->toPlainText().contains(typed));
  testing::clickNavKey(f, 0);  // Main

  // A risk leg: the trip typed, Next, two lines answered, ENTER.
  testing::clickOn(f.RiskButton);
  ASSERT_TRUE(isShown(f.risk.tripPage->Risk));
  // The risk page stops the new-message poll's timer, but a poll already
  // asking (the board and the main menu poll each minute, which a slow
  // machine reaches) goes on in the background and closes the tunnel when
  // it ends: the leg below must start the tunnel and find it up at the end.
  const QDeadlineTimer pollEnd(30000);
  while (f.comms.msgBoardPage->pollRunning() && !pollEnd.hasExpired()) QTest::qWait(50);
  ASSERT_FALSE(f.comms.msgBoardPage->pollRunning());
  const QString trip[] = {"D100", "1", "KDEN", "KASE", "KGJT"};
  for (int i = 0; i < kTripFieldCount; ++i) testing::typeInto(f.risk.tripPage->Text9[std::size_t(i)], trip[i]);
  testing::clickNavKey(f, 13);  // Next
  ASSERT_TRUE(isShown(f.risk.fratPage->FRATFrame));
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.back().text.toStdString();
  clickAnswer(2);   // captain new in type
  clickAnswer(10);  // IFR at the destination
  messages.shown.clear();
  testing::clickNavKey(f, kNavKeyEnter);
  // The summary mail goes to the demo's fictional mail service, which no
  // one answers; the crew is told that mail failed and the leg is stored,
  // and nothing else is said.
  for (const auto& m : messages.shown)
    EXPECT_TRUE(m.text.startsWith("The risk assessment of trip D100, leg 1 is stored on the company server, but "
                                  "its summary mail"))
        << m.text.toStdString();
  EXPECT_EQ(query("SELECT LineNumber, QNumber, QResponse FROM xevhub_Risk.FRAT WHERE TripNumber = 'D100' "
                  "AND TripLeg = '1' ORDER BY LineNumber"),
            QStringLiteral("2\t%1\t1\n10\t%2\t1\n98\tKDEN\tKASE\n99\tN101XJ\tXJ100")
                .arg(f.st.risk.lines[2].FRATCode, f.st.risk.lines[10].FRATCode));

  // Stopped while the program's tunnel is still up: no process of the demo
  // server is left, the tunnel's login on the SSH server included, and the
  // program's ssh client ends with its connection.
  ASSERT_TRUE(f.server().tunnelRunning());
  const int db = serverPid(QStringLiteral("mariadb")), ssh = serverPid(QStringLiteral("sshd"));
  ASSERT_GT(db, 0);
  ASSERT_GT(ssh, 0);
  const QList<int> logins = childProcesses(ssh);
  ASSERT_FALSE(logins.isEmpty()) << "the tunnel's login";
  ASSERT_EQ(script(QStringLiteral("stop")), 0) << scriptOutput.toStdString();
  started = false;
  for (int pid : QList<int>{db, ssh} + logins) EXPECT_NE(::kill(pid, 0), 0) << "process " << pid << " still runs";
  const QDeadlineTimer generous(30000);
  while (f.server().tunnelRunning() && !generous.hasExpired()) QTest::qWait(100);
  EXPECT_FALSE(f.server().tunnelRunning());
  EXPECT_FALSE(QFileInfo::exists(settingsFile.filePath()));
  EXPECT_FALSE(QFileInfo::exists(serverFile(QString())));
}

// The script as a user who is not root runs it: the database's
// administrator is that user (the database's own root is the system's
// root's alone), and a start that fails stops what it started and removes
// only the folder it made. Run as root, the suite tries it as "nobody".
class DemoServerForAnyUser : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(top.isValid());
    // The user must reach the build folder through the test's own.
    ASSERT_TRUE(QFile::setPermissions(top.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                      QFileDevice::ExeOther));
    ASSERT_TRUE(QDir().mkpath(build()) && QDir().mkpath(stand()));
    ASSERT_TRUE(testing::giveToUnprivileged(build()));
    // What the build folder held before: the crew's settings and a folder
    // of the operator's, neither the script's to remove.
    testsupport::writeBytes(build() + "/XEVPassword.qtz", kKept);
    testsupport::writeBytes(build() + "/notes/keep.txt", kKept);
  }
  void TearDown() override {
    script(QStringLiteral("stop"));
    EXPECT_EQ(processesOfTheRun(), QString());
  }

  QString build() const { return top.filePath(QStringLiteral("build")); }
  QString serverDir() const { return build() + QStringLiteral("/demo-server"); }
  QString stand() const { return top.filePath(QStringLiteral("stand-ins")); }

  // A program on the script's PATH in place of the system's, for a start
  // that must fail.
  void standIn(const QString& name, const QByteArray& script, bool quickWait) {
    testsupport::writeBytes(stand() + "/" + name, script);
    ASSERT_TRUE(QFile::setPermissions(stand() + "/" + name, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                                 QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                                 QFileDevice::ExeGroup));
    standInsUsed = true;
    quickWaits = quickWait;
  }

  int script(const QString& verb) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XEV_BUILD_DIR"), build());
    env.insert(QStringLiteral("HOME"), build());
    if (standInsUsed) env.insert(QStringLiteral("PATH"), stand() + ":" + env.value(QStringLiteral("PATH")));
    // A wait bound to fail gives up after two seconds, not thirty.
    if (quickWaits) env.insert(QStringLiteral("XEV_SERVER_WAIT_TRIES"), QStringLiteral("20"));
    return runCommand(testing::asUnprivileged(QStringLiteral("bash"),
                                              {testpaths::sourceDir() + QStringLiteral("/scripts/demo-server.sh"), verb}),
                      env, &output);
  }

  // The processes whose command line names this run's server folder.
  QString processesOfTheRun() const {
    QProcess p;
    p.start(QStringLiteral("pgrep"), {QStringLiteral("-a"), QStringLiteral("-f"), serverDir()});
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
  }

  void expectTheBuildFolderAsBefore() {
    EXPECT_EQ(testsupport::readBytes(build() + "/XEVPassword.qtz"), kKept);
    EXPECT_EQ(testsupport::readBytes(build() + "/notes/keep.txt"), kKept);
  }

  static constexpr const char* kKept = "\"# the crew's\"\r\n";
  QTemporaryDir top;
  bool standInsUsed = false;
  bool quickWaits = false;
  QString output;
};

TEST_F(DemoServerForAnyUser, StartsAnswersAndStops) {
  ASSERT_EQ(script(QStringLiteral("start")), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("The demo server runs"))) << output.toStdString();
  EXPECT_FALSE(output.contains(QStringLiteral("Access denied"))) << output.toStdString();

  // The database answers its administrator, the user who ran the script...
  EXPECT_EQ(socketQuery(testing::asUnprivileged(QStringLiteral("env"), {}), testing::unprivilegedUser(),
                        serverDir() + "/mariadb/mysqld.sock", "SELECT COUNT(*) FROM xevhub_msg.MsgTable"),
            "0");
  // ... and the program's account on its TCP port, with the password the
  // settings hold, as the program reaches it through its tunnel.
  const ServerSettings written = readServerSettings(build() + "/" + QString::fromLatin1(kServerSettingsFile));
  EXPECT_EQ(written.tunnel.user, testing::unprivilegedUser());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("MYSQL_PWD"), written.database.password);
  QString answer;
  EXPECT_EQ(runCommand({QStringLiteral("mariadb"), QStringLiteral("--no-defaults"), QStringLiteral("-h127.0.0.1"),
                        QStringLiteral("-P%1").arg(written.tunnel.remotePort), QStringLiteral("-uxevhub_xevpro"),
                        QStringLiteral("-N"), QStringLiteral("-B"), QStringLiteral("-e"),
                        QStringLiteral("SELECT COUNT(*) FROM xevhub_Risk.FRAT")},
                       env, &answer),
            0)
      << answer.toStdString();
  EXPECT_EQ(answer.trimmed(), "0");
  EXPECT_EQ(script(QStringLiteral("status")), 0);
  EXPECT_TRUE(output.contains(QStringLiteral("The demo server runs"))) << output.toStdString();

  ASSERT_EQ(script(QStringLiteral("stop")), 0) << output.toStdString();
  EXPECT_EQ(processesOfTheRun(), QString());
  EXPECT_FALSE(QFileInfo::exists(serverDir()));
  EXPECT_FALSE(QFileInfo::exists(build() + "/" + QString::fromLatin1(kServerSettingsFile)));
  expectTheBuildFolderAsBefore();
}

// A start whose wait for one of the servers fails, the other having
// started: every process of the run is stopped, the folder the run made is
// removed, and nothing else.
struct FailedStart {
  const char* name;
  const char* standIn;       // the program replaced on the script's PATH
  const char* script;        // what stands in for it
  const char* notStarted;    // the server the script names
  bool quickWait;            // the wait is bound to fail: shortened
};
void PrintTo(const FailedStart& c, std::ostream* os) { *os << c.name; }

class DemoServerFailedStart : public DemoServerForAnyUser, public ::testing::WithParamInterface<FailedStart> {};

TEST_P(DemoServerFailedStart, StopsWhatItStartedAndRemovesOnlyItsOwnFolder) {
  standIn(QString::fromLatin1(GetParam().standIn), GetParam().script, GetParam().quickWait);
  EXPECT_NE(script(QStringLiteral("start")), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QString::fromLatin1(GetParam().notStarted) + " did not start"))
      << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("The demo server did not start; stopping what did.")))
      << output.toStdString();
  EXPECT_EQ(processesOfTheRun(), QString());
  EXPECT_FALSE(QFileInfo::exists(serverDir()));
  EXPECT_FALSE(QFileInfo::exists(build() + "/" + QString::fromLatin1(kServerSettingsFile)));
  expectTheBuildFolderAsBefore();
}

INSTANTIATE_TEST_SUITE_P(
    Waits, DemoServerFailedStart,
    ::testing::Values(
        // The database runs but never answers its client.
        FailedStart{"DatabaseWait", "mariadb", "#!/bin/sh\nexit 1\n", "mariadbd", true},
        // The database has started; the SSH server's keys are unreadable.
        FailedStart{"SshServerWait", "ssh-keygen",
                    "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = -f ] && key=\"$2\"; shift; done\n"
                    "echo unreadable >\"$key\"; echo unreadable >\"$key.pub\"\n",
                    "sshd", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
