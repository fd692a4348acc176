// The trip weight and balance of N202XT on a damaged seat-arm file
// XEVSA_N202XT.qtz (empty, cut in half, random bytes, junk records, a seat
// row left out): the file is named, and no ramp weight or CG is shown from
// passengers whose arms it could not give.
#include <QRegularExpression>
#include <functional>

#include "support/crewinputs.h"
#include "weightbalance/weightbalancefeature.h"
#include "wbwindow.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing {
namespace {

struct SeatArmDamage {
  const char* name;
  std::function<QByteArray(const QByteArray& whole)> bytes;
};

QByteArray withoutRow(const QByteArray& whole, const QByteArray& label) {
  QByteArray out;
  for (const QByteArray& line : whole.split('\n'))
    if (!line.contains(label) && !line.isEmpty()) out += line + '\n';
  return out;
}

std::vector<SeatArmDamage> seatArmDamages() {
  return {
      {"empty", [](const QByteArray&) { return QByteArray(); }},
      {"cut in half", [](const QByteArray& w) { return w.left(w.size() / 2 + 7); }},
      {"random bytes", [](const QByteArray&) { return randomBytes(4242, 1500); }},
      {"junk records",
       [](const QByteArray& w) { return w + "\"0x00000000\",\"0x0000\",\"seven\",\"Club\",\"abc\",\"\",\"\",\"\"\r\n"; }},
      {"a junk arm",
       [](const QByteArray& w) {
         QByteArray out = w;
         return out.replace("\"1\",\"Club 1\",\"170.0\"", "\"1\",\"Club 1\",\"aft\"");
       }},
      {"the club seats' row left out", [](const QByteArray& w) { return withoutRow(w, "\"Club 1\""); }},
  };
}

class SeatArmsDamaged : public WbWindow {
 protected:
  WBCalcPage& stationPage() { return *form->weightBalance->wbCalcPage; }
  bool summaryShown() { return form->controls.shown(QStringLiteral("WBFrame")); }
  QByteArray demoArms() { return read(testpaths::demoDir() + "/XEVSA_N202XT.qtz"); }
  void startOnArms(const QByteArray& bytes) {
    copyDemoAircraft();
    write(programFile("XEVSA_N202XT.qtz"), bytes);
    start();
    selectAircraft(1);
    messages.shown.clear();
  }
  const QString named = "The seat file XEVSA_N202XT.qtz is damaged: ";
};

TEST_F(SeatArmsDamaged, TheWBKeyNamesTheFileAndShowsNoWeightOrCG) {
  for (const SeatArmDamage& c : seatArmDamages()) {
    SCOPED_TRACE(c.name);
    startOnArms(c.bytes(demoArms()));
    form->Button1320_Click();  // W&B
    ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
    EXPECT_TRUE(messages.shown[0].text.startsWith(named)) << messages.shown[0].text.toStdString();
    EXPECT_FALSE(isShown(form->weightBalance->paxPage->Pax));
    EXPECT_FALSE(isShown(stationPage().WBCalcFrame));
    messages.shown.clear();
    form->weightBalance->summaryPage->fshowCG();  // reached another way, it computes nothing either
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_FALSE(summaryShown());
    EXPECT_EQ(form->st.wb.pax.PaxWeight, 0);
    form.reset();
  }
}

// The file damaged while the seat page is open: the next passenger seated
// names it, and the pages after show no ramp weight or CG from it.
TEST_F(SeatArmsDamaged, DamagedWhileTheSeatPageIsOpenItGivesNoCGOnTheWay) {
  startOnArms(demoArms());
  form->Button1320_Click();
  ASSERT_TRUE(isShown(form->weightBalance->paxPage->Pax)) << messages.texts().join(" | ").toStdString();
  write(programFile("XEVSA_N202XT.qtz"), withoutRow(demoArms(), "\"Club 1\""));
  form->weightBalance->paxPage->SetLeftButton(1);  // a man in the club seat of the row now left out
  form->weightBalance->paxPage->ChangePaxSeat(1, 1);
  const QString note = form->weightBalance->paxPage->SeatNote->text();
  EXPECT_TRUE(note.startsWith(named + "the seat in row 1, cabin column 1 has no arm.")) << note.toStdString();
  form->NavButton_Click(kNext);  // the person stations
  ASSERT_TRUE(isShown(stationPage().WBCalcFrame));
  EXPECT_EQ(stationPage().NewWgt->text(), "");
  EXPECT_EQ(stationPage().NewCG->text(), "");
  EXPECT_TRUE(stationPage().StationNote->text().startsWith(named)) << stationPage().StationNote->text().toStdString();
  messages.shown.clear();
  form->NavButton_Click(kNext);  // the summary
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith(named)) << messages.shown[0].text.toStdString();
  EXPECT_FALSE(summaryShown());

  // Mended, the next seat change counts the passengers again.
  form->NavButton_Click(kBack);
  write(programFile("XEVSA_N202XT.qtz"), demoArms());
  form->weightBalance->paxPage->ChangePaxSeat(1, 3);
  EXPECT_EQ(form->weightBalance->paxPage->SeatNote->text(), "");
  EXPECT_GT(form->st.wb.pax.PaxWeight, 0);
}

}  // namespace
}  // namespace xev::testing
