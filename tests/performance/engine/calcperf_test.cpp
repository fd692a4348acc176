// Full computations on the demo XJ100, from the crew's entries to the lines
// of the results grid, checked against the demo charts' generating formulas:
// a takeoff with its maximum-weight and balanced-field-length searches and
// the takeoff path, a landing, both in feet and pounds and in metres and
// kilograms; and the texts of rows that cannot be computed.
//
// Tolerances: the charts interpolate linearly between digitised curves
// 1500 lb, 2000 ft and 10 degrees apart; their error stays below 1 % of a
// distance, half a knot of a speed and 0.1 % of a gradient. A searched weight
// lies at most 100 lb below the weight at which the chart itself meets the
// limit, which differs from the formulas' by that 1 % over the distance's
// slope in weight (about 0.35 ft per lb): 150 lb either side is allowed.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "demotakeoff.h"
#include "performance/engine/resultlines.h"
#include "platform/qstring_print.h"

using namespace xev;
using enginetest::DemoComputation;
using enginetest::formulaValue;
using enginetest::formulaWeightAt;

namespace {

constexpr double kDistanceShare = 0.01;
constexpr double kSpeedKt = 0.6;
constexpr double kGradientPct = 0.05;
constexpr double kCurveRounding = 0.05;  // curve values kept to one decimal
constexpr double kSearchSlackLb = 150;
constexpr double kResolutionLb = 100;

struct Expect {
  DemoComputation& c;
  bool metric = false;

