// The route weather beside the questionnaire, loaded from a portal served on
// 127.0.0.1: the page for the trip's airports appears in the pane.
#include "routeweathershell.h"

namespace xev {
namespace {

class RouteWeather : public testing::RouteWeatherShell {
 protected:
  void SetUp() override {
    RouteWeatherShell::SetUp();
    if (IsSkipped()) return;
    portal_ = portal();
    setPortal(portal_);
  }
  // The pane's text once its page has loaded.
  QString loadedText() {
    if (!frat().weatherPane()) return "<no pane>";
    if (!weatherPageSettled()) return "<not loaded>";
    return frat().weatherPane()->BodyText();
  }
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

// A portal whose host is written in letters other than Latin ones, as the
// settings took it, is the host the pane asks for: nothing cuts its name
// short on the way ("portal\u0101x.example" is not "portal").
TEST_F(RouteWeather, APortalHostInOtherLettersIsAskedForAsTaken) {
  const QString host = QStringLiteral("portal\u0101x.example");
  setPortal(QStringLiteral("https://") + host);
  buildLeg("T1", "1", "KDEN", "KASE", "KGJT");
  ASSERT_FALSE(frat().WebBrowser5->isHidden());
  ASSERT_TRUE(frat().weatherPane());
  weatherPageSettled();  // the name leads nowhere on this machine: the load fails
  const QUrl asked = frat().weatherPane()->LocationURL();
  EXPECT_EQ(asked.host(QUrl::FullyEncoded), QString::fromLatin1(QUrl::toAce(host))) << asked.toString().toStdString();
  EXPECT_EQ(asked.toString(QUrl::FullyEncoded),
            "https://" + QString::fromLatin1(QUrl::toAce(host)) +
                "/AwViewWx.exe?a=1&CRN10=1&CARRYUNAME=PILOT&WXSEL=KDEN%2CKASE%2CKGJT&end=end");
}

}  // namespace
}  // namespace xev
