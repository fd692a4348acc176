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
  set(23, "Max Zero Fuel Weight", "12000", "");
  set(24, "Max Ramp Weight", "14700", "");
  set(25, "Max Landing Weight", "14000", "");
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
        ValueCase{"PoundsWithAComma", 17, W, "14,500",
                  "Aft Cargo weight \"14,500\" is not a number: enter a number from -999999 to 999999."},
        ValueCase{"PoundsTooMany", 11, W, "1000000",
                  "Wing Tanks weight \"1000000\" is out of range: enter a number from -999999 to 999999."},
        // The aircraft's own weights: above 0, no maximum below the basic weight.
        ValueCase{"BasicWeightSmallest", 21, W, "0.1", ""},
        ValueCase{"BasicWeightLargest", 21, W, "999999", ""},
        ValueCase{"BasicWeightZero", 21, W, "0",
                  "Basic Operating Weight \"0\" is out of range: enter a number above 0, up to 999999."},
        ValueCase{"BasicWeightNegative", 21, W, "-5",
                  "Basic Operating Weight \"-5\" is out of range: enter a number above 0, up to 999999."},
        ValueCase{"BasicWeightEmpty", 21, W, "",
                  "Basic Operating Weight is empty: enter a number above 0, up to 999999."},
        ValueCase{"BasicWeightOnItsWay", 21, W, "-",
                  "Basic Operating Weight \"-\" is not a number: enter a number above 0, up to 999999."},
        ValueCase{"BasicWeightBeyond", 21, W, "1000000",
                  "Basic Operating Weight \"1000000\" is out of range: enter a number above 0, up to 999999."},
        ValueCase{"MaxTakeoffAtTheBasicWeight", 22, W, "8200", ""},
        ValueCase{"MaxTakeoffBelowTheBasicWeight", 22, W, "8199.5",
                  "Max Takeoff Weight \"8199.5\" is below the basic weight (8200 lb): enter a number from 8200 to "
                  "999999."},
        ValueCase{"MaxTakeoffWithAComma", 22, W, "14,500",
                  "Max Takeoff Weight \"14,500\" is not a number: enter a number above 0, up to 999999."},
        ValueCase{"MaxZeroFuelLargest", 23, W, "999999", ""},
        ValueCase{"MaxZeroFuelBeyond", 23, W, "1000000",
                  "Max Zero Fuel Weight \"1000000\" is out of range: enter a number above 0, up to 999999."},
        ValueCase{"MaxRampEmpty", 24, W, "", "Max Ramp Weight is empty: enter a number above 0, up to 999999."},
        ValueCase{"MaxLandingZero", 25, W, "0",
                  "Max Landing Weight \"0\" is out of range: enter a number above 0, up to 999999."},
        ValueCase{"MaxLandingMinusOne", 25, W, "-1",
                  "Max Landing Weight \"-1\" is out of range: enter a number above 0, up to 999999."},
        // The taxi fuel: none or more.
        ValueCase{"TaxiFuelNone", 15, W, "0", ""},
        ValueCase{"TaxiFuelLargest", 15, W, "999999", ""},
        ValueCase{"TaxiFuelNegative", 15, W, "-5",
                  "Taxi Fuel weight \"-5\" is out of range: enter a number from 0 to 999999."},
        ValueCase{"TaxiFuelEmpty", 15, W, "", "Taxi Fuel weight is empty: enter a number from 0 to 999999."},
        ValueCase{"TaxiFuelBeyond", 15, W, "1000000",
                  "Taxi Fuel weight \"1000000\" is out of range: enter a number from 0 to 999999."},
        // The season starts: a month and a day.
        ValueCase{"SummerStartLastDay", 1, W, "12/31", ""},
        ValueCase{"WinterStartLeapDay", 1, A, "02/29", ""},
        ValueCase{"SummerStartNoMonth", 1, W, "13/45",
                  "Summer season start \"13/45\" is not a date: enter the month and day as MM/DD, from 01/01 to "
                  "12/31."},
        ValueCase{"WinterStartNoDay", 1, A, "04/31",
                  "Winter season start \"04/31\" is not a date: enter the month and day as MM/DD, from 01/01 to "
                  "12/31."},
        ValueCase{"SummerStartOneDigitMonth", 1, W, "4/15",
                  "Summer season start \"4/15\" is not a date: enter the month and day as MM/DD, from 01/01 to "
                  "12/31."},
        ValueCase{"WinterStartLetters", 1, A, "abc",
                  "Winter season start \"abc\" is not a date: enter the month and day as MM/DD, from 01/01 to "
                  "12/31."},
        ValueCase{"SummerStartEmpty", 1, W, "",
                  "Summer season start is empty: enter the month and day as MM/DD, from 01/01 to 12/31."},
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

// A maximum is compared with the basic weight only while that is one; an
// unnamed row's weights may stay empty, and the aircraft's weights of a row
// nobody named are not required.
TEST(StationTableEntries, AMaximumIsComparedWithABasicWeightThatIsOne) {
  StationTable t = demoTable();
  t.StaWgt[21] = "abc";
  EXPECT_FALSE(stationValueProblem(t, 22, StationColumn::Weight).has_value());
  t.StaWgt[21] = "15000";  // raised past every maximum but none named with it
  EXPECT_EQ(stationValueProblem(t, 22, StationColumn::Weight).value_or(QString()),
            "Max Takeoff Weight \"14500\" is below the basic weight (15000 lb): enter a number from 15000 to 999999.");
  EXPECT_EQ(stationTableEntryProblem(t).value_or(QString()),
            "Max Takeoff Weight \"14500\" is below the basic weight (15000 lb): enter a number from 15000 to 999999 "
            "(Setup pages)");
  t = demoTable();
  t.StaName[24].clear();
  t.StaWgt[24].clear();
  t.StaName[15].clear();
  t.StaWgt[15].clear();
  EXPECT_FALSE(stationTableEntryProblem(t).has_value());
  t.StaWgt[24] = "-1";  // a row without a name still holds no negative maximum
  EXPECT_EQ(stationTableEntryProblem(t).value_or(QString()),
            "The weight \"-1\" is out of range: enter a number above 0, up to 999999 (Setup pages)");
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
