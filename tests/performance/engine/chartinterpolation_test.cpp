// Chart evaluation on hand-made charts: bracketing in a column and between
// columns, the hold and borrow rules, the curve families, the step chain and
// every way a chart gives no result.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "chartfixtures.h"
#include "performance/engine/chartchain.h"
#include "performance/engine/stepreader.h"

using namespace xev;
using enginetest::chartOf;
using enginetest::records;
using enginetest::request;

namespace {

ChartRecords twoWeightsForTarget() {
  return records({{1, 0, 0, 100, "10"}, {1, 0, 10, 110, "10"}, {1, 10, 0, 110, "10"}, {1, 10, 10, 120, "10"},
                  {1, 0, 0, 200, "20"}, {1, 0, 10, 210, "20"}, {1, 10, 0, 210, "20"}, {1, 10, 10, 220, "20"}});
}

// --- the two-page linear fixture: Z = 100 + 2X + 3Y, then Z = X + 4Y --------

class LinearFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    enginetest::useFolder(files, enginetest::fixtureDir());
    chart = readDigitisedChart(files, QStringLiteral("FIX"), 1);
    ASSERT_TRUE(chart.usable());
  }
  DataFiles files;
  DigitisedChart chart;
};

struct OneStepCase {
  const char* name;
  float x, y;
  float expected;
};

class LinearOneStep : public LinearFixture, public ::testing::WithParamInterface<OneStepCase> {};

