// Parameter slots and result rows built from the picked charts.
#include <gtest/gtest.h>

#include "performance/engine/perffixture.h"
#include "performance/engine/resultrows.h"

using namespace xev;
using enginetest::PerfFixture;

namespace {

ChartDirRecord recordWithAxes(const QStringList& axes, const QString& ref = QStringLiteral("1")) {
  ChartDirRecord r;
  r.DirRef = ref;
  for (int i = 0; i < kChartAxisCount; ++i)
    r.DirParam[std::size_t(i)] = i < axes.size() ? axes[i] : noAxisName();
  return r;
}

}  // namespace

TEST(ResultRows, DemoTakeoffGivesOneRowPerChartAndEnvironmentSlots) {
  PerfFixture f = enginetest::demoXJ100Takeoff();
  f.perf.env.PressAlt = 1200;
  f.perf.env.OATC = 15;
  f.perf.env.RwySlope = 0.5f;
  f.perf.env.RwyNumber = 36;
  f.perf.env.WindDir = 360;
  f.perf.env.WindSpd = 10;
  f.pick({"T/O Distance", "Accel-Stop Distance", "V1", "Vr", "V2", "2nd Segment"});
  const FInputResult res = fInput(f.perf, f.files, f.in);

  EXPECT_TRUE(res.haveRows);
  EXPECT_FALSE(res.rowsRefused);
  EXPECT_EQ(f.rows(), QStringList({"T/O Distance", "Accel-Stop Distance", "V1", "Vr", "V2", "2nd Segment"}));
  const auto& p = f.perf.params;
  // The environment axes take their fixed slots; the gross weight the first free one.
  EXPECT_EQ(p.ParamName[9], "Pressure Altitude");
  EXPECT_EQ(p.CondValue[9], "1200");
  EXPECT_EQ(p.ParamName[10], "OAT Celsius");
  EXPECT_EQ(p.CondValue[10], "15.0");
  EXPECT_EQ(p.ParamName[11], "Runway Slope");
  EXPECT_EQ(p.CondValue[11], "0.5");
  EXPECT_EQ(p.ParamName[12], "Wind Component");
  EXPECT_EQ(p.ParamValue[12], 10);
  EXPECT_EQ(p.ParamName[0], "Gross Weight");
  // No weights entered: the maximum takeoff weight.
  EXPECT_EQ(p.ParamValue[0], 16000);
  EXPECT_EQ(p.CondValue[0], "16000");
  // Two charts share the gross weight: one slot serves both.
  EXPECT_EQ(f.slotOf("Gross Weight"), 0);
  EXPECT_TRUE(p.ParamName[1].isEmpty());
  EXPECT_EQ(f.perf.rows.MajorName[1], "Gross Weight");
  EXPECT_EQ(f.perf.rows.MajorName[2], "Gross Weight");
  EXPECT_EQ(f.perf.rows.MinorName[2], "Wind Component");
  EXPECT_EQ(f.perf.rows.ResultsValid, 0);
}

TEST(ResultRows, DemoLandingTakesTheLandingWeightOfTheStationTable) {
  PerfFixture f(testpaths::demoDir(), "XJ100", "35", 2);
  f.pick({"Landing Distance", "Vref", "Land Climb Grad"});
  f.perf.rows.ResultsValid = 1;
  fInput(f.perf, f.files, f.in);

  EXPECT_EQ(f.rows(), QStringList({"Landing Distance", "Vref", "Land Climb Grad"}));
  const int lw = f.slotOf("Landing Weight");
  ASSERT_EQ(lw, 0);
  // Refreshed: no landing weight set, so station row 25; only the value.
  EXPECT_EQ(f.perf.params.ParamValue[0], 13000);
  EXPECT_TRUE(f.perf.params.CondValue[0].isEmpty());
  EXPECT_EQ(f.slotOf("Pressure Altitude"), 9);
  EXPECT_EQ(f.slotOf("Wind Component"), 12);
  EXPECT_EQ(f.perf.rows.MajorName[3], "Landing Weight");
  EXPECT_EQ(f.perf.rows.ResultsValid, 0);

  f.in.weights.LandingWgt = 12000;
  fInput(f.perf, f.files, f.in);
  EXPECT_EQ(f.perf.params.ParamValue[0], 12000);
}

