// Fuel moment tables: reading them and looking a tank's moment up.
#include "weightbalance/momenttable.h"
#include "platform/qstring_print.h"
#include "support/damagednumbers.h"
#include "wbfixture.h"

namespace xev {
namespace {

using wbtest::commented;
using wbtest::record;

// Builds a table as if it had been found and read, then runs checkMomentTable on it, so the
// in-memory tables below meet the same checks a loaded file does; that is why kUnsorted and
// kRepeated give NoTable rather than a moment.
MomentTable table(std::initializer_list<MomentPoint> points) {
  MomentTable t;
  t.found = true;
  t.points = points;
  checkMomentTable(t);
  return t;
}

// Moments rise with weight (a tank aft of the datum).
const MomentTable kAft = table({{1000, 300000}, {2000, 620000}, {3000, 960000}});
// Moments fall with weight (a tank ahead of the datum, negative arm).
const MomentTable kForward = table({{1000, -50000}, {2000, -110000}});

// One lookup: the table is held by pointer to the file-level tables here, which outlive every
// test, with the weight looked up and the status and moment expected back.
struct MomentLookupCase {
  const char* name;
  const MomentTable* table;
  float weight;
  MomentLookup status;
  float moment;
};

// Default-constructed, so nothing was found; every lookup on it gives NoTable.
const MomentTable kMissing{};
// Weights fall from record to record, so 1500 gives NoTable even though the two records enclose
// it.
const MomentTable kUnsorted = table({{2000, 620000}, {1000, 300000}});
// Weights must strictly rise: two records at 1000 lb make the whole table unusable, not just that
// pair.
const MomentTable kRepeated = table({{1000, 300000}, {1000, 310000}, {2000, 620000}});
// A table that opens with the empty tank, as many operators' tables do.
const MomentTable kFromEmpty = table({{0, 0}, {1000, 302500}, {2000, 605000}});
// A record below zero weight spoils the table, so even 500 lb, inside its range, gives NoTable.
const MomentTable kNegative = table({{-100, 0}, {1000, 302500}});

// Lookups interpolate in a straight line. Between kAft's records, 1500 is halfway from 300000 to
// 620000, giving 460000. Below the first record, the line runs from an empty tank at (0, 0), so
// 500 gives 150000 and kForward's 500 gives -25000. Above the last record nothing is guessed:
// AboveTable, moment 0.
const MomentLookupCase kLookups[] = {
    {"AtARecord", &kAft, 2000, MomentLookup::Found, 620000},
    {"AtTheFirstRecord", &kAft, 1000, MomentLookup::Found, 300000},
    {"AtTheLastRecord", &kAft, 3000, MomentLookup::Found, 960000},
    {"BetweenRecords", &kAft, 1500, MomentLookup::Found, 460000},
    {"BetweenTheLastTwo", &kAft, 2500, MomentLookup::Found, 790000},
    {"BelowTheFirstFromAnEmptyTank", &kAft, 500, MomentLookup::Found, 150000},
    {"AboveTheLastIsNotKnown", &kAft, 3000.5f, MomentLookup::AboveTable, 0},
    {"FallingMomentsBetween", &kForward, 1500, MomentLookup::Found, -80000},
    {"FallingMomentsBelowTheFirst", &kForward, 500, MomentLookup::Found, -25000},
    {"FallingMomentsAbove", &kForward, 2100, MomentLookup::AboveTable, 0},
    {"NoTable", &kMissing, 1500, MomentLookup::NoTable, 0},
    {"UnsortedWeights", &kUnsorted, 1500, MomentLookup::NoTable, 0},
    {"RepeatedWeight", &kRepeated, 1500, MomentLookup::NoTable, 0},
    {"EmptyTankRecordAtZero", &kFromEmpty, 0, MomentLookup::Found, 0},
    {"EmptyTankRecordBetween", &kFromEmpty, 500, MomentLookup::Found, 151250},
    {"EmptyTankRecordAtTheLast", &kFromEmpty, 2000, MomentLookup::Found, 605000},
    {"NegativeFuelIsNotKnown", &kFromEmpty, -1, MomentLookup::NoTable, 0},
    {"WeightBelowZeroInTheTable", &kNegative, 500, MomentLookup::NoTable, 0},
};

// Each parameter is one row of kLookups.
class TankMoment : public ::testing::TestWithParam<MomentLookupCase> {};

TEST_P(TankMoment, IsTheTablesValueOrNotKnown) {
  const MomentLookupCase& c = GetParam();
  const TankMomentResult r = momentAt(*c.table, c.weight);
  // The status is cast to int so the scoped enum compares and prints as a plain number.
  EXPECT_EQ(int(r.status), int(c.status));
  // Cases that are not Found expect a moment of 0.
  EXPECT_FLOAT_EQ(r.moment, c.moment);
}

// Names each case by its own name field, so a failure names the lookup.
INSTANTIATE_TEST_SUITE_P(Lookups, TankMoment, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.name); });

