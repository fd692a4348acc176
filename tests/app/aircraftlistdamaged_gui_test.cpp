// Start-up on an aircraft list that cannot be read whole (empty, cut in
// half, random bytes, junk records): one message names the file, and no
// record that is no aircraft is listed as one.
#include <QListWidget>
#include <QTest>

#include "support/crewinputs.h"
#include "startupfixture.h"
#include "app/aircraftselectpage.h"
#include "performance/inputs/configurationpage.h"
#include "ui/navprofile.h"

namespace xev::testing {
namespace {

class DamagedAircraftList : public StartupFixture {};

QByteArray listRecord(int n, const char* name, const char* type) {
  return QString("\"0x00000000\",\"0x0000\",%1,\"%2\",\"%3\",\"15\"\r\n").arg(n).arg(name, type).toLatin1();
}


struct ListCase {
  const char* name;
  QByteArray bytes;
  QStringList rows;     // the rows of the list, by the ACName of the index each carries
  const char* message;  // "" for none; else the message
};

// The names of the aircraft the list's rows choose, by the index each row
// carries; a row of an empty or refused place shows as "".
QStringList rowNames(Form1& f) {
  QStringList names;
  const QListWidget* list = f.aircraftSelectPage->List2;
  for (int row = 0; row < list->count(); ++row)
    names << f.st.aircraft.ACName[std::size_t(list->item(row)->data(Qt::UserRole).toInt())];
  return names;
}

TEST_F(DamagedAircraftList, StartUpNamesTheFileOnceAndListsNoGarbage) {
  const QByteArray whole = read(testpaths::demoDir() + "/ACInfo.qtz");
  const std::vector<ListCase> cases = {
      {"whole", whole, {"N101XJ", "N202XT", "N303XJ"}, ""},
      {"empty", "", {}, "The aircraft list %1 holds no aircraft."},
      {"cut in half", whole.left(whole.size() / 2), {},
       "The aircraft list %1 is damaged: 1 of its records are no aircraft and are not listed (record 1: it is cut short "
       "or holds too few or too many fields)."},
      {"junk records",
       listRecord(1, "N101XJ", "XJ100") + "\"0x00000000\",\"0x0000\",\"?\",\"\x01\x02\",\"\xff\",\"\"\r\n" +
           listRecord(3, "N303XJ", "XJ100"),
       {"N101XJ", "N303XJ"},
       "The aircraft list %1 is damaged: 1 of its records are no aircraft and are not listed (record 2: its name "
       "\"  \" cannot name a file)."},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    copyAllDemo();
    write(programFile("ACInfo.qtz"), c.bytes);
    messages.shown.clear();
    Form1& f = start();
    EXPECT_EQ(rowNames(f), c.rows);
    const QString path = joinPath(f.files.folders.DataFolder, "ACInfo.qtz");
    const QString expected = *c.message ? QString::fromLatin1(c.message).arg(path) : QString();
    const QStringList aboutTheList = messages.texts().filter("ACInfo.qtz");
    if (expected.isEmpty()) {
      EXPECT_TRUE(aboutTheList.isEmpty()) << aboutTheList.join("|").toStdString();
    } else {
      EXPECT_EQ(aboutTheList, QStringList{expected});
    }
    form.reset();
  }
}

// The crew's view of a list whose middle record a hand edit spoiled (a
// field more, text for the running number, junk): no blank or junk row is
// offered, N303XJ after the damage is listed as itself at its own index,
// and the aircraft stored as current (N303XJ, index 2) is still the one the
// window starts on, preselects, and keeps on Save.
TEST_F(DamagedAircraftList, TheGoodRecordsAfterTheDamageKeepTheirPlaceAndTheStoredAircraft) {
  const QByteArray damages[] = {
      "\"0x00000000\",\"0x0000\",2,\"N202XT\",\"XT200\",\"10\",\"extra\"\r\n",
      "\"0x00000000\",\"0x0000\",2,\"N2/02XT\",\"XT200\",\"10\"\r\n",
      "\"0x00000000\",\"0x0000\",\"junk\",\"?\x01\",abc,,\"\xff\",-x,\"1e400\"\r\n",
      "\"0x00000000\",\"0x0000\",2,\"x\"\r\n",
  };
  for (const QByteArray& damage : damages) {
    SCOPED_TRACE(damage.toStdString());
    copyAllDemo();
    for (const char* file : {"XEV_AC_N101XJ.qtz", "XEV_AC_N303XJ.qtz"}) copyDemo(file);
    // The crew chose N303XJ on a whole list: it is stored as index 2.
    write(programFile("ACInfo.qtz"), read(testpaths::demoDir() + "/ACInfo.qtz"));
    start();
    form->Button4450_Click();
    form->aircraftSelectPage->List2->setCurrentRow(2);
    form->aircraftSelectPage->ACSelection();
    ASSERT_EQ(form->st.aircraft.CurrentAC, 2);
    form.reset();

    write(programFile("ACInfo.qtz"), "\"# demo fleet\"\r\n" + listRecord(1, "N101XJ", "XJ100") + damage +
                                         listRecord(3, "N303XJ", "XJ100"));
    messages.shown.clear();
    Form1& f = start();
    EXPECT_EQ(messages.texts().filter("ACInfo.qtz").size(), 1);
    EXPECT_EQ(f.st.aircraft.CurrentAC, 2);
    EXPECT_EQ(f.st.aircraft.currentName(), "N303XJ");
    EXPECT_EQ(f.Button4450->text(), "N303XJ");
    EXPECT_EQ(f.st.wb.stations.StaWgt[21], "10520");  // N303XJ's basic weight, not N101XJ's 10450
    QListWidget* list = f.aircraftSelectPage->List2;
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "N101XJ\t\t( XJ100 )");
    EXPECT_EQ(list->item(1)->text(), "N303XJ\t\t( XJ100 )");
    for (int row = 0; row < list->count(); ++row)
      EXPECT_FALSE(list->item(row)->text().startsWith("\t")) << "a blank row to choose";

    // The Select Aircraft key preselects N303XJ; a click on N101XJ and Save
    // choose it; N303XJ again by its row: the index it carries.
    QTest::mouseClick(f.Button4450, Qt::LeftButton);
    ASSERT_TRUE(isShown(f.aircraftSelectPage->AircraftSelect));
    EXPECT_EQ(list->currentRow(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::mouseClick(f.NavButton[kNavKeySave], Qt::LeftButton);
    EXPECT_EQ(f.st.aircraft.CurrentAC, 0);
    EXPECT_EQ(f.Button4450->text(), "N101XJ");
    EXPECT_EQ(f.st.wb.stations.StaWgt[21], "10450");
    QTest::mouseClick(f.Button4450, Qt::LeftButton);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QTest::mouseClick(f.NavButton[kNavKeySave], Qt::LeftButton);
    EXPECT_EQ(f.st.aircraft.CurrentAC, 2);
    EXPECT_EQ(f.Button4450->text(), "N303XJ");
    EXPECT_EQ(f.st.wb.stations.StaWgt[21], "10520");
    form.reset();
  }
}

// The demo list with its first record cut to its first field: that record
// is named as record 1 and listed as nothing, and the records after it keep
// their indexes: the aircraft stored as current (N202XT, index 1) is still
// the one the window starts on, never N303XJ read in its place.
TEST_F(DamagedAircraftList, AFirstRecordCutToOneFieldTakesNoOtherRecordsPlace) {
  copyWholeDemo();
  start();
  form->Button4450_Click();
  form->aircraftSelectPage->List2->setCurrentRow(1);
  form->aircraftSelectPage->ACSelection();
  ASSERT_EQ(form->st.aircraft.currentName(), "N202XT");
  form.reset();

  QList<QByteArray> lines = read(programFile("ACInfo.qtz")).split('\n');
  ASSERT_TRUE(lines[1].contains("N101XJ"));
  lines[1] = "\"0x00000000\"\r";
  write(programFile("ACInfo.qtz"), lines.join('\n'));
  messages.shown.clear();
  Form1& f = start();
  const QString path = joinPath(f.files.folders.DataFolder, "ACInfo.qtz");
  EXPECT_EQ(messages.texts().filter("ACInfo.qtz"),
            QStringList{"The aircraft list " + path +
                        " is damaged: 1 of its records are no aircraft and are not listed (record 1: it is cut short "
                        "or holds too few or too many fields)."});
  EXPECT_EQ(messages.texts().filter("Err ="), QStringList{});
  EXPECT_EQ(rowNames(f), QStringList({"N202XT", "N303XJ"}));
  EXPECT_EQ(f.st.aircraft.CurrentAC, 1);
  EXPECT_EQ(f.Button4450->text(), "N202XT");
  EXPECT_EQ(f.st.aircraft.ACName[2], "N303XJ");
}

// A default flap that holds no number is named once with the list, with no
// error number beside it; the aircraft stays listed and can be chosen, and
// its configuration page opens as the configuration takes such a text: a
// word as flap 0 (Flaps Up), a number beyond any as no default flap (the
// directory's first flap of the segment, 10).
TEST_F(DamagedAircraftList, ADefaultFlapThatHoldsNoNumberIsNamedAndItsAircraftStaysListed) {
  const struct {
    const char* flap;
    const char* caption;
    const char* first;  // the flap list's first entry
  } cases[] = {{"abc", "Flaps Up", "0"}, {"1e400", "Flaps 10", "10"}};
  for (const auto& c : cases) {
    const char* flap = c.flap;
    SCOPED_TRACE(flap);
    copyWholeDemo();
    QByteArray list = read(programFile("ACInfo.qtz"));
    list.replace("\"N202XT\",\"XT200\",\"10\"", QByteArray("\"N202XT\",\"XT200\",\"") + flap + "\"");
    write(programFile("ACInfo.qtz"), list);
    messages.shown.clear();
    Form1& f = start();
    const QStringList about = messages.texts().filter("ACInfo.qtz");
    ASSERT_EQ(about.size(), 1) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(about[0].contains(QStringLiteral("record 2: its default flap holds \"%1\"").arg(flap)))
        << about[0].toStdString();
    EXPECT_TRUE(about[0].contains("its aircraft stays listed")) << about[0].toStdString();
    EXPECT_EQ(messages.texts().filter("Err ="), QStringList{});
    EXPECT_EQ(rowNames(f), QStringList({"N101XJ", "N202XT", "N303XJ"}));

    QListWidget* rows = f.aircraftSelectPage->List2;
    QTest::mouseClick(f.Button4450, Qt::LeftButton);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(1)).center());
    QTest::mouseClick(f.NavButton[kNavKeySave], Qt::LeftButton);
    EXPECT_EQ(f.st.aircraft.currentName(), "N202XT");
    // The save set the configuration up for the aircraft.
    EXPECT_EQ(f.performance->configurationPage->Flap->text(), c.caption);
    EXPECT_EQ(f.st.perf.config.FlapList[0], c.first);
    form.reset();
  }
}

TEST_F(DamagedAircraftList, RandomBytesListNoAircraft) {
  copyAllDemo();
  write(programFile("ACInfo.qtz"), randomBytes(99, 700));
  Form1& f = start();
  for (int i = 0; i < f.aircraftSelectPage->List2->count(); ++i) {
    EXPECT_TRUE(f.st.aircraft.ACName[std::size_t(i)].isEmpty()) << i;
    EXPECT_TRUE(f.st.aircraft.ACType[std::size_t(i)].isEmpty()) << i;
  }
  EXPECT_EQ(messages.texts().filter("ACInfo.qtz").size(), 1);
}

// With no aircraft, the W&B key says there is none rather than blaming a
// missing seat-arm file.
TEST_F(DamagedAircraftList, WithoutAnAircraftTheWBKeySaysSo) {
  copyAllDemo();
  write(programFile("ACInfo.qtz"), "");
  Form1& f = start();
  messages.shown.clear();
  f.Button1320_Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "No aircraft is chosen: there is no weight and balance definition to read.");
}

}  // namespace
}  // namespace xev::testing
