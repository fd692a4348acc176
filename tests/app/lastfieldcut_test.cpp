// A data file that ends in a bare number without the line end every record
// is written with may have been cut inside that number ("60000" cut to
// "600"): every reader of such a file calls it damaged at that record, never
// taking the shortened number. A file whose last field is quoted and whole,
// or whose last line ends, reads whole without its line end too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "datafiles/datafiles.h"
#include "deicing/holdoverfiles.h"
#include "performance/engine/chartdirectory.h"
#include "performance/engine/takeoffpath.h"
#include "risk/riskscoring.h"
#include "weightbalance/envelope.h"

namespace xev {
namespace {

class LastFieldCut : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("HOT");
    files.folders = {dir.path(), dir.path(), dir.path(), dir.path()};
    files.currentAircraftType = [] { return QStringLiteral("XJ100"); };
  }
  void write(const QString& name, const QByteArray& bytes) {
    QFile f(QDir(dir.path()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("\"# test data, not for flight\"\r\n" + bytes);
  }
  QTemporaryDir dir;
  DataFiles files;
};

const QString kCut = QStringLiteral("its last field may be cut: the file ends in it without a line end");

TEST_F(LastFieldCut, TheObstacleRangeFileAndTheChartDirectory) {
  const QByteArray ranges = "\"0x00000000\",\"0x0000\",15,435,8000,2035,60000\r\n"
                            "\"0x00000000\",\"0x0000\",65,1.2,1.3,1.35,600";
  write("XEV_ObsRange_XJ100.qtz", ranges);
  const ObstacleRange cut = readObstacleRange(files, "XEV_ObsRange_XJ100.qtz");
  EXPECT_TRUE(cut.damaged);
  EXPECT_EQ(cut.damage, "record 2: " + kCut);
  write("XEV_ObsRange_XJ100.qtz", ranges + "\r\n");
  EXPECT_FALSE(readObstacleRange(files, "XEV_ObsRange_XJ100.qtz").damaged);

  const QByteArray chart = "\"0x00000000\",\"0x0000\",\"1\",\"XJ100\",\"T/O Distance\",\"1\",\"Pressure Altitude\","
                           "\"OAT Celsius\",\"<none>\",\"<none>\",\"<none>\",\"<none>\",\"<none>\",\"<none>\",\"FT\",\"\",0,0,15,0";
  write("XEVCharts_XJ100.qtz", chart);
  const ChartDirectory dirCut = readChartDirectory(files, "XEVCharts_XJ100.qtz");
  EXPECT_FALSE(dirCut.usable());
  EXPECT_EQ(dirCut.damage, "record 1: " + kCut);
  write("XEVCharts_XJ100.qtz", chart + "\n");
  EXPECT_TRUE(readChartDirectory(files, "XEVCharts_XJ100.qtz").usable());
}

TEST_F(LastFieldCut, TheHoldoverFiles) {
  const QByteArray brands = "\"0x00000000\",\"0x0000\",\"Type 1\",\"Brand One\",1\r\n"
                            "\"0x00000000\",\"0x0000\",\"Type 1\",\"Brand Twelve\",1";
  write("HOT/Type_1.qtz", brands);
  const auto cut = readFluidBrands(files, "Type_1");
  EXPECT_EQ(cut.records.size(), 1u);
  EXPECT_EQ(cut.skippedWhy, QStringList{"record 2: " + kCut});
  write("HOT/Type_1.qtz", brands + "\r\n");
  EXPECT_EQ(readFluidBrands(files, "Type_1").skipped, 0);
}

// A computed line's range table C1.qtz, cut after its last points: no score.
TEST_F(LastFieldCut, TheRiskRangeTables) {
  RiskLineTable lines;
  lines[1].FRATCode = "C1";
  lines[1].FRATGroup = 1;
  lines[1].FRATFormula = "2:3";
  lines[2].FRATAnswer = "5";
  lines[3].FRATAnswer = "3";
  write("FRATResult.qtz", "\"0x00000000\",\"0x0000\",0,99,\"Approved\",\"ops@example.com\"\r\n");
  const QByteArray ranges = "\"0x00000000\",\"0x0000\",-99,0,10\r\n\"0x00000000\",\"0x0000\",1,99,5";
  write("C1.qtz", ranges);
  const RiskScoreResult cut = scoreRisk(lines, 3, files, "FRAT");
  EXPECT_EQ(cut.scoreText, "Pending");
  EXPECT_EQ(cut.unreadableTables, QStringList{"C1.qtz"});
  EXPECT_EQ(cut.tableDamage, QStringList{"record 2: " + kCut});
  write("C1.qtz", ranges + "\r\n");
  const RiskScoreResult whole = scoreRisk(lines, 3, files, "FRAT");
  EXPECT_EQ(whole.scoreText, "5");
  EXPECT_TRUE(whole.unreadableTables.isEmpty());
}

// Quoted last fields show a cut by an open quote: closed, they read whole
// without a line end.
TEST_F(LastFieldCut, AQuotedLastFieldReadsWholeWithoutALineEnd) {
  write("XJ100_CG.qtz", "\"0x00000000\",\"0x0000\",\"1\",\"10000\",\"300\"\r\n"
                        "\"0x00000000\",\"0x0000\",\"2\",\"16000\",\"304\"\r\n"
                        "\"0x00000000\",\"0x0000\",\"3\",\"16000\",\"312\"");
  EXPECT_TRUE(loadEnvelope(files, "XJ100_CG.qtz").usable()) << loadEnvelope(files, "XJ100_CG.qtz").problem.toStdString();
  write("XJ100_CG.qtz", "\"0x00000000\",\"0x0000\",\"1\",\"10000\",\"300\"\r\n"
                        "\"0x00000000\",\"0x0000\",\"2\",\"16000\",\"304\"\r\n"
                        "\"0x00000000\",\"0x0000\",\"3\",\"16000\",\"31");
  EXPECT_FALSE(loadEnvelope(files, "XJ100_CG.qtz").usable());
}

}  // namespace
}  // namespace xev
