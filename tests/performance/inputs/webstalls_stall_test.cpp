// Web servers that take the connection and never answer, met through the
// window: the maker's version page at start-up and the METAR server behind
// the airport page. Each scenario runs first against the test web server,
// then against the silent one, on the real clock; a heartbeat measures the
// longest time the window's event loop stood still. Start-up goes on after at
// most five seconds of the version check and says it gave up; the airport
// page says the METAR is unavailable, never that the airport has none; keys
// typed meanwhile reach their box.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "performance/inputs/airportselectpage.h"
#include "platform/webpane.h"
#include "support/ticker.h"
#include "webfixture.h"

namespace xev::testing {
namespace {

// The longest the window may stand still. A server that holds the window
// holds it for the whole operation (seconds, every operation here lasts more
// than two); a busy machine alone can hold a heartbeat for a few hundred
// milliseconds, which says nothing of the program.
constexpr int kStallLimitMs = 1000;

class WebStalls : public WebStartupFixture {
 protected:
  void SetUp() override {
    WebStartupFixture::SetUp();
    port_ = testfixtures::port("http");
    if (port_ == 0 || testfixtures::port("silent") == 0)
      GTEST_SKIP() << "needs the http and silent fixtures: run through ctest";
    // The servers answer, or not, in real time.
    setClock(nullptr);
    copyAllDemo();
    for (const char* name : {"EVuroDPid.qtz", "EVuroDP.qtz"}) copyDemo(name);
  }
  QString silentServer() const { return QStringLiteral("http://127.0.0.1:%1").arg(testfixtures::port("silent")); }
  void writeWeb(const QString& metarServer, const QString& versionPage) {
    write(programFile("XEVWeb.ini"), ("[Web]\nMetarServer=" + metarServer + "\nPortalServer=" + server() +
                                      "\nVersionPage=" + versionPage + "\n")
                                         .toUtf8());
  }
  // A window started anew on `metarServer`, its browser's engine started
  // (the browser's first page starts it, which is no server's doing), then
  // the airport page's Rwy pressed: the longest stall until 600 ms after
  // the fetch, measured with a heartbeat of `heartbeatMs`. `before` runs
  // just before the key, with the airport page.
  qint64 fetchMetarMeasured(const QString& metarServer, int heartbeatMs,
                            const std::function<void(AirportSelectPage&)>& before = {}) {
    writeWeb(metarServer, QString());
    form.reset();
    start();
    AirportSelectPage& page = *form->performance->airportSelectPage;
    QSignalSpy loaded(page.WebBrowser2, &WebPane::DocumentComplete);
    page.WebBrowser2->Navigate(QUrl(server() + "/index.html"));
    EXPECT_TRUE(loaded.wait(60000));
    if (before) before(page);
    testfixtures::Ticker ticker(heartbeatMs);
    setForeColor(form->NavButton[kNavKeyRwy], kVbYellow);
    form->NavButton_Click(kNavKeyRwy);
    QTest::qWait(600);
    return ticker.longestGapMs();
  }
  static void report(const char* name, qint64 wellMs, qint64 faultMs, qint64 tookMs) {
    std::cout << "[ stall    ] " << name << ": servers well " << wellMs << " ms, with the fault " << faultMs
              << " ms (the operation took " << tookMs << " ms)" << std::endl;
  }
};

struct StartUp {
  qint64 stallMs = 0, checkMs = 0;
};

// Start-up with its version check measured: the longest stall and how long
// the check held start-up.
StartUp startMeasured(std::unique_ptr<Form1>& form, const QString& program, const QString& shared) {
  StartUp measured;
  form = std::make_unique<Form1>(program, shared);
  form->endProgram = [] {};
  const std::function<void()> check = form->versionCheck;
  form->versionCheck = [&measured, check] {
    testfixtures::Ticker ticker;
    QElapsedTimer held;
    held.start();
    if (check) check();
    measured.checkMs = held.elapsed();
    measured.stallMs = ticker.longestGapMs();
  };
  form->Form_Load();
  return measured;
}

TEST_F(WebStalls, AVersionPageThatNeverAnswersHoldsStartUpFiveSecondsAndIsTold) {
  // The first page of a run starts the browser engine on the window's
  // thread, whichever server it asks: started here, the version check is
  // measured on its own.
  {
    WebPane warm;
    QSignalSpy loaded(&warm, &WebPane::DocumentComplete);
    warm.Navigate(QUrl(server() + "/index.html"));
    ASSERT_TRUE(loaded.wait(60000));
  }
  writeWeb(server(), server() + "/version/current.html");
  const StartUp well = startMeasured(form, program.path(), shared.path());
  EXPECT_EQ(form->windowTitle(), "XEV-Pro");
  EXPECT_TRUE(messages.notices.empty());
  form.reset();

  writeWeb(server(), silentServer() + "/version.html");
  QElapsedTimer took;
  took.start();
  const StartUp silent = startMeasured(form, program.path(), shared.path());
  const qint64 tookMs = took.elapsed();
  EXPECT_LT(silent.checkMs, 6000) << "the version check held start-up too long";
  EXPECT_GE(silent.checkMs, 3000);
  EXPECT_EQ(form->windowTitle(), "XEV-Pro");
  ASSERT_EQ(messages.notices.size(), 1u);
  EXPECT_EQ(messages.notices[0].text, "The version page did not answer within 5 seconds: this start made no check "
                                      "for a newer version of XEV-Pro.");
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(isShown(form->NewFirstFrame)) << "start-up went on to the main menu";
  EXPECT_LT(well.stallMs, kStallLimitMs);
  EXPECT_LT(silent.stallMs, kStallLimitMs);
  report("VersionPageAtStartUp", well.stallMs, silent.stallMs, tookMs);
}

TEST_F(WebStalls, AMetarServerThatNeverAnswersIsUnavailableNotAMissingReport) {
  // A window started anew on `metarServer`, the airport page asked for
  // with the crew typing a runway meanwhile: every text the report label
  // showed, and the longest stall.
  auto fetch = [&](const QString& metarServer, QSet<QString>& shown) {
    QTimer sampler;
    const qint64 stall = fetchMetarMeasured(metarServer, 50, [&](AirportSelectPage& page) {
      QObject::connect(&sampler, &QTimer::timeout, [&] { shown << page.Label9->text(); });
      sampler.start(20);
      QTimer::singleShot(500, [&] { QTest::keyClicks(page.RunwayID, QStringLiteral("27")); });
    });
    shown << form->performance->airportSelectPage->Label9->text();
    return stall;
  };
  QSet<QString> wellShown;
  const qint64 wellMs = fetch(server(), wellShown);
  EXPECT_TRUE(form->performance->airportSelectPage->Label9->text().startsWith("KXYZ "))
      << form->performance->airportSelectPage->Label9->text().toStdString();
  EXPECT_EQ(form->performance->airportSelectPage->RunwayID->text(), "27");

  QSet<QString> silentShown;
  QElapsedTimer took;
  took.start();
  const qint64 silentMs = fetch(silentServer(), silentShown);
  const qint64 tookMs = took.elapsed();
  const AirportSelectPage& page = *form->performance->airportSelectPage;
  EXPECT_TRUE(silentShown.contains("METAR Unavailable (try again)"))
      << QStringList(silentShown.values()).join(" | ").toStdString();
  for (const QString& text : silentShown) EXPECT_FALSE(text.startsWith("No METAR observation")) << text.toStdString();
  EXPECT_EQ(page.Label9->text(), "Select a new airport, then retry");
  EXPECT_EQ(page.RunwayID->text(), "27") << "the keys typed during the fetch";
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_LT(wellMs, kStallLimitMs);
  EXPECT_LT(silentMs, kStallLimitMs);
  report("MetarServerThatNeverAnswers", wellMs, silentMs, tookMs);
}

// A weather page whose report line runs to 3 MB, from an address the rule
// takes: the page is refused by name, unread and not shown, and the window
// stands still no longer than 250 ms while it is fetched (measured with a
// 5 ms heartbeat; reading a sound page is the yardstick). A line of 2,000
// characters on a page of ordinary size is refused by name the same way.
TEST_F(WebStalls, AMetarLineOfThreeMegabytesIsRefusedByNameWithoutAStall) {
  constexpr int kLongLine = 3 * 1024 * 1024;
  constexpr qint64 kWindowAnswersMs = 250;
  auto fetch = [&](const QString& metarServer) { return fetchMetarMeasured(metarServer, 5); };
  const qint64 wellMs = fetch(server());
  const QString id = form->performance->airportSelectPage->AirportID->text();
  ASSERT_TRUE(form->performance->airportSelectPage->Label9->text().startsWith(id + " "));

  QElapsedTimer took;
  took.start();
  const qint64 longMs = fetch(server() + QStringLiteral("/long-line/%1").arg(kLongLine));
  const qint64 tookMs = took.elapsed();
  const QString refused = form->performance->airportSelectPage->Label9->text();
  EXPECT_TRUE(refused.startsWith("METAR Unavailable: the weather page holds 31457")) << refused.toStdString();
  EXPECT_TRUE(refused.endsWith(" characters, more than the 1000000 a weather page may hold: it is not read."))
      << refused.toStdString();
  EXPECT_NE(form->performance->airportSelectPage->MetarFound, 1);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_LT(wellMs, kWindowAnswersMs);
  EXPECT_LT(longMs, kWindowAnswersMs);
  report("MetarLineOfThreeMegabytes", wellMs, longMs, tookMs);

  const qint64 lineMs = fetch(server() + QStringLiteral("/long-line/2000"));
  EXPECT_EQ(form->performance->airportSelectPage->Label9->text(),
            QStringLiteral("METAR Unavailable: the weather page's line for %1 holds %2 characters, more than the 1000 "
                           "a report may hold: it is not shown.")
                .arg(id)
                .arg(2000 + id.size() + 1));
  EXPECT_NE(form->performance->airportSelectPage->MetarFound, 1);
  EXPECT_LT(lineMs, kWindowAnswersMs);
}

}  // namespace
}  // namespace xev::testing
