// The option panel's keyword rules alone: which names are answered by a
// group, the captions, hidden members and default of every row of the group
// table, the numeric formats, the exclusive click and the refusal of a
// weight typed with a thousands separator.
#include <gtest/gtest.h>

#include <QStringList>

#include "performance/engine/calcperf.h"
#include "performance/inputs/optiongroups.h"

namespace xev {
namespace {

// "AI_ -(hidden)/Nac Only/Full =2": the captions of members 0..chknum ("-"
// when left as they were), the hidden ones, and the default.
QString summary(const std::vector<GroupAssignment>& rows) {
  QStringList out;
  for (const GroupAssignment& a : rows) {
    QStringList members;
    for (int k = 0; k <= a.chknum; ++k) {
      const auto s = std::size_t(k);
      members << (a.captions[s] ? *a.captions[s] : QStringLiteral("-")) + (a.hidden[s] ? "(hidden)" : "");
    }
    out << optionGroupName(a.group) + " " + members.join('/') + " =" + QString::number(a.defaultMember) +
               (a.withAI115 ? " +115%" : "");
  }
  return out.join("; ");
}

struct GroupCase {
  const char* test;
  const char* name;
  bool landing80;
  bool optionRow;
  const char* groups;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.test; }

class GroupTableTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupTableTest, CaptionsHiddenMembersAndDefault) {
  const GroupCase& c = GetParam();
  EXPECT_EQ(isOptionRow(c.name), c.optionRow);
  EXPECT_EQ(summary(groupAssignments(c.name, c.landing80)), QString(c.groups));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GroupTableTest,
    ::testing::Values(
        GroupCase{"AntiIce", "ANTI-ICE", false, true, "AI_ Off/Nac/Full =0"},
        GroupCase{"AntiIceAlt", "ANTI-ICE ALT 6000", false, true, "AI_ Off/On<=6K/On >6K =0"},
        GroupCase{"AntiIceSysLowerCase", "anti-ice sys", false, true, "AI_ -(hidden)/Nac Only/Full =2"},
        GroupCase{"AntiiceWithoutHyphen", "ANTIICE", false, true, "AI_ On/Surface/Both =0"},
        GroupCase{"IcePrevention", "ICE PREVENTION", false, true, "AI_ Off/On/-(hidden) =0"},
        GroupCase{"ScaleAloneIsTyped", "SCALE", false, false, "AS_ Km/Hr/Kts =1"},
        GroupCase{"AntiSkid", "ANTI-SKID", false, true, "AS_ Off/On =1"},
        GroupCase{"AntiSkidInop", "ANTI-SKID INOP", false, true, "AS_ Off/On =1; FF_ No/Yes =0"},
        GroupCase{"FactorWithout80", "FACTOR", false, true, "AP_ 0%/60% =0 +115%"},
        GroupCase{"FactorWith80", "FACTOR", true, true, "AP_ 0%/60%/80% =0 +115%"},
        GroupCase{"Apr", "APR", false, true, "AA_ Off/Armed =1"},
        GroupCase{"Apu", "APU BLEED", false, true, "AA_ Off/On =0"},
        GroupCase{"Eec", "EEC", false, true, "AA_ Off/On =1"},
        GroupCase{"NoseBrakes", "NOSE BRAKES", false, true, "AA_ Off/On =1"},
        GroupCase{"NoseWheelGetsNoGroup", "NOSE WHEEL", false, true, ""},
        GroupCase{"CtotTwoGroups", "CTOT", false, true, "AA_ Off/On =1; BA_ Off/On =1"},
        GroupCase{"Spoilers", "SPOILERS", false, true, "FF_ Manual/Auto =1"},
        GroupCase{"EngInop", "ENG INOP", false, true, "FF_ No/Yes =0"},
        GroupCase{"NumberedEngineInopIsTyped", "#2 ENGINE INOP", false, false, ""},
        GroupCase{"ThrustInopTwoRows", "THRUST REVERSER INOP", false, true, "FF_ No/Yes =0; FF_ Stow/Auto =1"},
        GroupCase{"RollingTakeoff", "ROLLING T/O", false, true, "FF_ No/Yes =0"},
        GroupCase{"Best", "BEST CLIMB", false, true, "AA_ Economy/Power =0"},
        GroupCase{"Mode", "MODE", false, true, "AA_ T/O/Alt T/O/E T/O =0"},
        GroupCase{"TakeoffMethod", "T/O METHOD", false, true, "AA_ A/B/C =0"},
        GroupCase{"Mode1", "MODE-1", false, true, "AA_ T/O-1/Alt T/O-1 =0"},
        GroupCase{"Mode2GetsNoGroup", "MODE 2", false, true, ""},
        GroupCase{"BleedAir", "BLEED AIR", false, true, "BA_ Off/On =1"},
        GroupCase{"Packs", "A/C PACKS", false, true, "BA_ Off/On =1"},
        GroupCase{"Light", "LANDING LIGHT", false, true, "BA_ Off/On =0"},
        GroupCase{"Separator", "INERTIAL SEPARATOR", false, true, "BA_ Normal/Bypass =0"},
        GroupCase{"EngineBleed", "ENGINE BLEED", false, true, "BA_ Closed/Open =1"},
        GroupCase{"Vref10", "VREF+10", false, true, "AG_ No/Yes =0"},
        GroupCase{"IceAccumulation", "ICE ACCUMULATION", false, true, "AG_ No/Yes =0"},
        GroupCase{"WetRunway", "WET RUNWAY", false, true, "FF_ No/Yes =1"},
        GroupCase{"ReversersOperable", "T/R OPERABLE", false, true, "FF_ No/Yes =1"},
        GroupCase{"GrossWeightIsTyped", "Gross Weight", false, false, ""}),
    [](const auto& info) { return std::string(info.param.test); });

TEST(GroupTable, NacOnlyIsGivenMoreRoom) {
  const auto rows = groupAssignments("ANTI-ICE SYS", false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].widthAllowance[1], kNacOnlyWidthAllowance);
  EXPECT_EQ(rows[0].widthAllowance[2], kMemberWidthAllowance);
}

