// The Make Default key after the risk trip page has captioned it "Risk
// Report": back on the main menu and on every page reached from it the key
// reads "Make Default" again, and on the airport page it stores the home
// airport (it picks its action by its caption) instead of opening the risk
// reports.
#include <QStringList>

#include "app/companyinfopage.h"
#include "weightbalance/weightbalancefeature.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/weatherpage.h"
#include "risk/riskreportspage.h"
#include "startupfixture.h"
#include "weightbalance/wbcalcpage.h"

namespace xev::testing::makedefault {
namespace {

constexpr int kMainKey = 0, kMakeDefaultKey = 15;

class MakeDefaultCaption : public StartupFixture {};

struct PageAfterRisk {
  const char* name;
  std::function<void(Form1&)> open;  // from the main menu
  QWidget* (*page)(Form1&);
};

TEST_F(MakeDefaultCaption, IsRestoredOnEveryPageAfterTheRiskTripPage) {
  Form1& f = startOnWholeDemo();
  f.st.settings.FRATName = QStringLiteral("COMPANY");  // a company questionnaire: the key offers the reports
  f.st.shell.SettingsOK = 1;
  const PageAfterRisk pages[] = {
      {"main menu", [](Form1&) {}, [](Form1& w) -> QWidget* { return w.NewFirstFrame; }},
      {"User Information", [](Form1& w) { w.AccessButton0->click(); },
       [](Form1& w) -> QWidget* { return w.companyInfoPage->CompanyInfo; }},
      {"W&B set-up", [](Form1& w) { w.AccessButton1->click(); },
       [](Form1& w) -> QWidget* { return w.weightBalance->wbCalcPage->WBCalcFrame; }},
      {"W&B defaults", [](Form1& w) { w.AccessButton2->click(); },
       [](Form1& w) -> QWidget* { return w.weightBalance->wbCalcPage->WBCalcFrame; }},
      // The airport page over the weather page, with its keys, as Rwy
      // leaves it (the METAR fetch left out: no outside site is asked).
      {"airport page",
       [](Form1& w) {
         w.AccessButton10->click();
         w.showAtPagePosition(w.performance->airportSelectPage->AirportSelect);
         w.SetNavButton("A1B6B7C2C3");
       },
       [](Form1& w) -> QWidget* { return w.performance->airportSelectPage->AirportSelect; }},
  };
  for (const PageAfterRisk& p : pages) {
    SCOPED_TRACE(p.name);
    f.NavButton_Click(kMainKey);
    f.RiskButton->click();
    ASSERT_EQ(f.NavButton[kMakeDefaultKey]->text(), "Risk Report");
    f.NavButton_Click(kMainKey);
    p.open(f);
    ASSERT_TRUE(isShown(p.page(f)));
    EXPECT_EQ(f.NavButton[kMakeDefaultKey]->text(), "Make Default");
  }

  // On the airport page the key is lit, and acts as Make Default.
  QStringList steps;
  f.dispatchRecorder = [&](const char* step) { steps << QString::fromLatin1(step); };
  f.NavButton_Click(kMakeDefaultKey);
  f.dispatchRecorder = nullptr;
  EXPECT_EQ(steps, QStringList{"ExitArptSelect(2)"});
  EXPECT_FALSE(isShown(f.risk.reportsPage->RiskReports));
}

}  // namespace
}  // namespace xev::testing::makedefault
