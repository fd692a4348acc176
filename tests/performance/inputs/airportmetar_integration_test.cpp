// The airport page fetching METARs from the test web server (lookup pages
// and hourly cycle files under tests/support/www), with the time of day set
// by the test: the report found, the fall-back to the cycle files around the
// hour and midnight, an identifier that holds URL characters, and a server
// that is stopped or answers an error, which ends on the bounded messages.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>

#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/webpane.h"
#include "support/screenshot.h"
#include "webfixture.h"

namespace xev::testing {
namespace {

// The system clock's waits with the time of day the test chooses.
class WallClockAt : public SystemClock {
 public:
  explicit WallClockAt(QDateTime utc) : start_(std::move(utc)) {}
  QDateTime utcNow() const override { return start_.addMSecs(monotonicMs()); }
  QDateTime localNow() const override { return utcNow(); }

 private:
  QDateTime start_;
};

QDateTime utcAt(int hour, int minute) { return QDateTime(QDate(2026, 12, 14), QTime(hour, minute), Qt::UTC); }

class AirportMetar : public WebStartupFixture {
 protected:
  void SetUp() override {
    WebStartupFixture::SetUp();
    if (!startWithServer()) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
    page = form->performance->airportSelectPage;
    // The browser's first page starts its engine; the fetches then see
    // page loads of the usual length.
    QSignalSpy loaded(page->WebBrowser2, &WebPane::DocumentComplete);
    page->WebBrowser2->Navigate(QUrl(server() + "/index.html"));
    ASSERT_TRUE(loaded.wait(60000));
  }

  void setMetarServer(const QString& url) { setWebSettings(url, server()); }
  void setTime(int hour, int minute) {
    wallClock = std::make_unique<WallClockAt>(utcAt(hour, minute));
    setClock(wallClock.get());
  }
  void pressRwy() {
    setForeColor(form->NavButton[kNavKeyRwy], kVbYellow);
    form->NavButton_Click(kNavKeyRwy);
  }
  QStringList runwaysListed() const {
    QStringList items;
    for (int i = 0; i < page->List1->count(); ++i) items << page->List1->item(i)->text();
    return items;
  }

