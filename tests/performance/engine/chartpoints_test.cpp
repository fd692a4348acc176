// Chart point files: names, records, label files, damaged and disordered
// files, and the cache that re-reads a changed file.
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "chartfixtures.h"
#include "performance/engine/chartcache.h"
#include "performance/engine/chartdirectory.h"
#include "performance/engine/chartpoints.h"
#include "performance/engine/takeoffpath.h"
#include "support/damagednumbers.h"

using namespace xev;
using enginetest::fixtureDir;

namespace {

TEST(ChartPointFileName, HasAtLeastTwoDigits) {
  EXPECT_EQ(chartPointFileName(QStringLiteral("C208B"), 5), "C208B_05.qtz");
  EXPECT_EQ(chartPointFileName(QStringLiteral("GIII"), 7), "GIII_07.qtz");
  EXPECT_EQ(chartPointFileName(QStringLiteral("GIII"), 12), "GIII_12.qtz");
  EXPECT_EQ(chartPointFileName(QStringLiteral("GIII"), 123), "GIII_123.qtz");
  EXPECT_EQ(chartLabelFileName(QStringLiteral("GIII"), 5), "GIII_05A.qtz");
  // The same digits as the display pattern "0#".
  for (int n : {0, 3, 9, 10, 42, 99, 100, 1234})
    EXPECT_EQ(chartPointFileName(QStringLiteral("T"), n), "T_" + Format(n, u"0#") + ".qtz") << n;
}

class PointFiles : public ::testing::Test {
 protected:
  void SetUp() override { enginetest::useFolder(files, fixtureDir()); }
  DigitisedChart read(int n) { return readDigitisedChart(files, QStringLiteral("FIX"), n); }
  DataFiles files;
};

TEST_F(PointFiles, ReadsEightFieldRecordsInOrder) {
  const DigitisedChart c = read(1);
  ASSERT_TRUE(c.usable());
  EXPECT_FALSE(c.labels.has_value());
  ASSERT_EQ(c.points.points.size(), 10u);
  const ChartPoint& p = c.points.points[4];
  EXPECT_EQ(p.page, 1);
  EXPECT_EQ(p.x, 10.0f);
  EXPECT_EQ(p.y, 10.0f);
  EXPECT_EQ(p.z, 150.0f);
  EXPECT_EQ(c.points.points[6].page, 2);
}

TEST_F(PointFiles, LabelFileBesideThePointFileIsRead) {
  const DigitisedChart c = read(2);
  ASSERT_TRUE(c.usable());
  ASSERT_TRUE(c.labels.has_value());
  EXPECT_EQ(c.labelSource().points.size(), 2u);
  EXPECT_EQ(c.points.points.size(), 12u);
}

TEST_F(PointFiles, FileStatesThatGiveNoResult) {
  EXPECT_EQ(read(6).points.status, ChartFileStatus::PagesOutOfOrder);
  EXPECT_EQ(read(7).points.status, ChartFileStatus::Damaged);
  EXPECT_EQ(read(99).points.status, ChartFileStatus::Missing);
  EXPECT_FALSE(read(6).usable());
  EXPECT_FALSE(read(7).usable());
  EXPECT_FALSE(read(99).usable());
  // A gap between pages is in order; the chain decides what it reads.
  EXPECT_TRUE(read(5).usable());
}

// A chart value no Single can hold is an overflow in the record that holds
// it: the file is damaged, not read as an infinite value.
TEST(PointFileValues, BeyondASingleMakeTheFileDamaged) {
  for (const char* value : {"1e39", "-3.5e38", "1e400"}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath("FIX_01.qtz"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"# Test chart, not for flight\"\r\n\"0x00000000\",\"0x0000\",1,0,0,1,\"\",\"\"\r\n");
    f.write(QStringLiteral("\"0x00000000\",\"0x0000\",1,0,10,%1,\"\",\"\"\r\n").arg(value).toUtf8());
    f.close();
    DataFiles files;
    enginetest::useFolder(files, dir.path());
    const DigitisedChart c = readDigitisedChart(files, QStringLiteral("FIX"), 1);
    EXPECT_EQ(c.points.status, ChartFileStatus::Damaged) << value;
    EXPECT_FALSE(c.usable()) << value;
  }
}

// Every number field of a point, on the first record (read item by item) or
// a later one (read straight from the file's bytes): a value no Single holds
// (or, for a curve label, no number at all) makes the file damaged on both
// paths, and the chart gives nothing.
struct DamagedPointCase {
  std::string name;
  int field;  // 0 X, 1 Y, 2 Z, 3 major label, 4 minor label
  QString text;
  bool laterRecord;
};

std::vector<DamagedPointCase> damagedPointCases() {
  std::vector<DamagedPointCase> out;
  const char* fields[] = {"X", "Y", "Z", "Major", "Minor"};
  for (bool later : {false, true}) {
    const std::string where = later ? "Later" : "First";
    for (int f = 0; f < 3; ++f)
      for (const auto& n : xev::testing::kDamagedNumbers)
        out.push_back({where + fields[f] + n.name, f, QString::fromLatin1(n.text), later});
    for (int f = 3; f < 5; ++f)
      for (const auto& [name, text] : {std::pair{"BeyondADouble", "1e999"}, std::pair{"BeyondADoubleNegative", "-1e400"}})
        out.push_back({where + fields[f] + name, f, text, later});
  }
  return out;
}

class DamagedPointNumbers : public ::testing::TestWithParam<DamagedPointCase> {};

TEST_P(DamagedPointNumbers, MakeTheFileDamagedOnEitherReadingPath) {
  const DamagedPointCase& c = GetParam();
  QStringList fields = {"0", "10", "150", "\"1\"", "\"2\""};
  fields[c.field] = c.field >= 3 ? "\"" + c.text + "\"" : c.text;
  const QByteArray damaged = ("\"0x00000000\",\"0x0000\",1," + fields.join(",") + "\r\n").toUtf8();
  const QByteArray ordinary = "\"0x00000000\",\"0x0000\",1,5,10,160,\"1\",\"2\"\r\n";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile f(dir.filePath("FIX_01.qtz"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\"# Test chart, not for flight\"\r\n");
  f.write(c.laterRecord ? ordinary + damaged + ordinary : damaged + ordinary + ordinary);
  f.close();
  DataFiles files;
  enginetest::useFolder(files, dir.path());
  const DigitisedChart chart = readDigitisedChart(files, QStringLiteral("FIX"), 1);
  EXPECT_EQ(chart.points.status, ChartFileStatus::Damaged);
  EXPECT_FALSE(chart.usable());
  EXPECT_EQ(chart.points.points.size(), c.laterRecord ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Fields, DamagedPointNumbers, ::testing::ValuesIn(damagedPointCases()),
                         [](const auto& info) { return info.param.name; });

// Consecutive points repeat their curve labels; each point's label values
// are those of its own texts, a decimal comma read as a point, whether the
// label repeats, changes, empties or comes back.
TEST(PointFileValues, CurveLabelsAreReadPerPoint) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile f(dir.filePath("FIX_01.qtz"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\"# Test chart, not for flight\"\r\n");
  const char* labels[][2] = {{"1,5", "10"}, {"1,5", "10"}, {"2", "10"}, {"2", "-3.25"}, {"", ""}, {"1,5", "10"}};
  int x = 0;
  for (const auto& l : labels)
    f.write(QStringLiteral("\"0x00000000\",\"0x0000\",1,%1,0,1,\"%2\",\"%3\"\r\n").arg(x++).arg(l[0], l[1]).toUtf8());
  f.close();
  DataFiles files;
  enginetest::useFolder(files, dir.path());
  const DigitisedChart c = readDigitisedChart(files, QStringLiteral("FIX"), 1);
  ASSERT_EQ(c.points.points.size(), 6u);
  const double major[] = {1.5, 1.5, 2, 2, 0, 1.5};
  const double minor[] = {10, 10, 10, -3.25, 0, 10};
  for (std::size_t i = 0; i < 6; ++i) {
    const ChartPoint& p = c.points.points[i];
    EXPECT_EQ(c.points.majorText(p), QString::fromLatin1(labels[i][0])) << i;
    EXPECT_EQ(c.points.minorText(p), QString::fromLatin1(labels[i][1])) << i;
    EXPECT_EQ(p.majorValue, major[i]) << i;
    EXPECT_EQ(p.minorValue, minor[i]) << i;
  }
}

// A curve's points share one entry for their label's text; the texts a
// chart holds are few, however many points repeat them.
TEST(PointFileValues, RepeatedLabelsAreHeldOnce) {
  DataFiles files;
  enginetest::useFolder(files, testpaths::demoDir());
  const DigitisedChart c = readDigitisedChart(files, QStringLiteral("XT200"), 1);
  ASSERT_TRUE(c.usable());
  const ChartRecords& r = c.points;
  ASSERT_GT(r.points.size(), 500u);
  int changes = 0;
  for (std::size_t i = 1; i < r.points.size(); ++i) {
    const ChartPoint& a = r.points[i - 1];
    const ChartPoint& b = r.points[i];
    if (r.majorText(a) == r.majorText(b)) {
      EXPECT_EQ(a.majorLabel, b.majorLabel) << i;
    }
    if (r.minorText(a) == r.minorText(b)) {
      EXPECT_EQ(a.minorLabel, b.minorLabel) << i;
    }
    changes += (a.majorLabel != b.majorLabel) + (a.minorLabel != b.minorLabel);
  }
  EXPECT_LE(r.labelTexts.size(), changes + 3);
  EXPECT_LT(r.labelTexts.size(), 60);
}

TEST_F(PointFiles, TypeThatCannotNameAFileGivesNoChart) {
  EXPECT_FALSE(readDigitisedChart(files, QStringLiteral("../FIX"), 1).usable());
}

void writeChart(const QString& path, int z) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("\"# Test chart, rewritten by the test\"\r\n");
  f.write(QStringLiteral("\"0x00000000\",\"0x0000\",1,0,0,%1,\"\",\"\"\r\n").arg(z).toUtf8());
  f.write(QStringLiteral("\"0x00000000\",\"0x0000\",1,10,0,%1,\"\",\"\"\r\n").arg(z).toUtf8());
}

// A folder holding the test chart TMP_01.qtz (z = 100), and the data files
// that read it.
class ChartFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    enginetest::useFolder(files, dir.path());
    writeChart(path, 100);
  }
  QTemporaryDir dir;
  DataFiles files;
  const QString path = dir.filePath(QStringLiteral("TMP_01.qtz"));
};

