// The environment step's arithmetic alone: departure height and field
// elevation (default height, heights above the field, metric entries), the
// wind, runway and temperature values, and the entries refused because
// their values cannot hold them.
#include <gtest/gtest.h>

#include "performance/inputs/weatherentries.h"
#include "platform/qstring_print.h"

namespace xev {
namespace {

// ---- departure height and field elevation ----------------------------------------

struct HeightCase {
  // Gives the test its suffix through the name generator closing the instantiation, and PrintTo
  // prints it, so each name must be a valid gtest test name: letters, digits and underscores only.
  const char* name;
  HeightEntries in;
  int DPTop;
  int FieldElev;
  // The text the DPtop box is expected to show once the height was worked out, in the entry's own
  // units (the metric case expects "500", in metres). nullopt where a typed altitude stands, where
  // no height is worked out, and in the obstacle case.
  std::optional<QString> DPtopShows;
};

// Makes gtest print a failing case by its name alone, instead of the raw bytes of the struct.
void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }

// HeightEntries is filled in the order used across this file: slope, field elevation, obstacle
// height, up-to altitude, required gradient, the flag the obstacle cases set, metric units. Slope
// and obstacle height stay empty here.
HeightEntries procedure(const char* gradient, const char* top, const char* elevation, int metric = 0) {
  return {"", elevation, "", top, gradient, false, metric};
}

class HeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(HeightTest, GivesHeightElevationAndBoxText) {
  const HeightCase& c = GetParam();
  const HeightValues v = departureHeights(c.in);
  // gtest evaluates the streamed message only when the assertion fails, that is only when refusal
  // holds a value, so the dereference never meets an empty optional.
  ASSERT_FALSE(v.refusal) << v.refusal->message.toStdString();
  EXPECT_EQ(v.DPTop, c.DPTop);
  EXPECT_EQ(v.FieldElev, c.FieldElev);
  EXPECT_EQ(v.DPtopShows, c.DPtopShows);
}

// Traced expectations. A gradient with no top gives 1500 ft. A top at or below the field counts as
// a height above it, so the 2000 ft field gives 2000+1500 = 3500 and an 800 ft top over an 800 ft
// field gives 1600. The metric field of 300 m is 984 ft. A 200 m top over it is 500 m, which is
// 1640 ft. 2500.5 rounds half to even, giving 2500.
INSTANTIATE_TEST_SUITE_P(
    ShowMain, HeightTest,
    ::testing::Values(
        HeightCase{"DefaultHeight", procedure("2.5", "", "1000"), 1500, 1000, "1500"},
        HeightCase{"DefaultHeightAboveHigherField", procedure("2.5", "", "2000"), 3500, 2000, "3500"},
        HeightCase{"EqualCountsAsAboveTheField", procedure("0", "800", "800"), 1600, 800, "1600"},
        HeightCase{"AltitudeAboveTheField", procedure("2.5", "5000", "1000"), 5000, 1000, std::nullopt},
        HeightCase{"NoGradientNoHeight", procedure("", "", "1000"), 0, 1000, std::nullopt},
        HeightCase{"CommaGradientAsksForAHeightToo", procedure("0,5", "", "1000"), 1500, 1000, "1500"},
        HeightCase{"MetricElevation", procedure("", "", "300", 1), 0, 984, std::nullopt},
        HeightCase{"MetricAltitude", procedure("", "500", "300", 1), 1640, 984, std::nullopt},
        HeightCase{"MetricHeightAboveTheField", procedure("", "200", "300", 1), 1640, 984, "500"},
        HeightCase{"ObstacleHeightIsAboveTheField", {"", "1000", "200", "12000", "4.1", true, 0}, 1200, 1000,
                   std::nullopt},
        HeightCase{"HalfFootRoundsToEven", procedure("", "2500.5", "0"), 2500, 0, std::nullopt}),
    [](const ::testing::TestParamInfo<HeightCase>& i) { return std::string(i.param.name); });

TEST(RunwaySlope, DecimalCommaAndTextWithoutNumber) {
  // A decimal comma reads like a point. Text with no number, such as "NA", gives slope 0 rather
  // than a refusal.
  EXPECT_FLOAT_EQ(departureHeights({"-1,5", "", "", "", "", false, 0}).RwySlope, -1.5f);
  EXPECT_FLOAT_EQ(departureHeights({"NA", "", "", "", "", false, 0}).RwySlope, 0.0f);
}

// ---- entries refused ----------------------------------------------------------------

struct RefusalCase {
  const char* name;
  HeightEntries heights;
  WeatherEntries weather;
  const char* box;
  const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The boxes of a field at 15 C, with `field` holding `text`.
WeatherEntries weather(const char* field, const char* text, int metric = 0) {
  WeatherEntries w;
  w.MetricUnits = metric;
  // Preset because an empty OAT is itself refused, which would mask the one box each case sets. A
  // name matching no branch leaves every other box default.
  w.OAT = "15";
  const QString f = QString::fromLatin1(field);
  if (f == "RLength") w.RLength = text;
  if (f == "RNumber") w.RNumber = text;
  if (f == "WindSpeed") w.WindSpeed = text;
  if (f == "WindDirection") w.WindDirection = text;
  if (f == "OAT") w.OAT = text;
  if (f == "DP") w.DP = text;
  if (f == "RequiredGradient") w.RequiredGradient = text;
  return w;
}

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, NamesTheEntry) {
  const RefusalCase& c = GetParam();
  // Heights are checked first, and the weather only when they pass. The height cases pass an empty
  // WeatherEntries, whose empty OAT would also be refused, so each of those cases must be refused
  // by departureHeights.
  std::optional<EntryRefusal> refusal = departureHeights(c.heights).refusal;
  if (!refusal) refusal = weatherValues(c.weather).refusal;
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->box, c.box);
  EXPECT_EQ(refusal->message, c.message);
}