  const ResultLine& line(const char* name) const {
    const int i = c.lineOf(name);
    EXPECT_GE(i, 0) << name;
    static const ResultLine none;
    return i >= 0 ? c.lines[std::size_t(i)] : none;
  }
  bool red(const char* name) const {
    return isLimitingLine(line(name), c.perf.search.WeightLimit, c.perf.env.RwyLength, metric);
  }
  // Shown value in the units of the chart (feet, pounds).
  double shown(const char* name) const {
    const double v = Val(line(name).value);
    const QString u = line(name).unit;
    return u == "M" ? v * 3.28 : u == "KG" ? v * 2.21 : v;
  }
  void distance(const char* name, double expected) const {
    EXPECT_EQ(line(name).unit, metric ? "M" : "FT") << name;
    // A metric value is shown to the whole metre (3.28 ft).
    EXPECT_NEAR(shown(name), expected, expected * kDistanceShare + (metric ? 3.3 : 0.5)) << name;
  }
  void weight(const char* name, double limit) const {
    EXPECT_EQ(line(name).unit, metric ? "KG" : "Lbs") << name;
    const double w = shown(name);
    EXPECT_LE(w, limit + kSearchSlackLb + (metric ? 2.21 : 0)) << name;
    EXPECT_GE(w, limit - kResolutionLb - kSearchSlackLb) << name;
  }
};

class DemoTakeoff : public ::testing::TestWithParam<bool> {};

TEST_P(DemoTakeoff, RowsValuesUnitsAndLimits) {
  const bool metric = GetParam();
  DemoComputation c = enginetest::demoTakeoff();
  c.in.MetricUnits = metric ? 1 : 0;
  if (metric) c.typed["Gross Weight"] = Format(16500 / 2.21, "0");  // 7466 kg
  c.buildInputs();
  const CalcPerfOutcome out = c.compute();
  ASSERT_TRUE(out.recomputed);
  EXPECT_EQ(out.failedRows, 0);
  EXPECT_EQ(c.perf.rows.ResultsValid, 1);

  // The takeoff path: a procedure top 1500 ft above the field at 2.5 %
  // net, read on the distant-obstacle chart, which asks for more.
  const Single required = c.perf.env.ReqGradient;
  const double obsHgt = 1500 - 1500 / ((2.5 + 0.8) * 6076 / 100) * 48;
  const double obsDist = (obsHgt + 35 - 70) / 2.5 * 100;
  EXPECT_NEAR(required, formulaValue("XJ100", "DistantA", {{"Obstacle Distance", obsDist},
                                                           {"Obstacle Height", obsHgt + 35}}),
              kGradientPct + kCurveRounding);

  QStringList names;
  for (const ResultLine& l : c.lines) names << l.name;

  EXPECT_EQ(names.mid(0, 10), QStringList({"Max Wgt Field", "Max Wgt BFL", "Max Wgt Accel-Stop", "Accel-Go",
                                          "V1", "Vr", "V2", "Max Wgt 2nd Seg", "2nd Seg TOC", "T/O Attitude"}));
  for (int i = 10; i < kResultLines; ++i) EXPECT_TRUE(c.lines[std::size_t(i)].name.isEmpty()) << i;

  Expect e{c, metric};
  QMap<QString, double> at{{"Pressure Altitude", 2000}, {"OAT Celsius", 25}, {"Wind Component", 10},
                           {"Runway Slope", 0.5}, {"Gross Weight", 16500}};
  // Every row runs at the lowest maximum weight shown above it.
  auto weightBefore = [&](const char* name) {
    double w = 16500;
    for (const ResultLine& l : c.lines) {
      if (l.name == name) break;
      if (l.name.startsWith("Max Wgt")) w = std::min(w, Val(l.value) * (metric ? 2.21 : 1));
    }
    return w;
  };
  e.weight("Max Wgt Field", formulaWeightAt("XJ100", "T/O Distance", at, "Gross Weight", 5000, true));
  e.weight("Max Wgt BFL", formulaWeightAt("XJ100", "BFL", at, "Gross Weight", 5000, true));
  e.weight("Max Wgt Accel-Stop", formulaWeightAt("XJ100", "Accel-Stop Distance", at, "Gross Weight", 5000, true));
  at["Gross Weight"] = weightBefore("Accel-Go");
  e.distance("Accel-Go", formulaValue("XJ100", "Accel-Go", at));
  at["Gross Weight"] = weightBefore("V1");
  for (const char* speed : {"V1", "Vr", "V2"}) {
    EXPECT_EQ(e.line(speed).unit, "KTS");
    EXPECT_NEAR(Val(e.line(speed).value), formulaValue("XJ100", speed, at), kSpeedKt + 0.5) << speed;
  }
  e.weight("Max Wgt 2nd Seg", formulaWeightAt("XJ100", "2nd Segment", at, "Gross Weight", required, false));
  at["Gross Weight"] = weightBefore("T/O Attitude");
  EXPECT_EQ(e.line("T/O Attitude").unit, "DEG");
  EXPECT_NEAR(Val(e.line("T/O Attitude").value), formulaValue("XJ100", "T/O Attitude", at), 0.06);
  EXPECT_EQ(e.line("2nd Seg TOC").unit, "MSL");
  EXPECT_GT(Val(e.line("2nd Seg TOC").value), 2000);

  // The lowest maximum weight limits the flight: that line alone is red.
  for (const ResultLine& l : c.lines) {
    const bool lowest = l.name == "Max Wgt 2nd Seg";
    EXPECT_EQ(isLimitingLine(l, c.perf.search.WeightLimit, c.perf.env.RwyLength, metric), lowest)
        << l.name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Units, DemoTakeoff, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Metric" : "Imperial"); });

// A weight beyond every chart (an overloaded aircraft, or two weights typed
// into one box) is over every limit, as 16500 lb is: the rows read at it say
// nothing, and the lines are those of 16500 lb to the searches' resolution.
// Each maximum weight, the balanced field's too, limits the rows below it and
// is the red line when it is the lowest: none is dropped for the row's own
// result being out of the chart.
struct BeyondCase {
  const char* title;
  const char* weight;
};

const BeyondCase kBeyond[] = {
    {"Overloaded", "25000"},
    {"TwoWeightsInOneBox", "1650016000"},
};

class WeightBeyondTheCharts : public ::testing::TestWithParam<BeyondCase> {};

TEST_P(WeightBeyondTheCharts, LinesAreThoseOfTheLimitingWeights) {
  DemoComputation inside = enginetest::demoTakeoff();
  inside.buildInputs();
  inside.compute();
  DemoComputation beyond = enginetest::demoTakeoff();
  beyond.typed["Gross Weight"] = GetParam().weight;
  beyond.buildInputs();
  beyond.compute();

  EXPECT_NEAR(beyond.perf.search.WeightLimit, inside.perf.search.WeightLimit, kResolutionLb);
  for (int i = 0; i < kResultLines; ++i) {
    const ResultLine& a = inside.lines[std::size_t(i)];
    const ResultLine& b = beyond.lines[std::size_t(i)];
    EXPECT_EQ(b.name.toStdString(), a.name.toStdString()) << i;
    EXPECT_EQ(b.unit.toStdString(), a.unit.toStdString()) << a.name.toStdString();
    // Rows run at maximum weights at most 100 lb apart: a third of a foot
    // of distance a pound, about a knot of speed.
    const double va = Val(a.value), vb = Val(b.value);
    const double slack = a.unit == "Lbs" ? kResolutionLb : a.unit == "KTS" ? 1.0 : a.unit == "DEG" ? 0.1 : va * kDistanceShare;
    EXPECT_NEAR(vb, va, slack) << a.name.toStdString();
    EXPECT_EQ(isLimitingLine(b, beyond.perf.search.WeightLimit, beyond.perf.env.RwyLength, false),
              isLimitingLine(a, inside.perf.search.WeightLimit, inside.perf.env.RwyLength, false))
        << a.name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Weights, WeightBeyondTheCharts, ::testing::ValuesIn(kBeyond),
                         [](const auto& info) { return std::string(info.param.title); });

class DemoLanding : public ::testing::TestWithParam<bool> {};

TEST_P(DemoLanding, RowsValuesAndUnits) {
  const bool metric = GetParam();
  DemoComputation c = enginetest::demoLanding();
  c.in.MetricUnits = metric ? 1 : 0;
  if (metric) c.typed["Landing Weight"] = Format(14000 / 2.21, "0");
  c.buildInputs();
  c.compute();
  Expect e{c, metric};
  QMap<QString, double> at{{"Pressure Altitude", 2000}, {"OAT Celsius", 25}, {"Wind Component", 10},
                           {"Landing Weight", metric ? Val(Format(Val(Format(14000 / 2.21, "0")) * 2.21, "0")) : 14000}};
  e.distance("Landing Distance", formulaValue("XJ100", "Landing Distance", at));
  EXPECT_NEAR(Val(e.line("Vref").value), formulaValue("XJ100", "Vref", at), kSpeedKt + 0.5);
  EXPECT_EQ(e.line("Land Climb Grad").unit, "%");
  EXPECT_NEAR(Val(e.line("Land Climb Grad").value), formulaValue("XJ100", "Land Climb Grad", at),
              kGradientPct + 0.05);
  EXPECT_EQ(c.perf.search.WeightLimit, at["Landing Weight"]);
  EXPECT_FALSE(e.red("Landing Distance"));
}

INSTANTIATE_TEST_SUITE_P(Units, DemoLanding, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Metric" : "Imperial"); });

TEST(DemoLandingLimits, LandingDistanceLongerThanTheRunwayIsRedInFeetAndMetres) {
  for (int metric : {0, 1}) {
    DemoComputation c = enginetest::demoLanding();
    c.in.MetricUnits = metric;
    c.typed["Landing Weight"] = metric ? "6335" : "14000";
    c.perf.env.RwyLength = 2000;
    c.buildInputs();
    c.compute();
    Expect e{c, metric == 1};
    EXPECT_TRUE(e.red("Landing Distance")) << metric;
  }
}

// The demo XJ100 against a controlling obstacle. The top-of-climb chart
// asks 2 + 100 x (obstacle height) / (distance + 7000) percent; the XJ100
// climbs at most about 7.2 % in the second segment at its lightest weight
// (11000 lb) at 2000 ft and 25 C. An obstacle 1500 ft up at 2500 ft asks
// 17.8 %: no weight clears it, and "Invalid" is the right answer. One
// 1000 ft up at 20000 ft asks 5.7 %, which a weight of about 12550 lb meets.
struct ObstacleCase {
  const char* name;
  int heightAgl, distance;
  bool reachable;
};

const ObstacleCase kObstacles[] = {
    {"SteeperThanTheLightestWeightClimbs", 1500, 2500, false},
    {"DistantObstacleWithinReach", 1000, 20000, true},
};

class DemoObstacle : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(DemoObstacle, SecondSegmentWeightMeetsTheGradientTheObstacleAsks) {
  const ObstacleCase& o = GetParam();
  DemoComputation c = enginetest::demoTakeoff();
  c.in.entries.departure.obstacleMode = true;
  c.in.entries.departure.DPtopText = QString::number(o.distance);
  c.perf.env.DPTop = c.perf.env.FieldElev + o.heightAgl;
  c.buildInputs();
  c.compute();
  const double asked = formulaValue("XJ100", "2nd Seg TOC",
                                    {{"Obstacle Distance", o.distance}, {"Obstacle Height", o.heightAgl + 35}});
  EXPECT_NEAR(c.perf.env.ReqGradient, asked, kGradientPct + kCurveRounding);
  const int i = c.lineOf("Max Wgt 2nd Seg");
  ASSERT_GE(i, 0);
  if (!o.reachable) {
    EXPECT_EQ(c.lines[std::size_t(i)].value, "Invalid ");
    return;
  }
  QMap<QString, double> at{{"Pressure Altitude", 2000}, {"OAT Celsius", 25}, {"Gross Weight", 16500}};
  Expect e{c};
  e.weight("Max Wgt 2nd Seg", formulaWeightAt("XJ100", "2nd Segment", at, "Gross Weight", asked, false));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, DemoObstacle, ::testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Computation, SecondCallWithCurrentResultsOnlyShows) {
  DemoComputation c = enginetest::demoLanding();
  c.buildInputs();
  c.compute();
  const QString before = c.lines[0].value;
  c.lines[0].value = "x";
  EXPECT_FALSE(CalcPerf(c.perf, c.files, c.in, c.entries, c.lines).recomputed);
  EXPECT_EQ(c.lines[0].value, "x");
  EXPECT_FALSE(before.isEmpty());
}

TEST(Computation, KeptValuesAndLimitsStartFreshEveryComputation) {
  DemoComputation c = enginetest::demoTakeoff();
  c.buildInputs();
  c.perf.kept.AccelStopBE = 4000;
  c.perf.kept.LandingBE = 3000;
  c.perf.kept.MaxTOTorque = 1900;
  c.perf.search.WeightLimit = 12000;  // from another computation
  c.perf.search.TrialWeight = 11500;
  c.compute();
  EXPECT_EQ(c.perf.kept.AccelStopBE, 0);
  EXPECT_EQ(c.perf.kept.LandingBE, 0);
  EXPECT_EQ(c.perf.kept.MaxTOTorque, 0);
  // The first row ran at the typed weight, not at the old limit or trial.
  EXPECT_GT(Val(c.lines[0].value), 16000);
}

TEST(Computation, OptionChoicesReachTheirSlotsAsTextAndValue) {
  DemoComputation c = enginetest::demoLanding();
  c.buildInputs();
  c.perf.params.ParamName[12] = "ANTI-ICE";  // an option row placed past the fixed slots
  c.entries.rows[12] = {"ANTI-ICE", ""};
  c.perf.options.AISel = 2;
  c.compute();
  EXPECT_EQ(c.perf.params.CondValue[12], "2");
  EXPECT_EQ(c.perf.params.ParamValue[12], 2);
}

TEST(Computation, AssumedOatOfAChartDoesNotOutliveTheComputation) {
  DemoComputation c = enginetest::demoLanding();
  c.buildInputs();
  c.perf.env.OATC = 25;
  c.compute();
  EXPECT_EQ(c.perf.env.OATC, 25);
}

// How a typed entry reaches the charts: kilograms of a weight row become
// pounds (x 2.21, whole), a decimal comma reads as a point, other rows and
// imperial units are taken as typed, and no number is no entry.
struct EntryCase {
  const char* title;
  const char* caption;
  const char* typed;
  bool metric;
  const char* condition;
  bool refused;
};

const EntryCase kEntries[] = {
    {"MetricGrossWeightInPounds", "Gross Weight", "1000", true, "2210", false},
    {"MetricLandingWeightInPounds", "Landing Weight", "6335", true, "14000", false},
    {"MetricWeightWithDecimalComma", "Gross Weight", "1000,5", true, "2211", false},
    {"MetricNonWeightAsTyped", "OAT Celsius", "25", true, "25", false},
    {"WeightCaptionTestIsCaseSensitive", "Gross weight", "1000", true, "1000", false},
    {"ImperialWeightAsTyped", "Gross Weight", "16500", false, "16500", false},
    {"DecimalCommaReadAsPoint", "Runway Slope", "2,5", false, "2.5", false},
    {"NoNumberIsNoEntry", "Gross Weight", "16x00", false, "", true},
    {"BlankIsNoEntry", "Gross Weight", "  ", true, "", false},
};

class Entries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entries, ConditionText) {
  const EntryCase& e = GetParam();
  bool refused = !e.refused;
  EXPECT_EQ(conditionText({e.caption, e.typed}, e.metric, &refused), e.condition);
  EXPECT_EQ(refused, e.refused);
}

INSTANTIATE_TEST_SUITE_P(Typed, Entries, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.title); });

// Inputs a crew may leave wrong: every row shows the texts the page uses
// for missing and invalid results, and the computation ends.
struct BadCase {
  const char* title;
  std::function<void(DemoComputation&)> spoil;
  const char* line;
  const char* value;
};

const BadCase kBad[] = {
    {"EmptyGrossWeight", [](DemoComputation& c) { c.typed["Gross Weight"] = ""; }, "T/O Distance",
     "Missing Data "},
    {"NonNumericGrossWeight", [](DemoComputation& c) { c.typed["Gross Weight"] = "16x00"; }, "V1", "Missing Data "},
    {"OatThatIsNoNumber", [](DemoComputation& c) { c.typed["OAT Celsius"] = "1x5"; }, "Accel-Go", "Missing Data "},
    {"OatBeyondTheCharts", [](DemoComputation& c) { c.typed["OAT Celsius"] = "75"; }, "Accel-Go", "Invalid "},
    {"WeightBeyondTheChartsSearchesItsWayIn", [](DemoComputation& c) { c.typed["Gross Weight"] = "25000"; },
     "V2", nullptr},
    {"AltitudeBeyondEveryChartMakesTheSearchInvalid",
     [](DemoComputation& c) { c.typed["Pressure Altitude"] = "30000"; }, "Max Wgt Field", "Invalid "},
};

class BadInputs : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInputs, RowsSayMissingDataOrInvalid) {
  const BadCase& b = GetParam();
  DemoComputation c = enginetest::demoTakeoff();
  b.spoil(c);
  c.buildInputs();
  const CalcPerfOutcome out = c.compute();
  EXPECT_EQ(out.failedRows, 0);
  const int i = c.lineOf(b.line);
  ASSERT_GE(i, 0) << b.line;
  if (b.value) {
    EXPECT_EQ(c.lines[std::size_t(i)].value, b.value);
    EXPECT_EQ(c.lines[std::size_t(i)].unit, "");
  } else {
    EXPECT_GT(Val(c.lines[std::size_t(i)].value), 0);  // the row runs at a maximum weight inside the chart
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, BadInputs, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.title); });

