// The conditions the inputs page's rows hand to the charts, as a
// computation keeps them for the card and the mail: which row names carry
// which condition, the figure each row gives (the environment rows with the
// one decimal the charts take), none for a row without a number, and the
// OAT the crew gave even where an assumed temperature later takes its slot.
#include "performance/engine/conditionsread.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "performance/engine/demotakeoff.h"
#include "performance/engine/resultrows.h"
#include "platform/qstring_print.h"

namespace xev {
namespace {

// A slot as the entries left it: its name, the condition text and value read
// from its row, and whether the row held no number.
struct SlotEntry {
  int slot;
  const char* name;
  const char* text;
  double value;
  bool refused = false;
  bool missing = false;
};

ParameterSlots slotsOf(std::initializer_list<SlotEntry> entries) {
  ParameterSlots p;
  for (const SlotEntry& e : entries) {
    const auto s = std::size_t(e.slot);
    p.ParamName[s] = QString::fromUtf8(e.name);
    p.CondValue[s] = QString::fromUtf8(e.text);
    p.ParamValue[s] = e.value;
    p.EntryRefused[s] = e.refused;
    p.EntryMissing[s] = e.missing;
  }
  return p;
}

std::optional<RowCondition> row(const char* name, std::optional<double> value) {
  return RowCondition{QString::fromUtf8(name), value};
}

TEST(ConditionsRead, EachRowNameGivesItsCondition) {
  const ConditionsRead c = conditionsRead(slotsOf({
      {0, "Gross Weight", "14920", 14920},
      {1, "'field Elevation", "5355", 5355},
      {2, "Baro Pressure", "30.12", 30.12},
      {3, "Field Length", "9000", 9000},
      {slot::PressureAltitude, "Pressure Altitude", "493.24", 493.24},
      {slot::Oat, "OAT Fahrenheit", "86", 86},
      {slot::RunwaySlope, "Runway Gradient", "-1.2", -1.2},
      {slot::WindComponent, "Head Wind", "-5", -5},
  }));
  // The environment rows hand the charts one decimal.
  EXPECT_EQ(c.pressureAltitude, row("Pressure Altitude", 493.2));
  EXPECT_EQ(c.temperature, row("OAT Fahrenheit", 86));
  EXPECT_TRUE(c.fahrenheit());
  EXPECT_EQ(c.slope, row("Runway Gradient", -1.2));
  EXPECT_EQ(c.headwind, row("Head Wind", -5));
  EXPECT_EQ(c.elevation, row("'field Elevation", 5355));
  EXPECT_EQ(c.baroPressure, row("Baro Pressure", 30.12));
  EXPECT_EQ(c.runwayLength, row("Field Length", 9000));
}

TEST(ConditionsRead, NoRowNoCondition) {
  // A runway length in the fixed slot beyond the page's rows is the weather
  // page's, not a row's.
  const ConditionsRead c = conditionsRead(slotsOf({{0, "Gross Weight", "14920", 14920},
                                                   {slot::RunwayLength, "Runway Length", "6500", 6500}}));
  EXPECT_EQ(c, ConditionsRead{});
  EXPECT_FALSE(c.fahrenheit());
}

TEST(ConditionsRead, ARowWithoutANumberGivesNoFigure) {
  const ConditionsRead c = conditionsRead(slotsOf({
      // An environment row left empty is read as 0 (a calm wind); one that
      // holds no number is none.
      {slot::WindComponent, "Wind Component", "", 0},
      {slot::Oat, "OAT Celsius", "", 0, /*refused=*/true},
      // Any other row left without a number hands the charts none.
      {1, "'field Elevation", "", 0, false, /*missing=*/true},
  }));
  EXPECT_EQ(c.headwind, row("Wind Component", 0));
  EXPECT_EQ(c.temperature, row("OAT Celsius", std::nullopt));
  EXPECT_FALSE(c.fahrenheit());
  EXPECT_EQ(c.elevation, row("'field Elevation", std::nullopt));
}

// A computation keeps the OAT its rows were given: an "Assumed Temp" row
// read off a chart takes the OAT slot for the rows after it, but the
// conditions are those of the entries.
TEST(ConditionsRead, AComputationKeepsTheOatTheCrewGaveNotAnAssumedOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const QString& f : QDir(testpaths::demoDir()).entryList({"XJ100_*.qtz", "XEVCharts_XJ100.qtz",
                                                               "XEV_ObsRange_XJ100.qtz"}, QDir::Files))
    ASSERT_TRUE(QFile::copy(testpaths::demoDir() + "/" + f, dir.filePath(f)));
  QFile directory(dir.filePath("XEVCharts_XJ100.qtz"));
  ASSERT_TRUE(directory.open(QIODevice::Append));
  directory.write(R"("0x00000000","0x0000","4","XJ100","Assumed Temp","1","Gross Weight","Pressure Altitude",)"
                  R"("<none>","<none>","<none>","<none>","<none>","<none>","C","",0,0,15,0)"
                  "\r\n");
  directory.close();

  enginetest::DemoComputation c(0, dir.path());
  c.pick({"Assumed Temp", "2nd Segment"});
  c.typed.insert("Gross Weight", "16500");
  c.typed.insert("OAT Celsius", "12.5");
  c.typed.insert("Pressure Altitude", "5000");
  c.buildInputs();
  const CalcPerfOutcome out = c.compute();
  ASSERT_GT(Val(c.lines[0].value), 90) << "the assumed temperature";
  EXPECT_EQ(out.conditions.temperature, row("OAT Celsius", 12.5));
  EXPECT_EQ(out.conditions.pressureAltitude, row("Pressure Altitude", 5000));
}

}  // namespace
}  // namespace xev
