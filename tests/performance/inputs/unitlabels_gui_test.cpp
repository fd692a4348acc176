// The units of the boxes a crew types into, on the weather page and the
// performance inputs page: each box that takes a unit shows it beside it, in
// the units the box is read in (feet or metres, pounds or kilograms, with the
// unit option of User Information), and a switch of that option while boxes
// already hold values says which of them are now read in the new units.
// Everything goes through the crew's keys on the demo.
#include <climits>

#include "app/companyinfopage.h"
#include "app/crewkeys.h"
#include "app/startupfixture.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/departurepage.h"
#include "performance/inputs/perfinputspage.h"
#include "performance/inputs/weatherpage.h"

namespace xev {
namespace {

using testing::clickNavKey;
using testing::clickOn;

constexpr int kMain = 0, kSave = 6, kNext = 13;

// The text of the shown label nearest to the right of `box` on its line, in
// the same page, when it lies within a few pixels of the box: its unit.
QString unitBeside(const QLineEdit* box) {
  const QRect b = box->geometry();
  QString found;
  int nearest = INT_MAX;
  for (const QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (!isShown(l) || l->text().isEmpty()) continue;
    const QRect g = l->geometry();
    const bool sameLine = g.top() < b.bottom() && g.bottom() > b.top();
    const int gap = g.left() - b.right();
    if (sameLine && gap >= 0 && gap < nearest) {
      nearest = gap;
      found = l->text();
    }
  }
  return nearest <= 8 ? found : QString();
}

class UnitLabels : public testing::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    copyWholeDemo();
    start();
    testing::activate(*form);
  }
  WeatherPage& weather() { return *form->performance->weatherPage; }
  PerfInputsPage& inputs() { return *form->performance->perfInputsPage; }

  // User Information: Meters ticked or not, then Save (back to the main menu).
  void setMetres(bool on) {
    form->AccessButton0_Click();
    ASSERT_TRUE(isShown(form->companyInfoPage->CompanyInfo));
    // Ticked both ways, so that Save is lit even when the option stays.
    form->companyInfoPage->Check1[1]->setChecked(!on);
    form->companyInfoPage->Check1[1]->setChecked(on);
    clickNavKey(*form, kSave);
    ASSERT_EQ(form->st.settings.MetricUnits, on ? 1 : 0);
    ASSERT_TRUE(isShown(form->NewFirstFrame));
  }
  void fieldConditions() {
    clickOn(form->AccessButton10);
    ASSERT_TRUE(isShown(weather().FirstFrame));
  }
  // From the weather page, with a fair day typed, to the inputs page.
  void toInputs() {
    const std::pair<QLineEdit*, const char*> typed[] = {
        {weather().WindDirection, "240"}, {weather().WindSpeed, "10"}, {weather().OAT, "15"},
        {weather().DP, "5"},              {weather().Barometric, "29.92"}, {weather().Elevation, "500"},
        {weather().Slope, "0"},           {weather().RLength, "6500"},     {weather().RNumber, "24"}};
    for (const auto& [box, text] : typed) box->setText(text);
    clickNavKey(*form, kNext);  // the departure page
    clickNavKey(*form, kNext);  // "Configuration"
    ASSERT_TRUE(isShown(form->performance->configurationPage->Main)) << messages.texts().join(" | ").toStdString();
    clickNavKey(*form, kNext);  // the inputs page
    ASSERT_TRUE(isShown(inputs().Chart4Frame));
  }
  // The inputs page's box of the row named `name`, when shown.
  QLineEdit* inputBox(const QString& name) {
    for (int i = 0; i < kInputPageRows; ++i)
      if (inputs().LCondition[std::size_t(i)]->text() == name && isShown(inputs().TCondition[std::size_t(i)]))
        return inputs().TCondition[std::size_t(i)];
    return nullptr;
  }
};

struct UnitCase {
  const char* box;
  const char* feet;    // the unit shown with metric units off
  const char* metres;  // and on
};

TEST_F(UnitLabels, EveryWeatherBoxWithAUnitShowsItInTheUnitItIsReadIn) {
  const UnitCase cases[] = {{"WindDirection", "\u00b0", "\u00b0"}, {"WindSpeed", "Kt", "Kt"},
                            {"Elevation", "ft", "m"},              {"Slope", "%", "%"},
                            {"RLength", "ft", "m"}};
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metres" : "feet");
    ASSERT_NO_FATAL_FAILURE(setMetres(metric));
    ASSERT_NO_FATAL_FAILURE(fieldConditions());
    for (const UnitCase& c : cases) {
      const auto* box = qobject_cast<QLineEdit*>(form->controls.widget(c.box));
      ASSERT_NE(box, nullptr) << c.box;
      EXPECT_EQ(unitBeside(box), QString::fromUtf8(metric ? c.metres : c.feet)) << c.box;
    }
    clickNavKey(*form, kMain);
  }
}

