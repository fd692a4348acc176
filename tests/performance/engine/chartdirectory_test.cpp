// Chart directory: file-name rule, step count, curve families, matching of a
// record to a result row, reading of the file.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "chartfixtures.h"
#include "performance/engine/chartdirectory.h"

using namespace xev;
using enginetest::fixtureDir;

namespace {

struct DirNameCase {
  const char* name;
  bool haveACInfo;
  int currentAC;
  const char* type;
  const char* expected;
};

class DirectoryFileName : public ::testing::TestWithParam<DirNameCase> {};

TEST_P(DirectoryFileName, FollowsTheAircraftList) {
  const DirNameCase& c = GetParam();
  EXPECT_EQ(chartDirectoryFileName(c.haveACInfo, c.currentAC, QString::fromUtf8(c.type)),
            QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rule, DirectoryFileName,
    ::testing::Values(DirNameCase{"ListGivesType", true, 2, "XJ100", "XEVCharts_XJ100.qtz"},
                      DirNameCase{"ListGivesTypeForFirst", true, 0, "XT200", "XEVCharts_XT200.qtz"},
                      DirNameCase{"NoListFirstAircraft", false, 0, "XJ100", "XEVCharts.qtz"},
                      DirNameCase{"NoListThirdAircraft", false, 3, "XJ100", "XEVCharts_3.qtz"}),
    [](const auto& info) { return std::string(info.param.name); });

std::array<QString, kChartAxisCount> axes(std::initializer_list<const char*> named) {
  std::array<QString, kChartAxisCount> a;
  a.fill(noAxisName());
  std::size_t i = 0;
  for (const char* n : named) a[i++] = QString::fromUtf8(n);
  return a;
}

struct StepCase {
  const char* name;
  const char* dirRef;
  std::array<QString, kChartAxisCount> axes;
  double expected;
};

class StepCount : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepCount, ComesFromTheFieldOrTheLastNamedAxis) {
  ChartDirRecord r;
  r.DirRef = QString::fromUtf8(GetParam().dirRef);
  r.DirParam = GetParam().axes;
  EXPECT_EQ(r.stepCount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, StepCount,
    ::testing::Values(
        StepCase{"GivenCount", "2", axes({"A", "B", "C", "D"}), 2},
        StepCase{"ZeroFourAxes", "0", axes({"A", "B", "C", "D"}), 3},
        StepCase{"ZeroTwoAxes", "0", axes({"A", "B"}), 1},
        StepCase{"ZeroEightAxes", "0", axes({"A", "B", "C", "D", "E", "F", "G", "H"}), 7},
        StepCase{"ZeroOneAxis", "0", axes({"A"}), 0},
        StepCase{"ZeroGapCountsLastNamed", "0",
                 [] {
                   auto a = axes({"A", "B"});
                   a[4] = QStringLiteral("E");
                   return a;
                 }(),
                 4},
        StepCase{"EmptyFieldIsZero", "", axes({"A", "B", "C"}), 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct FamilyCase {
  const char* name;
  const char* text;
  const char* major;
  const char* minor;
};

class Families : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(Families, AreReadFromTheDeclaration) {
  const CurveFamilies f = parseCurveFamilies(QString::fromUtf8(GetParam().text));
  EXPECT_EQ(f.majorName, QString::fromUtf8(GetParam().major));
  EXPECT_EQ(f.minorName, QString::fromUtf8(GetParam().minor));
}

INSTANTIATE_TEST_SUITE_P(
    Rule, Families,
    ::testing::Values(FamilyCase{"Empty", "", "", ""},
                      FamilyCase{"MajorOnly", "[Gross Weight]", "Gross Weight", ""},
                      FamilyCase{"MajorAndMinor", "[Gross Weight]{OAT Celsius}", "Gross Weight", "OAT Celsius"},
                      FamilyCase{"MinorMustFollowAtOnce", "[Gross Weight] {OAT Celsius}", "Gross Weight", ""},
                      FamilyCase{"UnclosedMajor", "[Gross Weight", "Gross Weight", ""},
                      FamilyCase{"UnclosedMinor", "[W]{OAT", "W", "OAT"},
                      FamilyCase{"NotBracketed", "Gross Weight", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

ChartDirRecord recordFor(const char* name, const char* ac, int segment, int rwy, int flap, int ice) {
  ChartDirRecord r;
  r.DirChartName = QString::fromUtf8(name);
  r.DirACId = QString::fromUtf8(ac);
  r.DirSegment = segment;
  r.DirRwyCond = rwy;
  r.DirFlap = flap;
  r.DirIce = ice;
  return r;
}

struct MatchCase {
  const char* name;
  ChartDirRecord record;
  const char* row;
  ChartConfiguration config;
  bool expected;
};

ChartConfiguration config(int segment, const char* flap, int rwy = 0, int ice = 0,
                          const char* type = "GIII") {
  return ChartConfiguration{QString::fromUtf8(type), segment, rwy, ice, QString::fromUtf8(flap)};
}

class RecordMatching : public ::testing::TestWithParam<MatchCase> {};

TEST_P(RecordMatching, NeedsEveryField) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(recordMatchesRow(c.record, QString::fromUtf8(c.row), c.config), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordMatching,
    ::testing::Values(
        MatchCase{"AllEqual", recordFor("T/O Distance", "GIII", 0, 0, 20, 0), "T/O Distance", config(0, "20"), true},
        MatchCase{"NameCaseMatters", recordFor("T/O Distance", "GIII", 0, 0, 20, 0), "T/O distance", config(0, "20"), false},
        MatchCase{"OtherAircraft", recordFor("T/O Distance", "GIIB", 0, 0, 20, 0), "T/O Distance", config(0, "20"), false},
        MatchCase{"AnySegmentInTakeoff", recordFor("Vref", "GIII", 3, 0, 20, 0), "Vref", config(0, "20"), true},
        MatchCase{"AnySegmentInLanding", recordFor("Vref", "GIII", 3, 0, 20, 0), "Vref", config(2, "20"), true},
        MatchCase{"LandingOnlyInLanding", recordFor("Vref", "GIII", 2, 0, 20, 0), "Vref", config(2, "20"), true},
        MatchCase{"LandingNotInTakeoff", recordFor("Vref", "GIII", 2, 0, 20, 0), "Vref", config(0, "20"), false},
        MatchCase{"LandingNotInFlight", recordFor("Vref", "GIII", 2, 0, 20, 0), "Vref", config(1, "20"), false},
        MatchCase{"RunwayCondition", recordFor("T/O Distance", "GIII", 0, 1, 20, 0), "T/O Distance", config(0, "20", 0), false},
        MatchCase{"IceOption", recordFor("T/O Distance", "GIII", 0, 0, 20, 1), "T/O Distance", config(0, "20", 0, 0), false},
        MatchCase{"IceOptionEqual", recordFor("T/O Distance", "GIII", 0, 0, 20, 1), "T/O Distance", config(0, "20", 0, 1), true},
        MatchCase{"FlapWithDecimals", recordFor("T/O Distance", "GIII", 0, 0, 20, 0), "T/O Distance", config(0, "20.0"), true},
        MatchCase{"OtherFlap", recordFor("T/O Distance", "GIII", 0, 0, 20, 0), "T/O Distance", config(0, "10"), false},
        // A flap text beyond any number matches no record; an empty one is flap 0.
        MatchCase{"FlapBeyondAnyNumber", recordFor("T/O Distance", "GIII", 0, 0, 0, 0), "T/O Distance", config(0, "1E400"), false},
        MatchCase{"EmptyFlapIsZero", recordFor("T/O Distance", "GIII", 0, 0, 0, 0), "T/O Distance", config(0, ""), true}),
    [](const auto& info) { return std::string(info.param.name); });

class DirectoryFile : public ::testing::Test {
 protected:
  void SetUp() override { enginetest::useFolder(files, fixtureDir()); }
  DataFiles files;
};

TEST_F(DirectoryFile, ReadsEveryRecordPastTheComment) {
  const ChartDirectory dir = readChartDirectory(files, QStringLiteral("XEVCharts_FIX.qtz"));
  ASSERT_TRUE(dir.found);
  EXPECT_FALSE(dir.damaged);
  ASSERT_EQ(dir.records.size(), 8u);
  const ChartDirRecord& land = dir.records[2];
  EXPECT_EQ(land.DirChartNo, "3");
  EXPECT_EQ(land.DirACId, "FIX");
  EXPECT_EQ(land.DirChartName, "Landing Distance");
  EXPECT_EQ(land.DirParam[2], "Landing Weight");
  EXPECT_EQ(land.DirParam[7], "<none>");
  EXPECT_EQ(land.DirText, "FT");
  EXPECT_EQ(land.families().majorName, "Landing Weight");
  EXPECT_EQ(land.families().minorName, "OAT Celsius");
  EXPECT_EQ(land.DirSegment, 2);
  EXPECT_EQ(land.DirFlap, 30);
  EXPECT_EQ(land.stepCount(), 3);  // "0": axes 1 to 4 named
  EXPECT_EQ(dir.records[7].chartNum(), 12);
}

TEST_F(DirectoryFile, RowLookupTakesTheFirstMatchAndTheBuilderAll) {
  const ChartDirectory dir = readChartDirectory(files, QStringLiteral("XEVCharts_FIX.qtz"));
  const ChartConfiguration takeoff20{QStringLiteral("FIX"), 0, 0, 0, QStringLiteral("20")};
  const ChartDirRecord* first = dir.firstMatch(QStringLiteral("T/O Distance"), takeoff20);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->chartNum(), 1);
  const auto all = dir.allMatches(QStringLiteral("T/O Distance"), takeoff20);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->chartNum(), 12);
  EXPECT_EQ(dir.firstMatch(QStringLiteral("Accel-Go"), takeoff20), nullptr);
}

TEST_F(DirectoryFile, MissingFileGivesNoRecord) {
  const ChartDirectory dir = readChartDirectory(files, QStringLiteral("XEVCharts_NONE.qtz"));
  EXPECT_FALSE(dir.found);
  EXPECT_TRUE(dir.records.empty());
}

TEST(DirectoryDamage, RecordCutShortKeepsTheRecordsBeforeIt) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  QFile f(tmp.filePath(QStringLiteral("XEVCharts.qtz")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\"# Test directory, the second record cut short\"\r\n"
          "\"0x00000000\",\"0x0000\",\"1\",\"T\",\"Vr\",\"1\",\"Gross Weight\",\"Pressure Altitude\","
          "\"<none>\",\"<none>\",\"<none>\",\"<none>\",\"<none>\",\"<none>\",\"KTS\",\"\",0,0,15,0\r\n"
          "\"0x00000000\",\"0x0000\",\"2\",\"T\",\"V2\",\"1\",\"Gross Weight\"\r\n");
  f.close();
  DataFiles files;
  enginetest::useFolder(files, tmp.path());
  const ChartDirectory dir = readChartDirectory(files, QStringLiteral("XEVCharts.qtz"));
  EXPECT_TRUE(dir.found);
  EXPECT_TRUE(dir.damaged);
  ASSERT_EQ(dir.records.size(), 1u);
  EXPECT_EQ(dir.records[0].DirChartName, "Vr");
}

TEST_F(DirectoryFile, AircraftHasChartsByEitherName) {
  EXPECT_TRUE(aircraftHasCharts(fixtureDir(), QStringLiteral("FIX")));
  EXPECT_FALSE(aircraftHasCharts(fixtureDir(), QStringLiteral("NONE")));
}

}  // namespace
