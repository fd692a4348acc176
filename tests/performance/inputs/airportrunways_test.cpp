// The runways of an airport read from the runway file, on the demo files and
// on small files that show the edge cases.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cctype>

#include "datafiles/datafiles.h"
#include "performance/inputs/airportrunways.h"
#include "performance/inputs/entrynumbers.h"
#include "performance/inputs/weatherentries.h"
#include "platform/qstring_print.h"
#include "platform/vberror.h"
#include "support/testpaths.h"

using xev::RunwayRecord;

namespace {

// The runway file opened as start-up opens it, and its records' start.
struct OpenRunwayFile {
  explicit OpenRunwayFile(const QString& folder) {
    files.folders.programFolder = files.folders.DataFolder = files.folders.ACFolder = folder;
    files.StripJunk("EVuroDP.qtz", kChannel);
    start = files.channel(kChannel).position() - 1;
  }
  std::vector<RunwayRecord> runways(const QString& airport) {
    return xev::readAirportRunways(files.channel(kChannel), start, airport);
  }
  static constexpr int kChannel = 10;
  xev::DataFiles files;
  std::int64_t start = 0;
};

TEST(AirportRunways, DemoAirportSpreadOverTheFileListsAllItsRunwaysInFileOrder) {
  OpenRunwayFile file(testpaths::demoDir());
  const auto kxyz = file.runways("KXYZ");
  ASSERT_EQ(kxyz.size(), 3u);
  EXPECT_EQ(kxyz[0], (RunwayRecord{"5280", "09L", "12500", "0.4", "11800"}));
  EXPECT_EQ(kxyz[1].id, "27R");
  EXPECT_EQ(kxyz[2], (RunwayRecord{"5280", "4", "8000", "-999", "7600"}));
  // Read again from the start: the file stays open at its end in between.
  EXPECT_EQ(file.runways("KXYZ"), kxyz);
  EXPECT_EQ(file.runways("KXVA").size(), 2u);
}

TEST(AirportRunways, IdentifierComparedExactly) {
  OpenRunwayFile file(testpaths::demoDir());
  EXPECT_TRUE(file.runways("kxyz").empty());
  EXPECT_TRUE(file.runways("KXY").empty());
  EXPECT_TRUE(file.runways("").empty());
}

void writeFile(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

TEST(AirportRunways, MoreThanSixteenRunwaysAreAllListed) {
  QTemporaryDir dir;
  QByteArray text = "\"# test runways\"\r\n";
  for (int i = 1; i <= 18; ++i)
    text += QByteArray("\"0x00000000\",\"0x0000\",\"KBIG\",100,\"") + QByteArray::number(i) +
            "\",5000,0,\"NONE\",0,0,4900,0,0\r\n";
  writeFile(dir.filePath("EVuroDP.qtz"), text);
  OpenRunwayFile file(dir.path());
  const auto big = file.runways("KBIG");
  ASSERT_EQ(big.size(), 18u);
  EXPECT_EQ(big.back().id, "18");
}

TEST(AirportRunways, NumbersInTheirShortestFormAndARecordCutShortEndsTheList) {
  QTemporaryDir dir;
  writeFile(dir.filePath("EVuroDP.qtz"),
            "\"# test runways\"\r\n"
            "\"0x00000000\",\"0x0000\",\"KAAA\",0100.0,\"09\",5000.00,-0.50,\"NONE\",0,0,4900.0,0,0\r\n"
            "\"0x00000000\",\"0x0000\",\"KAAA\",100,\"27\",5000\r\n");
  OpenRunwayFile file(dir.path());
  const auto runways = file.runways("KAAA");
  ASSERT_EQ(runways.size(), 1u);
  EXPECT_EQ(runways[0], (RunwayRecord{"100", "09", "5000", "-0.5", "4900"}));
}

TEST(AirportRunways, ClosedFileIsAnError) {
  xev::Channel closed;
  EXPECT_THROW(xev::readAirportRunways(closed, 0, "KXYZ"), xev::VbError);
}

struct RunwayNumberCase {
  const char* id;
  const char* number;
};

class RunwayNumber : public ::testing::TestWithParam<RunwayNumberCase> {};

TEST_P(RunwayNumber, IsTheDigitsBeforeTheSide) {
  EXPECT_EQ(xev::runwayNumberText(GetParam().id), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Ids, RunwayNumber,
                         ::testing::Values(RunwayNumberCase{"09L", "09"}, RunwayNumberCase{"4", "4"},
                                           RunwayNumberCase{"27", "27"}, RunwayNumberCase{"", ""},
                                           RunwayNumberCase{"4L", "4"}, RunwayNumberCase{"04L", "04"},
                                           RunwayNumberCase{"9", "9"}, RunwayNumberCase{"36R", "36"},
                                           RunwayNumberCase{"8C", "8"}),
                         [](const auto& info) { return "Id_" + std::string(*info.param.id ? info.param.id : "empty"); });

// The runway file checked as start-up checks it: runways named as real
// files name them read whole, an identifier that is no runway is damage.
struct RunwayNameCase {
  const char* id;
  bool whole;
};

class RunwayNameInTheFile : public ::testing::TestWithParam<RunwayNameCase> {};

TEST_P(RunwayNameInTheFile, IsARunwayOrDamage) {
  QTemporaryDir dir;
  writeFile(dir.filePath("EVuroDP.qtz"), QByteArray("\"# test runways\"\r\n"
                                                    "\"0x00000000\",\"0x0000\",\"KAAA\",100,\"09\",5000,0,\"NONE\",0,0,4900,0,0\r\n"
                                                    "\"0x00000000\",\"0x0000\",\"KAAA\",100,\"") +
                                             GetParam().id + "\",5000,0,\"NONE\",0,0,4900,0,0\r\n");
  OpenRunwayFile file(dir.path());
  const QString why = xev::runwayFileDamage(file.files.channel(OpenRunwayFile::kChannel), file.start);
  if (GetParam().whole) {
    EXPECT_EQ(why, "");
    EXPECT_EQ(xev::isRunwayIdentifier(GetParam().id), true);
  } else {
    EXPECT_TRUE(why.startsWith("line 3 holds no usable runway identifier")) << why.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ids, RunwayNameInTheFile,
    ::testing::Values(RunwayNameCase{"4L", true}, RunwayNameCase{"04L", true}, RunwayNameCase{"9", true},
                      RunwayNameCase{"36R", true}, RunwayNameCase{"18C", true}, RunwayNameCase{"09", true},
                      RunwayNameCase{"37", false}, RunwayNameCase{"4X", false}, RunwayNameCase{"L4", false},
                      RunwayNameCase{"123", false}, RunwayNameCase{"4LL", false}, RunwayNameCase{"-4", false},
                      RunwayNameCase{"", false}, RunwayNameCase{"4 L", false}),
    [](const auto& info) {
      std::string name = *info.param.id ? info.param.id : "empty";
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return "Id_" + name;
    });

TEST(RunwaySlope, MissingSlopeShownAsNA) {
  EXPECT_EQ(xev::slopeShown("-999"), "NA");
  EXPECT_EQ(xev::slopeShown("-0.4"), "-0.4");
}

// In metric units the pick copies metres: the elevation rounded up, the
// length down, a sea-level field as 0. A file that gives no figure gives no
// metres either: an empty elevation stays empty (none given, never a field
// at sea level), and a text that is no number stays as it is.
TEST(RunwayInMetres, ElevationUpLengthDownNothingStaysNothing) {
  struct Case {
    const char* feet;
    const char* elevation;
    const char* length;
  };
  const Case cases[] = {{"5280", "1610", "1609"}, {"8000", "2440", "2439"}, {"328", "100", "100"},
                        {"0", "0", "0"},          {"-10", "-3", "-4"},        {"", "", ""},
                        {"  ", "  ", "  "},       {"abc", "abc", "abc"}};
  for (const Case& c : cases) {
    EXPECT_EQ(xev::elevationInMetres(c.feet), c.elevation) << c.feet;
    EXPECT_EQ(xev::runwayLengthInMetres(c.feet), c.length) << c.feet;
  }
}

}  // namespace

namespace {

// What the weather page says of a runway's values as the airport page puts
// them in its boxes: the takeoff run in Runway Length, the slope ("NA" for
// none) in Runway Slope, the elevation in Field Elevation. True when the
// page takes all three.
bool weatherPageTakes(const RunwayRecord& r) {
  xev::HeightEntries heights;
  heights.Slope = xev::slopeShown(r.slope);
  heights.Elevation = r.elevation;
  if (xev::departureHeights(heights).refusal) return false;
  xev::WeatherEntries weather;
  weather.RLength = r.takeoffLength;
  weather.OAT = QStringLiteral("15");  // the file gives none; the crew does
  return !xev::weatherValues(weather).refusal;
}

}  // namespace

// The runway file's check and the weather page take the same ranges,
// compared the same way: a runway the file's check passes is taken by the
// page at Next, and one the page would refuse is named when the file is
// read (32767.4 ft is no runway length for either; rounding it first made it
// pass the check and fail at Next). A length of 0 the page takes (no
// runway) is no runway of the file. The landing distance is held to the
// takeoff run's range.
TEST(AirportRunways, TheFileCheckAndTheWeatherPageTakeTheSameRanges) {
  struct Field {
    const char* name;
    int item;  // in the record, from 1
    std::vector<const char*> texts;
  };
  const Field fields[] = {
      {"takeoff run", 6, {"32767", "32767.1", "32767.49", "32767.5", "32768", "1", "0.4", "0", "-1", "abc", "", "1e400"}},
      {"landing distance", 11, {"32767", "32767.1", "32767.49", "1", "0", "-1", "abc", ""}},
      {"slope", 7, {"25", "25.0000001", "25.01", "-25", "-25.1", "2.5", "-999", "abc", "", "1e39"}},
      {"elevation", 4, {"32767", "32767.4", "32767.5", "-32768", "-32768.5", "-32769", "0", "5280.5", "abc", ""}},
  };
  for (const Field& field : fields) {
    for (const char* text : field.texts) {
      SCOPED_TRACE(std::string(field.name) + " \"" + text + "\"");
      QByteArrayList items = {"\"0x00000000\"", "\"0x0000\"", "\"KAAA\"", "5280", "\"09\"", "12500", "0.4",
                              "\"NONE\"", "0", "0", "11800", "0", "0"};
      items[field.item - 1] = text;
      QTemporaryDir dir;
      writeFile(dir.filePath("EVuroDP.qtz"), "\"# test runways\"\r\n" + items.join(',') + "\r\n");
      OpenRunwayFile file(dir.path());
      const QString why = xev::runwayFileDamage(file.files.channel(OpenRunwayFile::kChannel), file.start);
      const auto runways = file.runways("KAAA");
      ASSERT_EQ(runways.size(), 1u);
      const RunwayRecord& r = runways[0];
      bool pageTakes = weatherPageTakes(r);
      if (field.item == 6 || field.item == 11) {
        // The page takes the landing distance nowhere; held to the run's range.
        RunwayRecord asRun = r;
        asRun.takeoffLength = field.item == 6 ? r.takeoffLength : r.landingLength;
        pageTakes = weatherPageTakes(asRun);
        const auto v = xev::typedBoxNumber(asRun.takeoffLength, false);
        pageTakes = pageTakes && v && *v > 0;
      }
      // An empty field is no value the file gave, whatever the page makes
      // of an empty box.
      if (!*text) pageTakes = false;
      EXPECT_EQ(why.isEmpty(), pageTakes) << why.toStdString();
      if (!why.isEmpty()) {
        EXPECT_TRUE(why.startsWith("line 2 holds no usable")) << why.toStdString();
      }
    }
  }
}
