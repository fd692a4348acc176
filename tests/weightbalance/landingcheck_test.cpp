// The landing weight from the en-route burn and its two checks.
#include "weightbalance/landingcheck.h"

#include <gtest/gtest.h>

#include "platform/qstring_print.h"
#include "platform/vberror.h"

namespace xev {
namespace {

// A loading of 20350 lb at zero fuel, 5000 lb of fuel, 200 lb taxi (a
// takeoff weight of 25150 lb), maximum landing 23650. The landing weight is
// the loading's (takeoff less the burn); the check shows and judges it.
LandingInputs loading(const char* burn, Single takeoff = 25150) {
  LandingInputs in;
  in.landingWgt = Sng(double(takeoff) - Val(QString::fromLatin1(burn)));
  in.maxLanding = "23650";
  in.fuelOnBoard = "5000";
  in.taxiBurn = "200";
  in.burn = burn;
  return in;
}

struct BurnCase {
  const char* name;
  const char* burn;
  const char* landing;
  bool outOfLimits;
  const char* noLanding = "";  // why there is no landing weight
};

const BurnCase kBurns[] = {
    {"EmptyBurnLandsAtTakeoffWeight", "", "25150", true},
    {"TextIsABurnOfZero", "abc", "25150", true},
    {"EqualToTheMaximumIsWithin", "1500", "23650", false},
    {"OnePoundOverTheMaximumIsOut", "1499", "23651", true},
    {"AllFuelButTaxiIsWithin", "4800", "20350", false},
    {"OnePoundMoreThanTheFuelLandsNowhere", "4801", "N/A", true,
     "No landing weight: the burn is more than the fuel left after taxi"},
    {"LeadingNumberOfTheBurn", "3000 lb", "22150", false},
    {"NegativeBurnLandsNowhere", "-300", "N/A", true, "A burn below 0 is not a burn"},
};

class BurnEntry : public ::testing::TestWithParam<BurnCase> {};

TEST_P(BurnEntry, GivesTheLandingWeightAndItsCheck) {
  const BurnCase& c = GetParam();
  const LandingResult r = landingCheck(loading(c.burn));
  EXPECT_EQ(r.landing, c.landing);
  EXPECT_EQ(r.LandingWgt, Val(QString(c.landing)));  // 0 for "N/A": none
  EXPECT_EQ(r.maxLanding, "23650");
  EXPECT_EQ(r.outOfLimits, c.outOfLimits);
  EXPECT_EQ(r.noLanding, c.noLanding);
}

INSTANTIATE_TEST_SUITE_P(Burns, BurnEntry, ::testing::ValuesIn(kBurns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LandingCheck, AHalfPoundRoundsUpAndLandingWgtTakesTheShownNumber) {
  LandingInputs in = loading("1999.5");
  const LandingResult r = landingCheck(in);
  EXPECT_EQ(r.landing, "23151");  // 23150.5
  EXPECT_EQ(r.LandingWgt, 23151.0f);
}

TEST(LandingCheck, TheLoadingsLandingWeightIsTheOneShown) {
  // Seats taken out (45 lb) come off the takeoff weight, and so the landing.
  EXPECT_EQ(landingCheck(loading("1500", 25105)).landing, "23605");
}

TEST(LandingCheck, TheMaximumIsShownAsAWholeNumber) {
  LandingInputs in = loading("2500");
  in.maxLanding = "23650.6 lb";
  const LandingResult r = landingCheck(in);
  EXPECT_EQ(r.maxLanding, "23651");
  EXPECT_FALSE(r.outOfLimits);
}

TEST(LandingCheck, ABurnBeyondADoubleIsTheOverflowError) {
  LandingInputs in = loading("0");
  in.burn = "1E999";
  EXPECT_THROW(landingCheck(in), VbError);
}

}  // namespace
}  // namespace xev
