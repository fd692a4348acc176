// Weight and moment totals from the station table and the seat map.
#include "weightbalance/wbtotals.h"
#include "platform/qstring_print.h"
#include "wbfixture.h"

namespace xev {
namespace {

// Basic 10000 lb at 300, a pilot of 200 lb at 150, a bag of 100 lb at 400.
StationTable baseTable() {
  StationTable t;
  // Rows 1 and 2 hold season and sex texts, not weights; only the cases without a seat map make
  // them person rows.
  wbtest::setStation(t, 1, "Summer/Winter", "04/15", "10/15");
  wbtest::setStation(t, 2, "Male", "190", "200");
  wbtest::setStation(t, 6, "Pilot", "200", "150");
  wbtest::setStation(t, 16, "Nose baggage", "100", "400");
  wbtest::setStation(t, 21, "Basic", "10000", "300");
  return t;
}

MomentTable aftTable() {
  MomentTable m;
  m.found = true;
  // Two points, 1000 lb giving 300000 and 2000 lb giving 620000; a tank of 1500 lb falls midway
  // and gets 460000.
  m.points = {{1000, 300000}, {2000, 620000}};
  checkMomentTable(m);
  return m;
}

// Each case changes the base table or inputs, then names the expected weight and moment totals and
// whether the moment can be found at all.
struct WbTotalsCase {
  const char* name;
  std::function<void(StationTable&, TotalsInputs&)> change;
  float weight, moment;
  bool momentKnown;
};

// Reference: with a seat map the season rows do not count, so the base is
// 10000 + 200 + 100 lb and 3000000 + 30000 + 40000 lb-in.
const WbTotalsCase kTotals[] = {
    {"SeatMapLeavesSeasonRowsOut", [](StationTable&, TotalsInputs&) {}, 10300, 3070000, true},
    {"UnnamedStationAddsNothing", [](StationTable& t, TotalsInputs&) { wbtest::setStation(t, 7, "", "500", "100"); }, 10300, 3070000, true},
    {"UnnamedBasicWeightCounts", [](StationTable& t, TotalsInputs&) { t.StaName[21].clear(); }, 10300, 3070000, true},
    {"WithoutSeatMapSlotsOneToTenArePersons",
     [](StationTable& t, TotalsInputs& in) {
       in.hasSeatMap = false;
       // 10300 + 190 gives 10490 lb, and 3070000 + 190 × 200 gives 3108000 lb-in.
       t.StaName[1].clear();  // P1 holds no weight; P2 now is a person of 190 lb at 200
     },
     10490, 3108000, true},
    {"SeatMapPassengersAndRemovedSeats",
     [](StationTable&, TotalsInputs& in) {
       in.pax.PaxWeight = 380;
       in.pax.PaxMoment = 114000;
       // Removed seats subtract: 10300 + 380 − 30 = 10650 lb and 3070000 + 114000 − 9000 = 3175000
       // lb-in.
       in.pax.RemovedSeatWeight = 30;
       in.pax.RemovedSeatMoment = 9000;
     },
     10650, 3175000, true},
    {"WithoutSeatMapItsSumsNeverCount",
     [](StationTable& t, TotalsInputs& in) {
       in.hasSeatMap = false;
       t.StaName[1].clear();
       // With both season rows cleared and no seat map, the pax sums set here must not reach the
       // totals, which stay at the base.
       t.StaName[2].clear();
       in.pax.PaxWeight = 380;
       in.pax.PaxMoment = 114000;
       in.pax.RemovedSeatWeight = 30;
     },
     10300, 3070000, true},
    {"TankWithFixedArm", [](StationTable& t, TotalsInputs&) { wbtest::setStation(t, 11, "Wing", "1500", "310"); }, 11800, 3535000, true},
    {"TankByMomentTableLowerCaseMn", [](StationTable& t, TotalsInputs&) { wbtest::setStation(t, 12, "Aux", "1500", "mn"); }, 11800, 3530000, true},
    {"TankByMomentTableAboveIt", [](StationTable& t, TotalsInputs&) { wbtest::setStation(t, 12, "Aux", "2500", "MN"); }, 12800, 3070000, false},
    {"EmptyMomentTableTank", [](StationTable& t, TotalsInputs&) { wbtest::setStation(t, 12, "Aux", "0", "Mn"); }, 10300, 3070000, true},
    {"MomentTableMissing",
     [](StationTable& t, TotalsInputs& in) {
       wbtest::setStation(t, 13, "Tail", "500", "MN");
       // The lookup gives an empty table, so the 500 lb still counts in the weight while the
       // moment is reported unknown.
       in.momentTable = [](int) { return MomentTable{}; };
     },
     10800, 3070000, false},
    {"DecimalCommaWeightReadToTheComma", [](StationTable& t, TotalsInputs&) { wbtest::setStation(t, 17, "Aft bag", "1,5", "400"); }, 10301, 3070400, true},
    {"DecimalCommaArmReadWhole", [](StationTable& t, TotalsInputs&) { wbtest::setStation(t, 17, "Aft bag", "100", "1,5"); }, 10400, 3070150, true},
};

class Totals : public ::testing::TestWithParam<WbTotalsCase> {};

TEST_P(Totals, AddTheNamedStations) {
  const WbTotalsCase& c = GetParam();
  StationTable t = baseTable();
  TotalsInputs in;
  in.hasSeatMap = true;
  // Every tank number gets the same two-point table unless a case replaces the lookup.
  in.momentTable = [](int) { return aftTable(); };
  c.change(t, in);
  WBTotals out;
  calculateWeights(t, in, out);
  calculateMoments(t, in, out);
  EXPECT_FLOAT_EQ(out.CalculatedWgt, c.weight);
  EXPECT_FLOAT_EQ(out.CalculatedMnt, c.moment);
  EXPECT_EQ(out.momentKnown(), c.momentKnown);
  // The problem text is printed when the check fails, and it must be empty exactly when the moment
  // is known.
  EXPECT_EQ(out.momentProblem.isEmpty(), c.momentKnown) << out.momentProblem.toStdString();
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Stations, Totals, ::testing::ValuesIn(kTotals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TotalsParts, PersonsFuelAndBaggageEachHaveTheirSum) {
  StationTable t = baseTable();
  wbtest::setStation(t, 11, "Wing", "1500", "310");
  // Slot 14 adds neither to FuelLoadWgt nor to FuelMoment, and slot 15 does not either: fuel stays
  // 1500 lb and 465000 lb-in, which is 1500 × 310 from slot 11 alone.
  wbtest::setStation(t, 14, "Spare", "900", "310");  // tank 4 is not in the totals
  wbtest::setStation(t, 15, "Taxi", "200", "310");
  TotalsInputs in;
  in.hasSeatMap = true;
  in.pax.PaxWeight = 190;
  WBTotals out;
  calculateWeights(t, in, out);
  calculateMoments(t, in, out);
  EXPECT_FLOAT_EQ(out.PaxWeight, 190);
  // Only the pilot at slot 6 counts here; PaxWeight keeps the 190 the seat map gave.
  EXPECT_FLOAT_EQ(out.PersonStationWeight, 200);
  EXPECT_FLOAT_EQ(out.PersonStationMoment, 30000);
  EXPECT_FLOAT_EQ(out.FuelLoadWgt, 1500);
  EXPECT_FLOAT_EQ(out.BagsWgt, 100);
  EXPECT_FLOAT_EQ(out.BagsMoment, 40000);
  EXPECT_FLOAT_EQ(out.TankMoment[1], 465000);
  EXPECT_FLOAT_EQ(out.FuelMoment, 465000);
}

TEST(TotalsParts, WithoutSeatMapPaxWeightIsThePersonStations) {
  StationTable t = baseTable();
  t.StaName[1].clear();
  TotalsInputs in;
  in.pax.PaxWeight = 999;  // left from a seat map computation
  WBTotals out;
  calculateWeights(t, in, out);
  // The 999 is replaced by the person rows: 190 from slot 2 plus 200 from the pilot at slot 6
  // gives 390.
  EXPECT_FLOAT_EQ(out.PaxWeight, 390);
  EXPECT_FLOAT_EQ(out.PersonStationWeight, 0);
}

TEST(TotalsParts, Mu300CountsTankOneWithTheAircraftNotTheFuel) {
  StationTable t = baseTable();
  wbtest::setStation(t, 11, "Fuselage", "1000", "300");
  wbtest::setStation(t, 12, "Left wing", "500", "320");
  wbtest::setStation(t, 13, "Right wing", "500", "320");
  TotalsInputs in;
  in.hasSeatMap = true;
  for (const char* type : {"MU-300", "MU-300-10"}) {
    in.acType = type;
    WBTotals out;
    calculateWeights(t, in, out);
    calculateMoments(t, in, out);
    // Tank 1's 1000 lb still count as fuel weight, but its 300000 lb-in go to the aircraft total;
    // the fuel moment is only the two wings at 500 × 320 each.
    EXPECT_FLOAT_EQ(out.FuelLoadWgt, 2000) << type;
    EXPECT_FLOAT_EQ(out.FuelMoment, 320000) << type;
    EXPECT_FLOAT_EQ(out.CalculatedMnt, 3070000 + 300000 + 320000) << type;
  }
  in.acType = "mu-300";  // the type compares as written
  WBTotals out;
  calculateMoments(t, in, out);
  // With a lower-case type, tank 1 joins the fuel moment again: 300000 + 320000.
  EXPECT_FLOAT_EQ(out.FuelMoment, 620000);
}

TEST(TotalsParts, ALookupLeavesTheTanksWeightText) {
  StationTable t = baseTable();
  wbtest::setStation(t, 12, "Aux", "1500", "MN");
  TotalsInputs in;
  in.momentTable = [](int tank) {
    // Slot 12 is asked for as tank 2.
    EXPECT_EQ(tank, 2);
    return aftTable();
  };
  WBTotals out;
  calculateMoments(t, in, out);
  // The weight text of the looked-up tank is kept as given, and its moment is the interpolated
  // 460000.
  EXPECT_EQ(out.LookupValue, QString("1500"));
  EXPECT_FLOAT_EQ(out.TankMoment[2], 460000);
}

}  // namespace
}  // namespace xev
