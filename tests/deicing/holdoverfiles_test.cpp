// The holdover data files as the readers take them: brand lists, the season
// file and the tables, with damaged records and missing files; the table key
// the inputs name; the band that holds the temperature; season expiry and
// the region rule.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "deicing/holdoverfiles.h"
#include "deicing/holdoverlookup.h"

namespace xev {
namespace {

// Builds a temporary folder with data/HOT and points every folder, and the aircraft type, at fixed
// values, so the readers see only what a test writes.
class HoldoverFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(dir.filePath("data/HOT"));
    files.folders.programFolder = dir.path();
    files.folders.DataFolder = dir.filePath("data");
    files.folders.ACFolder = dir.filePath("data");
    files.currentAircraftType = [] { return QStringLiteral("XJ100"); };
  }
  void write(const QString& name, const QByteArray& body) {
    QFile f(dir.filePath("data/HOT/" + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Every file starts with a quoted comment line and CRLF endings; an empty body leaves a file
    // of comments only.
    f.write("\"# test data\"\r\n" + body);
  }
  QTemporaryDir dir;
  DataFiles files;
};

TEST_F(HoldoverFolder, BrandListKeepsFileOrderAndTakesTheCodeAsItemData) {
  // Each record is two quoted hex fields, then the type, the name and a bare code. The list keeps
  // file order, so Zeta comes before Alpha.
  write("Type_2.qtz",
        "\"0x00000000\",\"0x0000\",\"Type 2\",\"Zeta Fluid\",12\r\n"
        "\"0x00000000\",\"0x0000\",\"Type 2\",\"Alpha Fluid\",7\r\n");
  const auto read = readFluidBrands(files, "Type_2");
  ASSERT_TRUE(read.found);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[0].name, "Zeta Fluid");
  EXPECT_EQ(read.records[0].code, 12);
  // Codes are zero-padded to three digits for the table key: 12 gives "012".
  EXPECT_EQ(brandCodeText(read.records[0].code), "012");
  EXPECT_EQ(read.records[1].name, "Alpha Fluid");
  EXPECT_EQ(read.skipped, 0);
  // The reader does not leave channel 18 open once it has read the list.
  EXPECT_FALSE(files.channel(18).isOpen());
}

TEST_F(HoldoverFolder, DamagedBrandRecordsAreSkippedAndTheOthersKept) {
  write("Type_4.qtz",
        "\"0x00000000\",\"0x0000\",\"Type 4\",\"Good One\",31\r\n"
        "\"0x00000000\",\"0x0000\",\"Type 4\",\"No Code\"\r\n"          // a field short
        "\"0x00000000\",\"0x0000\",\"Type 4\",\"Word Code\",abc\r\n"    // code is no number
        "\"0x00000000\",\"0x0000\",\"Type 4\",\"Too Big\",1234\r\n"     // no three-digit key part
        "\"0x00000000\",\"0x0000\",\"Type 4\",\"Extra\",5,6\r\n"        // a field too many
        "\r\n"
        "\"0x00000000\",\"0x0000\",\"Type 4\",\"Good Two\",0\r\n");
  const auto read = readFluidBrands(files, "Type_4");
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[0].name, "Good One");
  EXPECT_EQ(read.records[1].name, "Good Two");
  EXPECT_EQ(brandCodeText(read.records[1].code), "000");
  // A short row, a word for the code, a four-digit code and an extra field make four skipped
  // records; the blank line is not counted.
  EXPECT_EQ(read.skipped, 4);
}

TEST_F(HoldoverFolder, AMissingFileIsReportedByNameAndFolder) {
  const auto read = readHoldoverTable(files, "2-015-100-03");
  EXPECT_FALSE(read.found);
  EXPECT_TRUE(read.records.empty());
  // The message names the key with .qtz and the data/HOT folder it looked in.
  EXPECT_EQ(missingHoldoverFileMessage(read),
            "The holdover data file 2-015-100-03.qtz was not found in " + dir.filePath("data/HOT") + ".");
}

