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
#include "support/sshchildren.h"

namespace xev {
namespace {

using testfixtures::centralServerSettings;
using testfixtures::haveCentralServer;
using testfixtures::processExists;
using testfixtures::sshChildrenOfThisProgram;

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
    ASSERT_TRUE(processExists(pid));
    form.Form_Unload();
    EXPECT_FALSE(processExists(pid));
    form.server().OpenTunnel();  // and a tunnel left running when the window goes
    pid = form.server().tunnelProcessId();
  }
  EXPECT_FALSE(processExists(pid));
  EXPECT_EQ(sshChildrenOfThisProgram(), 0);
}

}  // namespace
}  // namespace xev
