// A kept computation against the aircraft, the loading and the inputs as
// they are now: which of them changed, in the words the results page, the
// alert line and a refused card give, and which landing weight was used.
#include "performance/engine/perfcomputation.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/qstring_print.h"

namespace xev {
namespace {

// N303XJ's takeoff computed with a takeoff weight of 14920 lb and a landing
// weight of 13420 lb.
PerfComputation computed() {
  PerfComputation c;
  c.held = true;
  PerfBasis& b = c.basis;
  b.currentAC = 2;
  b.acName = "N303XJ";
  b.acType = "XJ100";
  b.weights.CalculatedWgt = 15120;
  b.weights.FuelLoadWgt = 3700;
  b.weights.TakeoffWgt = 14920;
  b.weights.LandingWgt = 13420;
  b.weights.TOCG = 290.0f;
  b.weights.ZFWCG = 285.1f;
  b.weights.StaWgt21 = "10520";
  b.weights.StaWgt22 = "16500";
  b.rows[0] = {"Gross Weight", "14920"};
  b.oatC = 15;
  b.flap = "15";
  return c;
}

struct CurrencyCase {
  const char* name;
  std::function<void(PerfBasis&)> change;
  PerfCurrency::Kind kind;
  const char* what;
};
void PrintTo(const CurrencyCase& c, std::ostream* os) { *os << c.name; }

const CurrencyCase kCases[] = {
    {"NothingChanged", [](PerfBasis&) {}, PerfCurrency::Current, ""},
    {"TheAircraft", [](PerfBasis& b) { b.currentAC = 0, b.acName = "N101XJ"; }, PerfCurrency::Aircraft,
     "the aircraft is now N101XJ (computed for N303XJ)"},
    {"TheTakeoffWeight", [](PerfBasis& b) { b.weights.TakeoffWgt = 16300; }, PerfCurrency::Loading,
     "the takeoff weight is now 16300 lb (14920 lb computed)"},
    {"NoLandingWeightAnyMore", [](PerfBasis& b) { b.weights.LandingWgt = 0; }, PerfCurrency::Loading,
     "the landing weight is now none (13420 lb computed)"},
    {"TheTakeoffCG", [](PerfBasis& b) { b.weights.TOCG = 291.06f; }, PerfCurrency::Loading,
     "the takeoff CG is now 291.1 in (290.0 in computed)"},
    {"AMaximumWeightOfTheDefinition", [](PerfBasis& b) { b.weights.StaWgt22 = "17000"; }, PerfCurrency::Loading,
     "the maximum takeoff weight is now 17000 (16500 computed)"},
    {"FiveValuesOfTheLoading",
     [](PerfBasis& b) {
       b.weights.TakeoffWgt = 16300, b.weights.LandingWgt = 14800, b.weights.CalculatedWgt = 16500;
       b.weights.FuelLoadWgt = 5080, b.weights.TOCG = 291.06f;
     },
     PerfCurrency::Loading,
     "the takeoff weight is now 16300 lb (14920 lb computed), the landing weight is now 14800 lb (13420 lb computed) "
     "and 3 more"},
    {"AnEntryOfTheInputsPage", [](PerfBasis& b) { b.rows[0].text = "15000"; }, PerfCurrency::Inputs, "the inputs page"},
    {"AnOption", [](PerfBasis& b) { b.options.AISel = 2; }, PerfCurrency::Inputs, "the inputs page"},
    {"TheFieldConditions", [](PerfBasis& b) { b.oatC = 30; }, PerfCurrency::Inputs, "the field conditions"},
    {"TheConfiguration", [](PerfBasis& b) { b.flapIndex = 1, b.flap = "35"; }, PerfCurrency::Inputs,
     "the configuration"},
    {"TheChartsSelected", [](PerfBasis& b) { b.charts << "Takeoff Path"; }, PerfCurrency::Inputs,
     "the configuration"},
    {"TheUnitsAndTheConditions", [](PerfBasis& b) { b.metricUnits = 1, b.fieldElev = 152; }, PerfCurrency::Inputs,
     "the unit setting, the field conditions"},
    // The aircraft is named first: its loading and inputs are another's.
    {"TheAircraftBeforeItsLoading",
     [](PerfBasis& b) { b.acName = "N202XT", b.weights.TakeoffWgt = 9000; }, PerfCurrency::Aircraft,
     "the aircraft is now N202XT (computed for N303XJ)"},
};

class Currency : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(Currency, NamesWhatChangedSinceTheComputation) {
  const CurrencyCase& c = GetParam();
  const PerfComputation done = computed();
  PerfBasis now = done.basis;
  c.change(now);
  const PerfCurrency currency = perfCurrency(done, now);
  EXPECT_EQ(currency.kind, c.kind);
  EXPECT_EQ(currency.what, c.what);
  EXPECT_EQ(currency.current(), c.kind == PerfCurrency::Current);
  EXPECT_EQ(notCurrentText(currency).isEmpty(), currency.current());
  if (!currency.current()) {
    EXPECT_TRUE(notCurrentText(currency).contains(c.what));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Currency, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Currency, NothingComputedIsNothingToDoubt) {
  PerfBasis now;
  now.acName = "N101XJ";
  EXPECT_TRUE(perfCurrency(PerfComputation{}, now).current());
}

TEST(Currency, TheSentenceSaysWhatToDo) {
  EXPECT_EQ(notCurrentText({PerfCurrency::Loading, "the takeoff weight is now 16300 lb (14920 lb computed)"}),
            "Not current: the loading changed since these results; the takeoff weight is now 16300 lb (14920 lb "
            "computed). Back then Next computes them again with it; the other entries are kept.");
  EXPECT_EQ(notCurrentText({PerfCurrency::Aircraft, "the aircraft is now N101XJ (computed for N303XJ)"}),
            "Not current: the aircraft is now N101XJ (computed for N303XJ). Compute the performance again for this "
            "aircraft.");
  EXPECT_EQ(notCurrentText({PerfCurrency::Inputs, "the inputs page"}),
            "Not current: the inputs page changed since these results. Next on the inputs page computes them again.");
}

struct LandingCase {
  const char* name;
  bool row;
  float used;
  bool typed;
  float loading;
  const char* text;
};
void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.name; }

const LandingCase kLandings[] = {
    {"NoLandingRow", false, 0, false, 13420, ""},
    {"TheLoadings", true, 13420, false, 13420, "Landing weight 13420 lb, the loading's"},
    {"TheMaximumWithoutALoading", true, 15300, false, 0, "Landing weight 15300 lb, the maximum landing weight"},
    {"TypedByTheCrew", true, 14000, true, 13420, "Landing weight 14000 lb as typed (the loading's: 13420 lb)"},
    {"TypedWithoutALoading", true, 14000, true, 0, "Landing weight 14000 lb as typed (the loading's: none)"},
};

// What the computation read of the loading decides which of its changes
// make the figures not current: a takeoff whose gross weight row was left as
// the loading offered it reads the takeoff weight (and whether there are
// weights and fuel at all behind it), not the landing weight or a CG.
struct ReadCase {
  const char* name;
  LoadingValuesRead read;
  std::function<void(PerfBasis&)> change;
  const char* what;  // empty: still current
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

const LoadingValuesRead kTakeoffRead{.takeoff = true, .weighed = true, .fuelAboard = true};
const LoadingValuesRead kNothingRead{};

const ReadCase kReads[] = {
    {"ABurnForATakeoff", kTakeoffRead, [](PerfBasis& b) { b.weights.LandingWgt = 12920; }, ""},
    {"TheCGsWithoutACGAxis", kTakeoffRead, [](PerfBasis& b) { b.weights.TOCG = 291.06f, b.weights.ZFWCG = 286.0f; },
     ""},
    {"TheTakeoffWeightItRead", kTakeoffRead, [](PerfBasis& b) { b.weights.TakeoffWgt = 15120; },
     "the takeoff weight is now 15120 lb (14920 lb computed)"},
    // Fuel traded for bags at the same takeoff weight offers the same gross
    // weight: only fuel coming or going counts.
    {"FuelTradedAtTheSameTakeoffWeight", kTakeoffRead,
     [](PerfBasis& b) { b.weights.FuelLoadWgt = 3600, b.weights.CalculatedWgt = 15220; }, ""},
    {"AllTheFuelGone", kTakeoffRead, [](PerfBasis& b) { b.weights.FuelLoadWgt = 0; },
     "the fuel on board is now none (3700 lb computed)"},
    {"TheWeightsGone", kTakeoffRead, [](PerfBasis& b) { b.weights.CalculatedWgt = 0; },
     "the ramp weight is now none (15120 lb computed)"},
    // Read whole, the fuel counts by its figure.
    {"TheFuelOfAFuelLoadAxis", LoadingValuesRead{.fuel = true}, [](PerfBasis& b) { b.weights.FuelLoadWgt = 3900; },
     "the fuel on board is now 3900 lb (3700 lb computed)"},
    {"TheRampWeightOfARunwayLengthAxis", LoadingValuesRead{.ramp = true},
     [](PerfBasis& b) { b.weights.CalculatedWgt = 15220; }, "the ramp weight is now 15220 lb (15120 lb computed)"},
    {"ATypedGrossWeightReadsNoTakeoffWeight", kNothingRead, [](PerfBasis& b) { b.weights.TakeoffWgt = 15120; }, ""},
    {"TheCGOfACGAxis", LoadingValuesRead{.takeoffCG = true}, [](PerfBasis& b) { b.weights.TOCG = 291.06f; },
     "the takeoff CG is now 291.1 in (290.0 in computed)"},
    {"TheLandingWeightOfALandingRow", LoadingValuesRead{.landing = true},
     [](PerfBasis& b) { b.weights.LandingWgt = 12920; }, "the landing weight is now 12920 lb (13420 lb computed)"},
    // The set-up's values bound every computation's weights.
    {"TheBasicWeightOfTheSetUp", kNothingRead, [](PerfBasis& b) { b.weights.StaWgt21 = "10620"; },
     "the basic weight is now 10620 (10520 computed)"},
};

class LoadingRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LoadingRead, OnlyAValueTheComputationReadMakesItNotCurrent) {
  const ReadCase& c = GetParam();
  PerfComputation done = computed();
  done.loadingRead = c.read;
  PerfBasis now = done.basis;
  c.change(now);
  const PerfCurrency currency = perfCurrency(done, now);
  EXPECT_EQ(currency.what, c.what);
  EXPECT_EQ(currency.kind, QString(c.what).isEmpty() ? PerfCurrency::Current : PerfCurrency::Loading);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingRead, ::testing::ValuesIn(kReads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingRead, TheRowsTheLoadingFeedsNameWhatTheyRead) {
  EXPECT_EQ(loadingValuesReadBy("Gross Weight"), kTakeoffRead);
  EXPECT_EQ(loadingValuesReadBy("T/O Weight"), kTakeoffRead);
  EXPECT_EQ(loadingValuesReadBy("Landing Weight"), LoadingValuesRead{.landing = true});
  EXPECT_EQ(loadingValuesReadBy("% mac"), LoadingValuesRead{.takeoffCG = true});
  EXPECT_EQ(loadingValuesReadBy("ZFW %MAC"), LoadingValuesRead{.zeroFuelCG = true});
  EXPECT_EQ(loadingValuesReadBy("Fuel Load (lbs)"), LoadingValuesRead{.fuel = true});
  EXPECT_EQ(loadingValuesReadBy("Runway Length"), LoadingValuesRead{.ramp = true});
  EXPECT_EQ(loadingValuesReadBy("Pressure Altitude"), kNothingRead);
  EXPECT_EQ(loadingValuesReadBy(""), kNothingRead);
}

struct GrossCase {
  const char* name;
  bool typed;
  double used;
  float loading;  // the loading's takeoff weight now
  const char* text;
};
void PrintTo(const GrossCase& c, std::ostream* os) { *os << c.name; }

const GrossCase kGrosses[] = {
    {"TheLoadingsAsOffered", false, 14920, 14920, ""},
    {"TypedOtherThanTheLoadings", true, 15000, 14920,
     "Gross weight 15000 lb as typed (the loading's takeoff weight: 14920 lb)"},
    {"TypedAndTheLoadingMovedToIt", true, 15000, 15000, ""},
    {"TypedWithoutALoading", true, 15000, 0, "Gross weight 15000 lb as typed (the loading's takeoff weight: none)"},
};

class GrossWeightUsed : public ::testing::TestWithParam<GrossCase> {};

TEST_P(GrossWeightUsed, IsSaidWhileTheLoadingsDiffers) {
  const GrossCase& c = GetParam();
  PerfComputation done = computed();
  done.hasGrossWeightRow = true;
  done.grossWeightTyped = c.typed;
  done.grossWeightLb = c.used;
  WeightInputs now = done.basis.weights;
  now.TakeoffWgt = c.loading;
  EXPECT_EQ(grossWeightUsedText(done, now), c.text);
  EXPECT_EQ(weightsUsedText(done, now), c.text) << "no landing weight row";
}

INSTANTIATE_TEST_SUITE_P(Cases, GrossWeightUsed, ::testing::ValuesIn(kGrosses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeightsUsed, BothWeightsEachOnItsLine) {
  PerfComputation done = computed();
  done.hasGrossWeightRow = true;
  done.grossWeightTyped = true;
  done.grossWeightLb = 15000;
  done.hasLandingWeightRow = true;
  done.landingWeightTyped = true;
  done.landingWgt = 14000;
  EXPECT_EQ(weightsUsedText(done, done.basis.weights),
            "Gross weight 15000 lb as typed (the loading's takeoff weight: 14920 lb)\n"
            "Landing weight 14000 lb as typed (the loading's: 13420 lb)");
}

class LandingWeightUsed : public ::testing::TestWithParam<LandingCase> {};

TEST_P(LandingWeightUsed, IsSaidOnTheResults) {
  const LandingCase& c = GetParam();
  PerfComputation done = computed();
  done.hasLandingWeightRow = c.row;
  done.landingWgt = c.used;
  done.landingWeightTyped = c.typed;
  done.basis.weights.LandingWgt = c.loading;
  EXPECT_EQ(landingWeightUsedText(done, done.basis.weights), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, LandingWeightUsed, ::testing::ValuesIn(kLandings),
                         [](const auto& info) { return std::string(info.param.name); });

// A weight the crew typed over a row the loading feeds reads none of the
// loading, until the loading's weight for that row changes to one above it:
// the aircraft is then heavier than the figures. N303XJ computed with the
// loading's takeoff weight at 14920 lb and landing weight at 13420 lb.
struct TypedCase {
  const char* name;
  TypedWeight typed;
  float computedWith;  // the loading's weight for the row when computed
  float now;           // and now
  const char* what;    // empty: still current
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

const TypedCase kTyped[] = {
    {"HeavierThanTheGrossWeightTyped", {"Gross Weight", 15500}, 14920, 16420,
     "the takeoff weight is now 16420 lb, above the 15500 lb typed"},
    {"StillLighterThanTheGrossWeightTyped", {"Gross Weight", 15500}, 14920, 15420, ""},
    {"AsHeavyAsTheGrossWeightTyped", {"Gross Weight", 15500}, 14920, 15500, ""},
    // Typed lighter than the loading: the figures are for the typed weight
    // (warned of) until the loading changes.
    {"TypedLighterAndTheLoadingAsItWas", {"Gross Weight", 15500}, 16420, 16420, ""},
    {"TypedLighterAndTheLoadingHeavierStill", {"Gross Weight", 15500}, 16420, 16500,
     "the takeoff weight is now 16500 lb, above the 15500 lb typed"},
    {"HeavierThanATakeoffWeightTyped", {"T/O Weight", 15000}, 14920, 15100,
     "the takeoff weight is now 15100 lb, above the 15000 lb typed"},
    {"HeavierThanALandingWeightTyped", {"Landing Weight", 13000}, 12920, 13420,
     "the landing weight is now 13420 lb, above the 13000 lb typed"},
    {"ALandingWeightNoneAnyMore", {"Landing Weight", 13000}, 13420, 0, ""},
};

class TypedWeights : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedWeights, AreOutweighedOnlyByALoadingChangedToAHeavierWeight) {
  const TypedCase& c = GetParam();
  PerfComputation done = computed();
  done.loadingRead = {};  // the typed row read none of the loading
  done.typedWeights = {c.typed};
  const bool landing = QString(c.typed.row).startsWith("Landing");
  (landing ? done.basis.weights.LandingWgt : done.basis.weights.TakeoffWgt) = c.computedWith;
  PerfBasis now = done.basis;
  (landing ? now.weights.LandingWgt : now.weights.TakeoffWgt) = c.now;
  const PerfCurrency currency = perfCurrency(done, now);
  EXPECT_EQ(currency.what, c.what);
  EXPECT_EQ(currency.kind, QString(c.what).isEmpty() ? PerfCurrency::Current : PerfCurrency::Loading);
  if (!currency.current()) {
    EXPECT_TRUE(notCurrentText(currency).contains("Back then Next computes them again"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedWeights, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

// A weight typed lighter than the loading's is warned of, not noted in
// passing; a heavier one keeps its note.
TEST(TypedWeights, ALighterTypedWeightIsWarnedOfAndNotNoted) {
  PerfComputation done = computed();
  done.hasGrossWeightRow = true;
  done.grossWeightTyped = true;
  done.grossWeightLb = 14000;
  done.typedWeights = {{"Gross Weight", 14000}};
  EXPECT_EQ(typedWeightWarnings(done, done.basis.weights),
            "Warning: these figures are for the Gross Weight typed, 14000 lb, lighter than the takeoff weight of "
            "the loading, 14920 lb.");
  EXPECT_EQ(weightsUsedText(done, done.basis.weights), "");

  done.grossWeightLb = 15500;
  done.typedWeights = {{"Gross Weight", 15500}};
  EXPECT_EQ(typedWeightWarnings(done, done.basis.weights), "");
  EXPECT_EQ(weightsUsedText(done, done.basis.weights),
            "Gross weight 15500 lb as typed (the loading's takeoff weight: 14920 lb)");

  // The landing weight alike, each on its line.
  done.hasLandingWeightRow = true;
  done.landingWeightTyped = true;
  done.landingWgt = 13000;
  done.typedWeights.push_back({"Landing Weight", 13000});
  EXPECT_EQ(typedWeightWarnings(done, done.basis.weights),
            "Warning: these figures are for the Landing Weight typed, 13000 lb, lighter than the landing weight of "
            "the loading, 13420 lb.");
  EXPECT_EQ(weightsUsedText(done, done.basis.weights),
            "Gross weight 15500 lb as typed (the loading's takeoff weight: 14920 lb)");
}

// The weather page's boxes, read as the environment step reads them: a box
// changed since the environment was made is a field condition not computed
// yet; the same conditions typed otherwise are none.
TEST(Currency, TheWeatherPagesBoxesChangedSinceTheEnvironmentWasMade) {
  PerfComputation done = computed();
  FieldEntries entries;
  entries.given = true;
  entries.OATC = 15;
  entries.FieldElev = 500;
  done.basis.fieldEntries = entries;
  PerfBasis now = done.basis;
  EXPECT_TRUE(perfCurrency(done, now).current());
  now.fieldEntries->OATC = 30;
  EXPECT_EQ(perfCurrency(done, now).what, "the field conditions");
  now.fieldEntries = FieldEntries{};  // an entry the step would refuse
  EXPECT_EQ(perfCurrency(done, now).what, "the field conditions");
  // Nothing known to compare with: nothing to doubt.
  now.fieldEntries.reset();
  EXPECT_TRUE(perfCurrency(done, now).current());
}

}  // namespace
}  // namespace xev
