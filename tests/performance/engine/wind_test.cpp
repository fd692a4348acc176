// Headwind and crosswind for winds from every quadrant, and across north.
#include <gtest/gtest.h>

#include "performance/engine/wind.h"

using namespace xev;

namespace {

struct WindCase {
  const char* name;
  int runway, dir, speed;
  int headwind;
  const char* crosswind;  // + from the right of the runway heading
};

class RunwayWind : public ::testing::TestWithParam<WindCase> {};

TEST_P(RunwayWind, HeadwindAndCrosswind) {
  const WindCase& c = GetParam();
  const HeadwindResult r = Headwindcomp(c.runway, c.dir, c.speed);
  EXPECT_EQ(r.headwind, c.headwind);
  ASSERT_TRUE(r.crosswindText.has_value());
  EXPECT_EQ(*r.crosswindText, QString::fromUtf8(c.crosswind) + QStringLiteral(" Kts"));
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, RunwayWind,
    ::testing::Values(WindCase{"StraightDown", 36, 360, 10, 10, ".0"},
                      WindCase{"FromTheRight", 36, 90, 10, 0, "10.0"},
                      WindCase{"StraightBehind", 36, 180, 10, -10, ".0"},
                      WindCase{"FromTheLeft", 36, 270, 10, 0, "-10.0"},
                      WindCase{"Runway9Tailwind", 9, 270, 10, -10, ".0"},
                      WindCase{"AheadRight", 18, 210, 20, 17, "10.0"},
                      WindCase{"AheadLeft", 18, 150, 20, 17, "-10.0"},
                      WindCase{"BehindRight", 18, 330, 20, -17, "10.0"},
                      WindCase{"BehindLeft", 18, 30, 20, -17, "-10.0"},
                      WindCase{"AcrossNorthRunway35Wind010", 35, 10, 20, 19, "6.8"},
                      WindCase{"AcrossNorthRunway01Wind030", 1, 30, 20, 19, "6.8"},
                      WindCase{"AcrossNorthRunway01Wind350", 1, 350, 20, 19, "-6.8"},
                      WindCase{"AcrossNorthRunway35Wind330", 35, 330, 20, 19, "-6.8"},
                      WindCase{"WindZeroMeansNorth", 1, 0, 20, 20, "-3.5"},
                      WindCase{"Calm", 27, 0, 0, 0, ".0"},
                      // Runway 01, wind 250: the headwind takes the 240 degrees
                      // between them, whose cosine with the program's pi lies
                      // past the half knot; the crosswind is read the short way.
                      WindCase{"HalfKnotOfTheDirectionDifferenceOneKnot", 1, 250, 1, -1, "-.9"},
                      WindCase{"HalfKnotOfTheDirectionDifferenceFiveKnots", 1, 250, 5, -3, "-4.3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunwayWind, WithoutARunwayTheWholeWindIsHeadwind) {
  const HeadwindResult r = Headwindcomp(0, 270, 15);
  EXPECT_EQ(r.headwind, 15);
  EXPECT_FALSE(r.crosswindText.has_value());  // the previous text stays
}

TEST(LegWind, ComponentAlongTheBearing) {
  EXPECT_NEAR(Headwindcomp2(360, 10, 360), 10, 1e-4);
  EXPECT_NEAR(Headwindcomp2(180, 10, 360), -10, 1e-3);
  EXPECT_NEAR(Headwindcomp2(90, 10, 360), 0, 1e-3);
  EXPECT_EQ(Headwindcomp2(0, 10, 90), 0.0f);   // no direction
  EXPECT_EQ(Headwindcomp2(90, 0, 90), 0.0f);   // no wind
}

}  // namespace