// A copy of the demo XJ100 charts in a folder of the test's own.
void copyDemoCharts(const QString& to) {
  for (const QString& f : QDir(testpaths::demoDir()).entryList({"XJ100_*.qtz", "XEVCharts_XJ100.qtz",
                                                               "XEV_ObsRange_XJ100.qtz"}, QDir::Files))
    QFile::copy(testpaths::demoDir() + "/" + f, to + "/" + f);
}

void appendLines(const QString& path, const QStringList& lines) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::Append));
  for (const QString& l : lines) f.write((l + "\r\n").toUtf8());
}

TEST(Computation, RowFailingPartWayIsInvalidAndTheResultsAreNotCurrent) {
  // A reference distance beyond the Integer it is kept in: the row cannot
  // be completed, the rows after it still are.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  copyDemoCharts(dir.path());
  appendLines(dir.path() + "/XEVCharts_XJ100.qtz",
              {R"("0x00000000","0x0000","17","XJ100","Accel-Stop Ref","1","Pressure Altitude","OAT Celsius",)"
               R"("<none>","<none>","<none>","<none>","<none>","<none>","FT","",0,0,15,0)"});
  QStringList points{R"("# demo data, not for flight: a chart beyond every runway")"};
  for (const char* xy : {"0,-30", "0,50", "10000,-30", "10000,50"})
    points << QString(R"("0x00000000","0x0000",1,%1,40000,"","")").arg(xy);
  appendLines(dir.path() + "/XJ100_17.qtz", points);

  DemoComputation c(0, dir.path());
  c.pick({"Accel-Stop Ref", "V1"});
  c.buildInputs();
  const CalcPerfOutcome out = c.compute();
  EXPECT_EQ(out.failedRows, 1);
  EXPECT_EQ(c.lines[0].name, "Accel-Stop Ref");
  EXPECT_EQ(c.lines[0].value, "Invalid ");
  EXPECT_EQ(c.lines[0].unit, "");
  EXPECT_GT(Val(c.lines[1].value), 90);
  EXPECT_EQ(c.perf.rows.ResultsValid, 0);
}

// Units and texts a row takes from its name and its chart's unit, on a
// copy of the V1 chart filed under other names.
struct RowTextCase {
  const char* title;
  const char* rowName;
  const char* chartUnit;
  int ASSel;
  const char* unitOut;
  bool windText;  // the value is the crosswind text of the wind entries
};

const RowTextCase kRowTexts[] = {
    {"ScaleSpeedInKnots", "Vmo Scale", "Scale", 1, "Kts", false},
    {"ScaleSpeedInKilometresPerHour", "Vmo Scale", "Scale", 0, "Km/Hr", false},
    {"CrosswindRowShowsTheWindText", "Crosswind Limit", "KTS", 0, "", true},
};

class RowTexts : public ::testing::TestWithParam<RowTextCase> {};

TEST_P(RowTexts, ValueAndUnit) {
  const RowTextCase& t = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  copyDemoCharts(dir.path());
  appendLines(dir.path() + "/XEVCharts_XJ100.qtz",
              {QString(R"("0x00000000","0x0000","4","XJ100","%1","1","Gross Weight","Pressure Altitude",)"
                       R"("<none>","<none>","<none>","<none>","<none>","<none>","%2","",0,0,15,0)")
                   .arg(t.rowName, t.chartUnit)});
  DemoComputation c(0, dir.path());
  c.pick({t.rowName});
  c.perf.options.ASSel = t.ASSel;
  c.buildInputs();
  c.perf.env.CrosswindText = "12 Kts";  // of the last headwind computation
  c.compute();
  EXPECT_EQ(c.lines[0].name, t.rowName);
  EXPECT_EQ(c.lines[0].unit, t.unitOut);
  if (t.windText) {
    EXPECT_EQ(c.lines[0].value, "12 Kts ");
  } else {
    EXPECT_GT(Val(c.lines[0].value), 90);
  }
}

INSTANTIATE_TEST_SUITE_P(ByName, RowTexts, ::testing::ValuesIn(kRowTexts),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(Computation, LevelOffAltitudeIsCorrectedWithTheAirsTemperatureNotAnAssumedOne) {
  // An assumed temperature read off a chart sets the thrust of later rows;
  // the altimeter's temperature error stays that of the OAT entered.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  copyDemoCharts(dir.path());
  appendLines(dir.path() + "/XEVCharts_XJ100.qtz",
              {R"("0x00000000","0x0000","4","XJ100","Assumed Temp","1","Gross Weight","Pressure Altitude",)"
               R"("<none>","<none>","<none>","<none>","<none>","<none>","C","",0,0,15,0)"});
  auto levelOff = [&](bool withAssumedTemp) {
    DemoComputation c(0, dir.path());
    c.in.entries.departure.obstacleMode = false;
    c.perf.env.DPTop = 2500;
    c.perf.env.ReqGradient = 2.5f;
    c.typed.insert("Gross Weight", "16500");
    if (withAssumedTemp)
      c.pick({"Assumed Temp", "2nd Segment", "Takeoff Path"});
    else
      c.pick({"2nd Segment", "Takeoff Path"});
    c.buildInputs();
    c.compute();
    if (withAssumedTemp) {
      EXPECT_GT(Val(c.lines[0].value), 90);  // the assumed temperature
    }
    const int i = c.lineOf("2nd Seg TOC");
    EXPECT_GE(i, 0);
    return i >= 0 ? c.lines[std::size_t(i)].value : QString();
  };
  const QString actual = levelOff(false);
  EXPECT_GT(Val(actual), 2000);
  EXPECT_EQ(levelOff(true), actual);
}

// A takeoff path that could not run: every row that reads what the path
// leaves (the second segment's required gradient, the level-off height)
// says so; the second segment is not searched against the gradient the crew
// entered, which no obstacle check ever confirmed. Other rows are computed.
struct PathFailureCase {
  const char* name;
  std::function<void(const QString& folder)> spoil;
  int obstacleHeightAgl;
  const char* value;
};

const PathFailureCase kPathFailures[] = {
    {"RangeFileMissing", [](const QString& folder) { QFile::remove(folder + "/XEV_ObsRange_XJ100.qtz"); }, 1500,
     "Missing Data "},
    {"ScanStepsUnusable",
     [](const QString& folder) {
       QFile::remove(folder + "/XEV_ObsRange_XJ100.qtz");
       appendLines(folder + "/XEV_ObsRange_XJ100.qtz",
                   {R"("# demo data, not for flight: a scan whose height step is 0")",
                    R"("0x00000000","0x0000",15,435,8000,2035,60000)",
                    R"("0x00000000","0x0000",115,0,4000,400,6000)"});
     },
     3000, "Invalid "},
};

class PathFailure : public ::testing::TestWithParam<PathFailureCase> {};

TEST_P(PathFailure, RowsThatReadThePathSaySoAndAreNotSearched) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  copyDemoCharts(dir.path());
  GetParam().spoil(dir.path());
  DemoComputation c(0, dir.path());
  c.in.entries.departure.obstacleMode = false;
  c.perf.env.DPTop = c.perf.env.FieldElev + GetParam().obstacleHeightAgl;
  c.perf.env.ReqGradient = 2.5f;
  c.typed.insert("Gross Weight", "16500");
  c.pick({"T/O Distance", "2nd Segment", "Takeoff Path"});
  c.buildInputs();
  c.compute();
  EXPECT_EQ(c.lines[1].name, "2nd Segment");  // not renamed by a search
  EXPECT_EQ(c.lines[1].value, GetParam().value);
  EXPECT_EQ(c.lines[1].unit, "");
  const int levelOff = c.lineOf("Level Off Altitude");
  ASSERT_GE(levelOff, 0);
  EXPECT_EQ(c.lines[std::size_t(levelOff)].value, GetParam().value);
  EXPECT_EQ(c.lineOf("Max Wgt 2nd Seg"), -1);
  EXPECT_GT(Val(c.lines[0].value), 1000);  // the field length is computed as ever
}

INSTANTIATE_TEST_SUITE_P(Paths, PathFailure, ::testing::ValuesIn(kPathFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BadCharts, MissingPointFileAndMissingDirectory) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  copyDemoCharts(dir.path());
  QFile::remove(dir.path() + "/XJ100_05.qtz");  // Vr
  {
    DemoComputation c(0, dir.path());
    c.pick({"V1", "Vr", "V2"});
    c.buildInputs();
    c.compute();
    EXPECT_EQ(c.lines[1].name, "Vr");
    EXPECT_EQ(c.lines[1].value, "No chart file ");
    EXPECT_NE(c.lines[2].value, "Invalid ");
  }
  {
    DemoComputation c(0, dir.path());
    c.pick({"V1", "Vr", "V2"});
    c.buildInputs();
    QFile::remove(dir.path() + "/XEVCharts_XJ100.qtz");
    c.compute();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.lines[std::size_t(i)].value, "Missing Data ") << i;
  }
}

