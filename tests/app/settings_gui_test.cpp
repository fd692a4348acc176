// The User Information page and saving the settings: change handlers that
// light Save, text refused at entry, the settings password kept as a hash,
// and what SaveCompany writes to the settings files and their shared copies.
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "performance/inputs/perfresultspage.h"
#include "weightbalance/weightbalancefeature.h"
#include "ui/forecolor.h"
#include "datafiles/settingsfile.h"
#include "datafiles/settingspassword.h"
#include "performance/inputs/airportselectpage.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "startupfixture.h"
#include "app/companyinfopage.h"
#include "app/passwordpromptpage.h"
#include "app/printerchoicepage.h"
#include "app/screenfitpage.h"

namespace xev {
namespace {

using testing::StartupFixture;
using testing::passwordFile;

// Index of the Save key in NavButton. saveKey() reads that key's fore colour, and the tests treat
// yellow as the sign that an edit is waiting to be saved.
constexpr int kSaveKey = 6;

// Adds readers that parse the saved files straight from a folder. A test can then check what
// SaveCompany wrote to the program folder or to the shared folder, apart from whatever the running
// form holds in memory.
class Settings : public StartupFixture {
 protected:
  // The settings record in `folder`'s CIinfo.qtz.
  static SettingsRecord readRecord(const QString& folder) {
    // A separate DataFiles pointed at the folder opens CIinfo.qtz through StripJunk on channel 1
    // and reads one settings record. The form's own files object is left as it is.
    DataFiles files;
    files.folders.programFolder = folder;
    files.StripJunk("CIinfo.qtz", 1);
    SettingsRecord rec;
    readSettingsRecord(files.channel(1), rec);
    return rec;
  }
  // Reads XEVPassword.qtz on channel 3. The first record goes through readFirstPasswordRecord and
  // the remaining kPasswordRecordCount - 1 records through readPasswordRecord, in file order, so
  // index 0 holds the settings password.
  static PasswordValues readPasswords(const QString& folder) {
    DataFiles files;
    files.folders.programFolder = folder;
    files.StripJunk("XEVPassword.qtz", 3);
    PasswordValues v;
    readFirstPasswordRecord(files.channel(3), v[0]);
    for (int i = 1; i < kPasswordRecordCount; ++i) readPasswordRecord(files.channel(3), v[std::size_t(i)]);
    return v;
  }
  // The Save key's text colour. Comparing it with kVbYellow tells whether an edit is pending.
  VbColor saveKey() const { return foreColor(form->NavButton[kSaveKey]); }
};

// Round trip: edits on the user, printer and airport pages are saved, then a fresh start must show
// the same values, with no message at either step.
TEST_F(Settings, WhatIsSavedComesBackAtTheNextStart) {
  copyAllDemo();
  Form1& f = start();
  f.companyInfoPage->Text1[12]->setText("Captain Example");
  f.companyInfoPage->Text1[8]->setText("captain@example.com");
  f.companyInfoPage->Text1[6]->setText("portal secret");
  f.companyInfoPage->Text1[7]->setText("portal user");
  // Ticking every Check1 box makes SuppressNegPA, MetricUnits, Landing80 and CGinMAC each read
  // back as 1 after the restart.
  for (QCheckBox* box : f.companyInfoPage->Check1) box->setChecked(true);
  f.printerPage->Text7[0]->setText("/logos/operator.png");
  f.printerPage->Text7[1]->setText("https://example.com/logo.png");
  f.printerPage->Combo2->setCurrentIndex(1);
  // setCurrentIndex on its own does not emit activated, which Qt emits only for user choices. The
  // explicit emit runs the handler that copies entry 1, "Ops Printer", into PrinterName.
  emit f.printerPage->Combo2->activated(1);
  f.performance->airportSelectPage->AirportID->setText("KQRS");
  f.st.settings.LastMsgIndex = 321;
  f.st.aircraft.CurrentAC = 2;
  f.SaveCompany();
  // A successful save returns to NewFirstFrame. Any message text is joined into the failure output
  // so it can be read.
  EXPECT_TRUE(isShown(f.NewFirstFrame));
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();

  // Masking out owner and user read and write must leave an empty set, so neither saved file
  // grants any other permission.
  for (const char* name : {"CIinfo.qtz", "XEVPassword.qtz"})
    EXPECT_EQ(QFile(programFile(name)).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                          QFile::WriteUser),
              QFile::Permissions()) << name;

