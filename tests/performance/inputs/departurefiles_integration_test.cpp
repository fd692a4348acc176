// The airport page on damaged departure files and in metric units, through
// the crew's keys with the METARs served by the test web server: a damaged
// airport list or runway file (empty, random bytes, cut in half, junk
// records) is named once when the page opens and nothing is listed from it,
// and Accept without a runway from the file leaves the weather page's runway
// boxes as the crew left them; in metric units a picked runway's elevation
// and length reach the weather page in metres and the engine in feet.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "app/companyinfopage.h"
#include "app/crewkeys.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/inputs/weatherpage.h"
#include "platform/webpane.h"
#include "support/crewinputs.h"
#include "ui/forecolor.h"
#include "ui/navprofile.h"
#include "webfixture.h"

namespace xev::testing {
namespace {

constexpr int kMainKey = 0, kSaveKey = 6, kNextKey = 13, kEnterKey = 14;

class DepartureFilesOnKeys : public WebStartupFixture {
 protected:
  // The whole demo with the test server as its weather service; `damage`
  // rewrites a file before the program starts.
  bool startOnDemo(const std::function<void()>& damage = {}) {
    port_ = testfixtures::port("http");
    if (port_ == 0) return false;
    copyWholeDemo();
    if (damage) damage();
    setWebSettings(server(), server());
    start();
    activate(*form);
    return true;
  }
  AirportSelectPage& airport() { return *form->performance->airportSelectPage; }
  WeatherPage& weather() { return *form->performance->weatherPage; }

