// The item reader of a channel: how bytes of a data file become items, where
// the read position stands, and the errors a reader recovers by.
#include "datafiles/channel.h"

#include "datafiles/datafiles.h"
#include "datafiles/numberfield.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>

#include <sys/stat.h>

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
  EXPECT_EQ(integerField(ch.readItem(), "n"), -3);
  EXPECT_EQ(integerField(ch.readItem(), "n"), 2);  // halves to even
  EXPECT_EQ(integerField(ch.readItem(), "n"), 4);
  EXPECT_EQ(ch.readNumber(), 0.0);       // no leading number
  EXPECT_EQ(integerField(ch.readItem(), "n"), 7);
  EXPECT_EQ(singleField(ch.readItem(), "n"), 0.1f);  // single precision, as stored
}

// A number is read straight from the file's bytes, without the text of its
// item. What the reader gives for every form a data file may hold must be
// exactly what Val makes of the item read as text: the same bits (a zero's
// sign too), the same error, the same position and quote flag after it.
struct NumberCase {
  const char* name;
  QByteArray bytes;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

// One read of a number, and what a reader sees of it.
struct NumberRead {
  int error = 0;
  std::uint64_t bits = 0;
  std::int64_t position = 0;
  bool quoted = false;
  bool operator==(const NumberRead&) const = default;
};

std::ostream& operator<<(std::ostream& os, const NumberRead& r) {
  return os << "error " << r.error << ", value " << std::bit_cast<double>(r.bits) << " (bits " << std::hex
            << r.bits << std::dec << "), position " << r.position << (r.quoted ? ", quoted" : "");
}

NumberRead readOneNumber(Channel& ch, const std::function<double()>& read) {
  NumberRead r;
  double value = 0;
  r.error = errorOf([&] { value = read(); });
  r.bits = std::bit_cast<std::uint64_t>(value);
  r.position = ch.position();
  r.quoted = ch.lastItemQuoted();
  return r;
}

class NumberReaderTest : public ::testing::TestWithParam<NumberCase> {
 protected:
  // Reads every item of the case's file in turn on two channels, up to one
  // read past the end, and expects the same of each read.
  void expectSameReads(const std::function<double(Channel&)>& reference,
                       const std::function<double(Channel&)>& tested) {
    ScratchDir dir;
    const QString path = dir.write("numbers.qtz", GetParam().bytes);
    Channel expectedChannel;
    Channel actualChannel;
    expectedChannel.open(path);
    actualChannel.open(path);
    for (int item = 0;; ++item) {
      SCOPED_TRACE(testing::Message() << "item " << item);
      const NumberRead expected = readOneNumber(expectedChannel, [&] { return reference(expectedChannel); });
      const NumberRead actual = readOneNumber(actualChannel, [&] { return tested(actualChannel); });
      ASSERT_EQ(actual, expected);
      if (expected.error == kErrPastEnd) break;
    }
  }
};

TEST_P(NumberReaderTest, GivesValOfTheItemReadAsText) {
  expectSameReads([](Channel& ch) { return Val(ch.readItem()); }, [](Channel& ch) { return ch.readNumber(); });
}

// Skipping an item moves exactly as reading it does.
TEST_P(NumberReaderTest, SkippingMovesAsReadingDoes) {
  expectSameReads(
      [](Channel& ch) {
        ch.readItem();
        return 0.0;
      },
      [](Channel& ch) {
        ch.skipItem();
        return 0.0;
      });
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberReaderTest,
    ::testing::Values(
        NumberCase{"Plain", "12.5,-3,+4,0,7\r\n"},
        NumberCase{"Zeros", "0,-0,+0,0.0,-0.0,-0E5,000012,-&H0,-&O0\r\n"},
        NumberCase{"Fractions", ".5,-.25,5.,.,-.,1.2.3,0.1,0.30000000000000004\r\n"},
        NumberCase{"Signs", "-,+,--1,+-1,-+1,1-,1+2\r\n"},
        NumberCase{"LeadingAndTrailingBlanks", "  12.5 ,\t-3\t,   ,\t\r\n 7 \n"},
        NumberCase{"BlanksInsideAreDropped", "1 2,- 5,1 . 5,1 E 3,& H 1F,1\t0\r\n"},
        NumberCase{"Exponents", "1E3,1e-3,1D2,1d+2,2.5E+02,1E,1E+,1E-,1EE2,-1.5E+2x,1E2.5\r\n"},
        NumberCase{"TinyExponentsAreZero", "1E-400,-1E-400,4.9E-324,2.4E-324\r\n"},
        NumberCase{"HugeExponentsOverflow", "1E400,7\r\n-1E309,7\r\n1.7976931348623157E308,1.8E308\r\n"},
        NumberCase{"ManyDigits",
                   "0.1000000000000000055511151231257827021181583404541015625,"
                   "123456789012345678901234567890,"
                   "0.00000000000000000000000000000000000000001234567890123456789\r\n"},
        NumberCase{"FourHundredNines", QByteArray(400, '9') + ",7\r\n"},
        NumberCase{"Radix", "&H10,&hff,&HFFFF,&H8000,&H10000,&HFFFFFFFF,&H7FFFFFFF,-&H10,&O17,&o777\r\n"},
        NumberCase{"RadixWithoutDigits", "&H,&O,&O8,&HG,&,&X1,&&H1,&H1G\r\n"},
        NumberCase{"RadixTooLarge", "&H100000000,7\r\n&O40000000000,7\r\n"},
        NumberCase{"JunkAfterTheNumber", "12abc,3.5kg,1O,0x10,12\"3,-4%,2#,1e3e4\r\n"},
        NumberCase{"NoNumber", "abc,x12,#1,$3,\xE2\x82\xAC" "5\r\n"},
        NumberCase{"EmptyFields", ",,7,\r\n,\r\n\r\n   ,8\r\n"},
        NumberCase{"QuotedItems", "\"7\",\"-2.5E1\",\"\",  \"3\"x ,\"&H10\"\r\n"},
        NumberCase{"LineEnds", "1\r2\n3\r\n4\n\r5"},
        NumberCase{"NoFinalLineEnd", "1,2.5E"},
        NumberCase{"Utf8LettersEndTheNumber", "12\xC3\xA9" "5,-3.5\xC2\xA0kg,\xC3\xA9" "7,&\xC3\xBF\r\n"},
        NumberCase{"Latin1LettersEndTheNumber", "12\xE9" "5,-3.5\xA0kg,\xE9" "7,&\xFF,1\xB5" "2\r\n"},
        NumberCase{"ByteOrderMarkBeforeTheFirstItem", "\xEF\xBB\xBF" "12,3\r\n"},
        NumberCase{"ZeroWidthNoBreakSpaceBeginningAnItem", "1,\xEF\xBB\xBF" "7,\xEF\xBB\xBF\xEF\xBB\xBF" "8\r\n"},
        NumberCase{"ControlBytes", QByteArray("1\0" "2,\x01" "3,4\x7F,\f5,6\v", 15) + "\r\n"},
        NumberCase{"ChartRows", "\"# demo data, not for flight\"\r\n  11,  2500.00,   -40.0, 1.234E-02\r\n"
                                "12,2600,-35.5,0.0125\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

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

// The file's encoding is looked at only when an item holds a byte beyond
// ASCII, and then it is the whole file's, before and after that item.
TEST(ChannelTest, EncodingIsTheWholeFilesWhateverItemFirstNeedsIt) {
  ScratchDir dir;
  Channel ch;
  ch.open(dir.write("latin1.qtz", "\"LFPG\",\"Z\xC3\xBCrich\",\"EGLL\",\"\xFC\"\r\n"));
  EXPECT_EQ(readAll(ch), QStringList({"LFPG", QString::fromLatin1("Z\xC3\xBCrich"), "EGLL", QString::fromLatin1("\xFC")}));
  ch.open(dir.write("utf8.qtz", "\"LFPG\",\"Z\xC3\xBCrich\",EGLL\r\n"));
  EXPECT_EQ(readAll(ch), QStringList({"LFPG", QString::fromUtf8("Z\xC3\xBCrich"), "EGLL"}));
  // A file opened after a Latin-1 one is looked at afresh.
  ch.open(dir.write("latin1.qtz", "\"\xFC\""));
  EXPECT_EQ(readAll(ch), QStringList({QString::fromLatin1("\xFC")}));
  ch.open(dir.write("utf8.qtz", "\"\xC3\xBC\""));
  EXPECT_EQ(readAll(ch), QStringList({QString::fromUtf8("\xC3\xBC")}));
}

// A UTF-8 file cut inside a character (of two, three or four bytes, after
// one or more of them) is still UTF-8: the items before the cut keep their
// characters, and the channel says where the file broke off. A Latin-1 file
// whose last byte happens to be a lead byte is Latin-1 when a byte before it
// is no UTF-8, and an ASCII file ending in a lone lead byte was cut.
TEST(ChannelTest, AUtf8FileCutInsideACharacterIsReadAsUtf8AndSaysSo) {
  ScratchDir dir;
  Channel ch;
  const QByteArray before = "\"Zo\xC3\xAB\",\"Fl\xC3\xBCge\",\"";
  for (const QByteArray& character : {QByteArray("\xC3\xBC"), QByteArray("\xE2\x82\xAC"), QByteArray("\xF0\x9F\x9B\xAB")}) {
    for (qsizetype kept = 1; kept < character.size(); ++kept) {
      SCOPED_TRACE(std::to_string(character.size()) + " bytes, " + std::to_string(kept) + " kept");
      ch.open(dir.write("cut.qtz", before + character.left(kept)));
      EXPECT_EQ(ch.readItem(), QString::fromUtf8("Zo\xC3\xAB"));
      EXPECT_EQ(ch.readItem(), QString::fromUtf8("Fl\xC3\xBCge"));
      (void)ch.readItem();
      EXPECT_TRUE(ch.lastItemUnclosed());
      EXPECT_TRUE(ch.endsInsideCharacter());
    }
    ch.open(dir.write("whole.qtz", before + character + "\""));
    EXPECT_FALSE(ch.endsInsideCharacter());
    EXPECT_EQ(readAll(ch).last(), QString::fromUtf8(character));
  }
  ch.open(dir.write("latin1.qtz", "\"Z\xFCrich\",\"\xC3"));
  EXPECT_FALSE(ch.endsInsideCharacter());
  EXPECT_EQ(ch.readItem(), QString::fromLatin1("Z\xFCrich"));
  ch.open(dir.write("ascii.qtz", "\"Zurich\",\"\xC3"));
  EXPECT_TRUE(ch.endsInsideCharacter());
  EXPECT_EQ(ch.readItem(), "Zurich");
}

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
      {"a pipe, refused without waiting for a writer", dir.file("sub/pipe.qtz"), 75},
      {"a device", QStringLiteral("/dev/null"), 75},
      {"a link to nothing", dir.file("sub/dangling.qtz"), kErrFileNotFound},
      {"empty name", QString(), kErrBadFileNumber},
  };
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("sub/pipe.qtz")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(dir.file("sub/none.qtz"), dir.file("sub/dangling.qtz")));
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

TEST(ChannelTest, OpensALinkToAFileAndAnEmptyFile) {
  ScratchDir dir;
  dir.write("sub/there.qtz", "\"x\",2\r\n");
  ASSERT_TRUE(QFile::link(dir.file("sub/there.qtz"), dir.file("link.qtz")));
  Channel ch;
  ch.open(dir.file("link.qtz"));
  EXPECT_EQ(ch.readItem(), "x");
  EXPECT_EQ(ch.readNumber(), 2);
  EXPECT_TRUE(ch.atEnd());
  ch.open(dir.write("empty.qtz", ""));
  EXPECT_TRUE(ch.isOpen());
  EXPECT_TRUE(ch.atEnd());
  EXPECT_EQ(errorOf([&] { ch.readItem(); }), kErrPastEnd);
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

// A quote its line never closes is told apart: the file was cut inside the
// item, or the line is damaged; the items before and after it are whole.
TEST(ChannelTest, TellsAnItemWhoseQuoteIsNeverClosed) {
  ScratchDir dir;
  Channel ch;
  ch.open(dir.write("cut.qtz", "\"whole\",\"open\r\n\"next\",\"dispatch@exa"));
  const std::pair<QString, bool> expected[] = {{"whole", false}, {"open", true}, {"next", false}, {"dispatch@exa", true}};
  for (const auto& [text, unclosed] : expected) {
    EXPECT_EQ(ch.readItem(), text);
    EXPECT_EQ(ch.lastItemUnclosed(), unclosed) << text.toStdString();
  }
}