TEST_P(LinearOneStep, ReadsTheChart) {
  const OneStepCase& c = GetParam();
  EXPECT_EQ(evaluateChart(request(1, {c.x, c.y}), chart), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bracketing, LinearOneStep,
    ::testing::Values(OneStepCase{"ExactPoint", 10, 10, 150},
                      OneStepCase{"InsideAColumn", 0, 5, 115},
                      OneStepCase{"BetweenColumns", 5, 5, 125},
                      OneStepCase{"BetweenColumnsAtAPointY", 5, 10, 140},
                      OneStepCase{"LowestPointOfLastColumn", 10, 0, 120},
                      OneStepCase{"RoundedToOneDecimal", 0.33f, 0, 100.7f},
                      OneStepCase{"BeyondTheLastColumn", 11, 5, kNoResult},
                      OneStepCase{"BeforeTheFirstColumn", -1, 5, kNoResult},
                      OneStepCase{"AboveTheHighestY", 5, 21, kNoResult},
                      OneStepCase{"BelowTheLowestY", 5, -1, kNoResult}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinearFixture, ChainFeedsEachStepsResultIntoTheNext) {
  const ChainResult r = evaluateChartChain(request(2, {5, 5, 2.5f}), chart);
  EXPECT_EQ(r.stepsRead, 2);
  EXPECT_EQ(r.value, 135.0f);  // 125, then 125 + 4 x 2.5
}

TEST_F(LinearFixture, AccelerationRowsKeepThreeDecimals) {
  auto row = [&](const char* name) {
    return evaluateChart(request(1, {0.33f, 0}, "", "", "", "", name), chart);
  };
  EXPECT_FLOAT_EQ(row("Acceleration Ht"), 100.66f);
  EXPECT_FLOAT_EQ(row("V1/Vr Ratio"), 100.66f);
  EXPECT_FLOAT_EQ(row("T/O Distance"), 100.7f);
}

TEST_F(LinearFixture, UnreadableFamilyTargetGivesNoResult) {
  const auto chart2 = chartOf(twoWeightsForTarget());
  EXPECT_EQ(evaluateChart(request(1, {5, 5}, "W", "1E400"), chart2), kNoResult);
}

TEST_F(LinearFixture, ChartWithoutAStepGivesNoResult) {
  EXPECT_EQ(evaluateChart(request(1, {5, 5}), chart), 125.0f);
  EXPECT_EQ(evaluateChart(request(0, {5, 5}), chart), kNoResult);
  EXPECT_EQ(evaluateChart(request(-1, {5, 5}), chart), kNoResult);
  // Eight steps would need a ninth axis.
  EXPECT_EQ(evaluateChart(request(8, {5, 5}), chart), kNoResult);
}

TEST_F(LinearFixture, NoResultOnCurveOneEndsTheChain) {
  const ChainResult r = evaluateChartChain(request(3, {11, 5, 2, 2}), chart);
  EXPECT_EQ(r.value, kNoResult);
  EXPECT_EQ(r.stepsRead, 1);
}

// --- rounding of curve values ------------------------------------------------

TEST(CurveRounding, ReadsBackWhatTheDisplayPatternWrites) {
  // Halves on the stored value, values just off a half, large and negative ones.
  std::vector<float> values = {0.25f, 0.35f, 1.05f, 2.675f, 12.35f, -12.35f, 1234.45f, 0.0005f,
                               0.0015f, 2.0005f, 99999.95f, 999999, -0.04f, 4.4999995f, 7150.55f,
                               // Exact halves of a place both ways, zeros, and values whose places
                               // lie beyond a double's integers.
                               -0.25f, 0.125f, -0.125f, 2.5f, -0.0f, 0.0f, -0.0004f, 1e15f, -3e38f, 3.4e38f};
  unsigned long long s = 42;
  for (int i = 0; i < 2000; ++i) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    values.push_back(float(double(s >> 11) / double(1ULL << 53) * 40000.0 - 20000.0) / float(1 + i % 7));
  }
  for (float v : values) {
    EXPECT_EQ(curveValueAsRead(v, CurvePrecision::OneDecimal), Sng(Val(Format(v, u"0.#")))) << v;
    EXPECT_EQ(curveValueAsRead(v, CurvePrecision::ThreeDecimals), Sng(Val(Format(v, u"0.000")))) << v;
  }
}

// Below kExactTenthsBelow a curve value is read back through a product
// instead of a quotient: every whole number there gives the Single the
// quotient gives, and any value at all reads as the quotient reads it.
TEST(CurveRounding, TheProductGivesWhatTheQuotientGives) {
  const auto limit = static_cast<std::int64_t>(kExactTenthsBelow);
  std::int64_t wrongTenths = 0, wrongThousandths = 0;
  for (std::int64_t i = -limit + 1; i < limit; ++i) {
    const double whole = double(i);
    wrongTenths += Sng(whole * 0.1) != Sng(whole / 10.0);
    wrongThousandths += Sng(whole * 0.001) != Sng(whole / 1000.0);
  }
  EXPECT_EQ(wrongTenths, 0);
  EXPECT_EQ(wrongThousandths, 0);

  const auto quotient = [](float v, double scale) {
    return Sng(detail::roundHalfAway(double(v) * scale) / scale);
  };
  std::uint32_t bits = 7;
  for (int i = 0; i < 200000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    const float v = std::bit_cast<float>(bits);
    const float one = curveValueAsRead(v, CurvePrecision::OneDecimal);
    const float three = curveValueAsRead(v, CurvePrecision::ThreeDecimals);
    if (std::isnan(v)) {
      EXPECT_TRUE(std::isnan(one) && std::isnan(three));
      continue;
    }
    ASSERT_EQ(std::bit_cast<std::uint32_t>(one), std::bit_cast<std::uint32_t>(quotient(v, 10.0))) << v;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(three), std::bit_cast<std::uint32_t>(quotient(v, 1000.0))) << v;
  }
}

// Row names are told apart by their beginning, letter case and all.
TEST(CurveRounding, ThreeDecimalsForTheRowsThatBeginWithTheirNames) {
  const std::pair<const char*, CurvePrecision> rows[] = {
      {"Acceleration Ht", CurvePrecision::ThreeDecimals}, {"Accel at Brake Rel", CurvePrecision::ThreeDecimals},
      {"EPR", CurvePrecision::ThreeDecimals},             {"Flex Temp", CurvePrecision::ThreeDecimals},
      {"V1/Vr Ratio", CurvePrecision::ThreeDecimals},     {"Accel-Stop Distance", CurvePrecision::OneDecimal},
      {"Accel at", CurvePrecision::OneDecimal},           {"EP", CurvePrecision::OneDecimal},
      {"epr", CurvePrecision::OneDecimal},                {"FLEX", CurvePrecision::OneDecimal},
      {" EPR", CurvePrecision::OneDecimal},               {"V1", CurvePrecision::OneDecimal},
      {"", CurvePrecision::OneDecimal},                   {"\u00c9PR", CurvePrecision::OneDecimal},
      {"T/O Distance", CurvePrecision::OneDecimal},
  };
  for (const auto& [name, precision] : rows)
    EXPECT_EQ(curvePrecisionFor(QString::fromUtf8(name)), precision) << name;
}