using MomentTableFile = wbtest::DataFolderTest;

// The file is "<type>_Mnt<tank>.qtz". Its moment "6200.5" reads back as 620050, so moments in the
// file are scaled by 100. The capacity is the last record's weight, 2000.
TEST_F(MomentTableFile, IsReadFromTheAircraftFolderByTypeAndTank) {
  write("XT-600_Mnt2.qtz", commented(record({"1000", "3000"}) + record({"2000", "6200.5"})));
  const MomentTable t = loadMomentTable(files, "XT-600", 2);
  ASSERT_TRUE(t.usable());
  ASSERT_EQ(t.points.size(), 2u);
  EXPECT_FLOAT_EQ(t.points[1].moment, 620050);
  EXPECT_FLOAT_EQ(t.capacity(), 2000);
  // Tank 1 has no file, and a type holding "../" finds none either.
  EXPECT_FALSE(loadMomentTable(files, "XT-600", 1).found);
  EXPECT_FALSE(loadMomentTable(files, "../XT-600", 2).found);
}

// A table read in part, or with text where a number belongs, is no table:
// no moment comes from it, not even at the records that read whole, and
// its problem names the file.
struct BadFileCase {
  // bytes is the file's body before commented() wraps it; problem is the exact text expected.
  const char* name;
  QByteArray bytes;
  const char* problem;
};

// The first two cases end with a third record cut short. The rest hold a whole record with a bad
// field, or too few or misordered records. Records are counted from 1 in the message.
const BadFileCase kBadFiles[] = {
    {"CutInsideTheLastRecord", record({"1000", "3000"}) + record({"2000", "6200"}) + "\"0x0\",\"0x0\",\"30",
     "XT-600_Mnt1.qtz is damaged (record 3 is cut short or holds too few or too many fields)"},
    {"CutBeforeTheMoment", record({"1000", "3000"}) + record({"2000", "6200"}) + "\"0x0\",\"0x0\",\"3000\"",
     "XT-600_Mnt1.qtz is damaged (record 3 is cut short or holds too few or too many fields)"},
    {"TextForNumbers", record({"1000", "3000"}) + record({"lots", "more"}),
     "XT-600_Mnt1.qtz is damaged (record 2: its weight holds \"lots\" where a number belongs)"},
    {"EmptyWeight", record({"1000", "3000"}) + record({"", "6200"}) + record({"3000", "9600"}),
     "XT-600_Mnt1.qtz is damaged (record 2: its weight is empty where a number belongs)"},
    {"TextAfterTheNumber", record({"1000", "3000"}) + record({"2000", "6200x"}) + record({"3000", "9600"}),
     "XT-600_Mnt1.qtz is damaged (record 2: its moment holds \"6200x\" where a number belongs)"},
    {"DecimalComma", record({"1000", "3000"}) + record({"2000,5", "6200"}) + record({"3000", "9600"}),
     "XT-600_Mnt1.qtz is damaged (record 2: its weight holds \"2000,5\" where a number belongs)"},
    {"BytesThatAreNoText", record({"1000", "3000"}) + record({"2000", "62\x01\xff"}) + record({"3000", "9600"}),
     "XT-600_Mnt1.qtz is damaged (record 2: its moment holds \"62 \uFFFD\" where a number belongs)"},
    {"BeyondADouble", record({"1000", "3000"}) + record({"2000", "1e400"}) + record({"3000", "9600"}),
     "XT-600_Mnt1.qtz is damaged (record 2: its moment holds \"1e400\", a number beyond what it can hold)"},
    {"OneRecord", record({"1000", "3000"}), "XT-600_Mnt1.qtz has one record (a table needs two)"},
    {"UnsortedWeights", record({"2000", "6200"}) + record({"1000", "3000"}),
     "XT-600_Mnt1.qtz has weights that do not rise from record to record"},
    {"NoRecords", QByteArray(), "XT-600_Mnt1.qtz has no records"},
};

