// Rows fed by an earlier row's result, end to end: for each kept result that
// a later chart reads (a factor, a reference distance, a ratio, an assumed
// temperature, a torque limit, the level-off height) and for the fixed row
// lists of the page kinds, a fixture aircraft whose charts chain it is run
// through fInput and CalcPerf, and the chained row's value is checked
// against its chart. The charts are planes over a 2 x 2 grid (see
// fixtures/chains/make_chains.py), so every value is exact: at pressure
// altitude 2000 ft, OAT 20 C and 10000 lb,
//   T/O Factor 1.4, T/O Ground Run 1000 x 1.4 + 10000 / 10 = 2400 ft,
//   T/O Distance 1.5 x 2400 + 2000 / 10 = 3800 ft,
//   Landing Factor 1.3, Ground Roll 1000 x 1.3 + 10000 / 20 = 1800 ft,
//   Accel-Stop Ref 4400 ft, Accel-Go Ref 3400 ft, Eff Runway (and Value of D)
//   4400 / 2 + 3400 / 2 = 3900 ft, Max Wgt Field 10000 + 3900 - 1000 = 12900 lb,
//   V1/Vr Ratio .94, V1 100 x .94 + 10 = 104 kt, Max Wgt Brake 4400 / 4 +
//   10000 x .94 = 10500 lb, AccelStop-BE 2120 ft + Landing-BE 1620 ft =
//   Turnaround 3740 ft, Ground Run 1000 + 500 x separator + 1000 ft,
//   2nd Segment 2 + level-off / 1000 + 1 %.
// The input page leaves its slot index at 8, past its first page of rows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "performance/engine/computationfixture.h"
#include "platform/qstring_print.h"

using namespace xev;
using enginetest::ComputationFixture;