// --- column rules -------------------------------------------------------------

TEST(ColumnRules, LaterPointAtTheTargetYWins) {
  const auto c = chartOf(records({{1, 0, 0, 10}, {1, 0, 5, 20}, {1, 0, 5, 30}, {1, 0, 10, 40}}));
  EXPECT_EQ(evaluateChart(request(1, {0, 5}), c), 30.0f);
}

TEST(ColumnRules, OneSidedColumnIsReadFlatBesideAFullOne) {
  // Lower column ends at Y 10; the upper one rises to Y 20.
  const auto c = chartOf(records({{1, 0, 0, 100}, {1, 0, 10, 110},
                                   {1, 10, 0, 200}, {1, 10, 10, 210}, {1, 10, 20, 220}}));
  // Lower column held at 110, upper column 215; halfway: 162.5.
  EXPECT_EQ(evaluateChart(request(1, {5, 15}), c), 162.5f);
}

TEST(ColumnRules, FallingColumnsReadTheSameAsRisingOnes) {
  const auto c = chartOf(records({{1, 0, 0, 100}, {1, 0, 10, 90}, {1, 10, 0, 80}, {1, 10, 10, 70}}));
  EXPECT_EQ(evaluateChart(request(1, {5, 5}), c), 85.0f);
}

// --- major family: curve 10 is Z = 100 + X + Y, curve 20 is Z = 200 + X + Y ---

ChartRecords twoWeights(float lastY10, float lastY20) {
  ChartRecords r = records({});
  for (float w : {10.0f, 20.0f}) {
    const float lastY = w == 10 ? lastY10 : w == 20 ? lastY20 : 0;
    for (float x : {0.0f, 10.0f})
      for (float y = 0; y <= lastY; y += 10) {
        ChartPoint p;
        p.page = 1;
        p.x = x;
        p.y = y;
        p.z = 10 * w + x + y;
        p.majorLabel = r.labelTexts.add(w == 10 ? QStringLiteral("10") : QStringLiteral("20"));
        p.majorValue = w;
        r.points.push_back(p);
      }
  }
  return r;
}

struct MajorCase {
  const char* name;
  float lastY10, lastY20;
  const char* weight;
  float x, y;
  float expected;
};

class MajorFamily : public ::testing::TestWithParam<MajorCase> {};