// Elevation is typed as "0" because an empty elevation is refused; this keeps the weather cases
// past the height step.
const HeightEntries kFine = procedure("", "", "0");

// 1e39 is beyond a float's largest value, so it is unusable as a slope, OAT or dew point. 1e400 is
// beyond a double. A 20000 ft top over a 20000 ft field is a height above it, so 20000+20000 =
// 40000 exceeds 32767. 10000 m is about 32808 ft, and 12000 m is about 39370 ft.
INSTANTIATE_TEST_SUITE_P(
    ShowMain, RefusalTest,
    ::testing::Values(
        RefusalCase{"Elevation40000", procedure("", "", "40000"), {}, "Elevation",
                    "Field Elevation \"40000\" is out of range: enter a whole number from -32768 to 32767."},
        RefusalCase{"Altitude40000", procedure("", "40000", "0"), {}, "DPtop",
                    "Up to Altitude \"40000\" is out of range: enter a number from 0 to 32767."},
        RefusalCase{"ObstacleHeight40000", {"", "0", "40000", "1000", "", true, 0}, {}, "FtNMGradient",
                    "Obstacle Height \"40000\" is out of range: enter a number from 0 to 32767."},
        RefusalCase{"HeightAboveHighField", procedure("", "20000", "20000"), {}, "DPtop",
                    "Up to Altitude \"20000\" plus the field elevation is out of range (at most 32767 ft)."},
        RefusalCase{"MetricElevation", procedure("", "", "10000", 1), {}, "Elevation",
                    "Field Elevation \"10000\" is out of range once converted to feet (at most 32767 ft)."},
        RefusalCase{"MetricAltitude", procedure("", "12000", "0", 1), {}, "DPtop",
                    "Up to Altitude \"12000\" is out of range once converted to feet (at most 32767 ft)."},
        RefusalCase{"SlopeBeyondSingle", {"1e39", "", "", "", "", false, 0}, {}, "Slope",
                    "Runway Slope \"1e39\" is not a usable number."},
        RefusalCase{"GradientBeyondDouble", procedure("1e400", "", ""), {}, "RequiredGradient",
                    "Required Gradient \"1e400\" is not a usable number."},
        RefusalCase{"RunwayLength40000", kFine, weather("RLength", "40000"), "RLength",
                    "Runway Length \"40000\" is out of range: enter a number from 0 to 32767."},
        RefusalCase{"MetricRunwayLength", kFine, weather("RLength", "10000", 1), "RLength",
                    "Runway Length \"10000\" is out of range: enter a number from 0 to 9990."},
        RefusalCase{"RunwayNumber", kFine, weather("RNumber", "40000"), "RNumber",
                    "Runway Number \"40000\" is out of range: enter a number from 0 to 36."},
        RefusalCase{"WindSpeed", kFine, weather("WindSpeed", "-40000"), "WindSpeed",
                    "Wind Speed \"-40000\" is out of range: enter a number from 0 to 99."},
        RefusalCase{"WindDirection", kFine, weather("WindDirection", "32767.5"), "WindDirection",
                    "Wind Direction \"32767.5\" is out of range: enter a number from 0 to 360."},
        RefusalCase{"OatBeyondSingle", kFine, weather("OAT", "1e39"), "OAT", "OAT \"1e39\" is not a usable number."},
        RefusalCase{"DewPointBeyondSingle", kFine, weather("DP", "-1e39"), "DP",
                    "Dew Point \"-1e39\" is not a usable number."},
        // Nobody gave these: a sea-level field and 0 C are typed as 0.
        RefusalCase{"NoElevation", procedure("", "", ""), {}, "Elevation",
                    "No Field Elevation was given. Enter it: an empty box is never read as 0 (type 0 where 0 "
                    "is meant)."},
        RefusalCase{"BlankElevation", procedure("", "", "   ", 1), {}, "Elevation",
                    "No Field Elevation was given. Enter it: an empty box is never read as 0 (type 0 where 0 "
                    "is meant)."},
        RefusalCase{"NoOat", kFine, weather("OAT", ""), "OAT",
                    "No OAT was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant)."},
        RefusalCase{"BlankOatInFahrenheit", kFine, [] {
                      // Blank text in Fahrenheit is still refused as none given. It is not
                      // converted as if it were 0 °F.
                      WeatherEntries w = weather("OAT", " ");
                      w.fahrenheit = true;
                      return w;
                    }(), "OAT",
                    "No OAT was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant)."}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

// ---- the ranges a crew means ------------------------------------------------------

struct CrewRangeCase {
  const char* name;
  WeatherEntries in;
  // The first character being '\0' marks an accepted case, checked with !*c.box in the test body.
  const char* box;      // empty: accepted
  QString message;
  // Left null in refused cases. It is called only when box is empty, so every accepted case must
  // set it.
  int (*value)(const WeatherValues&) = nullptr;  // the value taken, when accepted
  int expected = 0;
};

void PrintTo(const CrewRangeCase& c, std::ostream* os) { *os << c.name; }

WeatherEntries temperatures(const char* oat, const char* dp, bool fahrenheit = false) {
  WeatherEntries w;
  w.OAT = oat;
  w.DP = dp;
  w.fahrenheit = fahrenheit;
  return w;
}

int lengthOf(const WeatherValues& v) { return v.RwyLength; }
int numberOf(const WeatherValues& v) { return v.RwyNumber; }
int directionOf(const WeatherValues& v) { return v.WindDir; }
int speedOf(const WeatherValues& v) { return v.WindSpd; }
// int() truncates toward zero. The expected values here are whole degrees, so that loses nothing.
int dewPointOf(const WeatherValues& v) { return int(v.DewPointC); }
int oatOf(const WeatherValues& v) { return int(v.OATC); }

class CrewRange : public ::testing::TestWithParam<CrewRangeCase> {};

TEST_P(CrewRange, TakesWhatACrewMeansAndNamesTheRest) {
  const CrewRangeCase& c = GetParam();
  const WeatherValues v = weatherValues(c.in);
  // Accepted cases check the value taken and return early. Refused ones check only the box and the
  // message.
  if (!*c.box) {
    ASSERT_FALSE(v.refusal) << v.refusal->message.toStdString();
    EXPECT_EQ(c.value(v), c.expected);
    return;
  }
  ASSERT_TRUE(v.refusal);
  EXPECT_EQ(v.refusal->box, c.box);
  EXPECT_EQ(v.refusal->message, c.message);
}

// Ranges taken as expected. Length runs 0 to 32767 ft and 0 to 9990 m. Runway number runs 0 to 36,
// wind direction 0 to 360 and wind speed 0 to 99. A dew point equal to the OAT passes, and one
// above it is refused. 32 °F is 0 °C. An empty dew point gives 0 even beside an OAT of -10.
INSTANTIATE_TEST_SUITE_P(
    ShowMain, CrewRange,
    ::testing::Values(
        CrewRangeCase{"NegativeRunwayLength", weather("RLength", "-100"), "RLength",
                      "Runway Length \"-100\" is out of range: enter a number from 0 to 32767."},
        CrewRangeCase{"NoRunwayLength", weather("RLength", "0"), "", {}, lengthOf, 0},
        CrewRangeCase{"MetricLengthAtItsEnd", weather("RLength", "9990", 1), "", {}, lengthOf, 9990},
        CrewRangeCase{"MetricLengthPastItsEnd", weather("RLength", "9991", 1), "RLength",
                      "Runway Length \"9991\" is out of range: enter a number from 0 to 9990."},
        CrewRangeCase{"NegativeRunwayNumber", weather("RNumber", "-3"), "RNumber",
                      "Runway Number \"-3\" is out of range: enter a number from 0 to 36."},
        CrewRangeCase{"RunwayNumber37", weather("RNumber", "37"), "RNumber",
                      "Runway Number \"37\" is out of range: enter a number from 0 to 36."},
        CrewRangeCase{"RunwayNumber99", weather("RNumber", "99"), "RNumber",
                      "Runway Number \"99\" is out of range: enter a number from 0 to 36."},
        CrewRangeCase{"RunwayNumber36", weather("RNumber", "36"), "", {}, numberOf, 36},
        CrewRangeCase{"NoRunwayNumber", weather("RNumber", "0"), "", {}, numberOf, 0},
        CrewRangeCase{"WindFrom400", weather("WindDirection", "400"), "WindDirection",
                      "Wind Direction \"400\" is out of range: enter a number from 0 to 360."},
        CrewRangeCase{"WindFromMinus90", weather("WindDirection", "-90"), "WindDirection",
                      "Wind Direction \"-90\" is out of range: enter a number from 0 to 360."},
        CrewRangeCase{"WindFrom360", weather("WindDirection", "360"), "", {}, directionOf, 360},
        CrewRangeCase{"NegativeWindSpeed", weather("WindSpeed", "-20"), "WindSpeed",
                      "Wind Speed \"-20\" is out of range: enter a number from 0 to 99."},
        CrewRangeCase{"WindSpeed30000", weather("WindSpeed", "30000"), "WindSpeed",
                      "Wind Speed \"30000\" is out of range: enter a number from 0 to 99."},
        CrewRangeCase{"WindSpeed99", weather("WindSpeed", "99"), "", {}, speedOf, 99},
        CrewRangeCase{"DewPointAboveTheOat", temperatures("15", "20"), "DP",
                      "Dew Point \"20\" is above the OAT \"15\": the dew point cannot be above the air "
                      "temperature. Check both."},
        CrewRangeCase{"DewPointAboveTheOatInFahrenheit", temperatures("59", "60", true), "DP",
                      "Dew Point \"60\" is above the OAT \"59\": the dew point cannot be above the air "
                      "temperature. Check both."},
        // An empty OAT is none given, whatever the dew point says.
        CrewRangeCase{"DewPointBesideAnEmptyOat", temperatures("", "5"), "OAT",
                      "No OAT was given. Enter it: an empty box is never read as 0 (type 0 where 0 is meant)."},
        CrewRangeCase{"ZeroCelsiusTyped", temperatures("0", "-2"), "", {}, oatOf, 0},
        CrewRangeCase{"FreezingTypedInFahrenheit", temperatures("32", "", true), "", {}, oatOf, 0},
        CrewRangeCase{"DewPointAtTheOat", temperatures("15", "15"), "", {}, dewPointOf, 15},
        // An empty dew point box names no dew point: a winter OAT is taken.
        CrewRangeCase{"EmptyDewPointBelowFreezing", temperatures("-10", ""), "", {}, dewPointOf, 0}),
    [](const ::testing::TestParamInfo<CrewRangeCase>& i) { return std::string(i.param.name); });

// Each entry sits at its upper bound or uses a decimal comma ("2,5" is read as 2.5), and none may
// be refused.
TEST(WeatherValues, LargestValuesStillFit) {
  WeatherEntries w;
  w.OAT = "15";
  w.RLength = "32767";
  w.WindDirection = "360";
  w.RequiredGradient = "2,5";
  const WeatherValues v = weatherValues(w);
  ASSERT_FALSE(v.refusal);
  EXPECT_EQ(v.RwyLength, 32767);
  EXPECT_EQ(v.WindDir, 360);
  EXPECT_FLOAT_EQ(v.ReqGradient, 2.5f);
  // 9990 m is about 32775.6 ft, yet the expected top is 32767 with no refusal. The metric altitude
  // of 12000 m above is refused.
  const HeightValues h = departureHeights(procedure("", "9990", "0", 1));
  ASSERT_FALSE(h.refusal);
  EXPECT_EQ(h.DPTop, 32767);
}

// The same texts are read first in Fahrenheit (59 °F is 15 °C, 32 °F is 0 °C) and then as Celsius
// unchanged. TempUnit is -1 in Fahrenheit and 0 in Celsius.
TEST(WeatherValues, TemperaturesInFahrenheitOrCelsius) {
  WeatherEntries w;
  w.OAT = "59";
  w.DP = "32";
  w.fahrenheit = true;
  WeatherValues v = weatherValues(w);
  EXPECT_EQ(v.TempUnit, -1);
  EXPECT_FLOAT_EQ(v.OATC, 15);
  EXPECT_FLOAT_EQ(v.DewPointC, 0);
  w.fahrenheit = false;
  v = weatherValues(w);
  EXPECT_EQ(v.TempUnit, 0);
  EXPECT_FLOAT_EQ(v.OATC, 59);
  EXPECT_FLOAT_EQ(v.DewPointC, 32);
}

// "9999" in the barometric box is expected to set the maintenance flag and
// kMaintenanceAltimeterInHg. The OAT of 1e39 would otherwise be refused, so no refusal proves the
// step ended before reading temperatures.
TEST(WeatherValues, MaintenanceSettingStopsBeforeTheTemperatures) {
  WeatherEntries w;
  w.Barometric = "9999";
  w.OAT = "1e39";  // never read
  const WeatherValues v = weatherValues(w);
  EXPECT_TRUE(v.altimeter.maintenance);
  EXPECT_FALSE(v.refusal);
  EXPECT_FLOAT_EQ(v.altimeter.inHg, kMaintenanceAltimeterInHg);
}

TEST(FieldAtmosphere, ATemperatureBelowAbsoluteZeroIsRefused) {
  // -300 °C lies below absolute zero, -273.15 °C, and the refusal names the OAT box.
  const AtmosphereOutcome bad = fieldAtmosphere({29.92f, 0, -300, -300, false});
  ASSERT_TRUE(bad.refusal);
  EXPECT_EQ(bad.refusal->box, "OAT");
  const AtmosphereOutcome standard = fieldAtmosphere({29.92f, 0, 15, -40, false});
  EXPECT_FALSE(standard.refusal);
  // The standard case is only expected to land within 1 of -7.
  EXPECT_NEAR(standard.result.pressAlt, -7, 1);
}

}  // namespace
}  // namespace xev
