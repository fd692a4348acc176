// The tankering cases of one row, the rebate rules, and the table of 29 rows
// over a fuel-flow table.
#include <gtest/gtest.h>

#include "fuelfiles.h"
#include "platform/vberror.h"
#include "weightbalance/tankering.h"
#include "weightbalance/tankeringpage.h"

namespace xev::testing {
namespace {

struct TankeringRowCase {
  const char* name;
  TankeringPrices prices;  // D, A, R, N, T
  double gallons;
  int FB, FT;
  bool inside;
  Single tanker, buy, save;
};

class TankerRowTest : public ::testing::TestWithParam<TankeringRowCase> {};

TEST_P(TankerRowTest, ChoosesTheCheapestWay) {
  const TankeringRowCase& c = GetParam();
  const TankerChoice r = tankerChoice(c.prices, c.gallons, c.FB, c.FT, c.inside);
  EXPECT_FLOAT_EQ(r.Tanker, c.tanker);
  EXPECT_FLOAT_EQ(r.Buy, c.buy);
  EXPECT_FLOAT_EQ(r.Save, c.save);
}

// The extra burn P is (FT - FB) x T / 6.7 gallons: FT - FB = 67 lb/h over
// 2 hours is 20 gallons, over 1 hour 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, TankerRowTest,
    ::testing::Values(
        // C1 480 < C2 520, C3 600: everything bought at departure.
        TankeringRowCase{"AllAtDeparture", {4, 6, 0, 0, 2}, 100, 1500, 1567, true, 120, 0, 120},
        // Same prices, but the tankered weight is beyond the table.
        TankeringRowCase{"OutsideTableBuysOnArrival", {4, 6, 0, 0, 2}, 100, 1500, 1567, false, 0, 100, 0},
        // C1 = C2 = C3 = 500: the tie goes to buying on arrival, saving nothing.
        TankeringRowCase{"TieBuysOnArrival", {5, 5, 0, 0, 2}, 100, 1500, 1500, true, 0, 100, 0},
        // Cheaper at the destination: C3 400 against C1 550.
        TankeringRowCase{"CheaperOnArrival", {5, 4, 0, 0, 1}, 100, 1500, 1567, true, 0, 100, 150},
        // Flat rebate 100 with N = 0: C2 350 < C3 400; C4 equals C2, so not D.
        TankeringRowCase{"TankerAndBuyTheBurn", {4, 5, 100, 0, 1}, 100, 1500, 1567, true, 100, 10, 50},
        // Flat rebate 200 for 50 gallons: C4 1900 beats C1 2040, C2 2050, C3 2300.
        TankeringRowCase{"SplitToEarnTheRebate", {4, 5, 200, 50, 1}, 500, 1500, 1567, true, 450, 60, 400},
        // A lighter flow when tankered: the burn to buy is negative and shows as 0.
        TankeringRowCase{"NegativeBuyBecomesZero", {4, 5, 100, 0, 1}, 100, 1567, 1500, true, 100, 0, 150},
        // Per-gallon rebate 0.10 for 500 gallons: none below 500, 0.10 x G from 500.
        TankeringRowCase{"PerGallonRebateBelowMinimum", {5, 5, 0.10, 500, 2}, 400, 1500, 1500, true, 0, 400, 0},
        TankeringRowCase{"PerGallonRebateAtMinimum", {5, 5, 0.10, 500, 2}, 500, 1500, 1500, true, 0, 500, 50},
        // Flat rebate 150 for 300 gallons: none below 300, 150 from 300.
        TankeringRowCase{"FlatRebateBelowMinimum", {5, 5, 150, 300, 2}, 200, 1500, 1500, true, 0, 200, 0},
        TankeringRowCase{"FlatRebateAtMinimum", {5, 5, 150, 300, 2}, 300, 1500, 1500, true, 0, 300, 150},
        // A rebate of exactly 5 dollars is still per gallon.
        TankeringRowCase{"FiveDollarsIsPerGallon", {5, 5, 5, 100, 2}, 100, 1500, 1500, true, 0, 100, 500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TankerRow, FlowDifferenceBeyondSixteenBitsIsAnOverflow) {
  EXPECT_THROW(tankerChoice({4, 6, 0, 0, 2}, 100, -30000, 30000, true), VbError);
}

using TankeringTableTest = FuelFolder;

// Points every 1000 lb from 10000 to 14000 lb at ISA 0, the flow rising
// 50 lb/h a step from 1000 lb/h; from 12000 lb (1100 lb/h), rows above 298
// gallons reach past it.
std::vector<FuelFlowRecord> risingTable() {
  std::vector<FlowPoint> points;
  for (int w = 10000; w <= 14000; w += 1000) points.push_back({0, double(w), 1000 + 0.05 * (w - 10000)});
  return flowTable(points);
}

TEST_F(TankeringTableTest, RowsBeyondTheTableBuyOnArrival) {
  const auto table = risingTable();
  const int FB = CalcFFMTOW(table, "0", 12000).flow;
  ASSERT_EQ(FB, 1100);
  const TankeringTable t = computeTankeringTable({3, 6, 0, 0, 2}, table, "0", 12000, FB);
  for (int r = 1; r <= kTankerRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_FLOAT_EQ(t.TankGal[std::size_t(r)], 100.0f * r);
    if (r <= 2) {
      EXPECT_GT(t.TankerGal[std::size_t(r)], 100.0f * r);  // tankered with its extra burn
      EXPECT_FLOAT_EQ(t.BuyGal[std::size_t(r)], 0);
    } else {
      EXPECT_FLOAT_EQ(t.TankerGal[std::size_t(r)], 0);
      EXPECT_FLOAT_EQ(t.BuyGal[std::size_t(r)], 100.0f * r);
    }
  }
  EXPECT_EQ(t.ReadStatus, kReadStatusOutsideTable);  // the last row's lookup
  EXPECT_FLOAT_EQ(t.TankGal[30], 0);                  // no thirtieth case
}

TEST_F(TankeringTableTest, RowsInsideTheTableCarryTheirGallonsWithTheExtraBurn) {
  // $3 at departure, $6 on arrival, 2 hours, from 12000 lb (1100 lb/h).
  const TankeringTable t = computeTankeringTable({3, 6, 0, 0, 2}, risingTable(), "0", 12000, 1100);
  // 100 gal: 12670 lb flows 1133.5, held as 1134 lb/h; the extra burn is
  // 34 x 2 / 6.7 = 10.149 gal. All bought at departure: 110.149 x $3 =
  // $330.45 against 100 x $6 = $600 on arrival saves $269.55.
  EXPECT_FLOAT_EQ(t.TankerGal[1], 110.149254f);
  EXPECT_FLOAT_EQ(t.BuyGal[1], 0);
  EXPECT_FLOAT_EQ(t.TankerSave[1], 269.552246f);
  // 200 gal: 13340 lb flows 1167 lb/h; 67 x 2 / 6.7 = 20 gal extra burn,
  // 220 x $3 = $660 against $1200 saves $540.
  EXPECT_FLOAT_EQ(t.TankerGal[2], 220);
  EXPECT_FLOAT_EQ(t.BuyGal[2], 0);
  EXPECT_FLOAT_EQ(t.TankerSave[2], 540);
}

struct WidthCase {
  double gridTwips;
  int columnTwips;
};

class TankerColumnWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(TankerColumnWidthTest, SharesTheGridLessItsReserve) {
  EXPECT_EQ(tankerColumnWidth(GetParam().gridTwips), GetParam().columnTwips);
}

INSTANTIATE_TEST_SUITE_P(Widths, TankerColumnWidthTest,
                         ::testing::Values(WidthCase{4345, 1000}, WidthCase{4347, 1000}, WidthCase{4351, 1002},
                                           WidthCase{345, 0}),
                         [](const auto& info) { return "Grid" + std::to_string(int(info.param.gridTwips)); });

// The entries as a table reads them: every box in its range, the prices
// given, the rebate optional, and hours and weight above 0 even when Calc
// was lit by Back before they were emptied to 0.
TEST(TankeringEntries, ReadEveryBoxOrNameTheFirstRefused) {
  const TankeringEntryRead ok = readTankeringEntries({"4,50", "6.5", "", "", "1,5", "30000"});
  ASSERT_FALSE(ok.refusal);
  EXPECT_DOUBLE_EQ(ok.prices.DepartPrice, 4.5);
  EXPECT_DOUBLE_EQ(ok.prices.ArrivePrice, 6.5);
  EXPECT_DOUBLE_EQ(ok.prices.RebateDollars, 0);
  EXPECT_DOUBLE_EQ(ok.prices.RebateGal, 0);
  EXPECT_DOUBLE_EQ(ok.prices.FlightTime, 1.5);
  EXPECT_DOUBLE_EQ(ok.takeoffWeight, 30000);

  const TankeringEntryRead noHours = readTankeringEntries({"4", "6", "", "", "0", "30000"});
  EXPECT_EQ(noHours.refusedBox, "FlightTime");
  EXPECT_EQ(noHours.refusal, QStringLiteral("Flight time \"0\" must be above 0."));
  const TankeringEntryRead noWeight = readTankeringEntries({"4", "6", "", "", "2", "0"});
  EXPECT_EQ(noWeight.refusedBox, "MTOW");
  const TankeringEntryRead firstOfTwo = readTankeringEntries({"abc", "", "", "", "2", "30000"});
  EXPECT_EQ(firstOfTwo.refusedBox, "DepartPrice");
}

}  // namespace
}  // namespace xev::testing
