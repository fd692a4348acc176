// File kinds and channels, the folder a file is read from, the opening of a
// file past its comment items, and the existence test.
#include "datafiles/datafiles.h"

#include <gtest/gtest.h>

#include "datafiles/filenames.h"
#include "datafiles_fixture.h"
#include "platform/vberror.h"

using namespace xev;
using dftest::ScratchDir;

namespace {

// ---- FileNumber ------------------------------------------------------------

struct KindCase {
  const char* name;
  int channel;
};

class FileNumberTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(FileNumberTest, MapsTheLogicalNameToItsChannel) {
  DataFiles files;
  files.currentAircraftType = [] { return QStringLiteral("C208B"); };
  EXPECT_EQ(files.FileNumber(QString::fromLatin1(GetParam().name)), GetParam().channel);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FileNumberTest,
    ::testing::Values(KindCase{"CIinfo", 1}, KindCase{"FuelMnt", 2}, KindCase{"XEVPassword", 3},
                      KindCase{"ACInfo", 4}, KindCase{"XEVCharts", 5}, KindCase{"XEV_AC", 6},
                      KindCase{"C208B", 7}, KindCase{"XEV_ObsRange", 8}, KindCase{"EVuroDPid", 9},
                      KindCase{"EVuroDP", 10}, KindCase{"XEVSO", 11}, KindCase{"XEVSA", 12},
                      KindCase{"XEVSD", 13}, KindCase{"CGEnv", 14}, KindCase{"WBmail", 15},
                      KindCase{"Links", 17}, KindCase{"Type_1", 18}, KindCase{"Type_2", 18},
                      KindCase{"Type_3", 18}, KindCase{"Type_4", 18}, KindCase{"PART", 20},
                      KindCase{"FRAT", 21}, KindCase{"TRIPRA", 22}, KindCase{"RASCORE", 23},
                      // The whole name, with its case, must match.
                      KindCase{"ciinfo", 0}, KindCase{"CIINFO", 0}, KindCase{"CIinfo.qtz", 0},
                      KindCase{"CIinfo ", 0}, KindCase{"c208b", 0}, KindCase{"Type_5", 0},
                      KindCase{"XEVChart", 0}, KindCase{"", 0}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return "Row" + std::to_string(info.index) + "_" + n;
    });

TEST(FileNumberOrderTest, TheAircraftTypeIsTestedSeventh) {
  struct Row {
    const char* type;
    const char* name;
    int channel;
  };
  const Row rows[] = {
      {"XEVCharts", "XEVCharts", 5},  // the first six win over the type
      {"XEV_AC", "XEV_AC", 6},
      {"Links", "Links", 7},          // the type wins over the later kinds
      {"RASCORE", "RASCORE", 7},
      {"C208B", "Links", 17},
  };
  for (const Row& r : rows) {
    DataFiles files;
    files.currentAircraftType = [&] { return QString::fromLatin1(r.type); };
    EXPECT_EQ(files.FileNumber(QString::fromLatin1(r.name)), r.channel) << r.type << " / " << r.name;
  }
}

TEST(FileNumberOrderTest, ABadAircraftIndexRaisesSubscriptOnlyWhenTheTypeIsAsked) {
  DataFiles files;
  int asked = 0;
  files.currentAircraftType = [&]() -> QString {
    ++asked;
    throw VbError(kErrSubscript, QStringLiteral("Subscript out of range"));
  };
  EXPECT_EQ(files.FileNumber("CIinfo"), 1);
  EXPECT_EQ(files.FileNumber("XEV_AC"), 6);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(resumeNext([&] { files.FileNumber("Links"); }), kErrSubscript);
  EXPECT_EQ(asked, 1);
}

// ---- folder rule -------------------------------------------------------------

// Four distinct folders, so that every rule's choice can be told apart.
class FoldersFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"prog", "base", "data", "data/HOT", "ac"}) QDir().mkpath(dir.file(f));
    files.folders.programFolder = dir.file("prog");
    files.folders.BaseFolder = dir.file("base");
    files.folders.DataFolder = dir.file("data");
    files.folders.ACFolder = dir.file("ac");
    files.currentAircraftType = [] { return QStringLiteral("C208B"); };
  }
  // Which of the folders `folder` is, by name.
  QString which(const QString& folder) const {
    const Folders& f = files.folders;
    if (folder == f.programFolder) return "program";
    if (folder == f.BaseFolder) return "base";
    if (folder == f.DataFolder) return "data";
    if (folder == joinPath(f.DataFolder, "HOT")) return "HOT";
    if (folder == f.ACFolder) return "aircraft";
    return "other: " + folder;
  }
  ScratchDir dir;
  DataFiles files;
};

