// The browser pane on pages of the test web server: reference pages and
// airport charts beside the window or over it, the scroll offsets read back
// from the page, NOS pressed twice, "Service Interruption" closing the pane,
// windows a page opens by itself stopped and those the crew clicks let
// through, the portal keys with the crew's account in the address, the
// portal browser's login, and the start-up version check on a fast clock.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "performance/inputs/departurepage.h"
#include "weightbalance/weightbalancefeature.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "comms/linksmenupage.h"
#include "comms/linkssetuppage.h"
#include "comms/portalbrowser.h"
#include "comms/versioncheck.h"
#include "comms/webbrowserpane.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/pagereaders.h"
#include "performance/inputs/weatherpage.h"
#include "performance/inputs/webfixture.h"
#include "platform/twips.h"
#include "platform/webpane.h"
#include "support/captionchanges.h"
#include "support/screenshot.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"

namespace xev::testing {
namespace {

constexpr int kNavKeyNos = 5;
constexpr int kLoadMs = 60000;  // real time a page may take on a busy machine

// The system clock running `speed` times fast: waits on the program's clock
// end early in real time while pages still load at their own pace.
class FastClock : public SystemClock {
 public:
  FastClock(QDateTime utc, int speed) : start_(std::move(utc)), speed_(speed) { real_.start(); }
  std::int64_t monotonicMs() const override { return real_.elapsed() * speed_; }
  QDateTime utcNow() const override { return start_.addMSecs(monotonicMs()); }
  QDateTime localNow() const override { return utcNow(); }
  void idle(int ms) override { SystemClock::idle(std::max(1, ms / speed_)); }

 private:
  QDateTime start_;
  int speed_;
  QElapsedTimer real_;
};

using testsupport::CaptionChanges;

// The program reads `clock` while this lives, then the fixture's clock again
// (also when a failed assertion ends the test early).
class UseClock {
 public:
  UseClock(Clock& clock, Clock& back) : back_(back) { setClock(&clock); }
  ~UseClock() { setClock(&back_); }
  UseClock(const UseClock&) = delete;
  UseClock& operator=(const UseClock&) = delete;

 private:
  Clock& back_;
};

class WebPagesTest : public WebStartupFixture {
 protected:
  void SetUp() override {
    WebStartupFixture::SetUp();
    if (!startWithServer()) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
    writeSites();
    pane = form->comms.webBrowserPane;
    normalWidth = form->st.layout.NormalWidth;
    setLayout(1920, 1080, 0);
  }

  // Every server of the pages on the test server; the version page as given.
  void writeSites(const QString& versionPage = {}) {
    const QString ref = server() + "/web/ref";
    write(programFile("XEVWeb.ini"),
          ("[Web]\nMetarServer=" + server() + "\nPortalServer=" + server() + "/web/portal" +
           "\nRegulationsServer=" + ref + "\nAuthorityServer=" + ref + "\nRestrictionsServer=" + ref +
           "\nAviationWeatherServer=" + ref + "\nSystemStatusServer=" + ref + "\nProceduresServer=" + ref +
           "\nAirportChartServer=" + ref + "\nVersionPage=" + versionPage + "\n")
              .toUtf8());
  }
  void setLayout(long screenX, long screenY, int docking) {
    form->st.layout.ScreenPixX = screenX;
    form->st.layout.ScreenPixY = screenY;
    form->st.settings.DockingOn = docking;
  }
  // Runs `open` and waits until the pane has completed a document.
  bool loads(const std::function<void()>& open) {
    QSignalSpy complete(pane->WebBrowser1, &WebPane::DocumentComplete);
    open();
    return complete.wait(kLoadMs);
  }
  // A user link in slot `k` (button k + 7) with the given caption and address.
  void setLink(int k, const QString& caption, const QString& address) {
    form->comms.websiteMenuPage->Command14[std::size_t(7 + k)]->setText(caption);
    form->comms.setupLinksPage->LinkLink[std::size_t(k)]->setText(address);
  }
  QString shownPath() const { return pane->WebBrowser1->LocationURL().path(); }
  QPoint scrolled() const {
    const QStringList xy = pane->WebBrowser1->evaluate("window.scrollX + ',' + window.scrollY").split(',');
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint(-1, -1);
  }
  int twips(int pixels) const { return pixels * 15; }
  // The height of the window's client area, below its menu bar.
  int innerHeight() const { return form->height() - form->menuBarHeight(); }
  // The pane 100 twips right of the head, 10500 wide, and the window 100
  // wider than it (each place rounded to whole pixels).
  bool besideTheWindow() const {
    const int left = twipsToPixels(normalWidth + 100, 15);
    return pane->WebBrowser1->x() == left && pane->WebBrowser1->width() == twipsToPixels(10500, 15) &&
           form->width() == twipsToPixels(twips(left) + 10500 + 100, 15) && pane->Command7->isHidden();
  }