  // The second start reads everything back from disk, so the checks below test what SaveCompany
  // wrote and not values left in memory.
  Form1& again = start();
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(again.companyInfoPage->Text1[12]->text(), "Captain Example");
  EXPECT_EQ(again.companyInfoPage->Text1[8]->text(), "captain@example.com");
  EXPECT_EQ(again.st.settings.PortalPW, "portal secret");
  EXPECT_EQ(again.st.settings.PortalUser, "portal user");
  EXPECT_EQ(again.st.settings.SuppressNegPA, 1);
  EXPECT_EQ(again.st.settings.MetricUnits, 1);
  EXPECT_EQ(again.st.settings.Landing80, 1);
  EXPECT_EQ(again.st.settings.CGinMAC, 1);
  EXPECT_EQ(again.st.settings.LogoPicture, "/logos/operator.png");
  EXPECT_EQ(again.st.settings.MailLogoURL, "https://example.com/logo.png");
  EXPECT_EQ(again.st.settings.PrinterName, "Ops Printer");
  EXPECT_EQ(again.st.settings.LastMsgIndex, 321);
  EXPECT_EQ(again.performance->airportSelectPage->AirportID->text(), "KQRS");
  // CurrentAC was saved as 2, and the restarted form shows that aircraft's name on Button4450.
  EXPECT_EQ(again.Button4450->text(), "N303XJ");
  // The program folder as data folder is stored as an empty field.
  EXPECT_EQ(readRecord(program.path()).dataFolder, "");
  // The record field is empty, yet on load an empty data folder resolves back to the program
  // folder.
  EXPECT_EQ(again.files.folders.DataFolder, program.path());
}

// One named edit made on a started form. The name becomes the suffix of the generated test name.
struct EditCase {
  const char* name;
  std::function<void(Form1&)> edit;
};
class SaveKeyLights : public Settings, public ::testing::WithParamInterface<EditCase> {};
// The Save key is first set to window text, so a yellow key afterwards can only come from the
// edit. The settings checked below must keep their values until Save.
TEST_P(SaveKeyLights, OnAnEditWhileTheSettingWaitsForSave) {
  copyAllDemo();
  Form1& f = start();
  setForeColor(f.NavButton[kSaveKey], kVbWindowText);
  const SettingsState before = f.st.settings;
  GetParam().edit(f);
  EXPECT_EQ(saveKey(), kVbYellow);
  EXPECT_EQ(f.st.settings.Landing80, before.Landing80);
  EXPECT_EQ(f.st.settings.LogoPicture, before.LogoPicture);
  EXPECT_EQ(f.st.settings.PortalUser, before.PortalUser);
}
// Each case reaches a different change handler: the name box, the portal user box, an option box,
// the logo file box and the printer list.
INSTANTIATE_TEST_SUITE_P(
    Edits, SaveKeyLights,
    ::testing::Values(EditCase{"NameTyped", [](Form1& f) { QTest::keyClicks(f.companyInfoPage->Text1[12], "x"); }},
                      EditCase{"PortalUserTyped", [](Form1& f) { QTest::keyClicks(f.companyInfoPage->Text1[7], "pilot"); }},
                      EditCase{"OptionTicked", [](Form1& f) { f.companyInfoPage->Check1[2]->click(); }},
                      EditCase{"LogoFileTyped", [](Form1& f) { QTest::keyClicks(f.printerPage->Text7[0], "a.png"); }},
                      EditCase{"PrinterChosen", [](Form1& f) { emit f.printerPage->Combo2->activated(0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The design texts the window is built with are no edits, and no change
// handler runs before the pages it reaches (the load sheet) exist.
TEST_F(Settings, BuildingTheWindowRaisesNoChangeAndTheCrewBoxesStillReachTheLoadSheet) {
  // The form is built directly rather than through start(), so the checks see the window as
  // constructed, still holding design texts such as "Enter Name".
  form = std::make_unique<Form1>(program.path(), shared.path());
  Form1& f = *form;
  EXPECT_EQ(f.companyInfoPage->Text1[12]->text(), "Enter Name");
  EXPECT_NE(saveKey(), kVbYellow);
  // Typing in crew box 0 lights Save. It also upper-cases the text and copies it to the load
  // sheet's Form2 box, which shows that this handler can reach the load sheet once the window is
  // built.
  QTest::keyClicks(f.companyInfoPage->Text1[0], "J. Pilot");
  EXPECT_EQ(saveKey(), kVbYellow);
  EXPECT_EQ(f.companyInfoPage->Text1[0]->text(), "J. PILOT");  // the crew boxes write capitals
  EXPECT_EQ(f.weightBalance->summaryPage->Form2->Text1[0]->text(), "J. PILOT");
}

// The arrow keys stop the grid's font offset at its bound; what a save
// writes of it is what the next start-up reads without complaint.
TEST_F(Settings, AGridFontOffsetStopsAtItsBoundAndIsSavedAsTheNextStartReadsIt) {
  // Framesoff, showAtPagePosition and show put the results page and its grid on screen before the
  // arrow key is pressed.
  copyAllDemo();
  Form1& f = start();
  QWidget* results = f.performance->perfResultsPage->PerfFrame;
  QWidget* grid = f.controls.widget("PerformGrid");
  ASSERT_TRUE(results && grid);
  f.Framesoff();
  f.showAtPagePosition(results);
  grid->show();
  // 45 presses run past the bound, so GridFontAdjust must stop at kMaxGridFontAdjust instead of
  // growing further.
  for (int i = 0; i < 45; ++i) QTest::mouseClick(f.RightSide[0], Qt::LeftButton);
  ASSERT_EQ(f.st.layout.GridFontAdjust, kMaxGridFontAdjust);
  // Messages from start-up and the clicks are cleared, so only the save and the next start are
  // judged.
  messages.shown.clear();
  ASSERT_TRUE(f.SaveCompany());
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();

  Form1& again = start();
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(again.st.layout.GridFontAdjust, kMaxGridFontAdjust);
}

// The activated handler, not the index change, sets PrinterName from the chosen list entry.
TEST_F(Settings, APrinterChosenFromTheListBecomesThePrinterName) {
  copyAllDemo();
  Form1& f = start();
  f.printerPage->Combo2->setCurrentIndex(1);
  emit f.printerPage->Combo2->activated(1);
  EXPECT_EQ(f.st.settings.PrinterName, "Ops Printer");
}

// Double quotes and line breaks are kept out as text arrives. Typed "O\"Hare" loses its quote and
// becomes "OHare". An inserted text containing a newline is refused whole, leaving "OHare"
// unchanged. Quotes typed into the logo address box are dropped the same way.
TEST_F(Settings, TextThatWouldBreakARecordIsRefusedAtEntry) {
  Form1& f = start();
  f.companyInfoPage->Text1[12]->clear();
  QTest::keyClicks(f.companyInfoPage->Text1[12], "O\"Hare");
  EXPECT_EQ(f.companyInfoPage->Text1[12]->text(), "OHare");
  f.companyInfoPage->Text1[12]->insert("line\nbreak");
  EXPECT_EQ(f.companyInfoPage->Text1[12]->text(), "OHare");
  QTest::keyClicks(f.printerPage->Text7[1], "https://example.com/\"x\"");
  EXPECT_EQ(f.printerPage->Text7[1]->text(), "https://example.com/x");
}

// Text1[17] is the settings password box and Text1[6] the portal password box. Both must mask what
// is typed.
TEST_F(Settings, PasswordBoxesEchoNothing) {
  Form1& f = start();
  EXPECT_EQ(f.companyInfoPage->Text1[17]->echoMode(), QLineEdit::Password);
  EXPECT_EQ(f.companyInfoPage->Text1[6]->echoMode(), QLineEdit::Password);
}

// The placeholder, not the text, tells whether a password is set. The stored value is a hash that
// matches only the exact clear text: "chief7" fails against "Chief7".
TEST_F(Settings, ANewSettingsPasswordIsSavedAsAHashAndTheBoxNeverShowsIt) {
  copyAllDemo();
  Form1& f = start();
  EXPECT_EQ(f.companyInfoPage->Text1[17]->placeholderText(), "(none)");
  EXPECT_FALSE(isShown(f.companyInfoPage->RemovePassword));
  f.companyInfoPage->Text1[17]->setText("Chief7");
  ASSERT_TRUE(f.SaveCompany());
  const QString stored = readPasswords(program.path())[0];
  EXPECT_TRUE(isHashedSettingsPassword(stored));
  EXPECT_TRUE(settingsPasswordMatches("Chief7", stored));
  EXPECT_FALSE(settingsPasswordMatches("chief7", stored));
  EXPECT_EQ(f.st.settings.settingsPasswordStored, stored);
  EXPECT_EQ(f.companyInfoPage->Text1[17]->text(), "");  // neither the clear text nor the hash
  EXPECT_EQ(f.companyInfoPage->Text1[17]->placeholderText(), "(password set)");

  // Saving again with the box empty must leave the stored hash byte for byte as it was.
  f.SaveCompany();  // an empty box keeps the password as it is
  EXPECT_EQ(readPasswords(program.path())[0], stored);

  Form1& again = start();
  EXPECT_EQ(again.st.settings.settingsPasswordStored, stored);
  EXPECT_EQ(again.companyInfoPage->Text1[17]->text(), "");
  again.SaveCompany();
  EXPECT_EQ(readPasswords(program.path())[0], stored);
  // The page says how to remove it: the "Remove password" box, shown while
  // a password is set.
  again.st.shell.SettingsOK = 1;
  again.AccessButton0_Click();
  ASSERT_TRUE(isShown(again.companyInfoPage->RemovePassword));
  testing::saveScreenshot(&again, "userinfo-password-set.png");
  EXPECT_EQ(again.companyInfoPage->RemovePassword->text(), "Remove password");
  // Ticking Remove password counts as an edit and lights Save. The save then writes an empty first
  // password record, clears the value in force, and unticks and hides the box.
  again.companyInfoPage->RemovePassword->setChecked(true);
  EXPECT_EQ(foreColor(again.NavButton[kSaveKey]), kVbYellow);
  ASSERT_TRUE(again.SaveCompany());
  EXPECT_EQ(readPasswords(program.path())[0], "");
  EXPECT_EQ(again.st.settings.settingsPasswordStored, "");
  EXPECT_FALSE(again.companyInfoPage->RemovePassword->isChecked());
  EXPECT_TRUE(again.companyInfoPage->RemovePassword->isHidden());
}

// The lock-out once reported: after the right password the caret stood in
// the password box, which showed the stored hash; a keypad press added to
// it, and the next Save stored a password nobody knew.
TEST_F(Settings, AKeypadPressAfterThePasswordCannotLockTheSettings) {
  // Only the settings and aircraft files are copied. The password file is written with the hash of
  // "Chief7" in record 0 and "KXYZ" in record 2.
  copyDemo("CIinfo.qtz");
  copyDemo("ACInfo.qtz");
  write(programFile("XEVPassword.qtz"), passwordFile({hashSettingsPassword("Chief7"), "", "KXYZ", "", "", ""}));
  Form1& f = start();
  f.AccessButton0_Click();
  ASSERT_TRUE(isShown(f.passwordPage->PasswordFrame));
  f.passwordPage->Text4->setText("Chief7");
  QTest::keyClick(f.passwordPage->Text4, Qt::Key_Return);  // Return submits the prompt
  ASSERT_TRUE(isShown(f.companyInfoPage->CompanyInfo));
  EXPECT_EQ(f.companyInfoPage->Text1[17]->text(), "");
  EXPECT_FALSE(f.companyInfoPage->Text1[17]->hasFocus());
  // A keypad digit and a letter key are pressed after the prompt. The settings password box must
  // stay empty, so the Save that follows keeps the stored hash.
  f.NumButton_Click(5);
  f.AlphaButton_Click(1);
  EXPECT_EQ(f.companyInfoPage->Text1[17]->text(), "");
  f.companyInfoPage->Text1[12]->setText("Crew Name");  // an edit lights Save
  f.NavButton_Click(kSaveKey);
  EXPECT_TRUE(isShown(f.NewFirstFrame));
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" | ").toStdString();

  // The next run still opens the settings with the password the crew knows.
  Form1& again = start();
  // A fresh start reads the file that Save wrote. The known password must still open the page,
  // this time through Command3_Click instead of Return.
  again.AccessButton0_Click();
  ASSERT_TRUE(isShown(again.passwordPage->PasswordFrame));
  again.passwordPage->Text4->setText("Chief7");
  again.passwordPage->Command3_Click();
  EXPECT_TRUE(isShown(again.companyInfoPage->CompanyInfo));
}

// A clear-text record 0 is accepted as it is at load. The first save replaces it with a hash that
// still matches "Pilot", and the clear text must no longer appear anywhere in the file's bytes.
TEST_F(Settings, ALegacyClearPasswordIsAcceptedOnceAndHashedAtTheNextSave) {
  copyDemo("CIinfo.qtz");
  copyDemo("ACInfo.qtz");
  write(programFile("XEVPassword.qtz"), passwordFile({"Pilot", "", "KXYZ", "", "", ""}));
  Form1& f = start();
  EXPECT_EQ(f.st.settings.settingsPasswordStored, "Pilot");
  EXPECT_TRUE(settingsPasswordMatches("Pilot", f.st.settings.settingsPasswordStored));
  f.SaveCompany();
  const QString stored = readPasswords(program.path())[0];
  EXPECT_TRUE(isHashedSettingsPassword(stored));
  EXPECT_TRUE(settingsPasswordMatches("Pilot", stored));
  EXPECT_FALSE(QString::fromLatin1(read(programFile("XEVPassword.qtz"))).contains("Pilot"));
}

// Without shared files the save creates none. Once empty shared files exist, each is rewritten in
// reduced form. The shared record has name, reserved2 and perACFolders blank, reserved9 set to
// ACName[4] and field 10 equal to the main file's. The shared password copy keeps only records 2,
// 4 and 5. The main files keep reserved2 and password records 1 and 3.
TEST_F(Settings, SharedCopiesAreRewrittenOnlyWhereTheyExist) {
  copyAllDemo();
  SettingsRecord rec;
  rec.perACFolders = "YES";
  rec.reserved2 = "kept";
  write(programFile("CIinfo.qtz"), settingsRecordLine(rec).toLatin1());
  write(programFile("XEVPassword.qtz"), passwordFile({"Pilot", "r2", "KXYZ", "r4 kept", "1.25", "0.75"}));
  Form1& f = start();
  f.st.aircraft.ACName[4] = "N404XX";
  f.SaveCompany();
  EXPECT_FALSE(QFile::exists(sharedFile("CIinfo.qtz")));
  EXPECT_FALSE(QFile::exists(sharedFile("XEVPassword.qtz")));
  EXPECT_EQ(readRecord(program.path()).reserved2, "kept");

  // Empty files are enough to mark where copies are wanted. The name edit that follows gives the
  // main record a value that the shared copy must leave out.
  write(sharedFile("CIinfo.qtz"), "");
  write(sharedFile("XEVPassword.qtz"), "");
  f.companyInfoPage->Text1[12]->setText("Crew Name");
  f.SaveCompany();
  const SettingsRecord copy = readRecord(shared.path());
  EXPECT_EQ(copy.name, "");
  EXPECT_EQ(copy.reserved2, "");
  EXPECT_EQ(copy.perACFolders, "");
  EXPECT_EQ(copy.reserved9, "N404XX");
  EXPECT_EQ(copy.text(10), readRecord(program.path()).text(10));
  EXPECT_EQ(readRecord(program.path()).name, "Crew Name");
  const PasswordValues main = readPasswords(program.path());
  EXPECT_EQ(main[1], "r2");
  EXPECT_EQ(main[3], "r4 kept");
  EXPECT_EQ(readPasswords(shared.path()), (PasswordValues{"", "", "KXYZ", "", main[4], main[5]}));
}

// "Aircraft logo address" and "Aircraft logo file" in fields 12 and 13 load as empty boxes and are
// saved back as empty fields. Field 10's "Aircraft FRAT" yields FRATName "FRAT" and is written
// back unchanged.
TEST_F(Settings, AircraftPlaceholderTextsLeaveTheirBoxesEmptyAndAreSavedSo) {
  copyAllDemo();
  SettingsRecord rec;
  rec.text(10) = "Aircraft FRAT";
  rec.text(12) = "Aircraft logo address";
  rec.text(13) = "Aircraft logo file";
  write(programFile("CIinfo.qtz"), settingsRecordLine(rec).toLatin1());
  Form1& f = start();
  EXPECT_EQ(f.st.settings.FRATName, "FRAT");
  EXPECT_EQ(f.printerPage->Text7[0]->text(), "");
  EXPECT_EQ(f.printerPage->Text7[1]->text(), "");
  EXPECT_EQ(f.st.settings.LogoPicture, "Aircraft logo file");
  EXPECT_EQ(f.st.settings.MailLogoURL, "Aircraft logo address");
  EXPECT_EQ(f.st.settings.FuelType, "Aircraft logo file");
  f.SaveCompany();
  const SettingsRecord saved = readRecord(program.path());
  EXPECT_EQ(saved.text(10), "Aircraft FRAT");  // written back unchanged
  EXPECT_EQ(saved.text(12), "");
  EXPECT_EQ(saved.text(13), "");
}

// Only the aircraft file exists. The save creates CIinfo.qtz with the typed name, and the window
// width is 550, the design width used elsewhere in these tests.
TEST_F(Settings, ASaveWithoutASettingsFileCreatesIt) {
  copyDemo("ACInfo.qtz");
  Form1& f = start();
  f.companyInfoPage->Text1[12]->setText("First Crew");
  f.SaveCompany();
  EXPECT_EQ(readRecord(program.path()).name, "First Crew");
  EXPECT_EQ(readRecord(program.path()).windowWidth, "550");
}

// A settings file that cannot be written: one message naming it and the
// reason, neither settings file replaced, and the page still up with Save
// lit for another try.
TEST_F(Settings, ASaveThatCannotWriteSaysSoAndChangesNothing) {
  copyAllDemo();
  Form1& f = start();
  const QByteArray passwordBefore = read(programFile("XEVPassword.qtz"));
  f.st.shell.SettingsOK = 1;
  f.AccessButton0_Click();
  QFile::remove(programFile("CIinfo.qtz"));
  // A directory at the file's path makes the write fail with the system reason "Is a directory".
  // The single message must quote that reason along with the native path.
  QDir().mkpath(programFile("CIinfo.qtz"));  // a folder where the file should be
  f.companyInfoPage->Text1[12]->setText("Crew Name");
  f.companyInfoPage->Text1[17]->setText("NewPassword1");
  messages.shown.clear();
  f.NavButton_Click(kSaveKey);

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.contains(QDir::toNativeSeparators(programFile("CIinfo.qtz"))))
      << messages.shown[0].text.toStdString();
  EXPECT_TRUE(messages.shown[0].text.contains("Is a directory"));
  // The password file keeps its earlier bytes. The new password is not in force and stays in its
  // box for another try.
  EXPECT_EQ(read(programFile("XEVPassword.qtz")), passwordBefore);
  EXPECT_EQ(f.st.settings.settingsPasswordStored, "");  // not saved, so not in force
  EXPECT_TRUE(isShown(f.companyInfoPage->CompanyInfo));
  EXPECT_EQ(saveKey(), kVbYellow);
  EXPECT_EQ(f.companyInfoPage->Text1[17]->text(), "NewPassword1");  // kept for the next try
}

// A typed window size is refused at Save unless a window can have it; the
// page stays and nothing is written.
struct TypedSizeCase {
  const char* name;
  const char* width;
  const char* height;
  bool saved;
};
class TypedWindowSize : public Settings, public ::testing::WithParamInterface<TypedSizeCase> {};
// Image1_Click opens the fit page and Command6[0] saves from it. 1e400 overflows a double. 1e300
// fits a double but no window. -5000 is negative, NaN is not a number, and 32768 is one past the
// largest 16-bit signed value. A refused case gives exactly one message beginning "The window "
// and leaves CIinfo.qtz byte for byte unchanged.
TEST_P(TypedWindowSize, SaveOnTheFitPageWritesOnlyASaneSize) {
  copyAllDemo();
  Form1& f = start();
  const QByteArray before = read(programFile("CIinfo.qtz"));
  f.Image1_Click();
  f.screenFitPage->Text5[0]->setText(GetParam().width);
  f.screenFitPage->Text5[1]->setText(GetParam().height);
  messages.shown.clear();
  QTest::mouseClick(f.screenFitPage->Command6[0], Qt::LeftButton);
  if (GetParam().saved) {
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(f.screenFitPage->MoveControls->isHidden());
    EXPECT_EQ(readRecord(program.path()).windowWidth, GetParam().width);
  } else {
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().value(0).startsWith("The window "));
    EXPECT_FALSE(f.screenFitPage->MoveControls->isHidden());
    EXPECT_EQ(read(programFile("CIinfo.qtz")), before);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Sizes, TypedWindowSize,
    ::testing::Values(TypedSizeCase{"DesignSize", "550", "750", true},
                      TypedSizeCase{"Larger", "825", "1125", true},
                      TypedSizeCase{"WidthBeyondADouble", "1e400", "750", false},
                      TypedSizeCase{"WidthBeyondAnyScreen", "1e300", "750", false},
                      TypedSizeCase{"HeightNegative", "550", "-5000", false},
                      TypedSizeCase{"HeightNotANumber", "550", "NaN", false},
                      TypedSizeCase{"HeightPastAnInteger", "550", "32768", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Double-clicking the date box Text1[4] fills in a date in month-day-year form. The same handler
// called for box 8 enters nothing, so only the date box reacts.
TEST_F(Settings, DoubleClickOnTheFlightDateBoxEntersToday) {
  Form1& f = start();
  QTest::mouseDClick(f.companyInfoPage->Text1[4], Qt::LeftButton);
  EXPECT_EQ(f.companyInfoPage->Text1[4]->text(), "12-14-2026");
  f.companyInfoPage->Text1_DblClick(8);
  EXPECT_EQ(f.companyInfoPage->Text1[8]->text(), "");
}

}  // namespace
}  // namespace xev