TEST_F(ChartFolder, TheCacheKeepsAParsedChartUntilItsFileChanges) {
  ChartCache cache;
  auto first = cache.chart(files, QStringLiteral("TMP"), 1);
  ASSERT_TRUE(first->usable());
  EXPECT_EQ(first->points.points[0].z, 100.0f);
  EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1).get(), first.get());

  QThread::msleep(20);
  writeChart(path, 2000);  // a different size and time
  auto second = cache.chart(files, QStringLiteral("TMP"), 1);
  EXPECT_NE(second.get(), first.get());
  EXPECT_EQ(second->points.points[0].z, 2000.0f);

  // A label file appearing beside it is noticed too.
  QFile::copy(path, dir.filePath(QStringLiteral("TMP_01A.qtz")));
  EXPECT_TRUE(cache.chart(files, QStringLiteral("TMP"), 1)->labels.has_value());

  QFile::remove(path);
  EXPECT_FALSE(cache.chart(files, QStringLiteral("TMP"), 1)->usable());
}

// A chart update copied with its times kept, or written beside the chart
// and moved into its place, can have the old file's size and time of last
// change: the next lookup reads it all the same.
class SameSizeAndTimeUpdate : public ChartFolder, public ::testing::WithParamInterface<bool> {};

TEST_P(SameSizeAndTimeUpdate, IsReadAgain) {
  const bool movedIntoPlace = GetParam();
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
  ChartCache cache;
  ASSERT_EQ(cache.chart(files, QStringLiteral("TMP"), 1)->points.points[0].z, 100.0f);

  QThread::msleep(20);
  const QString written = movedIntoPlace ? dir.filePath(QStringLiteral("update.tmp")) : path;
  writeChart(written, 200);  // as many bytes as 100
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(written).constData(), times, 0), 0);
  if (movedIntoPlace) {
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()), 0);
  }
  struct stat after {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
  ASSERT_EQ(after.st_size, before.st_size);
  ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

  EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1)->points.points[0].z, 200.0f);
}

