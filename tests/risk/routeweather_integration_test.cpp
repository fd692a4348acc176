// The route weather beside the questionnaire, loaded from a portal served on
// 127.0.0.1: the page for the trip's airports appears in the pane.
#include <QSignalSpy>

#include "platform/webpane.h"
#include "riskshell.h"
#include "support/fixtures.h"

namespace xev {
namespace {

class RouteWeather : public testing::RiskShell {
 protected:
  void SetUp() override {
    port_ = testfixtures::port("http");
    if (port_ == 0) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
    RiskShell::SetUp();
    writeQuestionnaire({{"1", "Q", "Night arrival", "2", "0"}});
    writeApprovals();
    portal_ = QStringLiteral("http://127.0.0.1:%1/risk").arg(port_);
    setPortal(portal_);
    online = true;
  }
  // The pane's text once its page has loaded.
  QString loadedText() {
    WebPane* pane = frat().weatherPane();
    if (!pane) return "<no pane>";
    if (pane->Busy()) {
      QSignalSpy complete(pane, &WebPane::DocumentComplete);
      if (!complete.wait(20000)) return "<not loaded>";
    }
    return pane->BodyText();
  }
  int port_ = 0;
  QString portal_;
};

TEST_F(RouteWeather, ShowsTheWeatherOfDepartureDestinationAndAlternate) {
  form->st.layout.ScreenPixX = 1400;
  buildLeg("T1", "1", "KDEN", "KASE", "KGJT");
  EXPECT_FALSE(frat().WebBrowser5->isHidden());
  EXPECT_EQ(form->st.shell.BrowserURL,
            portal_ + "/AwViewWx.exe?a=1&CRN10=1&CARRYUNAME=PILOT&WXSEL=KDEN%2CKASE%2CKGJT&end=end");
  EXPECT_TRUE(loadedText().contains("METAR KGJT 051453Z")) << loadedText().toStdString();
  EXPECT_EQ(frat().weatherPane()->LocationURL().toString(QUrl::FullyEncoded),
            portal_ +
                "/AwViewWx.exe?a=1&CRN10=1&CARRYUNAME=PILOT&WXSEL=KDEN%2CKASE%2CKGJT&end=end");
  saveShot("frat_route_weather.png");
}

TEST_F(RouteWeather, ADepartureAloneIsEnoughAndTheNextLegReplacesThePage) {
  buildLeg("T1", "1", "KDEN", "KASE", "KGJT");
  ASSERT_TRUE(loadedText().contains("KGJT"));
  trip().Text9[kDestination]->clear();
  trip().Text9[kAlternate]->clear();
  form->NavButton_Click(testing::kNextKey);
  const QString text = loadedText();
  EXPECT_TRUE(text.contains("Route weather KDEN")) << text.toStdString();
  EXPECT_FALSE(text.contains("KASE"));
  // Only an alternate: the pane goes away.
  trip().Text9[kDeparture]->clear();
  trip().Text9[kAlternate]->setText("KGJT");
  form->NavButton_Click(testing::kNextKey);
  EXPECT_TRUE(frat().WebBrowser5->isHidden());
}

}  // namespace
}  // namespace xev
