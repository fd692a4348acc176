// Print on the FRAT page with the route weather beside it, served on
// 127.0.0.1: the weather text is offered after the report, and printed as a
// job of its own only on Yes and only when its page loaded.
#include "ui/navprofile.h"
#include "ui/programprinter.h"
#include "routeweathershell.h"
#include "support/pdfread.h"

namespace xev {
namespace {

class FratPrintWeather : public testing::RouteWeatherShell {
 protected:
  void SetUp() override {
    RouteWeatherShell::SetUp();
    if (IsSkipped()) return;
    QDir().mkpath(dir.filePath("printed"));
    setPrintToPdfFolder(dir.filePath("printed"));
  }
  void TearDown() override {
    setPrintToPdfFolder({});
    RouteWeatherShell::TearDown();
  }
  // The leg built with the portal at `portal`, its weather page loaded (or failed).
  void buildWithPortal(const QString& portal) {
    setPortal(portal);
    buildLeg("T1", "1", "KDEN", "KASE", "KGJT");
    ASSERT_TRUE(frat().weatherPane());
    ASSERT_TRUE(weatherPageSettled());
  }
  QString job(int n) const { return dir.filePath(QString("printed/job-%1.pdf").arg(n)); }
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
