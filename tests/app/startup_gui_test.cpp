// Start-up and shut-down of the main window: the settings files and the
// aircraft list as they are found (missing, short, per-aircraft copies,
// damaged values), the splash waits, and the unload.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "absurdnumbers.h"
#include "ui/controls.h"
#include "datafiles/settingsfile.h"
#include "performance/inputs/airportselectpage.h"
#include "platform/webpane.h"
#include "startupfixture.h"
#include "app/aircraftselectpage.h"
#include "app/companyinfopage.h"
#include "app/printerchoicepage.h"
#include "app/screenfitpage.h"

namespace xev {
namespace {

using testing::StartupFixture;
using testing::passwordFile;

// A company-settings file of the given record.
QByteArray settingsFile(const SettingsRecord& rec) {
  return "\"# test data, not for flight\"\r\n" + settingsRecordLine(rec).toLatin1();
}

class StartUp : public StartupFixture {};

// Runs the main event loop as the program does, ended by a failure when it
// is still running after 10 s.
int execWithTimeLimit() {
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [] {
    ADD_FAILURE() << "still running";
    QCoreApplication::exit(1);
  });
  limit.start(10000);
  return QCoreApplication::exec();
}

TEST_F(StartUp, WithoutAnySettingsFileReportsEachFailedReadAndEndsOnTheMainMenu) {
  Form1& f = start();
  // Six reads of the password file in each of its two readings, one of the
  // company settings: each fails on the closed channel.
  EXPECT_EQ(messages.texts(), QStringList(13, "Err = 52"));
  for (const auto& m : messages.shown) EXPECT_EQ(m.buttons, kOkOnly);

  EXPECT_EQ(f.files.folders.DataFolder, program.path());
  EXPECT_EQ(f.files.folders.BaseFolder, program.path());
  EXPECT_EQ(f.files.folders.ACFolder, program.path());
  EXPECT_EQ(f.st.settings.PerACFolders, "No");
  EXPECT_EQ(f.st.settings.FRATName, "FRAT");
  EXPECT_EQ(f.st.settings.LastMsgIndex, 0);
  EXPECT_EQ(f.screenFitPage->Text5[0]->text(), "550");
  EXPECT_EQ(f.screenFitPage->Text5[1]->text(), "750");
  EXPECT_EQ(f.st.layout.FitFactorX, 1.0f);  // filling the screen-size boxes
  EXPECT_EQ(f.st.layout.FitFactorY, 1.0f);
  EXPECT_EQ(f.performance->airportSelectPage->AirportID->text(), "");
  EXPECT_EQ(f.companyInfoPage->Text1[12]->text(), "Enter Name");

  EXPECT_EQ(f.st.aircraft.HaveACInfo, 0);
  ASSERT_EQ(f.aircraftSelectPage->List2->count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.aircraftSelectPage->List2->item(i)->text(), "\t(  )");

  EXPECT_TRUE(isShown(f.NewFirstFrame));
  EXPECT_FALSE(isShown(f.BlankFrame));
  EXPECT_GE(clock.monotonicMs(), 5000);
  EXPECT_EQ(f.Button4450->text(), "");
}

TEST_F(StartUp, OnTheDemoDataShowsTheFirstAircraftAndTheHomeAirport) {
  copyAllDemo();
  Form1& f = start();
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
  ASSERT_EQ(f.aircraftSelectPage->List2->count(), 3);
  EXPECT_EQ(f.aircraftSelectPage->List2->item(1)->text(), "N202XT\t\t( XT200 )");
  EXPECT_EQ(f.aircraftSelectPage->List2->item(2)->data(Qt::UserRole).toInt(), 2);
  EXPECT_EQ(f.st.aircraft.ACFlap[0], "15");
  EXPECT_EQ(f.Button4450->text(), "N101XJ");
  EXPECT_EQ(f.performance->airportSelectPage->AirportID->text(), "KXYZ");
  EXPECT_EQ(f.companyInfoPage->Text1[12]->text(), "Demo Operator");
  EXPECT_EQ(f.companyInfoPage->Text1[17]->text(), "");  // no settings password
  EXPECT_EQ(f.st.settings.settingsPasswordStored, "");
  EXPECT_TRUE(isShown(f.NewFirstFrame));
}

// The browser panes hold no engine view until one has a page to show: the
// main menu runs without the browser engine and its helper processes.
TEST_F(StartUp, TheMainMenuHasStartedNoBrowser) {
  Form1& f = startOnWholeDemo();
  ASSERT_TRUE(isShown(f.NewFirstFrame));
  const QList<WebPane*> panes = f.findChildren<WebPane*>();
  QStringList names;
  for (const WebPane* pane : panes) {
    names << pane->objectName();
    EXPECT_FALSE(pane->HasView()) << pane->objectName().toStdString();
  }
  for (const char* name : {"WebBrowser1", "WebBrowser2", "WebBrowser3", "WebBrowser4"})
    EXPECT_TRUE(names.contains(name)) << name;
}

struct PasswordCase {
  const char* name;
  QStringList records;  // values of records 1..n
  QString airport;
  Single fitX, fitY;
  const char* damage = "";  // what the one message naming the file says of it; "" for none
};

class PasswordFileAtStartUp : public StartupFixture, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(PasswordFileAtStartUp, SetsTheHomeAirportAndTheFitFactors) {
  copyDemo("CIinfo.qtz");
  write(programFile("XEVPassword.qtz"), passwordFile(GetParam().records));
  Form1& f = start();
  EXPECT_EQ(f.performance->airportSelectPage->AirportID->text(), GetParam().airport);
  if (GetParam().fitX > 0) {  // a factor of 0 leaves the fit to the layout pass
    EXPECT_FLOAT_EQ(f.st.layout.FitFactorX, GetParam().fitX);
    EXPECT_FLOAT_EQ(f.st.layout.FitFactorY, GetParam().fitY);
  }
  const QString damage = QString::fromLatin1(GetParam().damage);
  if (damage.isEmpty()) {
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
  } else {
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.texts()[0].startsWith("The settings-password file " + programFile("XEVPassword.qtz") +
                                               " is damaged: " + damage + "."))
        << messages.texts()[0].toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, PasswordFileAtStartUp,
    ::testing::Values(
        PasswordCase{"FourLetterAirport", {"", "", "KXYZ", "", "", ""}, "KXYZ", 1, 1},
        PasswordCase{"ThreeLetterAirport", {"", "", "XYZ", "", "", ""}, "", 1, 1},
        PasswordCase{"FiveLetterAirport", {"", "", "KXYZA", "", "", ""}, "", 1, 1},
        PasswordCase{"DecimalCommaFactor", {"", "", "KXYZ", "", "1,25", "0.8"}, "KXYZ", 1.25f, 0.8f},
        // Records 4 to 6 missing: the file is cut there, and named; no
        // factor stored, the design fit.
        PasswordCase{"ShortFile", {"", "", "KXYZ"}, "KXYZ", 1, 1, "it ends after record 3 of 6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, PerAircraftFoldersTakeEachValueFromTheCopyItBelongsTo) {
  copyDemo("ACInfo.qtz");
  copyDemo("XEVPassword.qtz");
  SettingsRecord home;
  home.name = "Program Folder Name";
  home.email = "home@example.com";
  home.reserved2 = "home reserved";
  home.dataFolder = "";
  home.perACFolders = "YES";
  home.fontAdjust = "1,5";
  home.gridFontAdjust = "0.5";
  home.text(10) = "HOMEFRAT";
  home.text(11) = "41";
  home.text(12) = "https://example.com/home.png";
  home.text(13) = "home.png";
  home.text(14) = "Office Laser";
  home.windowWidth = "600";
  home.windowHeight = "800";
  home.currentAC = 0;
  home.portalUser = "home user";
  write(programFile("CIinfo.qtz"), settingsFile(home));

  SettingsRecord copy = home;
  copy.name = "Copy Name";
  copy.email = "copy@example.com";
  copy.reserved2 = "copy reserved";
  copy.dataFolder = "/nowhere";
  copy.perACFolders = "No";
  copy.fontAdjust = "3";
  copy.gridFontAdjust = "3";
  copy.text(10) = "COPYFRAT";
  copy.text(11) = "99";
  copy.text(12) = "https://example.com/copy.png";
  copy.text(13) = "JET-A";
  copy.text(14) = "Ops Printer";
  copy.windowWidth = "640";
  copy.windowHeight = "900";
  copy.currentAC = 1;
  copy.metricUnits = 1;
  copy.cgInMAC = 1;
  copy.dockingOn = 1;
  copy.portalUser = "copy user";
  copy.portalPassword = "copy pw";
  write(sharedFile("CIinfo.qtz"), settingsFile(copy));

  Form1& f = start();
  const SettingsState& s = f.st.settings;
  // From the program folder's copy.
  EXPECT_EQ(f.files.folders.DataFolder, program.path());
  EXPECT_EQ(s.PerACFolders, "YES");
  EXPECT_EQ(s.FRATName, "HOMEFRAT");
  EXPECT_EQ(s.LastMsgIndex, 41);
  EXPECT_EQ(s.MailLogoURL, "https://example.com/home.png");
  EXPECT_EQ(s.LogoPicture, "home.png");
  EXPECT_EQ(f.printerPage->Text7[0]->text(), "home.png");
  EXPECT_EQ(f.companyInfoPage->Text1[12]->text(), "Program Folder Name");
  EXPECT_EQ(f.companyInfoPage->Text1[8]->text(), "home@example.com");
  EXPECT_EQ(s.reserved2, "home reserved");
  EXPECT_FLOAT_EQ(f.st.layout.FontAdjust, 1.5f);
  EXPECT_FLOAT_EQ(f.st.layout.GridFontAdjust, 0.5f);
  // From the shared copy.
  EXPECT_EQ(f.files.folders.BaseFolder, shared.path());
  EXPECT_EQ(f.st.aircraft.CurrentAC, 1);
  EXPECT_EQ(f.Button4450->text(), "N202XT");
  EXPECT_EQ(f.files.folders.ACFolder, program.path() + "/XT200");
  EXPECT_EQ(s.MetricUnits, 1);
  EXPECT_TRUE(f.companyInfoPage->Check1[1]->isChecked());
  EXPECT_EQ(s.CGinMAC, 1);
  EXPECT_TRUE(f.companyInfoPage->Check1[3]->isChecked());
  EXPECT_EQ(f.companyInfoPage->Text1[7]->text(), "copy user");
  EXPECT_EQ(s.PortalUser, "copy user");
  EXPECT_EQ(s.PortalPW, "copy pw");
  EXPECT_EQ(s.PrinterName, "Ops Printer");
  EXPECT_EQ(s.FuelType, "JET-A");
  EXPECT_EQ(s.SettingsText[10], "COPYFRAT");  // written back by the next save
  EXPECT_EQ(f.screenFitPage->Text5[0]->text(), "640");
  EXPECT_EQ(f.screenFitPage->Text5[1]->text(), "900");
  EXPECT_EQ(s.DockingOn, 1);
  EXPECT_EQ(f.Image4->toolTip(), "Docking On");
}

struct SwitchCase {
  const char* name;
  QString stored, kept;
  bool shared;
};
class PerAircraftSwitch : public StartupFixture, public ::testing::WithParamInterface<SwitchCase> {};
TEST_P(PerAircraftSwitch, IgnoresLetterCaseOfYesAndStoresNoOtherwise) {
  SettingsRecord rec;
  rec.perACFolders = GetParam().stored;
  write(programFile("CIinfo.qtz"), settingsFile(rec));
  Form1& f = start();
  EXPECT_EQ(f.st.settings.PerACFolders, GetParam().kept);
  EXPECT_EQ(f.files.folders.BaseFolder, GetParam().shared ? shared.path() : program.path());
}
INSTANTIATE_TEST_SUITE_P(Values, PerAircraftSwitch,
                         ::testing::Values(SwitchCase{"Upper", "YES", "YES", true},
                                           SwitchCase{"Lower", "yes", "yes", true},
                                           SwitchCase{"JustY", "Y", "No", false},
                                           SwitchCase{"Empty", "", "No", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IndexCase {
  const char* name;
  int stored;
  bool named;  // no aircraft of the fleet tables (0 to 30): the settings file names it
};
class StoredAircraftIndex : public StartupFixture, public ::testing::WithParamInterface<IndexCase> {};
TEST_P(StoredAircraftIndex, OutsideTheAircraftListStartsOnTheFirstAircraft) {
  copyAllDemo();  // three aircraft
  SettingsRecord rec;
  rec.currentAC = GetParam().stored;
  write(programFile("CIinfo.qtz"), settingsFile(rec));
  Form1& f = start();
  if (GetParam().named) {
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.texts().value(0).contains(
        QString("its field 45 (current aircraft) holds \"%1\", no aircraft of the list (0 to 30), and starts as 0")
            .arg(GetParam().stored)))
        << messages.texts().join(" | ").toStdString();
  } else {
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
  }
  EXPECT_EQ(f.st.aircraft.CurrentAC, 0);
  EXPECT_EQ(f.Button4450->text(), "N101XJ");
  f.Button4450_Click();  // the selection page opens on it
  EXPECT_TRUE(isShown(f.aircraftSelectPage->AircraftSelect));
  EXPECT_EQ(f.aircraftSelectPage->List2->currentRow(), 0);
}
INSTANTIATE_TEST_SUITE_P(Indexes, StoredAircraftIndex,
                         ::testing::Values(IndexCase{"PastTheFleetTables", 31, true}, IndexCase{"Negative", -1, true},
                                           IndexCase{"FarPastTheTables", 200, true},
                                           IndexCase{"LargestInteger", 32767, true},
                                           IndexCase{"EqualToTheListLength", 3, false},
                                           IndexCase{"PastTheListInsideTheTables", 7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, AStoredIndexInsideTheListIsKept) {
  copyAllDemo();
  SettingsRecord rec;
  rec.currentAC = 2;
  write(programFile("CIinfo.qtz"), settingsFile(rec));
  Form1& f = start();
  EXPECT_EQ(f.st.aircraft.CurrentAC, 2);
  EXPECT_EQ(f.Button4450->text(), "N303XJ");
}

struct PrinterCase {
  const char* name;
  QStringList installed;
  QString defaultPrinter, stored, chosen, programPrinter;
};
class PrinterAtStartUp : public StartupFixture, public ::testing::WithParamInterface<PrinterCase> {};
TEST_P(PrinterAtStartUp, TakesTheStoredPrinterOrTheDefault) {
  FixedPrinterSystem system(GetParam().installed, GetParam().defaultPrinter);
  setPrinters(&system);
  SettingsRecord rec;
  rec.text(14) = GetParam().stored;
  write(programFile("CIinfo.qtz"), settingsFile(rec));
  Form1& f = start();
  EXPECT_EQ(f.st.settings.PrinterName, GetParam().chosen);
  EXPECT_EQ(programPrinterName(), GetParam().programPrinter);
  EXPECT_EQ(f.printerPage->Combo2->count(), GetParam().installed.size());
}
INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterAtStartUp,
    ::testing::Values(PrinterCase{"Installed", {"Office Laser", "Ops Printer"}, "Office Laser", "Ops Printer",
                                  "Ops Printer", "Ops Printer"},
                      PrinterCase{"Gone", {"Office Laser", "Ops Printer"}, "Office Laser", "Hangar Printer",
                                  "Office Laser", "Office Laser"},
                      // Without any printer the stored name is kept for the next save.
                      PrinterCase{"NoPrinterAtAll", {}, "", "Hangar Printer", "Hangar Printer", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, DepartureAirportsAreListedAndTheRunwayFileStaysOpen) {
  copyAllDemo();
  write(programFile("EVuroDPid.qtz"), "\"# test, not for flight\"\r\n\"0x00000000\",\"0x0000\",\"KQRS\"\r\n"
                                      "\"0x00000000\",\"0x0000\",\"KXYZ\"\r\n");
  write(programFile("EVuroDP.qtz"), "\"# test, not for flight\"\r\n\"0x00000000\",\"0x0000\",\"KXYZ\",\"09\"\r\n");
  Form1& f = start();
  ASSERT_EQ(f.performance->airportSelectPage->List3->count(), 2);
  EXPECT_EQ(f.performance->airportSelectPage->List3->currentItem()->text(), "KXYZ");  // the home airport
  EXPECT_EQ(f.st.departure.DPFNum, 10);
  Channel& runways = f.files.channel(10);
  ASSERT_TRUE(runways.isOpen());
  runways.seek(f.st.departure.DPStart);
  EXPECT_EQ(runways.readItem(), "");
  EXPECT_EQ(runways.readItem(), "0x0000");
  EXPECT_EQ(runways.readItem(), "KXYZ");
}

// ---- the window on the screen ----------------------------------------------------

// Every control of the bezel lies inside the client area.
void expectWholeBezel(Form1& f) {
  const QRect client = f.ClientArea->rect();
  std::vector<QWidget*> bezel{f.ExitProgram, f.Warning};
  for (auto* k : f.NavButton) bezel.push_back(k);
  for (auto* k : f.NumButton) bezel.push_back(k);
  for (auto* k : f.AlphaButton) bezel.push_back(k);
  for (auto* k : f.LeftSide) bezel.push_back(k);
  for (QWidget* w : bezel) EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
}

// A first start on a fresh Linux machine: no printer and no settings file.
// Without a stored fit the layout is the design's (1.0), and the window has
// the design size with its frame and menu, the whole bezel inside.
TEST_F(StartUp, FirstStartWithoutPrinterOrSettingsShowsTheWholeBezelAtTheDesignFit) {
  FixedPrinterSystem none({}, "");
  setPrinters(&none);
  setScreenArea(ScreenArea{QSize(1280, 1024), QRect(0, 0, 1280, 984)});
  Form1& f = start();
  setScreenArea(std::nullopt);
  EXPECT_EQ(f.st.layout.FitFactorX, 1.0f);
  EXPECT_EQ(f.st.layout.FitFactorY, 1.0f);
  EXPECT_EQ(f.frameGeometry().size(), QSize(550, 750));  // frame (none offscreen) and menu included
  EXPECT_EQ(f.bezelStretch(), QSizeF(1, 1));
  expectWholeBezel(f);
  EXPECT_TRUE(isShown(f.NewFirstFrame));
  testing::saveScreenshot(&f, "first-start.png");
}

// A stored factor of 0 asks for the automatic fit: it follows the screen,
// but never lays the head out past the window or the window past the
// screen's free area.
struct AutoFitCase {
  const char* name;
  QSize screen;
  QRect available;
  QSize window;  // the window's outer size expected
};
class AutomaticFit : public StartupFixture, public ::testing::WithParamInterface<AutoFitCase> {};
TEST_P(AutomaticFit, KeepsTheWholeBezelInTheWindowAndTheWindowOnTheScreen) {
  copyDemo("CIinfo.qtz");
  write(programFile("XEVPassword.qtz"), passwordFile({"", "", "KXYZ", "", "0", "0"}));
  setScreenArea(ScreenArea{GetParam().screen, GetParam().available});
  Form1& f = start();
  setScreenArea(std::nullopt);
  EXPECT_EQ(f.frameGeometry().size(), GetParam().window);
  EXPECT_GT(f.st.layout.FitFactorX, 0);
  EXPECT_LE(f.st.layout.FitFactorX, f.bezelStretch().width() + 1e-6);
  EXPECT_LE(f.st.layout.FitFactorY, f.bezelStretch().height() + 1e-6);
  expectWholeBezel(f);
}
INSTANTIATE_TEST_SUITE_P(
    Screens, AutomaticFit,
    ::testing::Values(AutoFitCase{"Tall1280x1024", QSize(1280, 1024), QRect(0, 0, 1280, 984), QSize(550, 750)},
                      AutoFitCase{"Wide1920x1080", QSize(1920, 1080), QRect(0, 0, 1920, 1040), QSize(550, 750)},
                      AutoFitCase{"Small1024x600", QSize(1024, 600), QRect(0, 0, 1024, 560), QSize(550, 560)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- damaged and absurd stored values -----------------------------------------------

// One numeric field of a settings file holding a value no Integer, Single or
// screen can take. Start-up names it and goes on with the default: a
// whole-number field (or a record number, or a fit factor) that holds no
// number it can take, or one the window cannot use, makes the file
// damaged, named once with that field, never as an error number. The
// window is usable and its next save heals the file.
struct StoredField {
  const char* name;
  bool passwordFile;  // else the company settings
  int field;          // field 1..48 of the settings record; record 1..6 of the password file
  bool numberItem;    // the password record's number rather than its value
};
const StoredField kNumericFields[] = {
    {"Reserved4", false, 4, false},      {"FontAdjust", false, 25, false},  {"GridFontAdjust", false, 26, false},
    {"LastMsgIndex", false, 36, false},  {"Reserved40", false, 40, false},  {"DockingOn", false, 41, false},
    {"WindowWidth", false, 42, false},   {"WindowHeight", false, 43, false}, {"MetricUnits", false, 44, false},
    {"CurrentAC", false, 45, false},     {"SuppressNegPA", false, 46, false}, {"CGinMAC", false, 47, false},
    {"Landing80", false, 48, false},     {"FitFactorX", true, 5, false},     {"FitFactorY", true, 6, false},
    {"PasswordRecordNumber", true, 5, true},
};
using testing::AbsurdNumber;

// The default settings record with field `field` written as `text`, bare.
QByteArray settingsWith(int field, const QString& text) {
  SettingsRecord rec;
  QStringList items = settingsRecordLine(rec).trimmed().split(',');
  items[1 + field] = text;  // after the two prefix fields
  return "\"# test data, not for flight\"\r\n" + items.join(',').toLatin1() + "\r\n";
}

QByteArray passwordFileWith(int record, bool numberItem, const QString& text) {
  QByteArray out = "\"# test data, not for flight\"\r\n";
  const QStringList values{"", "", "KXYZ", "", "1", "1"};
  for (int n = 1; n <= 6; ++n) {
    const QString number = n == record && numberItem ? text : QString::number(n);
    const QString value = n == record && !numberItem ? text : "\"" + values[n - 1] + "\"";
    out += QString("\"0x00000000\",\"0x0000\",%1,%2\r\n").arg(number, value).toLatin1();
  }
  return out;
}

class AbsurdStoredValue : public StartupFixture,
                          public ::testing::WithParamInterface<std::tuple<StoredField, AbsurdNumber>> {};

TEST_P(AbsurdStoredValue, StartsWithTheDefaultAndStaysUsable) {
  const auto& [field, value] = GetParam();
  copyDemo("ACInfo.qtz");
  copyDemo("CIinfo.qtz");
  copyDemo("XEVPassword.qtz");
  if (field.passwordFile)
    write(programFile("XEVPassword.qtz"), passwordFileWith(field.field, field.numberItem, value.text));
  else
    write(programFile("CIinfo.qtz"), settingsWith(field.field, value.text));
  Form1& f = start();
  const QString named = field.passwordFile ? "The settings-password file " : "The company settings file ";
  const QString where = field.passwordFile ? QString("record %1: ").arg(field.field) : "its " + settingsFieldName(field.field) + " ";
  int damage = 0;
  for (const QString& m : messages.texts()) {
    EXPECT_TRUE(m.startsWith(named)) << m.toStdString();
    if (m.startsWith(named)) {
      ++damage;
      EXPECT_TRUE(m.contains(" is damaged: " + where)) << m.toStdString();
    }
  }
  EXPECT_LE(damage, 1);
  EXPECT_TRUE(isShown(f.NewFirstFrame));
  const LayoutState& l = f.st.layout;
  for (Single factor : {l.FitFactorX, l.FitFactorY}) {
    EXPECT_GE(factor, kMinFitFactor);
    EXPECT_LE(factor, kMaxFitFactor);
  }
  for (Single offset : {l.FontAdjust, l.GridFontAdjust}) {
    EXPECT_GE(offset, kMinFontAdjust);
    EXPECT_LE(offset, kMaxFontAdjust);
  }
  EXPECT_GE(f.width(), kMinWindowPixels);
  EXPECT_LE(f.width(), kMaxWindowPixels);
  EXPECT_GE(f.height(), kMinWindowPixels);
  EXPECT_LE(f.height(), kMaxWindowPixels);
  EXPECT_GE(f.st.aircraft.CurrentAC, 0);
  EXPECT_LT(f.st.aircraft.CurrentAC, f.aircraftSelectPage->List2->count());

  // Usable: the settings page opens and saves, and what it writes reads back.
  f.AccessButton0_Click();
  ASSERT_TRUE(isShown(f.companyInfoPage->CompanyInfo));
  messages.shown.clear();
  EXPECT_TRUE(f.SaveCompany()) << messages.texts().join(" | ").toStdString();
  DataFiles files;
  files.folders.programFolder = program.path();
  files.StripJunk("CIinfo.qtz", 1);
  SettingsRecord saved;
  EXPECT_NO_THROW(readSettingsRecord(files.channel(1), saved));
  EXPECT_GE(Val(saved.windowWidth), kMinWindowPixels);
}

INSTANTIATE_TEST_SUITE_P(Fields, AbsurdStoredValue,
                         ::testing::Combine(::testing::ValuesIn(kNumericFields), ::testing::ValuesIn(testing::kAbsurdNumbers)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// Sizes, fit factors and font offsets a window cannot use are replaced by
// their defaults, and the file that holds them is named once with the
// value, never as an error number.
struct SaneCase {
  const char* name;
  bool passwordFile;
  int field;
  const char* stored;
};
class OutOfRangeValue : public StartupFixture, public ::testing::WithParamInterface<SaneCase> {};
TEST_P(OutOfRangeValue, IsNamedAndReplacedByItsDefault) {
  copyAllDemo();
  const SaneCase& c = GetParam();
  if (c.passwordFile)
    write(programFile("XEVPassword.qtz"), passwordFileWith(c.field, false, c.stored));
  else
    write(programFile("CIinfo.qtz"), settingsWith(c.field, c.stored));
  Form1& f = start();
  const QString file = c.passwordFile ? "The settings-password file " + programFile("XEVPassword.qtz")
                                      : "The company settings file " + programFile("CIinfo.qtz");
  ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(messages.texts()[0].startsWith(file + " is damaged: "));
  EXPECT_TRUE(messages.texts()[0].contains("holds \"" + QString(c.stored) + "\"")) << messages.texts()[0].toStdString();
  EXPECT_EQ(f.screenFitPage->Text5[0]->text(), "550");
  EXPECT_EQ(f.screenFitPage->Text5[1]->text(), "750");
  EXPECT_EQ(f.st.layout.FitFactorX, 1.0f);
  EXPECT_EQ(f.st.layout.FitFactorY, 1.0f);
  EXPECT_EQ(f.st.layout.FontAdjust, 0.0f);
  EXPECT_EQ(f.frameGeometry().size(), QSize(550, 750));
}
INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRangeValue,
    ::testing::Values(SaneCase{"NegativeWidth", false, 42, "-5000"}, SaneCase{"HugeWidth", false, 42, "1e300"},
                      SaneCase{"TinyHeight", false, 43, "12"}, SaneCase{"HugeFitFactor", true, 5, "1e38"},
                      SaneCase{"NegativeFitFactor", true, 6, "-1"},
                      SaneCase{"FontOffsetNearTheSingleLimit", false, 25, "3.4e38"},
                      SaneCase{"FontOffsetFarTooSmall", false, 25, "-100"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets a file's modification time back by `seconds`.
void ageBy(const QString& path, int seconds) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// A second copy of the program starting while the first one saves: the
// first copy's temporary (held locked by its save, however long the save
// takes) and one just made stay; the temporaries of a save killed an hour
// ago go, in the program folder and the shared settings folder alike.
TEST_F(StartUp, ASecondCopyRemovesOnlyTheTemporariesOfAKilledSave) {
  copyAllDemo();
  const QString killed = programFile(".CIinfo.qtz.xevsave-Ab12Cd");
  const QString killedShared = sharedFile(".XEVPassword.qtz.xevsave-Ef34Gh");
  const QString saving = programFile(".XEVPassword.qtz.xevsave-Ij56Kl");
  const QString justMade = programFile(".Links.qtz.xevsave-Mn78Op");
  for (const QString& path : {killed, killedShared, saving, justMade}) write(path, "half written");
  for (const QString& path : {killed, killedShared, saving}) ageBy(path, 3600);
  // The first copy's save holds its temporary through a file of its own.
  const int firstCopy = ::open(QFile::encodeName(saving).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(firstCopy, 0);
  ASSERT_EQ(::flock(firstCopy, LOCK_EX | LOCK_NB), 0);
  start();
  ::close(firstCopy);
  EXPECT_FALSE(QFile::exists(killed));
  EXPECT_FALSE(QFile::exists(killedShared));
  EXPECT_TRUE(QFile::exists(saving));
  EXPECT_TRUE(QFile::exists(justMade));
  EXPECT_TRUE(QFile::exists(programFile("CIinfo.qtz")));
}

// A program killed outright leaves its tunnel's password-helper folder in
// the temporary folder: the next start removes it, and leaves the folder of
// a copy still running (its helper held locked), however old.
TEST_F(StartUp, TheNextStartRemovesAKilledProgramsPasswordHelperFolder) {
  copyAllDemo();
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString killed = tmp.filePath("xevpro-askpass-Ab12Cd");
  const QString running = tmp.filePath("xevpro-askpass-Ef34Gh");
  for (const QString& dir : {killed, running}) write(dir + "/askpass", "#!/bin/sh\n");
  const int runningCopy = ::open(QFile::encodeName(running + "/askpass").constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(runningCopy, 0);
  ASSERT_EQ(::flock(runningCopy, LOCK_EX | LOCK_NB), 0);
  const struct timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  for (const QString& dir : {killed, running})
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir).constData(), hourAgo, 0), 0);
  const QByteArray oldTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(tmp.path()));
  start();
  if (oldTmp.isNull()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", oldTmp);
  ::close(runningCopy);
  EXPECT_FALSE(QFileInfo::exists(killed));
  EXPECT_TRUE(QFileInfo::exists(running + "/askpass"));
}

// ---- the splash ---------------------------------------------------------------

// A manual clock that notes, at every moment start-up lets time pass, what
// the window shows.
class WatchingClock : public ManualClock {
 public:
  using ManualClock::ManualClock;
  struct Moment {
    std::int64_t ms;
    bool splash, menu, versionCheckPassed;
  };
  void idle(int ms) override {
    if (form) moments.push_back({monotonicMs(), isShown(form->BlankFrame), isShown(form->NewFirstFrame),
                                 versionCheckAtMs >= 0});
    ManualClock::idle(ms);
  }
  Form1* form = nullptr;
  std::vector<Moment> moments;
  std::int64_t versionCheckAtMs = -1;
};

struct SplashCase {
  const char* name;
  QDateTime start;
};
class Splash : public StartupFixture, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(Splash, ShowsTwoSecondsBeforeTheVersionCheckAndFiveInAll) {
  copyAllDemo();
  WatchingClock watching(GetParam().start);
  setClock(&watching);
  form = std::make_unique<Form1>(program.path(), shared.path());
  form->endProgram = [] {};
  form->versionCheck = [&] { watching.versionCheckAtMs = watching.monotonicMs(); };
  watching.form = form.get();
  form->Form_Load();
  watching.form = nullptr;

  ASSERT_FALSE(watching.moments.empty());
  std::int64_t firstAfterCheck = -1;
  for (const auto& m : watching.moments) {
    EXPECT_TRUE(m.splash) << m.ms;
    EXPECT_FALSE(m.menu) << m.ms;
    if (m.ms < 2000) {
      EXPECT_FALSE(m.versionCheckPassed) << m.ms;
    }
    if (m.versionCheckPassed && firstAfterCheck < 0) firstAfterCheck = m.ms;
  }
  EXPECT_GE(watching.versionCheckAtMs, 2000);
  EXPECT_GE(firstAfterCheck, 2000);
  EXPECT_GE(watching.monotonicMs(), 5000);
  EXPECT_LT(watching.monotonicMs(), 5100);  // and no longer
  EXPECT_TRUE(isShown(form->NewFirstFrame));
  EXPECT_FALSE(isShown(form->BlankFrame));
  setClock(&clock);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, Splash,
    ::testing::Values(SplashCase{"Noon", QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC)},
                      SplashCase{"JustBeforeMidnight", QDateTime(QDate(2026, 12, 14), QTime(23, 59, 58, 700), Qt::UTC)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- shut-down ----------------------------------------------------------------

TEST_F(StartUp, UnloadEndsTheProgramOnceAndClosesTheFiles) {
  copyAllDemo();
  write(programFile("EVuroDPid.qtz"), "\"0x00000000\",\"0x0000\",\"KXYZ\"\r\n");
  write(programFile("EVuroDP.qtz"), "\"0x00000000\",\"0x0000\",\"KXYZ\",\"09\"\r\n");
  Form1& f = start();
  ASSERT_TRUE(f.files.channel(10).isOpen());
  f.close();  // the window's close runs the unload
  EXPECT_EQ(programEnds, 1);
  EXPECT_FALSE(f.files.channel(10).isOpen());
  f.Form_Unload();
  EXPECT_EQ(programEnds, 1);
}

TEST_F(StartUp, UnloadLeavesTheRunningEventLoop) {
  copyAllDemo();
  Form1& f = start();
  f.endProgram = nullptr;  // the program's own ending
  QTimer::singleShot(0, &f, [&f] { f.Form_Unload(); });
  EXPECT_EQ(execWithTimeLimit(), 0);
}

// A manual clock on which the crew closes the window one second into the
// splash.
class ClosingClock : public ManualClock {
 public:
  void idle(int ms) override {
    if (form && monotonicMs() >= 1000 && !form->isHidden()) form->close();
    ManualClock::idle(ms);
  }
  Form1* form = nullptr;
};

TEST_F(StartUp, ClosingTheWindowDuringTheSplashEndsTheProgramWithoutWaitingOut) {
  copyAllDemo();
  ClosingClock closing;
  setClock(&closing);
  form = std::make_unique<Form1>(program.path(), shared.path());
  closing.form = form.get();
  form->Form_Load();  // the program's own ending: no endProgram set
  closing.form = nullptr;
  EXPECT_LT(closing.monotonicMs(), 2000);
  EXPECT_FALSE(isShown(form->NewFirstFrame));
  // The main loop the program enters next ends at once.
  EXPECT_EQ(execWithTimeLimit(), 0);
  setClock(&clock);
}

// A manual clock on which the crew presses OFF three seconds into the
// splash, while start-up waits for the version page.
class OffClock : public ManualClock {
 public:
  void idle(int ms) override {
    if (form && !pressed && monotonicMs() >= 3000) {
      pressed = true;
      QTest::mouseClick(form->ExitProgram, Qt::LeftButton);
    }
    ManualClock::idle(ms);
  }
  Form1* form = nullptr;
  bool pressed = false;
};

// The version page, on a port nobody answers, would be waited for five
// seconds: OFF during that wait ends start-up there, without telling the
// crew that the page gave no version.
TEST_F(StartUp, OffWhileTheVersionPageIsAwaitedEndsStartUpThere) {
  copyAllDemo();
  write(programFile("XEVWeb.ini"), "[Web]\nVersionPage=http://127.0.0.1:9/version.html\n");
  OffClock off;
  setClock(&off);
  form = std::make_unique<Form1>(program.path(), shared.path());
  form->endProgram = [this] { ++programEnds; };
  off.form = form.get();
  form->Form_Load();
  off.form = nullptr;
  EXPECT_TRUE(off.pressed);
  EXPECT_EQ(programEnds, 1);
  EXPECT_LT(off.monotonicMs(), 5000) << "start-up ended at OFF, not after the version page's wait";
  EXPECT_FALSE(isShown(form->NewFirstFrame));
  EXPECT_TRUE(messages.notices.empty()) << "the version page was not given up: the program ended";
  setClock(&clock);
}

}  // namespace
}  // namespace xev
