// The road through the performance pages by the keys: Next from the
// departure page and the main menu's "Performance" key open
// "Configuration" only for an aircraft with a chart directory of one of the
// two names, and otherwise say so; Next there builds the inputs page, or
// names the directory the selection could not find; Back from the results shows
// the old inputs page, or rebuilds it when an input changed; the results
// grid's layout.
#include <QApplication>
#include <QTest>

#include "performance/inputs/perfresultspage.h"
#include "inputsfixture.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/perfinputspage.h"

namespace xev {
namespace {

using testing::Chart;

using testing::kBackKey;
using testing::kDownArrow;
using testing::kNextKey;

class Navigation : public testing::InputsFixture {
 protected:
  PerfInputsPage& inputs() { return *form->performance->perfInputsPage; }
  PerfResultsPage& results() { return *form->performance->perfResultsPage; }

  // "Configuration" through the keys: the weather page, the departure
  // page, then Next.
  void toConfiguration() {
    form->AccessButton10->click();
    form->NavButton_Click(kNextKey);
    ASSERT_TRUE(isShown(departure().Departure));
    form->NavButton_Click(kNextKey);
  }

  // The results page as the computation leaves it.
  void toResults() {
    form->NavButton_Click(kNextKey);
    ASSERT_TRUE(isShown(results().PerfFrame));
  }
};

const std::vector<Chart> kWithOptions = {
    {"T/O Distance", 0, 15, 0, 0, "XJ100", {"Pressure Altitude", "Gross Weight", "ANTI-ICE"}},
    {"V1", 0, 15, 0, 0, "XJ100", {"Gross Weight", "SPOILERS"}}};

TEST_F(Navigation, NextFromTheDepartureAndBackFromTheInputsPage) {
  writeDirectory(kWithOptions);
  toConfiguration();
  ASSERT_TRUE(isShown(configuration().Main));
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B7");
  EXPECT_EQ(form->focusWidget(), form->Text14);

  form->NavButton_Click(kNextKey);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_FALSE(isShown(configuration().Main));
  EXPECT_EQ(form->st.perf.params.ParamIdxStart, 8);
  const int gross = form->st.perf.params.GrossWeightSlot;
  ASSERT_GE(gross, 0);
  EXPECT_EQ(form->focusWidget(), inputs().TCondition[std::size_t(gross)]);
  EXPECT_FALSE(inputs().AI_[0]->isHidden());

  form->NavButton_Click(kBackKey);
  EXPECT_TRUE(isShown(configuration().Main));
  EXPECT_FALSE(isShown(inputs().Chart4Frame));
  EXPECT_TRUE(form->RightSide[kDownArrow]->isHidden());
  form->NavButton_Click(kBackKey);
  EXPECT_TRUE(isShown(departure().Departure));
}

TEST_F(Navigation, BackFromTheResultsShowsTheOldPageOrRebuildsItAfterAChange) {
  writeDirectory(kWithOptions);
  toConfiguration();
  form->NavButton_Click(kNextKey);
  const int gross = form->st.perf.params.GrossWeightSlot;
  QLineEdit* weight = inputs().TCondition[std::size_t(gross)];
  QTest::keyClicks(weight, "16000");
  inputs().AI_[1]->click();
  toResults();
  ASSERT_EQ(form->st.perf.rows.ResultsValid, 1);

  // Without a change: the page that gave the results, as it was left.
  form->NavButton_Click(kBackKey);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_FALSE(isShown(results().PerfFrame));
  EXPECT_EQ(weight->text(), "16000");
  EXPECT_TRUE(inputs().AI_[1]->isChecked());
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B6B7C1C3");
  EXPECT_FALSE(form->RightSide[kDownArrow]->isHidden());
  EXPECT_EQ(form->focusWidget(), weight);

  // An option clicked since: the inputs are built again from the charts,
  // and what the crew chose and typed stays.
  toResults();
  form->st.perf.search.WeightLimit = 15000;
  form->st.perf.search.TrialWeight = 15500;
  inputs().FF_[0]->click();
  ASSERT_EQ(form->st.perf.rows.ResultsValid, 0);
  form->NavButton_Click(kBackKey);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_FALSE(inputs().AI_[0]->isChecked());
  EXPECT_TRUE(inputs().AI_[1]->isChecked());
  EXPECT_TRUE(inputs().FF_[0]->isChecked());
  EXPECT_FALSE(inputs().FF_[1]->isChecked());
  EXPECT_EQ(form->st.perf.options.AISel, 1);
  EXPECT_EQ(form->st.perf.options.FFSel, 0);
  EXPECT_EQ(weight->text(), "16000");
  EXPECT_EQ(form->st.perf.search.WeightLimit, 0);
  EXPECT_EQ(form->st.perf.search.TrialWeight, 0);
  EXPECT_EQ(form->focusWidget(), weight);
}

// A look at "Configuration" rebuilds the rows from the charts: each choice
// the crew ticked comes back with its row, so the figures are computed for
// it; a row the new chart set no longer has takes nothing with it, and a
// row it gains starts at its default.
TEST_F(Navigation, TheChoicesTickedStayThroughALookAtTheConfiguration) {
  writeDirectory({{"T/O Distance", 0, 15, 0, 0, "XJ100", {"Pressure Altitude", "Gross Weight", "FACTOR"}},
                  {"V1", 0, 15, 0, 0, "XJ100", {"Gross Weight", "SPOILERS"}}});
  toConfiguration();
  form->NavButton_Click(kNextKey);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  inputs().AP_[1]->click();
  inputs().AI115->click();
  inputs().FF_[0]->click();
  form->NavButton_Click(kBackKey);
  ASSERT_TRUE(isShown(configuration().Main));
  form->NavButton_Click(kNextKey);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_TRUE(inputs().AP_[1]->isChecked());
  EXPECT_FALSE(inputs().AP_[0]->isChecked());
  EXPECT_TRUE(inputs().AI115->isChecked());
  EXPECT_TRUE(inputs().FF_[0]->isChecked());
  EXPECT_EQ(form->st.perf.options.APSel, 1);
  EXPECT_EQ(form->st.perf.options.FFSel, 0);

  // The spoilers row gone and an anti-ice row come: the factor choice stays,
  // the new row offers its default.
  writeDirectory({{"T/O Distance", 0, 15, 0, 0, "XJ100", {"Pressure Altitude", "Gross Weight", "FACTOR"}},
                  {"V1", 0, 15, 0, 0, "XJ100", {"Gross Weight", "ANTI-ICE"}}});
  form->NavButton_Click(kBackKey);
  form->NavButton_Click(kNextKey);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_TRUE(inputs().AP_[1]->isChecked());
  EXPECT_TRUE(inputs().AI115->isChecked());
  EXPECT_TRUE(inputs().AI_[0]->isChecked());
  EXPECT_EQ(form->st.perf.options.AISel, 0);
  EXPECT_EQ(form->st.perf.options.APSel, 1);
}

TEST_F(Navigation, BackAfterAGridFontKeyShowsTheInputsInTheirPlaces) {
  writeDirectory(kWithOptions);
  toConfiguration();
  form->NavButton_Click(kNextKey);
  const int gross = form->st.perf.params.GrossWeightSlot;
  QTest::keyClicks(inputs().TCondition[std::size_t(gross)], "16000");
  inputs().AI_[2]->click();
  std::vector<QRect> placed;
  for (QWidget* w : {static_cast<QWidget*>(inputs().LCondition[1]), static_cast<QWidget*>(inputs().AI_[0]),
                     static_cast<QWidget*>(inputs().AI_[2]), static_cast<QWidget*>(inputs().FF_[1])})
    placed.push_back(w->geometry());
  toResults();
  // The grid's font key lays the whole window out again, every control at
  // its design place.
  form->RightSide_Click(0);
  form->NavButton_Click(kBackKey);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_EQ(inputs().LCondition[1]->geometry().topLeft(), placed[0].topLeft());
  EXPECT_EQ(inputs().AI_[0]->geometry(), placed[1]);
  EXPECT_EQ(inputs().AI_[2]->geometry(), placed[2]);
  EXPECT_EQ(inputs().FF_[1]->geometry(), placed[3]);
  EXPECT_EQ(inputs().TCondition[std::size_t(gross)]->text(), "16000");
  EXPECT_TRUE(inputs().AI_[2]->isChecked());
  EXPECT_EQ(form->st.perf.rows.ResultsValid, 1);
}

TEST_F(Navigation, ChartSetWithoutGrossWeightLeavesTheFocusOnBack) {
  writeDirectory({{"T/O Distance", 0, 15, 0, 0, "XJ100", {"Pressure Altitude", "OAT Celsius"}}});
  toConfiguration();
  form->NavButton_Click(kNextKey);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_EQ(form->st.perf.params.GrossWeightSlot, -1);
  toResults();
  form->performance->airportSelectPage->AirportID->setFocus();
  form->NavButton_Click(kBackKey);
  ASSERT_TRUE(isShown(inputs().Chart4Frame));
  EXPECT_EQ(form->focusWidget(), form->performance->airportSelectPage->AirportID);
}

struct DirectoryCase {
  const char* test;
  const char* file;
  int haveACInfo;
  bool opens;
  // What the key says when it does not open the page, or what Next on the
  // page says when the selection finds no directory (%1 the folder);
  // empty: no word, and Next goes on to the inputs page.
  const char* said;
};

void PrintTo(const DirectoryCase& c, std::ostream* os) { *os << c.test; }

class PerformanceKey : public Navigation, public ::testing::WithParamInterface<DirectoryCase> {};

TEST_P(PerformanceKey, OpensConfigurationOnlyForTheTwoDirectoryNames) {
  const DirectoryCase& c = GetParam();
  AircraftState& ac = form->st.aircraft;
  ac.ACName[1] = "N102XJ";
  ac.ACType[1] = "XJ100";
  ac.ACFlap[1] = "15";
  ac.CurrentAC = 1;
  ac.HaveACInfo = c.haveACInfo;
  writeDirectory({{"T/O Distance", 0, 15}}, c.file);
  messages.shown.clear();
  form->AccessButton11->click();
  EXPECT_EQ(isShown(configuration().Main), c.opens);
  EXPECT_EQ(isShown(form->NewFirstFrame), !c.opens);
  // CLR comes with the page; the main menu left in front keeps its lamp test.
  EXPECT_EQ(form->NavButton[16]->text(), c.opens ? "CLR" : "Test");
  const QStringList said = QString(c.said).isEmpty() ? QStringList{}
                                                     : QStringList{QString(c.said).arg(QDir::toNativeSeparators(dir.path()))};
  if (!c.opens) {
    // The key says why it does nothing, each time it is pressed.
    EXPECT_EQ(messages.texts(), said);
    messages.shown.clear();
    form->AccessButton11->click();
    EXPECT_EQ(messages.texts(), said);
    return;
  }
  EXPECT_EQ(messages.texts(), QStringList{});
  // Without an aircraft list the selection reads the directory named by the
  // aircraft's number, whichever name opened the page.
  form->NavButton_Click(kNextKey);
  EXPECT_EQ(messages.texts(), said);
  EXPECT_EQ(isShown(inputs().Chart4Frame), said.isEmpty());
  EXPECT_EQ(isShown(configuration().Main), !said.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, PerformanceKey,
    ::testing::Values(DirectoryCase{"ByType", "XEVCharts_XJ100.qtz", 1, true, ""},
                      DirectoryCase{"Plain", "XEVCharts.qtz", 0, true,
                                    "No chart for N102XJ: its chart directory \"XEVCharts_1.qtz\" is not in %1; "
                                    "select another aircraft."},
                      DirectoryCase{"ByAircraftNumber", "XEVCharts_1.qtz", 0, false,
                                    "No chart for N102XJ: its chart directory \"XEVCharts_XJ100.qtz\" or "
                                    "\"XEVCharts.qtz\" is not in %1; select another aircraft."}),
    [](const auto& info) { return std::string(info.param.test); });

TEST_F(Navigation, ResultsLayoutRoundsTheColumnsAndAlignsThem) {
  FlexGrid& g = *results().PerformGrid;
  g.resize(6825 / 15, g.height());
  results().ResultsLayout();
  EXPECT_EQ(g.Rows(), 21);
  EXPECT_EQ(g.ColWidth(0), twipsToPixels(3250, 15) * 15);
  EXPECT_EQ(g.ColWidth(1), twipsToPixels(2275, 15) * 15);
  EXPECT_EQ(g.ColWidth(2), twipsToPixels(975, 15) * 15);
  for (int r : {0, 20}) {
    g.setRow(r);
    g.setCol(0);
    EXPECT_EQ(g.CellAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    g.setCol(1);
    EXPECT_EQ(g.CellAlignment(), Qt::AlignRight | Qt::AlignVCenter);
  }
}

}  // namespace
}  // namespace xev