namespace {

QString chainFixtureDir() { return enginetest::fixtureDir() + QStringLiteral("/chains"); }

constexpr int kFirstPageRows = 8;

struct ChainCase {
  const char* name;
  const char* acType;
  int segment;
  std::vector<const char*> picks;
  const char* row;  // the chained row
  const char* unit;
  // Its value by the chart's formula (given the lines, for a row fed by a
  // searched value).
  std::function<double(const ComputationFixture&)> expected;
  std::function<void(ComputationFixture&)> setUp = nullptr;
};

std::function<double(const ComputationFixture&)> value(double v) {
  return [v](const ComputationFixture&) { return v; };
}

double lineValue(const ComputationFixture& c, const char* name) {
  const int i = c.lineOf(name);
  return i >= 0 ? Val(c.lines[std::size_t(i)].value) : NAN;
}

const std::vector<const char*> kFactorCharts{"T/O Factor", "T/O Ground Run", "T/O Distance"};
const std::vector<const char*> kReferenceCharts{"Accel-Stop Ref", "Accel-Go Ref", "Eff Runway",
                                                "Max Wgt Field",  "V1/Vr Ratio",  "V1"};

const ChainCase kChains[] = {
    {"TakeoffFactorFeedsTheGroundRun", "CTF", 0, kFactorCharts, "T/O Ground Run", "FT", value(2400)},
    {"GroundRunFeedsTheTakeoffDistance", "CTF", 0, kFactorCharts, "T/O Distance", "FT", value(3800)},
    {"LandingFactorFeedsTheGroundRoll", "CLF", 2, {"Landing Factor", "Ground Roll"}, "Ground Roll", "FT",
     value(1800)},
    {"AccelReferencesFeedTheEffectiveRunway", "CRF", 0, kReferenceCharts, "Eff Runway", "FT", value(3900)},
    {"EffectiveRunwayFeedsTheFieldWeight", "CRF", 0, kReferenceCharts, "Max Wgt Field", "LBS", value(12900)},
    {"RatioFeedsV1", "CRF", 0, kReferenceCharts, "V1", "KTS", value(104)},
    {"BrakeEnergiesFeedTheTurnaround", "CBE", 0, {"AccelStop-BE", "Landing-BE", "Turnaround"}, "Turnaround",
     "FT", value(3740)},
    {"AssumedTemperatureFeedsTheN1", "CAT", 0, {"Assumed Temp.", "T/O N1"}, "T/O N1", "%",
     [](const ComputationFixture& c) { return 80 + lineValue(c, "Assumed Temp.") / 2 + 2; },
     [](ComputationFixture& c) { c.perf.env.RwyLength = 5000; }},
    {"TorqueAtTheLimitTurnsTheSeparatorOff", "C208B", 0, {"Max T/O Torque", "Ground Run"}, "Ground Run", "FT",
     value(2000), [](ComputationFixture& c) { c.perf.options.BASel = 1; }},
    {"TorqueBelowTheLimitTakesTheSeparatorChoice", "C208B", 0, {"Max T/O Torque", "Ground Run"}, "Ground Run",
     "FT", value(2500),
     [](ComputationFixture& c) {
       c.perf.options.BASel = 1;
       c.perf.env.OATC = 50;  // torque 1850
     }},
    {"LowLevelOffFeedsTheSecondSegmentAt400", "CLO", 0, {"2nd Segment"}, "2nd Segment", "%", value(3.4),
     [](ComputationFixture& c) { c.perf.env.LevelOffHgt = 250; }},
    {"LevelOffHeightFeedsTheSecondSegment", "CLO", 0, {"2nd Segment"}, "2nd Segment", "%", value(4.5),
     [](ComputationFixture& c) { c.perf.env.LevelOffHgt = 1500; }},
    // The fixed row lists of the page kinds.
    {"L39CTakeoffDataGroundRun", "L39C", 0, {"T/O DATA"}, "T/O Ground Run", "FT", value(2400)},
    {"L39CTakeoffDataDistance", "L39C", 0, {"T/O DATA"}, "T/O Distance", "FT", value(3800)},
    {"L39CLandingDataGroundRoll", "L39C", 2, {"Landing DATA"}, "Ground Roll", "FT", value(1800)},
    {"GIIITakeoffDataEffectiveRunway", "GIII", 0, {"T/O DATA"}, "Eff Runway", "FT", value(3900)},
    {"GIIITakeoffDataFieldWeight", "GIII", 0, {"T/O DATA"}, "Max Wgt Field", "LBS", value(12900)},
    {"GIIITakeoffDataV1", "GIII", 0, {"T/O DATA"}, "V1", "KTS", value(104)},
    {"HS1000TakeoffDataValueOfD", "HS1000", 0, {"T/O DATA"}, "Value of D", "FT", value(3900)},
    {"HS1000TakeoffDataBrakeWeight", "HS1000", 0, {"T/O DATA"}, "Max Wgt Brake", "LBS", value(10500)},
    {"HS1000TakeoffDataFieldWeight", "HS1000", 0, {"T/O DATA"}, "Max Wgt Field", "LBS", value(12900)},
    {"HS1000TakeoffDataV1", "HS1000", 0, {"T/O DATA"}, "V1", "KTS", value(104)},
};

class KeptResultChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(KeptResultChain, ChainedRowReadsTheEarlierResult) {
  const ChainCase& k = GetParam();
  ComputationFixture c(chainFixtureDir(), k.acType, "10", k.segment);
  c.paramIdxAfterLayout = kFirstPageRows;
  c.perf.env.PressAlt = 2000;
  c.perf.env.OATC = 20;
  c.perf.env.RwyLength = 0;  // no runway-limited search on these rows
  c.typed.insert("Gross Weight", "10000");
  int position = kFirstChartPosition;
  for (const char* title : k.picks) {
    c.perf.config.ChartTitle[std::size_t(position)] = title;
    c.perf.config.ChartTick[std::size_t(position++)] = 1;
  }
  if (k.setUp) k.setUp(c);
  c.buildInputs();
  const CalcPerfOutcome out = c.compute();
  EXPECT_EQ(out.failedRows, 0);

  const int i = c.lineOf(k.row);
  ASSERT_GE(i, 0) << k.row;
  const ResultLine& line = c.lines[std::size_t(i)];
  EXPECT_NE(line.value, "Missing Data ");
  EXPECT_EQ(line.unit, k.unit);
  EXPECT_NEAR(Val(line.value), k.expected(c), 0.051) << line.value.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Charts, KeptResultChain, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeptResultChain, AnEarlierRowWithoutResultLeavesTheChainedRowMissingData) {
  // No T/O Factor chart for this row list: the ground run has no factor to
  // read, and says so rather than run on a factor of 0.
  ComputationFixture c(chainFixtureDir(), "CTF", "10", 0);
  c.paramIdxAfterLayout = kFirstPageRows;
  c.perf.env.PressAlt = 2000;
  c.perf.env.OATC = 20;
  c.perf.env.RwyLength = 0;
  c.typed.insert("Gross Weight", "10000");
  c.pick({"T/O Ground Run", "T/O Distance"});
  c.buildInputs();
  c.compute();
  EXPECT_EQ(c.lines[0].value, "Missing Data ");
  EXPECT_EQ(c.lines[1].value, "Missing Data ");
}

}  // namespace
