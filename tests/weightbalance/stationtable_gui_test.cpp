// The station table in the window: loaded at start-up and with every change
// of aircraft, saved with the Save key of the station page, and handed to the
// performance engine.
#include <QSignalBlocker>

#include "ui/forecolor.h"
#include "weightbalance/weightbalancefeature.h"
#include "ui/navprofile.h"
#include "wbwindow.h"
#include "weightbalance/wbsettings.h"
#include "app/pagewiring.h"
#include "performance/inputs/windowperfinputs.h"

namespace xev::testing {
namespace {

class StationTableWindow : public WbWindow {};

TEST_F(StationTableWindow, StartUpLoadsTheCurrentAircraftsDefinition) {
  copyDemoAircraft();
  Form1& f = start();
  ASSERT_EQ(f.st.aircraft.currentName(), "N101XJ");
  EXPECT_EQ(stations().StaName[21], "Basic Operating Weight");
  EXPECT_EQ(stations().StaWgt[21], "10450");
  EXPECT_EQ(stations().StaWgt[22], "16500");
  EXPECT_EQ(stations().StaName[26], "Dry Runway");
  EXPECT_EQ(stations().StaWgt[27], "Ice On");
  EXPECT_EQ(stations().StaArm[33], "78.4");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StationTableWindow, AChangeToAnAircraftWithoutADefinitionKeepsNothingOfTheOneBefore) {
  copyDemoAircraft();
  QFile::remove(programFile("XEV_AC_N303XJ.qtz"));
  Form1& f = start();
  ASSERT_EQ(stations().StaWgt[21], "10450");
  selectAircraft(2);
  ASSERT_EQ(f.st.aircraft.currentName(), "N303XJ");
  for (int slot = 0; slot < kStationSlots; ++slot) {
    EXPECT_TRUE(stations().StaName[std::size_t(slot)].isEmpty()) << slot;
    EXPECT_TRUE(stations().StaWgt[std::size_t(slot)].isEmpty()) << slot;
    EXPECT_TRUE(stations().StaArm[std::size_t(slot)].isEmpty()) << slot;
  }
  // The engine sees no weights rather than N101XJ's.
  EXPECT_TRUE(perfInputs(f).weights.StaWgt22.isEmpty());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StationTableWindow, AChangeOfAircraftLoadsItsOwnDefinition) {
  copyDemoAircraft();
  Form1& f = start();
  selectAircraft(1);
  ASSERT_EQ(f.st.aircraft.currentName(), "N202XT");
  EXPECT_EQ(stations().StaWgt[21], "8200");
  EXPECT_EQ(stations().StaWgt[1], "04/15");
  const PerfInputs in = perfInputs(f);
  // The taxi fuel reaches the engine only in the loading's takeoff weight,
  // none before the crew has entered a loading for this aircraft.
  EXPECT_EQ(in.weights.TakeoffWgt, 0);
  EXPECT_EQ(in.weights.StaWgt21, "8200");
  EXPECT_EQ(in.weights.StaWgt22, "14500");
  EXPECT_EQ(in.weights.StaWgt25, "14000");
  EXPECT_EQ(in.weights.StaWgt36, "2");
  EXPECT_EQ(in.weights.StaArm32, "226.0");
  EXPECT_EQ(in.weights.StaArm33, "70.5");
}

TEST_F(StationTableWindow, WithoutAnAircraftListTheFileIsNamedByTheAircraftNumber) {
  copyDemoFiles({"CIinfo", "XEVPassword"});
  // Aircraft 0's number in the format "#" is empty.
  write(programFile("XEV_AC_.qtz"), read(testpaths::demoDir() + "/XEV_AC_N303XJ.qtz"));
  Form1& f = start();
  ASSERT_EQ(f.st.aircraft.HaveACInfo, 0);
  EXPECT_EQ(stations().StaWgt[21], "10520");
  f.st.aircraft.CurrentAC = 3;
  stations().StaWgt[21] = "10600";
  ASSERT_TRUE(wbsettings(*f.weightBalance->wbPages, 1));
  EXPECT_TRUE(read(programFile("XEV_AC_3.qtz")).contains(R"("W1","Basic Operating Weight","10600")"));
}

TEST_F(StationTableWindow, SaveOnTheStationPageWritesTheDefinitionAndTheNextLoadReadsIt) {
  copyDemoAircraft();
  Form1& f = start();
  stations().StaWgt[21] = "10475";
  stations().StaWgt[37] = "12.50 kt";
  setForeColor(f.NavButton[kNavKeySave], kVbYellow);
  f.SaveAC();
  EXPECT_EQ(foreColor(f.NavButton[kNavKeySave]), kVbWindowText);
  EXPECT_EQ(stations().StaWgt[37], "12.5");
  const QByteArray file = read(programFile("XEV_AC_N101XJ.qtz"));
  EXPECT_TRUE(file.contains(R"("W1","Basic Operating Weight","10475","287.4")"));
  EXPECT_TRUE(file.contains(R"("V2","","12.5","")"));
  stations().StaWgt[21] = "unsaved";
  f.SaveCompany();  // reads the definition again
  EXPECT_EQ(stations().StaWgt[21], "10475");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StationTableWindow, ASaveThatCannotBeWrittenIsReportedAndKeepsTheKeyLit) {
  copyDemoAircraft();
  Form1& f = start();
  // A folder in the file's place: the new file cannot be put there.
  QFile::remove(programFile("XEV_AC_N101XJ.qtz"));
  ASSERT_TRUE(QDir(program.path()).mkdir("XEV_AC_N101XJ.qtz"));
  setForeColor(f.NavButton[kNavKeySave], kVbYellow);
  f.SaveAC();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.texts().first(),
            "The weight and balance definition could not be saved to " + programFile("XEV_AC_N101XJ.qtz") +
                ". The file there is unchanged.");
  EXPECT_EQ(foreColor(f.NavButton[kNavKeySave]), kVbYellow);  // the crew may try again
  EXPECT_EQ(stations().StaWgt[21], "10450");                  // nothing lost in memory
}

TEST_F(StationTableWindow, AnAircraftNameThatCannotNameAFileIsNeitherReadNorWritten) {
  copyDemoAircraft();
  Form1& f = start();
  f.st.aircraft.ACName[0] = "../N101XJ";
  wbsettings(*f.weightBalance->wbPages, 0);
  EXPECT_TRUE(stations().StaWgt[21].isEmpty());
  stations().StaWgt[21] = "1";
  EXPECT_FALSE(wbsettings(*f.weightBalance->wbPages, 1));
  EXPECT_EQ(messages.texts().value(0),
            "The aircraft name \"../N101XJ\" cannot name a file: its weight and balance definition was not saved.");
  EXPECT_FALSE(QFileInfo::exists(program.path() + "/../N101XJ.qtz"));
}

TEST_F(StationTableWindow, EveryLoadAndSaveEndsWithTheSeasonInForce) {
  copyDemoAircraft();
  Form1& f = start();
  selectAircraft(1);  // N202XT: winter from 10/15, 14 December today
  EXPECT_FALSE(pax().Summer->isChecked());
  EXPECT_EQ(f.LeftSide[5]->text(), "Win");
  EXPECT_EQ(pax().Pax->toolTip(), "Winter Weights - N202XT");
  EXPECT_EQ(pax().SeatsGrid->toolTip(), "Winter Weights - N202XT");
  EXPECT_EQ(f.st.wb.season.StdMaleWgt, 205.0f);
  stations().StaArm[1] = "12/31";  // winter from the last day of the year
  ASSERT_TRUE(wbsettings(*f.weightBalance->wbPages, 1));
  EXPECT_TRUE(pax().Summer->isChecked());
  EXPECT_EQ(f.LeftSide[5]->text(), "Sum");
  EXPECT_EQ(f.st.wb.season.StdMaleWgt, 200.0f);
}

}  // namespace
}  // namespace xev::testing
