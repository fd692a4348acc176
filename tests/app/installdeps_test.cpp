// scripts/install-deps.sh run by a user who is not root on a machine that
// lacks a package: it says that root is needed and what root must run, and
// fails, whether sudo is not there or does not run the command. Run as
// root, the suite tries it as "nobody".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/testfiles.h"
#include "support/testpaths.h"
#include "support/unprivileged.h"

namespace xev {
namespace {

struct NoRootCase {
  const char* name;
  const char* sudo;  // the stand-in for sudo; none: sudo is not installed
  const char* told;  // why, as the script says it
};
void PrintTo(const NoRootCase& c, std::ostream* os) { *os << c.name; }

class InstallWithoutRoot : public ::testing::TestWithParam<NoRootCase> {
 protected:
  // The script's PATH holds only what it needs, and stand-ins: every
  // package missing, and an apt-get that leaves a mark when it runs.
  void SetUp() override {
    ASSERT_TRUE(top.isValid());
    ASSERT_TRUE(QFile::setPermissions(top.path(), kOpen));
    ASSERT_TRUE(QDir().mkpath(bin()));
    ASSERT_TRUE(QFile::setPermissions(bin(), kOpen));
    for (const char* tool : {"grep", "id"})
      ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable(QString::fromLatin1(tool)), bin() + "/" + tool)) << tool;
    tool("dpkg-query", "#!/bin/sh\nexit 1\n");
    tool("apt-get", QByteArray("#!/bin/sh\ntouch ") + QFile::encodeName(mark()) + "\n");
    if (GetParam().sudo) tool("sudo", GetParam().sudo);
  }
  void tool(const char* name, const QByteArray& script) {
    const QString path = bin() + "/" + QString::fromLatin1(name);
    testsupport::writeBytes(path, script);
    ASSERT_TRUE(QFile::setPermissions(path, kOpen));
  }
  QString bin() const { return top.filePath("bin"); }
  QString mark() const { return top.filePath("apt-get-ran"); }

  static constexpr QFileDevice::Permissions kOpen =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
      QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
  QTemporaryDir top;
};

TEST_P(InstallWithoutRoot, SaysRootIsNeededAndFails) {
  QProcess p;
  QProcessEnvironment env;
  env.insert("PATH", bin());
  p.setProcessEnvironment(env);
  const QStringList command =
      testing::asUnprivileged("bash", {testpaths::sourceDir() + "/scripts/install-deps.sh"});
  p.start(command.first(), command.mid(1));
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
  const QString err = QString::fromLocal8Bit(p.readAllStandardError());
  EXPECT_NE(p.exitCode(), 0);
  EXPECT_TRUE(out.startsWith("Installing: g++ cmake")) << out.toStdString();
  EXPECT_TRUE(err.contains(QString("This step needs root, and %1 is not root (%2).")
                               .arg(testing::unprivilegedUser(), QString::fromLatin1(GetParam().told))))
      << err.toStdString();
  EXPECT_TRUE(err.contains("or have root run: apt-get update")) << err.toStdString();
  EXPECT_FALSE(err.contains("command not found")) << err.toStdString();
  EXPECT_FALSE(QFile::exists(mark()));
}

INSTANTIATE_TEST_SUITE_P(Sudo, InstallWithoutRoot,
                         ::testing::Values(NoRootCase{"NotInstalled", nullptr, "sudo is not installed"},
                                           NoRootCase{"Refuses", "#!/bin/sh\nexit 1\n", "sudo did not run it"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
