// The trip CG path: zero-fuel, takeoff and landing points worked out by hand,
// the loading path, the burn and taxi checks, and the mended MU-300 rule.
#include "weightbalance/tripcg.h"
#include "platform/qstring_print.h"
#include "wbfixture.h"

namespace xev {
namespace {

// Tank 2's table: 500 lb at 160000, 1000 lb at 325000, 1500 lb at 495000 lb-in.
MomentTable tank2Table() {
  MomentTable m;
  m.found = true;
  m.points = {{500, 160000}, {1000, 325000}, {1500, 495000}};
  checkMomentTable(m);
  return m;
}

// Basic 10000 lb at 300 in; tanks at 310, 320 and 330 in. No seat map, so
// the totals are the basic weight and the named tanks.
struct Trip {
  StationTable t;
  TripInputs in;
  Trip(const char* l1, const char* l2, const char* l3, const char* taxi, const char* burn) {
    wbtest::setStation(t, 11, "Wing", l1, "310");
    wbtest::setStation(t, 12, "Aux", l2, "320");
    wbtest::setStation(t, 13, "Tail", l3, "330");
    wbtest::setStation(t, 15, "Taxi", taxi, "");
    wbtest::setStation(t, 21, "Basic", "10000", "300");
    in.acType = "XT200";
    in.burnText = burn;
    in.momentTable = [](int k) { return k == 2 ? tank2Table() : MomentTable{}; };
  }
  TripPath run() {
    TotalsInputs ti;
    ti.acType = in.acType;
    ti.momentTable = in.momentTable;
    calculateWeights(t, ti, in.totals);
    calculateMoments(t, ti, in.totals);
    // The weights the loading gives the path, as the summary rows have them.
    RowInputs rows;
    rows.PaxWeight = in.totals.PaxWeight;
    rows.PersonStationWeight = in.totals.PersonStationWeight;
    rows.BagsWgt = in.totals.BagsWgt;
    rows.FuelLoadWgt = in.totals.FuelLoadWgt;
    rows.acType = in.acType;
    rows.burnText = in.burnText;
    in.weights = tripWeights(t, rows);
    return computeTrip(t, in);
  }
};

TEST(TripCG, TaxiAndBurnAreTakenFromTheLastTankFirst) {
  Trip trip("1000", "500", "200", "300", "700");
  TripPath p = trip.run();
  ASSERT_EQ(p.end, TripEnd::Landing);
  EXPECT_FLOAT_EQ(p.zeroFuel.weight, 10000);
  EXPECT_FLOAT_EQ(p.zeroFuel.cg, 300);
  // After taxi 1000, 400, 0 are left: 3000000 + 310000 + 128000 over 11400 lb.
  EXPECT_FLOAT_EQ(p.takeoff.weight, 11400);
  EXPECT_NEAR(p.takeoff.cg, 3438000.0 / 11400, 1e-3);
  // After the burn 700, 0, 0: 3000000 + 217000 over 10700 lb.
  EXPECT_EQ(p.fuelLeft, (std::array<Single, 4>{0, 700, 0, 0}));
  EXPECT_FLOAT_EQ(p.landing.weight, 10700);
  EXPECT_NEAR(p.landing.cg, 3217000.0 / 10700, 1e-3);
  EXPECT_FLOAT_EQ(p.TankMoment[1], 217000);
}

TEST(TripCG, AFixedArmTankIsOneStraightLineOfThePath) {
  TripPath p = Trip("1000", "500", "200", "300", "700").run();
  ASSERT_EQ(p.loading.size(), 3u);
  const double expected[][2] = {{11000, 3310000.0 / 11000}, {11500, 3470000.0 / 11500}, {11700, 3536000.0 / 11700}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(p.loading[i].weight, Single(expected[i][0])) << i;
    EXPECT_NEAR(p.loading[i].cg, expected[i][1], 1e-3) << i;
  }
}

TEST(TripCG, ATableTankBelowItsSecondWeightMovesThePathByThatRecord) {
  Trip trip("0", "700", "1000", "100", "1000");
  trip.t.StaArm[12] = "MN";
  TripPath p = trip.run();
  ASSERT_EQ(p.loading.size(), 2u);
  // The first record (500 lb) is drawn; the path then goes on from the
  // record that ended the tank's loop, 1000 lb at 325000.
  EXPECT_FLOAT_EQ(p.loading[0].weight, 10500);
  EXPECT_NEAR(p.loading[0].cg, 3160000.0 / 10500, 1e-3);
  EXPECT_FLOAT_EQ(p.loading[1].weight, 12000);
  EXPECT_NEAR(p.loading[1].cg, (3325000.0 + 330000) / 12000, 1e-3);
  // Takeoff: 100 lb of taxi from tank 3; tank 2 still 700 lb, 226000 from its table.
  EXPECT_NEAR(p.takeoff.cg, (3000000.0 + 226000 + 297000) / 11600, 1e-3);
  // Landing: tank 3 empties (900) and tank 2 gives 100: 600 lb at 193000.
  EXPECT_EQ(p.fuelLeft, (std::array<Single, 4>{0, 0, 600, 0}));
  EXPECT_NEAR(p.landing.cg, (3000000.0 + 193000) / 10600, 1e-3);
}

struct EndCase {
  const char* name;
  const char* taxi;
  const char* burn;
  TripEnd end;
  bool burnProblem;
};

// Fuel 1700 lb; after taxi 300 there are 1400 lb to burn.
const EndCase kEnds[] = {
    {"TaxiAtTheFuelAboard", "1700", "100", TripEnd::TaxiUsesAllFuel, false},
    {"TaxiAboveTheFuelAboard", "2000", "100", TripEnd::TaxiUsesAllFuel, false},
    {"BurnOfZero", "300", "0", TripEnd::BurnRefused, false},
    {"BurnWithoutANumber", "300", "abc", TripEnd::BurnRefused, false},
    {"BurnAboveTheFuelLeft", "300", "1401", TripEnd::BurnRefused, false},
    {"BurnOfAllTheFuelLeft", "300", "1400", TripEnd::Landing, false},
    {"NegativeBurn", "300", "-300", TripEnd::BurnRefused, true},
    {"BurnWithAThousandsSeparator", "300", "1,000", TripEnd::BurnRefused, true},
    {"BurnRoundedToWholePounds", "300", "1400.4", TripEnd::Landing, false},
};

class TripEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(TripEnds, EndWhereTheFuelAllows) {
  const EndCase& c = GetParam();
  TripPath p = Trip("1000", "500", "200", c.taxi, c.burn).run();
  EXPECT_EQ(p.end, c.end);
  EXPECT_EQ(!p.burnProblem.isEmpty(), c.burnProblem);
  EXPECT_TRUE(p.zeroFuel.known());
  if (c.end == TripEnd::TaxiUsesAllFuel) {
    EXPECT_TRUE(p.loading.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TripEnds, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TripCG, TheSeasonCanStopTheTripAtTheZeroFuelPoint) {
  Trip trip("1000", "500", "200", "300", "700");
  trip.in.zeroFuelOnly = true;
  TripPath p = trip.run();
  EXPECT_EQ(p.end, TripEnd::ZeroFuelOnly);
  EXPECT_TRUE(p.loading.empty());
  EXPECT_FLOAT_EQ(p.zeroFuel.cg, 300);
}

TEST(TripCG, MU300KeepsTankOneAboardAndTakesTaxiAndBurnFromTanksTwoAndThree) {
  Trip trip("1000", "500", "200", "300", "400");
  trip.in.acType = "MU-300A";
  TripPath p = trip.run();
  ASSERT_EQ(p.end, TripEnd::Landing);
  EXPECT_FLOAT_EQ(p.zeroFuel.weight, 11000);
  EXPECT_NEAR(p.zeroFuel.cg, 3310000.0 / 11000, 1e-3);
  EXPECT_NEAR(p.takeoff.cg, 3438000.0 / 11400, 1e-3);
  EXPECT_EQ(p.fuelLeft, (std::array<Single, 4>{0, 0, 0, 0}));
  EXPECT_NEAR(p.landing.cg, 3310000.0 / 11000, 1e-3);
  ASSERT_EQ(p.loading.size(), 2u);  // tanks 2 and 3 only
  // Tanks 2 and 3 hold 700 lb: 300 of taxi leave 400 to burn, not 1400.
  trip.in.burnText = "500";
  EXPECT_EQ(trip.run().end, TripEnd::BurnRefused);
  trip.t.StaWgt[15] = "700";
  EXPECT_EQ(trip.run().end, TripEnd::TaxiUsesAllFuel);
}

TEST(TripCG, AFixedArmTankUsesItsArmEvenWithAMomentFile) {
  Trip trip("0", "700", "200", "100", "200");
  TripPath p = trip.run();  // tank 2 has an arm of 320 and a table beside it
  EXPECT_NEAR(p.landing.cg, (3000000.0 + 600 * 320) / 10600, 1e-3);
}

TEST(TripCG, AnUnnamedTankCountsNowhereAndIsNamedOnThePage) {
  Trip trip("1000", "500", "200", "300", "700");
  trip.t.StaName[12].clear();
  TripPath p = trip.run();
  EXPECT_EQ(p.unnamedTanks, std::vector<int>{2});
  // Without tank 2: 1200 lb aboard, taxi from tank 3 (200) then tank 1 (100).
  EXPECT_FLOAT_EQ(p.takeoff.weight, 10900);
  EXPECT_NEAR(p.takeoff.cg, (3000000.0 + 900 * 310) / 10900, 1e-3);
}

TEST(TripCG, ATankMomentBeyondItsTableLeavesThePointsUnchecked) {
  Trip trip("0", "1500", "200", "100", "200");
  trip.t.StaArm[12] = "MN";
  trip.in.momentTable = [](int) { return MomentTable{}; };  // the table is missing
  TripPath p = trip.run();
  EXPECT_TRUE(p.zeroFuel.known());
  EXPECT_FALSE(p.takeoff.known());
  EXPECT_FALSE(p.landing.known());
  EXPECT_TRUE(p.takeoff.problem.contains("Tank 2"));
  EXPECT_TRUE(p.loading.empty());  // the path stops at the tank it cannot draw
}

TEST(TripCG, AWeightOfZeroGivesNoCG) {
  Trip trip("0", "0", "0", "0", "0");
  trip.t.StaWgt[21] = "0";
  TripPath p = trip.run();
  EXPECT_FALSE(p.zeroFuel.known());
  EXPECT_FLOAT_EQ(p.zeroFuel.cg, 0);
}

TEST(TripCG, BurnValueIsTheLeadingNumberInWholePounds) {
  EXPECT_FLOAT_EQ(burnValue("3000.4").pounds, 3000);
  EXPECT_FLOAT_EQ(burnValue("2999.6 lb").pounds, 3000);
  EXPECT_FLOAT_EQ(burnValue("").pounds, 0);
  EXPECT_TRUE(burnValue("16,500").commaRefused);
  EXPECT_FLOAT_EQ(burnValue("16,500").pounds, 0);
}

}  // namespace
}  // namespace xev