TEST_P(MajorFamily, InterpolatesBetweenTheBracketingCurves) {
  const MajorCase& c = GetParam();
  const auto chart = chartOf(twoWeights(c.lastY10, c.lastY20));
  EXPECT_EQ(evaluateChart(request(1, {c.x, c.y}, "Gross Weight", c.weight), chart), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MajorFamily,
    ::testing::Values(MajorCase{"Midway", 10, 10, "15", 5, 5, 160},
                      MajorCase{"Quarter", 10, 10, "12.5", 5, 5, 135},
                      MajorCase{"ExactLabel", 10, 10, "10", 5, 5, 110},
                      MajorCase{"ExactLabelAtAColumn", 10, 10, "20", 0, 5, 205},
                      MajorCase{"LabelWithDecimalComma", 10, 10, "12,5", 5, 5, 135},
                      MajorCase{"BelowEveryLabel", 10, 10, "5", 5, 5, kNoResult},
                      MajorCase{"AboveEveryLabel", 10, 10, "25", 5, 5, kNoResult},
                      // Curve 3 (the upper label) is held at its last point...
                      MajorCase{"UpperCurveHeldBeyondItsEnd", 20, 10, "15", 0, 15, 162.5f},
                      // ...curve 1 (the lower label) is not.
                      MajorCase{"LowerCurveNotHeld", 10, 20, "15", 0, 15, kNoResult}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MajorFamily, CombinesOnThePageThatCarriesTheLabels) {
  // Page 1 unlabelled, Z = 10X + Y; page 2 weights 1 and 2, Z = X + Y + 100W.
  const auto chart = chartOf(records({{1, 0, 0, 0}, {1, 0, 10, 10}, {1, 10, 0, 100}, {1, 10, 10, 110},
                                      {2, 0, 0, 100, "1"}, {2, 0, 10, 110, "1"},
                                      {2, 200, 0, 300, "1"}, {2, 200, 10, 310, "1"},
                                      {2, 0, 0, 200, "2"}, {2, 0, 10, 210, "2"},
                                      {2, 200, 0, 400, "2"}, {2, 200, 10, 410, "2"}}));
  // Step 1: 55; step 2 at X 55, Y 5: curves 160 and 260, weight 1.5: 210.
  EXPECT_EQ(evaluateChart(request(2, {5, 5, 5}, "W", "1.5"), chart), 210.0f);
}

// --- minor family: Z = X + Y + 10W + 2T, W in {10, 20}, T in {0, 30} ---------

ChartRecords weightsAndTemperatures() {
  ChartRecords r = records({});
  for (int w : {10, 20})
    for (int t : {0, 30})
      for (float x : {0.0f, 10.0f})
        for (float y : {0.0f, 10.0f}) {
          ChartPoint p;
          p.page = 1;
          p.x = x;
          p.y = y;
          p.z = x + y + 10 * w + 2 * t;
          p.majorLabel = r.labelTexts.add(QString::number(w));
          p.minorLabel = r.labelTexts.add(QString::number(t));
          p.majorValue = w;
          p.minorValue = t;
          r.points.push_back(p);
        }
  return r;
}

struct MinorCase {
  const char* name;
  const char* weight;
  const char* temp;
  float expected;
};

class MinorFamily : public ::testing::TestWithParam<MinorCase> {};

TEST_P(MinorFamily, InterpolatesInBothFamilies) {
  const auto chart = chartOf(weightsAndTemperatures());
  const MinorCase& c = GetParam();
  EXPECT_EQ(evaluateChart(request(1, {5, 5}, "Gross Weight", c.weight, "OAT Celsius", c.temp), chart),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinorFamily,
    ::testing::Values(MinorCase{"BothMidway", "15", "15", 190},
                      MinorCase{"ExactTemperature", "15", "30", 220},
                      MinorCase{"ExactWeight", "20", "15", 240},
                      MinorCase{"BothExact", "10", "0", 110},
                      MinorCase{"TemperatureAbove", "15", "40", kNoResult},
                      MinorCase{"TemperatureBelow", "15", "-5", kNoResult}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinorFamily, ACurveValueOfZeroIsInterpolatedLikeAnyOther) {
  const auto chart = chartOf(records({{1, 0, 0, 0, "10", "0"}, {1, 0, 10, 0, "10", "0"},
                                      {1, 10, 0, 0, "10", "0"}, {1, 10, 10, 0, "10", "0"},
                                      {1, 0, 0, 100, "10", "10"}, {1, 0, 10, 100, "10", "10"},
                                      {1, 10, 0, 100, "10", "10"}, {1, 10, 10, 100, "10", "10"}}));
  EXPECT_EQ(evaluateChart(request(1, {5, 5}, "W", "10", "T", "5"), chart), 50.0f);
}

// --- labels and pages from the fixture files ----------------------------------

class FixtureFiles : public ::testing::Test {
 protected:
  void SetUp() override { enginetest::useFolder(files, enginetest::fixtureDir()); }
  Single eval(int n, const ChartRequest& r) {
    return evaluateChart(r, readDigitisedChart(files, QStringLiteral("FIX"), n));
  }
  DataFiles files;
};

TEST_F(FixtureFiles, LabelFileDecidesTheBracket) {
  // Curves 10, 20, 30 are 100, 400, 900; the label file lists 10 and 30, so
  // 25 lies three quarters of the way from 100 to 900.
  EXPECT_EQ(eval(2, request(1, {5, 5}, "W", "25")), 700.0f);
}

TEST_F(FixtureFiles, LabelsEqualInValueNameTheSameCurve) {
  // The label file spells curve 20 "20.0".
  EXPECT_EQ(eval(3, request(1, {5, 5}, "W", "15")), 160.0f);
  EXPECT_EQ(eval(3, request(1, {5, 5}, "W", "20")), 210.0f);
  // One column of curve 20 spelled "20.0" in the point file.
  EXPECT_EQ(eval(4, request(1, {5, 5}, "W", "15")), 160.0f);
  EXPECT_EQ(eval(4, request(1, {5, 5}, "W", "20.0")), 210.0f);
}

TEST_F(FixtureFiles, CurveListedButNeverDigitisedGivesNoResult) {
  EXPECT_EQ(eval(8, request(1, {5, 5}, "W", "15")), 160.0f);
  EXPECT_EQ(eval(8, request(1, {5, 5}, "W", "22")), kNoResult);
}

TEST_F(FixtureFiles, MissingPageEndsTheChainWithoutAResult) {
  // Pages 1, 2 and 4: one step reads, the second finds page 3 missing.
  EXPECT_EQ(eval(5, request(1, {50, 5})), 55.0f);
  EXPECT_EQ(eval(5, request(2, {50, 5, 5})), kNoResult);
}

TEST_F(FixtureFiles, DisorderedDamagedOrMissingFilesGiveNoResult) {
  EXPECT_EQ(eval(6, request(1, {5, 5})), kNoResult);
  EXPECT_EQ(eval(7, request(1, {5, 5})), kNoResult);
  EXPECT_EQ(eval(99, request(1, {5, 5})), kNoResult);
}

// --- the chain's special steps -------------------------------------------------

ChartRecords fourPages() {
  // Pages 1 to 3: Z = X + Y; page 4: Z = 1000X + Y.
  ChartRecords r = records({});
  for (int page = 1; page <= 4; ++page)
    for (float x : {0.0f, page < 4 ? 100.0f : 10.0f})
      for (float y : {0.0f, page < 4 ? 10.0f : 100.0f}) {
        ChartPoint p;
        p.page = page;
        p.x = x;
        p.y = y;
        p.z = page < 4 ? x + y : 1000 * x + y;
        r.points.push_back(p);
      }
  return r;
}

TEST(ChainSteps, AssumedTempReadsItsFifthAxisAsTheLastX) {
  const auto chart = chartOf(fourPages());
  // Steps 1-3 give 1+2+3+4 = 10.
  const ChartRequest assumed = request(4, {1, 2, 3, 4, 5}, "", "", "", "", "Assumed Temp");
  EXPECT_EQ(evaluateChart(assumed, chart), 5010.0f);  // X 5, Y 10
  EXPECT_EQ(evaluateChart(assumed, chart), 5010.0f);  // the request keeps its inputs
  const ChartRequest plain = request(4, {1, 2, 3, 4, 5}, "", "", "", "", "Assumed Temp.");
  EXPECT_EQ(evaluateChart(plain, chart), 10005.0f);  // any other row: X 10, Y 5
}

TEST(ChainSteps, SpeedIncreaseKeepsThePreviousStepInCurveFour) {
  const auto chart = chartOf(fourPages());
  const ChainResult r = evaluateChartChain(request(2, {1, 2, 3}, "", "", "", "", "Speed Incr %"), chart);
  EXPECT_EQ(r.value, 6.0f);
  EXPECT_EQ(r.curveValue[4], 3.0f);
}

TEST(ChainSteps, OneStepSpeedIncreaseCombinesItsOwnFourCurves) {
  // Major 10/20 and minor 0/10 bracket 15 and 5: the four curves' average.
  ChartRecords r;
  r.status = ChartFileStatus::Ok;
  const std::pair<const char*, const char*> curves[] = {{"10", "0"}, {"10", "10"}, {"20", "0"}, {"20", "10"}};
  float z = 100;
  for (auto [major, minor] : curves) {
    for (float x : {0.0f, 100.0f})
      for (float y : {0.0f, 10.0f}) {
        enginetest::addLabelledPoint(r, 1, x, y, z, QString::fromLatin1(major), QString::fromLatin1(minor));
      }
    z += 100;
  }
  indexLabelRuns(r);
  const auto chart = chartOf(r);
  const ChartRequest q = request(1, {50, 5}, "W", "15", "M", "5", "Speed Incr %");
  EXPECT_EQ(evaluateChart(q, chart), 250.0f);
}

TEST(ChainSteps, ResultDoesNotDependOnEarlierEvaluations) {
  const auto chartA = chartOf(fourPages());
  const auto chartB = chartOf(twoWeights(10, 10));
  const ChartRequest b = request(1, {5, 5}, "Gross Weight", "15");
  const Single alone = evaluateChart(b, chartB);
  evaluateChart(request(4, {1, 2, 3, 4, 5}, "W", "1"), chartA);
  EXPECT_EQ(evaluateChart(b, chartB), alone);
}

}  // namespace
