// Start-up on an aircraft list that cannot be read whole (empty, cut in
// half, random bytes, junk records): one message names the file, and no
// record that is no aircraft is listed as one.
#include <QListWidget>

#include "support/crewinputs.h"
#include "startupfixture.h"
#include "app/aircraftselectpage.h"

namespace xev::testing {
namespace {

class DamagedAircraftList : public StartupFixture {};

QByteArray listRecord(int n, const char* name, const char* type) {
  return QString("\"0x00000000\",\"0x0000\",%1,\"%2\",\"%3\",\"15\"\r\n").arg(n).arg(name, type).toLatin1();
}


struct ListCase {
  const char* name;
  QByteArray bytes;
  QStringList names;  // ACName of each entry listed
  const char* message;  // "" for none; else the message's start
};

TEST_F(DamagedAircraftList, StartUpNamesTheFileOnceAndListsNoGarbage) {
  const QByteArray whole = read(testpaths::demoDir() + "/ACInfo.qtz");
  const std::vector<ListCase> cases = {
      {"whole", whole, {"N101XJ", "N202XT", "N303XJ"}, ""},
      {"empty", "", {}, "The aircraft list %1 holds no aircraft."},
      {"cut in half", whole.left(whole.size() / 2), {""},
       "The aircraft list %1 is damaged: 1 of its records are no aircraft and are not listed."},
      {"junk records",
       listRecord(1, "N101XJ", "XJ100") + "\"0x00000000\",\"0x0000\",\"?\",\"\x01\x02\",\"\xff\",\"\"\r\n" +
           listRecord(3, "N303XJ", "XJ100"),
       {"N101XJ", "", "N303XJ"},
       "The aircraft list %1 is damaged: 1 of its records are no aircraft and are not listed."},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    copyAllDemo();
    write(programFile("ACInfo.qtz"), c.bytes);
    messages.shown.clear();
    Form1& f = start();
    QStringList names;
    for (int i = 0; i < f.aircraftSelectPage->List2->count(); ++i) names << f.st.aircraft.ACName[std::size_t(i)];
    EXPECT_EQ(names, c.names);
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
