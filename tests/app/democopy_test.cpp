// The demo data as the build places it beside the program: the files that
// hold a password are the owner's alone, whatever mode the repository gave
// them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace xev {
namespace {

constexpr QFileDevice::Permissions kOthersOrGroup = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther | QFileDevice::ExeOther;

TEST(DemoCopy, FilesHoldingPasswordsAreOwnerOnlyBesideTheProgram) {
  const QString build = qEnvironmentVariable("XEV_BUILD_DIR");
  if (build.isEmpty()) GTEST_SKIP() << "XEV_BUILD_DIR names no build folder (run the test through ctest)";
  // The settings password, the company settings (the portal password), the
  // mail service's built-in account.
  for (const char* name : {"XEVPassword.qtz", "CIinfo.qtz", "MailService.qtz"}) {
    const QFileInfo file(QDir(build).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.exists()) << name;
    EXPECT_EQ(file.permissions() & kOthersOrGroup, QFileDevice::Permissions()) << name;
    EXPECT_TRUE(file.permissions() & QFileDevice::ReadOwner) << name;
  }
}

}  // namespace
}  // namespace xev
