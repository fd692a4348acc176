// The real program started as the crew starts it, as a child process, with
// the browser engine's sandbox switches taken out of its environment (the
// test script puts them there for the other tests): run as root, as
// containers, fresh machines and CI run it, it must stay alive and end its
// start-up on the main menu. Its program folder is a copy holding the
// program, its browser engine plugin and the demo data, with a version page
// on the test web server, so that start-up loads a page in the browser engine
// whatever else it does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/startupreport.h"
#include "platform/browsersandbox.h"
#include "support/fixtures.h"
#include "support/testpaths.h"

namespace xev {
namespace {

QString buildDir() {
  const QString build = qEnvironmentVariable("XEV_BUILD_DIR");
  return build.isEmpty() ? QStringLiteral(XEV_SOURCE_DIR "/build") : build;
}

bool copyFile(const QString& from, const QString& to) {
  QDir().mkpath(QFileInfo(to).absolutePath());
  QFile::remove(to);
  return QFile::copy(from, to);
}

// The processes `pid` started that run the browser engine's helper.
int engineHelpersOf(qint64 pid) {
  int helpers = 0;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // The parent's id is the second field after the command name's bracket.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (after.size() < 2 || after[1].toLongLong() != pid) continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
    if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("QtWebEngineProcess")) ++helpers;
  }
  return helpers;
}

QString fileText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

class RealProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    web = testfixtures::port(QStringLiteral("http"));
    if (web == 0) GTEST_SKIP() << "the test web server is not running (start the test through ctest)";
    const QString program = QDir(buildDir()).filePath(QStringLiteral("xevpro"));
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    // The executable's folder is the program folder: a copy of the program
    // beside a copy of the demo data, so nothing the run writes reaches the
    // build folder.
    ASSERT_TRUE(copyFile(program, programFile(QStringLiteral("xevpro"))));
    QFile::setPermissions(programFile(QStringLiteral("xevpro")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The browser engine is a plugin the program loads from its own folder.
    const QString engine = QStringLiteral("xevpro-webengine.so");
    ASSERT_TRUE(copyFile(QDir(buildDir()).filePath(engine), programFile(engine))) << engine.toStdString();
    const QDir demo(testpaths::demoDir());
    QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString from = it.next();
      ASSERT_TRUE(copyFile(from, programFile(demo.relativeFilePath(from)))) << from.toStdString();
    }
    QFile ini(programFile(QStringLiteral("XEVWeb.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Web]\nVersionPage=http://127.0.0.1:%1/version/current.html\n").arg(web).toUtf8());
  }

  void TearDown() override {
    if (child.state() != QProcess::NotRunning) {
      child.terminate();
      if (!child.waitForFinished(10000)) child.kill();
      child.waitForFinished(5000);
    }
  }

  QString programFile(const QString& name) const { return QDir(folder.path()).filePath(name); }
  QString report() const { return programFile(QStringLiteral("startup-report.txt")); }

  // The program started with the environment a crew's shell gives it: no
  // sandbox switches, the offscreen platform, a home folder of its own.
  void startProgram() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QString::fromLatin1(kDisableSandboxVariable));
    env.remove(QString::fromLatin1(kEngineFlagsVariable));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), folder.path());
    env.insert(QString::fromLatin1(kStartupReportVariable), report());
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(folder.path());
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(programFile(QStringLiteral("xevpro")), {});
    ASSERT_TRUE(child.waitForStarted(10000)) << child.errorString().toStdString();
  }

  // Waits, without a time limit of its own beyond a generous one, for the
  // program to write its start-up report or to end.
  void waitForStartupEnd() {
    const QDeadlineTimer generous(120000);
    while (!QFile::exists(report()) && child.state() != QProcess::NotRunning && !generous.hasExpired())
      child.waitForFinished(200);
  }

  QString errorOutput() { return QString::fromLocal8Bit(child.readAllStandardError()); }

  QTemporaryDir folder;
  QProcess child;
  int web = 0;
};

TEST_F(RealProgramStart, WithoutSandboxSwitchesTheProgramLivesAndEndsItsStartOnTheMainMenu) {
  startProgram();
  waitForStartupEnd();
  ASSERT_EQ(child.state(), QProcess::Running) << "the program ended during start-up, exit code "
                                              << child.exitCode() << "; it said:\n"
                                              << errorOutput().toStdString();
  EXPECT_EQ(fileText(report()), kMainMenuReport);
  // A margin after the splash: the browser engine's processes have started
  // by now, and the program is still there.
  child.waitForFinished(3000);
  ASSERT_EQ(child.state(), QProcess::Running) << "the program ended after start-up; it said:\n"
                                              << errorOutput().toStdString();
  EXPECT_GT(engineHelpersOf(child.processId()), 0) << "the version page started no browser engine";
  const QString said = errorOutput();
  if (::geteuid() == 0) {
    EXPECT_EQ(said.count(sandboxOffNotice()), 1) << said.toStdString();
  } else {
    EXPECT_FALSE(said.contains(sandboxOffNotice())) << said.toStdString();
  }
  // Ended by its process id.
  ASSERT_GT(child.processId(), 0);
  child.terminate();
  EXPECT_TRUE(child.waitForFinished(10000));
}

}  // namespace
}  // namespace xev
