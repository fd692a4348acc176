// CG limits from the envelope's edges, and the CG block's texts and check.
#include "weightbalance/cglimits.h"
#include "platform/qstring_print.h"
#include "wbfixture.h"

namespace xev {
namespace {

EnvelopePoints envelope(std::initializer_list<std::pair<float, float>> weightAndCG) {
  std::vector<EnvelopeRecord> r;
  int i = 0;
  for (const auto& [w, c] : weightAndCG)
    r.push_back({QString::number(++i), QString::number(w, 'g', 9), QString::number(c, 'g', 9)});
  const EnvelopeLoad load = buildEnvelope(r);
  EXPECT_TRUE(load.usable()) << load.problem.toStdString();
  return load.env;
}

// Forward edge 300 -> 304 in, aft edge 310 -> 312 in, between 10000 and 16000 lb.
const EnvelopePoints kFour = envelope({{10000, 300}, {16000, 304}, {16000, 312}, {10000, 310}});
// The forward side bends at 13000 lb (302 in).
const EnvelopePoints kBent = envelope({{10000, 300}, {13000, 302}, {16000, 306}, {16000, 312}, {10000, 310}});
// A straight aft limit at 310.02 in.
const EnvelopePoints kStraightAft = envelope({{10000, 300}, {16000, 300}, {16000, 310.02f}, {10000, 310.02f}});

struct LimitCase {
  const char* name;
  const EnvelopePoints* env;
  float weight;
  bool fwdFound, aftFound;
  float fwd, aft;
};

const LimitCase kLimits[] = {
    {"MidWeight", &kFour, 13000, true, true, 302, 311},
    {"LowestWeight", &kFour, 10000, true, true, 300, 310},
    {"HighestWeight", &kFour, 16000, true, true, 304, 312},
    {"AboveTheEnvelope", &kFour, 16001, false, false, 0, 0},
    {"BelowTheEnvelope", &kFour, 9999, false, false, 0, 0},
    {"VertexBetweenRisingEdges", &kBent, 13000, true, true, 302, 311},
    {"UpperRisingEdge", &kBent, 14500, true, true, 304, 311.5f},
    {"VerticalSides", &kStraightAft, 12000, true, true, 300, 310.02f},
};

class Limits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(Limits, ComeFromTheEdgesAtTheWeight) {
  const LimitCase& c = GetParam();
  const CGLimitSearch s = findCGLimits(*c.env, c.weight, c.env->EnvCount);
  EXPECT_EQ(s.fwdFound, c.fwdFound);
  EXPECT_EQ(s.aftFound, c.aftFound);
  EXPECT_NEAR(s.FwdLimit, c.fwd, 1e-3);
  EXPECT_NEAR(s.AftLimit, c.aft, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Weights, Limits, ::testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LimitsMu300, OnlyTheFirstElevenPointsAreSearched) {
  // Points 1..11 make the envelope; 12 belongs to another outline in the file.
  EnvelopePoints e = envelope({{10000, 300}, {11000, 300.5f}, {12000, 301}, {13000, 301.5f}, {14000, 302},
                               {16000, 303}, {16000, 312}, {14000, 311}, {12000, 310.5f}, {10000, 310},
                               {9000, 305}, {20000, 290}});
  EXPECT_EQ(searchedEdges(e, true), 10);
  EXPECT_EQ(searchedEdges(e, false), 12);
  // Edge 11 -> 12 would reach 16001 lb; with ten edges nothing does.
  const CGLimitSearch s = findCGLimits(e, 16500, searchedEdges(e, true));
  EXPECT_FALSE(s.fwdFound);
  EXPECT_FALSE(s.aftFound);
  EXPECT_TRUE(findCGLimits(e, 16500, searchedEdges(e, false)).fwdFound);
  EXPECT_NEAR(findCGLimits(e, 15000, searchedEdges(e, true)).FwdLimit, 302.5f, 1e-3);
}

struct RowCase {
  const char* name;
  const EnvelopePoints* env;
  float weight, cg;
  bool inMAC;
  float mac;
  const char* heading;
  const char* cgText;
  const char* limitsText;
  int alert;
};

const RowCase kRows[] = {
    {"InsideInches", &kFour, 13000, 305, false, 100, "Inches", "305.", "302. - 311.", 1},
    {"OutsideForward", &kFour, 13000, 301.9f, false, 100, "Inches", "301.9", "302. - 311.", 10},
    {"OutsideAft", &kFour, 13000, 311.1f, false, 100, "Inches", "311.1", "302. - 311.", 10},
    {"AboveTheEnvelopeIsOutside", &kFour, 17000, 305, false, 100, "Inches", "305.", ". - .", 10},
    {"ShownValueIsChecked", &kStraightAft, 12000, 310.04f, false, 100, "Inches", "310.", "300. - 310.", 1},
    {"ShownValueOutside", &kStraightAft, 12000, 310.06f, false, 100, "Inches", "310.1", "300. - 310.", 10},
    {"PercentOfMAC", &kFour, 13000, 305, true, 100, "%MAC", "25.0", "22.0 - 31.0", 1},
    {"PercentOfMACOutside", &kFour, 13000, 311.5f, true, 100, "%MAC", "31.5", "22.0 - 31.0", 10},
    {"MACZeroShowsInches", &kFour, 13000, 305, true, 0, "Inches", "305.", "302. - 311.", 1},
};

class CGBlock : public ::testing::TestWithParam<RowCase> {};

TEST_P(CGBlock, ShowsAndChecksTheRow) {
  const RowCase& c = GetParam();
  const CGLimitSearch s = findCGLimits(*c.env, c.weight, c.env->EnvCount);
  const CGBlockRow row = cgBlockRow(c.cg, s, {c.inMAC, 280, c.mac});
  EXPECT_EQ(row.heading, QString(c.heading));
  EXPECT_EQ(row.cgText, QString(c.cgText));
  EXPECT_EQ(row.limitsText, QString(c.limitsText));
  EXPECT_EQ(row.alert, c.alert);
  EXPECT_EQ(row.outside, c.alert == 10);
}

INSTANTIATE_TEST_SUITE_P(Rows, CGBlock, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xev