  void fieldConditions() {
    clickOn(form->AccessButton10);
    ASSERT_TRUE(isShown(weather().FirstFrame));
  }
  void pressRwy() {
    setForeColor(form->NavButton[kNavKeyRwy], kVbYellow);
    form->NavButton_Click(kNavKeyRwy);
    ASSERT_TRUE(isShown(airport().AirportSelect));
  }
  void pickRunway(const QString& id) {
    const auto found = airport().List1->findItems(id, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << id.toStdString();
    airport().List1->setCurrentItem(found.first());
  }
  QStringList listed(const QListWidget* list) const {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }
  QStringList messagesNaming(const QString& file) const { return messages.texts().filter("\"" + file + "\""); }
};

// ---- damaged departure files ------------------------------------------------------

struct DepartureDamage {
  const char* name;
  const char* file;  // the file damaged
  std::function<QByteArray(const QByteArray&)> bytes;
};

QByteArray withLine(const QByteArray& whole, const char* line) { return whole + line + "\r\n"; }

std::vector<DepartureDamage> departureDamages() {
  auto empty = [](const QByteArray&) { return QByteArray(); };
  auto random = [](const QByteArray&) { return randomBytes(7, 900); };
  auto half = [](const QByteArray& w) { return w.left(w.size() / 2); };
  return {
      {"AirportListEmpty", "EVuroDPid.qtz", empty},
      {"AirportListRandom", "EVuroDPid.qtz", random},
      {"AirportListCutInHalf", "EVuroDPid.qtz", half},
      {"AirportListJunkIdentifier", "EVuroDPid.qtz",
       [](const QByteArray& w) { return withLine(w, "\"0x00000000\",\"0x0000\",\"K$%!\""); }},
      {"AirportListJunkFields", "EVuroDPid.qtz",
       [](const QByteArray& w) { return withLine(w, "\"0x00000000\",\"0x0000\",\"KJNK\",12,\"extra\""); }},
      {"RunwayFileEmpty", "EVuroDP.qtz", empty},
      {"RunwayFileRandom", "EVuroDP.qtz", random},
      {"RunwayFileCutInHalf", "EVuroDP.qtz", half},
      {"RunwayFileNegativeRun", "EVuroDP.qtz",
       [](const QByteArray& w) {
         return withLine(w, "\"0x00000000\",\"0x0000\",\"KXYZ\",5280,\"09R\",-12500,0.4,\"NONE\",0,0,11800,0,0");
       }},
      {"RunwayFileLettersForElevation", "EVuroDP.qtz",
       [](const QByteArray& w) {
         return withLine(w, "\"0x00000000\",\"0x0000\",\"KXYZ\",abc,\"09R\",12500,0.4,\"NONE\",0,0,11800,0,0");
       }},
      {"RunwayFileSlopeNotANumber", "EVuroDP.qtz",
       [](const QByteArray& w) {
         return withLine(w, "\"0x00000000\",\"0x0000\",\"KXYZ\",5280,\"09R\",12500,NaN,\"NONE\",0,0,11800,0,0");
       }},
      {"RunwayFileTooFewFields", "EVuroDP.qtz",
       [](const QByteArray& w) { return withLine(w, "\"0x00000000\",\"0x0000\",\"KXYZ\",5280,\"09R\",12500"); }},
  };
}

class DamagedDepartureFile : public DepartureFilesOnKeys, public ::testing::WithParamInterface<DepartureDamage> {};

TEST_P(DamagedDepartureFile, IsNamedOnceAndNothingIsTakenFromIt) {
  const DepartureDamage& c = GetParam();
  const QString file = QString::fromLatin1(c.file);
  const bool runwayFile = file == "EVuroDP.qtz";
  if (!startOnDemo([&] { write(programFile(file), c.bytes(read(testpaths::demoDir() + "/" + file))); }))
    GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
  ASSERT_NO_FATAL_FAILURE(fieldConditions());
  // What the crew typed for the field before looking the runway up.
  weather().Elevation->setText("1234");
  weather().Slope->setText("0.5");
  weather().RLength->setText("7000");
  weather().RNumber->setText("27");
  messages.shown.clear();

  ASSERT_NO_FATAL_FAILURE(pressRwy());
  const QStringList named = messagesNaming(file);
  ASSERT_EQ(named.size(), 1) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(named[0].contains(" is damaged: ")) << named[0].toStdString();
  if (!runwayFile) {
    // Nothing listed from the list; the runway file still gives the home
    // airport's runways.
    EXPECT_EQ(airport().List3->count(), 0);
    EXPECT_EQ(listed(airport().List1), (QStringList{"09L", "27R", "4"}));
    return;
  }
  EXPECT_EQ(airport().List1->count(), 0) << listed(airport().List1).join(",").toStdString();
  // No length shows for a runway not read, not even the design text.
  EXPECT_TRUE(airport().Label10[4]->text().isEmpty());
  EXPECT_TRUE(airport().Label10[5]->text().isEmpty());

  // Accept is lit once a runway is named: the crew types the one it uses.
  airport().RunwayID->setText("09");
  messages.shown.clear();
  form->NavButton_Click(kEnterKey);  // Accept
  EXPECT_TRUE(isShown(weather().FirstFrame));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith("No runway of KXYZ was read from the runway file"))
      << messages.shown[0].text.toStdString();
  // The field as the crew gave it, not a runway at sea level of no length.
  EXPECT_EQ(weather().Elevation->text(), "1234");
  EXPECT_EQ(weather().Slope->text(), "0.5");
  EXPECT_EQ(weather().RLength->text(), "7000");
  EXPECT_EQ(weather().RNumber->text(), "27");
}

INSTANTIATE_TEST_SUITE_P(FileAndDamage, DamagedDepartureFile, ::testing::ValuesIn(departureDamages()),
                         [](const auto& info) { return std::string(info.param.name); });

// A damaged runway file gives no elevation, and Accept leaves the box as the
// crew left it, empty: the departure page's Next names the field elevation
// nobody gave, on the weather page, instead of computing at sea level. The
// elevation typed, the figures are the airport's.
TEST_F(DepartureFilesOnKeys, ADamagedRunwayFileLeavesTheElevationToBeGiven) {
  if (!startOnDemo([&] { write(programFile("EVuroDP.qtz"), randomBytes(7, 900)); }))
    GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
  ASSERT_NO_FATAL_FAILURE(fieldConditions());
  for (const auto& [box, text] : {std::pair{weather().WindDirection, "240"}, {weather().WindSpeed, "10"},
                                  {weather().OAT, "15"}, {weather().DP, "5"}, {weather().Barometric, "29.92"}})
    box->setText(text);
  ASSERT_NO_FATAL_FAILURE(pressRwy());
  ASSERT_EQ(messagesNaming("EVuroDP.qtz").size(), 1) << messages.texts().join(" | ").toStdString();
  airport().RunwayID->setText("09");
  form->NavButton_Click(kEnterKey);  // Accept
  ASSERT_TRUE(isShown(weather().FirstFrame));
  ASSERT_EQ(weather().Elevation->text(), "");
  weather().RLength->setText("12500");

  messages.shown.clear();
  clickNavKey(*form, kNextKey);  // the departure page
  clickNavKey(*form, kNextKey);  // "Configuration", refused
  EXPECT_EQ(messages.texts(), QStringList{"No Field Elevation was given. Enter it: an empty box is never read as 0 "
                                          "(type 0 where 0 is meant)."});
  EXPECT_TRUE(isShown(weather().FirstFrame));
  EXPECT_FALSE(isShown(form->performance->configurationPage->Main));
  EXPECT_EQ(form->focusWidget(), weather().Elevation);
  EXPECT_FALSE(form->st.perfComputation.held);

  weather().Elevation->setText("5280");
  messages.shown.clear();
  for (int page = 0; page < 4; ++page) clickNavKey(*form, kNextKey);
  ASSERT_TRUE(isShown(form->performance->perfResultsPage->PerfFrame)) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(form->st.perf.env.FieldElev, 5280);
}

// ---- metric units -----------------------------------------------------------------

// The system clock's waits at the hour of the served report.
class ReportHourClock : public SystemClock {
 public:
  explicit ReportHourClock(QDateTime utc) : start_(std::move(utc)) {}
  QDateTime utcNow() const override { return start_.addMSecs(monotonicMs()); }
  QDateTime localNow() const override { return utcNow(); }