TEST_F(HoldoverFolder, SeasonFileLastRecordDecides) {
  // Records are first year, second year and region. The two-digit year 26 makes the middle record
  // damaged, and the last readable record sets the season and region.
  write("3-000-000-00.qtz",
        "\"0x00000000\",\"0x0000\",2025,2026,\"Canada\"\r\n"
        "\"0x00000000\",\"0x0000\",26,2027,\"Damaged\"\r\n"
        "\"0x00000000\",\"0x0000\",2026,2027,\"United States FAA\"\r\n");
  const auto read = readHoldoverSeason(files, kHoldoverSeasonFile);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.skipped, 1);
  EXPECT_EQ(read.records.back().region, "United States FAA");
  EXPECT_EQ(seasonPeriodText(read.records.back()), "Winter 2026 - 2027");
}

TEST_F(HoldoverFolder, TableRowsNeedBareBoundsAndTimesOfHoursAndMinutes) {
  // Rows are a bare upper and lower bound, then quoted low and high times. A quoted bound, a time
  // that is not h:mm, or a missing field each skip the row: 2 kept, 4 skipped.
  write("1C-000-100-00.qtz",
        "\"0x00000000\",\"0x0000\",100,-3,\"0:20\",\"2:40\"\r\n"
        "\"0x00000000\",\"0x0000\",\"-3\",-6,\"0:10\",\"0:20\"\r\n"     // a bound stored as text
        "\"0x00000000\",\"0x0000\",-3,\"-6\",\"0:10\",\"0:20\"\r\n"
        "\"0x00000000\",\"0x0000\",-6,-10,\"ten\",\"0:20\"\r\n"         // a time that is no time
        "\"0x00000000\",\"0x0000\",-6,-10,\"0:05\"\r\n"                 // a field short
        "\"0x00000000\",\"0x0000\",-6,-10,\"0:05\",\"0:09\"\r\n");
  const auto read = readHoldoverTable(files, "1C-000-100-00");
  ASSERT_TRUE(read.found);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.skipped, 4);
  EXPECT_EQ(read.records[0].lowTime, "0:20");
  EXPECT_EQ(read.records[1].upper, -6);
  EXPECT_EQ(read.records[1].lower, -10);
  EXPECT_EQ(read.records[1].highTime, "0:09");
}

// A file cut just before the closing quote of its last time still has
// every field, each a time: the row is damaged all the same (where the cut
// fell is not known), never a band.
TEST_F(HoldoverFolder, ARowCutBeforeItsLastQuoteIsDamaged) {
  write("1-000-100-00.qtz",
        "\"0x00000000\",\"0x0000\",100,-3,\"0:45\",\"0:45\"\r\n"
        "\"0x00000000\",\"0x0000\",-3,-6,\"0:34\",\"0:34");
  const auto read = readHoldoverTable(files, "1-000-100-00");
  ASSERT_TRUE(read.found);
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.skipped, 1);
  EXPECT_EQ(read.records[0].highTime, "0:45");
}

// A file holding only its comment line counts as found, with no records and nothing skipped.
TEST_F(HoldoverFolder, FilesOfCommentsOnlyHoldNoRecords) {
  write("4-012-100-03.qtz", "");
  const auto read = readHoldoverTable(files, "4-012-100-03");
  EXPECT_TRUE(read.found);
  EXPECT_TRUE(read.records.empty());
  EXPECT_EQ(read.skipped, 0);
}

struct KeyCase {
  const char* name;
  HoldoverKeyParts parts;
  int condition;
  const char* key;
};

class HoldoverKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(HoldoverKeyTest, JoinsTheKeyParts) {
  EXPECT_EQ(HoldoverKey(GetParam().parts, GetParam().condition), GetParam().key);
}

