// The window and the central server's tunnel: closing the window ends the
// tunnel it started, and one still running when the window goes. Against the
// OpenSSH and MariaDB servers of the CTest fixtures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/form1.h"
#include "platform/messagebox.h"
#include "server/serverlink.h"
#include "support/centralserver.h"

namespace xev {
namespace {

using testfixtures::centralServerSettings;
using testfixtures::haveCentralServer;

bool tunnelProcessExists(qint64 pid) { return pid > 0 && QDir(QStringLiteral("/proc/%1").arg(pid)).exists(); }

// ssh processes that are children of this test program.
int sshChildrenOfThisProgram() {
  int n = 0;
  const QString self = QString::number(::getpid());
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromLatin1(stat.readAll());
    const qsizetype close = text.lastIndexOf(QLatin1Char(')'));
    const QStringList after = text.mid(close + 2).split(QLatin1Char(' '));
    if (text.contains(QLatin1String("(ssh)")) && after.size() > 1 && after[1] == self && after[0] != "Z") ++n;
  }
  return n;
}

class WindowTunnel : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveCentralServer()) GTEST_SKIP() << "needs the mariadb and sshd fixtures: run through ctest";
    setMessages(&messages);
    settings = centralServerSettings();
  }
  void TearDown() override { setMessages(nullptr); }

  RecordingMessageSeam messages;
  ServerSettings settings;
};

TEST_F(WindowTunnel, ClosingTheWindowEndsTheTunnel) {
  QTemporaryDir program;
  qint64 pid = 0;
  {
    Form1 form(program.path());
    form.endProgram = [] {};
    form.server().settingsSource = [this] { return settings; };
    form.server().OpenTunnel();
    pid = form.server().tunnelProcessId();
    ASSERT_TRUE(tunnelProcessExists(pid));
    form.Form_Unload();
    EXPECT_FALSE(tunnelProcessExists(pid));
    form.server().OpenTunnel();  // and a tunnel left running when the window goes
    pid = form.server().tunnelProcessId();
  }
  EXPECT_FALSE(tunnelProcessExists(pid));
  EXPECT_EQ(sshChildrenOfThisProgram(), 0);
}

}  // namespace
}  // namespace xev