// DataFolderTest supplies write() and files; the parameter supplies one damaged body.
class DamagedMomentTable : public wbtest::DataFolderTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(DamagedMomentTable, GivesNoMomentFromAWrongTable) {
  const BadFileCase& c = GetParam();
  write("XT-600_Mnt1.qtz", commented(c.bytes));
  const MomentTable t = loadMomentTable(files, "XT-600", 1);
  // found stays true: the file exists, so the table is refused as damaged, not missing.
  EXPECT_TRUE(t.found);
  EXPECT_FALSE(t.usable());
  EXPECT_EQ(t.problem, QString(c.problem));
  EXPECT_EQ(unusableTableText(t), QString(c.problem));
  // 1000 is a record that reads whole in each case, and it still gives no moment.
  for (float fuel : {1000.0f, 1500.0f, 2500.0f}) EXPECT_FALSE(momentAt(t, fuel).known()) << fuel;
}

// With no file written, the text names the file the lookup expected.
TEST_F(MomentTableFile, MissingTableIsNamed) {
  const MomentTable t = loadMomentTable(files, "XT-600", 2);
  EXPECT_FALSE(t.found);
  EXPECT_EQ(unusableTableText(t), "XT-600_Mnt2.qtz is missing");
}

// Each damaged-file case is named from its name field.
INSTANTIATE_TEST_SUITE_P(Files, DamagedMomentTable, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A weight or moment no Single holds, or a moment that no Single holds once
// multiplied by 100, is the file's damage: the table gives no moment at all,
// not even at the records before it, and says so.
struct MomentNumberCase {
  // weights and moments are the two columns of three records; one field holds the damaged number.
  std::string name;
  QStringList weights, moments;  // three records
};

// Each damaged number gives two cases: one in record 2's weight, one in record 3's moment. The
// extra case fits a Single (3e37), but times 100 it is 3e39, beyond a Single's range of about
// 3.4e38.
std::vector<MomentNumberCase> momentNumberCases() {
  std::vector<MomentNumberCase> out;
  for (const auto& n : testing::kDamagedNumbers) {
    out.push_back({std::string("Weight") + n.name, {"1000", n.text, "3000"}, {"3000", "6200", "9600"}});
    out.push_back({std::string("Moment") + n.name, {"1000", "2000", "3000"}, {"3000", "6200", n.text}});
  }
  out.push_back({"MomentBeyondASingleTimesAHundred", {"1000", "2000", "3000"}, {"3000", "6200", "3e37"}});
  return out;
}

class MomentNumbers : public wbtest::DataFolderTest, public ::testing::WithParamInterface<MomentNumberCase> {};

TEST_P(MomentNumbers, MakeTheTableDamaged) {
  QByteArray bytes;
  // Each record pairs the case's weight and moment at the same index.
  for (int i = 0; i < 3; ++i) bytes += record({GetParam().weights[i], GetParam().moments[i]});
  write("XT-600_Mnt1.qtz", commented(bytes));
  const MomentTable t = loadMomentTable(files, "XT-600", 1);
  EXPECT_TRUE(t.found);
  EXPECT_FALSE(t.usable());
  // Only the prefix is checked, since the named record and its wording differ from case to case.
  EXPECT_TRUE(t.problem.startsWith("XT-600_Mnt1.qtz is damaged (record ")) << t.problem.toStdString();
  // 1000 lies in record 1, before the damage, and it too must give no moment.
  for (float fuel : {1000.0f, 1500.0f, 3000.0f}) EXPECT_FALSE(momentAt(t, fuel).known()) << fuel;
}

INSTANTIATE_TEST_SUITE_P(Fields, MomentNumbers, ::testing::ValuesIn(momentNumberCases()),
                         [](const auto& info) { return info.param.name; });

// The seed is fixed, so each run writes the same 20 bodies of 512 bytes. Returning at all is the
// main check.
TEST_F(MomentTableFile, ArbitraryBytesReadWithoutHanging) {
  QRandomGenerator rng(1234);
  for (int round = 0; round < 20; ++round) {
    write("XT-600_Mnt3.qtz", wbtest::randomBytes(rng, 512));
    const MomentTable t = loadMomentTable(files, "XT-600", 3);
    // When random bytes happen to make a usable table, its weights must still strictly rise.
    for (std::size_t i = 1; t.usable() && i < t.points.size(); ++i) EXPECT_GT(t.points[i].weight, t.points[i - 1].weight);
  }
}

}  // namespace
}  // namespace xev
