// The performance computation run from the main window: the results page
// placed, captioned with the aircraft and filled, its grid one of the
// window's controls (so the layout gives it the grid font), and the
// limiting values painted.
#include <gtest/gtest.h>

#include "app/perfresultspage.h"
#include "performance/engine/demotakeoff.h"
#include "performance/inputs/perfinputspage.h"
#include "platform/qstring_print.h"
#include "shellfixture.h"

using namespace xev;

namespace {

class WindowComputation : public xev::testing::ShellFixture {
 protected:
  // The window on the demo XJ100 with the slots of a landing built.
  void landingBuilt() {
    enginetest::DemoComputation c = enginetest::demoLanding();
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
    form->perfInputsPage->button2assignment();
    for (int i = 0; i < kInputRows; ++i) {
      const InputRowTexts& row = c.entries.rows[std::size_t(i)];
      if (!row.caption.isEmpty()) form->perfInputsPage->TCondition[std::size_t(i)]->setText(row.text);
    }
  }
  FlexGrid& grid() { return *form->perfResultsPage->PerformGrid; }
};

TEST_F(WindowComputation, ResultsPageShownCaptionedAndFilled) {
  layOut();
  landingBuilt();
  form->CalcPerf();
  form->HighlightLowest();
  QFrame* page = form->perfResultsPage->PerfFrame;
  EXPECT_TRUE(isShown(page));
  EXPECT_EQ(form->perfResultsPage->caption(), "N101XJ");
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
  form->CalcPerf();
  grid().setTextMatrix(0, 1, "kept");
  form->CalcPerf();
  EXPECT_EQ(grid().TextMatrix(0, 1), "kept");
  form->st.perf.rows.ResultsValid = 0;
  form->CalcPerf();
  EXPECT_NE(grid().TextMatrix(0, 1), "kept");
}

TEST_F(WindowComputation, GridTakesTheGridFontOffset) {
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
