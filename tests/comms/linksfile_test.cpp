// The links file: what Save writes (seven lines, slots 0 to 6 in order, the
// record format of every data file), what the library reads back, and damaged
// files, which cost their bad lines alone.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "comms/linksfile.h"
#include "datafiles/channel.h"
#include "platform/qstring_print.h"
#include "platform/vberror.h"

using namespace xev;

namespace {

class LinksFile : public ::testing::Test {
 protected:
  QString path() const { return dir.filePath("Links.qtz"); }
  void writeRaw(const QByteArray& bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  LinksFileRead read() { return readLinksFile(ch, path()); }

  QTemporaryDir dir;
  Channel ch;
};

TEST_F(LinksFile, WritesSevenRecordsInSlotOrder) {
  UserLinks links;
  links[0] = {"Company", "https://ops.example.com/"};
  links[3] = {"No address", ""};
  writeLinksFile(path(), links);
  QFile f(path());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_EQ(lines.size(), 8);  // seven lines, each ended
  EXPECT_TRUE(lines[7].isEmpty());
  EXPECT_EQ(lines[0].trimmed(), R"("0x00000000","0x0000",0,"Company","https://ops.example.com/")");
  EXPECT_EQ(lines[1].trimmed(), R"("0x00000000","0x0000",1,"","")");
  EXPECT_EQ(lines[3].trimmed(), R"("0x00000000","0x0000",3,"No address","")");
  EXPECT_EQ(lines[6].trimmed(), R"("0x00000000","0x0000",6,"","")");
}

TEST_F(LinksFile, RoundTrip) {
  UserLinks links;
  for (int k = 0; k < kUserLinkCount; ++k)
    links[std::size_t(k)] = {QStringLiteral("Link, %1").arg(k), QStringLiteral("https://x.example/%1?a=b&c=d").arg(k)};
  links[5] = {};  // a free slot
  writeLinksFile(path(), links);
  const LinksFileRead r = read();
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.skipped, 0);
  for (int k = 0; k < kUserLinkCount; ++k) {
    ASSERT_TRUE(r.links[std::size_t(k)].has_value()) << k;
    EXPECT_EQ(*r.links[std::size_t(k)], links[std::size_t(k)]) << k;
  }
  EXPECT_FALSE(ch.isOpen());
}

TEST_F(LinksFile, MissingFileReadsAsNoLinks) {
  const LinksFileRead r = read();
  EXPECT_FALSE(r.found);
  for (const auto& link : r.links) EXPECT_FALSE(link.has_value());
}

// A line with a slot outside 0..6, missing fields or a comment is skipped;
// the lines after it are read as they stand.
TEST_F(LinksFile, DamagedLinesAreSkippedAlone) {
  writeRaw("\"# demo links, not for flight\"\r\n"
           "\"0x00000000\",\"0x0000\",0,\"Ops\",\"https://ops.example.com\"\r\n"
           "\"0x00000000\",\"0x0000\",9,\"Nine\",\"https://nine.example.com\"\r\n"
           "\"0x00000000\",\"0x0000\",-1,\"Minus\",\"https://minus.example.com\"\r\n"
           "\"0x00000000\",\"0x0000\",2,\"Short\"\r\n"
           "\"0x00000000\",\"0x0000\",x,\"Letter\",\"https://x.example.com\"\r\n"
           "\r\n"
           "\"0x00000000\",\"0x0000\",4,\"Wx\",\"https://wx.example.com\"\r\n");
  const LinksFileRead r = read();
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.skipped, 5);  // the blank line is no record at all
  EXPECT_EQ(r.damage, "4 of its lines are no link");  // the comment is none of them
  ASSERT_TRUE(r.links[0].has_value());
  EXPECT_EQ(r.links[0]->caption, "Ops");
  ASSERT_TRUE(r.links[4].has_value());
  EXPECT_EQ(*r.links[4], (UserLink{"Wx", "https://wx.example.com"}));
  for (int k : {1, 2, 3, 5, 6}) EXPECT_FALSE(r.links[std::size_t(k)].has_value()) << k;
}

// A file of no link record is damaged, and so is one whose last link is
// cut inside its address: that link is not taken.
TEST_F(LinksFile, AnEmptyOrCutFileIsDamaged) {
  writeRaw("");
  EXPECT_EQ(read().damage, "it holds no link");
  writeRaw("\"# demo links, not for flight\"\r\n");
  EXPECT_EQ(read().damage, "it holds no link");
  writeRaw("\"0x00000000\",\"0x0000\",0,\"Ops\",\"https://ops.example.com\"\r\n"
           "\"0x00000000\",\"0x0000\",1,\"Wx\",\"https://wx.exa");
  const LinksFileRead r = read();
  EXPECT_EQ(r.damage, "a link is cut short");
  EXPECT_TRUE(r.links[0].has_value());
  EXPECT_FALSE(r.links[1].has_value());
  writeRaw("\"0x00000000\",\"0x0000\",0,\"Ops\",\"https://ops.example.com\"\r\n");
  EXPECT_TRUE(read().damage.isEmpty());
}

// A failed write is reported to the caller and leaves the old file whole.
TEST_F(LinksFile, FailedWriteKeepsTheOldFile) {
  UserLinks links;
  links[0] = {"Ops", "https://ops.example.com"};
  writeLinksFile(path(), links);
  EXPECT_THROW(writeLinksFile(dir.filePath("missing/Links.qtz"), links), VbError);
  EXPECT_EQ(read().links[0]->caption, "Ops");
}

}  // namespace
