// The item reader of a channel: how bytes of a data file become items, where
// the read position stands, and the errors a reader recovers by.
#include "datafiles/channel.h"

#include "datafiles/datafiles.h"

#include <gtest/gtest.h>

#include "datafiles_fixture.h"
#include "platform/vberror.h"

using namespace xev;
using dftest::ScratchDir;

namespace {

int errorOf(const std::function<void()>& statement) { return resumeNext(statement); }

// Reads every item up to the end of the file.
QStringList readAll(Channel& ch) {
  QStringList items;
  for (;;) {
    QString item;
    const int err = errorOf([&] { item = ch.readItem(); });
    if (err == kErrPastEnd) return items;
    EXPECT_EQ(err, 0);
    if (err != 0) return items;
    items << item;
  }
}

struct ItemCase {
  const char* name;
  QByteArray bytes;
  QStringList items;
};

class ItemReaderTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemReaderTest, ReadsTheItemsThenEndsWithPastEnd) {
  ScratchDir dir;
  Channel ch;
  ch.open(dir.write("items.qtz", GetParam().bytes));
  EXPECT_EQ(readAll(ch), GetParam().items);
  EXPECT_TRUE(ch.atEnd());
  EXPECT_EQ(errorOf([&] { ch.readItem(); }), kErrPastEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemReaderTest,
    ::testing::Values(
        ItemCase{"QuotedKeepsCommas", "\"a,b\",\"c\"\r\n", {"a,b", "c"}},
        ItemCase{"UnquotedTrimmed", "  12.5 ,\tabc  \r\n", {"12.5", "abc"}},
        ItemCase{"QuotedKeepsInnerBlanks", "\"  a b  \"\r\n", {"  a b  "}},
        ItemCase{"EmptyBetweenCommas", "\"a\",,\"b\"\r\n", {"a", "", "b"}},
        ItemCase{"EmptyQuoted", "\"\",\"b\"\r\n", {"", "b"}},
        ItemCase{"EmptyLastField", "\"a\",\r\n\"b\"\r\n", {"a", "", "b"}},
        ItemCase{"LeadingComma", ",\"b\"\r\n", {"", "b"}},
        ItemCase{"LoneLineFeeds", "\"a\",1\n\"b\",2\n", {"a", "1", "b", "2"}},
        ItemCase{"MixedLineEnds", "\"a\",1\r\n\"b\",2\n3\r4", {"a", "1", "b", "2", "3", "4"}},
        ItemCase{"NoFinalLineEnd", "\"a\",1", {"a", "1"}},
        ItemCase{"BlankLinesHoldNoItem", "\"a\"\r\n\r\n   \r\n\n\"b\"\r\n\r\n", {"a", "b"}},
        ItemCase{"TextAfterClosingQuoteDropped", "\"a\"xyz,\"b\"", {"a", "b"}},
        ItemCase{"OpenQuoteEndsAtLineEnd", "\"abc,d\r\n\"e\"\r\n", {"abc,d", "e"}},
        ItemCase{"OpenQuoteAtEndOfFile", "\"abc", {"abc"}},
        ItemCase{"QuoteInsideUnquoted", "ab\"c,d\r\n", {"ab\"c", "d"}},
        ItemCase{"CommentItems",
                 "# demo data, not for flight\r\n\"# quoted, with comma\"\r\n\"0x00000000\"\r\n",
                 {"# demo data", "not for flight", "# quoted, with comma", "0x00000000"}},
        ItemCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF#c\r\n1\r\n", {"#c", "1"}},
        ItemCase{"OnlyBlanksAndLineEnds", " \r\n\t\n", {}},
        ItemCase{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelTest, TypedReadsConvertAsTheRuntimeDoes) {
  ScratchDir dir;
  Channel ch;
  ch.open(dir.write("typed.qtz", "\"0x0000\",12.5,-3,2.5,3.5,abc,\"7\",0.1\r\n"));
  EXPECT_EQ(ch.readNumber(), 0.0);       // a prefix read as a number is 0
  EXPECT_EQ(ch.readNumber(), 12.5);
  EXPECT_EQ(ch.readInteger(), -3);
  EXPECT_EQ(ch.readInteger(), 2);        // halves to even
  EXPECT_EQ(ch.readInteger(), 4);
  EXPECT_EQ(ch.readNumber(), 0.0);       // no leading number
  EXPECT_EQ(ch.readInteger(), 7);
  EXPECT_EQ(ch.readSingle(), 0.1f);      // single precision, as stored
}

TEST(ChannelTest, PositionsAreFileByteOffsets) {
  ScratchDir dir;
  Channel ch;
  // "Zürich" in UTF-8 takes 7 bytes.
  ch.open(dir.write("pos.qtz", "\"Z\xC3\xBCrich\",12\r\n3"));
  EXPECT_EQ(ch.position(), 0);
  EXPECT_EQ(ch.readItem(), QString::fromUtf8("Z\xC3\xBCrich"));
  EXPECT_EQ(ch.position(), 10);  // behind the comma
  EXPECT_EQ(ch.readItem(), "12");
  EXPECT_EQ(ch.position(), 14);  // behind CR LF
  ch.stepBack();                 // onto the LF
  EXPECT_EQ(ch.position(), 13);
  EXPECT_EQ(ch.readItem(), "3");
  ch.seek(-5);
  EXPECT_EQ(ch.position(), 0);
  ch.seek(1000);
  EXPECT_EQ(ch.position(), 15);
  EXPECT_TRUE(ch.atEnd());
}

// The runway file's reader records where its data starts and comes back to
// it later, after other reads on the same channel.
TEST(ChannelTest, SeekingBackToAKeptPositionRereadsTheSameRecords) {
  ScratchDir dir;
  Channel ch;
  ch.open(dir.write("EVuroDP.qtz",
                    "\"0x00000000\",\"0x0000\",\"KXYZ\",\"09\"\r\n"
                    "\"0x00000000\",\"0x0000\",\"KXYZ\",\"27\"\r\n"));
  EXPECT_EQ(ch.readItem(), "0x00000000");
  const std::int64_t kept = ch.position() - 1;
  EXPECT_EQ(readAll(ch).size(), 7);
  ch.seek(kept);
  EXPECT_EQ(ch.readItem(), "");
  EXPECT_EQ(ch.readItem(), "0x0000");
  EXPECT_EQ(ch.readItem(), "KXYZ");
  EXPECT_EQ(ch.readItem(), "09");
}

struct DecodeCase {
  const char* name;
  QByteArray bytes;
  QString text;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, TextsAreUtf8WhenValidElseLatin1) {
  ScratchDir dir;
  Channel ch;
  ch.open(dir.write("text.qtz", GetParam().bytes));
  EXPECT_EQ(ch.readItem(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeTest,
    ::testing::Values(DecodeCase{"Ascii", "\"LFPG\"", "LFPG"},
                      DecodeCase{"Utf8", "\"Z\xC3\xBCrich \xE2\x82\xAC\"", QString::fromUtf8("Z\xC3\xBCrich \xE2\x82\xAC")},
                      DecodeCase{"Latin1", "\"Z\xFCrich\"", QString::fromLatin1("Z\xFCrich")},
                      // One bad byte anywhere makes the whole file Latin-1.
                      DecodeCase{"Latin1ElsewhereInFile", "\"\xC3\xBC\",\"\xFC\"",
                                 QString::fromLatin1("\xC3\xBC")},
                      // A byte order mark begins the file; a U+FEFF that
                      // begins an item is text.
                      DecodeCase{"ByteOrderMarkBeforeTheFirstItem", "\xEF\xBB\xBF\"LFPG\"", "LFPG"},
                      DecodeCase{"ZeroWidthNoBreakSpaceBeginningAnItem", "\"\xEF\xBB\xBFLFPG\"",
                                 QString(QChar(0xFEFF)) + "LFPG"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelTest, ReadsOnAClosedChannelFailWithBadFileNumber) {
  Channel ch;
  EXPECT_FALSE(ch.isOpen());
  EXPECT_EQ(errorOf([&] { ch.readItem(); }), kErrBadFileNumber);
  EXPECT_EQ(errorOf([&] { ch.readLine(); }), kErrBadFileNumber);
  EXPECT_EQ(errorOf([&] { ch.seek(0); }), kErrBadFileNumber);
  EXPECT_TRUE(ch.atEnd());

  ScratchDir dir;
  ch.open(dir.write("a.qtz", "1,2\r\n"));
  ch.close();
  EXPECT_EQ(errorOf([&] { ch.readItem(); }), kErrBadFileNumber);
}

TEST(ChannelTest, OpenReportsWhatIsMissing) {
  ScratchDir dir;
  dir.write("sub/there.qtz", "1");
  struct Row {
    const char* name;
    QString path;
    int code;
  };
  const Row rows[] = {
      {"missing file", dir.file("sub/none.qtz"), kErrFileNotFound},
      {"missing folder", dir.file("nofolder/none.qtz"), kErrPathNotFound},
      {"a folder", dir.file("sub"), 75},
      {"empty name", QString(), kErrBadFileNumber},
  };
  for (const Row& r : rows) {
    Channel ch;
    ch.open(dir.file("sub/there.qtz"));
    EXPECT_EQ(errorOf([&] { ch.open(r.path); }), r.code) << r.name;
    EXPECT_FALSE(ch.isOpen()) << r.name << ": the previous file stays closed";
  }
}

// A file far beyond any data file is refused without being read: the
// window must not stall on a damaged or misplaced file.
TEST(ChannelTest, AFileBeyondTheSizeCapIsRefusedUnread) {
  ScratchDir dir;
  const QString huge = dir.write("ACInfo.qtz", "\"# an aircraft list grown far too large\"\r\n");
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(kMaxDataFileBytes + 1));  // sparse: nothing to read is written
  }
  Channel ch;
  EXPECT_EQ(errorOf([&] { ch.open(huge); }), 75);
  EXPECT_FALSE(ch.isOpen());

  // Through the data-file layer the channel stays closed: the reader's next
  // read fails as for a missing file.
  DataFiles files;
  files.folders = {dir.path(), dir.path(), dir.path(), dir.path()};
  files.StripJunk("ACInfo.qtz", 4);
  EXPECT_FALSE(files.channel(4).isOpen());

  // At the cap itself the file is still a data file.
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(kMaxDataFileBytes));
  }
  ch.open(huge);
  EXPECT_TRUE(ch.isOpen());
}

TEST(ChannelTest, BackslashesInAPathAreSeparators) {
  ScratchDir dir;
  dir.write("bmp/part1.qtz", "\"x\"");
  Channel ch;
  ch.open(dir.path() + "\\bmp\\part1.qtz");
  EXPECT_EQ(ch.readItem(), "x");
  ch.open(dir.path() + "\\\\bmp\\part1.qtz");  // doubled separator
  EXPECT_EQ(ch.readItem(), "x");
}

TEST(ChannelTest, ReadLineGivesWholeLinesWithoutTheirEnds) {
  ScratchDir dir;
  Channel ch;
  ch.open(dir.write("lines.qtz", "a,\"b\"\r\n\nlast"));
  EXPECT_EQ(ch.readLine(), "a,\"b\"");
  EXPECT_EQ(ch.readLine(), "");
  EXPECT_EQ(ch.readLine(), "last");
  EXPECT_EQ(errorOf([&] { ch.readLine(); }), kErrPastEnd);
}

}  // namespace

// A reader that needs a bare number tells a number stored as text apart.
TEST(ChannelTest, TellsAQuotedItemFromABareOne) {
  ScratchDir dir;
  Channel ch;
  ch.open(dir.write("bounds.qtz", "-3,\"-6\",\"\",,  \"x\" \r\n7\r\n"));
  const std::pair<QString, bool> expected[] = {{"-3", false}, {"-6", true}, {"", true},
                                               {"", false},   {"x", true},  {"7", false}};
  for (const auto& [text, quoted] : expected) {
    EXPECT_EQ(ch.readItem(), text);
    EXPECT_EQ(ch.lastItemQuoted(), quoted) << text.toStdString();
  }
}