 private:
  QDateTime start_;
};

class MetricRunwayPick : public DepartureFilesOnKeys {
 protected:
  // The demo at 12:53 UTC, the browser's engine started, so that the
  // airport page reads KXYZ's report as a crew's would.
  bool startReadingReports(const std::function<void()>& change = {}) {
    if (!startOnDemo(change)) return false;
    wallClock = std::make_unique<ReportHourClock>(QDateTime(QDate(2026, 12, 14), QTime(12, 53), Qt::UTC));
    setClock(wallClock.get());
    QSignalSpy loaded(airport().WebBrowser2, &WebPane::DocumentComplete);
    airport().WebBrowser2->Navigate(QUrl(server() + "/index.html"));
    EXPECT_TRUE(loaded.wait(60000));
    return true;
  }
  std::unique_ptr<ReportHourClock> wallClock;
  // User Information, Meters ticked, Save.
  void switchToMetres() {
    form->AccessButton0_Click();
    ASSERT_TRUE(isShown(form->companyInfoPage->CompanyInfo));
    form->companyInfoPage->Check1[1]->setChecked(true);
    clickNavKey(*form, kSaveKey);
    ASSERT_EQ(form->st.settings.MetricUnits, 1);
  }
  // The weather typed, KXYZ's runway picked and accepted.
  void acceptRunway(const QString& runway) {
    ASSERT_NO_FATAL_FAILURE(fieldConditions());
    ASSERT_NO_FATAL_FAILURE(pressRwy());
    ASSERT_NO_FATAL_FAILURE(pickRunway(runway));
    form->NavButton_Click(kEnterKey);  // Accept
    ASSERT_TRUE(isShown(weather().FirstFrame));
  }
  // From the weather page to the results; the T/O Distance line's value and unit.
  std::pair<double, QString> takeoffDistance() {
    clickNavKey(*form, kNextKey);  // the departure page
    clickNavKey(*form, kNextKey);  // "Configuration"
    EXPECT_TRUE(isShown(form->performance->configurationPage->Main)) << messages.texts().join(" | ").toStdString();
    clickNavKey(*form, kNextKey);  // the inputs page
    EXPECT_TRUE(isShown(form->performance->perfInputsPage->Chart4Frame));
    clickNavKey(*form, kNextKey);  // the results
    const FlexGrid& g = *form->performance->perfResultsPage->PerformGrid;
    for (int r = 0; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 0).startsWith("T/O Dist")) return {Val(g.TextMatrix(r, 1)), g.TextMatrix(r, 2)};
    ADD_FAILURE() << "no T/O Distance line";
    return {0, {}};
  }
};

TEST_F(MetricRunwayPick, CopiesMetresAndTheEngineComputesTheFieldInFeet) {
  if (!startReadingReports()) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
  // In feet first: the figure the metric one must match.
  ASSERT_NO_FATAL_FAILURE(acceptRunway("4"));
  EXPECT_EQ(weather().WindDirection->text(), "270");  // the report was read
  EXPECT_EQ(weather().Elevation->text(), "5280");
  EXPECT_EQ(weather().RLength->text(), "8000");
  const auto [feet, feetUnit] = takeoffDistance();
  ASSERT_EQ(feetUnit, "FT");
  ASSERT_GT(feet, 0);
  clickNavKey(*form, kMainKey);

  ASSERT_NO_FATAL_FAILURE(switchToMetres());
  ASSERT_NO_FATAL_FAILURE(acceptRunway("4"));
  // 5280 ft is 1609.8 m, taken up to 1610 m; 8000 ft is 2439.02 m, taken
  // down to 2439 m: never a lower field or a longer runway than the file's.
  EXPECT_EQ(weather().Elevation->text(), "1610");
  EXPECT_EQ(weather().RLength->text(), "2439");
  saveScreenshot(form.get(), "weather-metric-runway-pick.png");
  messages.shown.clear();
  const auto [metres, metreUnit] = takeoffDistance();
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_GE(form->st.perf.env.FieldElev, 5280);
  EXPECT_LE(form->st.perf.env.FieldElev, 5284);
  EXPECT_LE(form->st.perf.env.RwyLength, 8000);
  EXPECT_GE(form->st.perf.env.RwyLength, 7996);
  EXPECT_EQ(metreUnit, "M");
  // The same distance, shown in metres (a foot or two of field elevation apart).
  EXPECT_NEAR(metres, feet / 3.28, 3);
}

// A sea-level airport with a level runway, picked, and its report of a calm
// wind at 0 C accepted: every one of those zeros is given, shows on the
// inputs page as 0 and computes, in feet and in metres; the same zeros typed
// give the same distance.
TEST_F(MetricRunwayPick, ZerosGivenByThePickAndTheReportCompute) {
  port_ = testfixtures::port("http");
  if (port_ == 0) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
  const auto seaLevelAirport = [&] {
    write(programFile("EVuroDPid.qtz"), read(programFile("EVuroDPid.qtz")) + "\"0x00000000\",\"0x0000\",\"KZRO\"\r\n");
    write(programFile("EVuroDP.qtz"),
          read(programFile("EVuroDP.qtz")) +
              "\"0x00000000\",\"0x0000\",\"KZRO\",0,\"09\",8000,0,\"NONE\",0,0,7600,0,0\r\n");
  };
  if (!startReadingReports(seaLevelAirport)) GTEST_SKIP() << "the web server fixture is not running";
  for (const bool metres : {false, true}) {
    SCOPED_TRACE(metres ? "metres" : "feet");
    if (metres) {
      ASSERT_NO_FATAL_FAILURE(switchToMetres());
    }
    ASSERT_NO_FATAL_FAILURE(fieldConditions());
    clickNavKey(*form, kNavKeyTest);  // CLR: nothing of an earlier field
    ASSERT_NO_FATAL_FAILURE(pressRwy());
    const auto listed = airport().List3->findItems("KZRO", Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1);
    airport().List3->setCurrentItem(listed.first());
    ASSERT_EQ(airport().AirportID->text(), "KZRO");
    ASSERT_NO_FATAL_FAILURE(pickRunway("09"));
    ASSERT_TRUE(airport().Label9->text().contains("00000KT")) << airport().Label9->text().toStdString();
    form->NavButton_Click(kEnterKey);  // Accept
    ASSERT_TRUE(isShown(weather().FirstFrame));
    EXPECT_EQ(weather().Elevation->text(), "0");
    EXPECT_EQ(weather().Slope->text(), "0");
    EXPECT_EQ(weather().OAT->text(), "00");
    EXPECT_EQ(weather().WindSpeed->text(), "00");
    messages.shown.clear();
    const auto [given, unit] = takeoffDistance();
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_GT(given, 0);
    PerfInputsPage& inputs = *form->performance->perfInputsPage;
    for (const char* caption : {"OAT Celsius", "Wind Component", "Runway Slope"}) {
      bool found = false;
      for (int i = 0; i < kInputRows; ++i)
        if (inputs.rowOfChartSet(i) && inputs.LCondition[std::size_t(i)]->text() == caption) {
          EXPECT_EQ(inputs.TCondition[std::size_t(i)]->text(), "0") << caption;
          found = true;
        }
      EXPECT_TRUE(found) << caption;
    }
    EXPECT_EQ(form->st.perf.env.FieldElev, 0);

    // The same field typed.
    clickNavKey(*form, kMainKey);
    ASSERT_NO_FATAL_FAILURE(fieldConditions());
    clickNavKey(*form, kNavKeyTest);
    for (const auto& [box, text] : {std::pair{weather().WindDirection, "0"}, {weather().WindSpeed, "0"},
                                    {weather().OAT, "0"}, {weather().DP, "-2"}, {weather().Elevation, "0"},
                                    {weather().Slope, "0"}, {weather().RNumber, "09"}})
      box->setText(text);
    weather().RLength->setText(metres ? "2439" : "8000");
    const auto [typed, typedUnit] = takeoffDistance();
    EXPECT_EQ(typed, given);
    EXPECT_EQ(typedUnit, unit);
    clickNavKey(*form, kMainKey);
  }
}

TEST_F(MetricRunwayPick, TheLongestRunwayIsNotRefusedOnceInMetres) {
  if (!startReadingReports()) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
  ASSERT_NO_FATAL_FAILURE(switchToMetres());
  ASSERT_NO_FATAL_FAILURE(acceptRunway("09L"));
  EXPECT_EQ(weather().RLength->text(), "3810");  // 12500 ft
  messages.shown.clear();
  clickNavKey(*form, kNextKey);  // the departure page
  clickNavKey(*form, kNextKey);  // "Configuration"
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(isShown(form->performance->configurationPage->Main));
  EXPECT_EQ(form->st.perf.env.RwyLength, 12497);  // 3810 m
}

}  // namespace
}  // namespace xev::testing
