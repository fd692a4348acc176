// Ice-pellet allowance times: every cell of both tables read at its band's
// edges (-5 and -10 belong to the band above them, 0 to "at or above 0" for
// light rain), the fluids and mixes refused, and the notes.
#include <gtest/gtest.h>

#include "deicing/pelletallowance.h"

namespace xev {
namespace {

struct AllowanceCase {
  const char* name;
  const char* intensity;
  int mixedWith;
  double oat;
  const char* time;  // "" = refused
};

class AllowanceTable : public ::testing::TestWithParam<AllowanceCase> {};

TEST_P(AllowanceTable, TypeFourUndilutedGivesItsTime) {
  const AllowanceCase& c = GetParam();
  const PelletAllowance a = pelletAllowance("4", "100", c.intensity, c.mixedWith, c.oat);
  if (*c.time == 0) {
    EXPECT_FALSE(a.authorized);
    EXPECT_EQ(a.time, "0:00");
    EXPECT_EQ(a.note, "Flight Operations not authorized");
  } else {
    EXPECT_TRUE(a.authorized);
    EXPECT_EQ(a.time, c.time);
  }
}

// Band A: -5 and above; B: below -5 to -10; C: below -10. Very light and
// light read the same table.
const AllowanceCase kCells[] = {
    {"NothingA", "01", 0, -5, "0:50"},           {"NothingB", "01", 0, -5.5, "0:30"},
    {"NothingBEdge", "01", 0, -10, "0:30"},      {"NothingC", "01", 0, -12, "0:30"},
    {"VeryLightNothingA", "00", 0, 3, "0:50"},   {"DrizzleA", "01", 1, -5, "0:25"},
    {"DrizzleB", "01", 1, -10, "0:10"},          {"DrizzleC", "00", 1, -10.5, ""},
    {"FreezingRainA", "01", 2, 0, "0:25"},       {"FreezingRainB", "01", 2, -10, "0:10"},
    {"FreezingRainC", "01", 2, -10.5, ""},       {"LightRainAtZero", "01", 3, 0, "0:25"},
    {"LightRainBelowZero", "01", 3, -0.5, ""},   {"LightRainB", "00", 3, -6, ""},
    {"LightRainC", "01", 3, -11, ""},            {"ModRainA", "01", 4, -5, "0:25"},
    {"ModRainB", "01", 4, -6, ""},               {"ModRainC", "01", 4, -20, ""},
    {"LightSnowA", "01", 5, -4, "0:25"},         {"LightSnowB", "01", 5, -10, "0:15"},
    {"LightSnowC", "00", 5, -11, ""},            {"ModSnowA", "01", 6, -5, "0:25"},
    {"ModSnowB", "01", 6, -5.5, ""},             {"ModSnowC", "01", 6, -12, ""},
    {"ModerateNothingA", "02", 0, -4, "0:25"},   {"ModerateNothingAEdge", "02", 0, -5, "0:25"},
    {"ModerateNothingB", "02", 0, -6, "0:10"},   {"ModerateNothingC", "02", 0, -11, "0:10"},
    {"ModerateDrizzle", "02", 1, 0, ""},         {"ModerateLightSnow", "02", 5, -4, ""},
    {"ModerateModSnow", "02", 6, 0, ""},         {"HeavyNothing", "03", 0, 0, ""},
    {"NoIntensity", "", 0, 0, ""},               {"MixedWithOutOfRange", "01", 7, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Cells, AllowanceTable, ::testing::ValuesIn(kCells),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PelletAllowance, OnlyTypeFourUndilutedIsAuthorized) {
  const std::pair<const char*, const char*> refused[] = {{"4", "075"}, {"4", "050"}, {"1", "100"},
                                                         {"1C", "100"}, {"2", "100"}, {"3", "100"}};
  for (const auto& [type, mix] : refused) {
    const PelletAllowance a = pelletAllowance(type, mix, "01", 0, 0);
    EXPECT_FALSE(a.authorized) << type << " " << mix;
    EXPECT_EQ(a.time, "0:00");
    EXPECT_EQ(a.note, "Flight Operations not authorized");
  }
}

TEST(PelletAllowance, NotesOfTheResults) {
  EXPECT_EQ(pelletAllowance("4", "100", "00", 0, 0).note,
            "If, during allowance time:\n1) Precipitation stops \n2) Does not restart\n3) OAT does not decrease \n"
            "Then anti-icing may be considered effective up to 90 minutes after the start of Type-IV application");
  EXPECT_EQ(pelletAllowance("4", "100", "02", 0, 0).note, "Precipitation must end prior to expire time");
  EXPECT_EQ(allowanceClockNote("16:05"),
            "If, during allowance time:\n1) Precipitation stops \n2) Does not restart\n3) OAT does not decrease \n"
            "Then anti-icing may be considered effective up to: 16:05");
}

}  // namespace
}  // namespace xev
