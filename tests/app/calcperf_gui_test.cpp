// The performance computation run from the main window: the results page
// placed, captioned with the aircraft and filled, its grid one of the
// window's controls (so the layout gives it the grid font), and the
// limiting values painted.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "performance/inputs/perfresultspage.h"
#include "performance/engine/demotakeoff.h"
#include "performance/inputs/perfinputspage.h"
#include "platform/qstring_print.h"
#include "shellfixture.h"

using namespace xev;

namespace {

class WindowComputation : public xev::testing::ShellFixture {
 protected:
  // The window on the demo XJ100 with the slots of a landing built.
  void landingBuilt() { built(enginetest::demoLanding()); }
  void built(enginetest::DemoComputation c) {
    c.buildInputs();
    form->files.folders = c.files.folders;
    form->files.currentAircraftType = [] { return QStringLiteral("XJ100"); };
    form->st.aircraft.ACName[1] = "N101XJ";
    form->st.aircraft.ACType[1] = "XJ100";
    form->st.aircraft.CurrentAC = 1;
    form->st.aircraft.HaveACInfo = 1;
    form->st.perf = c.perf;
    // The inputs page as Next on the configuration page leaves it, with the
    // crew's entries typed into its boxes.
    form->st.perf.params.ParamIdx = 0;
    form->performance->perfInputsPage->button2assignment();
    for (int i = 0; i < kInputRows; ++i) {
      const InputRowTexts& row = c.entries.rows[std::size_t(i)];
      if (!row.caption.isEmpty()) form->performance->perfInputsPage->TCondition[std::size_t(i)]->setText(row.text);
    }
  }
  FlexGrid& grid() { return *form->performance->perfResultsPage->PerformGrid; }
};

TEST_F(WindowComputation, ResultsPageShownCaptionedAndFilled) {
  layOut();
  landingBuilt();
  form->performance->CalcPerf();
  form->performance->HighlightLowest();
  QFrame* page = form->performance->perfResultsPage->PerfFrame;
  EXPECT_TRUE(isShown(page));
  EXPECT_EQ(form->performance->perfResultsPage->caption(), "N101XJ");
  EXPECT_EQ(grid().TextMatrix(0, 0), "Landing Distance");
  EXPECT_EQ(grid().TextMatrix(0, 2), "FT");
  EXPECT_GT(Val(grid().TextMatrix(0, 1)), 2000);
  EXPECT_EQ(grid().TextMatrix(1, 0), "Vref");
  EXPECT_EQ(form->st.perf.rows.ResultsValid, 1);
  EXPECT_EQ(form->st.shell.NavCodeString, "A1B1B3B6");  // not a takeoff: no departure key
  if (qEnvironmentVariableIsSet("XEV_SCREENSHOT_WINDOW")) form->grab().save(qEnvironmentVariable("XEV_SCREENSHOT_WINDOW"));
  form->Framesoff();
  EXPECT_FALSE(isShown(page));
}

TEST_F(WindowComputation, CurrentResultsAreShownNotRecomputed) {
  layOut();
  landingBuilt();
  form->performance->CalcPerf();
  grid().setTextMatrix(0, 1, "kept");
  form->performance->CalcPerf();
  EXPECT_EQ(grid().TextMatrix(0, 1), "kept");
  form->st.perf.rows.ResultsValid = 0;
  form->performance->CalcPerf();
  EXPECT_NE(grid().TextMatrix(0, 1), "kept");
}

// The labels of the input page are never emptied and a box is emptied only
// when its slot is named again, so a row the current chart set leaves
// unnamed still holds an earlier chart set's name and entry. The computation
// must not read it: a landing weight left over from a landing would cap the
// takeoff's weights to it, a ratio would limit its V1.
struct StaleRow {
  const char* name;
  const char* caption;
  const char* text;
};
void PrintTo(const StaleRow& r, std::ostream* os) { *os << r.caption << " " << r.text; }

class EarlierChartSet : public WindowComputation, public ::testing::WithParamInterface<StaleRow> {};

TEST_P(EarlierChartSet, RowsItNamedAloneSetNothingInTheTakeoff) {
  layOut();
  built(enginetest::demoTakeoff());
  form->performance->CalcPerf();
  std::vector<QString> alone;
  for (int r = 0; r < kResultLines; ++r) alone.push_back(grid().TextMatrix(r, 1));
  const Single limitAlone = form->st.perf.search.WeightLimit;
  const Single ratioAlone = form->st.perf.kept.V1VrRatio;

  // The page as an earlier chart set left it: a row the takeoff does not
  // name, named and typed into.
  constexpr int row = 5;
  ASSERT_TRUE(form->st.perf.params.ParamName[row].isEmpty());
  form->st.perf.params.ParamName[row] = GetParam().caption;
  form->st.perf.params.ParamIdx = 0;
  form->performance->perfInputsPage->button2assignment();
  form->performance->perfInputsPage->TCondition[row]->setText(GetParam().text);

  built(enginetest::demoTakeoff());
  ASSERT_EQ(form->performance->perfInputsPage->LCondition[row]->text(), GetParam().caption);
  ASSERT_EQ(form->performance->perfInputsPage->TCondition[row]->text(), GetParam().text);
  form->performance->CalcPerf();
  EXPECT_EQ(form->st.perf.search.WeightLimit, limitAlone);
  EXPECT_EQ(form->st.perf.kept.V1VrRatio, ratioAlone);
  EXPECT_TRUE(form->st.perf.params.CondValue[row].isEmpty());
  for (int r = 0; r < kResultLines; ++r)
    EXPECT_EQ(grid().TextMatrix(r, 1), alone[std::size_t(r)]) << grid().TextMatrix(r, 0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(StaleRows, EarlierChartSet,
                         ::testing::Values(StaleRow{"LandingWeight", "Landing Weight", "9000"},
                                           StaleRow{"V1VrRatio", "V1VrRatio", "0.9"},
                                           StaleRow{"GrossWeight", "Gross Weight", "12000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowComputation, GridTakesTheGridFontOffset) {
  ASSERT_NE(form->performance->perfResultsPage->PerformGrid, nullptr);
  ControlEntry* e = form->controls.find("PerformGrid");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->kind, ControlKind::Grid);
  form->st.layout.GridFontAdjust = 0;
  layOut();
  const double plain = grid().font().pointSizeF();
  form->st.layout.GridFontAdjust = 3;
  form->Adjust_Screen_To_Resolution(form->st.layout.FitFactorX, form->st.layout.FitFactorY);
  EXPECT_GT(grid().font().pointSizeF(), plain);
}

}  // namespace