TEST(ResultRows, FixedRowListsOfThePageKinds) {
  struct Row {
    const char* name;
    const char* title;
    const char* type;
    int count;  // -1: no list
    const char* first;
    const char* last;
  };
  const Row rows[] = {
      {"tab data on any aircraft", "TAB DATA", "XJ100", 8, "TAB N1", "TAB Return Vref"},
      {"takeoff data GIII", "T/O DATA", "GIII", 15, "Accel-Stop Ref", "Vref"},
      {"takeoff data GIIB", "T/O DATA", "GIIB", 15, "Accel-Stop Ref", "Vref"},
      {"takeoff data HS1000", "T/O DATA", "HS1000", 15, "Accel-Stop Ref", "Venr"},
      {"takeoff data L39C", "T/O DATA", "L39C", 8, "T/O Factor", "Crosswind"},
      {"landing data L39C", "Landing DATA", "L39C", 5, "Landing Factor", "Crosswind"},
      {"takeoff data of another type", "T/O DATA", "XJ100", -1, "", ""},
      {"landing data of another type", "Landing DATA", "GIII", -1, "", ""},
      {"an ordinary chart", "T/O Distance", "GIII", -1, "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto list = fixedRowList(r.title, r.type);
    if (r.count < 0) {
      EXPECT_FALSE(list.has_value());
      continue;
    }
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(int(list->size()), r.count);
    EXPECT_EQ(list->front(), r.first);
    EXPECT_EQ(list->back(), r.last);
  }
}

TEST(ResultRows, PageKindMovesTheExaminationToPositionTen) {
  PerfFixture f = enginetest::demoXJ100Takeoff();
  f.perf.config.ChartTitle[1] = "TAB DATA";
  f.perf.config.ChartTick[1] = 1;
  f.perf.config.ChartTitle[5] = "V1";  // passed over with positions 2 to 10
  f.perf.config.ChartTick[5] = 1;
  f.perf.config.ChartTitle[12] = "T/O Distance";
  f.perf.config.ChartTick[12] = 1;
  f.perf.config.ChartTitle[13] = "Vr";  // not ticked
  fInput(f.perf, f.files, f.in);
  ASSERT_EQ(f.perf.rows.RowCount, 9);
  EXPECT_EQ(f.perf.rows.RowName[1], "TAB N1");
  EXPECT_EQ(f.perf.rows.RowName[9], "T/O Distance");
}

TEST(ResultRows, LandingListEmptiesTheRowsAfterIt) {
  PerfFixture f(testpaths::demoDir(), "L39C", "35", 2);
  f.perf.rows.RowName[7] = "stale";
  f.pick({"Landing DATA"});
  fInput(f.perf, f.files, f.in);
  EXPECT_EQ(f.perf.rows.RowCount, 5);
  EXPECT_TRUE(f.perf.rows.RowName[7].isEmpty());
}

TEST(ResultRows, TwentySecondRowIsRefusedWithAMessage) {
  PerfFixture f(testpaths::demoDir(), "GIII", "20");
  f.pick({"T/O DATA"});
  const char* more[] = {"A", "B", "C", "D", "E", "F", "G"};
  for (int i = 0; i < 7; ++i) {
    f.perf.config.ChartTitle[std::size_t(11 + i)] = more[i];
    f.perf.config.ChartTick[std::size_t(11 + i)] = 1;
  }
  const FInputResult res = fInput(f.perf, f.files, f.in);
  EXPECT_TRUE(res.rowsRefused);
  EXPECT_EQ(res.refusedMessage, tooManyRowsMessage());
  EXPECT_EQ(f.perf.rows.RowCount, kMaxResultRows);
  EXPECT_EQ(f.perf.rows.RowName[21], "F");
  EXPECT_TRUE(res.haveRows);
}

TEST(ResultRows, TakeoffPathWithoutRequiredGradientMakesNoRow) {
  PerfFixture f = enginetest::demoXJ100Takeoff();
  f.perf.env.ReqGradient = 0;
  f.pick({"Takeoff Path"});
  const FInputResult res = fInput(f.perf, f.files, f.in);
  EXPECT_FALSE(res.takeoffPathRan);
  EXPECT_FALSE(res.haveRows);
  EXPECT_EQ(f.perf.rows.RowCount, 0);
}

TEST(ResultRows, FixedSlotValuesFromTheEnvironment) {
  struct Row {
    const char* name;
    const char* axis;
    int slot;
    double value;
    const char* text;  // nullptr: not checked
  };
  const Row rows[] = {
      {"Fahrenheit from Celsius", "OAT Fahrenheit", 10, 59, "59.0"},
      {"net second segment without a gradient", "2nd Seg Net", 15, 2.05, nullptr},
      {"procedure altitude at standard altimeter", "DP Press. Alt.", 17, 3000, "3000"},
      {"runway length", "Runway Length", 20, 5000, "5000"},
      {"kept accel-go reference", "AccelGoRef", 13, 0, "0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PerfFixture f = enginetest::demoXJ100Takeoff();
    f.perf.env.DPTop = 3000;
    addRecordSlots(f.perf, recordWithAxes({r.axis}), f.in);
    EXPECT_EQ(f.perf.params.ParamName[std::size_t(r.slot)], r.axis);
    EXPECT_DOUBLE_EQ(f.perf.params.ParamValue[std::size_t(r.slot)], r.value);
    if (r.text) {
      EXPECT_EQ(f.perf.params.CondValue[std::size_t(r.slot)], r.text);
    }
  }
}

// Names whose value is refreshed from the environment, the weights and the
// departure: each taken as the one axis of a chart, so it lands in slot 0.
// OAT -3 C at 2600 ft with a procedure top 2750 ft above the field, a metric
// elevation box of 152 m, LEMAC 290.5 in (typed with a comma) and MAC 80 in.
TEST(ResultRows, RefreshedSlotValues) {
  struct Row {
    const char* name;
    const char* axis;
    bool weighed;  // weights entered (CalculatedWgt 15000, fuel 2000, takeoff 14500)
    double value;
  };
  const Row rows[] = {
      {"density altitude", "Density Altitude", true, 3456},
      {"metric elevation in feet", "Altitude", true, 152 * 3.28},
      {"field elevation alias", "'field Elevation", true, 152 * 3.28},
      {"altimeter", "Baro Pressure", true, 30.12},
      {"level-off height", "Gross Level-Off", true, 800},
      {"field length is the runway", "Field Length", true, 5000},
      {"procedure top OAT rounds down", "DP OAT", true, -9},           // Int(-3 - 5.5)
      {"ISA deviation rounds down", "ISA", true, -13},                  // Int(-3 - 9.8)
      {"takeoff CG in percent MAC", "%MAC", true, 11.875},              // (300 - 290.5) / 80
      {"zero-fuel CG", "ZFW CG", true, 295},
      {"zero-fuel CG in percent MAC", "ZFW %MAC", true, 5.625},
      {"fuel load in any case", "Fuel Load (lbs)", true, 2000},
      {"zero-fuel CG without weights", "ZFW CG", false, 0},
      {"fuel load without weights", "FUEL LOAD (LBS)", false, 0},
      {"landing weight from the station table", "Landing Weight", true, 13000},
      {"takeoff weight of the loading", "T/O Weight", true, 14500},
      {"gross weight of the loading", "Gross Weight", true, 14500},
      {"takeoff weight without weights", "T/O Weight", false, 16000},
      {"gross weight without weights", "Gross Weight", false, 16000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PerfFixture f = enginetest::demoXJ100Takeoff();
    f.perf.env.OATC = -3;
    f.perf.env.PressAlt = 2600;
    f.perf.env.DPTop = 3250;
    f.perf.env.FieldElev = 500;
    f.perf.env.DensityAlt = 3456;
    f.perf.env.Altimeter = 30.12f;
    f.perf.env.LevelOffHgt = 800;
    f.perf.env.RwyLength = 5000;
    f.in.MetricUnits = 1;
    f.in.entries.ElevationText = "152";
    f.in.weights.StaWgt22 = "16000";
    f.in.weights.StaWgt25 = "13000";
    f.in.weights.StaArm32 = "290,5";
    f.in.weights.StaArm33 = "80";
    f.in.weights.TOCG = 300;
    f.in.weights.ZFWCG = 295;
    if (r.weighed) {
      f.in.weights.CalculatedWgt = 15000;
      f.in.weights.FuelLoadWgt = 2000;
      f.in.weights.TakeoffWgt = 14500;
    }
    addRecordSlots(f.perf, recordWithAxes({r.axis}), f.in);
    EXPECT_EQ(f.perf.params.ParamName[0], r.axis);
    EXPECT_NEAR(f.perf.params.ParamValue[0], r.value, 1e-3);
  }
}

// The gradients the path rows read, and the V1/Vr ratio's default.
TEST(ResultRows, GradientAndRatioSlots) {
  struct Row {
    const char* name;
    const char* axis;
    float reqGradient, pathGradient, keptRatio;
    int slot;
    double value;
    const char* text;
  };
  const Row rows[] = {
      {"final gradient from the path", "DP Final Grad", 4, 2.5f, 0, 18, 2.5, "2.5"},
      {"final gradient from the required gradient box", "DP Final Grad", 4, 0, 0, 18, 3.4f, "3.4"},
      {"net second segment at the required gradient", "Net 2nd Seg %", 4.7f, 0, 0, 15, 4.7f, "4.7"},
      {"kept V1/Vr ratio", "V1VrRatio", 0, 0, 0.95f, 0, 0.95f, "0.95"},
      {"no kept V1/Vr ratio takes 1", "V1VrRatio", 0, 0, 0, 0, 1, "1.00"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    PerfFixture f = enginetest::demoXJ100Takeoff();
    f.perf.env.ReqGradient = r.reqGradient;
    f.perf.path.PathGradient = r.pathGradient;
    f.perf.kept.V1VrRatio = r.keptRatio;
    f.in.entries.departure.RequiredGradientText = "3.4";
    addRecordSlots(f.perf, recordWithAxes({r.axis}), f.in);
    EXPECT_EQ(f.perf.params.ParamName[std::size_t(r.slot)], r.axis);
    EXPECT_DOUBLE_EQ(f.perf.params.ParamValue[std::size_t(r.slot)], r.value);
    EXPECT_EQ(f.perf.params.CondValue[std::size_t(r.slot)], r.text);
  }
  PerfFixture f = enginetest::demoXJ100Takeoff();
  addRecordSlots(f.perf, recordWithAxes({"V1VrRatio"}), f.in);
  EXPECT_FLOAT_EQ(f.perf.kept.V1VrRatio, 1);  // the default is kept for the rows after
  addRecordSlots(f.perf, recordWithAxes({"DP Final Grad"}), f.in);
  EXPECT_FLOAT_EQ(f.perf.path.PathGradient, 0);  // an empty box gives no gradient
}

TEST(ResultRows, ProcedureAltitudeAtAnotherAltimeterIsAPressureAltitude) {
  PerfFixture f = enginetest::demoXJ100Takeoff();
  f.perf.env.DPTop = 3000;
  f.perf.env.FieldElev = 500;
  f.perf.env.PressAlt = 300;
  f.perf.env.Altimeter = 30.12f;
  addRecordSlots(f.perf, recordWithAxes({"DP Press. Alt."}), f.in);
  EXPECT_EQ(f.perf.params.ParamValue[17], 2800);
}

TEST(ResultRows, ZeroStepCountReadsFamiliesButMakesNoSlots) {
  PerfFixture f = enginetest::demoXJ100Takeoff();
  addRecordSlots(f.perf, recordWithAxes({"Pressure Altitude", "Gross Weight"}, "0"), f.in);
  for (const QString& n : f.perf.params.ParamName) EXPECT_TRUE(n.isEmpty());
}

TEST(ResultRows, LevelOffAxisAlwaysMakesTheResultsStale) {
  PerfFixture f = enginetest::demoXJ100Takeoff();
  f.perf.env.LevelOffHgt = 800;
  const ChartDirRecord rec = recordWithAxes({"Level Off Height"});
  addRecordSlots(f.perf, rec, f.in);
  EXPECT_EQ(f.perf.params.ParamValue[0], 800);
  f.perf.rows.ResultsValid = 1;
  addRecordSlots(f.perf, rec, f.in);  // same value
  EXPECT_EQ(f.perf.rows.ResultsValid, 0);
}

// More free names than the slots below the first fixed slot: a fixed name
// arriving later moves the free name out of its slot instead of dropping it.
TEST(ResultRows, FixedNameDoesNotDropAFreeNameInItsSlot) {
  PerfFixture f = enginetest::demoXJ100Takeoff();
  addRecordSlots(f.perf, recordWithAxes({"A", "B", "C", "D", "E", "F", "G", "H"}), f.in);
  addRecordSlots(f.perf, recordWithAxes({"I", "J", "K"}), f.in);
  ASSERT_EQ(f.slotOf("J"), 9);
  addRecordSlots(f.perf, recordWithAxes({"Pressure Altitude"}), f.in);
  EXPECT_EQ(f.slotOf("Pressure Altitude"), 9);
  EXPECT_EQ(f.slotOf("J"), 11);
}

// Rebuilding the rows leaves nothing of the previous rows behind: no family
// and no kept row name that would bring the old row's chart back.
TEST(ResultRows, RebuildForgetsThePreviousRowsFamiliesAndNames) {
  PerfFixture f = enginetest::demoXJ100Takeoff();
  f.pick({"Accel-Stop Distance"});
  fInput(f.perf, f.files, f.in);
  ASSERT_EQ(f.perf.rows.MinorName[1], "Wind Component");
  f.perf.rows.SlotText[1] = "Accel-Stop Distance";

  f.perf.config = {};
  f.perf.config.FlapList[0] = "15";
  f.pick({"T/O Distance"});
  fInput(f.perf, f.files, f.in);
  EXPECT_EQ(f.perf.rows.MajorName[1], "Gross Weight");
  EXPECT_TRUE(f.perf.rows.MinorName[1].isEmpty());
  EXPECT_TRUE(f.perf.rows.SlotText[1].isEmpty());
}

// The takeoff path runs where its title is picked and appends its rows; the
// appended rows' charts get their slots like any other.
TEST(ResultRows, DemoTakeoffPathAppendsItsRowsWithTheirSlots) {
  PerfFixture f = enginetest::demoXJ100Takeoff();
  f.perf.env.ReqGradient = 10;
  f.perf.env.DPTop = 300;
  f.in.entries.departure.obstacleMode = true;
  f.in.entries.departure.DPtopText = "3000";
  f.pick({"T/O Distance", "Takeoff Path", "V1"});
  const FInputResult res = fInput(f.perf, f.files, f.in);
  EXPECT_TRUE(res.takeoffPathRan);
  EXPECT_TRUE(res.pathNote.isEmpty());
  EXPECT_EQ(f.rows(), QStringList({"T/O Distance", "2nd Segment", "Level Off Altitude", "T/O Attitude", "V1"}));
  EXPECT_FLOAT_EQ(f.perf.env.ReqGradient, 4.9f);
  EXPECT_EQ(f.perf.rows.MajorName[2], "Gross Weight");  // the 2nd Segment chart's family
  EXPECT_EQ(f.slotOf("Gross Weight"), 0);
}
