// The demo data as the build places it beside the program: the files that
// hold a password are the owner's alone, whatever mode the repository gave
// them, and no build undoes what the crew saved there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/testfiles.h"
#include "support/testpaths.h"

namespace xev {
namespace {

constexpr QFileDevice::Permissions kOthersOrGroup = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther | QFileDevice::ExeOther;
const char* const kSecretFiles[] = {"XEVPassword.qtz", "CIinfo.qtz", "MailService.qtz"};

TEST(DemoCopy, FilesHoldingPasswordsAreOwnerOnlyBesideTheProgram) {
  const QString build = qEnvironmentVariable("XEV_BUILD_DIR");
  if (build.isEmpty()) GTEST_SKIP() << "XEV_BUILD_DIR names no build folder (run the test through ctest)";
  // The settings password, the company settings (the portal password), the
  // mail service's built-in account.
  for (const char* name : kSecretFiles) {
    const QFileInfo file(QDir(build).filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.exists()) << name;
    EXPECT_EQ(file.permissions() & kOthersOrGroup, QFileDevice::Permissions()) << name;
    EXPECT_TRUE(file.permissions() & QFileDevice::ReadOwner) << name;
  }
}

// What a file is on the disk: which file (inode), what it holds, its mode
// and when it was last written.
struct FileState {
  ino_t inode = 0;
  mode_t mode = 0;
  qint64 written = 0;
  QByteArray bytes;
  bool operator==(const FileState&) const = default;
};
FileState stateOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return {st.st_ino, mode_t(st.st_mode & 07777), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          testsupport::readBytes(path)};
}

// The build's copy step (scripts/copy-demo-data.sh, as CMakeLists.txt runs
// it) on a program folder of its own.
class DemoCopyRuns : public ::testing::Test {
 protected:
  void copy(const QString& demo = testpaths::demoDir()) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args{testpaths::sourceDir() + "/scripts/copy-demo-data.sh", demo, program.path()};
    for (const char* name : kSecretFiles) args << QString::fromLatin1(name);
    p.start("bash", args);
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
  }
  QString file(const QString& name) const { return program.filePath(name); }
  // The mode a copy of a file without a password gets: the repository's
  // (ACInfo.qtz's) less the umask of whoever runs the build.
  static mode_t plainMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return stateOf(testpaths::demoDir() + "/ACInfo.qtz").mode & ~mask;
  }
  QStringList demoFiles() const {
    QStringList out;
    const QDir demo(testpaths::demoDir());
    QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << demo.relativeFilePath(it.next());
    return out;
  }

  QTemporaryDir program;
};

// The crew's road: a first build places the demo; settings are saved
// through the program, a file is deleted to have the demo's back; a build
// again (run.sh and test.sh build every time).
TEST_F(DemoCopyRuns, ASecondCopyKeepsWhatTheCrewSavedAndBringsBackOnlyWhatIsMissing) {
  // The first copy: every demo file, the secrets owner-only.
  copy();

  for (const QString& name : demoFiles()) {
    ASSERT_EQ(testsupport::readBytes(file(name)), testsupport::readBytes(testpaths::demoDir() + "/" + name))
        << name.toStdString();
  }
  for (const char* name : kSecretFiles)
    EXPECT_EQ(stateOf(file(QString::fromLatin1(name))).mode, mode_t(0600)) << name;
  // Files without a password keep the repository's mode (less the umask).
  EXPECT_EQ(stateOf(file("ACInfo.qtz")).mode, plainMode());
  // Nothing but the demo's files: no temporary copy left behind.
  QDirIterator it(program.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  int files = 0;
  while (it.hasNext()) {
    it.next();
    ++files;
  }
  EXPECT_EQ(files, demoFiles().size());

  // Saved by the program: the company settings (a secret), an aircraft's
  // weight-and-balance definition, a holdover table in a sub-folder; one
  // made owner-only by the operator.
  const QStringList saved{"CIinfo.qtz", "XEV_AC_N101XJ.qtz", "HOT/1-000-050-00.qtz"};
  for (const QString& name : saved) testsupport::writeBytes(file(name), "\"# saved by the crew\"\r\n");
  ASSERT_TRUE(QFile::setPermissions(file("XEV_AC_N101XJ.qtz"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  ASSERT_TRUE(QFile::setPermissions(file("Links.qtz"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                           QFileDevice::ReadGroup));
  ASSERT_TRUE(QFile::remove(file("XEVPassword.qtz")));
  ASSERT_TRUE(QFile::remove(file("ACInfo.qtz")));

  QMap<QString, FileState> before;
  for (const QString& name : demoFiles())
    if (QFileInfo::exists(file(name))) before[name] = stateOf(file(name));

  copy();

  // Every file that was there is the same file, untouched: content, inode,
  // mode and time of writing, secrets or not.
  for (auto it = before.cbegin(); it != before.cend(); ++it)
    EXPECT_EQ(stateOf(file(it.key())), it.value()) << it.key().toStdString();
  for (const QString& name : saved) EXPECT_EQ(testsupport::readBytes(file(name)), "\"# saved by the crew\"\r\n");
  EXPECT_EQ(stateOf(file("Links.qtz")).mode, mode_t(0640));
  // The deleted ones are the demo's again; the password file owner-only.
  const FileState password = stateOf(file("XEVPassword.qtz"));
  EXPECT_EQ(password.bytes, testsupport::readBytes(testpaths::demoDir() + "/XEVPassword.qtz"));
  EXPECT_EQ(password.mode, mode_t(0600));
  EXPECT_EQ(testsupport::readBytes(file("ACInfo.qtz")), testsupport::readBytes(testpaths::demoDir() + "/ACInfo.qtz"));
  EXPECT_EQ(stateOf(file("ACInfo.qtz")).mode, plainMode());
}

// A file name that is there in any form, even a link to nothing, is the
// crew's: the copy neither follows nor replaces it.
TEST_F(DemoCopyRuns, ALinkInPlaceOfADemoFileIsLeftAsItIs) {
  QTemporaryDir demo;
  testsupport::writeBytes(demo.filePath("MailService.qtz"), "\"# demo data, not for flight\"\r\n");
  ASSERT_TRUE(QFile::link(program.filePath("nowhere"), file("MailService.qtz")));
  copy(demo.path());
  EXPECT_TRUE(QFileInfo(file("MailService.qtz")).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(program.filePath("nowhere")));
}

}  // namespace
}  // namespace xev
