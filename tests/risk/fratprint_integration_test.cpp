// Print on the FRAT page with the route weather beside it, served on
// 127.0.0.1: the weather text is offered after the report, and printed as a
// job of its own only on Yes and only when its page loaded.
#include <QSignalSpy>

#include "app/navprofile.h"
#include "app/programprinter.h"
#include "platform/webpane.h"
#include "riskshell.h"
#include "support/fixtures.h"
#include "support/pdfread.h"

namespace xev {
namespace {

class FratPrintWeather : public testing::RiskShell {
 protected:
  void SetUp() override {
    port_ = testfixtures::port("http");
    if (port_ == 0) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
    RiskShell::SetUp();
    writeQuestionnaire({{"1", "Q", "Night arrival", "2", "0"}});
    writeApprovals();
    online = true;
    QDir().mkpath(dir.filePath("printed"));
    setPrintToPdfFolder(dir.filePath("printed"));
  }
  void TearDown() override {
    setPrintToPdfFolder({});
    RiskShell::TearDown();
  }
  // The leg built with the portal at `portal`, its weather page loaded (or failed).
  void buildWithPortal(const QString& portal) {
    setPortal(portal);
    buildLeg("T1", "1", "KDEN", "KASE", "KGJT");
    WebPane* pane = frat().weatherPane();
    ASSERT_TRUE(pane);
    if (pane->Busy()) {
      QSignalSpy complete(pane, &WebPane::DocumentComplete);
      ASSERT_TRUE(complete.wait(20000));
    }
  }
  QString job(int n) const { return dir.filePath(QString("printed/job-%1.pdf").arg(n)); }
  QString portal() const { return QStringLiteral("http://127.0.0.1:%1/risk").arg(port_); }
  int port_ = 0;
};

TEST_F(FratPrintWeather, YesPrintsTheWeatherAsASecondDocument) {
  buildWithPortal(portal());
  messages.replies = {kResultYes};
  form->NavButton_Click(kNavKeyPrint);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Select Yes or No");
  EXPECT_EQ(messages.shown[0].title, "Print Weather and Notams");
  EXPECT_EQ(messages.shown[0].buttons, kYesNo);
  const testing::PdfDocument report = testing::readPdf(job(1));
  const testing::PdfDocument weather = testing::readPdf(job(2));
  ASSERT_TRUE(report.read && weather.read);
  EXPECT_FALSE(report.text.contains("METAR"));
  EXPECT_TRUE(weather.text.contains("METAR KGJT 051453Z")) << weather.text.toStdString();
  EXPECT_FALSE(weather.text.contains("Trip:"));
}

TEST_F(FratPrintWeather, NoPrintsOnlyTheReport) {
  buildWithPortal(portal());
  messages.replies = {kResultNo};
  form->NavButton_Click(kNavKeyPrint);
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(QFile::exists(job(1)));
  EXPECT_FALSE(QFile::exists(job(2)));
}

TEST_F(FratPrintWeather, AWeatherPageThatDidNotLoadIsNotOffered) {
  // Nothing listens on port 1 of this machine: the load fails.
  buildWithPortal("http://127.0.0.1:1/risk");
  ASSERT_FALSE(frat().weatherPane()->LoadSucceeded());
  form->NavButton_Click(kNavKeyPrint);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join('|').toStdString();
  EXPECT_TRUE(QFile::exists(job(1)));
  EXPECT_FALSE(QFile::exists(job(2)));
}

}  // namespace
}  // namespace xev
