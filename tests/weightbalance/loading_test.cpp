// The loading made in one pass: the trip's weights made once and shared by
// the rows, the CG points and the landing check; no takeoff weight when the
// fuel does not cover the taxi fuel; and a weight the envelope cannot place
// named, with no CG or limits made up for it.
#include "weightbalance/loading.h"

#include "platform/qstring_print.h"
#include "wbfixture.h"

namespace xev {
namespace {

// An envelope of 8000 to 15000 lb between 240 and 256 in.
EnvelopeLoad envelope() {
  EnvelopeLoad e;
  e.env.EnvCount = 4;
  const Single w[] = {0, 8000, 15000, 15000, 8000, 8000};
  const Single c[] = {0, 240, 240, 256, 256, 240};
  for (int i = 0; i <= 5; ++i) {
    e.env.EnvWgt[std::size_t(i)] = w[i];
    e.env.EnvCG[std::size_t(i)] = c[i];
  }
  return e;
}

// Basic 9000 lb at 248 in, two pilots of 190 lb at 100 in, tanks at 250 and
// 252 in, bags at 300 in, 150 lb taxi fuel, limits 13000 zero fuel, 15000
// ramp, 14800 takeoff, 14000 landing. No seat map.
struct Aircraft {
  StationTable t;
  LoadingInputs in;
  Aircraft(const char* tank1, const char* tank2, const char* bags, const char* burn) {
    wbtest::setStation(t, 1, "Pilot", "190", "100");
    wbtest::setStation(t, 2, "Copilot", "190", "100");
    wbtest::setStation(t, 11, "Wing", tank1, "250");
    wbtest::setStation(t, 12, "Aux", tank2, "252");
    wbtest::setStation(t, 15, "Taxi", "150", "");
    wbtest::setStation(t, 16, "Hold", bags, "300");
    wbtest::setStation(t, 21, "Basic", "9000", "248");
    for (auto [slot, w] : {std::pair{22, "14800"}, {23, "13000"}, {24, "15000"}, {25, "14000"}})
      wbtest::setStation(t, slot, "Max", w, "");
    in.totals.acType = "XT200";
    in.burnText = burn;
    in.envelope = envelope();
  }
  Loading make() const { return computeLoading(t, in); }
};

TEST(Loading, TheTripsWeightsAreMadeOnceForTheRowsThePointsAndTheLanding) {
  const Loading l = Aircraft("2000", "500", "300", "1000").make();
  ASSERT_TRUE(l.usable);
  // 9000 + 380 + 300 = 9680 zero fuel; + 2500 = 12180 ramp; - 150 = 12030.
  EXPECT_EQ(l.value[3], "9680");
  EXPECT_EQ(l.value[5], "12180");
  EXPECT_EQ(l.value[7], "12030");
  EXPECT_EQ(l.value[9], "11030");
  EXPECT_FLOAT_EQ(l.trip.zeroFuel.weight, l.weights.zeroFuel);
  EXPECT_FLOAT_EQ(l.trip.takeoff.weight, l.weights.takeoff);
  EXPECT_FLOAT_EQ(l.trip.landing.weight, l.weights.landing);
  EXPECT_FLOAT_EQ(l.LandingWgt, 11030);
  EXPECT_TRUE(l.takeoffKnown);
  EXPECT_TRUE(l.landingKnown);
  EXPECT_EQ(l.alerts, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(l.note, "");
}

// Taxi fuel is taken from the fuel on board: when there is less fuel than
// taxi fuel the takeoff row says so, no takeoff or landing weight is given,
// and the note says why (not that the burn is too large).
struct TaxiCase {
  const char* name;
  const char* tank1;
  const char* burn;
  bool takeoffKnown;
  const char* takeoffRow;
  const char* landingRow;
  const char* note;
};
void PrintTo(const TaxiCase& c, std::ostream* os) { *os << c.name; }

const TaxiCase kTaxi[] = {
    {"NoFuelAtAll", "", "0", false, "Fuel < taxi", "N/A",
     "Not enough fuel for taxi: 150 lb of taxi fuel, 0 lb aboard"},
    {"LessFuelThanTaxi", "100", "", false, "Fuel < taxi", "N/A",
     "Not enough fuel for taxi: 150 lb of taxi fuel, 100 lb aboard"},
    // Exactly the taxi fuel: a takeoff at the zero-fuel weight, and nothing
    // left to burn.
    {"JustTheTaxiFuel", "150", "", true, "9680", "9680", ""},
    {"TheTaxiFuelAndSomeToBurn", "650", "400", true, "10180", "9780", ""},
    {"ABurnBeyondTheFuelAfterTaxi", "650", "600", true, "10180", "N/A",
     "No landing weight: the burn is more than the fuel left after taxi"},
};

class TaxiFuel : public ::testing::TestWithParam<TaxiCase> {};

TEST_P(TaxiFuel, CoversTheTaxiOrNoTakeoffWeightIsGiven) {
  const TaxiCase& c = GetParam();
  const Loading l = Aircraft(c.tank1, "", "300", c.burn).make();
  EXPECT_EQ(l.takeoffKnown, c.takeoffKnown);
  EXPECT_EQ(l.value[7], c.takeoffRow);
  EXPECT_EQ(l.value[9], c.landingRow);
  EXPECT_EQ(l.note, c.note);
  EXPECT_EQ(l.alerts[2], c.takeoffKnown ? 1 : 10);
  EXPECT_EQ(l.withinLimit[7], c.takeoffKnown);
  if (!c.takeoffKnown) {
    EXPECT_FALSE(l.landingKnown);
    EXPECT_FLOAT_EQ(l.LandingWgt, 0);
    EXPECT_EQ(l.alerts[3], 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TaxiFuel, ::testing::ValuesIn(kTaxi),
                         [](const auto& info) { return std::string(info.param.name); });

// Station weights within what a box takes, but beyond what the envelope
// places: no CG and no limits are shown from them, and the weight is named.
struct ExtremeCase {
  const char* name;
  const char* bags;
  const char* cg;      // takeoff CG as shown
  const char* limits;  // takeoff limits as shown
  int alert;           // takeoff CG alert item
  const char* note;
};
void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

const ExtremeCase kExtremes[] = {
    {"AMillionPoundsOfBags", "999999", "N/A", "Off envelope", 10,
     "Takeoff 1011229 lb: off the envelope (8000-15000 lb)"},
    {"AMillionPoundsTakenOut", "-999999", "?", "Takeoff weight -988769 lb: no CG", 0, "Takeoff weight -988769 lb: no CG"},
    {"LighterThanTheEnvelope", "-3500", "N/A", "Off envelope", 10,
     "Takeoff 7730 lb: off the envelope (8000-15000 lb)"},
    {"WithinTheEnvelope", "300", "", "", 1, ""},
};

class ExtremeWeights : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeWeights, AreNamedAndGiveNoCGOrLimits) {
  const ExtremeCase& c = GetParam();
  const Loading l = Aircraft("2000", "", c.bags, "").make();
  EXPECT_EQ(l.takeoffCG.alert, c.alert);
  EXPECT_EQ(l.alerts[4], c.alert);
  EXPECT_EQ(l.note, c.note);
  if (QString(c.cg).isEmpty()) {
    EXPECT_EQ(l.takeoffCG.cgText, "244.8");  // 2822500 lb-in over 11530 lb
    EXPECT_EQ(l.takeoffCG.limitsText, "240. - 256.");
    return;
  }
  EXPECT_EQ(l.takeoffCG.cgText, c.cg);
  EXPECT_EQ(l.takeoffCG.limitsText, c.limits);
  EXPECT_TRUE(l.takeoffCG.red);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtremeWeights, ::testing::ValuesIn(kExtremes),
                         [](const auto& info) { return std::string(info.param.name); });

// The MU-300 keeps tank 1 aboard at zero fuel: its zero-fuel point holds
// that tank in its weight and in its moment alike, or, the tank unnamed (no
// station), in neither. 9000 lb at 248 in, two pilots of 190 lb at 100 in
// and 300 lb of bags at 300 in; 1000 lb in tank 1 at 392 in.
TEST(Loading, TheMU300ZeroFuelPointHoldsTankOneInItsWeightAndItsMomentAlike) {
  struct Case {
    const char* name;
    const char* tank1;
    double weight;
    double moment;
  };
  const Case cases[] = {{"named", "Wing", 10680, 2752000}, {"unnamed", "", 9680, 2360000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Aircraft a("1000", "500", "300", "0");
    a.in.totals.acType = "MU-300";
    a.t.StaName[11] = c.tank1;
    a.t.StaArm[11] = "392";
    const Loading l = a.make();
    ASSERT_TRUE(l.usable);
    EXPECT_FLOAT_EQ(l.trip.zeroFuel.weight, Single(c.weight));
    EXPECT_EQ(l.value[3], QString::number(c.weight));
    ASSERT_TRUE(l.trip.zeroFuel.known());
    EXPECT_NEAR(l.trip.zeroFuel.cg, c.moment / c.weight, 0.01);
    EXPECT_NEAR(l.zeroFuelCGInches(), c.moment / c.weight, 0.01);
  }
}

TEST(Loading, ADefinitionThatCannotBeUsedGivesNoFigures) {
  Aircraft a("2000", "", "300", "1000");
  a.in.definitionProblem = "XEV_AC_N1.qtz is damaged";
  const Loading l = a.make();
  EXPECT_FALSE(l.usable);
  EXPECT_EQ(l.problem, "XEV_AC_N1.qtz is damaged");
  EXPECT_EQ(l.value[7], "");
  EXPECT_FLOAT_EQ(l.LandingWgt, 0);
}

}  // namespace
}  // namespace xev
