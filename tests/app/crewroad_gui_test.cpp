// The program on its demo data, walked as a crew walks it: from the main
// menu with the bezel keys, the keypad and the keyboard's arrows only, page
// by page, each stop checked for the page on screen and the keys lit.
// Screenshots of every stop are kept when XEV_SCREENSHOT_DIR names a folder.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "performance/inputs/departurepage.h"
#include "ui/forecolor.h"
#include "performance/inputs/perfresultspage.h"
#include "app/startupfixture.h"
#include "deicing/holdoverinputpage.h"
#include "deicing/holdoverseasonpage.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"

namespace xev {
namespace {

constexpr const char* kKeyCodes[17] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "B1", "B2",
                                       "B3", "B4", "B5", "B6", "B7", "C1", "C2", "C3"};
enum Key { kMain = 0, kBack = 7, kNext = 13, kEnter = 14, kClr = 16 };

// One stop of a road: what the crew does, then the page they see and the
// keys lit on the bezel.
struct Stop {
  std::string what;
  std::function<void()> act;
  std::function<QWidget*()> page;
  QString lit;
};

class CrewRoad : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    startOnWholeDemo();
  }

  // A click on a bezel key, as the crew's finger or mouse gives it.
  void key(int index) { QTest::mouseClick(form->NavButton[std::size_t(index)], Qt::LeftButton); }
  // Digits and the point on the on-screen keypad.
  void keypad(const QString& text) {
    for (QChar c : text) {
      const int index = c == QLatin1Char('.') ? 10 : c.digitValue();
      ASSERT_GE(index, 0) << c.toLatin1();
      QTest::mouseClick(form->NumButton[std::size_t(index)], Qt::LeftButton);
    }
  }
  // Typed on the keypad, then ENTER to the next box.
  void entry(const QString& text) {
    keypad(text);
    key(kEnter);
  }
  void arrow(Qt::Key k) { QTest::keyClick(form->windowHandle(), k); }

  // The keys drawn lit (any colour but the inert one), as codes in key order.
  QString litKeys() const {
    QString out;
    for (int i = 0; i < 17; ++i)
      if (foreColor(form->NavButton[std::size_t(i)]) != kVbWindowText) out += kKeyCodes[i];
    return out;
  }

  void walk(const std::vector<Stop>& road, const QString& shotPrefix) {
    int n = 0;
    for (const Stop& stop : road) {
      SCOPED_TRACE(stop.what);
      stop.act();
      QWidget* page = stop.page();
      ASSERT_NE(page, nullptr);
      EXPECT_TRUE(isShown(page)) << page->objectName().toStdString();
      EXPECT_EQ(litKeys(), stop.lit);
      testing::saveScreenshot(form.get(), QStringLiteral("%1-%2.png").arg(shotPrefix).arg(++n, 2, 10, QChar('0')));
    }
  }
};

TEST_F(CrewRoad, TakeoffFromFieldConditionsToTheResultsAndBack) {
  Form1& f = *form;
  WeatherPage& w = *f.performance->weatherPage;
  auto weather = [&]() -> QWidget* { return w.FirstFrame; };
  auto departure = [&]() -> QWidget* { return f.performance->departurePage->Departure; };
  auto configuration = [&]() -> QWidget* { return f.performance->configurationPage->Main; };
  auto inputs = [&]() -> QWidget* { return f.performance->perfInputsPage->Chart4Frame; };
  auto results = [&]() -> QWidget* { return f.performance->perfResultsPage->PerfFrame; };
  auto mainMenu = [&]() -> QWidget* { return f.NewFirstFrame; };

  const std::vector<Stop> out = {
      {"main menu after start-up", [] {}, mainMenu, "C3"},
      {"Field Conditions", [&] { f.AccessButton10->click(); }, weather, "A1A2B7C1C3"},
      {"wind, temperature and dew point typed",
       [&] {
         entry("240");
         entry("12");
         entry("22");
         entry("10");
       },
       weather, "A1A2B7C1C3"},
      {"altimeter and field typed",
       [&] {
         entry("3004");
         entry("1200");
         entry("0.5");
         entry("6500");
         keypad("24");
       },
       weather, "A1A2B7C1C3"},
      {"Next: departure page", [&] { key(kNext); }, departure, "A1A6B1B7C1C3"},
      {"Right arrow: Configuration", [&] { arrow(Qt::Key_Right); }, configuration, "A1B1B7"},
      {"Next: the inputs page", [&] { key(kNext); }, inputs, "A1B1B7C1C3"},
      {"CLR, gross weight typed, Next: the results",
       [&] {
         key(kClr);
         keypad("16000");
         const int gross = f.st.perf.params.GrossWeightSlot;
         ASSERT_GE(gross, 0);
         EXPECT_EQ(f.performance->perfInputsPage->TCondition[std::size_t(gross)]->text(), "16000");
         key(kNext);
       },
       results, "A1B1B2B3B4"},
  };
  walk(out, "takeoff");
  // What was typed reached the boxes and the computation.
  EXPECT_EQ(w.WindDirection->text(), "240");
  EXPECT_EQ(w.WindSpeed->text(), "12");
  EXPECT_EQ(w.OAT->text(), "22");
  EXPECT_EQ(w.DP->text(), "10");
  EXPECT_EQ(w.Barometric->text(), "30.04");
  EXPECT_EQ(w.Elevation->text(), "1200");
  EXPECT_EQ(w.Slope->text(), "0.5");
  EXPECT_EQ(w.RLength->text(), "6500");
  EXPECT_EQ(w.RNumber->text(), "24");
  EXPECT_EQ(f.st.perf.env.FieldElev, 1200);
  EXPECT_FLOAT_EQ(f.st.perf.env.Altimeter, 30.04f);
  EXPECT_EQ(f.st.perf.rows.ResultsValid, 1);
  EXPECT_EQ(f.st.shell.PerfAlert, 1);
  EXPECT_FALSE(f.performance->perfResultsPage->PerformGrid->TextMatrix(0, 1).isEmpty());

  const std::vector<Stop> back = {
      {"Back: the inputs page", [&] { key(kBack); }, inputs, "A1B1B7C1C3"},
      {"Next: the same results", [&] { key(kNext); }, results, "A1B1B2B3B4"},
      {"Back twice: Configuration",
       [&] {
         key(kBack);
         key(kBack);
       },
       configuration, "A1B1B7"},
      {"Left arrow: departure page", [&] { arrow(Qt::Key_Left); }, departure, "A1A6B1B7C1C3"},
      {"Back: weather page", [&] { key(kBack); }, weather, "A1A2B7C1C3"},
      {"Main", [&] { key(kMain); }, mainMenu, "C3"},
  };
  walk(back, "takeoff-back");
}

TEST_F(CrewRoad, HoldoverSeasonPageAndBack) {
  Form1& f = *form;
  const std::vector<Stop> road = {
      {"Hold Over Time", [&] { f.HOTCalculate->click(); }, [&]() -> QWidget* { return f.holdover.seasonPage->HOT; },
       "A1B1"},
      {"Back: main menu", [&] { key(kBack); }, [&]() -> QWidget* { return f.NewFirstFrame; }, "C3"},
  };
  walk(road, "holdover");
}

}  // namespace
}  // namespace xev