TEST_F(FoldersFixture, EachNameIsReadFromTheFolderItsRuleSelects) {
  struct Row {
    const char* name;
    int channel;
    const char* folder;
  };
  dir.write("base/XEVPassword.qtz", "");
  dir.write("base/WBmail.qtz", "");
  const Row rows[] = {
      {"XEVPassword.qtz", 3, "base"},  // present in the settings folder
      {"WBmail.qtz", 15, "base"},
      {"CIinfo.qtz", 1, "program"},  // not there: the program folder's copy
      {"ACInfo.qtz", 4, "data"},
      {"EVuroDPid.qtz", 9, "data"},
      {"EVuroDP.qtz", 10, "data"},
      {"XEV_AC_N208XV.qtz", 6, "data"},
      {"XEVSD_N208XV.qtz", 13, "data"},
      {"XEVSO_C208B.qtz", 11, "data"},
      {"XEVSA_C208B.qtz", 12, "data"},
      {"any name.qtz", 21, "data"},  // risk channels, whatever the name
      {"T123-1.qtz", 22, "data"},
      {"RASCORE.qtz", 23, "data"},
      {"3-000-000-00.qtz", 20, "HOT"},
      {"1-version.qtz", 20, "HOT"},
      {"Type_2.qtz", 18, "HOT"},
      {"1C-000-100-00.qtz", 20, "HOT"},  // Type I on a composite wing
      {"4-012-100-03.qtz", 20, "HOT"},
      {"1c-000-100-00.qtz", 20, "aircraft"},
      {"XEV_ObsRange_C208B.qtz", 8, "aircraft"},  // "XEV_O" is not "XEV_A"
      {"XEVCharts_C208B.qtz", 5, "aircraft"},
      {"XEVX_list.qtz", 7, "aircraft"},
      {"C208B_TO1.qtz", 7, "aircraft"},
      {"\\bmp\\part1.qtz", 20, "aircraft"},
      {"ciinfo.qtz", 1, "aircraft"},  // case matters
      {"type_2.qtz", 18, "aircraft"},
      {"5-000.qtz", 20, "aircraft"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(which(files.folderFor(QString::fromLatin1(r.name), r.channel)), r.folder) << r.name;
}

TEST_F(FoldersFixture, SettingsFilesComeFromTheProgramFolderUntilTheSettingsFolderHasThem) {
  files.folders.BaseFolder.clear();
  dir.write("prog/CIinfo.qtz", "");
  EXPECT_EQ(which(files.folderFor("CIinfo.qtz", 1)), "program");
  files.folders.BaseFolder = dir.file("base");
  EXPECT_EQ(which(files.folderFor("CIinfo.qtz", 1)), "program");
  dir.write("base/CIinfo.qtz", "");
  EXPECT_EQ(which(files.folderFor("CIinfo.qtz", 1)), "base");
}

// ---- StripJunk and the reading protocol ---------------------------------------

const QByteArray kCommentedFile =
    "# demo data - not for flight\r\n"
    "\"# second comment, quoted\"\r\n"
    "\"0x00000000\",\"0x0000\",\"N208XV\",\"C208B\",20\r\n"
    "\"0x00000000\",\"0x0000\",\"N90KA\",\"KA90\",10\r\n";

TEST_F(FoldersFixture, StepBackAfterTheCommentsLinesUpEveryRecord) {
  dir.write("data/ACInfo.qtz", kCommentedFile);
  files.StripJunk("ACInfo.qtz", 4);
  Channel& ch = files.channel(4);
  ASSERT_TRUE(ch.isOpen());
  ch.stepBack();
  QStringList records;
  while (!ch.atEnd()) {
    QStringList fields;
    for (int i = 0; i < 5; ++i) fields << ch.readItem();
    records << fields.join('|');
  }
  EXPECT_EQ(records, (QStringList{"|0x0000|N208XV|C208B|20", "0x00000000|0x0000|N90KA|KA90|10"}));
}

// An unquoted comment ends at its first comma; what follows is an item of
// its own and, not beginning with "#", ends the skipping. Comments that hold
// a comma are written quoted.
TEST_F(FoldersFixture, AnUnquotedCommentEndsAtItsFirstComma) {
  dir.write("data/ACInfo.qtz", "# demo data, not for flight\r\n\"0x00000000\",\"0x0000\"\r\n");
  files.StripJunk("ACInfo.qtz", 4);
  EXPECT_EQ(files.channel(4).readItem(), "0x00000000");
}

TEST_F(FoldersFixture, AFixedLayoutReaderReadsOnFromTheSecondPrefixField) {
  dir.write("prog/XEVPassword.qtz", kCommentedFile);
  files.StripJunk("XEVPassword.qtz", 3);
  Channel& ch = files.channel(3);
  EXPECT_EQ(ch.readItem(), "0x0000");
  EXPECT_EQ(ch.readItem(), "N208XV");
}

TEST_F(FoldersFixture, TheRunwayFileKeepsTheStartOfItsData) {
  dir.write("data/EVuroDP.qtz", kCommentedFile);
  files.StripJunk("EVuroDP.qtz", 10);
  Channel& ch = files.channel(10);
  const std::int64_t start = ch.position() - 1;
  while (!ch.atEnd()) ch.readItem();
  ch.seek(start);
  EXPECT_EQ(ch.readItem(), "");
  EXPECT_EQ(ch.readItem(), "0x0000");
  EXPECT_EQ(ch.readItem(), "N208XV");
}

TEST_F(FoldersFixture, FilesWithoutRecordsLeaveTheChannelOpenAtItsEnd) {
  struct Row {
    const char* name;
    QByteArray bytes;
  };
  const Row rows[] = {
      {"only comments", "# demo data\r\n\"# more, quoted\"\r\n#last"},
      {"empty", ""},
      {"blank lines", "\r\n\r\n"},
  };
  for (const Row& r : rows) {
    dir.write("data/ACInfo.qtz", r.bytes);
    files.StripJunk("ACInfo.qtz", 4);
    Channel& ch = files.channel(4);
    EXPECT_TRUE(ch.isOpen()) << r.name;
    EXPECT_TRUE(ch.atEnd()) << r.name;
    EXPECT_EQ(resumeNext([&] { ch.readItem(); }), kErrPastEnd) << r.name;
  }
}

// Where a reader of many records starts: on the comma after the first
// prefix field, so that the first record reads whole; or, when the first
// record was cut after that field, at that field itself, so that a reader
// of lines meets the cut record and no record after it takes its place.
TEST_F(FoldersFixture, TheFirstRecordStartsOnTheCommaOrAtACutFirstField) {
  const struct {
    const char* name;
    QByteArray bytes;
    bool cut;
    const char* firstLine;  // the line read from the start
  } rows[] = {
      {"whole", kCommentedFile, false, ",\"0x0000\",\"N208XV\",\"C208B\",20"},
      {"cut after its first field", "\"# demo\"\r\n\"0x00000000\"\r\n\"0x00000000\",\"0x0000\",\"N90KA\"\r\n", true,
       "\"0x00000000\""},
      {"cut, with blanks and a lone LF", "  \"0x00000000\"  \n\"0x00000000\",\"0x0000\"\n", true, "\"0x00000000\"  "},
      {"cut at the end of the file", "\"# demo\"\r\n\"0x00000000\"", true, "\"0x00000000\""},
      {"unquoted and whole", "0x00000000,0x0000,N1\r\n", false, ",0x0000,N1"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    dir.write("data/ACInfo.qtz", r.bytes);
    files.StripJunk("ACInfo.qtz", 4);
    Channel& ch = files.channel(4);
    EXPECT_EQ(ch.firstRecordCut(), r.cut);
    ch.seek(ch.firstRecordStart());
    EXPECT_EQ(ch.readLine(), r.firstLine);
  }
  // An empty file or one of comments alone has no first record to be cut.
  for (const QByteArray& bytes : {QByteArray(), QByteArray("\"# demo\"\r\n")}) {
    dir.write("data/ACInfo.qtz", bytes);
    files.StripJunk("ACInfo.qtz", 4);
    EXPECT_FALSE(files.channel(4).firstRecordCut());
    EXPECT_TRUE(files.channel(4).atEnd());
  }
}

// Why a file could not be opened is kept for the opener's caller: a file
// that is not there, a folder in its place, a file the user may not read
// (a seam refuses it: the suite may run as root).
TEST_F(FoldersFixture, AFailedOpenTellsWhy) {
  Channel& ch = files.channel(4);
  files.StripJunk("ACInfo.qtz", 4);
  EXPECT_EQ(ch.openError(), kErrFileNotFound);
  EXPECT_FALSE(ch.openFailedOnExistingFile());
  QDir().mkpath(dir.file("data/ACInfo.qtz"));
  files.StripJunk("ACInfo.qtz", 4);
  EXPECT_TRUE(ch.openFailedOnExistingFile());
  QDir().rmdir(dir.file("data/ACInfo.qtz"));
  dir.write("data/ACInfo.qtz", kCommentedFile);
  setOpenRefusalForTests([](const QString& path) { return path.endsWith("/ACInfo.qtz"); });
  files.StripJunk("ACInfo.qtz", 4);
  setOpenRefusalForTests({});
  EXPECT_FALSE(ch.isOpen());
  EXPECT_EQ(ch.openError(), kErrPermission);
  EXPECT_EQ(ch.openErrorReason(), "Permission denied");
  EXPECT_TRUE(ch.openFailedOnExistingFile());
  files.StripJunk("ACInfo.qtz", 4);
  EXPECT_TRUE(ch.isOpen());
  EXPECT_EQ(ch.openError(), 0);
}

// A file that is there but cannot be opened is noted by the opener, with
// why, under whatever spelling of its path a save uses; it stays noted
// until a reading forgets it, or it is found gone, and a file opened, or
// never there, is never noted.
TEST_F(FoldersFixture, AFileThereButNotToBeReadIsNotedUntilReadOrGone) {
  const QString path = dir.file("data/ACInfo.qtz");
  const QString otherSpelling = dir.file("data") + "//./ACInfo.qtz";
  files.StripJunk("ACInfo.qtz", 4);
  EXPECT_FALSE(files.unreadable.holds(path));  // not there
  dir.write("data/ACInfo.qtz", kCommentedFile);
  files.StripJunk("ACInfo.qtz", 4);
  EXPECT_FALSE(files.unreadable.holds(path));  // opened

  setOpenRefusalForTests([](const QString& p) { return p.endsWith("/ACInfo.qtz"); });
  files.StripJunk("ACInfo.qtz", 4);
  setOpenRefusalForTests({});
  EXPECT_EQ(files.unreadable.reason(otherSpelling), "Permission denied");
  files.StripJunk("ACInfo.qtz", 4);  // opened again: only a reading that takes it forgets it
  EXPECT_TRUE(files.unreadable.holds(path));
  files.unreadable.forget(otherSpelling);
  EXPECT_FALSE(files.unreadable.holds(path));

  QFile::remove(path);
  QDir().mkpath(path);
  files.StripJunk("ACInfo.qtz", 4);
  EXPECT_EQ(files.unreadable.reason(path), "Is a directory");
  EXPECT_TRUE(anythingAt(path));
  EXPECT_FALSE(FileExists(path));
  QDir().rmdir(path);
  files.StripJunk("ACInfo.qtz", 4);  // gone: nothing a save could lose
  EXPECT_FALSE(files.unreadable.holds(path));
  EXPECT_FALSE(anythingAt(path));
}

TEST_F(FoldersFixture, AMissingFileLeavesTheChannelClosed) {
  dir.write("data/ACInfo.qtz", kCommentedFile);
  files.StripJunk("ACInfo.qtz", 4);
  ASSERT_TRUE(files.channel(4).isOpen());
  QDir(dir.file("data")).remove("ACInfo.qtz");
  files.StripJunk("ACInfo.qtz", 4);  // closes the previous file first
  EXPECT_FALSE(files.channel(4).isOpen());
  EXPECT_EQ(resumeNext([&] { files.channel(4).readItem(); }), kErrBadFileNumber);
  EXPECT_EQ(files.folders.ACFolder, dir.file("ac"));
}

TEST_F(FoldersFixture, AMissingAircraftFolderFallsBackToTheProgramFolder) {
  files.folders.ACFolder = dir.file("gone");
  dir.write("prog/XEVCharts_C208B.qtz", kCommentedFile);
  files.StripJunk("XEVCharts_C208B.qtz", 5);
  EXPECT_EQ(files.folders.ACFolder, files.folders.programFolder);
  Channel& ch = files.channel(5);
  ASSERT_TRUE(ch.isOpen());
  EXPECT_EQ(ch.path(), dir.file("prog/XEVCharts_C208B.qtz"));
  EXPECT_EQ(ch.readItem(), "0x0000");
}

TEST_F(FoldersFixture, ARetryThatFindsNoFolderAgainGivesUpWithTheChannelClosed) {
  struct Row {
    const char* name;
    QString filename;
    int channel;
    QString dataFolder;
    QString programFolder;
  };
  const Row rows[] = {
      // The data folder does not follow ACFolder, so the retry fails alike.
      {"data folder missing", "ACInfo.qtz", 4, dir.file("nodata"), dir.file("prog")},
      {"holdover folder missing", "Type_1.qtz", 18, dir.file("nodata"), dir.file("prog")},
      {"program folder missing too", "XEVCharts_C208B.qtz", 5, dir.file("data"),
       dir.file("noprog")},
  };
  for (const Row& r : rows) {
    files.folders.ACFolder = dir.file("gone");
    files.folders.DataFolder = r.dataFolder;
    files.folders.programFolder = r.programFolder;
    files.StripJunk(r.filename, r.channel);
    EXPECT_FALSE(files.channel(r.channel).isOpen()) << r.name;
    EXPECT_EQ(files.folders.ACFolder, r.programFolder) << r.name;
  }
}

TEST_F(FoldersFixture, ChannelsOfDifferentKindsStayOpenTogether) {
  dir.write("data/ACInfo.qtz", kCommentedFile);
  dir.write("ac/XEVCharts_C208B.qtz", kCommentedFile);
  files.StripJunk("ACInfo.qtz", 4);
  files.StripJunk("XEVCharts_C208B.qtz", 5);
  EXPECT_TRUE(files.channel(4).isOpen());
  EXPECT_EQ(files.channel(4).readItem(), "0x0000");
  files.StripJunk("XEVCharts_C208B.qtz", 5);  // reopening a kind rewinds only that kind
  EXPECT_EQ(files.channel(4).readItem(), "N208XV");
  EXPECT_EQ(files.channel(5).readItem(), "0x0000");
  files.closeAll();
  EXPECT_FALSE(files.channel(4).isOpen());
  EXPECT_FALSE(files.channel(5).isOpen());
}

TEST_F(FoldersFixture, UnusableChannelsAndNamesReturnQuietly) {
  dir.write("data/ACInfo.qtz", kCommentedFile);
  dir.write("secret.qtz", kCommentedFile);  // beside the data folders, not in them
  EXPECT_NO_THROW(files.StripJunk("ACInfo.qtz", 0));   // a name that is no kind
  EXPECT_NO_THROW(files.StripJunk("ACInfo.qtz", 24));
  EXPECT_NO_THROW(files.StripJunk("ACInfo.qtz", -1));
  EXPECT_EQ(resumeNext([&] { files.channel(0); }), kErrBadFileNumber);
  EXPECT_EQ(resumeNext([&] { files.channel(24); }), kErrBadFileNumber);
  // A composed name must not climb out of its folder.
  files.StripJunk("..\\secret.qtz", 22);
  EXPECT_FALSE(files.channel(22).isOpen());
  files.StripJunk("../secret.qtz", 22);
  EXPECT_FALSE(files.channel(22).isOpen());
}

// ---- FileExists ------------------------------------------------------------

TEST(FileExistsTest, FindsOrdinaryFilesOnly) {
  ScratchDir dir;
  dir.write("ACInfo.qtz", "x");
  dir.write(".hidden.qtz", "x");
  dir.write("sub/XEV_AC_N1.qtz", "x");
  struct Row {
    const char* name;
    QString path;
    bool exists;
  };
  const Row rows[] = {
      {"empty", QString(), false},
      {"ordinary file", dir.file("ACInfo.qtz"), true},
      {"backslash separators", dir.path() + "\\sub\\XEV_AC_N1.qtz", true},
      {"missing file", dir.file("none.qtz"), false},
      {"case differs", dir.file("acinfo.qtz"), false},
      {"hidden file", dir.file(".hidden.qtz"), false},
      {"folder", dir.file("sub"), false},
      {"ends in backslash", dir.path() + "\\sub\\", false},
      {"ends in slash", dir.file("sub/"), false},
      {"wildcard matches", dir.file("AC*.qtz"), true},
      {"wildcard question mark", dir.file("ACInf?.qtz"), true},
      {"wildcard on hidden only", dir.file(".hid*"), false},
      {"wildcard on folder only", dir.file("su*"), false},
      {"wildcard without match", dir.file("XEV*.qtz"), false},
  };
  for (const Row& r : rows) EXPECT_EQ(FileExists(r.path), r.exists) << r.name;
}

}  // namespace
