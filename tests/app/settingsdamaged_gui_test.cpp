// Start-up on a damaged company settings file CIinfo.qtz or settings-password
// file XEVPassword.qtz (empty, cut in half, random bytes, junk records, a
// value no setting takes), or on one that is there but cannot be read: one
// message names the file and says what to do, never an "Err = n" box, the
// program starts on what it can still use (its aircraft list among it), and
// the set-up pages stay behind the password prompt. A file that could not be
// read is never replaced by a later save.
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "app/aircraftselectpage.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/companyinfopage.h"
#include "datafiles/settingsfile.h"
#include "app/passwordpromptpage.h"
#include "app/screenfitpage.h"
#include "ui/navprofile.h"
#include "datafiles/channel.h"
#include "performance/inputs/airportselectpage.h"
#include "startupfixture.h"
#include "support/crewinputs.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing {
namespace {

struct SettingsDamage {
  const char* name;
  std::function<QByteArray(const QByteArray&)> bytes;
};

std::vector<SettingsDamage> settingsDamages(const QByteArray& junkRecord) {
  return {
      {"empty", [](const QByteArray&) { return QByteArray(); }},
      {"cut in half", [](const QByteArray& w) { return w.left(w.size() / 2); }},
      {"random bytes", [](const QByteArray&) { return randomBytes(2718, 300); }},
      {"junk records", [junkRecord](const QByteArray& w) { return w + junkRecord; }},
  };
}

class SettingsDamaged : public StartupFixture {
 protected:
  void TearDown() override {
    setOpenRefusalForTests({});  // whatever a test refused, the next one opens
    StartupFixture::TearDown();
  }
  // The messages of the start about `file`; no message of the start is an
  // error number.
  QStringList namingMessages(const QString& file) {
    EXPECT_EQ(messages.texts().filter("Err ="), QStringList{});
    return messages.texts().filter(file);
  }
  // The whole demo, `file` holding `bytes`, started: the one message that
  // names the file ("" when there is not exactly one).
  QString startNaming(const QString& file, const QByteArray& bytes) {
    copyWholeDemo();
    write(programFile(file), bytes);
    messages.shown.clear();
    start();
    const QStringList about = namingMessages(file);
    EXPECT_EQ(about.size(), 1) << messages.texts().join(" | ").toStdString();
    return about.size() == 1 ? about[0] : QString();
  }
  // The crew picks the aircraft of list row `row` and presses Save.
  void chooseAircraft(int row) {
    QListWidget* list = form->aircraftSelectPage->List2;
    QTest::mouseClick(form->Button4450, Qt::LeftButton);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    QTest::mouseClick(form->NavButton[kNavKeySave], Qt::LeftButton);
  }
  void expectUsableStart() {
    EXPECT_TRUE(isShown(form->NewFirstFrame));
    EXPECT_EQ(form->files.folders.DataFolder, program.path());
    EXPECT_EQ(form->aircraftSelectPage->List2->count(), 3);  // the demo's three aircraft
    EXPECT_EQ(form->Button4450->text(), "N101XJ");
  }
};

TEST_F(SettingsDamaged, ADamagedCompanySettingsFileIsNamedAndTheRestStarts) {
  const QByteArray whole = read(testpaths::demoDir() + "/CIinfo.qtz");
  const QByteArray junk = "\"0x00000000\",\"0x0000\",\"junk\",\"/nowhere\",7\r\n";
  for (const SettingsDamage& c : settingsDamages(junk)) {
    SCOPED_TRACE(c.name);
    const QString about = startNaming("CIinfo.qtz", c.bytes(whole));
    EXPECT_TRUE(about.startsWith("The company settings file " + programFile("CIinfo.qtz") + " is damaged: "))
        << about.toStdString();
    EXPECT_TRUE(about.endsWith("check them on the User Information page and save, which writes the file whole again."))
        << about.toStdString();
    expectUsableStart();
    // The name, the first field, reads whole when the file is cut after it.
    if (QString(c.name) == "cut in half" || QString(c.name) == "junk records") {
      EXPECT_EQ(form->companyInfoPage->Text1[12]->text(), "Demo Operator");
    }
    form.reset();
  }
}

// One field of a whole record that a hand edit left without a number, and
// a file that broke off inside its last field or inside a character: the
// file is named once with the field, that field starts as a new
// installation has it (imperial units, CG in inches, no 80 % rule), and
// every field the file holds whole is used as it stands ("Zo\u00eb", not
// "Zo\u00c3\u00ab" of a Latin-1 reading).
TEST_F(SettingsDamaged, OneFieldOrACutIsNamedAndOnlyWhatItSpoilsStartsAsNew) {
  SettingsRecord stored;
  stored.name = QString::fromUtf8("Zo\xC3\xAB Operator");
  stored.metricUnits = 1;
  stored.currentAC = 2;
  stored.cgInMAC = 1;
  stored.landing80 = 1;
  stored.text(14) = QString::fromUtf8("B\xC3\xBCro printer");  // field 39
  const QByteArray line = ("\"# test settings, not for flight\"\r\n" + settingsRecordLine(stored)).toUtf8();
  auto withField = [&](int field, const QString& text) {
    QStringList items = settingsRecordLine(stored).trimmed().split(',');
    items[1 + field] = text;
    return ("\"# test settings, not for flight\"\r\n" + items.join(',') + "\r\n").toUtf8();
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* why;
    int metric, cgInMac, landing80;
    int currentAC = 2;
    int suppressNegPA = 0;
    Single fontAdjust = 0;
    const char* width = "550";
    const char* height = "750";
  };
  const qsizetype printer = line.indexOf("B\xC3\xBC");
  const Case cases[] = {
      {"metric units abc", withField(44, "abc"),
       "its field 44 (metric units) holds \"abc\" where a number belongs, and starts as 0", 0, 1, 1},
      {"CG in %MAC abc", withField(47, "abc"),
       "its field 47 (CG in %MAC) holds \"abc\" where a number belongs, and starts as 0", 1, 0, 1},
      {"metric units empty", withField(44, ""),
       "its field 44 (metric units) is empty where a number belongs, and starts as 0", 0, 1, 1},
      {"landing rule beyond any number", withField(48, "1e400"),
       "its field 48 (landing 80% rule) holds \"1e400\", a number beyond what it can hold, and starts as 0", 1, 1, 0},
      {"cut after its last field", line.chopped(2), "it breaks off in its last field", 1, 1, 0},
      {"cut inside a character", line.left(printer + 2), "its record ends at field 39 of 48", 0, 0, 0},
      // A number no setting takes: a flag other than 0 and 1, an aircraft
      // beyond the fleet, a font offset or window size out of range.
      {"metric units 2", withField(44, "2"), "its field 44 (metric units) holds \"2\" where 0 or 1 belongs, and starts as 0",
       0, 1, 1},
      {"metric units 32767", withField(44, "32767"),
       "its field 44 (metric units) holds \"32767\" where 0 or 1 belongs, and starts as 0", 0, 1, 1},
      {"suppress pressure altitude -1", withField(46, "-1"),
       "its field 46 (suppress pressure altitude below 0) holds \"-1\" where 0 or 1 belongs, and starts as 0", 1, 1, 1},
      {"CG in %MAC 2", withField(47, "2"), "its field 47 (CG in %MAC) holds \"2\" where 0 or 1 belongs, and starts as 0",
       1, 0, 1},
      {"landing rule 12", withField(48, "12"),
       "its field 48 (landing 80% rule) holds \"12\" where 0 or 1 belongs, and starts as 0", 1, 1, 0},
      {"current aircraft 40", withField(45, "40"),
       "its field 45 (current aircraft) holds \"40\", no aircraft of the list (0 to 30), and starts as 0", 1, 1, 1, 0},
      {"font offset 99", withField(25, "99"),
       "its field 25 (font offset) holds \"99\", no font offset from -8 to 40 points, and starts as 0", 1, 1, 1},
      {"font offset -9", withField(25, "-9"),
       "its field 25 (font offset) holds \"-9\", no font offset from -8 to 40 points, and starts as 0", 1, 1, 1},
      {"window width 12", withField(42, "\"12\""),
       "its field 42 (window width) holds \"12\", no window size from 200 to 10000 pixels, and starts as 550", 1, 1, 1},
      {"window height 1e400", withField(43, "\"1e400\""),
       "its field 43 (window height) holds \"1e400\", no window size from 200 to 10000 pixels, and starts as 750", 1,
       1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(startNaming("CIinfo.qtz", c.bytes),
              "The company settings file " + programFile("CIinfo.qtz") + " is damaged: " + c.why +
                  ". The settings it does not hold whole start as a new installation has them: check them on the User "
                  "Information page and save, which writes the file whole again.");
    const SettingsState& s = form->st.settings;
    EXPECT_EQ(s.MetricUnits, c.metric);
    EXPECT_EQ(s.CGinMAC, c.cgInMac);
    EXPECT_EQ(s.Landing80, c.landing80);
    EXPECT_EQ(s.SuppressNegPA, c.suppressNegPA);
    EXPECT_EQ(form->companyInfoPage->Check1[1]->isChecked(), c.metric == 1);
    EXPECT_EQ(form->companyInfoPage->Check1[3]->isChecked(), c.cgInMac == 1);
    EXPECT_EQ(form->companyInfoPage->Check1[0]->isChecked(), c.suppressNegPA == 1);
    EXPECT_EQ(form->companyInfoPage->Text1[12]->text(), QString::fromUtf8("Zo\xC3\xAB Operator"));
    EXPECT_EQ(form->st.layout.FontAdjust, c.fontAdjust);
    EXPECT_EQ(form->screenFitPage->Text5[0]->text(), c.width);
    EXPECT_EQ(form->screenFitPage->Text5[1]->text(), c.height);
    if (QString(c.name) != "cut inside a character") {
      EXPECT_EQ(form->st.aircraft.CurrentAC, c.currentAC);
    }
    form.reset();
  }
}

// A flag of 2 starts as 0, box and variable alike, and an unrelated save
// (another aircraft chosen) stores the 0 the crew sees, never a 1 nobody
// ticked: the program does not turn metric, or to %MAC, without a word.
TEST_F(SettingsDamaged, AFlagOfTwoStartsAsZeroAndALaterSaveKeepsIt) {
  SettingsRecord stored;
  stored.metricUnits = 2;
  stored.cgInMAC = 2;
  const QString about =
      startNaming("CIinfo.qtz", ("\"# test settings, not for flight\"\r\n" + settingsRecordLine(stored)).toUtf8());
  EXPECT_TRUE(about.contains("its field 44 (metric units) holds \"2\" where 0 or 1 belongs, and starts as 0; its field "
                             "47 (CG in %MAC) holds \"2\" where 0 or 1 belongs, and starts as 0"))
      << about.toStdString();
  EXPECT_EQ(form->st.settings.MetricUnits, 0);
  EXPECT_FALSE(form->companyInfoPage->Check1[1]->isChecked());
  EXPECT_EQ(form->st.settings.CGinMAC, 0);
  EXPECT_FALSE(form->companyInfoPage->Check1[3]->isChecked());

  chooseAircraft(1);
  EXPECT_EQ(form->st.aircraft.currentName(), "N202XT");
  EXPECT_EQ(form->st.settings.MetricUnits, 0);
  EXPECT_EQ(form->st.settings.CGinMAC, 0);
  form.reset();
  messages.shown.clear();
  start();
  EXPECT_EQ(messages.texts(), QStringList{});  // the save wrote what the crew saw, whole
  EXPECT_EQ(form->st.settings.MetricUnits, 0);
  EXPECT_EQ(form->st.settings.CGinMAC, 0);
  EXPECT_EQ(form->st.aircraft.currentName(), "N202XT");
}

// The settings-password file with a screen-fit factor no layout takes, or
// cut at the end of a record: named once, with no error number, and the
// records it does not hold start as a new installation has them.
TEST_F(SettingsDamaged, APasswordFileCutAtARecordOrWithAFactorNoLayoutTakesIsNamed) {
  const struct {
    const char* name;
    QByteArray bytes;
    const char* why;
    const char* airport;
  } cases[] = {
      {"factor 99", passwordFile({"", "", "KXYZ", "", "99", "1"}), "record 5: its screen-fit factor holds \"99\", no factor from 0.1 to 10", "KXYZ"},
      {"cut after record 2", passwordFile({"", ""}), "it ends after record 2 of 6", ""},
      {"cut after record 4", passwordFile({"", "", "KXYZ", ""}), "it ends after record 4 of 6", "KXYZ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString about = startNaming("XEVPassword.qtz", c.bytes);
    EXPECT_TRUE(
        about.startsWith("The settings-password file " + programFile("XEVPassword.qtz") + " is damaged: " + c.why + "."))
        << about.toStdString();
    EXPECT_EQ(form->performance->airportSelectPage->AirportID->text(), c.airport);
    EXPECT_EQ(form->st.layout.FitFactorX, 1.0f);  // the design fit
    form.reset();
  }
}

// A settings password "Pilot" (a value of an older file, compared as it
// stands), the home airport KXYZ. Where the damage leaves the password's
// record whole it still opens the set-up pages; where it does not, no text
// does, and the pages stay behind the prompt rather than open to anyone.
TEST_F(SettingsDamaged, ADamagedPasswordFileIsNamedAndSetUpStaysBehindThePrompt) {
  const QByteArray whole = passwordFile({"Pilot", "", "KXYZ", "", "1", "1"});
  const QByteArray junk = "\"0x00000000\",\"0x0000\",7,\"junk\"\r\n";
  struct Expected {
    bool passwordOpens;
    QString airport;
  };
  const std::map<std::string, Expected> expected = {
      {"empty", {false, ""}},
      {"cut in half", {true, ""}},
      {"random bytes", {false, ""}},
      {"junk records", {true, "KXYZ"}},
  };
  for (const SettingsDamage& c : settingsDamages(junk)) {
    SCOPED_TRACE(c.name);
    const Expected& e = expected.at(c.name);
    const QString about = startNaming("XEVPassword.qtz", c.bytes(whole));
    EXPECT_TRUE(about.startsWith("The settings-password file " + programFile("XEVPassword.qtz") + " is damaged: "))
        << about.toStdString();
    EXPECT_EQ(about.contains("the set-up pages stay locked behind the password prompt"), !e.passwordOpens)
        << about.toStdString();
    expectUsableStart();
    EXPECT_EQ(form->performance->airportSelectPage->AirportID->text(), e.airport);

    // Defaults asks for the password; the damaged record itself is no password.
    for (const QString& typed : {QString::fromLatin1(c.bytes(whole).left(12)), QStringLiteral("Pilot")}) {
      form->AccessButton2_Click();
      ASSERT_TRUE(isShown(form->passwordPage->PasswordFrame));
      EXPECT_FALSE(isShown(form->weightBalance->wbCalcPage->WBCalcFrame));
      form->passwordPage->Text4->setText(typed);
      form->passwordPage->Command3_Click();
      if (typed == "Pilot" && e.passwordOpens) {
        EXPECT_TRUE(isShown(form->weightBalance->wbCalcPage->WBCalcFrame));
      } else {
        EXPECT_FALSE(isShown(form->weightBalance->wbCalcPage->WBCalcFrame)) << typed.toStdString();
        EXPECT_TRUE(isShown(form->NewFirstFrame));
      }
    }
    form.reset();
  }
}

// A settings-password file that is there but cannot be opened (no rights
// to it; a seam refuses the open, since the suite may run as root): one
// message names it with the reason, never an "Err = 52" for each of its
// reads; the set-up pages ask for the password, and no text opens them; an
// aircraft chosen and saved afterwards is stored in the company settings,
// while the password file is left as it was, and the save says so.
TEST_F(SettingsDamaged, AnUnreadablePasswordFileIsNamedKeepsSetUpLockedAndNoSaveReplacesIt) {
  copyWholeDemo();
  const QByteArray unreadable = passwordFile({"Pilot", "", "KXYZ", "", "1", "1"});
  write(programFile("XEVPassword.qtz"), unreadable);
  const QString path = programFile("XEVPassword.qtz");
  setOpenRefusalForTests([path](const QString& p) { return QFileInfo(p) == QFileInfo(path); });
  start();
  const QStringList about = namingMessages("XEVPassword.qtz");
  EXPECT_EQ(about, QStringList{"The settings-password file " + path +
                               " cannot be read (Permission denied). The set-up pages stay locked behind the password "
                               "prompt until it can be read. No save replaces the file while the program runs; have its "
                               "owner or rights mended."});
  expectUsableStart();
  EXPECT_EQ(form->performance->airportSelectPage->AirportID->text(), "");

  // Setup asks for the password; neither the file's password nor none opens it.
  for (const char* typed : {"Pilot", ""}) {
    form->AccessButton1_Click();
    ASSERT_TRUE(isShown(form->passwordPage->PasswordFrame)) << typed;
    form->passwordPage->Text4->setText(typed);
    form->passwordPage->Command3_Click();
    EXPECT_FALSE(isShown(form->weightBalance->wbCalcPage->WBCalcFrame)) << typed;
  }

  // An aircraft chosen and saved: the choice is stored, the password file is not touched.
  messages.shown.clear();
  form->MainMenuAppear();
  chooseAircraft(2);
  EXPECT_EQ(form->st.aircraft.currentName(), "N303XJ");
  EXPECT_EQ(messages.texts(),
            QStringList{"The other settings were saved. " + path +
                        " could not be read when the program started, so this save does not replace it: what it holds "
                        "would be lost. Have its owner or rights mended, then start the program again."});
  EXPECT_EQ(read(path), unreadable);
  EXPECT_TRUE(read(programFile("CIinfo.qtz")).contains(",2,0,0,0\r\n"));  // current aircraft 2 stored
  // The set-up pages are still locked.
  form->MainMenuAppear();
  form->AccessButton1_Click();
  EXPECT_TRUE(isShown(form->passwordPage->PasswordFrame));
}

// A company settings file that cannot be opened: named once with the reason,
// the settings start as a new installation has them, and a save that would
// replace it stores nothing and says why, the aircraft staying as it was.
TEST_F(SettingsDamaged, AnUnreadableCompanySettingsFileIsNamedAndNoSaveReplacesIt) {
  copyWholeDemo();
  const QString path = programFile("CIinfo.qtz");
  const QByteArray unreadable = read(path);
  setOpenRefusalForTests([path](const QString& p) { return QFileInfo(p) == QFileInfo(path); });
  start();
  EXPECT_EQ(namingMessages("CIinfo.qtz"),
            QStringList{"The company settings file " + path +
                        " cannot be read (Permission denied). The settings start as a new installation has them. No "
                        "save replaces the file while the program runs; have its owner or rights mended."});
  EXPECT_EQ(form->companyInfoPage->Text1[12]->text(), "Enter Name");  // the design text: "Demo Operator" unread
  EXPECT_EQ(form->files.folders.DataFolder, program.path());
  EXPECT_EQ(form->aircraftSelectPage->List2->count(), 3);

  messages.shown.clear();
  chooseAircraft(2);
  EXPECT_EQ(form->st.aircraft.currentName(), "N101XJ");
  EXPECT_EQ(messages.texts(),
            QStringList{"The settings were not saved. " + path +
                        " could not be read when the program started, so this save does not replace it: what it holds "
                        "would be lost. Have its owner or rights mended, then start the program again. The current "
                        "aircraft stays N101XJ."});
  EXPECT_EQ(read(path), unreadable);
}

}  // namespace
}  // namespace xev::testing