// ---- numeric rows -------------------------------------------------------------

struct NumericCase {
  const char* test;
  const char* name;
  double value;
  int rwyCond;
  bool metric;
  const char* text;
  bool grossWeight;
  std::optional<double> newValue;
};

void PrintTo(const NumericCase& c, std::ostream* os) { *os << c.test; }

class NumericTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericTest, ShowsTheValueAsTheCrewReadsIt) {
  const NumericCase& c = GetParam();
  const NumericRow row = numericRow(c.name, c.value, c.rwyCond, c.metric);
  EXPECT_EQ(row.text, QString(c.text));
  EXPECT_EQ(row.grossWeight, c.grossWeight);
  EXPECT_EQ(row.value, c.newValue);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, NumericTest,
    ::testing::Values(
        NumericCase{"BaroTwoPlaces", "Baro Pressure", 29.92, 0, false, "29.92", false, {}},
        NumericCase{"BaroOnePlaceWritesTwo", "Baro Pressure", 29.9, 0, false, "29.90", false, {}},
        NumericCase{"BaroWhole", "Baro Pressure", 30, 0, false, "30", false, {}},
        NumericCase{"OtherFractionKeepsThePoint", "Temp Correction", 12.04, 0, false, "12.", false, {}},
        // A condition whose 0 is a value shows it: an empty row is none given.
        NumericCase{"CalmWindShowsZero", "Headwind", 0, 0, false, "0", false, {}},
        NumericCase{"LevelRunwayShowsZero", "Runway Slope", 0, 0, false, "0", false, {}},
        NumericCase{"ZeroCelsiusShowsZero", "OAT Celsius", 0, 0, false, "0", false, {}},
        NumericCase{"SeaLevelShowsZero", "Pressure Altitude", 0, 0, false, "0", false, {}},
        NumericCase{"FieldElevationZeroShowsZero", "'field Elevation", 0, 0, false, "0", false, {}},
        // Elsewhere a whole 0 is none: no runway, no kept result, no weight.
        NumericCase{"NoRunwayLengthIsEmpty", "Runway Length", 0, 0, false, "", false, {}},
        NumericCase{"NoKeptResultIsEmpty", "AccelGoRef", 0, 0, false, "", false, {}},
        NumericCase{"NoWeightIsEmpty", "Gross Weight", 0, 0, false, "", true, {}},
        NumericCase{"FractionOfAnOatShown", "OAT Celsius", 30.4, 0, false, "30.4", false, {}},
        NumericCase{"NegativeSlopeShown", "Runway Slope", -1.2, 0, false, "-1.2", false, {}},
        NumericCase{"RcrDry", "RCR", 0, 0, false, "23", false, 23.0},
        NumericCase{"RcrWet", "RCR", 0, 1, false, "12", false, 12.0},
        NumericCase{"RcrCondition2", "RCR", 5, 2, false, "", false, 0.0},
        NumericCase{"RcrCondition3", "RCR", 0, 3, false, "", false, 0.0},
        NumericCase{"RcrIce", "RCR", 0, 4, false, "6", false, 6.0},
        NumericCase{"RcrCondition5", "RCR", 0, 5, false, "23", false, 23.0},
        NumericCase{"GrossWeightPounds", "Gross Weight", 16500, 0, false, "16500", true, {}},
        NumericCase{"GrossWeightKilograms", "Gross Weight", 22100, 0, true, "10000", true, {}},
        NumericCase{"OtherWeightKilograms", "Zero Fuel Weight", 15000, 0, true, "6787", false, {}},
        NumericCase{"FractionalWeightPounds", "Gross Weight", 16500.5, 0, false, "16500.5", false, {}},
        // Read back as kilograms by the computation, so shown in kilograms.
        NumericCase{"FractionalWeightKilograms", "Landing Weight", 22100.5, 0, true, "10000", false, {}},
        NumericCase{"GrossWeightIsCaseSensitive", "GROSS WEIGHT", 16500, 0, false, "16500", false, {}}),
    [](const auto& info) { return std::string(info.param.test); });

