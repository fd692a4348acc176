// What every number of a weight-and-balance definition must hold, slot by
// slot and column by column: the kind of each value, the reading of a
// decimal comma where the totals read one, the ranges, the values required
// of a named station, and a definition file holding a value out of range.
#include <gtest/gtest.h>

#include "platform/qstring_print.h"
#include "weightbalance/stationentry.h"
#include "weightbalance/wbdefinition.h"

namespace xev {
namespace {

// N202XT's definition, in the slots these cases touch.
StationTable demoTable() {
  StationTable t;
  auto set = [&](int slot, const char* name, const char* weight, const char* arm) {
    t.StaName[std::size_t(slot)] = name;
    t.StaWgt[std::size_t(slot)] = weight;
    t.StaArm[std::size_t(slot)] = arm;
  };
  set(1, "Season Start MM/DD", "04/15", "10/15");
  set(2, "Male Passenger", "200", "205");
  set(3, "Female Passenger", "179", "184");
  set(4, "Child", "82", "87");
  set(5, "Zero Fuel CG Only", "N", "N");
  set(6, "Pilot", "190", "96.0");
  set(8, "Flight Attendant", "", "112.0");
  set(11, "Wing Tanks", "", "236.0");
  set(15, "Taxi Fuel", "150", "");
  set(17, "Aft Cargo", "", "668.0");
  set(21, "Basic Operating Weight", "8200", "251.6");
  set(22, "Max Takeoff Weight", "14500", "");
  set(26, "Dry Runway", "Ice Off", "");
  set(32, "LEMAC", "", "226.0");
  set(33, "MAC", "", "70.5");
  set(36, "Engines", "2", "");
  return t;
}

struct ValueCase {
  const char* name;
  int slot;
  StationColumn column;
  QString text;
  QString problem;  // empty: the value can be used
};

class StationValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(StationValues, AreUsableOrNamedWithTheirRange) {
  const ValueCase& c = GetParam();
  StationTable t = demoTable();
  (c.column == StationColumn::Weight ? t.StaWgt : t.StaArm)[std::size_t(c.slot)] = c.text;
  EXPECT_EQ(stationValueProblem(t, c.slot, c.column).value_or(QString()), c.problem);
}

const StationColumn W = StationColumn::Weight, A = StationColumn::Arm;
INSTANTIATE_TEST_SUITE_P(
    Slots, StationValues,
    ::testing::Values(
        ValueCase{"ArmWithDecimalComma", 6, A, "96,5", ""},
        ValueCase{"ArmOfLetters", 6, A, "abc", "Pilot arm \"abc\" is not a number: enter a number from 1 to 3000."},
        ValueCase{"ArmEmptyOfANamedStation", 6, A, "", "Pilot arm is empty: enter a number from 1 to 3000."},
        ValueCase{"ArmEmptyOfAnUnnamedStation", 9, A, "", ""},
        ValueCase{"ArmOfAnUnnamedStationStillANumber", 9, A, "x",
                  "Station 9 arm \"x\" is not a number: enter a number from 1 to 3000."},
        ValueCase{"ArmZero", 21, A, "0",
                  "Basic Operating Weight arm \"0\" is out of range: enter a number from 1 to 3000."},
        ValueCase{"BasicWeightArmEmpty", 21, A, "",
                  "Basic Operating Weight arm is empty: enter a number from 1 to 3000."},
        ValueCase{"ArmBeyondADouble", 17, A, "1e400",
                  "Aft Cargo arm \"1e400\" is not a number: enter a number from 1 to 3000."},
        ValueCase{"TankArmMomentTable", 11, A, "MN", ""},
        ValueCase{"TankArmMomentTableLowerCase", 11, A, "mn", ""},
        ValueCase{"TankArmMomentTableWithABlank", 11, A, " MN",
                  "Wing Tanks arm \" MN\" is not a number: enter a number from 1 to 3000."},
        ValueCase{"StandardWeightWinter", 2, A, "210", ""},
        ValueCase{"StandardWeightDecimalComma", 2, A, "1,5",
                  "Male Passenger winter weight \"1,5\" is not a number: enter a number from 20 to 500."},
        ValueCase{"StandardWeightSummerTooHeavy", 3, W, "99999999999",
                  "Female Passenger summer weight \"99999999999\" is out of range: enter a number from 20 to 500."},
        ValueCase{"StandardWeightEmpty", 4, A, "", "Child winter weight is empty: enter a number from 20 to 500."},
        ValueCase{"SeasonStartIsText", 1, W, "05/01", ""},
        ValueCase{"ZeroFuelFlagIsText", 5, A, "Y", ""},
        ValueCase{"IceCaptionIsText", 26, W, "Ice Off (TKS)", ""},
        ValueCase{"PoundsEmptyIsNone", 8, W, "", ""},
        ValueCase{"PoundsOnTheirWay", 6, W, "-", ""},
        ValueCase{"PoundsWithAComma", 22, W, "14,500",
                  "Max Takeoff Weight \"14,500\" is not a number: enter a number from -999999 to 999999."},
        ValueCase{"PoundsTooMany", 15, W, "1000000",
                  "Taxi Fuel weight \"1000000\" is out of range: enter a number from -999999 to 999999."},
        ValueCase{"Lemac", 32, A, "abc", "LEMAC \"abc\" is not a number: enter a number from 1 to 3000."},
        ValueCase{"MacTooLong", 33, A, "5000", "MAC length \"5000\" is out of range: enter a number from 1 to 1000."},
        ValueCase{"EnginesWhole", 36, W, "3", ""},
        ValueCase{"EnginesHalf", 36, W, "2.5",
                  "Number of engines \"2.5\" is not a whole number: enter a whole number from 1 to 4."},
        ValueCase{"EnginesTooMany", 36, W, "9",
                  "Number of engines \"9\" is out of range: enter a whole number from 1 to 4."},
        ValueCase{"AircraftValueIsText", 37, W, "12.5 kt", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StationTableEntries, TheFirstValueOutOfRangeIsNamedWithItsPages) {
  StationTable t = demoTable();
  EXPECT_FALSE(stationTableEntryProblem(t).has_value());
  t.StaArm[33] = "0";
  t.StaArm[6] = "abc";
  EXPECT_EQ(stationTableEntryProblem(t).value_or(QString()),
            "Pilot arm \"abc\" is not a number: enter a number from 1 to 3000 (Defaults pages)");
  t.StaArm[6] = "96";
  EXPECT_EQ(stationTableEntryProblem(t).value_or(QString()),
            "MAC length \"0\" is out of range: enter a number from 1 to 1000 (Setup pages)");
}

// A definition file holding an arm the set-up pages refuse is damaged: it
// is named, and no weight or CG is computed from it.
TEST(StationTableEntries, ADefinitionHoldingAValueOutOfRangeCannotBeUsed) {
  StationTable t = demoTable();
  EXPECT_FALSE(definitionTableProblem("XEV_AC_N202XT.qtz", t).has_value());
  t.StaWgt[2] = "1e400";
  EXPECT_EQ(definitionTableProblem("XEV_AC_N202XT.qtz", t).value_or(QString()),
            "The weight and balance definition XEV_AC_N202XT.qtz is damaged: Male Passenger summer weight \"1e400\" "
            "is not a number: enter a number from 20 to 500 (Defaults pages). No weight or CG is computed from it; "
            "its set-up pages can mend it.");
  EXPECT_TRUE(definitionEntryProblem(t).value_or(QString()).startsWith(
      "No weight or CG is computed from the weight and balance definition as set up: Male Passenger summer weight"));
}

}  // namespace
}  // namespace xev
