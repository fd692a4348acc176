// The record-file reader's form for records of text fields (the weight-and-
// balance files): whole records handed on in file order, and a record cut
// short (by the end of the file, or by a last line that broke off inside a
// quoted field) never handed on, with the reading marked cut short.
#include <gtest/gtest.h>

#include "datafiles/datafiles.h"
#include "datafiles/recordfile.h"
#include "datafiles_fixture.h"

namespace {

using namespace xev;

constexpr int kAnyChannel = 6;

struct FieldRecordCase {
  const char* name;
  const char* bytes;
  int fields;
  QStringList records;  // each record's fields joined with "|"
  bool cutShort;
};

void PrintTo(const FieldRecordCase& c, std::ostream* os) { *os << c.name; }

class FieldRecords : public ::testing::TestWithParam<FieldRecordCase> {};

TEST_P(FieldRecords, AreHandedOnWholeOrNotAtAll) {
  dftest::ScratchDir dir;
  dir.write(QStringLiteral("XJ100_CG.qtz"), QByteArray(GetParam().bytes));
  DataFiles files;
  files.folders.ACFolder = dir.path();
  QStringList got;
  const RecordsRead read = readRecords(files, QStringLiteral("XJ100_CG.qtz"), kAnyChannel, GetParam().fields,
                                       [&](const QStringList& record) { got << record.join(QLatin1Char('|')); });
  EXPECT_TRUE(read.opened);
  EXPECT_EQ(read.path, dir.file(QStringLiteral("XJ100_CG.qtz")));
  EXPECT_EQ(got, GetParam().records);
  EXPECT_EQ(read.cutShort, GetParam().cutShort);
  EXPECT_FALSE(files.channel(kAnyChannel).isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Files, FieldRecords,
    ::testing::Values(
        FieldRecordCase{"Whole",
                        "\"# demo data\"\n\"0x00000000\",\"0x0000\",\"1\",\"10450\",\"287.4\"\n"
                        "\"0x00000000\",\"0x0000\",\"2\",\"12500\",\"290.1\"\n",
                        3, {"1|10450|287.4", "2|12500|290.1"}, false},
        FieldRecordCase{"CrLfLineEnds",
                        "\"# demo data\"\r\n\"0x00000000\",\"0x0000\",\"1\",\"10450\",\"287.4\"\r\n"
                        "\"0x00000000\",\"0x0000\",\"2\",\"12500\",\"290.1\"\r\n",
                        3, {"1|10450|287.4", "2|12500|290.1"}, false},
        FieldRecordCase{"LastLineBrokeOffInsideAQuote",
                        "\"# demo data\"\n\"0x00000000\",\"0x0000\",\"1\",\"10450\",\"287.4\"\n"
                        "\"0x00000000\",\"0x0000\",\"2\",\"12500\",\"29",
                        3, {"1|10450|287.4"}, true},
        FieldRecordCase{"LastRecordShortOfAField",
                        "\"# demo data\"\n\"0x00000000\",\"0x0000\",\"1\",\"10450\",\"287.4\"\n"
                        "\"0x00000000\",\"0x0000\",\"2\",\"12500\"\n",
                        3, {"1|10450|287.4"}, true},
        // A first record cut after its first field: no record after it is
        // read in its place, and the reading stops there, cut short.
        FieldRecordCase{"FirstRecordCutToOneField",
                        "\"# demo data\"\n\"0x00000000\"\n\"0x00000000\",\"0x0000\",\"2\",\"12500\",\"290.1\"\n", 3,
                        {}, true},
        FieldRecordCase{"FirstRecordCutToOneFieldAtTheEnd", "\"# demo data\"\n\"0x00000000\"", 3, {}, true},
        FieldRecordCase{"FirstRecordCutToOneFieldNoComment",
                        "\"0x00000000\"\r\n\"0x00000000\",\"0x0000\",\"2\",\"12500\",\"290.1\"\r\n", 3, {}, true},
        FieldRecordCase{"CommentsOnly", "\"# demo data\"\n\"# not for flight\"\n", 3, {}, false},
        FieldRecordCase{"Empty", "", 3, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldRecords, AMissingFileIsNotOpened) {
  dftest::ScratchDir dir;
  DataFiles files;
  files.folders.ACFolder = dir.path();
  int handed = 0;
  const RecordsRead read =
      readRecords(files, QStringLiteral("XJ100_CG.qtz"), kAnyChannel, 3, [&](const QStringList&) { ++handed; });
  EXPECT_FALSE(read.opened);
  EXPECT_FALSE(read.cutShort);
  EXPECT_EQ(handed, 0);
}

}  // namespace
