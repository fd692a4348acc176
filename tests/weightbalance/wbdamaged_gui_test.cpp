// The weight and balance of an aircraft whose definition file is missing or
// damaged (empty, cut in half, random bytes, junk records): the W&B key says
// so, naming the file, and no weight, moment or CG is shown from it; the
// set-up pages still open to mend it, and a definition saved whole there is
// used again.
#include <QRegularExpression>
#include <functional>

#include "support/crewinputs.h"
#include "weightbalance/weightbalancefeature.h"
#include "ui/navprofile.h"
#include "wbwindow.h"
#include "weightbalance/fuelcalcpage.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing {
namespace {

class DamagedDefinition : public WbWindow {
 protected:
  QString definition() { return programFile("XEV_AC_N202XT.qtz"); }
  // The demo data with N202XT's definition replaced by `bytes`, N202XT chosen.
  void startWith(const QByteArray& bytes) {
    copyDemoAircraft();
    write(definition(), bytes);
    start();
    selectAircraft(1);
    messages.shown.clear();
  }
  bool anyWBPageShown() {
    return isShown(form->weightBalance->paxPage->Pax) || isShown(form->weightBalance->wbCalcPage->WBCalcFrame) ||
           form->controls.shown(QStringLiteral("WBFrame"));
  }
};

// The definition with the weights of W1..W5 emptied: names and arms stay.
QByteArray withoutWeights(const QByteArray& whole) {
  QString text = QString::fromUtf8(whole);
  text.replace(QRegularExpression(QStringLiteral("(\"W\\d\",\"[^\"]*\",)\"[^\"]*\"")), QStringLiteral("\\1\"\""));
  return text.toUtf8();
}


struct DefinitionCase {
  const char* name;
  std::function<QByteArray(const QByteArray& whole)> bytes;
  const char* why;  // "" when any reason will do (random bytes)
};

TEST_F(DamagedDefinition, TheWBKeyNamesTheFileAndShowsNoFigure) {
  const QString damaged = "The weight and balance definition XEV_AC_N202XT.qtz is damaged: ";
  const std::vector<DefinitionCase> cases = {
      {"empty", [](const QByteArray&) { return QByteArray(); },
       "it holds no basic weight with its arm and maximum weights"},
      {"cut in half", [](const QByteArray& w) { return w.left(w.size() / 2); }, ""},
      {"random bytes", [](const QByteArray&) { return randomBytes(777, 900); }, ""},
      {"junk records",
       [](const QByteArray& w) { return w + "\"0x00000000\",\"0x0000\",\"Q1\",\"junk\",\"9\",\"9\"\r\n"; },
       "1 of its records name no station"},
      {"no weights", withoutWeights, "Basic Operating Weight is empty"},
  };
  const QByteArray whole = read(testpaths::demoDir() + "/XEV_AC_N202XT.qtz");
  for (const DefinitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    startWith(c.bytes(whole));
    form->Button1320_Click();  // W&B
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString m = messages.shown[0].text;
    EXPECT_TRUE(m.startsWith(damaged + QString::fromLatin1(c.why))) << m.toStdString();
    EXPECT_EQ(messages.shown[0].title, "W&B");
    EXPECT_FALSE(anyWBPageShown());

    // Reached another way, the summary computes nothing either.
    messages.shown.clear();
    form->weightBalance->summaryPage->fshowCG();
    EXPECT_EQ(messages.texts(), QStringList{m});
    EXPECT_FALSE(form->controls.shown(QStringLiteral("WBFrame")));
    form.reset();
  }
}

TEST_F(DamagedDefinition, AMissingDefinitionIsNamedToo) {
  copyDemoAircraft();
  QFile::remove(definition());
  start();
  selectAircraft(1);
  messages.shown.clear();
  form->Button1320_Click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith("The weight and balance definition XEV_AC_N202XT.qtz is missing."));
  EXPECT_FALSE(anyWBPageShown());
}

TEST_F(DamagedDefinition, TheFuelPagePlansNoFuelFromIt) {
  startWith(QByteArray());
  form->weightBalance->fuelCalcPage->ShowFuelCalc();
  form->weightBalance->fuelCalcPage->Combo1->setEditText("16000");
  EXPECT_TRUE(form->weightBalance->fuelCalcPage->FuelMessage->text().startsWith(
      "The weight and balance definition XEV_AC_N202XT.qtz is damaged: "));
  EXPECT_TRUE(form->weightBalance->fuelCalcPage->Text10[1]->text().isEmpty());  // no available fuel from a basic weight of nothing
}

// The set-up pages open on the damaged definition; once its weights are
// entered and saved whole, the W&B key opens the trip again.
TEST_F(DamagedDefinition, SetUpMendsItAndSaveMakesItUsableAgain) {
  startWith(withoutWeights(read(testpaths::demoDir() + "/XEV_AC_N202XT.qtz")));
  form->AccessButton1_Click();  // Setup
  ASSERT_TRUE(isShown(form->weightBalance->wbCalcPage->WBCalcFrame));
  WBCalcPage& page = *form->weightBalance->wbCalcPage;
  page.txtStaWgt[1]->setText("8200");   // W1
  page.txtStaArm[1]->setText("210.5");
  page.txtStaWgt[2]->setText("14500");  // W2
  // Every named maximum is a weight of its own: none may be left empty.
  form->NavButton_Click(kSave);
  EXPECT_FALSE(form->st.wb.definitionProblem.isEmpty());
  page.txtStaWgt[3]->setText("12000");  // W3
  page.txtStaWgt[4]->setText("14700");  // W4
  page.txtStaWgt[5]->setText("14000");  // W5
  messages.shown.clear();
  form->NavButton_Click(kSave);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(form->st.wb.definitionProblem.isEmpty());
  form->NavButton_Click(kNavKeyMain);
  messages.shown.clear();
  form->Button1320_Click();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(isShown(form->weightBalance->paxPage->Pax));
}

}  // namespace
}  // namespace xev::testing