  WebBrowserPane* pane = nullptr;
  Single normalWidth = 0;
};

struct ReferenceCase {
  int index;
  const char* path;
  QPoint scroll;
};

class ReferencePage : public WebPagesTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferencePage, OpensBesideTheWindowAtItsScrollOffset) {
  const ReferenceCase& c = GetParam();
  form->AccessButton5_Click();
  ASSERT_TRUE(loads([&] { form->comms.websiteMenuPage->Command14[std::size_t(c.index)]->click(); }));
  EXPECT_EQ(shownPath(), c.path);
  EXPECT_EQ(scrolled(), c.scroll);
  EXPECT_TRUE(besideTheWindow());
  EXPECT_EQ(pane->WebBrowser1->height(), twipsToPixels(twips(innerHeight()) - 100, 15));
  EXPECT_EQ(form->st.shell.NavCodeString, "B6");
  EXPECT_EQ(foreColor(form->NavButton[kNavKeyClose]), kVbYellow);

  // Close narrows the window and brings the library back.
  form->NavButton_Click(kNavKeyClose);
  EXPECT_EQ(form->windowWidthTwips(), normalWidth);
  EXPECT_FALSE(form->comms.websiteMenuPage->WebsiteMenu->isHidden());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1");
}

INSTANTIATE_TEST_SUITE_P(
    Library, ReferencePage,
    ::testing::Values(ReferenceCase{0, "/web/ref/cgi/t/text/text-idx", {500, 400}},
                      ReferenceCase{1, "/web/ref/regulations_policies/advisory_circulars/", {150, 200}},
                      ReferenceCase{2, "/web/ref/air_traffic/publications/ATpubs/AIM/", {20, 0}},
                      ReferenceCase{3, "/web/ref/tfr_map_ims/html/index.html", {20, 90}},
                      ReferenceCase{4, "/web/ref/adds/icing/frzg_nav.php", {110, 110}},
                      ReferenceCase{5, "/web/ref/ois/", {150, 0}}),
    [](const auto& info) { return "Button" + std::to_string(info.param.index); });

// A browser pane starts its engine view with the first page it shows and
// keeps it for every page after; the panes that show nothing start none.
TEST_F(WebPagesTest, OnlyThePaneThatShowsAPageStartsAView) {
  auto withViews = [&] {
    QStringList names;
    for (const WebPane* p : form->findChildren<WebPane*>())
      if (p->HasView()) names << p->objectName();
    return names;
  };
  EXPECT_EQ(withViews(), QStringList());
  form->AccessButton5_Click();
  ASSERT_TRUE(loads([&] { form->comms.websiteMenuPage->Command14[3]->click(); }));
  EXPECT_EQ(withViews(), QStringList{"WebBrowser1"});
  QWidget* const page = pane->WebBrowser1->InputWidget();
  ASSERT_NE(page, nullptr);

  // Closed, the library again, another reference page: the same view.
  form->NavButton_Click(kNavKeyClose);
  ASSERT_FALSE(form->comms.websiteMenuPage->WebsiteMenu->isHidden());
  ASSERT_TRUE(loads([&] { form->comms.websiteMenuPage->Command14[5]->click(); }));
  EXPECT_EQ(shownPath(), "/web/ref/ois/");
  EXPECT_EQ(scrolled(), QPoint(150, 0));
  EXPECT_EQ(pane->WebBrowser1->InputWidget(), page);
  EXPECT_EQ(withViews(), QStringList{"WebBrowser1"});
}

TEST_F(WebPagesTest, LinkedPagesKeepTheOffsetOfThePageOpened) {
  ASSERT_TRUE(loads([&] { pane->websites(3); }));
  ASSERT_TRUE(loads([&] { pane->WebBrowser1->Navigate(QUrl(server() + "/web/ref/ois/")); }));
  EXPECT_EQ(scrolled(), QPoint(20, 90));
}

struct LayoutCase {
  const char* name;
  long screenX, screenY;
  int docking;
  bool coversWholeWindow;  // the pane as wide as the window (a narrow screen)
};

class Layout : public WebPagesTest, public ::testing::WithParamInterface<LayoutCase> {};

// On an upright screen or with docking on the pane lies over the window with
// the "Close Browser" bar along the bottom; the bar closes it.
TEST_P(Layout, OverTheWindowWithTheCloseBar) {
  const LayoutCase& c = GetParam();
  setLayout(c.screenX, c.screenY, c.docking);
  ASSERT_TRUE(loads([&] { pane->websites(1); }));
  const QRect p = pane->WebBrowser1->geometry(), bar = pane->Command7->geometry();
  EXPECT_FALSE(pane->Command7->isHidden());
  EXPECT_TRUE(pane->overlaid());
  EXPECT_EQ(p.topLeft(), QPoint(0, 0));
  if (c.coversWholeWindow) {
    EXPECT_EQ(p.width(), form->width());
    EXPECT_EQ(form->windowWidthTwips(), normalWidth);
  } else {
    EXPECT_EQ(p.width(), twipsToPixels(10500, 15));
    EXPECT_EQ(form->width(), twipsToPixels(10500 + 100, 15));
  }
  EXPECT_EQ(bar, QRect(0, innerHeight() - bar.height(), form->width(), bar.height()));
  EXPECT_EQ(p.height(), innerHeight() - bar.height());
  EXPECT_EQ(scrolled(), QPoint(150, 200));

  pane->Command7->click();
  EXPECT_TRUE(pane->WebBrowser1->isHidden());
  EXPECT_TRUE(pane->Command7->isHidden());
  // A window widened for the pane is narrowed again.
  if (!c.coversWholeWindow && normalWidth < 10600) {
    EXPECT_EQ(form->windowWidthTwips(), normalWidth);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout,
                         ::testing::Values(LayoutCase{"UprightNarrow", 600, 1024, 0, true},
                                           LayoutCase{"UprightWide", 1080, 1920, 0, false},
                                           LayoutCase{"DockingOn", 1920, 1080, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebPagesTest, CloseBarDoesNothingBesideTheWindow) {
  ASSERT_TRUE(loads([&] { pane->websites(2); }));
  pane->Command7_Click();
  EXPECT_FALSE(pane->WebBrowser1->isHidden());
  EXPECT_TRUE(besideTheWindow());
}

struct ChartCase {
  const char* name;
  const char* id;
  bool departurePage;
  const char* path;
  const char* query;
};

class AirportChartsKey : public WebPagesTest, public ::testing::WithParamInterface<ChartCase> {};

// NOS opens the airport's charts beside the window; pressed again it closes
// them and lights the page's keys again.
TEST_P(AirportChartsKey, NosTwice) {
  const ChartCase& c = GetParam();
  ManualClock march10(QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC));
  const UseClock use(march10, clock);
  form->Framesoff();
  QWidget* page = c.departurePage ? form->performance->departurePage->Departure : form->performance->weatherPage->FirstFrame;
  form->showAtPagePosition(page);
  form->performance->airportSelectPage->AirportID->setText(c.id);  // its change handler sets keys of its own
  form->SetNavButton(c.departurePage ? "A1A6B1B7C1C3" : "A1A2A6B1B7C1C3");

  ASSERT_TRUE(loads([&] { form->NavButton_Click(kNavKeyNos); }));
  EXPECT_EQ(shownPath(), c.path);
  EXPECT_EQ(pane->WebBrowser1->LocationURL().query(QUrl::FullyEncoded), c.query);
  EXPECT_EQ(scrolled(), QPoint(300, 200));
  EXPECT_TRUE(besideTheWindow());
  EXPECT_EQ(foreColor(form->NavButton[kNavKeyNos]), kVbYellow);

  form->NavButton_Click(kNavKeyNos);
  EXPECT_EQ(form->windowWidthTwips(), normalWidth);
  EXPECT_EQ(form->st.shell.NavCodeString, c.departurePage ? "A1A6B1B6C1C3" : "A1A6B1B6C1C2C3");
  EXPECT_FALSE(page->isHidden());
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Airports, AirportChartsKey,
    ::testing::Values(ChartCase{"K1B1OnDeparturePage", "K1B1", true, "/web/ref/resources/airport/1B1/all/all/pdf", ""},
                      ChartCase{"KBOSOnDeparturePage", "KBOS", true, "/web/ref/resources/airport/KBOS/DP/all/pdf", ""},
                      ChartCase{"KBOSOnWeatherPage", "KBOS", false, "/web/ref/digital_tpp_search.asp",
                                "fldIdent=KBOS&fld_ident_type=ICAO&fldCity=&fldAPName=&st=&fullName=&ver=2602"
                                "&btnSubmit=Complete+Search&eff=2/11/2026&end=3/11/2026&btnSubmit=Complete+Search"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebPagesTest, NosWithoutAnAirportOpensNothingAndSaysSo) {
  form->Framesoff();
  form->showAtPagePosition(form->performance->departurePage->Departure);
  form->performance->airportSelectPage->AirportID->setText("");  // its change handler sets keys of its own
  form->SetNavButton("A1A6B1B7C1C3");
  form->NavButton_Click(kNavKeyNos);
  EXPECT_EQ(messages.texts(), QStringList{"Enter an airport identifier first."});
  EXPECT_EQ(form->windowWidthTwips(), normalWidth);
  EXPECT_TRUE(pane->WebBrowser1->isHidden());
}

struct InterruptionCase {
  const char* name;
  int docking;
};

class ServiceInterruption : public WebPagesTest, public ::testing::WithParamInterface<InterruptionCase> {};

TEST_P(ServiceInterruption, ClosesThePane) {
  setLayout(1920, 1080, GetParam().docking);
  form->AccessButton5_Click();
  setLink(0, "Down", server() + "/web/service.html");
  form->AccessButton3->setEnabled(false);
  ASSERT_TRUE(loads([&] { form->comms.websiteMenuPage->Command14[7]->click(); }));
  EXPECT_EQ(form->windowWidthTwips(), normalWidth);
  EXPECT_TRUE(form->AccessButton3->isEnabled());  // the Close key ran
  EXPECT_FALSE(form->comms.websiteMenuPage->WebsiteMenu->isHidden());
  if (GetParam().docking == 1) {
    EXPECT_TRUE(pane->WebBrowser1->isHidden());
    EXPECT_TRUE(pane->Command7->isHidden());
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ServiceInterruption,
                         ::testing::Values(InterruptionCase{"Beside", 0}, InterruptionCase{"Over", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A page that opens a window by itself is stopped; a window the crew opens
// with a click is let through.
TEST_F(WebPagesTest, NewWindowsOnlyFromTheCrewsClick) {
  setLink(0, "Script", server() + "/web/popup_script.html");
  ASSERT_TRUE(loads([&] { pane->websites(7); }));
  QTest::qWait(500);
  EXPECT_TRUE(pane->popups().isEmpty());

  setLink(1, "Click", server() + "/web/popup_click.html");
  form->NavButton_Click(kNavKeyClose);
  ASSERT_TRUE(loads([&] { pane->websites(8); }));
  QWidget* target = pane->WebBrowser1->InputWidget();
  ASSERT_NE(target, nullptr);
  // The link is there before the page's first frame is: on a loaded machine
  // the first click can reach a view that draws nothing yet and is lost.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return pane->WebBrowser1->evaluate("(document.elementFromPoint(40, 40) || {}).id") == "open"; }, kLoadMs));
  QElapsedTimer clicking;
  clicking.start();
  while (pane->popups().isEmpty() && clicking.elapsed() < kLoadMs) {
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(40, 40));
    (void)QTest::qWaitFor([&] { return !pane->popups().isEmpty(); }, 2000);
  }
  ASSERT_FALSE(pane->popups().isEmpty());
  WebPane* popup = pane->popups().front();
  EXPECT_TRUE(QTest::qWaitFor([&] { return popup->LocationURL().path() == "/web/popup.html"; }, kLoadMs));
}

struct PortalCase {
  const char* name;
  const char* user;
  const char* password;
  bool login;            // a login key (else Airport/FBO)
  const char* address;   // after the server
  const char* userAfter;
  const char* passwordAfter;
};

class PortalKeys : public WebPagesTest, public ::testing::WithParamInterface<PortalCase> {};

TEST_P(PortalKeys, OpenThePortalAndWaitForClose) {
  const PortalCase& c = GetParam();
  form->st.settings.PortalUser = c.user;
  form->st.settings.PortalPW = c.password;
  ASSERT_TRUE(loads([&] { c.login ? form->AccessButton3_Click() : form->Button2400_Click(); }));
  const QString expected = server() + "/web/portal" + c.address;
  EXPECT_EQ(pane->WebBrowser1->LocationURL().toString(QUrl::FullyEncoded), expected);
  EXPECT_EQ(form->st.shell.BrowserURL, expected);
  EXPECT_EQ(form->st.settings.PortalUser, c.userAfter);
  EXPECT_EQ(form->st.settings.PortalPW, c.passwordAfter);
  // Beside the main menu, whose last key stays its lamp test.
  EXPECT_EQ(form->NavButton[kNavKeyTest]->text(), "Test");
  EXPECT_EQ(foreColor(form->NavButton[kNavKeyClose]), kVbYellow);
  EXPECT_EQ(scrolled(), QPoint(0, 0));
  EXPECT_EQ(pane->WebBrowser1->height(), innerHeight());
  for (QPushButton* b : {form->AccessButton3, form->Button2400, form->Button2572}) EXPECT_FALSE(b->isEnabled());

  form->NavButton_Click(kNavKeyClose);
  EXPECT_EQ(form->windowWidthTwips(), normalWidth);
  for (QPushButton* b : {form->AccessButton3, form->Button2400, form->Button2572}) EXPECT_TRUE(b->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, PortalKeys,
    ::testing::Values(
        PortalCase{"EmptyAccountGetsTheDefaults", "", "", true, "/AwRegUserCk.exe?USERNAME=PILOT&PASSWORD=1", "PILOT", "1"},
        PortalCase{"AmpersandAndBlanksStayInTheirValues", "J&D OPS", "a b&c", true,
                   "/AwRegUserCk.exe?USERNAME=J%26D%20OPS&PASSWORD=a%20b%26c", "J&D OPS", "a b&c"},
        PortalCase{"AirportSearchLeavesTheAccount", "", "", false,
                   "/AwMainToAirportSearch.exe?CRN10=1&CARRYUNAME=PILOT&MODE=SEARCH&end=end", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The pane on a server whose certificate cannot be trusted, whichever key
// opened it: the page is refused and the pane says which server and what is
// wrong, in place of the page; Close closes it as any page.
struct UntrustedCase {
  const char* name;
  bool portal;
};

class UntrustedServer : public WebPagesTest, public ::testing::WithParamInterface<UntrustedCase> {};

TEST_P(UntrustedServer, ThePaneNamesTheCertificateProblem) {
  const int httpsPort = testfixtures::port("https");
  if (httpsPort == 0) GTEST_SKIP() << "the https web server fixture is not running (run through ctest)";
  const QString untrusted = QStringLiteral("https://127.0.0.1:%1").arg(httpsPort);
  write(programFile("XEVWeb.ini"),
        ("[Web]\nPortalServer=" + untrusted + "/web/portal\nAuthorityServer=" + untrusted + "/web/ref\n").toUtf8());
  ASSERT_TRUE(loads([&] { GetParam().portal ? form->AccessButton3_Click() : pane->websites(2); }));
  WebPane* shown = pane->WebBrowser1;
  EXPECT_FALSE(shown->LoadSucceeded());
  EXPECT_TRUE(shown->CertificateProblem().startsWith("the certificate of 127.0.0.1 cannot be trusted ("))
      << shown->CertificateProblem().toStdString();
  auto* notice = shown->findChild<QLabel*>("CertificateProblem");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->isHidden());
  EXPECT_TRUE(notice->text().contains(shown->CertificateProblem()));
  EXPECT_TRUE(besideTheWindow());
  saveScreenshot(form.get(), QStringLiteral("pane-untrusted-certificate-%1.png").arg(GetParam().name));
  form->NavButton_Click(kNavKeyClose);
  EXPECT_EQ(form->windowWidthTwips(), normalWidth);
}

INSTANTIATE_TEST_SUITE_P(Keys, UntrustedServer,
                         ::testing::Values(UntrustedCase{"ReferencePage", false}, UntrustedCase{"PortalLogin", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A server set to an address the rule does not take is named with why,
// never told as unset, and no page is asked of it or of a built-in site in
// its place.
TEST_F(WebPagesTest, ARefusedAddressIsNamedWithWhyAndNothingOpens) {
  write(programFile("XEVWeb.ini"), "[Web]\nPortalServer=http://portal.example.org\nAuthorityServer=ftp://faa.example\n");
  QSignalSpy complete(pane->WebBrowser1, &WebPane::DocumentComplete);
  form->AccessButton3_Click();
  pane->websites(2);
  form->Button2400_Click();
  const QString portal = QStringLiteral(
      "The address \"http://portal.example.org\" (XEVWeb.ini, PortalServer) is not used: plain http is taken only "
      "for a loopback address such as 127.0.0.1 (not localhost by name); any other server must be reached over "
      "https.");
  EXPECT_EQ(messages.texts(),
            QStringList({portal,
                         "The address \"ftp://faa.example\" (XEVWeb.ini, AuthorityServer) is not used: only https "
                         "addresses are taken (plain http only for a loopback address such as 127.0.0.1).",
                         portal}));
  QTest::qWait(200);
  EXPECT_EQ(complete.size(), 0);
  EXPECT_TRUE(pane->WebBrowser1->isHidden());
  EXPECT_EQ(form->windowWidthTwips(), normalWidth);
}

TEST_F(WebPagesTest, PortalKeyWhileThePaneIsOpenOnlyClosesIt) {
  ASSERT_TRUE(loads([&] { pane->websites(2); }));
  form->Button2572_Click();
  EXPECT_EQ(form->windowWidthTwips(), normalWidth);
  EXPECT_EQ(shownPath(), "/web/ref/air_traffic/publications/ATpubs/AIM/");
  EXPECT_TRUE(form->Button2572->isEnabled());
}

// The weight and balance closes the pane through the service it is handed:
// the pane and its bar go, and the portal's keys come back as with Close.
TEST_F(WebPagesTest, ThePaneServiceClosesThePortalAsCloseDoes) {
  setLayout(1920, 1080, 1);  // docking on: the pane over the window, with its bar
  ASSERT_TRUE(loads([&] { form->AccessButton3_Click(); }));
  ASSERT_FALSE(pane->Command7->isHidden());
  for (QPushButton* b : {form->AccessButton3, form->Button2400, form->Button2572}) ASSERT_FALSE(b->isEnabled());
  BrowserPane& service = form->comms;
  service.close();
  EXPECT_TRUE(pane->WebBrowser1->isHidden());
  EXPECT_TRUE(pane->Command7->isHidden());
  for (QPushButton* b : {form->AccessButton3, form->Button2400, form->Button2572}) EXPECT_TRUE(b->isEnabled());
}

// The load sheet is a window of its own: a page or the portal opened over
// the main window would sit behind it, so both put it away first.
TEST_F(WebPagesTest, APageOrThePortalPutsTheLoadSheetAway) {
  LoadSheet* sheet = form->weightBalance->summaryPage->Form2;
  ASSERT_NE(sheet, nullptr);
  sheet->show();
  ASSERT_TRUE(loads([&] { pane->websites(2); }));
  EXPECT_TRUE(sheet->isHidden());
  sheet->show();
  form->Button2572_Click();  // the portal key
  EXPECT_TRUE(sheet->isHidden());
}

// The portal browser logs in on the portal's start page once; the page it
// leads to goes to the page reader, which takes the password from it.
TEST_F(WebPagesTest, PortalBrowserLogsInOnTheStartPageAndReadsTheMenu) {
  // The reader's five seconds run in real time: the menu page's title may
  // arrive just after the page completes.
  FastClock realTime(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC), 1);
  const UseClock use(realTime, clock);
  WebPane* browser = form->comms.portalBrowser->WebBrowser3;
  form->comms.portalBrowser->Start();  // the start address of the portal now configured
  EXPECT_EQ(form->st.shell.StartURL, server() + "/web/portal");
  form->st.settings.PortalUser = "CREW 1";
  form->st.settings.PortalPW = "old&pw";
  form->AccessButton3->setEnabled(false);
  QSignalSpy complete(browser, &WebPane::DocumentComplete);
  browser->Navigate(QUrl(form->st.shell.StartURL));
  EXPECT_TRUE(QTest::qWaitFor([&] { return complete.size() >= 2; }, kLoadMs));
  EXPECT_TRUE(form->st.shell.PortalSubmitted);
  const QUrl menu = browser->LocationURL();
  EXPECT_EQ(menu.path(), "/portal/menu.html");
  EXPECT_EQ(menu.query(QUrl::FullyEncoded), "USERNAME=CREW+1&PASSWORD=old%26pw");
  EXPECT_EQ(form->st.settings.PortalPW, "Xk9#pw");
  EXPECT_TRUE(form->AccessButton3->isEnabled());
}

TEST_F(WebPagesTest, PortalBrowserFillsNoFormOfAnotherPage) {
  WebPane* browser = form->comms.portalBrowser->WebBrowser3;
  form->st.settings.PortalPW = "secret";
  QSignalSpy complete(browser, &WebPane::DocumentComplete);
  browser->Navigate(QUrl(server() + "/web/portal/index.html?other"));
  ASSERT_TRUE(complete.wait(kLoadMs));
  EXPECT_FALSE(form->st.shell.PortalSubmitted);
  EXPECT_EQ(browser->evaluate("document.getElementsByName('PASSWORD')[0].value"), "");
}

struct VersionCase {
  const char* name;
  const char* page;  // on the test server; "none": no server at all; "silent": one that never answers
  const char* title;
  bool blinks;
  bool givesUp;  // the 5-second wait runs to its end and the crew is told
};

class VersionCheckTest : public WebPagesTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheckTest, TitleAfterTheCheck) {
  const VersionCase& c = GetParam();
  const QString page = QString::fromUtf8(c.page);
  if (page == "silent" && testfixtures::port("silent") == 0) GTEST_SKIP() << "needs the silent fixture: run through ctest";
  const QString address = page == "none"     ? QStringLiteral("http://127.0.0.1:9/version.html")
                          : page == "silent" ? QStringLiteral("http://127.0.0.1:%1/version.html").arg(testfixtures::port("silent"))
                                             : server() + page;
  writeSites(address);
  // The browser's engine started first, which is no version page's doing:
  // the page then has its five seconds of real time.
  QSignalSpy warm(form->comms.versionChecker->WebBrowser4, &WebPane::DocumentComplete);
  form->comms.versionChecker->WebBrowser4->Navigate(QUrl(server() + "/index.html"));
  ASSERT_TRUE(warm.wait(kLoadMs));
  FastClock fast(QDateTime(QDate(2026, 12, 14), QTime(12, 0), Qt::UTC), 1);
  std::optional<UseClock> use(std::in_place, fast, clock);
  CaptionChanges captions;
  form->installEventFilter(&captions);
  const std::int64_t t0 = fast.monotonicMs();

  form->comms.versionChecker->CheckVersion();

  const std::int64_t held = fast.monotonicMs() - t0;
  form->removeEventFilter(&captions);
  use.reset();
  EXPECT_EQ(form->windowTitle(), c.title);
  EXPECT_EQ(form->st.shell.StartURL, address);
  if (c.blinks) {
    EXPECT_GE(captions.count, 11);  // the notice, ten switches, the notice again
    EXPECT_GE(held, 10000);
  } else {
    EXPECT_LE(captions.count, 1);
  }
  if (c.givesUp) {
    // The wait counts whole seconds from its start: at least 4 s have passed.
    EXPECT_GE(held, 4000);
    ASSERT_EQ(messages.notices.size(), 1u);
    EXPECT_EQ(messages.notices[0].text, "The version page did not answer within 5 seconds: this start made no check "
                                        "for a newer version of XEV-Pro.");
  } else {
    EXPECT_TRUE(messages.notices.empty());
  }
  EXPECT_TRUE(messages.shown.empty()) << "start-up never waits for the crew's answer";
  // Never longer than the 5-second wait and the 10-second blink.
  EXPECT_LT(held, 16000);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, VersionCheckTest,
    ::testing::Values(
        VersionCase{"SameVersion", "/web/version/same.html", "XEV-Pro", false, false},
        VersionCase{"NewerVersion", "/web/version/newer.html",
                    "XEV-Pro                                        ***Update 5.2.0.0 Available***", true, false},
        // The reader compares the text without the page's trailing break.
        VersionCase{"SameWithTrailingBreak", "/web/version/samebr.html", "XEV-Pro", false, false},
        VersionCase{"PageWithAnotherTitle", "/web/version/renamed.html", "XEV-Pro", false, true},
        VersionCase{"NoServer", "none", "XEV-Pro", false, true},
        VersionCase{"ServerThatNeverAnswers", "silent", "XEV-Pro", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebPagesTest, WithoutAVersionPageNoOneIsAsked) {
  const std::int64_t t0 = clock.monotonicMs();
  form->comms.versionChecker->CheckVersion();
  EXPECT_EQ(form->windowTitle(), "XEV-Pro");
  EXPECT_EQ(clock.monotonicMs(), t0);
}

// Pictures of the pane for a person to look at, when asked for with
// XEV_SCREENSHOT_DIR.
TEST_F(WebPagesTest, Screenshots) {
  if (screenshotFolder().isEmpty()) GTEST_SKIP() << "set XEV_SCREENSHOT_DIR to save the pictures";
  form->AccessButton5_Click();
  ASSERT_TRUE(loads([&] { pane->websites(1); }));
  QTest::qWait(1000);
  saveScreenshot(form.get(), "browser_beside.png");
  form->NavButton_Click(kNavKeyClose);
  setLayout(600, 1024, 0);
  ASSERT_TRUE(loads([&] { pane->websites(2); }));
  QTest::qWait(1000);
  saveScreenshot(form.get(), "browser_upright.png");
}

}  // namespace
}  // namespace xev::testing
