// The aircraft-selection page: the fleet list, choosing the current aircraft,
// and the choice kept in the company settings across a restart.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/forecolor.h"
#include "weightbalance/seatmap.h"
#include "ui/navprofile.h"
#include "startupfixture.h"
#include "app/aircraftselectpage.h"

namespace xev {
namespace {

using testing::StartupFixture;

struct Aircraft {
  QString name, type;
};

QByteArray aircraftList(const std::vector<Aircraft>& fleet) {
  QByteArray out = "\"# test aircraft list, not for flight\"\r\n";
  int n = 1;
  for (const auto& ac : fleet)
    out += QString("\"0x00000000\",\"0x0000\",%1,\"%2\",\"%3\",\"15\"\r\n").arg(n++).arg(ac.name, ac.type).toUtf8();
  return out;
}

std::vector<Aircraft> fleetOf(int count) {
  std::vector<Aircraft> fleet;
  for (int i = 0; i < count; ++i)
    fleet.push_back({QString("N%1XT").arg(i + 1, 3, 10, QLatin1Char('0')), i % 2 ? "XJ100" : "XT200"});
  return fleet;
}

class AircraftSelection : public StartupFixture {
 protected:
  Form1& startWith(const std::vector<Aircraft>& fleet) {
    copyAllDemo();
    write(programFile("ACInfo.qtz"), aircraftList(fleet));
    return start();
  }
  void choose(Form1& f, int row) {
    f.Button4450_Click();
    f.aircraftSelectPage->List2->setCurrentRow(row);
    f.aircraftSelectPage->ACSelection();
  }
};

TEST_F(AircraftSelection, ThirtyOneAircraftListedAndTheChoiceKeptAcrossARestart) {
  const auto fleet = fleetOf(33);  // records beyond the 31st are not used
  Form1& f = startWith(fleet);
  ASSERT_EQ(f.aircraftSelectPage->List2->count(), 31);
  EXPECT_EQ(f.aircraftSelectPage->List2->item(0)->text(), QString("N001XT\t\t( XT200 )"));
  EXPECT_EQ(f.aircraftSelectPage->List2->item(30)->text(), QString("N031XT\t\t( XT200 )"));

  f.Button4450_Click();
  EXPECT_TRUE(isShown(f.aircraftSelectPage->AircraftSelect));
  EXPECT_EQ(f.aircraftSelectPage->List2->currentRow(), f.st.aircraft.CurrentAC);
  EXPECT_EQ(f.st.shell.NavCodeString, QString("A1A7"));
  EXPECT_EQ(f.NavButton[kNavKeyTest]->text(), QString("CLR"));

  f.aircraftSelectPage->List2->setCurrentRow(30);
  f.aircraftSelectPage->ACSelection();
  EXPECT_EQ(f.st.aircraft.CurrentAC, 30);
  EXPECT_EQ(f.Button4450->text(), QString("N031XT"));
  EXPECT_EQ(f.files.folders.ACFolder, f.files.folders.DataFolder);
  EXPECT_TRUE(isShown(f.NewFirstFrame)) << "saving the choice returns to the main menu";

  Form1& again = start();
  EXPECT_EQ(again.st.aircraft.CurrentAC, 30);
  EXPECT_EQ(again.Button4450->text(), QString("N031XT"));
  again.Button4450_Click();
  EXPECT_EQ(again.aircraftSelectPage->List2->currentRow(), 30);
}

TEST_F(AircraftSelection, AnEntryWithoutANameIsRefused) {
  Form1& f = startWith({{"N101XJ", "XJ100"}, {"", "XT200"}, {"N303XJ", "XJ100"}});
  choose(f, 2);
  ASSERT_EQ(f.st.aircraft.CurrentAC, 2);
  const QString folder = f.files.folders.ACFolder;
  const QByteArray settings = read(programFile("CIinfo.qtz"));

  choose(f, 1);
  EXPECT_EQ(f.st.aircraft.CurrentAC, 2) << "the current aircraft and its folder stay together";
  EXPECT_EQ(f.files.folders.ACFolder, folder);
  EXPECT_EQ(f.Button4450->text(), QString("N303XJ"));
  EXPECT_EQ(f.aircraftSelectPage->List2->currentRow(), 2);
  EXPECT_EQ(read(programFile("CIinfo.qtz")), settings);
  EXPECT_TRUE(isShown(f.aircraftSelectPage->AircraftSelect));
  EXPECT_TRUE(messages.texts().isEmpty());
}

// A record whose type is no plain file name is no aircraft: start-up names
// the list, the record is not listed, and choosing its place changes
// neither the aircraft nor its folder.
TEST_F(AircraftSelection, PerAircraftFoldersFollowTheTypeWhenItIsAPlainName) {
  Form1& f = startWith({{"N101XJ", "XJ100"}, {"N202XT", "XT200"}, {"N909ZZ", "../XT200"}});
  EXPECT_EQ(messages.texts().filter("ACInfo.qtz").size(), 1);
  EXPECT_TRUE(f.st.aircraft.ACType[2].isEmpty());
  f.st.settings.PerACFolders = "YES";
  choose(f, 1);
  EXPECT_EQ(QDir::cleanPath(f.files.folders.ACFolder), QDir::cleanPath(f.files.folders.DataFolder + "/XT200"));

  messages.shown.clear();
  choose(f, 2);
  EXPECT_EQ(f.st.aircraft.CurrentAC, 1) << "a type that is no plain file name cannot name the folder";
  EXPECT_EQ(QDir::cleanPath(f.files.folders.ACFolder), QDir::cleanPath(f.files.folders.DataFolder + "/XT200"));
}

// The crew's way to another aircraft: the Select Aircraft key, a click on
// the aircraft in the list, the Save key.
class AircraftByKeys : public StartupFixture {
 protected:
  void startOnDemoAircraft() {
    copyAllDemo();
    for (const char* file : {"XEV_AC_N101XJ.qtz", "XEV_AC_N202XT.qtz", "XEV_AC_N303XJ.qtz", "XEVSA_N202XT.qtz",
                             "XEVSO_N202XT.qtz", "XEVXA_N202XT.qtz", "XEVXW_N202XT.qtz"})
      copyDemo(file);
    start();
    messages.shown.clear();
  }
  void chooseByKeys(int row) {
    Form1& f = *form;
    QTest::mouseClick(f.Button4450, Qt::LeftButton);
    ASSERT_TRUE(isShown(f.aircraftSelectPage->AircraftSelect));
    QListWidget* list = f.aircraftSelectPage->List2;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QTest::mouseClick(f.NavButton[kNavKeySave], Qt::LeftButton);
  }
  // A folder in the company settings file's place: no save can replace it.
  void makeSettingsUnwritable() {
    ASSERT_TRUE(QFile::remove(programFile("CIinfo.qtz")));
    ASSERT_TRUE(QDir(program.path()).mkdir("CIinfo.qtz"));
  }
  void makeSettingsWritableAgain() { ASSERT_TRUE(QDir(programFile("CIinfo.qtz")).removeRecursively()); }
  StationTable& stations() { return form->st.wb.stations; }
};

// N101XJ current (basic weight 10450 lb, maximum takeoff 16500 lb), N202XT
// chosen while its choice cannot be stored: nothing of the change happens,
// so no later save can write one aircraft's definition under the other's
// name; once the settings can be stored, the same keys change aircraft.
TEST_F(AircraftByKeys, AChoiceThatCannotBeStoredLeavesTheAircraftAsItWas) {
  startOnDemoAircraft();
  Form1& f = *form;
  ASSERT_EQ(f.st.aircraft.CurrentAC, 0);
  const QString folder = f.files.folders.ACFolder;
  const QByteArray xtDefinition = read(programFile("XEV_AC_N202XT.qtz"));
  makeSettingsUnwritable();

  chooseByKeys(1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Save failed");
  EXPECT_TRUE(messages.shown[0].text.endsWith("The current aircraft stays N101XJ.")) << messages.shown[0].text.toStdString();
  EXPECT_EQ(f.st.aircraft.CurrentAC, 0);
  EXPECT_EQ(f.Button4450->text(), "N101XJ");
  EXPECT_EQ(f.files.folders.ACFolder, folder);
  EXPECT_EQ(f.aircraftSelectPage->List2->currentRow(), 0);
  EXPECT_TRUE(isShown(f.aircraftSelectPage->AircraftSelect)) << "the page stays for another try";
  EXPECT_EQ(stations().StaWgt[21], "10450");
  EXPECT_EQ(stations().StaWgt[22], "16500");

  // A save of the station table now is N101XJ's, under its own name.
  f.SaveAC();
  EXPECT_EQ(read(programFile("XEV_AC_N202XT.qtz")), xtDefinition);

  makeSettingsWritableAgain();
  messages.shown.clear();
  chooseByKeys(1);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(f.st.aircraft.CurrentAC, 1);
  EXPECT_EQ(f.Button4450->text(), "N202XT");
  EXPECT_EQ(stations().StaWgt[21], "8200");
  EXPECT_TRUE(isShown(f.NewFirstFrame));
}

// N202XT's cabin stays loaded, and the performance set-up is not redone,
// when the change to N101XJ cannot be stored.
TEST_F(AircraftByKeys, AChoiceThatCannotBeStoredKeepsTheCabinAndThePerformanceSetUp) {
  startOnDemoAircraft();
  chooseByKeys(1);
  ASSERT_EQ(form->st.aircraft.CurrentAC, 1);
  const SeatMap cabin = form->st.wb.seats;
  ASSERT_FALSE(cabin.SeatRowLabel[0].isEmpty());
  form->st.aircraft.PerfInitDone = 1;
  makeSettingsUnwritable();
  messages.shown.clear();
  chooseByKeys(0);
  EXPECT_EQ(form->st.aircraft.CurrentAC, 1);
  EXPECT_EQ(form->st.wb.seats.SeatRowLabel, cabin.SeatRowLabel);
  EXPECT_EQ(form->st.wb.seats.SeatCode(1, 1), cabin.SeatCode(1, 1));
  EXPECT_TRUE(form->st.wb.seats.LayoutLoaded);
  EXPECT_EQ(form->st.aircraft.PerfInitDone, 1);
}

TEST_F(AircraftSelection, AStoredIndexOutsideTheListPreselectsNothing) {
  Form1& f = startWith(fleetOf(3));
  f.st.aircraft.CurrentAC = 40;
  f.Button4450_Click();
  EXPECT_TRUE(isShown(f.aircraftSelectPage->AircraftSelect));
  EXPECT_EQ(f.aircraftSelectPage->List2->currentRow(), -1);
}

TEST_F(AircraftSelection, SaveOnTheStationsPageMakesSaveInert) {
  Form1& f = startWith(fleetOf(3));
  f.SetNavButton("A1A7");
  ASSERT_EQ(foreColor(f.NavButton[kNavKeySave]), kVbYellow);
  f.SaveAC();
  EXPECT_EQ(foreColor(f.NavButton[kNavKeySave]), kVbWindowText);
}

}  // namespace
}  // namespace xev