INSTANTIATE_TEST_SUITE_P(ChartCache, SameSizeAndTimeUpdate, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "MovedIntoPlace" : "CopiedWithItsTimes"); });

// Within one computation a chart is looked at on disk once; the next
// computation sees what changed in between.
TEST_F(ChartFolder, TheCacheLooksAtAFileOncePerComputation) {
  ChartCache cache;
  {
    const ChartCache::Computation computation(cache);
    const auto first = cache.chart(files, QStringLiteral("TMP"), 1);
    ASSERT_TRUE(first->usable());
    QThread::msleep(20);
    writeChart(path, 2000);
    EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1).get(), first.get());
    {
      const ChartCache::Computation inner(cache);  // the takeoff path inside the row building
      EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1).get(), first.get());
    }
    EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1)->points.points[0].z, 100.0f);
  }
  {
    const ChartCache::Computation next(cache);
    EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1)->points.points[0].z, 2000.0f);
    QFile::remove(path);
  }
  const ChartCache::Computation last(cache);
  EXPECT_FALSE(cache.chart(files, QStringLiteral("TMP"), 1)->usable());
}

// A label file that is missing is looked for through its folder: a label
// file put beside the chart between two computations is read by the next,
// whether the folder had just changed (its times may not yet tell a change
// within the same tick) or had long been as it was; one removed is missed.
TEST_F(ChartFolder, ALabelFileAppearingBetweenComputationsIsRead) {
  const QString labelPath = dir.filePath(QStringLiteral("TMP_01A.qtz"));
  for (const bool settled : {false, true}) {
    SCOPED_TRACE(settled ? "folder settled" : "folder just changed");
    ChartCache cache;
    if (settled) QThread::msleep(ChartCache::kFolderSettledNs / 1000000 + 100);
    std::shared_ptr<const DigitisedChart> first;
    for (int twice = 0; twice < 2; ++twice) {
      const ChartCache::Computation computation(cache);
      const auto chart = cache.chart(files, QStringLiteral("TMP"), 1);
      ASSERT_TRUE(chart->usable());
      EXPECT_FALSE(chart->labels.has_value());
      if (first) {
        EXPECT_EQ(chart.get(), first.get());  // nothing changed: the parsed chart
      }
      first = chart;
    }
    ASSERT_TRUE(QFile::copy(path, labelPath));
    {
      const ChartCache::Computation computation(cache);
      EXPECT_TRUE(cache.chart(files, QStringLiteral("TMP"), 1)->labels.has_value());
    }
    ASSERT_TRUE(QFile::remove(labelPath));
    const ChartCache::Computation computation(cache);
    EXPECT_FALSE(cache.chart(files, QStringLiteral("TMP"), 1)->labels.has_value());
  }
}

