// The searches of the result rows against charts given as formulas of the
// weight (or temperature, or field length): which rows search, the brackets
// and labels they end with, and the sound answers where the chart gives no
// data or the target cannot be met.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "performance/engine/resultlines.h"
#include "performance/engine/rowsearch.h"
#include "platform/qstring_print.h"

using namespace xev;

namespace {

constexpr double kW1 = 10000, kW2 = 20000;

// A chart with the weight on axis 0 (or the temperature, or the field length).
using Formula = std::function<double(double)>;

// Chains a formula of the input on `axis`; counts the trials.
struct FormulaChart {
  Formula f;
  int axis = 0;
  int calls = 0;
  ChainResult operator()(const ChartRequest& q) {
    ++calls;
    ChainResult r;
    const double z = f(q.stepInput[std::size_t(axis)]);
    r.value = std::isnan(z) ? kNoResult : Sng(z);
    return r;
  }
};

// The row's own evaluation at `input` on axis 0.
RowEvaluation ownEvaluation(const QString& name, FormulaChart& chart, double input) {
  RowEvaluation e;
  e.request.rowName = name;
  e.request.stepCount = 1;
  e.request.stepInput[0] = Sng(input);
  e.grossWeightAxis = 0;
  e.result = chart(e.request);
  chart.calls = 0;
  return e;
}

SearchContext context(int runway, Single gradient, double enteredWeight) {
  SearchContext c;
  c.W1 = kW1;
  c.W2 = kW2;
  c.RwyLength = runway;
  c.ReqGradient = gradient;
  c.PathGradient = gradient;
  c.grossWeightInput = enteredWeight;
  return c;
}

// Distance growing 250 ft per 1000 lb from 3000 ft at W1: 4000 ft at 14000 lb.
double distance(double w) { return 3000 + 0.25 * (w - kW1); }
// Gradient falling 0.25 % per 1000 lb from 5 % at W1: 3 % at 18000 lb.
double gradient(double w) { return 5 - 0.25 * (w - kW1) / 1000; }

struct SearchCase {
  const char* title;
  const char* rowName;
  bool isGradient;
  int runway;
  Single reqGradient;
  double entered;
  const char* nameOut;
  double limitWeight;  // the true limit
  const char* valueOut;  // the row keeps its own value, the weight goes into its name
};

const SearchCase kSearchCases[] = {
    {"TakeoffDistanceOverRunwayBecomesMaxWgtField", "T/O Distance", false, 4000, 0, 16000, "Max Wgt Field", 14000,
     nullptr},
    {"TakeoffDistanceWithinRunwayKeepsDistance", "T/O Distance", false, 4000, 0, 12000, "T/O Dist(", 14000,
     "3500"},
    {"AccelStopSearchesTheWholeRange", "Accel-Stop Distance", false, 4000, 0, 12000, "Max Wgt Accel-Stop", 14000,
     nullptr},
    {"BalancedFieldOverRunway", "BFL", false, 4000, 0, 16000, "Max Wgt BFL", 14000, nullptr},
    {"BalancedFieldWithinRunway", "BFL", false, 4000, 0, 11000, "BFL (", 14000, "3250"},
    {"SecondSegmentShortOfGradient", "2nd Segment", true, 0, 3.0f, 19000, "Max Wgt 2nd Seg", 18000, nullptr},
    {"SecondSegmentMeetingGradient", "2nd Segment", true, 0, 3.0f, 12000, "2nd Seg (", 18000, "4.5"},
    {"SecondSegmentWithRunwayAlwaysMaxWgt", "2nd Segment", true, 4000, 3.0f, 12000, "Max Wgt 2nd Seg", 18000,
     nullptr},
    {"ClimbGradientShort", "Climb Gradient", true, 0, 3.0f, 19000, "Max Wgt Path", 18000, nullptr},
    {"FinalSegmentSearchesUpFromTheEnteredWeight", "Max Wgt Final Seg", true, 0, 3.0f, 12000, "Max Wgt Final Seg",
     18000, nullptr},
    {"FinalSegmentShortSearchesDown", "Max Wgt Final Seg", true, 0, 3.0f, 19500, "Max Wgt Final Seg", 18000,
     nullptr},
};

class Searches : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Searches, EndWithTheLimitWithin100LbNeverAbove) {
  const SearchCase& c = GetParam();
  FormulaChart chart{c.isGradient ? Formula(gradient) : Formula(distance)};
  const RowEvaluation eval = ownEvaluation(c.rowName, chart, c.entered);
  RowTexts row{c.rowName, Format(eval.result.value, c.isGradient ? "#.0" : "0"), c.isGradient ? "%" : "FT"};
  SearchMemory memory;
  const SearchOutcome out = runRowSearch(row, eval, context(c.runway, c.reqGradient, c.entered), memory,
                                         std::ref(chart));
  ASSERT_TRUE(out.searched);
  EXPECT_FALSE(out.unreachable);
  double weight = 0;
  if (!c.valueOut) {
    EXPECT_EQ(row.name, c.nameOut);
    EXPECT_EQ(row.unit, "Lbs");
    weight = Val(row.value);
  } else {
    ASSERT_TRUE(row.name.startsWith(c.nameOut)) << row.name.toStdString();
    EXPECT_TRUE(row.name.endsWith(" max)"));
    EXPECT_EQ(row.value, c.valueOut);
    weight = Val(row.name.mid(int(strlen(c.nameOut))));
  }
  EXPECT_LE(weight, c.limitWeight);
  EXPECT_GT(weight, c.limitWeight - 100 - 1);
  EXPECT_LT(out.trials, 20);
}

