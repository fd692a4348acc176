// The page reader's portal and version modes on pages of the test web
// server, loaded into the browsers by the test as the web part will load
// them: the portal password read from the menu page of the configured portal
// only and never shown, the waits that run out, and the version compared
// with this build's.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QSignalSpy>

#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/pagereaders.h"
#include "platform/webpane.h"
#include "support/captionchanges.h"
#include "webfixture.h"

namespace xev::testing {
namespace {

// Compared with what the reader stores and searched for in every text the window shows, so the
// test can tell the password was read yet never displayed.
constexpr const char* kPortalPassword = "Xk9#pw";  // in tests/support/www/portal/menu.html

using testsupport::CaptionChanges;

// Each test starts from the web startup fixture, takes the performance form's page readers and
// airport page, and adds a visible WebPane owned by the form to stand in for the browser the
// reader inspects.
class PageReadersTest : public WebStartupFixture {
 protected:
  void SetUp() override {
    WebStartupFixture::SetUp();
    // Without the test web server there are no pages to load, so the whole test is skipped rather
    // than failed.
    if (!startWithServer()) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
    readers = form->performance->pageReaders;
    airport = form->performance->airportSelectPage;
    pane = new WebPane(form.get());
    pane->show();
  }

  // Sets the portal address the reader treats as configured; the menu test gives the test server's
  // own address, the other-server test a different host.
  void setPortalServer(const QString& url) { setWebSettings(server(), url); }
  void load(const QString& path) {
    // The spy is created before Navigate so that a DocumentComplete emitted quickly is still
    // caught; the wait allows up to 60 seconds.
    QSignalSpy loaded(pane, &WebPane::DocumentComplete);
    pane->Navigate(QUrl(server() + path));
    ASSERT_TRUE(loaded.wait(60000));
    ASSERT_TRUE(pane->LoadSucceeded());
  }
  // Every text the window shows anywhere.
  QStringList shownTexts() const {
    // Collects the window title, every label, line edit and button text, and every widget's
    // tooltip and accessible name.
    QStringList texts{form->windowTitle()};
    for (const QWidget* w : form->findChildren<QWidget*>()) {
      if (auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
      if (auto* e = qobject_cast<const QLineEdit*>(w)) texts << e->text();
      if (auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
      texts << w->toolTip() << w->accessibleName();
    }
    return texts;
  }

  PageReaders* readers = nullptr;
  AirportSelectPage* airport = nullptr;
  WebPane* pane = nullptr;
};

TEST_F(PageReadersTest, PortalMenuPageGivesThePasswordAndEnablesThePortalKeys) {
  setPortalServer(server());
  readers->WebBrowser3 = pane;
  form->AccessButton3->setEnabled(false);
  form->Button2572->setEnabled(false);
  // Records RunwayID as the focused control so the test can check that reading the menu page gives
  // focus back to it.
  form->st.shell.FocusIndex = form->controls.indexOf(airport->RunwayID);
  airport->Label9->setText("processing....");
  load("/portal/menu.html");

  // Mode 1 reads the portal page in the pane: on the configured portal's menu it stores the
  // password, enables both portal keys, hides the pane and turns the fetch message in Label9 into
  // "METAR".
  readers->FillLabel(1);

  EXPECT_EQ(form->st.settings.PortalPW, kPortalPassword);
  EXPECT_TRUE(form->AccessButton3->isEnabled());
  EXPECT_TRUE(form->Button2572->isEnabled());
  EXPECT_TRUE(pane->isHidden());
  EXPECT_EQ(airport->Label9->text(), "METAR");
  EXPECT_EQ(form->focusWidget(), airport->RunwayID);
  // Every shown text is checked, so a password copied into any caption, tooltip or box fails here.
  for (const QString& text : shownTexts()) EXPECT_FALSE(text.contains(kPortalPassword)) << text.toStdString();
}

TEST_F(PageReadersTest, MenuPageOfAnotherServerIsNotRead) {
  setPortalServer("https://portal.example.org");
  readers->WebBrowser3 = pane;
  form->st.settings.PortalPW = "kept";
  form->AccessButton3->setEnabled(false);
  load("/portal/menu.html");

  // The page is the same menu, but its server is not the configured portal, so nothing is read:
  // the old password stays, the key stays disabled and the pane stays shown.
  readers->FillLabel(1);

  EXPECT_EQ(form->st.settings.PortalPW, "kept");
  EXPECT_FALSE(form->AccessButton3->isEnabled());
  EXPECT_FALSE(pane->isHidden());
}

// label9 is Label9's text before the read, after the text expected once the wait runs out.
struct TimeoutCase {
  const char* name;
  const char* label9;
  const char* after;
};

class PortalTimeout : public PageReadersTest, public ::testing::WithParamInterface<TimeoutCase> {};

// The login page carries no password, so the wait runs out; Label9 keeps a report only when it
// starts with the current airport "KXYZ", and a fetch message or another airport's report becomes
// "METAR".
TEST_P(PortalTimeout, KeepsOnlyTheCurrentAirportsReport) {
  setPortalServer(server());
  readers->WebBrowser3 = pane;
  form->st.settings.PortalPW = "kept";
  form->AccessButton3->setEnabled(false);
  airport->AirportID->setText("KXYZ");
  airport->Label9->setText(GetParam().label9);
  load("/portal/login.html");

  readers->FillLabel(1);

  EXPECT_EQ(airport->Label9->text(), GetParam().after);
  EXPECT_EQ(form->st.settings.PortalPW, "kept");
  EXPECT_FALSE(form->AccessButton3->isEnabled());
  // The wait is measured on the fixture's clock, so at least 4000 ms must have passed on it.
  EXPECT_GE(clock.monotonicMs(), 4000);  // the wait ran its course on the clock
}

INSTANTIATE_TEST_SUITE_P(
    Labels, PortalTimeout,
    ::testing::Values(TimeoutCase{"CurrentAirportsReport", "KXYZ 141253Z 27015KT 24/18 A2992", "KXYZ 141253Z 27015KT 24/18 A2992"},
                      TimeoutCase{"FetchMessage", "processing....", "METAR"},
                      TimeoutCase{"OtherAirportsReport", "KXVA 141253Z 27015KT 24/18 A2992", "METAR"}),
    [](const auto& info) { return std::string(info.param.name); });

struct VersionCase {
  const char* name;
  const char* page;
  const char* label11;
  bool notice;
};

class VersionPage : public PageReadersTest, public ::testing::WithParamInterface<VersionCase> {};

// Mode 2 reads the published version into Label11; a version other than this build's puts the
// update notice into the title, and a page with another title leaves Label11 empty.
TEST_P(VersionPage, AnnouncesOnlyAnotherPublishedVersion) {
  const VersionCase& c = GetParam();
  readers->WebBrowser4 = pane;
  form->st.shell.BrowserURL = server() + "/index.html";
  load(c.page);
  // Spied before FillLabel, because the weather browser is sent back to BrowserURL during the
  // read.
  QSignalSpy weatherBrowser(airport->WebBrowser2, &WebPane::DocumentComplete);
  CaptionChanges captions;
  form->installEventFilter(&captions);

  readers->FillLabel(2);

  EXPECT_EQ(readers->Label11->text(), c.label11);
  if (c.notice) {
    // The notice follows the product name after 40 spaces.
    EXPECT_EQ(form->windowTitle(), "XEV-Pro" + QString(40, ' ') + "***Update 5.2.0.0 Available***");
    EXPECT_GE(captions.count, 11);  // the notice, ten switches, the notice again
  } else {
    EXPECT_EQ(form->windowTitle(), "XEV-Pro");
    EXPECT_LE(captions.count, 1);
  }
  if (*c.label11) {
    // The weather browser is sent back to its last address.
    ASSERT_TRUE(weatherBrowser.size() > 0 || weatherBrowser.wait(60000));
    EXPECT_EQ(weatherBrowser.front().front().toUrl(), QUrl(server() + "/index.html"));
  }
  // The filter is removed before captions leaves scope, so the form holds no pointer to a
  // destroyed object.
  form->removeEventFilter(&captions);
}

INSTANTIATE_TEST_SUITE_P(Pages, VersionPage,
                         ::testing::Values(VersionCase{"SameVersion", "/version/current.html", "5.1.2.0", false},
                                           VersionCase{"NewerVersion", "/version/newer.html", "5.2.0.0", true},
                                           VersionCase{"PageWithAnotherTitle", "/version/renamed.html", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No pane is given to the reader here, so both modes find no page: mode 1 still resets Label9 to
// "METAR" and mode 2 leaves the title plain.
TEST_F(PageReadersTest, WithoutTheBrowsersBothModesRunOutQuietly) {
  airport->Label9->setText("processing....");
  readers->FillLabel(1);
  EXPECT_EQ(airport->Label9->text(), "METAR");
  readers->FillLabel(2);
  EXPECT_EQ(form->windowTitle(), "XEV-Pro");
}

}  // namespace
}  // namespace xev::testing
