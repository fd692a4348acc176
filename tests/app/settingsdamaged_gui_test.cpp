// Start-up on a damaged company settings file CIinfo.qtz or settings-password
// file XEVPassword.qtz (empty, cut in half, random bytes, junk records):
// start-up's "Err = n" boxes stand, one more message names the damaged file and
// says what to do, the program starts on what it can still use (its aircraft
// list among it), and the set-up pages stay behind the password prompt.
#include <QRegularExpression>
#include <functional>

#include "app/aircraftselectpage.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/companyinfopage.h"
#include "datafiles/settingsfile.h"
#include "app/passwordpromptpage.h"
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
  // The messages of the start about `file`, the others being start-up's
  // "Err = n" boxes.
  QStringList namingMessages(const QString& file) {
    QStringList about;
    for (const QString& m : messages.texts()) {
      if (m.contains(file))
        about << m;
      else
        EXPECT_TRUE(QRegularExpression("^Err = \\d+$").match(m).hasMatch()) << m.toStdString();
    }
    return about;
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
    copyWholeDemo();
    write(programFile("CIinfo.qtz"), c.bytes(whole));
    messages.shown.clear();
    start();
    const QStringList about = namingMessages("CIinfo.qtz");
    ASSERT_EQ(about.size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(about[0].startsWith("The company settings file " + programFile("CIinfo.qtz") + " is damaged: "))
        << about[0].toStdString();
    EXPECT_TRUE(about[0].endsWith("check them on the User Information page and save, which writes the file whole "
                                  "again."))
        << about[0].toStdString();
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
  };
  const qsizetype printer = line.indexOf("B\xC3\xBC");
  const Case cases[] = {
      {"metric units abc", withField(44, "abc"), "its field 44 (metric units) holds \"abc\" where a number belongs", 0, 1, 1},
      {"CG in %MAC abc", withField(47, "abc"), "its field 47 (CG in %MAC) holds \"abc\" where a number belongs", 1, 0, 1},
      {"metric units empty", withField(44, ""), "its field 44 (metric units) is empty where a number belongs", 0, 1, 1},
      {"landing rule beyond any number", withField(48, "1e400"),
       "its field 48 (landing 80% rule) holds \"1e400\", a number beyond what it can hold", 1, 1, 0},
      {"cut after its last field", line.chopped(2), "it breaks off in its last field", 1, 1, 0},
      {"cut inside a character", line.left(printer + 2), "its record ends at field 39 of 48", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    copyWholeDemo();
    write(programFile("CIinfo.qtz"), c.bytes);
    messages.shown.clear();
    start();
    const QStringList about = namingMessages("CIinfo.qtz");
    ASSERT_EQ(about.size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_EQ(about[0], "The company settings file " + programFile("CIinfo.qtz") + " is damaged: " + c.why +
                            ". The settings it does not hold whole start as a new installation has them: check them "
                            "on the User Information page and save, which writes the file whole again.");
    const SettingsState& s = form->st.settings;
    EXPECT_EQ(s.MetricUnits, c.metric);
    EXPECT_EQ(s.CGinMAC, c.cgInMac);
    EXPECT_EQ(s.Landing80, c.landing80);
    EXPECT_EQ(form->companyInfoPage->Check1[1]->isChecked(), c.metric == 1);
    EXPECT_EQ(form->companyInfoPage->Check1[3]->isChecked(), c.cgInMac == 1);
    EXPECT_EQ(form->companyInfoPage->Text1[12]->text(), QString::fromUtf8("Zo\xC3\xAB Operator"));
    if (QString(c.name) != "cut inside a character") {
      EXPECT_EQ(form->st.aircraft.CurrentAC, 2);
    }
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
    copyWholeDemo();
    write(programFile("XEVPassword.qtz"), c.bytes(whole));
    messages.shown.clear();
    start();
    const QStringList about = namingMessages("XEVPassword.qtz");
    ASSERT_EQ(about.size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(about[0].startsWith("The settings-password file " + programFile("XEVPassword.qtz") + " is damaged: "))
        << about[0].toStdString();
    EXPECT_EQ(about[0].contains("the set-up pages stay locked behind the password prompt"), !e.passwordOpens)
        << about[0].toStdString();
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

}  // namespace
}  // namespace xev::testing
