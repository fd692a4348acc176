// The chart selection rules alone: the flap list and chart list a directory
// gives, the ticks, the key captions, the option stepping and fallbacks, the
// reset of the chart state and the runway values handed to the engine.
#include <gtest/gtest.h>

#include <map>

#include "performance/inputs/chartselection.h"

namespace xev {
namespace {

// Tests the chart-selection rules one function at a time, with no page or file behind them.
// `record` and `choice` build the directory records and the crew's choice that most cases feed in.
// `selectCharts` fills the flap list in place and returns the matching titles, and `chartTicks`,
// `noChartMessage` and `noRowsMessage` then work from those titles and that choice. The
// parameterised suites define `PrintTo` so that a failure prints the case's name. The suites' name
// generators turn each case name into a test name.
ChartDirRecord record(const char* title, int segment, int flap, int ice = 0, int rwyCond = 0,
                      const char* acId = "XJ100") {
  ChartDirRecord r;
  r.DirACId = acId;
  r.DirChartName = title;
  r.DirSegment = segment;
  r.DirFlap = flap;
  r.DirIce = ice;
  r.DirRwyCond = rwyCond;
  return r;
}

// The aircraft is always "XJ100". The remaining fields are segment, flap index, ice index and
// runway-condition index, and any left out default to 0.
SelectionChoice choice(int segment, int flapIndex = 0, int ice = 0, int rwyCond = 0) {
  return {"XJ100", segment, flapIndex, ice, rwyCond};
}

using FlapList = std::array<QString, kFlapListSize>;

// ---- flap list and chart list ----------------------------------------------------

struct ScanCase {
  const char* name;
  std::vector<ChartDirRecord> records;
  SelectionChoice choice;
  // The caller supplies this list because `selectCharts` edits it rather than building a new one.
  FlapList before;  // the list as the earlier steps left it
  FlapList flaps;   // expected afterwards
  std::vector<QString> titles;
};

// Without this overload, gtest would print the case as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

// The flap list is copied from `c.before` because `selectCharts` takes it by reference and
// rewrites it.
TEST_P(ScanTest, GivesFlapListAndTitles) {
  const ScanCase& c = GetParam();
  FlapList flaps = c.before;
  EXPECT_EQ(selectCharts(c.records, c.choice, flaps), c.titles);
  EXPECT_EQ(flaps, c.flaps);
}

// There are eight records but seven flaps: flap 0 appears twice (A and H). With flap 60 as the
// seventh, the six-slot list drops it, so `choice(2)` at index 0 picks flap "0" and lists A and H.
const std::vector<ChartDirRecord> kSevenFlaps = {
    record("A", 2, 0),  record("B", 2, 10), record("C", 2, 20), record("D", 2, 30),
    record("E", 2, 40), record("F", 2, 50), record("G", 2, 60), record("H", 2, 0)};

// In TakeoffDefaultFlapStaysFirst, "15" is already in slot 0, so the new flaps 0 and 30 are
// appended in directory order and the second 15 adds no slot. In SecondFlapChosen, index 1 of the
// list {35, 0} is flap 0, giving "L 0". In OnlyItsOwnAircraftAndSegment, "xj100" is excluded,
// which shows the aircraft id is compared with case.
INSTANTIATE_TEST_SUITE_P(
    Directory, ScanTest,
    ::testing::Values(
        ScanCase{"SevenFlapsOfferTheFirstSix", kSevenFlaps, choice(2), {}, {"0", "10", "20", "30", "40", "50"},
                 {"A", "H"}},
        ScanCase{"TheSeventhFlapIsNeverListed", kSevenFlaps, choice(2, 6), {}, {"0", "10", "20", "30", "40", "50"},
                 {}},
        ScanCase{"TakeoffDefaultFlapStaysFirst",
                 {record("T/O 0", 0, 0), record("T/O 15", 0, 15), record("T/O 30", 0, 30),
                  record("T/O 15 again", 0, 15)},
                 choice(0), {"15"}, {"15", "0", "30"}, {"T/O 15", "T/O 15 again"}},
        ScanCase{"DefaultFlapWithoutChartsListsNothing", {record("T/O 0", 0, 0)}, choice(0), {"15"}, {"15", "0"}, {}},
        ScanCase{"SecondFlapChosen", {record("L 35", 2, 35), record("L 0", 2, 0), record("L 35b", 2, 35)},
                 choice(2, 1), {}, {"35", "0"}, {"L 0"}},
        ScanCase{"OnlyItsOwnAircraftAndSegment",
                 {record("Other aircraft", 2, 35, 0, 0, "XT200"), record("Lower case id", 2, 35, 0, 0, "xj100"),
                  record("Takeoff", 0, 35), record("Any segment", 3, 35), record("Landing", 2, 35)},
                 choice(2), {}, {"35"}, {"Landing"}},
        ScanCase{"IceAndRunwayConditionMustMatch",
                 {record("Dry", 2, 35), record("Ice 1", 2, 35, 1), record("Wet", 2, 35, 0, 1),
                  record("Wet ice", 2, 35, 1, 1)},
                 choice(2, 0, 1, 1), {}, {"35"}, {"Wet ice"}},
        ScanCase{"NoRecordsKeepTheList", {}, choice(1), {"15", "0"}, {"15", "0"}, {}}),
    [](const ::testing::TestParamInfo<ScanCase>& i) { return std::string(i.param.name); });

// All twenty records match takeoff with flap 15, yet only the first nineteen titles come back, in
// directory order.
TEST(ChartList, TwentyMatchingChartsListTheFirstNineteen) {
  std::vector<ChartDirRecord> records;
  for (int i = 1; i <= 20; ++i)
    records.push_back(record(QStringLiteral("Chart %1").arg(i).toUtf8().constData(), 0, 15));
  FlapList flaps{"15"};
  const std::vector<QString> titles = selectCharts(records, choice(0), flaps);
  ASSERT_EQ(titles.size(), 19u);
  EXPECT_EQ(titles.front(), "Chart 1");
  EXPECT_EQ(titles.back(), "Chart 19");
}

// ---- ticks --------------------------------------------------------------------------

struct TickCase {
  const char* name;
  std::vector<const char*> titles;  // positions 1, 2, ...
  Single ReqGradient;
  int DPTop;
  std::vector<int> ticks;  // positions 1, 2, ...
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class TickTest : public ::testing::TestWithParam<TickCase> {};

// Position 0 is left unused, so titles go in from position 1. This mirrors the 1-based chart
// positions of the state.
TEST_P(TickTest, TicksTheListedCharts) {
  const TickCase& c = GetParam();
  std::array<QString, kChartPositions> titles;
  for (std::size_t i = 0; i < c.titles.size(); ++i) titles[i + 1] = c.titles[i];
  const std::array<int, kChartPositions> ticks = chartTicks(titles, c.ReqGradient, c.DPTop);
  for (std::size_t i = 0; i < c.ticks.size(); ++i) EXPECT_EQ(ticks[i + 1], c.ticks[i]) << "position " << i + 1;
  // Positions 0 and 20 are never ticked, even when the titles around them are.
  EXPECT_EQ(ticks[0], 0);
  EXPECT_EQ(ticks[20], 0);
}

// A Takeoff Path is ticked only when both the gradient and the height are nonzero. It unticks the
// T/O DATA just before it only when both are positive; a negative value ticks both charts. With
// {"V1", ""}, position 3 is ticked as well, so empty positions count as charts to tick.
INSTANTIATE_TEST_SUITE_P(
    SelectAll, TickTest,
    ::testing::Values(
        TickCase{"TabularDataNeverTicked", {"TAB DATA", "V1"}, 0, 0, {0, 1}},
        TickCase{"TakeoffPathWithoutGradient", {"T/O DATA", "Takeoff Path"}, 0, 1500, {1, 0}},
        TickCase{"TakeoffPathWithoutHeight", {"T/O DATA", "Takeoff Path"}, 2.5f, 0, {1, 0}},
        TickCase{"TakeoffPathReplacesTakeoffData", {"T/O DATA", "Takeoff Path", "V1"}, 2.5f, 1500, {0, 1, 1}},
        TickCase{"NegativeGradientKeepsTakeoffData", {"T/O DATA", "Takeoff Path"}, -1, 1500, {1, 1}},
        TickCase{"NegativeHeightKeepsTakeoffData", {"T/O DATA", "Takeoff Path"}, 2.5f, -200, {1, 1}},
        TickCase{"OnlyTheChartJustBeforeIsReplaced", {"T/O DATA", "V1", "Takeoff Path"}, 2.5f, 1500, {1, 1, 1}},
        TickCase{"EmptyPositionsAreTickedToo", {"V1", ""}, 0, 0, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<TickCase>& i) { return std::string(i.param.name); });

// ---- captions and stepping --------------------------------------------------------------

struct FlapCaptionCase {
  const char* name;
  int segment;
  const char* flap;
  const char* caption;
};

void PrintTo(const FlapCaptionCase& c, std::ostream* os) { *os << c.name; }

class FlapCaptionTest : public ::testing::TestWithParam<FlapCaptionCase> {};

// Flap "0" or an empty flap reads "Flaps Up", and "100" reads "Flaps Down". In flight (segment 1),
// every flap reads "Flaps Up".
TEST_P(FlapCaptionTest, CaptionsTheFlapKey) {
  EXPECT_EQ(flapKeyCaption(GetParam().segment, GetParam().flap), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Captions, FlapCaptionTest,
                         ::testing::Values(FlapCaptionCase{"Zero", 0, "0", "Flaps Up"},
                                           FlapCaptionCase{"NoSetting", 2, "", "Flaps Up"},
                                           FlapCaptionCase{"Hundred", 2, "100", "Flaps Down"},
                                           FlapCaptionCase{"Twenty", 0, "20", "Flaps 20"},
                                           FlapCaptionCase{"InFlightAlwaysUp", 1, "20", "Flaps Up"},
                                           FlapCaptionCase{"InFlightHundredUp", 1, "100", "Flaps Up"}),
                         [](const ::testing::TestParamInfo<FlapCaptionCase>& i) { return std::string(i.param.name); });

// The next segment comes from the key's current caption, so 0, 1, 2 give Takeoff, InFlight,
// Landing and then wrap back to Takeoff. A caption that names no segment leaves the value
// unchanged.
TEST(SelectorKeys, SegmentKeyStepsTakeoffInFlightLanding) {
  int segment = 0;
  QStringList seen;
  for (int press = 0; press < 4; ++press) {
    seen << segmentCaption(segment);
    segment = segmentAfter(segmentCaption(segment), segment);
  }
  EXPECT_EQ(seen, QStringList({"Takeoff", "InFlight", "Landing", "Takeoff"}));
  EXPECT_EQ(segmentAfter("Flaps 0", 2), 2);  // any other caption changes nothing
}

// The index moves to the next filled slot and returns to 0 after the last one. With an empty list
// it stays at 0.
TEST(SelectorKeys, FlapKeyStepsThroughTheFilledSlotsAndBack) {
  const FlapList flaps{"15", "0", "30"};
  EXPECT_EQ(flapIndexAfter(flaps, 0), 1);
  EXPECT_EQ(flapIndexAfter(flaps, 1), 2);
  EXPECT_EQ(flapIndexAfter(flaps, 2), 0);
  EXPECT_EQ(flapIndexAfter(FlapList{}, 0), 0);
}

// Six presses return the index to 0, so the runway-condition key cycles through six options.
TEST(SelectorKeys, RunwayConditionKeyPressedSixTimesReturnsToZero) {
  int index = 0;
  for (int press = 0; press < 6; ++press) index = runwayConditionAfter(index);
  EXPECT_EQ(index, 0);
}

// Captions of the station table: slot 26 + option.
struct Table {
  // This maps station slots to captions. A slot that is absent reads as an empty caption.
  std::map<int, QString> captions;
  StationSlotText text() const {
    return [this](int slot) { return captions.count(slot) ? captions.at(slot) : QString(); };
  }
};

// Option n reads slot 26 + n. Option 2 reads slot 28, which is empty, so the choice falls back to
// option 0, "Dry Runway".
TEST(OptionCaptions, AnEmptyCaptionFallsBackToOptionZero) {
  const Table t{{{26, "Dry Runway"}, {27, "Wet Runway"}}};
  EXPECT_EQ(optionOrFirst(t.text(), 1).caption, "Wet Runway");
  EXPECT_EQ(optionOrFirst(t.text(), 1).index, 1);
  const OptionChoice none = optionOrFirst(t.text(), 2);
  EXPECT_EQ(none.caption, "Dry Runway");
  EXPECT_EQ(none.index, 0);
  const OptionChoice empty = optionOrFirst(Table{}.text(), 3);
  EXPECT_EQ(empty.caption, "");
  EXPECT_EQ(empty.index, 0);
}

// Slots 26 through 71 hold options 0 through 45. Starting from 0, press 45 (`seen[44]`) reaches
// 45. The next press asks for 46, which reads no caption and so falls back to 0; the press after
// that gives 1.
TEST(OptionCaptions, IceOptionsStopAtTheEndOfTheStationTable) {
  Table full;
  for (int slot = 26; slot <= 71; ++slot) full.captions[slot] = QStringLiteral("Ice %1").arg(slot - 26);
  int index = 0;
  QList<int> seen;
  for (int press = 0; press < 47; ++press) {
    index = optionOrFirst(full.text(), iceIndexAfter(index)).index;
    seen << index;
  }
  EXPECT_EQ(seen[44], 45);  // slot 71, the last one
  EXPECT_EQ(seen[45], 0);   // back to the first before passing the table's end
  EXPECT_EQ(seen[46], 1);
  EXPECT_EQ(optionOrFirst(full.text(), 46).index, 0);  // an index beyond the table reads no caption
}

// ---- values -------------------------------------------------------------------------------

struct LengthCase {
  const char* name;
  const char* text;
  // A nonzero value means the text is in metres.
  int metric;
  // `std::nullopt` means the length is out of range; an empty text is not out of range and gives 0
  // feet.
  std::optional<int> feet;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class LengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthTest, RunwayLengthInFeet) {
  EXPECT_EQ(runwayLengthFeet(GetParam().text, GetParam().metric), GetParam().feet);
}

// The expected figures fit a factor of 3.28 within a 32767 ft limit. For example, 1000 m gives
// 3280, 9990 m gives 32767.2, which becomes 32767, and 9991 m gives 32770.48, which is refused.
// The text 2500.5 rounds half to even, giving 2500, and 1e400 is beyond a double.
INSTANTIATE_TEST_SUITE_P(
    RwyLength, LengthTest,
    ::testing::Values(LengthCase{"Feet", "5000", 0, 5000}, LengthCase{"Metres", "1000", 1, 3280},
                      LengthCase{"HalfRoundsToEven", "2500.5", 0, 2500}, LengthCase{"Empty", "", 0, 0},
                      LengthCase{"LargestMetric", "9990", 1, 32767}, LengthCase{"MetricTooLong", "9991", 1, std::nullopt},
                      LengthCase{"TooLong", "40000", 0, std::nullopt},
                      LengthCase{"BeyondADouble", "1e400", 0, std::nullopt}),
    [](const ::testing::TestParamInfo<LengthCase>& i) { return std::string(i.param.name); });

// A decimal comma is read as a point. Bank true adds 1.0, so "2,5" becomes 3.5 and an empty text
// becomes 1.0. 1e39 is beyond a float and gives no value.
TEST(RequiredGradient, DecimalCommaAndBank) {
  EXPECT_FLOAT_EQ(*requiredGradient("2,5", false), 2.5f);
  EXPECT_FLOAT_EQ(*requiredGradient("2,5", true), 3.5f);
  EXPECT_FLOAT_EQ(*requiredGradient("", true), 1.0f);
  EXPECT_FALSE(requiredGradient("1e39", false));
}

// A fractional flap becomes whole degrees, so 15.4 gives "15". Text that is not a number gives
// "0", while a number too large for a double gives an empty text.
TEST(DefaultFlap, WholeDegreesOfTheAircraftList) {
  EXPECT_EQ(defaultFlapText("15"), "15");
  EXPECT_EQ(defaultFlapText("15.4"), "15");
  EXPECT_EQ(defaultFlapText("flaps"), "0");
  EXPECT_EQ(defaultFlapText("1e400"), "");
}

// Every slot below `kChartPositions` is filled first, so the checks can show which slots
// `clearcharts` resets and which it leaves alone.
TEST(ClearCharts, EmptiesTheListAndTheWorkingStateUpToPosition20) {
  PerfState perf;
  for (int i = 0; i < kChartPositions; ++i) {
    const auto s = std::size_t(i);
    perf.config.ChartTitle[s] = "T";
    perf.config.ChartTick[s] = 1;
    perf.params.ParamName[s] = "N";
    perf.params.ParamValue[s] = 5;
    perf.params.CondValue[s] = "5";
    perf.rows.RowName[s] = "R";
    perf.rows.SlotText[s] = "S";
    perf.rows.MajorName[s] = "M";
    perf.rows.MinorName[s] = "m";
  }
  perf.rows.RowCount = 4;
  perf.chart.StepInput.fill(7);
  perf.chart.MajorLabel0 = "10000";
  perf.env.LevelOffHgt = 400;
  perf.config.FlapList[0] = "15";
  // `clearcharts` clears chart positions 0 through 20 and `StepInput` 0 through 9. It leaves slot
  // 21, later `StepInput` entries and `FlapList` unchanged.
  clearcharts(perf);
  for (int i = 0; i <= 20; ++i) {
    const auto s = std::size_t(i);
    EXPECT_TRUE(perf.config.ChartTitle[s].isEmpty() && perf.params.ParamName[s].isEmpty() &&
                perf.params.CondValue[s].isEmpty() && perf.rows.RowName[s].isEmpty() &&
                perf.rows.SlotText[s].isEmpty() && perf.rows.MajorName[s].isEmpty() &&
                perf.rows.MinorName[s].isEmpty())
        << "slot " << i;
    EXPECT_EQ(perf.config.ChartTick[s], 0);
    EXPECT_EQ(perf.params.ParamValue[s], 0);
  }
  EXPECT_EQ(perf.rows.RowCount, 0);
  EXPECT_EQ(perf.chart.StepInput[9], 0);
  EXPECT_EQ(perf.chart.StepInput[10], 7);  // entries beyond 9 keep their values
  EXPECT_EQ(perf.config.ChartTitle[21], "T");
  EXPECT_EQ(perf.params.ParamName[21], "N");  // the scratch slot too
  EXPECT_TRUE(perf.chart.MajorLabel0.isEmpty());
  EXPECT_EQ(perf.env.LevelOffHgt, 0);
  EXPECT_EQ(perf.config.FlapList[0], "15");  // the choice is not the chart state
}

// ---- the choice that lists no chart ------------------------------------------------

// A takeoff directory of flap 15, dry, ice off only; a landing of flap 35.
const std::vector<ChartDirRecord> kDryOnly = {record("T/O Distance", 0, 15), record("V1", 0, 15),
                                              record("Landing Distance", 2, 35)};

struct UnmatchedCase {
  const char* name;
  SelectionChoice choice;
  // This is the flap text shown in the message's captions; the choice itself holds only an index.
  QString flap;
  UnmatchedChoice unmatched;
  const char* message;
};
void PrintTo(const UnmatchedCase& c, std::ostream* os) { *os << c.name; }

class Unmatched : public ::testing::TestWithParam<UnmatchedCase> {};

// The captions are fixed at Takeoff, Ice On and Wet Runway, whatever the choice is. That is why
// ASegmentWithoutCharts, with segment 1, still names "the Takeoff segment".
TEST_P(Unmatched, NamesTheChoiceThatListsNoChart) {
  const UnmatchedCase& c = GetParam();
  const UnmatchedChoice u = unmatchedChoice(kDryOnly, c.choice, c.flap);
  EXPECT_EQ(u, c.unmatched);
  EXPECT_EQ(noChartMessage(u, {"Takeoff", "Flaps " + c.flap, "Ice On", "Wet Runway"}, "N303XJ"), c.message);
}

// The directory holds only dry, ice-off charts at flap 15 (takeoff) and flap 35 (landing). The
// reported choice follows the order the list narrows on: segment, then flap, then ice, then runway
// condition. Another aircraft's charts count as a segment with none.
INSTANTIATE_TEST_SUITE_P(
    Choices, Unmatched,
    ::testing::Values(
        UnmatchedCase{"AllFourMatch", choice(0), "15", UnmatchedChoice::None, ""},
        UnmatchedCase{"TheRunwayCondition", choice(0, 0, 0, 1), "15", UnmatchedChoice::RunwayCondition,
                      "No chart for a wet runway for N303XJ: choose another runway condition."},
        UnmatchedCase{"TheIceOption", choice(0, 0, 1, 0), "15", UnmatchedChoice::Ice,
                      "No chart for ice on for N303XJ: choose another ice option."},
        // The ice and the runway condition both list none: the ice is named,
        // as the choice the list narrows on first.
        UnmatchedCase{"TheIceBeforeTheRunway", choice(0, 0, 1, 1), "15", UnmatchedChoice::Ice,
                      "No chart for ice on for N303XJ: choose another ice option."},
        UnmatchedCase{"ADefaultFlapNoChartHas", choice(0), "20", UnmatchedChoice::Flap,
                      "No chart for flaps 20 for N303XJ: choose another flap setting."},
        UnmatchedCase{"ASegmentWithoutCharts", choice(1), "15", UnmatchedChoice::Segment,
                      "No chart for the Takeoff segment for N303XJ: choose another segment."},
        UnmatchedCase{"AnotherAircraftsCharts", {"XT200", 0, 0, 0, 0}, "15", UnmatchedChoice::Segment,
                      "No chart for the Takeoff segment for N303XJ: choose another segment."}),
    [](const auto& info) { return std::string(info.param.name); });

// A runway condition not captioned as a runway is quoted as the key shows
// it; a choice without a caption is named by its key.
TEST(Unmatched, CaptionsThatAreNoRunwayOrNone) {
  // The caption "Standing Water" is not a wet or dry caption, so it is quoted as written. An empty
  // ice caption is named as "this ice option".
  EXPECT_EQ(noChartMessage(UnmatchedChoice::RunwayCondition, {"", "", "", "Standing Water"}, "N202XT"),
            "No chart for the runway condition \"Standing Water\" for N202XT: choose another runway condition.");
  EXPECT_EQ(noChartMessage(UnmatchedChoice::Ice, {"", "", "", ""}, "N202XT"),
            "No chart for this ice option for N202XT: choose another ice option.");
}

// ---- charts listed of which none is computed ----------------------------------------

TEST(ChartUse, TellsWhichListedChartsGiveResults) {
  // Each `RequiredClimb` holds a required gradient and a height. `climb` gives both positive
  // values, so a takeoff path is run.
  const RequiredClimb none{0, 0}, climb{2.5f, 1500};
  struct Row {
    const char* title;
    const char* acType;
    RequiredClimb climb;
    ChartUse use;
  };
  // TAB DATA is always Tabulated. A Takeoff Path is Computed only when the gradient and height are
  // both positive. T/O DATA and Landing DATA are Computed only for the aircraft types that have
  // rows for them, such as HS1000 and L39C, and an empty title is Untitled.
  const Row rows[] = {
      {"V1", "XJ100", none, ChartUse::Computed},
      {"TAB DATA", "XJ100", climb, ChartUse::Tabulated},  // never ticked, with a gradient or without
      {"Takeoff Path", "XJ100", climb, ChartUse::Computed},
      {"Takeoff Path", "XJ100", none, ChartUse::PathWithoutGradient},
      {"Takeoff Path", "XJ100", {2.5f, 0}, ChartUse::PathWithoutGradient},  // no height: not ticked
      {"Takeoff Path", "XJ100", {-1, 1500}, ChartUse::PathWithoutGradient},  // ticked, never run
      {"T/O DATA", "HS1000", none, ChartUse::Computed},
      {"T/O DATA", "XJ100", none, ChartUse::NoRowList},
      {"Landing DATA", "L39C", none, ChartUse::Computed},
      {"Landing DATA", "GIII", none, ChartUse::NoRowList},
      {"", "XJ100", climb, ChartUse::Untitled},
  };
  for (const Row& r : rows)
    EXPECT_EQ(chartUse(r.title, r.acType, r.climb), r.use) << r.title << " " << r.acType << " " << r.climb.ReqGradient;
}

// An XJ100 directory whose choices list charts of every kind: a dry
// takeoff that computes beside its tabulated data; a wet one of tabulated
// data alone; with ice on, the takeoff path alone, and with both the path
// and tabulated data; a wet landing of a page kind the XJ100 has no rows
// for; a landing with ice on whose chart has no title; in flight, tabulated
// data in every choice. An L39C lands with its own page kind.
const std::vector<ChartDirRecord> kEveryKind = {
    record("T/O Distance", 0, 15),          record("TAB DATA", 0, 15),
    record("TAB DATA", 0, 15, 0, 1),        record("Takeoff Path", 0, 15, 1, 0),
    record("Takeoff Path", 0, 15, 1, 1),    record("TAB DATA", 0, 15, 1, 1),
    record("Landing Distance", 2, 35),      record("Landing DATA", 2, 35, 0, 1),
    record("", 2, 35, 1, 0),                record("TAB DATA", 1, 0),
    record("TAB DATA", 1, 0, 1, 1),         record("Landing DATA", 2, 35, 0, 0, "L39C")};

struct NoRowsCase {
  const char* name;
  SelectionChoice choice;
  QString flap;
  RequiredClimb climb;
  const char* message;  // empty: a listed chart is computed
};
void PrintTo(const NoRowsCase& c, std::ostream* os) { *os << c.name; }

class NoRows : public ::testing::TestWithParam<NoRowsCase> {};

// The flap text goes in at the choice's flap index, so `selectCharts` finds it there. All other
// slots stay empty, so no other flap is listed.
TEST_P(NoRows, SaysWhyTheChartsListedGiveNoResult) {
  const NoRowsCase& c = GetParam();
  FlapList flaps{};
  flaps[std::size_t(c.choice.flapIndex)] = c.flap;
  const std::vector<QString> listed = selectCharts(kEveryKind, c.choice, flaps);
  const int ice = c.choice.iceIndex, rwy = c.choice.rwyCondIndex;
  // The captions are built as the keys would show them. Runway index 0 is dry, 1 is wet and 2 is
  // standing water, and with flap "0" the flap caption reads "Flaps Up".
  const ChoiceCaptions captions{segmentCaption(c.choice.segment), flapKeyCaption(c.choice.segment, c.flap),
                                ice ? "Ice On" : "Ice Off",
                                rwy == 0 ? "Dry Runway" : rwy == 1 ? "Wet Runway" : "Standing Water"};
  // The message depends on both the whole directory and what was listed. An empty message means at
  // least one listed chart is computed.
  EXPECT_EQ(noRowsMessage(kEveryKind, listed, {c.choice, c.flap, captions, "N303XJ", c.climb}), c.message);
}

// With no gradient and no height, a listed takeoff path is not run.
const RequiredClimb kNoClimb{0, 0};
const RequiredClimb kClimb{2.5f, 1500};
// This builds an L39C landing choice with flap index 0 and ice off; only the runway condition
// varies.
SelectionChoice l39c(int rwyCond) { return {"L39C", 2, 0, 0, rwyCond}; }

// When the listed charts give nothing, the message names why and which choice to change. If the
// segment lists only tabulated data in every choice, the segment is the choice named. If nothing
// is listed at all, the no-chart message applies instead.
INSTANTIATE_TEST_SUITE_P(
    Choices, NoRows,
    ::testing::Values(
        // What goes on as it did: a chart beside the tabulated data, the
        // takeoff path with a gradient, a page kind the type has rows for.
        NoRowsCase{"TabDataBesideAChart", choice(0), "15", kNoClimb, ""},
        NoRowsCase{"TheTakeoffPathWithAGradient", choice(0, 0, 1), "15", kClimb, ""},
        NoRowsCase{"ThePathAndTabDataWithAGradient", choice(0, 0, 1, 1), "15", kClimb, ""},
        NoRowsCase{"APageKindOfTheType", l39c(0), "35", kNoClimb, ""},
        NoRowsCase{"TabDataAlone", choice(0, 0, 0, 1), "15", kClimb,
                   "No chart to compute for a wet runway for N303XJ (\"TAB DATA\" is tabulated data, not computed): "
                   "choose another runway condition."},
        NoRowsCase{"TheTakeoffPathWithoutAGradient", choice(0, 0, 1), "15", kNoClimb,
                   "No chart to compute for ice on for N303XJ (the takeoff path is computed only for a required "
                   "gradient): enter a required gradient on the departure page, or choose another ice option."},
        NoRowsCase{"ThePathAndTabDataWithoutAGradient", choice(0, 0, 1, 1), "15", kNoClimb,
                   "No chart to compute for ice on for N303XJ (the takeoff path is computed only for a required "
                   "gradient; \"TAB DATA\" is tabulated data, not computed): enter a required gradient on the "
                   "departure page, or choose another ice option."},
        NoRowsCase{"APageKindTheTypeHasNoRowsFor", choice(2, 0, 0, 1), "35", kNoClimb,
                   "No chart to compute for a wet runway for N303XJ (\"Landing DATA\" lists no results for the "
                   "XJ100): choose another runway condition."},
        NoRowsCase{"AChartWithoutATitle", choice(2, 0, 1), "35", kNoClimb,
                   "No chart to compute for ice on for N303XJ (a chart has no title): choose another ice option."},
        // Tabulated data in every choice of the segment: the segment is
        // the choice to change.
        NoRowsCase{"ASegmentOfTabDataOnly", choice(1, 0, 1, 1), "0", kNoClimb,
                   "No chart to compute for the InFlight segment for N303XJ (\"TAB DATA\" is tabulated data, not "
                   "computed): choose another segment."},
        // Nothing listed at all: the choice that lists none.
        NoRowsCase{"NothingListed", choice(2, 0, 0, 2), "35", kNoClimb,
                   "No chart for the runway condition \"Standing Water\" for N303XJ: choose another runway "
                   "condition."}),
    [](const auto& info) { return std::string(info.param.name); });

// Next with a directory that cannot be used: the aircraft and what to do.
TEST(NoRows, DirectoryDamagedOrMissing) {
  // Both messages name the aircraft registration. The missing-directory message also lists every
  // file name tried, in the order given, and the folder searched.
  EXPECT_EQ(damagedDirectoryNextMessage("N101XJ"),
            "No chart for N101XJ: its chart directory is damaged; select another aircraft.");
  EXPECT_EQ(missingDirectoryMessage("N202XT", {"XEVCharts_XT200.qtz", "XEVCharts.qtz"}, "/opt/xev/XT200"),
            "No chart for N202XT: its chart directory \"XEVCharts_XT200.qtz\" or \"XEVCharts.qtz\" is not in "
            "/opt/xev/XT200; select another aircraft.");
}

}  // namespace
}  // namespace xev
