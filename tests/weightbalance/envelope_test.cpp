// The CG envelope: which file, its points, what makes it unusable, and where
// its points lie on a picture.
#include "weightbalance/envelope.h"
#include "platform/qstring_print.h"
#include "support/damagednumbers.h"
#include "wbfixture.h"

namespace xev {
namespace {

using wbtest::commented;
using wbtest::record;

struct ChoiceCase {
  const char* name;
  QStringList present;
  const char* config;
  int stdWeightPax;
  const char* chosen;  // "" for none
};

const ChoiceCase kChoices[] = {
    {"StandardWeightPaxTakesCG1", {"XT_CG1.qtz", "XT_CG.qtz"}, "20", 1, "XT_CG1.qtz"},
    {"EnteredWeightsOnlyIgnoreCG1", {"XT_CG1.qtz", "XT_CG.qtz"}, "20", 0, "XT_CG.qtz"},
    {"CG1AloneWithoutStandardPax", {"XT_CG1.qtz", "XT_CG20.qtz"}, "20", 0, "XT_CG20.qtz"},
    {"ConfigurationTrimmed", {"XT_CG20.qtz"}, " 20 ", 1, "XT_CG20.qtz"},
    {"NoFile", {"XT_CG15.qtz"}, "20", 1, ""},
    {"EmptyConfiguration", {"XT_CG.qtz1"}, "", 0, ""},
    {"ConfigurationThatCannotNameAFile", {"XT_CG.qtz"}, "/../x", 0, "XT_CG.qtz"},
    {"UnsafeConfigurationNotTried", {}, "/../x", 0, ""},
};

class EnvelopeChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(EnvelopeChoice, FollowsTheRulesInOrder) {
  const ChoiceCase& c = GetParam();
  QStringList asked;
  const auto chosen = chooseEnvelopeFile("XT", c.config, c.stdWeightPax, [&](const QString& name) {
    asked << name;
    return c.present.contains(name);
  });
  EXPECT_EQ(chosen.value_or(QString()), QString(c.chosen));
  for (const QString& name : asked) EXPECT_FALSE(name.contains('/')) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, EnvelopeChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnvelopeChoiceName, ATypeThatCannotNameAFileChoosesNone) {
  EXPECT_FALSE(chooseEnvelopeFile("../XT", "20", 1, [](const QString&) { return true; }).has_value());
}

std::vector<EnvelopeRecord> points(std::initializer_list<EnvelopeRecord> r) { return r; }

const auto kFourPoints =
    points({{"1", "10000", "300"}, {"2", "16000", "304"}, {"3", "16000", "312"}, {"4", "10000", "310"}});

TEST(EnvelopeBuild, FourPointsCloseOnTheFirst) {
  const EnvelopeLoad e = buildEnvelope(kFourPoints);
  ASSERT_TRUE(e.usable()) << e.problem.toStdString();
  EXPECT_EQ(e.env.EnvCount, 4);
  EXPECT_FLOAT_EQ(e.env.EnvWgt[5], 10000);
  EXPECT_FLOAT_EQ(e.env.EnvCG[5], 300);
  EXPECT_FLOAT_EQ(e.PlotMaxWgt, 16000);
  EXPECT_FLOAT_EQ(e.PlotMinCG, 300);
  EXPECT_FLOAT_EQ(e.maxCG, 312);
  EXPECT_FLOAT_EQ(e.minWgt, 10000);
}

struct BadEnvelopeCase {
  const char* name;
  std::vector<EnvelopeRecord> records;
};

std::vector<EnvelopeRecord> manyPoints(int n) {
  std::vector<EnvelopeRecord> r;
  for (int i = 1; i <= n; ++i) r.push_back({QString::number(i), QString::number(10000 + 100 * i), QString::number(300 + i % 7)});
  return r;
}

const BadEnvelopeCase kBadEnvelopes[] = {
    {"NoPoints", {}},
    {"TwoPoints", points({{"1", "10000", "300"}, {"2", "16000", "304"}})},
    {"FiftyOnePoints", manyPoints(51)},
    {"SkippedPointNumber", points({{"1", "10000", "300"}, {"2", "16000", "304"}, {"4", "16000", "312"}, {"5", "10000", "310"}})},
    {"PointsOutOfOrder", points({{"1", "10000", "300"}, {"3", "16000", "304"}, {"2", "16000", "312"}})},
    {"WeightZero", points({{"1", "10000", "300"}, {"2", "0", "304"}, {"3", "16000", "312"}, {"4", "10000", "310"}})},
    {"TextForWeight", points({{"1", "10000", "300"}, {"2", "heavy", "304"}, {"3", "16000", "312"}})},
    {"TextForPointNumber", points({{"1", "10000", "300"}, {"two", "16000", "304"}, {"3", "16000", "312"}})},
    {"AllOneCG", points({{"1", "10000", "300"}, {"2", "16000", "300"}, {"3", "12000", "300"}})},
    {"AllOneWeight", points({{"1", "10000", "300"}, {"2", "10000", "305"}, {"3", "10000", "310"}})},
    // Extremes that only starting values (-999, 999999) would give: no
    // point spreads the envelope.
    {"AllOneCGBelowMinus999", points({{"1", "10000", "-2000"}, {"2", "16000", "-2000"}, {"3", "12000", "-2000"}})},
    {"AllOneCGAbove999999", points({{"1", "10000", "1500000"}, {"2", "16000", "1500000"}, {"3", "12000", "1500000"}})},
    {"AllOneWeightAbove999999",
     points({{"1", "2000000", "300"}, {"2", "2000000", "305"}, {"3", "2000000", "310"}})},
};

class BadEnvelope : public ::testing::TestWithParam<BadEnvelopeCase> {};

TEST_P(BadEnvelope, GivesNoEnvelopeAndSaysWhy) {
  const EnvelopeLoad e = buildEnvelope(GetParam().records);
  EXPECT_FALSE(e.usable());
  EXPECT_EQ(e.env.EnvCount, 0);
  EXPECT_FALSE(e.problem.isEmpty());
  for (Single w : e.env.EnvWgt) EXPECT_EQ(w, 0);
}

INSTANTIATE_TEST_SUITE_P(Envelopes, BadEnvelope, ::testing::ValuesIn(kBadEnvelopes),
                         [](const auto& info) { return std::string(info.param.name); });

// The extremes are the points' own, wherever the points lie.
TEST(EnvelopeBuild, ExtremesComeFromThePointsBeyondAnyStartingValue) {
  const EnvelopeLoad e = buildEnvelope(
      points({{"1", "2000000", "-2500"}, {"2", "2600000", "-2400"}, {"3", "2600000", "-1200"}, {"4", "2000000", "-1300"}}));
  ASSERT_TRUE(e.usable()) << e.problem.toStdString();
  EXPECT_FLOAT_EQ(e.PlotMinCG, -2500);
  EXPECT_FLOAT_EQ(e.maxCG, -1200);
  EXPECT_FLOAT_EQ(e.minWgt, 2000000);
  EXPECT_FLOAT_EQ(e.PlotMaxWgt, 2600000);
  const PlotMapping m = plotMappingFor(e, 5000, 6000);
  EXPECT_NEAR(m.map(-1200, 2000000, 5000, 6000).x(), 4750, 0.05);
  EXPECT_NEAR(m.map(-1200, 2000000, 5000, 6000).y(), 5700, 0.05);
}

TEST(EnvelopeBuild, FiftyPointsFitWithTheirClosingCopy) {
  const EnvelopeLoad e = buildEnvelope(manyPoints(50));
  ASSERT_TRUE(e.usable()) << e.problem.toStdString();
  EXPECT_FLOAT_EQ(e.env.EnvWgt[51], e.env.EnvWgt[1]);
}

using EnvelopeFile = wbtest::DataFolderTest;

TEST_F(EnvelopeFile, IsReadFromTheAircraftFolder) {
  write("XT_CG.qtz", commented(record({"1", "10000", "300"}) + record({"2", "16000", "304"}) +
                               record({"3", "16000", "312"}) + record({"4", "10000", "310.5"})));
  const EnvelopeLoad e = loadEnvelope(files, "XT_CG.qtz");
  ASSERT_TRUE(e.usable()) << e.problem.toStdString();
  EXPECT_FLOAT_EQ(e.env.EnvCG[4], 310.5f);
}

TEST_F(EnvelopeFile, CutShortOrMissingGivesNoEnvelope) {
  write("XT_CG.qtz", commented(record({"1", "10000", "300"}) + record({"2", "16000", "304"}) +
                               record({"3", "16000", "312"}) + "\"0x0\",\"0x0\",\"4\",\"100"));
  EXPECT_FALSE(loadEnvelope(files, "XT_CG.qtz").usable());
  EXPECT_FALSE(loadEnvelope(files, "XT_CG9.qtz").usable());
}

// A weight or CG no Single holds is the file's damage: no envelope, and the
// problem says so, whichever of the two fields holds it.
struct DamagedEnvelopeNumber {
  testing::DamagedNumber number;
  bool inWeight;
};

class EnvelopeNumbers : public wbtest::DataFolderTest, public ::testing::WithParamInterface<DamagedEnvelopeNumber> {};

TEST_P(EnvelopeNumbers, MakeTheFileDamaged) {
  const QString bad = QString::fromLatin1(GetParam().number.text);
  const QString weight = GetParam().inWeight ? bad : QStringLiteral("16000");
  const QString cg = GetParam().inWeight ? QStringLiteral("304") : bad;
  write("XT_CG.qtz", commented(record({"1", "10000", "300"}) + record({"2", weight, cg}) +
                               record({"3", "16000", "312"}) + record({"4", "10000", "310"})));
  const EnvelopeLoad e = loadEnvelope(files, "XT_CG.qtz");
  EXPECT_FALSE(e.usable());
  EXPECT_EQ(e.env.EnvCount, 0);
  EXPECT_TRUE(e.problem.startsWith(GetParam().inWeight ? "is damaged (point 2: its weight " : "is damaged (point 2: its CG "))
      << e.problem.toStdString();
  const PlotMapping m = plotMappingFor(e, 5000, 6000);
  EXPECT_EQ(m.PlotScaleX, 0);
  EXPECT_EQ(m.PlotScaleY, 0);
}

std::vector<DamagedEnvelopeNumber> envelopeNumberCases() {
  std::vector<DamagedEnvelopeNumber> out;
  for (const auto& n : testing::kDamagedNumbers)
    for (bool inWeight : {true, false}) out.push_back({n, inWeight});
  // A field that holds no number is no weight or CG of 0: the envelope would
  // run through the axis and pass a CG outside it.
  for (const auto& n : testing::kNoNumbers)
    for (bool inWeight : {true, false}) out.push_back({n, inWeight});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Fields, EnvelopeNumbers, ::testing::ValuesIn(envelopeNumberCases()), [](const auto& info) {
  return std::string(info.param.inWeight ? "Weight" : "CG") + info.param.number.name;
});

TEST_F(EnvelopeFile, ArbitraryBytesNeverGiveAPolygonOfGarbage) {
  QRandomGenerator rng(99);
  for (int round = 0; round < 20; ++round) {
    write("XT_CG.qtz", wbtest::randomBytes(rng, 400));
    const EnvelopeLoad e = loadEnvelope(files, "XT_CG.qtz");
    for (int i = 1; e.usable() && i <= e.env.EnvCount; ++i) EXPECT_GT(e.env.EnvWgt[std::size_t(i)], 0);
  }
}

TEST(PlotMapping, EnvelopeFillsNinetyPercentWithFivePercentMargins) {
  const EnvelopeLoad e = buildEnvelope(kFourPoints);
  const PlotMapping m = plotMappingFor(e, 5250, 5823);
  const QPointF leftTop = m.map(300, 16000, 5250, 5823);
  const QPointF rightBottom = m.map(312, 10000, 5250, 5823);
  EXPECT_NEAR(leftTop.x(), 0.05 * 5250, 0.01);
  EXPECT_NEAR(leftTop.y(), 0.05 * 5823, 0.01);
  EXPECT_NEAR(rightBottom.x(), 0.95 * 5250, 0.05);
  EXPECT_NEAR(rightBottom.y(), 0.95 * 5823, 0.05);
}

TEST(PlotMapping, ALighterSecondAircraftRescalesToItsOwnEnvelope) {
  const PlotMapping heavy = plotMappingFor(buildEnvelope(kFourPoints), 5000, 6000);
  const EnvelopeLoad light =
      buildEnvelope(points({{"1", "3000", "100"}, {"2", "5000", "102"}, {"3", "5000", "106"}, {"4", "3000", "105"}}));
  const PlotMapping m = plotMappingFor(light, 5000, 6000);
  EXPECT_FLOAT_EQ(m.PlotMaxWgt, 5000);
  EXPECT_FLOAT_EQ(m.PlotMinCG, 100);
  EXPECT_NEAR(m.map(100, 5000, 5000, 6000).y(), 300, 0.01);
  EXPECT_NEAR(m.map(106, 3000, 5000, 6000).y(), 5700, 0.05);
  EXPECT_NE(m.PlotScaleY, heavy.PlotScaleY);
}

TEST(PlotMapping, NoEnvelopeGivesNoScale) {
  const PlotMapping m = plotMappingFor(buildEnvelope({}), 5000, 6000);
  EXPECT_EQ(m.PlotScaleX, 0);
  EXPECT_EQ(m.PlotScaleY, 0);
}

}  // namespace
}  // namespace xev