INSTANTIATE_TEST_SUITE_P(EachKind, Searches, ::testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(SearchRows, WhichRowsSearch) {
  const SearchContext none = context(0, 0, 15000);
  const SearchContext runway = context(5000, 0, 15000);
  const SearchContext climb = context(0, 2.4f, 15000);
  EXPECT_FALSE(isSearchRow("T/O Distance", "4000", none));
  EXPECT_TRUE(isSearchRow("T/O Distance", "4000", runway));
  EXPECT_TRUE(isSearchRow("Accel-Stop Ref", "4000", runway));
  EXPECT_FALSE(isSearchRow("Accel-Go", "4000", runway));
  EXPECT_TRUE(isSearchRow("2nd Segment", "2.6", climb));
  EXPECT_FALSE(isSearchRow("Ref Climb Grad", "Invalid", climb));
  EXPECT_TRUE(isSearchRow("Speed Incr", "4", none));
  EXPECT_FALSE(isSearchRow("V1", "110", runway));
}

TEST(SearchRows, RowsOfNoSearchKindAreNotSearchedAndKeepTheirTexts) {
  // "Accel-Stop Ref" and "Enroute Seg" pass the first test but name no
  // search kind: they must not run on another row's bracket.
  for (const char* name : {"Accel-Stop Ref", "Enroute Seg", "Acceleration Height"}) {
    FormulaChart chart{distance};
    const RowEvaluation eval = ownEvaluation(name, chart, 16000);
    RowTexts row{name, "4500", "FT"};
    SearchMemory memory;
    const SearchOutcome out = runRowSearch(row, eval, context(4000, 2.5f, 16000), memory, std::ref(chart));
    EXPECT_FALSE(out.searched) << name;
    EXPECT_EQ(chart.calls, 0) << name;
    EXPECT_EQ(row.name, name);
    EXPECT_EQ(row.value, "4500");
  }
}

TEST(SearchRows, RowWithoutChartIsNotSearched) {
  FormulaChart chart{distance};
  RowEvaluation eval = ownEvaluation("T/O Distance", chart, 16000);
  eval.chartMissing = true;
  RowTexts row{"T/O Distance", "Missing Data", ""};
  SearchMemory memory;
  EXPECT_FALSE(runRowSearch(row, eval, context(4000, 0, 16000), memory, std::ref(chart)).searched);
  EXPECT_EQ(row.value, "Missing Data");
  EXPECT_EQ(chart.calls, 0);
}

TEST(SearchRows, TrialsWithoutChartDataNeverCountAsWithinTheLimit) {
  // The chart stops at 15000 lb; the distance fits the runway wherever it
  // has data. The heaviest weight with data is the answer, not W2.
  FormulaChart chart{[](double w) { return w > 15000 ? NAN : distance(w); }};
  const RowEvaluation eval = ownEvaluation("T/O Distance", chart, 18000);
  RowTexts row{"T/O Distance", "Invalid", ""};
  SearchMemory memory;
  runRowSearch(row, eval, context(6000, 0, 18000), memory, std::ref(chart));
  EXPECT_EQ(row.name, "Max Wgt Field");
  EXPECT_LE(Val(row.value), 15000);
  EXPECT_GT(Val(row.value), 14900 - 1);
}

TEST(SearchRows, GradientAboveChartRangeSearchesDownNotUp) {
  FormulaChart chart{[](double w) { return w > 16000 ? NAN : gradient(w); }};
  const RowEvaluation eval = ownEvaluation("2nd Segment", chart, 17000);
  RowTexts row{"2nd Segment", "Invalid", ""};
  SearchMemory memory;
  runRowSearch(row, eval, context(0, 3.0f, 17000), memory, std::ref(chart));
  EXPECT_EQ(row.name, "Max Wgt 2nd Seg");
  EXPECT_LE(Val(row.value), 16000);
  EXPECT_GT(Val(row.value), 15900 - 1);
}

TEST(SearchRows, TargetUnreachableEvenAtTheLightestWeightIsInvalid) {
  struct Case {
    const char* name;
    Formula f;
    int runway;
    Single grad;
  };
  const Case cases[] = {
      {"2nd Segment", gradient, 0, 6.0f},          // 5 % at best, 6 % required
      {"T/O Distance", distance, 2500, 0},          // 3000 ft at best, 2500 ft of runway
      {"2nd Segment", [](double) { return NAN; }, 0, 2.0f},  // no data anywhere
      {"2nd Segment", gradient, 0, 100.0f},        // the path found no gradient to fly
  };
  for (const Case& c : cases) {
    FormulaChart chart{c.f};
    const RowEvaluation eval = ownEvaluation(c.name, chart, 15000);
    RowTexts row{c.name, "1", "%"};
    SearchMemory memory;
    const SearchOutcome out = runRowSearch(row, eval, context(c.runway, c.grad, 15000), memory, std::ref(chart));
    EXPECT_TRUE(out.unreachable) << c.name << " " << c.grad;
    EXPECT_EQ(row.value, "Invalid");
    EXPECT_EQ(row.unit, "");
  }
}

TEST(SearchRows, BalancedFieldBeyondTheRunwayEvenAtTheLightestWeightIsAMaximumWeightRow) {
  // 3000 ft at the lightest weight, 2500 ft of runway: no weight fits, and
  // the line is the maximum-weight line that limits the flight.
  FormulaChart chart{distance};
  const RowEvaluation eval = ownEvaluation("BFL", chart, 15000);
  RowTexts row{"BFL", "4250", "FT"};
  SearchMemory memory;
  const SearchOutcome out = runRowSearch(row, eval, context(2500, 0, 15000), memory, std::ref(chart));
  EXPECT_TRUE(out.unreachable);
  EXPECT_EQ(row.name, "Max Wgt BFL");
  EXPECT_EQ(row.value, "Invalid");
  EXPECT_TRUE(isLimitingLine({row.name, row.value + " ", row.unit}, 15000, 2500, false));
}

TEST(SearchRows, EachRowStartsFromItsOwnBracket) {
  // The same row searched after another with a different outcome ends the
  // same as when searched alone.
  SearchMemory memory;
  FormulaChart chart{distance};
  RowTexts first{"T/O Distance", "4500", "FT"};
  runRowSearch(first, ownEvaluation("T/O Distance", chart, 16000), context(4000, 0, 16000), memory,
               std::ref(chart));
  FormulaChart grad{gradient};
  RowTexts second{"2nd Segment", "4.5", "%"};
  runRowSearch(second, ownEvaluation("2nd Segment", grad, 12000), context(4000, 3.0f, 12000), memory,
               std::ref(grad));
  SearchMemory fresh;
  RowTexts alone{"2nd Segment", "4.5", "%"};
  runRowSearch(alone, ownEvaluation("2nd Segment", grad, 12000), context(4000, 3.0f, 12000), fresh,
               std::ref(grad));
  EXPECT_EQ(second.name, alone.name);
  EXPECT_EQ(second.value, alone.value);
}

TEST(SearchRows, AccelStopRowsWithAndWithoutReversersStartFromTheSameWeight) {
  SearchMemory memory;
  FormulaChart chart{distance};
  RowEvaluation noTr = ownEvaluation("Accel-Stop NO TR", chart, 15000);
  RowTexts a{"Accel-Stop NO TR", "4250", "FT"};
  runRowSearch(a, noTr, context(4000, 0, 15000), memory, std::ref(chart));
  EXPECT_EQ(a.name, "Max Wgt Accel-Stop");  // the later rename of the same test wins
  EXPECT_EQ(memory.SavedWgtInput, 15000);
  RowEvaluation withTr = ownEvaluation("Accel Stop WITH TR", chart, 13000);
  RowTexts b{"Accel Stop WITH TR", "3750", "FT"};
  runRowSearch(b, withTr, context(4000, 0, 13000), memory, std::ref(chart));
  EXPECT_EQ(b.name, "Max Wgt Stop-w/TR");
  EXPECT_EQ(memory.SavedWgtInput, 15000);
}

TEST(SearchRows, SpeedIncrease) {
  FormulaChart chart{[](double w) { return 4 + 0.002 * (w - kW1); }};  // 10 % at 13000 lb
  {
    const RowEvaluation eval = ownEvaluation("Speed Incr", chart, 16000);
    RowTexts row{"Speed Incr", "16", "%"};
    SearchMemory memory;
    runRowSearch(row, eval, context(5000, 1.2f, 16000), memory, std::ref(chart));
    EXPECT_EQ(row.name, "Max Wgt w/10% Inc.");
    EXPECT_EQ(memory.SpeedIncrease, 10);
    EXPECT_LE(Val(row.value), 13000);
    EXPECT_GT(Val(row.value), 12899);
  }
  {
    const RowEvaluation eval = ownEvaluation("Speed Incr", chart, 11000);
    RowTexts row{"Speed Incr", "6", "%"};
    SearchMemory memory{0, 6};
    runRowSearch(row, eval, context(5000, 1.2f, 11000), memory, std::ref(chart));
    EXPECT_EQ(row.name, "Speed Increase");
    EXPECT_EQ(row.value, "0");
    EXPECT_EQ(memory.SpeedIncrease, 0);
    EXPECT_EQ(chart.calls, 0);
  }
}

TEST(SearchRows, SpeedIncreaseWithoutChartResultOffersNoIncrease) {
  // No result is no percentage: Vr and V2 of later rows stay as charted.
  FormulaChart chart{[](double) { return NAN; }};
  const RowEvaluation eval = ownEvaluation("Speed Incr", chart, 16000);
  RowTexts row{"Speed Incr", "Invalid", ""};
  SearchMemory memory;
  runRowSearch(row, eval, context(5000, 1.2f, 16000), memory, std::ref(chart));
  EXPECT_EQ(memory.SpeedIncrease, 0);
  EXPECT_EQ(row.name, "Speed Increase");
  EXPECT_EQ(row.value, "Invalid");
}

TEST(SearchRows, ChartWithoutWeightInputIsNotSearched) {
  // Every trial would give the same result: no weight could be named as
  // a maximum. The row shows its own value at the entered conditions.
  struct Case {
    const char* name;
    Formula f;
    const char* value;
    int runway;
    Single grad;
  };
  const Case cases[] = {
      {"T/O Distance", distance, "4500", 6000, 0},
      {"T/O Distance", distance, "4500", 4000, 2.5f},
      {"2nd Segment", gradient, "2.0", 0, 3.0f},
      {"Climb Gradient", gradient, "4.0", 0, 3.0f},
      {"BFL", distance, "4500", 6000, 0},
      {"Accel-Stop Distance", distance, "4500", 4000, 0},
  };
  for (const Case& c : cases) {
    FormulaChart chart{c.f};
    RowEvaluation eval = ownEvaluation(c.name, chart, 16000);
    eval.grossWeightAxis = -1;
    RowTexts row{c.name, c.value, "FT"};
    SearchMemory memory;
    const SearchOutcome out = runRowSearch(row, eval, context(c.runway, c.grad, 16000), memory, std::ref(chart));
    EXPECT_FALSE(out.searched) << c.name;
    EXPECT_EQ(row.name, c.name);
    EXPECT_EQ(row.value, c.value) << c.name;
    EXPECT_EQ(row.unit, "FT");
  }
}

TEST(SearchRows, MaxWgtBflStepsTheFieldLengthFrom3000Ft) {
  // Maximum weight 10000 lb at 3000 ft, 2 lb more per foot: 14000 lb needs 5000 ft.
  FormulaChart chart{[](double len) { return 10000 + 2 * (len - 3000); }, 1};
  RowEvaluation eval;
  eval.request.rowName = "Max Wgt BFL";
  eval.request.stepCount = 1;
  eval.request.stepInput[1] = 6000;
  eval.runwayLengthAxis = 1;
  eval.result = chart(eval.request);  // 16000 lb at the runway length
  RowTexts row{"Max Wgt BFL", "16000", "LBS"};
  SearchMemory memory;
  const SearchOutcome out = runRowSearch(row, eval, context(6000, 0, 14000), memory, std::ref(chart));
  EXPECT_EQ(out.FieldLen, 5000);
  EXPECT_EQ(row.name, "Max Wgt BFL(5000ft)");
  EXPECT_EQ(row.value, "16000");
  EXPECT_EQ(row.unit, "Lbs");
}

class AssumedTemperature : public ::testing::Test {
 protected:
  // Distance 3000 ft at 0 degrees, 40 ft more per degree; 4600 ft at 40.
  FormulaChart chart{[](double t) { return t > 60 ? NAN : 3000 + 40 * t; }, 2};
  SearchOutcome run(double oat, int runway, RowTexts& row) {
    RowEvaluation eval;
    eval.request.rowName = "Assumed Temp.";
    eval.request.stepCount = 2;
    eval.request.stepInput[2] = Sng(oat);
    eval.assumedTempAxis = 2;
    eval.result = chart(eval.request);
    SearchContext ctx = context(runway, 0, 15000);
    ctx.oatInput = oat;
    SearchMemory memory;
    return runRowSearch(row, eval, ctx, memory, std::ref(chart));
  }
};

TEST_F(AssumedTemperature, HighestTemperatureWithinTheRunwayToOneDegree) {
  RowTexts row{"Assumed Temp.", "3600", "FT"};
  const SearchOutcome out = run(15, 4600, row);
  EXPECT_EQ(out.kind, SearchKind::AssumedTemperature);
  EXPECT_TRUE(out.assumedTempSlot);
  EXPECT_LE(out.SearchTrial, 40);
  EXPECT_GT(out.SearchTrial, 39);
  EXPECT_EQ(row.value, Format(out.SearchTrial, "#.0"));
}

TEST_F(AssumedTemperature, NoChartDataAboveCountsAsTooLong) {
  RowTexts row{"Assumed Temp.", "3600", "FT"};
  const SearchOutcome out = run(15, 9000, row);  // the chart ends at 60 degrees
  EXPECT_LE(out.SearchTrial, 60);
  EXPECT_GT(out.SearchTrial, 59);
}

TEST_F(AssumedTemperature, TemperatureIsNotShownInTheChartsDistanceUnit) {
  // The chart gives feet; the row shows a temperature, which neither
  // reads as feet nor turns into metres in metric units.
  RowTexts row{"Assumed Temp.", "3600", "FT"};
  run(15, 4600, row);
  EXPECT_EQ(row.unit, "");
  ResultLines lines;
  PerfEnvironment env;
  writeResultLine(lines, 1, row, env, TakeoffPathValues{}, true, false, true);
  EXPECT_EQ(lines[0].value, row.value + " ");
  EXPECT_EQ(lines[0].unit, "");
}

TEST_F(AssumedTemperature, DistanceAtTheOatExactlyTheRunwayIsTheOat) {
  RowTexts row{"Assumed Temp.", "3600", "FT"};
  const SearchOutcome out = run(15, 3600, row);
  EXPECT_FALSE(out.unreachable);
  EXPECT_EQ(out.SearchTrial, 15);
  EXPECT_EQ(row.value, "15.0");
}

TEST_F(AssumedTemperature, OatBeyondEveryNumberTheChartTakesStillEnds) {
  // 1E39 is no temperature a chart input can hold: every trial above the
  // largest one has no result, and the search must still close in.
  RowTexts row{"Assumed Temp.", "NA", ""};
  const SearchOutcome out = run(1e39, 4600, row);
  EXPECT_LT(chart.calls, 200);
  EXPECT_LE(out.SearchTrial, 40);
  EXPECT_GT(out.SearchTrial, 39);
}

TEST_F(AssumedTemperature, RunwayTooShortEvenAtMinus40IsNA) {
  RowTexts row{"Assumed Temp.", "3600", "FT"};
  const SearchOutcome out = run(15, 1000, row);
  EXPECT_TRUE(out.unreachable);
  EXPECT_EQ(row.value, "NA");
}

}  // namespace