TEST_F(UnitLabels, EveryInputsPageBoxWithAUnitShowsIt) {
  // The demo's takeoff inputs: the weight in the unit the computation reads
  // it in, the others in the charts' own units whatever the option.
  const UnitCase cases[] = {{"Pressure Altitude", "ft", "ft"}, {"OAT Celsius", "\u00b0C", "\u00b0C"},
                            {"Wind Component", "kt", "kt"},     {"Runway Slope", "%", "%"},
                            {"Gross Weight", "lb", "kg"}};
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metres" : "feet");
    ASSERT_NO_FATAL_FAILURE(setMetres(metric));
    ASSERT_NO_FATAL_FAILURE(fieldConditions());
    ASSERT_NO_FATAL_FAILURE(toInputs());
    int looked = 0;
    for (int page = 0; page < 2; ++page) {
      for (const UnitCase& c : cases) {
        if (QLineEdit* box = inputBox(c.box)) {
          ++looked;
          EXPECT_EQ(unitBeside(box), QString::fromUtf8(metric ? c.metres : c.feet)) << c.box;
        }
      }
      if (form->RightSide[5]->isHidden()) break;
      clickOn(form->RightSide[5]);  // the second page of inputs
    }
    EXPECT_EQ(looked, int(std::size(cases)));
    if (metric) testing::saveScreenshot(form.get(), "inputs-units-metric.png");
    clickNavKey(*form, kMain);
  }
}

// The departure page's heights are read in metres with the metric option on:
// the altitude, the obstacle's height and its distance say so; a gradient in
// ft/NM is a ratio whatever the option.
TEST_F(UnitLabels, TheDeparturePageHeightsShowTheUnitTheyAreReadIn) {
  // The page's unit labels stand on the line of their box, across the gross
  // gradient's column.
  auto unitOf = [](const QLineEdit* box, const QLabel* unit) {
    const QRect b = box->geometry(), g = unit->geometry();
    const bool onItsLine = g.top() < b.bottom() && g.bottom() > b.top() && g.left() > b.right();
    return isShown(unit) && onItsLine ? unit->text() : QString();
  };
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metres" : "feet");
    ASSERT_NO_FATAL_FAILURE(setMetres(metric));
    ASSERT_NO_FATAL_FAILURE(fieldConditions());
    clickNavKey(*form, kNext);  // the departure page
    DeparturePage& dp = *form->performance->departurePage;
    ASSERT_TRUE(isShown(dp.Departure));
    ASSERT_FALSE(dp.obstacleMode());
    EXPECT_EQ(unitOf(dp.FtNMGradient, dp.Label1[17]), "Ft/NM");
    EXPECT_EQ(unitOf(dp.DPtop, dp.Label6), metric ? "M MSL" : "Ft MSL");
    clickOn(dp.Command5);  // the controlling obstacle
    ASSERT_TRUE(dp.obstacleMode());
    EXPECT_EQ(unitOf(dp.FtNMGradient, dp.Label1[17]), metric ? "M AGL" : "Ft AGL");
    EXPECT_EQ(unitOf(dp.DPtop, dp.Label6), metric ? "M" : "Ft");
    clickOn(dp.Command5);  // back to the procedure
    EXPECT_FALSE(dp.obstacleMode());
    EXPECT_EQ(unitOf(dp.DPtop, dp.Label6), metric ? "M MSL" : "Ft MSL");
    clickNavKey(*form, kMain);
  }
}

// A box holding a value typed for one unit is read in the other once the
// option is switched: the crew is told which, and no box is changed.
TEST_F(UnitLabels, ASwitchNamesTheBoxesNowReadInTheOtherUnits) {
  // With no box holding a value there is nothing to say.
  messages.shown.clear();
  ASSERT_NO_FATAL_FAILURE(setMetres(true));
  ASSERT_NO_FATAL_FAILURE(setMetres(false));
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();

  ASSERT_NO_FATAL_FAILURE(fieldConditions());
  ASSERT_NO_FATAL_FAILURE(toInputs());
  weather().Elevation->setText("5280");
  weather().RLength->setText("8000");
  QLineEdit* gross = inputBox("Gross Weight");
  ASSERT_NE(gross, nullptr);
  gross->setText("16000");
  clickNavKey(*form, kMain);

  messages.shown.clear();
  ASSERT_NO_FATAL_FAILURE(setMetres(true));
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  const QString on = messages.shown[0].text;
  EXPECT_TRUE(on.startsWith("Metric units are now on")) << on.toStdString();
  for (const char* part : {"Field Elevation \"5280\" m", "Runway Length \"8000\" m", "Gross Weight \"16000\" kg"})
    EXPECT_TRUE(on.contains(QString::fromLatin1(part))) << part << " in " << on.toStdString();
  EXPECT_EQ(weather().Elevation->text(), "5280");

  messages.shown.clear();
  ASSERT_NO_FATAL_FAILURE(setMetres(false));
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  const QString off = messages.shown[0].text;
  EXPECT_TRUE(off.startsWith("Metric units are now off")) << off.toStdString();
  EXPECT_TRUE(off.contains("Field Elevation \"5280\" ft")) << off.toStdString();

  // A save that leaves the option as it was says nothing of units.
  messages.shown.clear();
  ASSERT_NO_FATAL_FAILURE(setMetres(false));
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace xev
