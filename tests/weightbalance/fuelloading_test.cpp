// The fuel loading page's figures: the weights offered, the chosen weight,
// the tank capacities, the available fuel spread over the tanks, and the
// uplift figures of each tank.
#include <gtest/gtest.h>

#include "fuelfiles.h"
#include "weightbalance/fuelloading.h"
#include "weightbalance/uplift.h"

namespace xev::testing {
namespace {

// ---- spreading the available fuel --------------------------------------------------

struct SpreadCase {
  const char* name;
  long weight;         // chosen weight
  const char* bagPax;  // Text10(0)
  // Chosen weight less person stations, basic weight and bags, with a leading blank when not
  // negative, as " 2500" and "-1500" show.
  const char* uncapped;
  // The uncapped figure limited to the tanks' total of 4300 lb, written without the leading blank.
  const char* available;
  std::array<const char*, 3> desired;  // as written, before negatives become "0"
  // Whether isNegativeLoad reads that tank's desired text as a negative load.
  std::array<bool, 3> negative;
};

class FuelSpreadTest : public ::testing::TestWithParam<SpreadCase> {};

// Person stations 400 lb, basic weight 7000 lb, no seats removed; tanks of
// 2000, 1500 and 800 lb.
TEST_P(FuelSpreadTest, FillsTheTanksInStationOrder) {
  const SpreadCase& c = GetParam();
  // Each tank is offered what remains after the tanks before it, so once the fuel runs out the
  // remainders go negative: of 2500, tank 1 takes 2000, tank 2 the remaining 500, and tank 3 gets
  // 500 - 1500 = -1000.
  const FuelDistribution d = checkFuelCalc(c.weight, 400, "7000", 0, c.bagPax, {2000, 1500, 800});
  EXPECT_EQ(d.availableUncapped, QString(c.uncapped));
  EXPECT_EQ(d.available, QString(c.available));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(d.desired[std::size_t(k)], QString(c.desired[std::size_t(k)])) << "tank " << k + 1;
    EXPECT_EQ(isNegativeLoad(d.desired[std::size_t(k)]), c.negative[std::size_t(k)]) << "tank " << k + 1;
  }
}

// Worked numbers: 12500 - 400 - 7000 - 2600 = 2500; with 100 lb of bags, 5000 is capped at 4300;
// at 7000 lb the figure is 7000 - 7400 - 1100 = -1500, and each later tank takes the previous
// capacity off, giving -3500 and -5000. Bags of "abc" count as 0, giving 5100.
INSTANTIATE_TEST_SUITE_P(
    Cases, FuelSpreadTest,
    ::testing::Values(
        SpreadCase{"FirstTwoTanks", 12500, "2600", " 2500", "2500", {"2000", "500", "-1000"}, {false, false, true}},
        SpreadCase{"CappedAtCapacity", 12500, "100", " 5000", "4300", {"2000", "1500", "800"}, {false, false, false}},
        SpreadCase{"WorkedAvailable", 12500, "1100", " 4000", "4000", {"2000", "1500", "500"}, {false, false, false}},
        SpreadCase{"FirstTankOnly", 12500, "3600", " 1500", "1500", {"1500", "-500", "-2000"}, {false, true, true}},
        SpreadCase{"BelowWeightWithoutFuel", 7000, "1100", "-1500", "-1500", {"-1500", "-3500", "-5000"},
                   {true, true, true}},
        SpreadCase{"BagPaxNotANumber", 12500, "abc", " 5100", "4300", {"2000", "1500", "800"}, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FuelSpread, RemovedSeatsAndPersonStationsCount) {
  // 12500 - (650 + 7000 - 150) - 1000 = 4000
  EXPECT_DOUBLE_EQ(availableFuel(12500, 650, "7000", 150, "1000"), 4000);
}

// ---- weights offered and chosen ------------------------------------------------------

TEST(FuelWeightChoices, ListsMaximumWeightResultsAndTheUserEntry) {
  // Only rows whose label holds "Max W" with that capital M, whose value is a number and whose
  // unit is pounds are listed, so V1, the Invalid value and the lower-case label drop out. A
  // listed row keeps the grid's trailing blank, hence two blanks before the dash; the maximum
  // comes first and the user entry last.
  const std::vector<ResultLine> grid{{"V1", "112 ", "KTS"},
                                         {"Max Wgt Climb", "15200 ", "LBS"},
                                         {"Max Wgt BFL", "Invalid", "LBS"},
                                         {"max wgt lower case", "15000 ", "LBS"},
                                         {"T/O Max Wgt Final Seg", "14900 ", "LBS"}};
  EXPECT_EQ(fuelWeightChoices("16500", grid, QString("13000")),
            QStringList({"16500 - MGTOW", "15200  - Max Wgt Climb", "14900  - T/O Max Wgt Final Seg",
                         "13000 - User Entered"}));
}

// A "Max W" row is offered only when it is a weight: a gradient in percent,
// or a row in any other unit, is no weight to load fuel up to.
TEST(FuelWeightChoices, OnlyRowsOfAWeightUnitAreOffered) {
  // "Lbs" in mixed case still counts as pounds and " kg " with blanks around it as kilograms; %,
  // FT and an empty unit are dropped. A converted row loses the grid's trailing blank, so it has
  // one blank before the dash.
  const std::vector<ResultLine> grid{{"Max Wgt Final Seg", "6.0 ", "%"},
                                     {"Max Wgt Climb", "15200 ", "Lbs"},
                                     {"Max Wgt Field", "6878 ", " kg "},
                                     {"Max Wgt Path", "3000 ", "FT"},
                                     {"Max Wgt 2nd Seg", "14100 ", ""},
                                     {"Max Wgt Stop", "14000 ", "LBS"}};
  EXPECT_EQ(fuelWeightChoices("16500", grid, std::nullopt),
            QStringList({"16500 - MGTOW", "15200  - Max Wgt Climb", "15200 - Max Wgt Field", "14000  - Max Wgt Stop"}));
}

TEST(FuelWeightChoices, WithoutResultsOnlyTheMaximumAndAnEnteredWeight) {
  EXPECT_EQ(fuelWeightChoices("12500", {}, std::nullopt), QStringList({"12500 - MGTOW"}));
  // An entered "0" or an empty entry adds no User Entered item, the same as no entry.
  EXPECT_EQ(fuelWeightChoices("12500", {}, QString("0")), QStringList({"12500 - MGTOW"}));
  EXPECT_EQ(fuelWeightChoices("12500", {}, QString("")), QStringList({"12500 - MGTOW"}));
}

TEST(FuelWeightChoices, KilogramResultsAreListedInPounds) {
  // 6878 kg as the metric grid shows it is 15200 lb (x 2.21, whole pounds).
  EXPECT_EQ(fuelWeightChoices("16500", {{"Max Wgt Climb", "6878 ", "KG"}}, std::nullopt),
            QStringList({"16500 - MGTOW", "15200 - Max Wgt Climb"}));
}

struct FuelChoiceCase {
  const char* name;
  const char* text;
  std::optional<long> weight;
};

class FuelChoiceTest : public ::testing::TestWithParam<FuelChoiceCase> {};

TEST_P(FuelChoiceTest, ReadsTheChosenWeight) {
  // The item's weight is its text before " - "; a typed text has none, so the whole text is read
  // instead. Decimals round half to even, so 12500.6 gives 12501 and 12500.5 gives 12500; the
  // design text, a lone minus, an empty text and a thousands separator give no weight.
  EXPECT_EQ(fuelCalcWeightOf(weightOfChoice(GetParam().text).isEmpty() ? GetParam().text
                                                                       : weightOfChoice(GetParam().text)),
            GetParam().weight);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FuelChoiceTest,
    ::testing::Values(FuelChoiceCase{"MaximumItem", "12500 - MGTOW", 12500},
                      FuelChoiceCase{"ResultItem", "15200  - Max Wgt Climb", 15200},
                      FuelChoiceCase{"TypedDecimalRounds", "12500.6", 12501},
                      FuelChoiceCase{"TypedHalfGoesToEven", "12500.5", 12500},
                      FuelChoiceCase{"DesignText", "Select Weight", std::nullopt},
                      FuelChoiceCase{"LoneMinus", "-", std::nullopt}, FuelChoiceCase{"Empty", "", std::nullopt},
                      FuelChoiceCase{"ThousandsSeparator", "16,500", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FuelChoice, WeightIsTheTextBeforeTheBlankAndDash) {
  EXPECT_EQ(weightOfChoice("12500 - MGTOW"), "12500");
  // A blank and dash at the very start leave an empty weight.
  EXPECT_EQ(weightOfChoice(" - MGTOW"), "");
  // Without the blank and dash the result is empty, the same as for no weight at all.
  EXPECT_EQ(weightOfChoice("12500"), "");
}

// ---- tank capacities --------------------------------------------------------------------

using TankCapacityTest = FuelFolder;

// A tank whose arm is MN in any letter case reads its moment table, named by the type and the tank
// number, and holds the weight of the table's last record.
TEST_F(TankCapacityTest, MomentTankHoldsItsLastRecordsWeight) {
  write("TJ1_Mnt1.qtz", {momentRecord(0, 0), momentRecord(1000, 3025), momentRecord(2000, 6050)});
  for (const char* arm : {"MN", "mn", "Mn"}) {
    const TankCapacityRead r = readTankCapacity(files, kTestType, 1, arm);
    EXPECT_EQ(r.status, TankCapacityRead::Ok) << arm;
    EXPECT_FLOAT_EQ(r.capacity, 2000) << arm;
  }
}

TEST_F(TankCapacityTest, FixedArmMissingAndDamagedTablesHoldNothing) {
  write("TJ1_Mnt1.qtz", {momentRecord(0, 0), momentRecord(2000, 6050)});
  // Any other arm, here a number, reads no table and gives a capacity of 0.
  EXPECT_EQ(readTankCapacity(files, kTestType, 1, "302.5").status, TankCapacityRead::FixedArm);
  EXPECT_FLOAT_EQ(readTankCapacity(files, kTestType, 1, "302.5").capacity, 0);

  // No table was written for tank 2; the result names the file looked for.
  const TankCapacityRead missing = readTankCapacity(files, kTestType, 2, "MN");
  EXPECT_EQ(missing.status, TankCapacityRead::Missing);
  EXPECT_EQ(missing.fileName, "TJ1_Mnt2.qtz");
  EXPECT_FLOAT_EQ(missing.capacity, 0);

  // The last record holds a weight but no moment, which damages the table and gives no capacity.
  write("TJ1_Mnt3.qtz", {momentRecord(0, 0), momentRecord(800, 2400), "\"0x00000000\",\"0x0000\",1600"});
  const TankCapacityRead damaged = readTankCapacity(files, kTestType, 3, "MN");
  EXPECT_EQ(damaged.status, TankCapacityRead::Damaged);
  EXPECT_FLOAT_EQ(damaged.capacity, 0);

  // A record of junk before the last one leaves the last weight no tank's
  // capacity: the table is damaged as a whole, as the loading reads it.
  write("TJ1_Mnt3.qtz", {momentRecord(0, 0), "\"0x00000000\",\"0x0000\",\"junk\",\"?\"", momentRecord(1600, 4800)});
  EXPECT_EQ(readTankCapacity(files, kTestType, 3, "MN").status, TankCapacityRead::Damaged);
  EXPECT_FLOAT_EQ(readTankCapacity(files, kTestType, 3, "MN").capacity, 0);
}

// ---- uplift figures ------------------------------------------------------------------------

struct GallonsCase {
  const char* name;
  const char* fuelType;
  const char* desired;
  const char* inTank;
  const char* gallons;
};

class GallonsToAddTest : public ::testing::TestWithParam<GallonsCase> {};

// Gallons are the desired load less the load in the tank, divided by the fuel's pounds per gallon
// and rounded to whole gallons.
TEST_P(GallonsToAddTest, UsesTheFuelsDensity) {
  const GallonsCase& c = GetParam();
  EXPECT_EQ(gallonsToAdd(c.desired, c.inTank, c.fuelType), QString(c.gallons));
}

// Worked numbers: 100LL gives (600 - 300) / 6 = 50; JP-5 gives 680 / 6.8 = 100; Jet-A, no type and
// "100ll" give 670 / 6.7 = 100, so the fuel type is matched with its letter case. (600 - 700) /
// 6.7 = -14.9 shows as -15; a word as the desired load counts as 0, so (0 - 300) / 6 = -50; an
// empty in-tank text counts as 0 too.
INSTANTIATE_TEST_SUITE_P(
    Fuels, GallonsToAddTest,
    ::testing::Values(GallonsCase{"Avgas", "100LL", "600", "300", "50"},
                      GallonsCase{"JP5", "JP-5", "680", "0", "100"},
                      GallonsCase{"JetA", "Jet-A", "670", "0", "100"},
                      GallonsCase{"NoTypeIsJetFuel", "", "670", "", "100"},
                      GallonsCase{"TypeOtherCaseIsJetFuel", "100ll", "670", "0", "100"},
                      GallonsCase{"MoreInTankThanDesired", "", "600", "700", "-15"},
                      GallonsCase{"TextCountsAsZero", "100LL", "abc", "300", "-50"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FuelLimitCase {
  const char* name;
  std::array<const char*, 3> desired;
  int index;
  const char* available;
  Single capacity;
  // True when the tank at index is over its capacity or the desired loads together are over the
  // available fuel.
  bool over;
};

class DesiredLoadLimitTest : public ::testing::TestWithParam<FuelLimitCase> {};

TEST_P(DesiredLoadLimitTest, JudgesCapacityAndAvailableFuel) {
  const FuelLimitCase& c = GetParam();
  // The indexed tank is held to its capacity and the sum of all three desired loads to the
  // available fuel: in the third case tanks 1 and 2 come to 3500, within 4000, but all three reach
  // 4300. A load equal to its limit is within it.
  EXPECT_EQ(desiredLoadOverLimit({c.desired[0], c.desired[1], c.desired[2]}, c.index, c.available, c.capacity),
            c.over);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, DesiredLoadLimitTest,
    ::testing::Values(FuelLimitCase{"WithinBoth", {"2000", "500", "0"}, 0, "2500", 2000, false},
                      FuelLimitCase{"OverCapacity", {"2100", "0", "0"}, 0, "4000", 2000, true},
                      FuelLimitCase{"WithinCapacityButOverAvailable", {"2000", "1500", "800"}, 1, "4000", 1500, true},
                      FuelLimitCase{"AtCapacityAndAvailable", {"2000", "1500", "800"}, 2, "4300", 800, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BagPaxCase {
  const char* name;
  const char* bagPax;
  std::optional<QString> available;
};

class BagPaxTest : public ::testing::TestWithParam<BagPaxCase> {};

TEST_P(BagPaxTest, GivesTheAvailableFuel) {
  // 12500 - 400 - 7000 - 1100 = 4000; with 1100.5 the figure is 3999.5, which goes away from zero
  // to 4000. A lone minus, an empty text or a word gives no figure at all, unlike checkFuelCalc,
  // where "abc" counts as 0.
  EXPECT_EQ(availableAfterBagPax(12500, 400, "7000", 0, GetParam().bagPax), GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(Entries, BagPaxTest,
                         ::testing::Values(BagPaxCase{"Worked", "1100", QString("4000")},
                                           BagPaxCase{"HalfAwayFromZero", "1100.5", QString("4000")},
                                           BagPaxCase{"LoneMinus", "-", std::nullopt},
                                           BagPaxCase{"Empty", "", std::nullopt},
                                           BagPaxCase{"Text", "abc", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev::testing
