// The ten weight rows and their limit checks.
#include "weightbalance/summaryrows.h"
#include "platform/qstring_print.h"
#include "wbfixture.h"

namespace xev {
namespace {

// Basic 20000, person stations 400, removed seats 50, passengers 1200,
// baggage 300, fuel 5000 (2000 in tank 1), taxi 200.
struct Rows {
  // Slots 22 to 25 of the table hold the takeoff, zero-fuel, ramp and landing limits; the rest of
  // the loading comes in through the row inputs.
  StationTable t;
  RowInputs in;
  Rows() {
    t.StaWgt[21] = "20000";
    t.StaWgt[11] = "2000";
    t.StaWgt[15] = "200";
    t.StaWgt[22] = "27000";  // takeoff
    t.StaWgt[23] = "21850";  // zero fuel
    t.StaWgt[24] = "27200";  // ramp
    t.StaWgt[25] = "24000";  // landing
    in.PaxWeight = 1200;
    in.PersonStationWeight = 400;
    in.RemovedSeatWeight = 50;
    in.BagsWgt = 300;
    in.FuelLoadWgt = 5000;
    in.acType = "XT200";
    in.burnText = "3000.4";
  }
};

// Row 0 is 20000 + 400 - 50 = 20350; adding passengers and baggage gives 21850; fuel takes it to
// 26850; taxi leaves 26650; the burn of 3000.4, held as 3000, lands at 23650. Row 8 stays empty,
// and only rows 3, 5, 7 and 9 have limits.
TEST(SummaryRows, TheWeightBuildUpFromBasicToLanding) {
  const SummaryRows r = summaryRows(Rows().t, Rows().in);
  const std::array<QString, 10> expected = {"20350", "1200", "300", "21850", "5000",
                                            "26850", "200",  "26650", "",    "23650"};
  EXPECT_EQ(r.value, expected);
  EXPECT_EQ(r.limit[3], "21850");
  EXPECT_EQ(r.limit[5], "27200");
  EXPECT_EQ(r.limit[7], "27000");
  EXPECT_EQ(r.limit[9], "24000");
  EXPECT_TRUE(r.limit[0].isEmpty());
  EXPECT_FLOAT_EQ(r.heldBurn, 3000);
}

TEST(SummaryRows, SumsComeFromUnroundedInputs) {
  Rows rows;
  rows.in.PaxWeight = 1200.4f;
  rows.in.BagsWgt = 300.4f;
  const SummaryRows r = summaryRows(rows.t, rows.in);
  EXPECT_EQ(r.value[1], "1200");
  EXPECT_EQ(r.value[2], "300");
  // 20350 + 1200.4 + 300.4 = 21850.8, shown as 21851; adding the rounded rows would give 21850.
  EXPECT_EQ(r.value[3], "21851");  // 21850.8, not 20350 + 1200 + 300
}

TEST(SummaryRows, MU300CountsTankOneInTheZeroFuelWeightOnly) {
  Rows rows;
  rows.in.acType = "MU-300A";
  rows.t.StaName[11] = "Wing";
  const SummaryRows r = summaryRows(rows.t, rows.in);
  // Tank one's 2000 lb is added to the zero-fuel weight, 21850 + 2000 = 23850, while ramp stays
  // 26850.
  EXPECT_EQ(r.value[3], "23850");
  EXPECT_EQ(r.value[5], "26850");
}

// An unnamed station is no station: its fuel counts neither in the moments
// nor in the fuel load, so not in the MU-300's zero-fuel weight either.
TEST(SummaryRows, MU300LeavesAnUnnamedTankOneOutOfTheZeroFuelWeight) {
  Rows rows;
  rows.in.acType = "MU-300A";
  const SummaryRows r = summaryRows(rows.t, rows.in);
  EXPECT_EQ(r.value[3], "21850");
  EXPECT_EQ(r.value[5], "26850");
}

TEST(SummaryRows, AnEmptyLimitSlotShowsZero) {
  Rows rows;
  rows.t.StaWgt[25].clear();
  EXPECT_EQ(summaryRows(rows.t, rows.in).limit[9], "0");
}

struct CheckCase {
  const char* name;
  const char* limit;
  const char* value;
  int alert;
};

// A value at or below its limit gives 1 and anything over gives 10; an empty limit reads 0, and
// "12,5" reads as 12.5.
const CheckCase kChecks[] = {
    {"Below", "12500", "12000", 1},
    {"AtTheLimit", "12500", "12500", 1},
    {"OnePoundOver", "12500", "12501", 10},
    {"EmptyLimit", "0", "1", 10},
    {"CommaReadAsPoint", "12,5", "12", 1},
};

class RowChecks : public ::testing::TestWithParam<CheckCase> {};

TEST_P(RowChecks, ComparesTheTextsShown) {
  const CheckCase& c = GetParam();
  EXPECT_EQ(rowAlert(c.limit, c.value), c.alert);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowChecks, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SummaryRows, AnActualValueThatRoundsToItsLimitIsWithinIt) {
  Rows rows;
  rows.t.StaWgt[23] = "12500";
  // 10599.4 + 451 - 50 + 1200 + 300 = 12500.4, shown as 12500; the check compares the shown texts,
  // so it is within its limit.
  rows.t.StaWgt[21] = "10599.4";  // zero fuel 12500.4 before it is shown
  rows.in.PersonStationWeight = 451;
  const SummaryRows r = summaryRows(rows.t, rows.in);
  EXPECT_EQ(r.value[3], "12500");
  EXPECT_EQ(rowAlert(r.limit[3], r.value[3]), 1);
}

}  // namespace
}  // namespace xev
