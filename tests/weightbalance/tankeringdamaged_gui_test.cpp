// The tankering page of N202XT (XT200) on a damaged Mach index
// XT200_FFindex.qtz (empty, cut in half, random bytes, junk records): the
// file is named, the page and Calc say so, and no table is made from it.
// And Calc kept dark for want of a flight time or weight: the page says why.
#include <QTest>
#include <functional>

#include "support/crewinputs.h"
#include "weightbalance/weightbalancefeature.h"
#include "wbwindow.h"
#include "weightbalance/tankeringpage.h"

namespace xev::testing {
namespace {

constexpr int kTankeringCalcKey = 8;

struct MachIndexDamage {
  const char* name;
  std::function<QByteArray(const QByteArray& whole)> bytes;
};

class TankeringDamaged : public WbWindow {
 protected:
  TankeringPage& page() { return *form->weightBalance->tankeringPage; }
  void startOnXT200(const QByteArray& index) {
    copyWholeDemoData();
    write(programFile("XT200_FFindex.qtz"), index);
    start();
    selectAircraft(1);
    messages.shown.clear();
    form->Button1946_Click();  // Tankering
  }
  void copyWholeDemoData() {
    copyDemoAircraft();
    copyDemoFiles({"XT200_FF"});
  }
};

TEST_F(TankeringDamaged, ADamagedMachIndexIsNamedAndGivesNoTable) {
  const QByteArray whole = read(testpaths::demoDir() + "/XT200_FFindex.qtz");
  const std::vector<MachIndexDamage> cases = {
      {"empty", [](const QByteArray&) { return QByteArray(); }},
      {"cut in half", [](const QByteArray& w) { return w.left(w.size() / 2); }},
      {"cut in its last code", [](const QByteArray& w) { return w.left(w.lastIndexOf("\"50\"") + 2); }},
      {"random bytes", [](const QByteArray&) { return randomBytes(99, 200); }},
      // Words in a record's page, X, Y and Z are read past (an index uses
      // only its labels); a last record that lost its code is cut short.
      {"a last record a field short",
       [](const QByteArray& w) { return w + "\"0x00000000\",\"0x0000\",\"one\",\"zero\",0,0,\"M.99\""; }},
      {"a code naming no file", [](const QByteArray& w) { return w + "\"0x00000000\",\"0x0000\",1,0,0,0,\"M.60\",\"../60\"\r\n"; }},
  };
  for (const MachIndexDamage& c : cases) {
    SCOPED_TRACE(c.name);
    startOnXT200(c.bytes(whole));
    ASSERT_TRUE(isShown(page().Tankering));
    EXPECT_TRUE(page().TankerMessage->text().startsWith("XT200_FFindex.qtz is damaged"))
        << page().TankerMessage->text().toStdString();
    for (int i = 0; i < page().Mach->count(); ++i) EXPECT_NE(page().Mach->itemText(i), "M.99");
    page().FlightTime->setText("2");
    page().MTOW->setText("12000");
    page().Mach->setEditText({});
    form->NavButton_Click(kTankeringCalcKey);
    EXPECT_TRUE(page().TankerMessage->text().startsWith("XT200_FFindex.qtz is damaged"))
        << page().TankerMessage->text().toStdString();
    EXPECT_FALSE(isShown(page().GridTankered));
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    form.reset();
  }
}

// A dark key does nothing: while the flight time or the weight is empty or
// 0, the page says which, and once both are given it says nothing.
TEST_F(TankeringDamaged, CalcKeptDarkSaysWhatItWaitsFor) {
  struct Step {
    QString time, weight, message;
    bool lit;
  };
  const std::vector<Step> steps = {
      {"", "", "Calc stays dark until the flight time and the takeoff weight are above 0.", false},
      {"2", "", "Calc stays dark until the takeoff weight is above 0.", false},
      {"2", "0", "Calc stays dark until the takeoff weight is above 0.", false},
      {"0", "12000", "Calc stays dark until the flight time is above 0.", false},
      {"2", "12000", "", true},
      {"", "12000", "Calc stays dark until the flight time is above 0.", false},
  };
  startOnXT200(read(testpaths::demoDir() + "/XT200_FFindex.qtz"));
  ASSERT_TRUE(isShown(page().Tankering));
  EXPECT_EQ(page().TankerMessage->text(), steps[0].message);
  page().DepartPrice->setText("4.10");
  page().ArrivePrice->setText("5.85");
  for (const Step& s : steps) {
    SCOPED_TRACE((s.time + "/" + s.weight).toStdString());
    page().FlightTime->setText(s.time);
    page().MTOW->setText(s.weight);
    EXPECT_EQ(page().TankerMessage->text(), s.message);
    EXPECT_EQ(foreColor(form->NavButton[kTankeringCalcKey]), s.lit ? kVbYellow : kVbWindowText);
    form->NavButton_Click(kTankeringCalcKey);
    EXPECT_EQ(isShown(page().GridTankered), s.lit) << page().TankerMessage->text().toStdString();
    if (s.lit) form->NavButton_Click(kBack);
  }
}

}  // namespace
}  // namespace xev::testing
