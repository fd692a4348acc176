// The aircraft list: records in file order after comment items, the 31
// aircraft limit, a damaged or missing list, the selection-list lines, the
// aircraft's data folder, and the departure-procedure files read beside it.
#include "datafiles/aircraftlist.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <optional>

#include "datafiles/datafiles.h"
#include "datafiles/departurefiles.h"
#include "datafiles_fixture.h"

using namespace xev;
using dftest::ScratchDir;

namespace {

QByteArray record(int n, const char* name, const char* type, const char* flap) {
  return QString("\"0x00000000\",\"0x0000\",%1,\"%2\",\"%3\",\"%4\"\r\n").arg(n).arg(name, type, flap).toLatin1();
}

struct ListRead {
  std::vector<AircraftEntry> list;
  std::vector<int> errors;
  int refused = 0;
  std::optional<QString> problem;
};

// Opens ACInfo.qtz of `dir` as start-up does (data folder, channel 4).
ListRead readList(const ScratchDir& dir) {
  DataFiles files;
  files.folders.programFolder = files.folders.DataFolder = dir.path();
  files.StripJunk("ACInfo.qtz", 4);
  ListRead r;
  const AircraftListRead read =
      readAircraftList(files.channel(4), [&](const VbError& e) { r.errors.push_back(e.code()); });
  r.list = read.list;
  r.refused = read.refused;
  r.problem = aircraftListProblem(read, "ACInfo.qtz");
  return r;
}

TEST(AircraftList, RecordsInFileOrderAfterTheCommentItems) {
  ScratchDir dir;
  dir.write("ACInfo.qtz", "\"# demo fleet\"\r\n# second comment\r\n" + record(1, "N101XJ", "XJ100", "15") +
                              record(2, "N202XT", "XT200", "10") + record(9, "N303XJ", "XJ100", "15"));
  const ListRead r = readList(dir);
  ASSERT_EQ(r.list.size(), 3u);
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(r.list[0].name, "N101XJ");
  EXPECT_EQ(r.list[1].type, "XT200");
  EXPECT_EQ(r.list[1].flap, "10");
  EXPECT_EQ(r.list[2].name, "N303XJ");  // the running number does not place it
}

TEST(AircraftList, RecordsBeyondThe31stAreIgnored) {
  ScratchDir dir;
  QByteArray bytes;
  for (int i = 0; i < 35; ++i) bytes += record(i + 1, qPrintable(QString("N%1").arg(i)), "XJ100", "15");
  dir.write("ACInfo.qtz", bytes);
  const ListRead r = readList(dir);
  ASSERT_EQ(r.list.size(), 31u);
  EXPECT_EQ(r.list[30].name, "N30");
}

// A record cut short names no aircraft: it is refused, and the list says so
// once. An aircraft after a refused record keeps its index.
TEST(AircraftList, AShortLastRecordIsNoAircraftAndIsReported) {
  ScratchDir dir;
  dir.write("ACInfo.qtz", record(1, "N101XJ", "XJ100", "15") + "\"0x00000000\",\"0x0000\",2,\"N202XT\"\r\n");
  const ListRead r = readList(dir);
  ASSERT_EQ(r.list.size(), 2u);
  EXPECT_EQ(r.list[0].name, "N101XJ");
  EXPECT_EQ(r.list[1].name, "");
  EXPECT_EQ(r.list[1].type, "");
  EXPECT_TRUE(r.errors.empty());
  EXPECT_EQ(r.refused, 1);
  EXPECT_TRUE(r.list[1].refused);
  EXPECT_EQ(r.problem,
            "The aircraft list ACInfo.qtz is damaged: 1 of its records are no aircraft and are not listed (record 2: it is "
            "cut short or holds too few or too many fields).");
}

struct DamagedListCase {
  const char* name;
  QByteArray bytes;
  std::vector<QString> names;  // the entries, by index
  std::optional<QString> problem;
  std::vector<int> refused = {};  // the indexes of the entries refused
};


// A list that cannot be read whole gives one message naming it, and no
// garbage is listed as an aircraft.
TEST(AircraftList, ADamagedListListsNoGarbageAndSaysSoOnce) {
  const QByteArray whole = "\"# demo fleet\"\r\n" + record(1, "N101XJ", "XJ100", "15") +
                           record(2, "N202XT", "XT200", "10") + record(3, "N303XJ", "XJ100", "15");
  const QString damaged =
      "The aircraft list ACInfo.qtz is damaged: %1 of its records are no aircraft and are not listed (%2).";
  const QString cut = "it is cut short or holds too few or too many fields";
  const std::vector<DamagedListCase> cases = {
      {"whole", whole, {"N101XJ", "N202XT", "N303XJ"}, std::nullopt},
      {"empty", "", {}, "The aircraft list ACInfo.qtz holds no aircraft."},
      {"comments only", "\"# demo fleet\"\r\n", {}, "The aircraft list ACInfo.qtz holds no aircraft."},
      {"cut in half", whole.left(whole.size() / 2), {"N101XJ", ""}, damaged.arg(1).arg("record 2: " + cut), {1}},
      {"junk records",
       record(1, "N101XJ", "XJ100", "15") + "\"0x00000000\",\"0x0000\",\"x\",\"N9\",\"T9\",\"1\",\"2\"\r\n" +
           record(2, "../etc", "XJ100", "15") + record(3, "N303XJ", "XJ/100", "15") + record(4, "N404XJ", "XJ100", "15"),
       {"N101XJ", "", "", "", "N404XJ"},
       damaged.arg(3).arg("record 2: " + cut + "; record 3: its name \"../etc\" cannot name a file; record 4: its type "
                          "\"XJ/100\" cannot name a file"),
       {1, 2, 3}},
      // A record of a field more or a field less is refused alone: the
      // records after it are read as themselves, each at its own index.
      {"a field more",
       record(1, "N101XJ", "XJ100", "15") + "\"0x00000000\",\"0x0000\",2,\"N202XT\",\"XT200\",\"10\",\"extra\"\r\n" +
           record(3, "N303XJ", "XJ100", "15"),
       {"N101XJ", "", "N303XJ"}, damaged.arg(1).arg("record 2: " + cut), {1}},
      {"a field less",
       record(1, "N101XJ", "XJ100", "15") + "\"0x00000000\",\"0x0000\",2,\"N202XT\",\"XT200\"\r\n" +
           record(3, "N303XJ", "XJ100", "15"),
       {"N101XJ", "", "N303XJ"}, damaged.arg(1).arg("record 2: " + cut), {1}},
      {"the junk record of a hand edit",
       record(1, "N101XJ", "XJ100", "15") +
           "\"0x00000000\",\"0x0000\",\"junk\",\"?\x01\",abc,,\"\xff\",-x,\"1e400\"\r\n" +
           record(3, "N303XJ", "XJ100", "15"),
       {"N101XJ", "", "N303XJ"}, damaged.arg(1).arg("record 2: " + cut), {1}},
      // The running number is read and ignored, whatever it holds: the
      // aircraft's index is its place.
      {"a running number that is none",
       record(1, "N101XJ", "XJ100", "15") + "\"0x00000000\",\"0x0000\",abc,\"N202XT\",\"XT200\",\"10\"\r\n" +
           "\"0x00000000\",\"0x0000\",1e400,\"N909XT\",\"XT200\",\"10\"\r\n" +
           "\"0x00000000\",\"0x0000\",,\"N808XT\",\"XT200\",\"10\"\r\n" +
           "\"0x00000000\",\"0x0000\",\"5\",\"N303XJ\",\"XJ100\",\"15\"\r\n",
       {"N101XJ", "N202XT", "N909XT", "N808XT", "N303XJ"}, std::nullopt},
      // A first record cut after its first field is refused in its own
      // place: the aircraft after it keep their indexes.
      {"the first record cut to one field",
       "\"# demo fleet\"\r\n\"0x00000000\"\r\n" + record(2, "N202XT", "XT200", "10") + record(3, "N303XJ", "XJ100", "15"),
       {"", "N202XT", "N303XJ"}, damaged.arg(1).arg("record 1: " + cut), {0}},
      {"the first record cut to one field, no comment and no line end", "\"0x00000000\"", {""},
       damaged.arg(1).arg("record 1: " + cut), {0}},
      // A default flap that holds no number is named, its aircraft listed;
      // a leading number ("15.4", "12abc") or none given ("") is a flap.
      {"default flaps that hold no number",
       record(1, "N101XJ", "XJ100", "abc") + record(2, "N202XT", "XT200", "1e400") +
           record(3, "N303XJ", "XJ100", "15.4") + record(4, "N404XJ", "XJ100", "") + record(5, "N505XJ", "XJ100", "12abc"),
       {"N101XJ", "N202XT", "N303XJ", "N404XJ", "N505XJ"},
       "The aircraft list ACInfo.qtz is damaged. A default flap holds no number (record 1: its default flap holds "
       "\"abc\" where a number belongs, read as Flaps Up; record 2: its default flap holds \"1e400\", a number beyond "
       "what it can hold, read as none): its aircraft stays listed; mend the list for its configuration to start on "
       "the flap meant."},
      {"an empty place is no damage", record(1, "N101XJ", "XJ100", "15") + record(2, "", "", "") +
           record(3, "N303XJ", "XJ100", "15"),
       {"N101XJ", "", "N303XJ"}, std::nullopt},
      {"cut inside the last field", record(1, "N101XJ", "XJ100", "15") + "\"0x00000000\",\"0x0000\",2,\"N202XT\",\"XT200\",\"1",
       {"N101XJ", ""}, damaged.arg(1).arg("record 2: " + cut), {1}},
  };
  for (const DamagedListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    dir.write("ACInfo.qtz", c.bytes);
    const ListRead r = readList(dir);
    std::vector<QString> names;
    std::vector<int> refused;
    for (std::size_t i = 0; i < r.list.size(); ++i) {
      names.push_back(r.list[i].name);
      if (r.list[i].refused) refused.push_back(int(i));
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(r.problem, c.problem);
  }
  // Random bytes: whatever they split into, nothing is listed as an aircraft.
  ScratchDir dir;
  QByteArray noise(600, '\0');
  QRandomGenerator rng(4242);
  for (char& c : noise) c = char(rng.bounded(256));
  dir.write("ACInfo.qtz", noise);
  const ListRead r = readList(dir);
  for (const AircraftEntry& e : r.list) EXPECT_TRUE(e.name.isEmpty() && e.type.isEmpty());
  EXPECT_TRUE(r.problem.has_value());
}

TEST(AircraftList, AListThatCannotBeOpenedEndsAtOnceWithBadFileNumber) {
  ScratchDir dir;  // no ACInfo.qtz
  const ListRead r = readList(dir);
  EXPECT_TRUE(r.list.empty());
  EXPECT_EQ(r.errors, std::vector<int>{kErrBadFileNumber});
  EXPECT_EQ(r.problem, std::nullopt);  // start-up reports the failed read
}

struct LineCase {
  const char* name;
  QString acName;
  QString expected;
};
class AircraftListLine : public ::testing::TestWithParam<LineCase> {};
TEST_P(AircraftListLine, TabsFollowTheNameLength) {
  EXPECT_EQ(aircraftListLine(GetParam().acName, "XJ100"), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Lines, AircraftListLine,
    ::testing::Values(LineCase{"SixCharacters", "N101XJ", "N101XJ\t\t( XJ100 )"},
                      LineCase{"NineCharacters", "N101XJ-AB", "N101XJ-AB\t\t( XJ100 )"},
                      LineCase{"TenCharacters", "N101XJ-ABC", "N101XJ-ABC\t( XJ100 )"},
                      LineCase{"ElevenCharacters", "N101XJ-ABCD", "N101XJ-ABCD\t( XJ100 )"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AircraftList, AnEntryWithoutAListIsATabAndEmptyParentheses) {
  EXPECT_EQ(emptyAircraftListLine(), "\t(  )");
}

struct FolderCase {
  const char* name;
  QString perAC, type, expected;
};
class AircraftFolder : public ::testing::TestWithParam<FolderCase> {};
TEST_P(AircraftFolder, FollowsThePerAircraftSwitch) {
  EXPECT_EQ(aircraftFolder("/data", GetParam().perAC, GetParam().type), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Folders, AircraftFolder,
    ::testing::Values(FolderCase{"PerAircraft", "YES", "XJ100", "/data/XJ100"},
                      FolderCase{"PerAircraftLowerCase", "yes", "XJ100", "/data/XJ100"},
                      FolderCase{"Shared", "No", "XJ100", "/data"},
                      FolderCase{"NoType", "YES", "", "/data"},
                      FolderCase{"TypeLeavingTheFolder", "YES", "../etc", "/data"},
                      FolderCase{"TypeWithASeparator", "YES", "XJ/100", "/data"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DepartureFiles, AirportsInOrderAndTheRunwayFileKeepsItsFirstRecord) {
  ScratchDir dir;
  dir.write("EVuroDPid.qtz", "\"# demo airports\"\r\n\"0x00000000\",\"0x0000\",\"KXYZ\"\r\n"
                             "\"0x00000000\",\"0x0000\",\"KQRS\"\r\n");
  dir.write("EVuroDP.qtz", "\"# demo runways\"\r\n\"0x00000000\",\"0x0000\",\"KXYZ\",\"09\"\r\n");
  DataFiles files;
  files.folders.programFolder = files.folders.DataFolder = dir.path();
  files.StripJunk("EVuroDPid.qtz", 9);
  const DepartureAirports airports = readDepartureAirports(files.channel(9));
  EXPECT_EQ(airports.airports, (QStringList{"KXYZ", "KQRS"}));
  EXPECT_TRUE(airports.damage.isEmpty());

  files.StripJunk("EVuroDP.qtz", 10);
  const std::int64_t start = departureRunwaysStart(files.channel(10));
  Channel& runways = files.channel(10);
  (void)runways.readItem();  // other readers move the channel meanwhile
  runways.seek(start);
  EXPECT_EQ(runways.readItem(), "");  // the step back lands on the separator
  EXPECT_EQ(runways.readItem(), "0x0000");
  EXPECT_EQ(runways.readItem(), "KXYZ");
}

TEST(DepartureFiles, AMissingRunwayFileHasNoStart) {
  ScratchDir dir;
  DataFiles files;
  files.folders.programFolder = files.folders.DataFolder = dir.path();
  files.StripJunk("EVuroDP.qtz", 10);
  EXPECT_EQ(resumeNext([&] { departureRunwaysStart(files.channel(10)); }), kErrBadFileNumber);
}

}  // namespace
