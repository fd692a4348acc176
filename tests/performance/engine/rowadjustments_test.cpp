// The value text of a row from its chart result: one table row per rule of
// the named corrections, landing factors, kept results, assumed temperature
// and V-speed rules, with the formats by name and unit.
#include <gtest/gtest.h>

#include "performance/engine/rowadjustments.h"
#include "platform/qstring_print.h"

using namespace xev;

namespace {

// One row of the table: the row's name and unit as the chart gives them, the chart value v, and
// the exact text that formatRowResult must leave in the row's value.
struct AdjustCase {
  // The title becomes the name of the instantiated test, so each title must be unique and usable
  // as a gtest test name.
  const char* title;
  const char* name;
  const char* unit;
  // For "HS" rows v is read as minutes: 125 gives 2°05 because 125 = 2 * 60 + 5, and 119.7 rounds
  // to 120 and carries into 2°00 rather than showing 1°60.
  Single v;
  const char* valueOut;
  // Set-up of the context and earlier results.
  std::function<void(PerfState&, AdjustmentContext&, ComputationMemory&)> given = nullptr;
  // Further checks of the state afterwards.
  std::function<void(const PerfState&, const ComputationMemory&, const RowTexts&)> then = nullptr;
};

// Shared set-up for the icing cases: type C208B, IceIndex 1, flap 20. Cases that change the flap,
// type or torque call this first and override one field afterwards. Traced: a 2000 ft ground run
// becomes 2100, T/O distance becomes 2200 at flap 20 and 2180 at flap 10, and rate of climb 1000
// becomes 955. A kept MaxTOTorque of 1865 or the type XJ100 leave 2000 unchanged.
void c208bIce(PerfState&, AdjustmentContext& c, ComputationMemory&) {
  c.acType = "C208B";
  c.IceIndex = 1;
  c.flap = 20;
}

// Each case runs against freshly built state, so a case's given must set every field its rule
// reads. For example, SpeedIncrease 5 raises Vr 100 to 105 and V2 120 to 126 (120 * 1.05), while a
// Vref row is not treated as Vr and leaves kept VrSpeed at 0.
const AdjustCase kAdjustCases[] = {
    {"PlainDistanceWholeNumber", "Accel-Go", "FT", 4321.6f, "4322"},
    {"HoursAndMinutes", "Flight Time", "HS", 125, "2\u00B005"},
    {"MinutesRoundingToSixtyCarryAnHour", "Flight Time", "HS", 119.7f, "2\u00B000"},
    {"NegativeHoursAndMinutes", "Flight Time", "HS", -125, "-2\u00B005"},
    {"PercentOneDecimal", "Climb", "%", 2.46f, "2.5"},
    {"AccelerationThreeDecimals", "Acceleration Factor", "", 0.1234f, "0.123"},
    {"TOFactorTwoDecimals", "T/O Factor", "", 1.234f, "1.23",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.params.ParamIdx = 5; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // Starting at ParamIdx 5, the factor is kept, its keyword is written into the slot the
       // index pointed at, and the index moves on by one.
       EXPECT_EQ(p.kept.TOFactor, 1.234f);
       EXPECT_EQ(p.params.ParamName[5], "TOFactor");
       EXPECT_EQ(p.params.ParamIdx, 6);
     }},
    {"LandingFactorTwoDecimalsAndKept", "Landing Factor", "", 1.456f, "1.46",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.params.ParamIdx = 3; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // Same pattern for the landing factor: 1.456 shows as "1.46" with two decimals, the keyword
       // lands at index 3, and the index ends at 4.
       EXPECT_EQ(p.kept.LndFactor, 1.456f);
       EXPECT_EQ(p.params.ParamName[3], "LndFactor");
       EXPECT_EQ(p.params.ParamIdx, 4);
     }},
    // The slot index runs on from the input page's rows into the fixed
    // slots: the keyword leaves another input's name where it is.
    {"KeywordLeavesAnotherInputsSlotAlone", "T/O Ground Run", "FT", 2100, "2100",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) {
       // The index points at a slot that already holds an input's name. The ground-run value is
       // still kept and the index still advances, but the name in that slot must stay as it was.
       p.params.ParamIdx = slot::PressureAltitude;
       p.params.ParamName[slot::PressureAltitude] = "Pressure Altitude";
     },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       EXPECT_EQ(p.kept.GroundRun, 2100);
       EXPECT_EQ(p.params.ParamName[slot::PressureAltitude], "Pressure Altitude");
       EXPECT_EQ(p.params.ParamIdx, slot::PressureAltitude + 1);
     }},
    {"BrakeEnergyLeavesTheAccelStopReferenceAlone", "AccelStop-BE", "FT", 5400, "5400",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.params.ParamName[slot::AccelStopRef] = "AccelStopRef"; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // With the default index, the brake-energy value is kept and the name already in
       // slot::AccelStopRef is left as set.
       EXPECT_EQ(p.kept.AccelStopBE, 5400);
       EXPECT_EQ(p.params.ParamName[slot::AccelStopRef], "AccelStopRef");
     }},
    {"FuelFlowOneDecimal", "Fuel Flow", "PPH", 812.46f, "812.5"},
    {"GradientEndingOneDecimal", "Obstacle Gradient", "", 3.04f, "3.0"},
    {"AccelStopBEKeptUnderItsKeyword", "AccelStop-BE", "FT", 5400, "5400",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.params.ParamIdx = 2; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // Starting from index 2, the keyword "AccelStopBE" ends up in slot::AccelStopRef and the
       // index ends at 3.
       EXPECT_EQ(p.kept.AccelStopBE, 5400);
       EXPECT_EQ(p.params.ParamName[slot::AccelStopRef], "AccelStopBE");
       EXPECT_EQ(p.params.ParamIdx, 3);
     }},
    {"TakeoffGroundRunKept", "T/O Ground Run", "FT", 2100, "2100",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.params.ParamIdx = 4; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       EXPECT_EQ(p.kept.GroundRun, 2100);
       EXPECT_EQ(p.params.ParamName[4], "GroundRun");
       EXPECT_EQ(p.params.ParamIdx, 5);
     }},
    {"AssumedTempFromChartFahrenheitSlot", "Assumed Temp", "F", 40, "40",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.params.ParamName[slot::Oat] = "OAT Fahrenheit"; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // The chart's 40 is shown as "40", while the Fahrenheit slot receives 40 * 9 / 5 + 32 =
       // 104, both as a number and as one-decimal text.
       EXPECT_EQ(p.params.CondValue[slot::Oat], "104.0");
       EXPECT_EQ(p.params.ParamValue[slot::Oat], 104);
     }},
    {"EprUnitTwoDecimalsThenEprNameThree", "EPR-T/O", "EPR", 1.8765f, "1.877"},
    {"TrimOneDecimal", "Stab Trim", "", 4.26f, "4.3"},
    {"N1EndingOneDecimal", "Takeoff N1", "%", 95.44f, "95.4"},
    {"SecondSegHashOneDecimal", "2nd Segment", "%", 0.46f, ".5"},
    {"V1VrRatioThreeDecimalsAndKept", "V1/Vr Ratio", "", 0.9512f, ".951", nullptr,
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // The ratio's keyword lands in slot::SecondSegNet. The text ".951" drops the leading zero,
       // while the kept value is the unrounded 0.9512.
       EXPECT_EQ(p.params.ParamName[slot::SecondSegNet], "V1VrRatio");
       EXPECT_FLOAT_EQ(p.kept.V1VrRatio, 0.9512f);
     }},
    {"IceGroundRun", "Ground Run", "FT", 2000, "2100", c208bIce},
    {"IceTakeoffDistanceFlap20", "T/O Distance", "FT", 2000, "2200", c208bIce},
    {"IceTakeoffDistanceFlap10", "T/O Distance", "FT", 2000, "2180",
     [](PerfState& p, AdjustmentContext& c, ComputationMemory& m) { c208bIce(p, c, m), c.flap = 10; }},
    {"IceRateOfClimb", "Rate of Climb", "FPM", 1000, "955", c208bIce},
    {"IceSecondSegmentFlap10", "2nd Segment", "%", 5, "4.3",
     [](PerfState& p, AdjustmentContext& c, ComputationMemory& m) { c208bIce(p, c, m), c.flap = 10; }},
    {"IceBalkedClimb", "Balked Climb Grad", "FPM", 800, "755.0", c208bIce},
    {"IceNotAboveTorqueLimit", "T/O Distance", "FT", 2000, "2000",
     [](PerfState& p, AdjustmentContext& c, ComputationMemory& m) { c208bIce(p, c, m), p.kept.MaxTOTorque = 1865; }},
    {"IceOnlyForC208B", "T/O Distance", "FT", 2000, "2000",
     [](PerfState& p, AdjustmentContext& c, ComputationMemory& m) { c208bIce(p, c, m), c.acType = "XJ100"; }},
    {"LandingFactor75", "Landing Distance", "FT", 3200, "2400",
     [](PerfState&, AdjustmentContext& c, ComputationMemory&) { c.APSel = 1, c.boxes = {true, true, false}; }},
    {"LandingFactor75And115", "Landing Distance", "FT", 3200, "2760",
     [](PerfState&, AdjustmentContext& c, ComputationMemory&) { c.APSel = 1, c.boxes = {true, true, true}; }},
    {"LandingFactorBoxUnticked", "Lndg TR Distance", "FT", 3200, "3200",
     [](PerfState&, AdjustmentContext& c, ComputationMemory&) { c.APSel = 1, c.boxes = {true, false, false}; }},
    {"GroundRollOnlyOnLandingChart", "Ground Roll", "FT", 3200, "2400",
     [](PerfState&, AdjustmentContext& c, ComputationMemory&) {
       // DirSegment 2 lets the ground roll take the landing factor: 3200 * 0.75 = 2400. The same
       // boxes on the default segment leave it at 3200, as the next case checks. With all three
       // boxes ticked, a landing distance gets 3200 * 0.75 * 1.15 = 2760.
       c.APSel = 1, c.boxes = {true, true, false}, c.DirSegment = 2;
     }},
    {"GroundRollOnTakeoffChartNoFactor", "Ground Roll", "FT", 3200, "3200",
     [](PerfState&, AdjustmentContext& c, ComputationMemory&) { c.APSel = 1, c.boxes = {true, true, false}; }},
    {"AccelStopRefKeptRounded", "Accel-Stop Ref", "FT", 5000.5f, "5001", nullptr,
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // The text rounds 5000.5 up to "5001", but the value kept for later rows is 5000.
       EXPECT_EQ(p.kept.AccelStopRef, 5000);
       EXPECT_EQ(p.params.ParamName[slot::AccelStopRef], "AccelStopRef");
     }},
    {"AccelGoRefKept", "Accel-Go Ref", "FT", 5200, "5200", nullptr,
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // The accel-go reference is kept under its own fixed slot, whatever the index points at.
       EXPECT_EQ(p.kept.AccelGoRef, 5200);
       EXPECT_EQ(p.params.ParamName[slot::AccelGoRef], "AccelGoRef");
     }},
    {"EffRunwayKept", "Eff Runway", "FT", 6100, "6100",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.params.ParamIdx = 7; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // Unlike the other kept results, the index is not advanced after the keyword is written at
       // index 7.
       EXPECT_EQ(p.kept.EffRunWay, 6100);
       EXPECT_EQ(p.params.ParamName[7], "EffRunWay");
       EXPECT_EQ(p.params.ParamIdx, 7);
     }},
    {"MaxTorqueKept", "Max T/O Torque", "FtLbs", 1900, "1900.0", nullptr,
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) { EXPECT_EQ(p.kept.MaxTOTorque, 1900); }},
    {"AssumedTempFromChartBecomesTheOat", "Assumed Temp", "C", 41, "41",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.params.ParamName[slot::Oat] = "OAT Celsius"; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) {
       // A Celsius slot takes the chart's 41 as the environment's OAT, and the slot holds it as 41
       // and as "41.0".
       EXPECT_EQ(p.env.OATC, 41);
       EXPECT_EQ(p.params.CondValue[slot::Oat], "41.0");
       EXPECT_EQ(p.params.ParamValue[slot::Oat], 41);
     }},
    {"V1RaisedToV1min", "V1", "KTS", 112, "115",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.kept.V1min = 115; }},
    {"V1LoweredToVmbe", "V1", "KTS", 112, "110",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.kept.Vmbe = 110; }},
    {"V1RaisedToVmcg", "V1", "KTS", 92, "96",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.kept.Vmcg = 96; }},
    {"V1AtOrAboveVrIsEqualsVr", "V1", "KTS", 112, "= Vr",
     [](PerfState& p, AdjustmentContext&, ComputationMemory&) { p.kept.VrSpeed = 110; },
     [](const PerfState&, const ComputationMemory&, const RowTexts& row) { EXPECT_EQ(row.unit, ""); }},
    {"V1WithSpeedIncreaseIsVmbe", "V1", "KTS", 112, "108",
     [](PerfState& p, AdjustmentContext&, ComputationMemory& m) {
       // With a speed increase, V1 becomes Vmbe 108, which is below Vr 115, so the row shows a
       // speed rather than "= Vr".
       p.kept.Vmbe = 108, p.kept.VrSpeed = 115, m.search.SpeedIncrease = 10;
     }},
    {"V1WithSpeedIncreaseBeforeVrIsTheBrakeEnergySpeed", "V1", "KTS", 112, "110",
     [](PerfState& p, AdjustmentContext&, ComputationMemory& m) { p.kept.Vmbe = 110, m.search.SpeedIncrease = 10; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts& row) {
       // Not "= Vr": a Vr not computed yet may lie above the brake-energy
       // limit; the Vr line turns this one into "= Vr" when it is lower.
       EXPECT_EQ(p.kept.V1Speed, 110);
       // The unit stays "KTS" here; only the "= Vr" text clears it.
       EXPECT_EQ(row.unit, "KTS");
     }},
    {"V1WithSpeedIncreaseAndVrWithinBrakeEnergyIsEqualsVr", "V1", "KTS", 112, "= Vr",
     [](PerfState& p, AdjustmentContext&, ComputationMemory& m) {
       // Vmbe 120 is not below Vr 115, so the brake-energy V1 would reach Vr and the row reads "=
       // Vr".
       p.kept.Vmbe = 120, p.kept.VrSpeed = 115, m.search.SpeedIncrease = 10;
     }},
    {"V1WithSpeedIncreaseWithoutVmbeKeepsItsChartValue", "V1", "KTS", 112, "112",
     [](PerfState&, AdjustmentContext&, ComputationMemory& m) { m.search.SpeedIncrease = 10; }},
    {"VrRaisedBySpeedIncrease", "Vr", "KTS", 100, "105",
     [](PerfState&, AdjustmentContext&, ComputationMemory& m) { m.search.SpeedIncrease = 5; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) { EXPECT_EQ(p.kept.VrSpeed, 105); }},
    {"V2RaisedBySpeedIncrease", "V2", "KTS", 120, "126",
     [](PerfState&, AdjustmentContext&, ComputationMemory& m) { m.search.SpeedIncrease = 5; }},
    {"VrefIsNoVrRow", "Vref", "KTS", 120, "120",
     [](PerfState&, AdjustmentContext&, ComputationMemory& m) { m.search.SpeedIncrease = 5; },
     [](const PerfState& p, const ComputationMemory&, const RowTexts&) { EXPECT_EQ(p.kept.VrSpeed, 0); }},
    {"SpeedIncreaseRowSetsTheIncrease", "Speed Incr", "%", 7, "7.0", nullptr,
     [](const PerfState&, const ComputationMemory& m, const RowTexts&) { EXPECT_EQ(m.search.SpeedIncrease, 7); }},
    {"ImprovedClimbOnATwinShows1Point6", "2nd Segment", "%", 2.9f, "1.6",
     [](PerfState&, AdjustmentContext& c, ComputationMemory& m) { m.search.SpeedIncrease = 10, c.engineCount = 2; }},
    {"ImprovedClimbNotOnATrijet", "2nd Segment", "%", 2.9f, "2.9",
     [](PerfState&, AdjustmentContext& c, ComputationMemory& m) { m.search.SpeedIncrease = 10, c.engineCount = 3; }},
};

