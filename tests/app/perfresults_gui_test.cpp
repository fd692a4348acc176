// The results page after a computation of the demo XJ100: the grid's lines
// as the computation wrote them, the limiting value in red and every other
// value black, and the layout of its 21 lines and 3 columns.
#include <QPixmap>
#include <gtest/gtest.h>

#include "ui/designer.h"
#include "performance/inputs/perfresultspage.h"
#include "performance/engine/demotakeoff.h"
#include "platform/qstring_print.h"
#include "platform/twips.h"

using namespace xev;

namespace {

// The page is built in an 800 by 600 window at 15 twips per pixel; TearDown resets that scale so
// no other test inherits it.
class ResultsPage : public ::testing::Test {
 protected:
  void SetUp() override {
    setTwipsPerPixel(15, 15);
    window.resize(800, 600);
    // The designer enters each control it builds into `controls`, which is how the first test
    // finds the grid and frame by name.
    page = std::make_unique<PerfResultsPage>(designer, controls, &window, 0, 0);
  }
  void TearDown() override { setTwipsPerPixel(0, 0); }

  // A takeoff computed and shown as the Next key shows it.
  enginetest::DemoComputation takeoff(bool metric = false) {
    // The steps run in this order: the inputs are built, the computation runs, then ResultsLayout
    // clears the grid before the lines are written and the limiting value is coloured. In metric
    // units the gross weight is typed as "7466".
    enginetest::DemoComputation c = enginetest::demoTakeoff();
    c.in.MetricUnits = metric ? 1 : 0;
    if (metric) c.typed["Gross Weight"] = "7466";
    c.buildInputs();
    c.compute();
    page->ResultsLayout();
    page->showLines(c.lines);
    page->HighlightLowest(c.perf.search.WeightLimit, c.perf.env.RwyLength, metric);
    return c;
  }
  // This reads the colour of column 1 of a line by moving the grid's current cell, so it leaves
  // the cursor on that line.
  VbColor valueColour(int line) {
    page->PerformGrid->setRow(line);
    page->PerformGrid->setCol(1);
    return page->PerformGrid->CellForeColor();
  }

  QWidget window;
  ControlCollection controls;
  Designer designer{controls};
  std::unique_ptr<PerfResultsPage> page;
};

TEST_F(ResultsPage, BuiltAsTheWindowsPerformanceFrameWithItsGrid) {
  ControlEntry* grid = controls.find("PerformGrid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->kind, ControlKind::Grid);
  EXPECT_EQ(grid->widget, page->PerformGrid);
  ControlEntry* frame = controls.find("PerfFrame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->kind, ControlKind::Frame);
  EXPECT_EQ(page->caption(), "Performance");
}

TEST_F(ResultsPage, LayoutIs21LinesOf3ColumnsSharingTheWidth) {
  FlexGrid& g = *page->PerformGrid;
  // "old" is written first to show that ResultsLayout empties every cell.
  g.setTextMatrix(3, 1, "old");
  page->ResultsLayout();
  EXPECT_EQ(g.Rows(), 21);
  EXPECT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.TextMatrix(3, 1), "");
  // The width is in twips, less 325, and is shared 50/35/15 percent; for a 700 px grid, 10500 -
  // 325 = 10175, giving about 5088, 3561 and 1526, within one pixel (15 twips).
  const double width = g.width() * 15.0 - 325;
  EXPECT_NEAR(g.ColWidth(0), width * 0.5, 15);
  EXPECT_NEAR(g.ColWidth(1), width * 0.35, 15);
  EXPECT_NEAR(g.ColWidth(2), width * 0.15, 15);
}

TEST_F(ResultsPage, TakeoffLinesAndTheLimitingValueInRed) {
  const enginetest::DemoComputation c = takeoff();
  FlexGrid& g = *page->PerformGrid;
  for (int i = 0; i < 21; ++i) {
    EXPECT_EQ(g.TextMatrix(i, 0), c.lines[std::size_t(i)].name);
    EXPECT_EQ(g.TextMatrix(i, 1), c.lines[std::size_t(i)].value);
    EXPECT_EQ(g.TextMatrix(i, 2), c.lines[std::size_t(i)].unit);
  }
  const int limiting = c.lineOf("Max Wgt 2nd Seg");
  ASSERT_GE(limiting, 0);
  for (int i = 0; i < 21; ++i) EXPECT_EQ(valueColour(i), i == limiting ? kLimitingValueColor : kPlainValueColor) << i;
  // Besides the grid's own colour, the cell item's brush must be pure red.
  EXPECT_EQ(g.item(limiting, 1)->foreground().color(), QColor(255, 0, 0));

  // A screenshot is saved only when XEV_SCREENSHOT is set, and its value is the path.
  if (qEnvironmentVariableIsSet("XEV_SCREENSHOT")) {
    page->PerfFrame->show();
    window.show();
    page->PerfFrame->grab().save(qEnvironmentVariable("XEV_SCREENSHOT"));
  }
}

TEST_F(ResultsPage, MetricTakeoffShowsKilogramsAndMetres) {
  const enginetest::DemoComputation c = takeoff(true);
  FlexGrid& g = *page->PerformGrid;
  EXPECT_EQ(g.TextMatrix(c.lineOf("Max Wgt 2nd Seg"), 2), "KG");
  EXPECT_EQ(g.TextMatrix(c.lineOf("Accel-Go"), 2), "M");
  EXPECT_EQ(valueColour(c.lineOf("Max Wgt 2nd Seg")), kLimitingValueColor);
}

TEST_F(ResultsPage, ADistanceBeyondTheRunwayTurnsRedAndBackToBlack) {
  enginetest::DemoComputation c = takeoff();
  const int accelGo = c.lineOf("Accel-Go");
  // A 4000 runway is shorter than the Accel-Go distance, so that line turns red; with a runway of
  // 0 it is plain again, so each call recolours from the values it is given.
  page->HighlightLowest(c.perf.search.WeightLimit, 4000, false);
  EXPECT_EQ(valueColour(accelGo), kLimitingValueColor);
  page->HighlightLowest(c.perf.search.WeightLimit, 0, false);
  EXPECT_EQ(valueColour(accelGo), kPlainValueColor);
}

}  // namespace