// Files read from another folder in the same computation (an aircraft
// folder found missing falls back to the program folder) are other files.
TEST(ChartCache, AnotherFolderIsLookedAtAfresh) {
  QTemporaryDir one, two;
  ASSERT_TRUE(one.isValid() && two.isValid());
  writeChart(one.filePath(QStringLiteral("TMP_01.qtz")), 100);
  writeChart(two.filePath(QStringLiteral("TMP_01.qtz")), 2000);
  DataFiles files;
  enginetest::useFolder(files, one.path());
  ChartCache cache;
  const ChartCache::Computation computation(cache);
  EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1)->points.points[0].z, 100.0f);
  files.folders.ACFolder = two.path();
  EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1)->points.points[0].z, 2000.0f);
}

// The chart directory and the obstacle-range file are kept as the charts
// are: a new chart set or range file loaded between two computations is
// what the next one reads, never the one parsed before.
TEST(ChartCache, DirectoryAndObstacleRangeChangedBetweenComputationsAreReadAgain) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString directoryName = QStringLiteral("XEVCharts_XJ100.qtz"), rangeName = QStringLiteral("XEV_ObsRange_XJ100.qtz");
  for (const QString& name : {directoryName, rangeName})
    ASSERT_TRUE(QFile::copy(testpaths::demoDir() + "/" + name, dir.filePath(name)));
  DataFiles files;
  enginetest::useFolder(files, dir.path());
  ChartCache cache;
  std::size_t records = 0;
  {
    const ChartCache::Computation computation(cache);
    records = cache.directory(files, directoryName)->records.size();
    ASSERT_GT(records, 0u);
    ASSERT_TRUE(cache.obstacleRange(files, rangeName)->found);
  }
  QThread::msleep(20);
  {
    QFile f(dir.filePath(directoryName));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(R"("0x00000000","0x0000","17","XJ100","Accel-Stop Ref","1","Pressure Altitude","OAT Celsius",)"
            R"("<none>","<none>","<none>","<none>","<none>","<none>","FT","",0,0,15,0)"
            "\r\n");
  }
  ASSERT_TRUE(QFile::remove(dir.filePath(rangeName)));
  const ChartCache::Computation next(cache);
  EXPECT_EQ(cache.directory(files, directoryName)->records.size(), records + 1);
  EXPECT_FALSE(cache.obstacleRange(files, rangeName)->found);
}

// Outside a computation too, a chart is found by its type, its number and
// the folders as they are at each lookup.
TEST(ChartCache, TypeNumberAndFolderNameTheFile) {
  QTemporaryDir one, two;
  ASSERT_TRUE(one.isValid() && two.isValid());
  writeChart(one.filePath(QStringLiteral("TMP_01.qtz")), 100);
  writeChart(one.filePath(QStringLiteral("TMQ_01.qtz")), 300);
  writeChart(one.filePath(QStringLiteral("TMP_02.qtz")), 400);
  writeChart(two.filePath(QStringLiteral("TMP_01.qtz")), 2000);
  DataFiles files;
  enginetest::useFolder(files, one.path());
  ChartCache cache;
  for (int round = 0; round < 2; ++round) {
    files.folders.ACFolder = one.path();
    EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1)->points.points[0].z, 100.0f);
    EXPECT_EQ(cache.chart(files, QStringLiteral("TMQ"), 1)->points.points[0].z, 300.0f);
    EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 2)->points.points[0].z, 400.0f);
    files.folders.ACFolder = two.path();
    EXPECT_EQ(cache.chart(files, QStringLiteral("TMP"), 1)->points.points[0].z, 2000.0f);
    EXPECT_FALSE(cache.chart(files, QStringLiteral("TMP"), 2)->usable());
  }
}

}  // namespace