// The fixture holds nothing; each case builds its state inside the test body.
class RowAdjustments : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(RowAdjustments, ValueText) {
  const AdjustCase& c = GetParam();
  // Default-constructed for every case, so changes made by one case's given never reach another
  // case.
  PerfState perf;
  AdjustmentContext ctx;
  ComputationMemory memory;
  // The set-up runs before formatting; a null given leaves every default in place.
  if (c.given) c.given(perf, ctx, memory);
  // The value starts empty and name and unit come from the case. Formatting may rewrite the unit
  // too, as "= Vr" clears it.
  RowTexts row{c.name, QString(), c.unit};
  formatRowResult(perf, c.v, ctx, memory, row);
  EXPECT_EQ(row.value, QString::fromUtf8(c.valueOut));
  // The then check sees the state after formatting, so it can check kept values, parameter slots,
  // memory and the rewritten unit.
  if (c.then) c.then(perf, memory, row);
}

// One test is instantiated per table entry, named by its title.
INSTANTIATE_TEST_SUITE_P(EachRule, RowAdjustments, ::testing::ValuesIn(kAdjustCases),
                         [](const auto& info) { return std::string(info.param.title); });

// Checks that one reading of the landing-factor box serves a single row: state carried in the
// context and memory between calls must not apply the factor twice.
TEST(RowAdjustmentsOrder, LandingFactorReadingIsUsedOnceWhenTheBoxIsGone) {
  // The 0.75 comes from the reading of AP_(2); without the member the
  // previous reading counts, and a used reading is spent.
  PerfState perf;
  AdjustmentContext ctx;
  // APSel 1 with the second box ticked gives the first row the 0.75 factor: 3200 becomes 2400.
  ctx.APSel = 1;
  ctx.boxes = {true, true, false};
  // The same memory and context go to both calls, so whatever the first call spends is visible to
  // the second.
  ComputationMemory memory;
  RowTexts first{"Landing Distance", "", "FT"};
  formatRowResult(perf, 3200, ctx, memory, first);
  // All boxes are cleared before the second row. The reading left from the first row was already
  // used, so no factor applies.
  ctx.boxes = {false, false, false};
  RowTexts second{"Landing Distance", "", "FT"};
  formatRowResult(perf, 3200, ctx, memory, second);
  EXPECT_EQ(first.value, "2400");
  // The second row keeps the chart's 3200; getting 2400 here would mean the spent reading was
  // applied again.
  EXPECT_EQ(second.value, "3200");
}

}  // namespace
