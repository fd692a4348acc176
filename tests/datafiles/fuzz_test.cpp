// Damaged and arbitrary files: whatever bytes a data file holds, reading it
// never crashes or hangs - every read moves on or fails past the end, and
// atEnd agrees with that failure. Seeds are fixed so a failure repeats.
#include <gtest/gtest.h>

#include <random>

#include "datafiles/datafiles.h"
#include "datafiles_fixture.h"
#include "platform/vberror.h"

using namespace xev;
using dftest::ScratchDir;

namespace {

constexpr int kCasesPerSeed = 150;
constexpr int kMaxFileBytes = 3000;
// As long as a line of the largest data file a channel opens can be.
constexpr qsizetype kLongLineBytes = kMaxDataFileBytes - 64;

// Bytes that matter to the reader come often; any other byte now and then.
QByteArray randomFile(std::mt19937& rng) {
  static const char kInteresting[] = {'"', ',', '\r', '\n', ' ', '\t', '#', '\0', 'a', '1', '.'};
  std::uniform_int_distribution<int> length(0, kMaxFileBytes);
  std::uniform_int_distribution<int> pick(0, sizeof kInteresting);
  std::uniform_int_distribution<int> anyByte(0, 255);
  QByteArray bytes(length(rng), '\0');
  for (char& b : bytes) {
    const int i = pick(rng);
    b = i < int(sizeof kInteresting) ? kInteresting[i] : char(anyByte(rng));
  }
  return bytes;
}

// Reads items from the channel's position to the end, checking that each
// read advances and that reading ends; returns the number of items.
qsizetype readToEnd(Channel& ch, qsizetype fileSize) {
  qsizetype items = 0;
  for (;;) {
    const std::int64_t before = ch.position();
    const bool endExpected = ch.atEnd();
    const int err = resumeNext([&] { ch.readItem(); });
    if (err == kErrPastEnd) {
      EXPECT_TRUE(endExpected) << "past end at " << before << " while atEnd was false";
      return items;
    }
    EXPECT_EQ(err, 0);
    EXPECT_FALSE(endExpected) << "an item at " << before << " while atEnd was true";
    EXPECT_GT(ch.position(), before) << "a read that did not move on";
    if (err != 0 || ch.position() <= before) return items;
    // Every item uses at least one byte, so this bounds the loop.
    if (++items > fileSize + 1) {
      ADD_FAILURE() << "more items than bytes";
      return items;
    }
  }
}

class FuzzTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(FuzzTest, ArbitraryBytesAreReadToTheEnd) {
  ScratchDir dir;
  std::mt19937 rng(GetParam());
  Channel ch;
  for (int c = 0; c < kCasesPerSeed; ++c) {
    const QByteArray bytes = randomFile(rng);
    ch.open(dir.write("fuzz.qtz", bytes));
    readToEnd(ch, bytes.size());
    // Any position a reader may seek to, including a step back.
    std::uniform_int_distribution<std::int64_t> anywhere(-1, bytes.size() + 1);
    ch.seek(anywhere(rng));
    ch.stepBack();
    readToEnd(ch, bytes.size());
    ch.seek(anywhere(rng));
    while (resumeNext([&] { ch.readLine(); }) == 0) {
    }
  }
}

TEST_P(FuzzTest, StripJunkOpensArbitraryFilesAndReadingEnds) {
  ScratchDir dir;
  DataFiles files;
  files.folders = {dir.path(), dir.path(), dir.path(), dir.path()};
  std::mt19937 rng(GetParam() + 1000);
  for (int c = 0; c < kCasesPerSeed; ++c) {
    QByteArray bytes = randomFile(rng);
    if (c % 3 == 0) bytes.prepend("# comment, \"quoted # comment\",#\r\n");
    dir.write("ACInfo.qtz", bytes);
    ASSERT_NO_THROW(files.StripJunk("ACInfo.qtz", 4));
    Channel& ch = files.channel(4);
    ASSERT_TRUE(ch.isOpen());
    ch.stepBack();
    readToEnd(ch, bytes.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FuzzTest, ::testing::Values(1u, 7u, 2026u, 424242u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

TEST(FuzzLongLineTest, LinesAsLongAsTheLargestFileAreReadWhole) {
  ScratchDir dir;
  struct Row {
    const char* name;
    QByteArray bytes;
    qsizetype firstItemLength;
  };
  const QByteArray run(kLongLineBytes, 'x');
  const Row rows[] = {
      {"unquoted", run + ",1\r\n", kLongLineBytes},
      {"unterminated quote", '"' + run, kLongLineBytes},
      {"comment", '#' + run + "\r\n\"0x00000000\",\"0x0000\"\r\n", kLongLineBytes + 1},
      {"blanks only", QByteArray(kLongLineBytes, ' '), -1},
  };
  for (const Row& r : rows) {
    const QString path = dir.write("long.qtz", r.bytes);
    Channel ch;
    ch.open(path);
    if (r.firstItemLength < 0) {
      EXPECT_TRUE(ch.atEnd()) << r.name;
    } else {
      EXPECT_EQ(ch.readItem().size(), r.firstItemLength) << r.name;
    }
    readToEnd(ch, r.bytes.size());
  }
  // The comment is skipped by the opener like any other.
  DataFiles files;
  files.folders = {dir.path(), dir.path(), dir.path(), dir.path()};
  dir.write("ACInfo.qtz", '#' + run + "\r\n\"0x00000000\",\"0x0000\",\"N1\"\r\n");
  files.StripJunk("ACInfo.qtz", 4);
  EXPECT_EQ(files.channel(4).readItem(), "0x0000");
  EXPECT_EQ(files.channel(4).readItem(), "N1");
}

}  // namespace