// Keys are type-brand-mix-condition, with the condition two-digit padded in place of the intensity
// part. For snow (condition 2), types 1, 1C and 3 append the intensity: "3-007-050-02-02". Types 2
// and 4 drop it. Under other conditions (0, 3, 6) it is dropped for every type.
const KeyCase kKeys[] = {
    {"TypeThreeSnowHasIntensity", {"3", "007", "050", "02"}, 2, "3-007-050-02-02"},
    {"TypeTwoSnowHasNone", {"2", "007", "050", "02"}, 2, "2-007-050-02"},
    {"TypeFourSnowHasNone", {"4", "012", "100", "01"}, 2, "4-012-100-02"},
    {"TypeOneSnowHasIntensity", {"1", "000", "100", "00"}, 2, "1-000-100-02-00"},
    {"CompositeSnowHasIntensity", {"1C", "000", "075", "01"}, 2, "1C-000-075-02-01"},
    {"CompositeActiveFrost", {"1C", "000", "100", "03"}, 0, "1C-000-100-00"},
    {"TypeThreeDrizzleHasNone", {"3", "007", "100", "02"}, 3, "3-007-100-03"},
    {"FreezingDrizzle", {"2", "015", "100", ""}, 3, "2-015-100-03"},
    {"RainOnColdWing", {"4", "031", "075", "00"}, 6, "4-031-075-06"},
};
INSTANTIATE_TEST_SUITE_P(Keys, HoldoverKeyTest, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

struct BandCase {
  const char* name;
  double oat;
  const char* low;  // "" for no band
};

class BandEdges : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandEdges, LowerBoundIsInTheBandUpperIsNot) {
  // Band one spans 100 down to -3, band two -3 down to -6.
  const std::vector<HoldoverTableRow> rows = {{100, -3, "0:35", "1:15"}, {-3, -6, "0:20", "0:45"}};
  const auto band = findHoldoverBand(rows, GetParam().oat);
  if (*GetParam().low == 0) {
    EXPECT_FALSE(band.has_value());
  } else {
    ASSERT_TRUE(band.has_value());
    EXPECT_EQ(band->lowTime, GetParam().low);
  }
}

// A band holds lower <= OAT < upper: -3 lies in the first row and not the second (where -3 is the
// upper bound), -6 in the second, -6.5 in none, and 100 in none because it is the first row's
// upper bound.
const BandCase kBands[] = {
    {"Warm", 5, "0:35"},           {"MinusThreeIsFirstRow", -3, "0:35"},
    {"JustBelowMinusThree", -3.1, "0:20"}, {"MinusSixIsSecondRow", -6, "0:20"},
    {"BelowEveryBand", -6.5, ""},  {"UpperBoundOfFirstRow", 100, ""},
};
INSTANTIATE_TEST_SUITE_P(Bands, BandEdges, ::testing::ValuesIn(kBands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HoldoverBand, OverlappingBandsGiveTheLaterRow) {
  const std::vector<HoldoverTableRow> rows = {
      {100, -10, "0:30", "1:00"}, {0, -5, "0:20", "0:40"}, {100, 50, "9:00", "9:00"}};
  // -2 lies in both the first row (100 to -10) and the second (0 to -5); the later row wins,
  // giving 0:40. -7 is only in the first row. An empty table gives no band.
  EXPECT_EQ(findHoldoverBand(rows, -2)->highTime, "0:40");
  EXPECT_EQ(findHoldoverBand(rows, -7)->highTime, "1:00");
  EXPECT_FALSE(findHoldoverBand({}, 0).has_value());
}

TEST(HoldoverSeason, ValidThroughTheLastDayOfSeptember) {
  // The second year's data is valid through 30 September of that year; any date from 1 October on
  // has expired, and dates before it have not.
  EXPECT_FALSE(seasonExpired(QDate(2027, 9, 30), 2027));
  EXPECT_TRUE(seasonExpired(QDate(2027, 10, 1), 2027));
  EXPECT_TRUE(seasonExpired(QDate(2028, 1, 1), 2027));
  EXPECT_FALSE(seasonExpired(QDate(2026, 12, 14), 2027));
}

TEST(HoldoverRegion, OnlyTheFirstThirteenCharactersCount) {
  // Gives 0 only when the first 13 characters are exactly "United States", case and leading space
  // included; anything shorter, an empty text or another region gives 1.
  const std::pair<const char*, int> cases[] = {
      {"United States", 0},        {"United States FAA winter data", 0}, {"United StatesX", 0},
      {"UNITED STATES", 1},        {" United States", 1},                {"United State", 1},
      {"Region", 1},               {"", 1},                              {"Canada (TC)", 1},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(dataRegionCode(text), code) << text;
}

}  // namespace
}  // namespace xev