// A computation looks at each chart file once; a chart replaced between two
// computations (new charts loaded while the program runs) is read by the
// next one, and so is the old chart put back.
TEST(ChangedCharts, AChartReplacedBetweenComputationsIsReadAgain) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  copyDemoCharts(dir.path());
  const QString vrChart = dir.path() + "/XJ100_05.qtz", v2Chart = dir.path() + "/XJ100_06.qtz";
  DemoComputation c(0, dir.path());
  c.pick({"V1", "Vr", "V2"});
  auto computeVrAndV2 = [&c] {
    c.buildInputs();
    c.compute();
    EXPECT_EQ(c.lines[1].name, "Vr");
    EXPECT_EQ(c.lines[2].name, "V2");
    return std::make_pair(c.lines[1].value, c.lines[2].value);
  };
  const auto [vr, v2] = computeVrAndV2();
  ASSERT_GT(Val(v2), Val(vr));

  QThread::msleep(20);  // a file time of its own
  ASSERT_TRUE(QFile::rename(vrChart, vrChart + ".old"));
  ASSERT_TRUE(QFile::copy(v2Chart, vrChart));
  EXPECT_EQ(computeVrAndV2(), std::make_pair(v2, v2));  // Vr read off the V2 chart

  QThread::msleep(20);
  ASSERT_TRUE(QFile::remove(vrChart));
  ASSERT_TRUE(QFile::rename(vrChart + ".old", vrChart));
  EXPECT_EQ(computeVrAndV2(), std::make_pair(vr, v2));
}

}  // namespace