// In metric units a weight box offers kilograms and the computation reads it
// back as pounds: the crew who leaves the offered value computes with the
// weight the chart set holds, to within the kilogram the box rounds to.
TEST(NumericRow, MetricWeightOfferedIsReadBackAsItsPounds) {
  for (double pounds : {11000.0, 16500.0, 22100.0, 16500.5, 99999.0}) {
    const QString box = numericRow("Gross Weight", pounds, 0, true).text;
    const double readBack = Val(conditionText({"Gross Weight", box}, true));
    EXPECT_NEAR(readBack, pounds, kPoundsPerKilogramEntered / 2 + 0.5) << pounds << " lb shown as " << box.toStdString();
  }
  EXPECT_EQ(conditionText({"Gross Weight", numericRow("Gross Weight", 22100, 0, true).text}, true), "22100");
}

// ---- clicks ---------------------------------------------------------------------

TEST(ExclusiveClick, TicksOnlyTheClickedMember) {
  const ClickOutcome out = exclusiveClick(OptionGroup::AI, 1, false);
  EXPECT_EQ(out.selection, 1);
  EXPECT_EQ(out.ticked, (std::array<bool, 3>{false, true, false}));
}

TEST(ExclusiveClick, EightyPercentIsHeldAsSelectionOne) {
  const ClickOutcome out = exclusiveClick(OptionGroup::AP, 2, true);
  EXPECT_EQ(out.selection, 1);
  EXPECT_EQ(out.ticked, (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(exclusiveClick(OptionGroup::AA, 2, true).selection, 2);
}

// ---- weights typed with a thousands separator ---------------------------------

struct WeightCase {
  const char* test;
  const char* caption;
  const char* text;
  bool refused;
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.test; }

class WeightEntryTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightEntryTest, RefusesOnlyGroupedWeights) {
  const WeightCase& c = GetParam();
  const auto refusal = weightEntryRefusal(c.caption, c.text);
  EXPECT_EQ(refusal.has_value(), c.refused);
  if (refusal) {
    EXPECT_TRUE(refusal->contains(c.caption)) << refusal->toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, WeightEntryTest,
    ::testing::Values(WeightCase{"Grouped", "Gross Weight", "16,500", true},
                      WeightCase{"GroupedTwice", "Gross Weight", "1,234,567", true},
                      WeightCase{"GroupedWithBlanks", "Landing Weight", " 9,800 ", true},
                      WeightCase{"Plain", "Gross Weight", "16500", false},
                      WeightCase{"DecimalComma", "Gross Weight", "16,5", false},
                      WeightCase{"NotAWeight", "Baro Pressure", "29,920", false},
                      WeightCase{"Empty", "Gross Weight", "", false}),
    [](const auto& info) { return std::string(info.param.test); });

TEST(WeightEntry, MessageGivesTheNumberWithoutTheComma) {
  EXPECT_EQ(weightEntryRefusal("Gross Weight", "16,500").value(),
            "The Gross Weight \"16,500\" is written with a thousands separator. Enter it without the comma: 16500.");
}

// ---- weights below the aircraft's basic weight -------------------------------------

struct BasicWeightCase {
  const char* test;
  const char* caption;
  const char* text;
  double basicLb;
  bool metric;
  bool refused;
};

void PrintTo(const BasicWeightCase& c, std::ostream* os) { *os << c.test; }

class BelowBasicWeightTest : public ::testing::TestWithParam<BasicWeightCase> {};

TEST_P(BelowBasicWeightTest, RefusesWeightsTheAircraftCannotHave) {
  const BasicWeightCase& c = GetParam();
  EXPECT_EQ(weightBelowBasicRefusal(c.caption, c.text, c.basicLb, c.metric).has_value(), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BelowBasicWeightTest,
    ::testing::Values(BasicWeightCase{"DigitLeftOut", "Gross Weight", "1650", 11000, false, true},
                      BasicWeightCase{"JustBelow", "T/O Weight", "10999", 11000, false, true},
                      BasicWeightCase{"Zero", "Landing Weight", "0", 11000, false, true},
                      BasicWeightCase{"TheBasicWeight", "Gross Weight", "11000", 11000, false, false},
                      BasicWeightCase{"Heavier", "Gross Weight", "16500", 11000, false, false},
                      // 4977 kg read as 10999 lb; 4978 kg as 11001 lb.
                      BasicWeightCase{"KilogramsBelow", "Gross Weight", "4977", 11000, true, true},
                      BasicWeightCase{"KilogramsAbove", "Gross Weight", "4978", 11000, true, false},
                      BasicWeightCase{"PoundsOfAKilogramBox", "Gross Weight", "16500", 11000, true, false},
                      BasicWeightCase{"NoBasicWeightKnown", "Gross Weight", "1650", 0, false, false},
                      BasicWeightCase{"NotAWeight", "Pressure Altitude", "1200", 11000, false, false},
                      BasicWeightCase{"NoNumber", "Gross Weight", "", 11000, false, false}),
    [](const auto& info) { return std::string(info.param.test); });

TEST(BelowBasicWeight, MessageGivesTheBasicWeightInTheBoxsUnit) {
  EXPECT_EQ(weightBelowBasicRefusal("Gross Weight", " 1650 ", 11000, false).value(),
            "The Gross Weight \"1650\" is below the basic weight of this aircraft, 11000 Lbs. "
            "Enter the weight of this flight.");
  EXPECT_EQ(weightBelowBasicRefusal("Gross Weight", "747", 11000, true).value(),
            "The Gross Weight \"747\" is below the basic weight of this aircraft, 4978 KG. "
            "Enter the weight of this flight.");
}

// Before a computation both checks run, the separator first: "1,650" is
// read as 1.65, far below any basic weight, but the crew typed a comma and
// is told so.
TEST(WeightRefusal, SeparatorFirstThenBasicWeight) {
  EXPECT_EQ(weightRefusal("Gross Weight", "", 11000, false), missingEntryRefusal("Gross Weight", ""));
  EXPECT_EQ(weightRefusal("Gross Weight", "1,650", 11000, false), weightEntryRefusal("Gross Weight", "1,650"));
  EXPECT_EQ(weightRefusal("Gross Weight", "1650", 11000, false),
            weightBelowBasicRefusal("Gross Weight", "1650", 11000, false));
  EXPECT_FALSE(weightRefusal("Gross Weight", "16500", 11000, false).has_value());
  EXPECT_FALSE(weightRefusal("Baro Pressure", "29,920", 11000, false).has_value());
}

// A numeric row other than a weight: a number in its kind's range (a comma
// read as a point, as the computation reads it), or refused by the row's
// name. Weights and option rows are not this check's; an empty box is
// refused only for a temperature or an altitude, which nobody gave.
TEST(InputRowRefusal, ARowTakesANumberInItsKindsRange) {
  struct Case {
    const char* caption;
    const char* text;
    bool refused;
  };
  const Case cases[] = {
      {"OAT Fahrenheit", "140", false},       {"OAT Fahrenheit", "141", true},
      {"OAT Celsius", "-90", false},          {"OAT Celsius", "1,5", false},
      {"Runway Slope", "-25", false},         {"Runway Slope", "26", true},
      {"Obstacle Distance", "200000", false}, {"Obstacle Distance", "-1", true},
      {"Level Off Alt", "40001", true},       {"Head Wind", "-99", false},
      {"RCR", "23", false},                   {"RCR", "&H17", true},
      {"RCR", "1e3", true},                   {"Baro Pressure", "99999999999", true},
      {"Gross Weight", "abc", false},         {"ANTI-ICE SYS", "abc", false},
      // Empty: none given where no value stands in for it, a calm wind or a
      // level runway elsewhere.
      {"OAT Celsius", "  ", true},            {"OAT Fahrenheit", "", true},
      {"Pressure Altitude", "", true},        {"Density Altitude", "", true},
      {"'field Elevation", "", true},         {"DP OAT", "", true},
      {"Wind Component", "", false},          {"Runway Slope", " ", false},
      {"RCR", "", false},                     {"Runway Length", "", false},
      {"OAT Celsius", "0", false},            {"Pressure Altitude", "0", false},
  };
  for (const Case& c : cases) {
    const auto refusal = inputRowRefusal(c.caption, c.text);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.caption << " " << c.text;
    if (refusal) {
      EXPECT_TRUE(refusal->contains(QString::fromLatin1(c.caption))) << refusal->toStdString();
    }
  }
}

// A condition nobody gave (an empty row of a weight, a temperature or an
// altitude) is named as missing, with the words the crew is told; every
// other empty row is left to mean what it means (a calm wind, a level
// runway, the first choice of an option row).
TEST(MissingEntry, NamesTheConditionNobodyGave) {
  const QString said = "No Gross Weight was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant).";
  EXPECT_EQ(missingEntryRefusal("Gross Weight", ""), said);
  EXPECT_EQ(weightRefusal("Gross Weight", "   ", 11000, false), said);
  for (const char* caption : {"Landing Weight", "T/O Weight", "OAT Celsius", "OAT Fahrenheit", "Pressure Altitude",
                              "Density Altitude", "Altitude", "'field Alt", "'field Elevation", "DP OAT"}) {
    const auto refusal = missingEntryRefusal(caption, "");
    ASSERT_TRUE(refusal) << caption;
    EXPECT_TRUE(refusal->startsWith(QStringLiteral("No %1 was given.").arg(caption))) << refusal->toStdString();
    EXPECT_FALSE(missingEntryRefusal(caption, "0")) << caption;
  }
  for (const char* caption : {"Wind Component", "Runway Slope", "Runway Length", "RCR", "ANTI-ICE SYS", "Assumed Temp"})
    EXPECT_FALSE(missingEntryRefusal(caption, "")) << caption;
}

// The weight box's refusal gives the range it takes: from the basic weight
// (the lightest whole kilogram no lighter in kilograms) up to the station
// weights' highest; a number below it is the basic weight's refusal, which
// says why. With no basic weight known, a weight is still above 0.
TEST(WeightRange, TheRefusalGivesTheRangeTaken) {
  struct Case {
    const char* text;
    double basicLb;
    bool metric;
    const char* said;  // empty: taken, or left to the basic weight's refusal
  };
  const Case cases[] = {
      {"1650014000", 10450, false, "Gross Weight \"1650014000\" is out of range: enter a number from 10450 to 999999."},
      {"1000000", 10450, false, "Gross Weight \"1000000\" is out of range: enter a number from 10450 to 999999."},
      {"999999", 10450, false, ""},
      {"abc", 10450, false, "Gross Weight \"abc\" is not a number."},
      {"500000", 10450, true, "Gross Weight \"500000\" is out of range: enter a number from 4729 to 452488."},
      {"452488", 10450, true, ""},
      {"4729", 10450, true, ""},
      {"1650", 10450, false, ""},
      {"0", 0, false, "Gross Weight \"0\" is out of range: enter a number from 1 to 999999."},
      {"-5", 0, true, "Gross Weight \"-5\" is out of range: enter a number from 1 to 452488."},
  };
  for (const Case& c : cases) {
    const auto refusal = weightRangeRefusal("Gross Weight", c.text, c.metric, c.basicLb);
    EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(c.said)) << c.text;
  }
  EXPECT_EQ(weightRefusal("Gross Weight", "1650", 10450, false),
            weightBelowBasicRefusal("Gross Weight", "1650", 10450, false));
}

}  // namespace
}  // namespace xev
