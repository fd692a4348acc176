// What the charts are handed in the commonest conditions: a calm wind or a
// level runway left empty is 0, a temperature or an altitude left empty is
// none (0 C and a sea-level field are typed as 0); a
// curve family whose parameter no input carries is no number; and the
// weight a search finds within its limit caps the rows after it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "demotakeoff.h"
#include "platform/qstring_print.h"

using namespace xev;
using enginetest::DemoComputation;

namespace {

QStringList everydayLineTexts(const ResultLines& lines) {
  QStringList out;
  for (const ResultLine& l : lines)
    if (!l.name.isEmpty()) out << l.name + " = " + l.value + l.unit;
  return out;
}

// The demo takeoff with a calm wind or a level runway left empty, and with
// the 0 typed by hand: the same lines, every one a figure. The wind reaches
// the accel-stop chart as its curve family, the slope as an axis.
class NeutralBoxLeftEmpty : public ::testing::TestWithParam<const char*> {};

QStringList linesWith(const char* caption, const QString& typed) {
  DemoComputation c = enginetest::demoTakeoff();
  c.typed[caption] = typed;
  c.buildInputs();
  c.compute();
  return everydayLineTexts(c.lines);
}

TEST_P(NeutralBoxLeftEmpty, ReadsAsTheZeroItMeans) {
  const QStringList leftEmpty = linesWith(GetParam(), "");
  const QStringList typedZero = linesWith(GetParam(), "0");
  EXPECT_EQ(leftEmpty.join(" | ").toStdString(), typedZero.join(" | ").toStdString());
  ASSERT_GE(leftEmpty.size(), 9);
  for (const QString& l : leftEmpty) {
    EXPECT_FALSE(l.contains("Missing Data")) << l.toStdString();
    EXPECT_FALSE(l.contains("Invalid")) << l.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, NeutralBoxLeftEmpty, ::testing::Values("Runway Slope", "Wind Component"),
                         [](const auto& info) {
                           QString n = info.param;
                           return n.remove(' ').toStdString();
                         });

// A temperature or a pressure altitude left empty was never given, and no
// 0 stands in for it: no row whose chart reads it shows a figure ("Missing
// Data", or "Bars" for the attitude). Typed, 0 is a figure in every row.
struct NotGivenCase {
  const char* caption;
  std::vector<const char*> readers;  // the demo takeoff's rows whose charts read it
};

class NoValueGiven : public ::testing::TestWithParam<NotGivenCase> {};

TEST_P(NoValueGiven, GivesNoFigureFromTheRowsThatReadIt) {
  const NotGivenCase& c = GetParam();
  const QStringList leftEmpty = linesWith(c.caption, "");
  const QStringList typedZero = linesWith(c.caption, "0");
  ASSERT_GE(typedZero.size(), 9);
  for (const QString& l : typedZero) {
    EXPECT_FALSE(l.contains("Missing Data")) << l.toStdString();
    EXPECT_FALSE(l.contains("Invalid")) << l.toStdString();
  }
  for (const char* row : c.readers) {
    const QString prefix = QString::fromLatin1(row) + " = ";
    const auto line = std::find_if(leftEmpty.begin(), leftEmpty.end(), [&](const QString& l) { return l.startsWith(prefix); });
    ASSERT_NE(line, leftEmpty.end()) << row;
    const QString value = line->mid(prefix.size()).trimmed();
    EXPECT_TRUE(value == "Missing Data" || value == "Bars") << line->toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NoValueGiven,
    ::testing::Values(NotGivenCase{"Pressure Altitude", {"T/O Distance", "BFL", "Accel-Stop Distance", "Accel-Go", "V1",
                                                         "Vr", "V2", "2nd Segment", "T/O Attitude"}},
                      NotGivenCase{"OAT Celsius", {"T/O Distance", "BFL", "Accel-Stop Distance", "Accel-Go",
                                                   "2nd Segment"}}),
    [](const auto& info) {
      QString n = info.param.caption;
      return n.remove(' ').toStdString();
    });

// An entry that is no number is none, in an environment box too: the wind
// that reaches the accel-stop chart as its curve family.
TEST(EverydayInputs, WindEntryThatIsNoNumberIsMissingData) {
  DemoComputation c = enginetest::demoTakeoff();
  c.typed["Wind Component"] = "1x5";
  c.buildInputs();
  c.compute();
  for (const char* row : {"T/O Distance", "Accel-Stop Distance"}) {
    const int i = c.lineOf(row);  // not searched: there is no number to search with
    ASSERT_GE(i, 0) << row;
    EXPECT_EQ(c.lines[std::size_t(i)].value, "Missing Data ") << row;
  }
}

// A row of the demo XJ100's directory, "T/O Run", whose chart takes the
// pressure altitude and the OAT as axes and the families of the case.
// Its distance is 4000 ft + 0.1 x altitude - 30 x headwind (the major or
// minor family "Headwind X" where the chart has it), 40 x (weight - 11000)
// / 1000 ft more where the weight is a family.
struct FamilyCase {
  const char* title;
  const char* families;
  const char* value;
};

const FamilyCase kFamilyCases[] = {
    {"MajorFamilyNoInputCarries", "[Headwind X]", "Missing Data "},
    {"MinorFamilyNoInputCarries", "[Gross Weight]{Headwind X}", "Missing Data "},
    {"WeightFamilyFromItsInput", "[Gross Weight]", "4420 "},
};

void writeFamilyChart(const QString& folder, const QString& families) {
  QFile dir(folder + "/XEVCharts_XJ100.qtz");
  ASSERT_TRUE(dir.open(QIODevice::Append));
  dir.write(QString(R"("0x00000000","0x0000","17","XJ100","T/O Run","1","Pressure Altitude","OAT Celsius",)"
                    R"("<none>","<none>","<none>","<none>","<none>","<none>","FT","%1",0,0,15,0)"
                    "\r\n")
                .arg(families)
                .toUtf8());
  QFile points(folder + "/XJ100_17.qtz");
  ASSERT_TRUE(points.open(QIODevice::WriteOnly));
  points.write("\"# test data, not for flight\"\r\n");
  const bool weight = families.startsWith("[Gross Weight]");
  const bool headwindMajor = families.startsWith("[Headwind X]");
  const bool headwindMinor = families.contains("{Headwind X}") && families.startsWith("[");
  for (int w : weight ? QList<int>{11000, 17000} : QList<int>{0})
    for (int hw : headwindMajor || headwindMinor ? QList<int>{0, 20} : QList<int>{0})
      for (int x : {0, 10000})
        for (int y : {-30, 50}) {
          const double z = 4000 + 0.1 * x - 30 * hw + (weight ? 40.0 * (w - 11000) / 1000 : 0);
          const QString major = weight ? QString::number(w) : headwindMajor ? QString::number(hw) : QString();
          const QString minor = weight && headwindMinor ? QString::number(hw) : QString();
          points.write(QString(R"("0x00000000","0x0000",1,%1,%2,%3,"%4","%5")"
                               "\r\n")
                           .arg(x)
                           .arg(y)
                           .arg(z)
                           .arg(major, minor)
                           .toUtf8());
        }
}

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.title; }

class FamilyInputs : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyInputs, AFamilyNoInputCarriesIsMissingData) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const QString& f : QDir(testpaths::demoDir()).entryList({"XJ100_*.qtz", "XEVCharts_XJ100.qtz"}, QDir::Files))
    ASSERT_TRUE(QFile::copy(testpaths::demoDir() + "/" + f, dir.path() + "/" + f));
  ASSERT_NO_FATAL_FAILURE(writeFamilyChart(dir.path(), GetParam().families));
  DemoComputation c(0, dir.path());
  c.perf.env.RwyLength = 0;  // nothing searched
  c.pick({"T/O Run", "V1"});  // the V1 chart gives the weight its input
  c.typed["Gross Weight"] = "16500";
  c.buildInputs();
  c.compute();
  EXPECT_EQ(c.lines[0].name, "T/O Run");
  EXPECT_EQ(c.lines[0].value, QString(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyInputs, ::testing::ValuesIn(kFamilyCases),
                         [](const auto& info) { return std::string(info.param.title); });

// The fixture aircraft TWH: accel-stop rows taking the weight as a curve
// family (NO TR: 0.3 x weight - 1000 ft; WITH TR: 0.5 x weight ft) and a
// V1 row taking it as an axis (40 + weight / 250 kt). Lightest weight
// 9000 lb, heaviest 16000 lb, 16000 lb entered. The heaviest weight an
// accel-stop search finds within the runway caps the V1 row after it: at
// 3500 ft the NO TR search ends on 14961 lb (0.3 x 15000 - 1000 = 3500,
// found to 100 lb), and V1 is read there, 99.8 kt, not at 16000 lb (104 kt).
struct TrialWeightCase {
  const char* title;
  std::vector<const char*> rows;
  int runwayFt;
  const char* v1;
};

const TrialWeightCase kTrialWeightCases[] = {
    {"SearchedWeightCapsTheRowAfter", {"Accel Stop NO TR", "V1"}, 3500, "100 "},
    {"WeightWithinTheRunwayCapsNothing", {"Accel Stop NO TR", "V1"}, 5000, "104 "},
    {"InvalidSearchHandsNothingOn", {"Accel Stop WITH TR", "V1"}, 3500, "104 "},
    {"EarlierWeightStandsAfterAnInvalidSearch", {"Accel Stop NO TR", "Accel Stop WITH TR", "V1"}, 3500, "100 "},
};

void PrintTo(const TrialWeightCase& c, std::ostream* os) { *os << c.title; }

class TrialWeightHandedOn : public ::testing::TestWithParam<TrialWeightCase> {};

TEST_P(TrialWeightHandedOn, CapsTheWeightOfLaterRows) {
  const TrialWeightCase& t = GetParam();
  enginetest::ComputationFixture c(enginetest::fixtureDir() + "/trialweight", "TWH", "10");
  c.in.weights.StaWgt21 = "9000";
  c.in.weights.StaWgt22 = "16000";
  c.perf.env.RwyLength = t.runwayFt;
  c.in.entries.RLengthText = QString::number(t.runwayFt);
  int i = kFirstChartPosition;
  for (const char* row : t.rows) {
    c.perf.config.ChartTitle[std::size_t(i)] = row;
    c.perf.config.ChartTick[std::size_t(i++)] = 1;
  }
  c.typed["Gross Weight"] = "16000";
  c.buildInputs();
  c.compute();
  const int v1 = c.lineOf("V1");
  ASSERT_GE(v1, 0) << everydayLineTexts(c.lines).join(" | ").toStdString();
  EXPECT_EQ(c.lines[std::size_t(v1)].value, QString(t.v1)) << everydayLineTexts(c.lines).join(" | ").toStdString();
  if (t.runwayFt == 3500 && QString(t.rows[0]) == "Accel Stop NO TR") {
    EXPECT_EQ(c.lines[0].name, "Max Wgt Stop-No TR");
    EXPECT_NEAR(Val(c.lines[0].value), 15000, 100);
    EXPECT_LE(Val(c.lines[0].value), 15000);
  }
}

INSTANTIATE_TEST_SUITE_P(Searches, TrialWeightHandedOn, ::testing::ValuesIn(kTrialWeightCases),
                         [](const auto& info) { return std::string(info.param.title); });

// A "Max Wgt" chart that is not searched (a final segment without a takeoff
// path to give it its gradient) shows its gradient in percent: no weight
// limit. The weight of the rows after it, and the computation's weight, stay
// the entered 16500 lb, not 6.8 lb.
TEST(EverydayInputs, GradientOfAMaxWeightRowIsNoWeightLimit) {
  DemoComputation c(0);
  c.pick({"Max Wgt Final Seg", "V1"});
  c.typed["Gross Weight"] = "16500";
  c.buildInputs();
  c.compute();
  EXPECT_EQ(c.lines[0].name, "Max Wgt Final Seg");
  EXPECT_EQ(c.lines[0].unit, "%");
  EXPECT_EQ(c.perf.search.WeightLimit, 16500);
  EXPECT_EQ(c.lines[1].name, "V1");
  EXPECT_NEAR(Val(c.lines[1].value), enginetest::formulaValue("XJ100", "V1", {{"Gross Weight", 16500}, {"Pressure Altitude", 2000}}),
              1);
}

// A computation leaves the weight it handed to the charts as one to report
// (the mailed and printed document's weight), as the slots' build did.
TEST(EverydayInputs, ComputationKeepsItsWeightReportable) {
  DemoComputation c = enginetest::demoLanding();
  c.buildInputs();
  ASSERT_TRUE(c.perf.search.WeightLimitHeld);
  c.compute();
  EXPECT_TRUE(c.perf.search.WeightLimitHeld);
  EXPECT_EQ(c.perf.search.WeightLimit, 14000);
}

}  // namespace
