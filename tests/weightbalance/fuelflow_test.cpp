// The fuel-flow files, the Mach and flight-level lists, the ISA deviation
// choice and the two bracketing lookups.
#include <gtest/gtest.h>

#include "fuelfiles.h"
#include "platform/vberror.h"
#include "weightbalance/fuelflow.h"

namespace xev::testing {
namespace {

// ---- lookups ------------------------------------------------------------------

enum class Lookup { Base, Tankered };

// One lookup case: a flow table, the ISA deviation text that picks its records, the weight looked
// up, which of the two lookups runs, and the flow and read status expected.
struct LookupCase {
  const char* name;
  std::vector<FlowPoint> table;
  const char* deviation;
  double weight;
  Lookup lookup;
  // Expected flow in whole pounds per hour, after the lookup's rounding.
  int flow;
  // 0 when the weight lies within the chosen deviation's points; -12 when it lies outside them or
  // the deviation has no records at all.
  int status;
};

class FuelFlowLookupTest : public ::testing::TestWithParam<LookupCase> {};

// Both lookups take the same table, deviation text and weight, so neighbouring cases differ only
// in the lookup chosen or in one input.
TEST_P(FuelFlowLookupTest, GivesFlowAndStatus) {
  const LookupCase& c = GetParam();
  const auto table = flowTable(c.table);
  const FuelFlowLookup r = c.lookup == Lookup::Base ? CalcFFMTOW(table, c.deviation, c.weight)
                                                    : CalcFFTanker(table, c.deviation, c.weight);
  EXPECT_EQ(r.flow, c.flow);
  EXPECT_EQ(r.ReadStatus, c.status);
}

// ISA 0 and ISA 10 points mixed in file order, with the other deviations
// around them, so that only the chosen deviation's records may count.
std::vector<FlowPoint> mixedDeviations() {
  // At ISA 0 only 30000/1500 and 32000/1600 count, giving 1550 at 31000; at ISA 10, 30000/1800 and
  // 32000/1900 give 1850. The ISA 20 record sits exactly at 31000, so reading it by mistake would
  // show at once.
  return {{-10, 30000, 900}, {10, 30000, 1800}, {0, 30000, 1500}, {20, 31000, 3000},
          {10, 32000, 1900}, {0, 32000, 1600}, {-10, 32000, 1000}};
}

// Worked numbers: 31000 lies midway between 1500 and 1600, so 1550; at 29000 the line from zero to
// 30000/1500 gives 29000 / 30000 × 1500 = 1450. Midway between 1500 and 1601 is 1550.5, which goes
// to the even 1550; between 1500 and 1603 it is 1551.5, which goes to 1552. Above the table the
// base lookup still gives a flow, while the tankered one gives 0; both report -12.
INSTANTIATE_TEST_SUITE_P(
    Tables, FuelFlowLookupTest,
    ::testing::Values(
        LookupCase{"BaseBetweenPoints", workedTable(), "0", 31000, Lookup::Base, 1550, 0},
        LookupCase{"BaseExactPoint", workedTable(), "0", 32000, Lookup::Base, 1600, 0},
        LookupCase{"BaseAboveTableInterpolatesToZeroFlow", workedTable(), "0", 36000, Lookup::Base, 1696, -12},
        LookupCase{"BaseBelowTableInterpolatesFromZero", workedTable(), "0", 29000, Lookup::Base, 1450, -12},
        LookupCase{"TankeredAboveTableIsZero", workedTable(), "0", 36000, Lookup::Tankered, 0, -12},
        LookupCase{"TankeredBelowTableInterpolatesFromZero", workedTable(), "0", 29000, Lookup::Tankered, 1450, -12},
        LookupCase{"TankeredLastPointIsExact", workedTable(), "0", 34000, Lookup::Tankered, 1700, 0},
        LookupCase{"TankeredBetweenPoints", workedTable(), "0", 33000, Lookup::Tankered, 1650, 0},
        LookupCase{"EmptyDeviationReadsAsZero", workedTable(), "", 31000, Lookup::Base, 1550, 0},
        LookupCase{"WarmReadsOnlyIsaPlusTen", mixedDeviations(), "10", 31000, Lookup::Base, 1850, 0},
        LookupCase{"NormalPassesOverOtherDeviations", mixedDeviations(), "0", 31000, Lookup::Base, 1550, 0},
        LookupCase{"DeviationWithoutRecordsBase", workedTable(), "20", 31000, Lookup::Base, 0, -12},
        LookupCase{"DeviationWithoutRecordsTankered", workedTable(), "20", 31000, Lookup::Tankered, 0, -12},
        LookupCase{"HalfRoundsDownToEven", {{0, 30000, 1500}, {0, 32000, 1601}}, "0", 31000, Lookup::Base, 1550, 0},
        LookupCase{"HalfRoundsUpToEven", {{0, 30000, 1500}, {0, 32000, 1603}}, "0", 31000, Lookup::Base, 1552, 0},
        LookupCase{"PointsInAnyOrder", {{0, 34000, 1700}, {0, 30000, 1500}, {0, 32000, 1600}}, "0", 33000,
                   Lookup::Base, 1650, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The only point's flow, 40000, is beyond 32767, the largest signed 16-bit value, and the lookup
// raises VbError rather than returning a flow.
TEST(FuelFlowLookup, FlowBeyondSixteenBitsIsAnOverflow) {
  const auto table = flowTable({{0, 30000, 40000}});
  EXPECT_THROW(CalcFFMTOW(table, "0", 30000), VbError);
}

// ---- ISA deviation --------------------------------------------------------------

struct DeviationCase {
  const char* name;
  // The cruise temperature choice as listed; it is matched exactly, letter case included.
  const char* cruiseTemp;
  // The deviation already held, which any unrecognised choice leaves in place.
  const char* previous;
  const char* expected;
};

class CruiseDeviationTest : public ::testing::TestWithParam<DeviationCase> {};

TEST_P(CruiseDeviationTest, FollowsTheChoice) {
  // cruiseISADevFor maps the four listed choices to 0, -10, 10 and 20 and returns the previous
  // deviation for any other text, an empty one or a listed name in other letter case included.
  EXPECT_EQ(cruiseISADevFor(GetParam().cruiseTemp, GetParam().previous), QString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, CruiseDeviationTest,
    ::testing::Values(DeviationCase{"Normal", "Normal ISA", "20", "0"},
                      DeviationCase{"Below", "Below Normal", "", "-10"},
                      DeviationCase{"Warm", "Warm", "0", "10"}, DeviationCase{"Hot", "Hot", "0", "20"},
                      DeviationCase{"UnknownKeepsPrevious", "Tropical", "10", "10"},
                      DeviationCase{"OtherCaseKeepsPrevious", "warm", "-10", "-10"},
                      DeviationCase{"EmptyKeepsPrevious", "", "20", "20"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- files and lists ---------------------------------------------------------------

using FuelFlowFiles = FuelFolder;

// Builds n index records whose name and code are both the stem followed by the position, "M0" to
// "M4" for ("M", 5), so a slot's content shows which fill and which record wrote it.
QStringList entries(const QString& stem, int n) {
  QStringList records;
  for (int i = 0; i < n; ++i) records << indexRecord(stem + QString::number(i), stem + QString::number(i));
  return records;
}

// The index is read through the file channel numbered for the aircraft type; the last check shows
// the read closes that channel when done.
TEST_F(FuelFlowFiles, ReadsTheMachIndexOnTheTypeChannel) {
  write("TJ1_FFindex.qtz", {indexRecord("M.70", "70"), indexRecord("M.74", "74")});
  // An index record's name field becomes major and its code field minor.
  const FuelFlowFile f = readFuelFlowFile(files, kTestType, machIndexFileName(kTestType), FuelFlowKind::Index);
  ASSERT_TRUE(f.usable());
  ASSERT_EQ(f.records.size(), 2u);
  EXPECT_EQ(f.records[1].major, "M.74");
  EXPECT_EQ(f.records[1].minor, "74");
  EXPECT_FALSE(files.channel(files.FileNumber(kTestType)).isOpen());  // closed once read
}

TEST_F(FuelFlowFiles, NamesFollowTheCodes) {
  // Names join the type, "_FF", the Mach code and then either "index" or the flight-level code,
  // and ".qtz".
  EXPECT_EQ(machIndexFileName("TJ1"), "TJ1_FFindex.qtz");
  EXPECT_EQ(flightLevelIndexFileName("TJ1", "70"), "TJ1_FF70index.qtz");
  EXPECT_EQ(fuelFlowTableFileName("TJ1", "70", "350"), "TJ1_FF70350.qtz");
}

TEST_F(FuelFlowFiles, MissingDamagedAndUnsafeNamesGiveNoRecords) {
  // Nothing was written under that name, so the read reports Missing.
  EXPECT_EQ(readFuelFlowFile(files, kTestType, "TJ1_FF70index.qtz", FuelFlowKind::Index).status, FuelFlowFileStatus::Missing);
  // The second record stops after its first number field, before any weight or flow, so the whole
  // table is Damaged and unusable though its first record is whole.
  write("TJ1_FF70350.qtz", {flowRecord({0, 30000, 1500}), "\"0x00000000\",\"0x0000\",1,0"});
  const FuelFlowFile damaged = readFuelFlowFile(files, kTestType, "TJ1_FF70350.qtz", FuelFlowKind::Table);
  EXPECT_EQ(damaged.status, FuelFlowFileStatus::Damaged);
  EXPECT_FALSE(damaged.usable());
  write("TJ1_FFindex.qtz", {indexRecord("M.70", "70")});
  // A type or file name that climbs out of the folder with "../" reads as Missing, even though a
  // file of that name exists there.
  EXPECT_EQ(readFuelFlowFile(files, "../TJ1", "TJ1_FFindex.qtz", FuelFlowKind::Index).status, FuelFlowFileStatus::Missing);
  EXPECT_EQ(readFuelFlowFile(files, kTestType, "../TJ1_FFindex.qtz", FuelFlowKind::Index).status, FuelFlowFileStatus::Missing);
}

// Each number field a table reads (ISA deviation, weight, fuel flow)
// holding what no number of its kind is makes the file damaged, and the
// damage names the record and the field: a word, an empty field, a number
// beyond the field's kind. A number between quotes is that number, as any
// number item is; the page is read past, whatever it holds.
TEST_F(FuelFlowFiles, ADamagedNumberFieldIsNamedWithItsRecord) {
  // The three number fields of a table record, in their file order after the page field.
  const QString fields[] = {"ISA deviation", "weight", "fuel flow"};
  struct Case {
    const char* written;  // as the file holds it
    const char* why;      // after "its <field> "
  };
  // Quoting a word does not make it a number, "12abc" is refused rather than read as 12, and 1e400
  // is beyond a double.
  const Case cases[] = {
      {"abc", "holds \"abc\" where a number belongs"},
      {"\"abc\"", "holds \"abc\" where a number belongs"},
      {"", "is empty where a number belongs"},
      {"1e400", "holds \"1e400\", a number beyond what it can hold"},
      {"12abc", "holds \"12abc\" where a number belongs"},
  };
  for (int f = 0; f < 3; ++f) {
    for (const Case& c : cases) {
      SCOPED_TRACE(fields[f].toStdString() + " " + c.written);
      // Page, ISA deviation, weight and flow of a whole record; field f of the list above sits at
      // f + 1, past the page.
      QStringList values{"1", "0", "31000", "1550"};
      values[f + 1] = QString::fromLatin1(c.written);
      // The whole record before the bad one makes it the second, so the damage text must name
      // "record 2".
      write("TJ1_FF70350.qtz", {flowRecord({0, 30000, 1500}),
                                "\"0x00000000\",\"0x0000\"," + values.join(",") + ",\"\",\"\""});
      const FuelFlowFile read = readFuelFlowFile(files, kTestType, "TJ1_FF70350.qtz", FuelFlowKind::Table);
      EXPECT_EQ(read.status, FuelFlowFileStatus::Damaged);
      EXPECT_EQ(read.damage, "record 2: its " + fields[f] + " " + c.why);
    }
  }
  // Beyond what a Single holds.
  write("TJ1_FF70350.qtz", {"\"0x00000000\",\"0x0000\",1,0,1e39,1500,\"\",\"\""});
  // As the file's only record it is named record 1.
  EXPECT_EQ(readFuelFlowFile(files, kTestType, "TJ1_FF70350.qtz", FuelFlowKind::Table).damage,
            "record 1: its weight holds \"1e39\", a number beyond what it can hold");
}

// The fields a kind ignores are read past, whatever they hold (an index's
// page, X, Y and Z, a table's page and labels); numbers written between
// quotes are read as the same numbers; the lists and the lookups are those
// of the bare file.
TEST_F(FuelFlowFiles, QuotedNumbersAndIgnoredFieldsReadAsTheBareFile) {
  // The worked table written plainly, the reference the quoted form must match.
  const QStringList bareTable = flowRecords(workedTable());
  // The records vary the form: every field quoted, a word and labels in the ignored fields, empty
  // ignored fields; their ISA, weight and flow values are still the worked table's.
  const QStringList quotedTable = {
      R"("0x00000000","0x0000","1","0","30000","1500","","")",
      R"("0x00000000","0x0000",abc,"0",32000,"1600","x","y")",
      R"("0x00000000","0x0000",,0,"34000",1700,,)",
  };
  write("TJ1_FF70350.qtz", bareTable);
  const FuelFlowFile bare = readFuelFlowFile(files, kTestType, "TJ1_FF70350.qtz", FuelFlowKind::Table);
  write("TJ1_FF70350.qtz", quotedTable);
  const FuelFlowFile quoted = readFuelFlowFile(files, kTestType, "TJ1_FF70350.qtz", FuelFlowKind::Table);
  ASSERT_TRUE(quoted.usable()) << quoted.damage.toStdString();
  ASSERT_EQ(quoted.records.size(), bare.records.size());
  // 31000 and 33000 fall between points and 34000 is the last point, where the two lookups part,
  // so both lookups are compared at each weight.
  for (double weight : {31000.0, 33000.0, 34000.0}) {
    EXPECT_EQ(CalcFFMTOW(quoted.records, "0", weight).flow, CalcFFMTOW(bare.records, "0", weight).flow) << weight;
    EXPECT_EQ(CalcFFTanker(quoted.records, "0", weight).flow, CalcFFTanker(bare.records, "0", weight).flow) << weight;
  }
  // Three fillers for an index record's four ignored fields: quoted numbers, all empty, and a mix
  // of a word, a letter, an out-of-range number and an empty quote; none may damage the file.
  for (const char* ignored : {R"("1","0","0","0")", ",,,", "abc,x,1e400,\"\""}) {
    SCOPED_TRACE(ignored);
    write("TJ1_FFindex.qtz", {QStringLiteral("\"0x00000000\",\"0x0000\",%1,\"M.70\",\"70\"").arg(ignored),
                              indexRecord("M.74", "74")});
    MachList machs;
    const FuelFlowFile index = readFuelFlowFile(files, kTestType, "TJ1_FFindex.qtz", FuelFlowKind::Index);
    ASSERT_TRUE(index.usable()) << index.damage.toStdString();
    // The fill returns the names it put in the list, in file order.
    EXPECT_EQ(fillFuelFlowList(index, machs).names, QStringList({"M.70", "M.74"}));
    EXPECT_EQ(machs.Code[0], "70");
  }
}

TEST_F(FuelFlowFiles, FullIndexesFillTheirListsExactly) {
  // Exactly as many entries as each list holds, so both fill to the last slot and leave none over.
  write("TJ1_FFindex.qtz", entries("M", kMachListSize));
  write("TJ1_FF70index.qtz", entries("FL", kFlightLevelListSize));
  MachList machs;
  FlightLevelList levels;
  const IndexFill m = fillFuelFlowList(readFuelFlowFile(files, kTestType, "TJ1_FFindex.qtz", FuelFlowKind::Index), machs);
  const IndexFill l = fillFuelFlowList(readFuelFlowFile(files, kTestType, "TJ1_FF70index.qtz", FuelFlowKind::Index), levels);
  EXPECT_EQ(m.names.size(), kMachListSize);
  EXPECT_EQ(l.names.size(), kFlightLevelListSize);
  EXPECT_EQ(machs.Name[10], "M10");
  EXPECT_EQ(levels.Code[20], "FL20");
  EXPECT_EQ(m.beyondList + l.beyondList, 0);
}

// A second fill overwrites only as many slots as its file has entries; the slots after them keep
// the first fill's names and codes.
TEST_F(FuelFlowFiles, ShorterRefillKeepsLaterEntriesButOffersOnlyThoseRead) {
  MachList machs;
  write("TJ1_FFindex.qtz", entries("A", 5));
  fillFuelFlowList(readFuelFlowFile(files, kTestType, "TJ1_FFindex.qtz", FuelFlowKind::Index), machs);
  write("TJ1_FFindex.qtz", entries("B", 2));
  const IndexFill second = fillFuelFlowList(readFuelFlowFile(files, kTestType, "TJ1_FFindex.qtz", FuelFlowKind::Index), machs);
  EXPECT_EQ(second.names, QStringList({"B0", "B1"}));
  EXPECT_EQ(machs.Name[1], "B1");
  EXPECT_EQ(machs.Name[4], "A4");
  EXPECT_EQ(machs.Code[4], "A4");
  // A name left from the earlier fill is not among the entries now offered.
  EXPECT_EQ(findFuelFlowEntry(machs, "A4", int(second.names.size())), -1);
  EXPECT_EQ(findFuelFlowEntry(machs, "B1", int(second.names.size())), 1);
}

TEST_F(FuelFlowFiles, LongIndexReadsOnlyWhatFits) {
  // Three entries more than the list holds: the fill stops at the list's size and counts the three
  // it left out.
  write("TJ1_FFindex.qtz", entries("M", kMachListSize + 3));
  MachList machs;
  const IndexFill fill = fillFuelFlowList(readFuelFlowFile(files, kTestType, "TJ1_FFindex.qtz", FuelFlowKind::Index), machs);
  EXPECT_EQ(fill.names.size(), kMachListSize);
  EXPECT_EQ(fill.beyondList, 3);
  EXPECT_EQ(machs.Name[10], "M10");
}

TEST_F(FuelFlowFiles, CodesThatCannotNameAFileAreLeftOut) {
  // A code climbing folders, one holding a slash and an empty one cannot form a file name; they
  // are counted as skipped and take no slot, so M.70 lands in slot 0.
  write("TJ1_FFindex.qtz", {indexRecord("Up", "../../x"), indexRecord("Slash", "7/0"), indexRecord("None", ""),
                            indexRecord("M.70", "70")});
  MachList machs;
  const IndexFill fill = fillFuelFlowList(readFuelFlowFile(files, kTestType, "TJ1_FFindex.qtz", FuelFlowKind::Index), machs);
  EXPECT_EQ(fill.names, QStringList({"M.70"}));
  EXPECT_EQ(fill.skippedCodes, 3);
  EXPECT_EQ(machs.Code[0], "70");
}

}  // namespace
}  // namespace xev::testing