  std::unique_ptr<WallClockAt> wallClock;
  AirportSelectPage* page = nullptr;
};

TEST_F(AirportMetar, RwyShowsTheHomeAirportWithItsRunwaysAndCurrentReport) {
  setTime(12, 53);
  pressRwy();
  EXPECT_FALSE(page->AirportSelect->isHidden());
  EXPECT_EQ(page->Label9->text(), "KXYZ 141253Z 27015G25KT 10SM FEW080 M05/M10 A2992 RMK AO2 PK WND 28030/1230");
  EXPECT_EQ(page->MetarFound, 1);
  EXPECT_EQ(page->Label17->text(), "12:53");
  EXPECT_EQ(runwaysListed(), (QStringList{"09L", "27R", "4"}));
  EXPECT_EQ(form->NavButton[kNavKeyEnter]->text(), "Accept");
  EXPECT_EQ(foreColor(form->NavButton[kNavKeyRwy]), kVbWindowText);
  EXPECT_EQ(form->st.shell.NavCodeString, "A1A6B6B7C2C3");
  EXPECT_TRUE(page->WebBrowser2->isHidden());
  EXPECT_EQ(form->st.shell.BrowserURL, server() + "/mgetmetar.php?cccc=KXYZ");
}

TEST_F(AirportMetar, ASecondFetchWithoutANewAirportReadsAtOnce) {
  setTime(12, 53);
  pressRwy();
  ASSERT_EQ(page->MetarFound, 1);
  // On a clock that only moves when a wait idles on it, no time passes.
  ManualClock still(utcAt(12, 54));
  setClock(&still);
  page->Label9->setText("METAR");
  page->FetchMetar();
  EXPECT_EQ(still.monotonicMs(), 0);
  EXPECT_TRUE(page->Label9->text().startsWith("KXYZ 141253Z"));
  EXPECT_EQ(page->Label17->text(), "12:54");
}

struct FallbackCase {
  const char* name;
  int hour, minute;
  const char* airport;
  const char* label9;
  const char* lastPage;  // the cycle file the browser was pointed at last
};

class CycleFallback : public AirportMetar, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(CycleFallback, SearchesTheEarlierHourThenNamesTheMissingReport) {
  const FallbackCase& c = GetParam();
  setTime(c.hour, c.minute);
  page->AirportID->setText("");
  pressRwy();
  page->AirportID->setText(c.airport);
  EXPECT_EQ(page->Label9->text(), c.label9);
  EXPECT_TRUE(form->st.shell.BrowserURL.endsWith(QString("/pub/data/observations/metar/cycles/") + c.lastPage))
      << form->st.shell.BrowserURL.toStdString();
  EXPECT_EQ(page->Label17->text(), QString("%1:%2").arg(c.hour, 2, 10, QChar('0')).arg(c.minute, 2, 10, QChar('0')));
  EXPECT_TRUE(page->WebBrowser2->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Times, CycleFallback,
    ::testing::Values(
        FallbackCase{"LookupWithoutStationNewestOfTheEarlierHour", 12, 10, "KXWB",
                     "KXWB 141158Z 05010KT 10SM CLR 13/03 A3002", "11Z.TXT"},
        FallbackCase{"NoObservationAt1255ThenThe13ZFile", 12, 55, "KXVA", "No METAR observation from KXVA is available.",
                     "13Z.TXT"},
        FallbackCase{"TenPastMidnightSearches23Z", 0, 10, "KXVA", "KXVA 132353Z 18006KT 10SM CLR M02/M08 Q1031",
                     "23Z.TXT"},
        FallbackCase{"FiveToMidnightEndsOn00Z", 23, 55, "KXVA", "No METAR observation from KXVA is available.",
                     "00Z.TXT"},
        FallbackCase{"UnlistedAirport", 12, 10, "KQQQ", "No METAR observation from KQQQ is available.", "12Z.TXT"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AirportMetar, IdentifierWithUrlCharactersStaysOneQueryValue) {
  setTime(12, 53);
  pressRwy();
  page->AirportID->setText("K#&/");
  EXPECT_EQ(page->Label9->text(), "K#&/ 141253Z 09005KT 10SM CLR 10/02 Q1020");
  EXPECT_EQ(form->st.shell.BrowserURL, server() + "/mgetmetar.php?cccc=K%23%26/");
}

TEST_F(AirportMetar, PickingAnotherAirportInTheListFetchesItAndListsItsRunways) {
  setTime(12, 10);
  pressRwy();
  page->List3->setCurrentRow(2);  // KXWB
  EXPECT_EQ(page->AirportID->text(), "KXWB");
  EXPECT_EQ(runwaysListed(), (QStringList{"04", "22"}));
  EXPECT_EQ(page->Label9->text(), "KXWB 141158Z 05010KT 10SM CLR 13/03 A3002");
}

TEST_F(AirportMetar, UnlistedAirportKeepsItsIdentifierAndHasNoRunways) {
  setTime(12, 10);
  pressRwy();
  page->AirportID->setText("KQQQ");
  EXPECT_EQ(page->AirportID->text(), "KQQQ");
  EXPECT_EQ(page->List3->currentRow(), -1);
  EXPECT_EQ(page->List1->count(), 0);
}

TEST_F(AirportMetar, LongerIdentifierAsksForThePageButReadsNothing) {
  setTime(12, 10);
  pressRwy();
  page->AirportID->setText("KXYZA");
  EXPECT_EQ(page->Label9->text(), "processing....");
  EXPECT_EQ(page->List1->count(), 0);
  EXPECT_EQ(form->st.shell.BrowserURL, server() + "/mgetmetar.php?cccc=KXYZA");
  EXPECT_TRUE(page->WebBrowser2->isHidden());
}

// ---- a server that cannot give the page -------------------------------------

QString closedPortServer() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

struct FailureCase {
  const char* name;
  bool stopped;  // else the server answers 404 for every page
};

class MetarFailure : public AirportMetar, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MetarFailure, EndsOnTheBoundedMessagesWithoutHanging) {
  setTime(12, 53);
  setMetarServer(GetParam().stopped ? closedPortServer() : server() + "/no/such/folder");
  QSignalSpy loads(page->WebBrowser2, &WebPane::DocumentComplete);
  pressRwy();
  // The first request and six more, each shown as "try again".
  EXPECT_EQ(page->Label9->text(), "Select a new airport, then retry");
  EXPECT_EQ(page->MetarRetry, 1);
  EXPECT_GE(loads.size(), 7);
  EXPECT_EQ(page->MetarFound, 0);
  // The fetch is over: the browser no longer covers the page.
  EXPECT_TRUE(page->WebBrowser2->isHidden());

  // The next airport: five more before the crew is asked again.
  page->AirportID->setText("KXVA");
  EXPECT_EQ(page->Label9->text(), "Select a new airport, then retry");
  EXPECT_EQ(page->MetarRetry, 1);
  EXPECT_GE(loads.size(), 13);
}

INSTANTIATE_TEST_SUITE_P(Servers, MetarFailure,
                         ::testing::Values(FailureCase{"ServerStopped", true}, FailureCase{"ServerAnswersAnError", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A weather service whose certificate cannot be trusted: the crew is told
// which server and what is wrong with its certificate, not asked for another
// airport, and the server is not asked again (no retry mends a certificate).
TEST_F(AirportMetar, AnUntrustedCertificateIsNamedAndNotRetried) {
  const int httpsPort = testfixtures::port("https");
  if (httpsPort == 0) GTEST_SKIP() << "the https web server fixture is not running (run through ctest)";
  setTime(12, 53);
  setMetarServer(QStringLiteral("https://127.0.0.1:%1").arg(httpsPort));
  QSignalSpy loads(page->WebBrowser2, &WebPane::DocumentComplete);
  pressRwy();
  const QString shown = page->Label9->text();
  EXPECT_TRUE(shown.startsWith("METAR Unavailable: the certificate of 127.0.0.1 cannot be trusted ("))
      << shown.toStdString();
  EXPECT_EQ(shown, "METAR Unavailable: " + page->WebBrowser2->CertificateProblem());
  EXPECT_EQ(loads.size(), 1);
  EXPECT_EQ(page->MetarRetry, 0);
  EXPECT_EQ(page->MetarFound, 0);
  EXPECT_TRUE(page->WebBrowser2->isHidden());
  saveScreenshot(form.get(), "metar-untrusted-certificate.png");
  // Nothing of it is taken for weather on Accept.
  const QString wind = form->performance->weatherPage->WindDirection->text(), oat = form->performance->weatherPage->OAT->text();
  page->List1->setCurrentRow(0);
  form->NavButton_Click(kNavKeyEnter);
  EXPECT_EQ(form->performance->weatherPage->WindDirection->text(), wind);
  EXPECT_EQ(form->performance->weatherPage->OAT->text(), oat);
}

// ---- pages the settings' rule does not take ---------------------------------

// The weather service sends its page elsewhere (here to plain http on
// "localhost", which the rule refuses by name), by a redirect or by the page
// moving itself: the page there is never asked for or read, no report is
// taken, nothing is asked again, and the airport page says where the page
// went and why.
struct MovedCase {
  const char* name;
  const char* serverPath;  // the MetarServer setting, on the test server
  const char* airport;
};

class MovedMetarPage : public AirportMetar, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(MovedMetarPage, IsNotReadAndTheAirportPageSaysWhy) {
  setTime(12, 53);
  setMetarServer(server() + GetParam().serverPath);
  page->AirportID->setText("");
  pressRwy();
  QSignalSpy loads(page->WebBrowser2, &WebPane::DocumentComplete);
  page->AirportID->setText(GetParam().airport);
  const QString moved = QStringLiteral("http://localhost:%1/mgetmetar.php?cccc=KXYZ").arg(port_);
  EXPECT_EQ(page->Label9->text(),
            "METAR Unavailable: the weather page went on to " + moved +
                ", which is not read: plain http is taken only for a loopback address such as 127.0.0.1 (not "
                "localhost by name); any other server must be reached over https.");
  EXPECT_EQ(page->WebBrowser2->RefusedAddress().toString(), moved);
  EXPECT_NE(page->WebBrowser2->LocationURL().host(), "localhost");
  EXPECT_EQ(page->MetarFound, 0);
  EXPECT_EQ(page->MetarRetry, 0) << "a page that goes elsewhere is not asked for again";
  EXPECT_LE(loads.size(), 1);
  EXPECT_TRUE(page->WebBrowser2->isHidden());
  saveScreenshot(form.get(), QStringLiteral("metar-moved-%1.png").arg(GetParam().name));
  // Accept takes nothing of it into the weather page.
  const WeatherPage& weather = *form->performance->weatherPage;
  const QString wind = weather.WindDirection->text(), oat = weather.OAT->text(), baro = weather.Barometric->text();
  form->NavButton_Click(kNavKeyEnter);
  EXPECT_EQ(weather.WindDirection->text(), wind);
  EXPECT_EQ(weather.OAT->text(), oat);
  EXPECT_EQ(weather.Barometric->text(), baro);
}

INSTANTIATE_TEST_SUITE_P(Pages, MovedMetarPage,
                         ::testing::Values(MovedCase{"Redirect", "/to-host/localhost", "KXYZ"},
                                           MovedCase{"PageMovesItself", "", "KMOV"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A weather service set to an address the rule refuses is not replaced by
// the built-in one: nothing is asked of any server, and the airport page
// names the setting, its address and why.
TEST_F(AirportMetar, ARefusedWeatherServiceIsNamedAndNothingIsAsked) {
  setTime(12, 53);
  setMetarServer(QStringLiteral("http://wx.example.com"));
  QSignalSpy loads(page->WebBrowser2, &WebPane::DocumentComplete);
  const QString before = form->st.shell.BrowserURL;
  pressRwy();
  EXPECT_EQ(page->Label9->text(),
            "METAR Unavailable: The address \"http://wx.example.com\" (XEVWeb.ini, MetarServer) is not used: plain "
            "http is taken only for a loopback address such as 127.0.0.1 (not localhost by name); any other server "
            "must be reached over https.");
  EXPECT_EQ(loads.size(), 0);
  EXPECT_EQ(form->st.shell.BrowserURL, before);
  EXPECT_EQ(page->MetarFound, 0);
  EXPECT_TRUE(page->WebBrowser2->isHidden());
  page->AirportID->setText("KXVA");
  EXPECT_TRUE(page->Label9->text().startsWith("METAR Unavailable: The address \"http://wx.example.com\""));
  EXPECT_EQ(loads.size(), 0);
}

TEST_F(AirportMetar, AcceptCopiesTheRunwayAndDecodesTheReportIntoTheWeatherPage) {
  setTime(12, 53);
  WeatherPage& weather = *form->performance->weatherPage;
  weather.Weather();
  form->NavButton_Click(kNavKeyRwy);
  ASSERT_FALSE(page->AirportSelect->isHidden());
  EXPECT_FALSE(weather.FirstFrame->isEnabled());
  page->List1->setCurrentRow(0);  // 09L

  form->NavButton_Click(kNavKeyEnter);

  EXPECT_TRUE(page->AirportSelect->isHidden());
  EXPECT_TRUE(weather.FirstFrame->isEnabled());
  EXPECT_EQ(form->NavButton[kNavKeyEnter]->text(), "ENTER");
  EXPECT_EQ(weather.WindDirection->text(), "270");
  EXPECT_EQ(weather.WindSpeed->text(), "15");
  EXPECT_EQ(weather.OAT->text(), "-05");
  EXPECT_EQ(weather.DP->text(), "-10");
  EXPECT_EQ(weather.Barometric->text(), "29.92");
  EXPECT_EQ(weather.baroLabel->text(), "In Hg");
  EXPECT_FLOAT_EQ(form->st.perf.env.Altimeter, 29.92f);
  EXPECT_EQ(weather.Elevation->text(), "5280");
  EXPECT_EQ(weather.Slope->text(), "0.4");
  EXPECT_EQ(weather.RLength->text(), "12500");
  EXPECT_EQ(weather.RNumber->text(), "09");
}

}  // namespace
}  // namespace xev::testing

namespace xev::testing {
namespace {

// Pictures of the pages for a person to look at, when asked for with
// XEV_SCREENSHOT_DIR: the airport page with its runways and report, then the
// weather page after Accept.
TEST_F(AirportMetar, Screenshots) {
  const QString dir = qEnvironmentVariable("XEV_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "set XEV_SCREENSHOT_DIR to save the pictures";
  setTime(12, 53);
  form->performance->weatherPage->Weather();
  form->NavButton_Click(kNavKeyRwy);
  page->List1->setCurrentRow(0);
  EXPECT_TRUE(form->grab().save(dir + "/airport_page.png"));
  form->NavButton_Click(kNavKeyEnter);
  EXPECT_TRUE(form->grab().save(dir + "/weather_after_accept.png"));
}

}  // namespace
}  // namespace xev::testing
