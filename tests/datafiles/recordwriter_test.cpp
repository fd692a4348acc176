// Writing records and replacing files: what a writer puts on disk is what the
// readers get back, and a failed write never damages the old file.
#include "datafiles/recordwriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>

#include "datafiles/datafiles.h"
#include "datafiles/numberfield.h"
#include "datafiles_fixture.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"

using namespace xev;
using dftest::ScratchDir;

namespace {

// Sets a file's modification time `seconds` back from now, as a save
// killed that long ago left it.
void ageFile(const QString& path, int seconds) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// Holds `path` locked as a running copy's save holds its temporary: through
// an open file of its own, so the lock is another's to whoever opens the
// file afresh.
class HeldByAnotherSave {
 public:
  explicit HeldByAnotherSave(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~HeldByAnotherSave() { ::close(fd_); }
  HeldByAnotherSave(const HeldByAnotherSave&) = delete;
  HeldByAnotherSave& operator=(const HeldByAnotherSave&) = delete;

 private:
  int fd_;
};

mode_t modeOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  return st.st_mode & 0777;
}

TEST(RecordWriterTest, RecordsAreQuotedTextsAndBareNumbersEndedByCrLf) {
  RecordWriter w;
  w.begin().text("N208XV").number(12.5).integer(-3).number(Single(0.1f)).empty().end();
  w.begin(false).text("LEG 1").raw("True").end();
  EXPECT_EQ(w.contents(),
            "\"0x00000000\",\"0x0000\",\"N208XV\",12.5,-3,0.1,\r\n"
            "\"LEG 1\",True\r\n");
}

TEST(RecordWriterTest, TextThatWouldBreakTheRecordIsMadeSafe) {
  RecordWriter w;
  w.begin(false).text("He said \"go\"\r\nnow").text("a, b").end();
  EXPECT_EQ(w.contents(), "\"He said 'go'  now\",\"a, b\"\r\n");

  struct Row {
    const char* text;
    bool breaks;
  };
  const Row rows[] = {{"KXYZ", false}, {"a, b", false}, {"", false},     {"say \"x\"", true},
                      {"two\nlines", true}, {"cr\r", true}, {"it's", false}};
  for (const Row& r : rows) EXPECT_EQ(breaksRecord(r.text), r.breaks) << r.text;
}

// A text that came from elsewhere (a questionnaire's type code, an answer
// from the central table) with a control character in it is written with a
// blank in its place (a tab stays, as it reads back): the record reads back
// whole, every field where it was.
TEST(RecordWriterTest, AControlCharacterIsWrittenAsABlank) {
  ScratchDir dir;
  const QString path = dir.file("RA-T1-1.qtz");
  const QString controls[] = {"Q\x01", QString("G") + QChar(0x85), "T\t2", "R\x1b", "C\x7f", "Q\r\n1"};
  RecordWriter w;
  for (const QString& code : controls) w.begin(false).integer(1).text(code).text("12:00").text("1").end();
  writeWholeFile(path, w.contents());
  Channel ch;
  ch.open(path);
  for (const QString& code : controls) {
    SCOPED_TRACE(code.toStdString());
    EXPECT_EQ(integerField(ch.readItem(), "row"), 1);
    QString expected = code;
    for (QChar& c : expected)
      if (c.category() == QChar::Other_Control && c != '\t') c = ' ';  // a tab reads back as written
    EXPECT_EQ(ch.readItem(), expected);
    EXPECT_EQ(ch.readItem(), "12:00");
    EXPECT_EQ(ch.readItem(), "1");
  }
  EXPECT_TRUE(ch.atEnd());
}

// What is written comes back field for field through the reader, Singles at
// their stored value.
TEST(RecordWriterTest, RoundTripThroughStripJunk) {
  ScratchDir dir;
  DataFiles files;
  files.folders = {dir.path(), dir.path(), dir.path(), dir.path()};
  const Single arms[] = {0.1f, 135.7f, -2.25f, 1e-7f, 123456.7f, 3.4e38f};
  RecordWriter w;
  w.raw("# demo data - not for flight").end();
  for (Single arm : arms) w.begin().text("Pilot, left").number(arm).integer(170).text(QString::fromUtf8("Z\xC3\xBCrich")).end();
  writeWholeFile(dir.file("XEV_AC_N1.qtz"), w.contents());

  files.StripJunk("XEV_AC_N1.qtz", 6);
  Channel& ch = files.channel(6);
  ASSERT_TRUE(ch.isOpen());
  ch.stepBack();
  for (Single arm : arms) {
    ch.readItem();
    EXPECT_EQ(ch.readItem(), "0x0000");
    EXPECT_EQ(ch.readItem(), "Pilot, left");
    EXPECT_EQ(singleField(ch.readItem(), "arm"), arm) << CStr(arm).toStdString();
    EXPECT_EQ(integerField(ch.readItem(), "weight"), 170);
    EXPECT_EQ(ch.readItem(), QString::fromUtf8("Z\xC3\xBCrich"));
  }
  EXPECT_TRUE(ch.atEnd());
}

// Every text is written as UTF-8 and read back as it was written, whatever
// its characters: a text whose Latin-1 bytes would happen to be valid UTF-8
// ("\u00C2\u00A3" is C2 A3, the UTF-8 of "\u00A3") must not come back changed.
struct RoundTripCase {
  const char* name;
  QString text;
};

// Every Latin-1 character a record keeps: not the double quote or a line
// break, which entry refuses, nor another control character (C0 and C1
// codes), which the writer writes as a blank; a tab stays.
QString everyLatin1Character() {
  QString t;
  for (char16_t c = 1; c <= 0xFF; ++c)
    if (c != u'"' && (c == u'\t' || QChar(c).category() != QChar::Other_Control)) t += QChar(c);
  return t;
}

const RoundTripCase kRoundTrips[] = {
    {"EveryLatin1Character", everyLatin1Character()},
    {"Latin1PairThatLooksLikeUtf8", QString::fromUtf8("\xC3\x82\xC2\xA3 and \xC3\x83\xC2\xBC")},
    {"CharacterBeyondLatin1", QString::fromUtf8("5 \xE2\x82\xAC")},
    {"LeadingZeroWidthNoBreakSpace", QString(QChar(0xFEFF)) + "Crew"},
    {"TwoLeadingZeroWidthNoBreakSpaces", QString(2, QChar(0xFEFF)) + "Crew"},
};

class TextRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(TextRoundTrip, WrittenAsUtf8AndReadBackUnchanged) {
  ScratchDir dir;
  const QString path = dir.file("WBmail.qtz");
  RecordWriter w;
  w.begin().text(GetParam().text).text(GetParam().text).end();
  writeWholeFile(path, w.contents());
  EXPECT_EQ(dftest::readBytes(path), w.contents().toUtf8());
  Channel ch;
  ch.open(path);
  EXPECT_EQ(ch.readItem(), "0x00000000");
  EXPECT_EQ(ch.readItem(), "0x0000");
  EXPECT_EQ(ch.readItem(), GetParam().text);
  EXPECT_EQ(ch.readItem(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteWholeFileTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  ScratchDir dir;
  const QString path = dir.write("Links.qtz", "old contents that are longer than the new\r\n");
  writeWholeFile(path, "\"new\"\r\n");
  EXPECT_EQ(dftest::readBytes(path), "\"new\"\r\n");
  const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(left, QStringList{"Links.qtz"});
  // A backslash path names the same file.
  writeWholeFile(dir.path() + "\\Links.qtz", "\"newer\"\r\n");
  EXPECT_EQ(dftest::readBytes(path), "\"newer\"\r\n");
}

TEST(WriteWholeFileTest, FailuresRaiseTheirCodesAndKeepTheOldFile) {
  ScratchDir dir;
  QDir().mkpath(dir.file("afolder"));
  EXPECT_EQ(resumeNext([&] { writeWholeFile(dir.file("missing/CIinfo.qtz"), "x"); }),
            kErrPathNotFound);
  EXPECT_FALSE(QFileInfo::exists(dir.file("missing")));
  EXPECT_EQ(resumeNext([&] { writeWholeFile(dir.file("afolder"), "x"); }), 75);
  EXPECT_TRUE(QFileInfo(dir.file("afolder")).isDir());
}

TEST(WriteWholeFileTest, AFailedWriteNamesTheFileAndWhatWentWrong) {
  ScratchDir dir;
  QDir().mkpath(dir.file("CIinfo.qtz"));  // a folder where the file should be
  try {
    writeWholeFile(dir.file("CIinfo.qtz"), "x");
    FAIL() << "written";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.path(), dir.file("CIinfo.qtz"));
    EXPECT_EQ(e.message(), "The file \"" + QDir::toNativeSeparators(dir.file("CIinfo.qtz")) +
                               "\" could not be saved: Is a directory. The file as it was before is kept.");
  }
}

TEST(WriteWholeFileTest, FilesThatBelongTogetherAreReplacedTogetherOrNotAtAll) {
  ScratchDir dir;
  const QString password = dir.write("XEVPassword.qtz", "old password file\r\n");
  const QString settings = dir.write("CIinfo.qtz", "old settings file\r\n");
  // The second file cannot be written: the first is not replaced either.
  EXPECT_EQ(resumeNext([&] {
              writeWholeFiles({{password, "new password file\r\n", true},
                               {dir.file("gone/CIinfo.qtz"), "new settings file\r\n", true}});
            }),
            kErrPathNotFound);
  EXPECT_EQ(dftest::readBytes(password), "old password file\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"CIinfo.qtz", "XEVPassword.qtz"}));
  // Both written: both replaced.
  writeWholeFiles({{password, "new password file\r\n", true}, {settings, "new settings file\r\n", true}});
  EXPECT_EQ(dftest::readBytes(password), "new password file\r\n");
  EXPECT_EQ(dftest::readBytes(settings), "new settings file\r\n");
}

TEST(WriteWholeFileTest, TemporariesOfAKilledSaveAreRemovedAndNothingElse) {
  ScratchDir dir;
  // Every file as a save killed an hour ago would have left it.
  auto old = [&](const QString& name, const QByteArray& bytes) { ageFile(dir.write(name, bytes), 3600); };
  old(".CIinfo.qtz.xevsave-a1B2c3", "half a save");
  old(".XEVPassword.qtz.xevsave-Zz9yY8", "half a save");
  old("CIinfo.qtz", "kept");
  old(".hidden-file", "kept");
  old("notes.xevsave-a1B2c3", "kept: not one of ours");
  // The name a save gives, read as a name filter reads it: any letter case,
  // exactly six characters after the mark, a name before it.
  old(".A.QTZ.XEVSAVE-a1B2c3", "half a save");
  old(".a.qtz.xevsave-a1B2c3d", "kept: seven after the mark");
  old(".a.qtz.xevsave-a1B2c", "kept: five after the mark");
  old(".xevsave-a1B2c3", "kept: no name before the mark");
  old("..xevsave-a1B2c3", "half a save");
  removeLeftoverTemporaryFiles(dir.path());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({".a.qtz.xevsave-a1B2c", ".a.qtz.xevsave-a1B2c3d", ".hidden-file", ".xevsave-a1B2c3",
                         "CIinfo.qtz", "notes.xevsave-a1B2c3"}));
}

// Another copy of the program may be saving while this one starts: its
// temporary is held locked until it is renamed, and one just made may not be
// locked yet. Only a temporary nobody holds, and not freshly made, is a
// killed save's.
struct TemporaryCase {
  const char* name;
  int ageSeconds;
  bool held;
  bool removed;
};

class LeftoverTemporary : public ::testing::TestWithParam<TemporaryCase> {};

TEST_P(LeftoverTemporary, OnlyAStaleOneNobodyHoldsIsRemoved) {
  ScratchDir dir;
  const QString tmp = dir.write(".CIinfo.qtz.xevsave-a1B2c3", "a save's new contents");
  ageFile(tmp, GetParam().ageSeconds);
  std::optional<HeldByAnotherSave> save;
  if (GetParam().held) save.emplace(tmp);
  removeLeftoverTemporaryFiles(dir.path());
  EXPECT_EQ(!QFile::exists(tmp), GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(Temporaries, LeftoverTemporary,
                         ::testing::Values(TemporaryCase{"FreshAndHeld", 0, true, false},
                                           TemporaryCase{"FreshNotYetLocked", 5, false, false},
                                           TemporaryCase{"LongSaveStillHeld", 7200, true, false},
                                           TemporaryCase{"KilledSaveAMinuteAgo", 61, false, true},
                                           TemporaryCase{"KilledSaveLongAgo", 86400, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The save itself holds its temporaries: another copy starting up while the
// save runs (between writing its temporaries and renaming them) leaves them,
// and the save completes.
TEST(WriteWholeFileTest, AnotherCopysStartUpLeavesASaveInProgressAlone) {
  ScratchDir dir;
  const QString settings = dir.write("CIinfo.qtz", "old settings\r\n");
  const QString password = dir.write("XEVPassword.qtz", "old password\r\n");
  int temporariesSeen = 0;
  setBeforeSaveRenamesForTests([&] {
    // Made long ago as far as their age tells (a slow disk): only the lock
    // says the save is alive.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
      if (name.contains(".xevsave-")) {
        ++temporariesSeen;
        ageFile(dir.file(name), 7200);
      }
    removeLeftoverTemporaryFiles(dir.path());
  });
  EXPECT_EQ(resumeNext([&] {
              writeWholeFiles({{settings, "new settings\r\n"}, {password, "new password\r\n", true}});
            }),
            0);
  setBeforeSaveRenamesForTests({});
  EXPECT_EQ(temporariesSeen, 2);
  EXPECT_EQ(dftest::readBytes(settings), "new settings\r\n");
  EXPECT_EQ(dftest::readBytes(password), "new password\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({"CIinfo.qtz", "XEVPassword.qtz"}));
}

// Another copy's start-up asks whether a save's temporary is held by taking
// its lock for an instant. A save that meets that instant takes its lock a
// little later and saves; one whose temporary stays held by another fails
// as a save (named, the old file kept, no temporary left) rather than go
// on with a temporary another start-up would take for a leftover.
TEST(WriteWholeFileTest, ASaveTakesItsLockAgainAfterAStartUpsCheckAndFailsWhenItCannot) {
  ScratchDir dir;
  const QString settings = dir.write("CIinfo.qtz", "old settings\r\n");
  std::unique_ptr<HeldByAnotherSave> check;
  std::thread letGo;
  setOnSaveTemporaryForTests([&](const QString& temporary) {
    check = std::make_unique<HeldByAnotherSave>(temporary);
    // The check ends in a moment, as a start-up's does.
    letGo = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      check.reset();
    });
  });
  EXPECT_EQ(resumeNext([&] { writeWholeFile(settings, "new settings\r\n"); }), 0);
  letGo.join();
  EXPECT_EQ(dftest::readBytes(settings), "new settings\r\n");

  // Held for good: the save fails, named, and the old file stays.
  setOnSaveTemporaryForTests([&](const QString& temporary) { check = std::make_unique<HeldByAnotherSave>(temporary); });
  try {
    writeWholeFile(settings, "newer settings\r\n");
    ADD_FAILURE() << "saved without its lock";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(e.path(), QFileInfo(settings).absoluteFilePath());
    EXPECT_TRUE(e.message().contains("locked")) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains("The file as it was before is kept.")) << e.message().toStdString();
  }
  setOnSaveTemporaryForTests({});
  check.reset();
  EXPECT_EQ(dftest::readBytes(settings), "new settings\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"CIinfo.qtz"});
}

// The lock waits of all the files of one save share one short patience:
// the save runs on the window's thread. With each temporary held 450 ms by
// another (longer than any start-up's check), the save gives up before the
// first hold ends, rather than wait out each file in turn; the old files stay.
TEST(WriteWholeFileTest, TheLockWaitsOfOneSaveEndTogetherWellBeforeAHoldOf450Ms) {
  ScratchDir dir;
  const QString settings = dir.write("CIinfo.qtz", "old settings\r\n");
  const QString password = dir.write("XEVPassword.qtz", "old password\r\n");
  std::vector<std::thread> letGo;
  setOnSaveTemporaryForTests([&](const QString& temporary) {
    // The thread alone holds it, and lets it go 450 ms on.
    auto held = std::make_shared<HeldByAnotherSave>(temporary);
    letGo.emplace_back([held]() mutable {
      std::this_thread::sleep_for(std::chrono::milliseconds(450));
      held.reset();
    });
  });
  QElapsedTimer took;
  took.start();
  bool failed = false;
  try {
    writeWholeFiles({{password, "new password\r\n", true}, {settings, "new settings\r\n"}});
  } catch (const FileWriteError& e) {
    failed = true;
    EXPECT_EQ(e.path(), QFileInfo(password).absoluteFilePath());
  }
  const qint64 ms = took.elapsed();
  setOnSaveTemporaryForTests({});
  for (std::thread& t : letGo) t.join();
  EXPECT_TRUE(failed) << "saved after waiting out the holds";
  EXPECT_LT(ms, 450) << "a wait ran to the end of a hold";
  EXPECT_EQ(dftest::readBytes(settings), "old settings\r\n");
  EXPECT_EQ(dftest::readBytes(password), "old password\r\n");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList({"CIinfo.qtz", "XEVPassword.qtz"}));
}

TEST(WriteWholeFileTest, SaveOrReportShowsOneMessageAndTellsTheCaller) {
  ScratchDir dir;
  RecordingMessageSeam seen;
  setMessages(&seen);
  QDir().mkpath(dir.file("Links.qtz"));
  EXPECT_FALSE(saveOrReport([&] { writeWholeFile(dir.file("Links.qtz"), "x"); }));
  ASSERT_EQ(seen.shown.size(), 1u);
  EXPECT_TRUE(seen.shown[0].text.contains(QDir::toNativeSeparators(dir.file("Links.qtz"))));
  EXPECT_EQ(seen.shown[0].title, failedWriteTitle());
  EXPECT_TRUE(saveOrReport([&] { writeWholeFile(dir.file("Other.qtz"), "x"); }));
  EXPECT_EQ(seen.shown.size(), 1u);
  setMessages(nullptr);
}

TEST(WriteWholeFileTest, PasswordFilesAreOwnerOnly) {
  ScratchDir dir;
  const QString secret = dir.file("XEVPassword.qtz");
  writeWholeFile(secret, "\"0x00000000\",\"0x0000\",\"hash\"\r\n", true);
  EXPECT_EQ(modeOf(secret), mode_t(0600));
  // A later ordinary rewrite keeps the file as private as it was.
  writeWholeFile(secret, "\"0x00000000\",\"0x0000\",\"hash2\"\r\n");
  EXPECT_EQ(modeOf(secret), mode_t(0600));
  // A new ordinary file is readable by others, as data files are.
  const QString plain = dir.file("Links.qtz");
  writeWholeFile(plain, "\"x\"\r\n");
  EXPECT_EQ(modeOf(plain) & 0600, mode_t(0600));
  EXPECT_EQ(modeOf(plain) & 0044, mode_t(0044));
  // Asking for owner-only narrows an existing ordinary file.
  writeWholeFile(plain, "\"x\"\r\n", true);
  EXPECT_EQ(modeOf(plain), mode_t(0600));
}

}  // namespace
