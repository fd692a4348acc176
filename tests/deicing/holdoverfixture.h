// The main window on its main menu with a holdover folder of its own (a
// season file, brand lists, and whatever tables a test writes), a fixed
// local clock, and helpers that work the holdover pages as the crew does.
// With XEV_SCREENSHOT_DIR set, `screenshot` saves the window there.
#pragma once
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <ostream>

#include "ui/navprofile.h"
#include "app/shellfixture.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverresultpage.h"
#include "deicing/holdoverseasonpage.h"
#include "platform/clock.h"

// Readable failure messages for texts.
#include "platform/qstring_print.h"
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace xev::testing {

inline constexpr int kNextKey = 13, kBackKey = 7, kMainKey = 0;

class HoldoverFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    setClock(&clock);
    QDir().mkpath(hotFolder());
    form->files.folders.DataFolder = dir.filePath("data");
    form->files.folders.ACFolder = dir.filePath("data");
    writeSeason("2026,2027,\"United States FAA\"");
    writeHot("Type_1.qtz", "\"Type 1\",\"Generic Type I\",0");
    writeHot("Type_2.qtz", "\"Type 2\",\"Brand Fifteen\",15\n\"Type 2\",\"Brand Seven\",7");
    writeHot("Type_3.qtz", "\"Type 3\",\"Brand Seven III\",7");
    writeHot("Type_4.qtz", "\"Type 4\",\"Brand Twelve\",12\n\"Type 4\",\"Brand Thirty-One\",31");
    layOut();
    toMainMenu();
  }
  void TearDown() override {
    setClock(nullptr);
    ShellFixture::TearDown();
  }

  QString hotFolder() const { return dir.filePath("data/HOT"); }
  // Writes a holdover file: a comment item, then each line of `records`
  // behind the record prefix.
  void writeHot(const QString& name, const QString& records) {
    QFile f(QDir(hotFolder()).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray body = "\"# test holdover data\"\r\n";
    for (const QString& line : records.split('\n', Qt::SkipEmptyParts))
      body += "\"0x00000000\",\"0x0000\"," + line.toUtf8() + "\r\n";
    f.write(body);
  }
  void writeSeason(const QString& record) { writeHot("3-000-000-00.qtz", record); }
  // A table of one band per (upper, lower, low, high) line, e.g. "100,-3,\"0:20\",\"2:40\"".
  void writeTable(const QString& key, const QString& rows) { writeHot(key + ".qtz", rows); }

  HoldoverInputPage& input() { return *form->holdover.inputPage; }
  HoldoverResultPage& result() { return *form->holdover.resultPage; }
  HoldoverSeasonPage& season() { return *form->holdover.seasonPage; }
  HoldoverState& keys() { return form->st.deicing; }

  void openSeasonPage() { form->HOTCalculate->click(); }
  void openInputPage() {
    openSeasonPage();
    season().Command1[0]->click();
  }
  // A choice from a list, as the crew picks it.
  static void pick(QComboBox* box, const QString& item) {
    const int i = box->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
  }
  void chooseFluid(int type, const QString& brand, int mix) {
    input().Option1[std::size_t(type - 1)]->click();
    pick(input().DeiceBrand, brand);
    input().DeiceMix[std::size_t(mix)]->click();
  }
  void choosePrecipitation(const QString& item) { pick(input().DeiceCond, item); }
  void next() { form->NavButton_Click(kNextKey); }
  void back() { form->NavButton_Click(kBackKey); }
  bool lit(int key) const { return keyColour(key) == kVbYellow; }

  void screenshot(const QString& name) {
    const QString to = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
    if (!to.isEmpty()) {
      EXPECT_TRUE(form->grab().save(QDir(to).filePath(name)));
    }
  }

  // 14 December 2026, 10:20 local time.
  ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(10, 20), Qt::UTC)};
};

}  // namespace xev::testing
