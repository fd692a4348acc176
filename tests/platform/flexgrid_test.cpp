// The grid control: texts by cell, column widths in twips, colours of the
// current cell read back as set, and cells outside the grid refused.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "platform/vberror.h"
#include "qstring_print.h"

using namespace xev;

namespace {

class FlexGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setTwipsPerPixel(15, 15);
    grid.setRows(21);
    grid.setCols(3);
  }
  void TearDown() override { setTwipsPerPixel(0, 0); }
  FlexGrid grid;
};

TEST_F(FlexGridTest, TextsByCellAndClear) {
  grid.setTextMatrix(20, 2, "FT");
  grid.setTextMatrix(0, 0, "T/O Distance");
  EXPECT_EQ(grid.TextMatrix(20, 2), "FT");
  EXPECT_EQ(grid.TextMatrix(0, 0), "T/O Distance");
  EXPECT_EQ(grid.TextMatrix(5, 1), "");
  EXPECT_EQ(grid.TextMatrix(99, 1), "");  // reading outside gives nothing
  grid.Clear();
  EXPECT_EQ(grid.TextMatrix(20, 2), "");
  EXPECT_EQ(grid.Rows(), 21);
}

TEST_F(FlexGridTest, CellsOutsideTheGridAreRefused) {
  for (auto [r, c] : {std::pair{21, 0}, std::pair{0, 3}, std::pair{-1, 0}}) {
    try {
      grid.setTextMatrix(r, c, "x");
      ADD_FAILURE() << r << "," << c;
    } catch (const VbError& e) {
      EXPECT_EQ(e.code(), kErrSubscript);
    }
  }
  EXPECT_THROW(grid.setRow(21), VbError);
  EXPECT_THROW(grid.setColWidth(3, 100), VbError);
}

TEST_F(FlexGridTest, ColumnWidthsInTwips) {
  grid.setColWidth(0, 3000);
  grid.setColWidth(1, 1500);
  EXPECT_EQ(grid.ColWidth(0), 3000);
  EXPECT_EQ(grid.columnWidth(0), 200);
  EXPECT_EQ(grid.ColWidth(1), 1500);
}

TEST_F(FlexGridTest, ColoursOfTheCurrentCellReadBackExactly) {
  grid.setRow(4);
  grid.setCol(1);
  EXPECT_EQ(grid.CellForeColor(), kGridDefaultFore);
  grid.setCellForeColor(RGB(255, 0, 0));
  grid.setCellBackColor(0xFFFF);
  EXPECT_EQ(grid.CellForeColor(), RGB(255, 0, 0));
  EXPECT_EQ(grid.CellBackColor(), 0xFFFFu);
  EXPECT_EQ(grid.item(4, 1)->foreground().color(), QColor(255, 0, 0));
  grid.setRow(5);
  EXPECT_EQ(grid.CellForeColor(), kGridDefaultFore);  // another cell keeps its own
  grid.setRow(4);
  grid.setCellForeColor(RGB(0, 0, 0));
  EXPECT_EQ(grid.CellForeColor(), 0u);
}

TEST_F(FlexGridTest, TopRowScrollsAndFewerRowsKeepTheCurrentCellInside) {
  grid.resize(300, 100);
  grid.setTopRow(3);
  EXPECT_EQ(grid.TopRow(), 3);
  grid.setRow(20);
  grid.setRows(10);
  EXPECT_EQ(grid.Row(), 0);
}

TEST_F(FlexGridTest, LineHeightsInTwips) {
  grid.setRowHeight(3, 600);
  EXPECT_EQ(grid.RowHeight(3), 600);
  EXPECT_EQ(grid.rowHeight(3), 40);
  grid.setRowHeight(4, 90);  // below the table's usual minimum
  EXPECT_EQ(grid.RowHeight(4), 90);
  EXPECT_THROW(grid.setRowHeight(21, 100), VbError);
}

TEST_F(FlexGridTest, PicturesAndAlignmentOfTheCurrentCell) {
  QPixmap tick(16, 16);
  tick.fill(Qt::black);
  grid.setRow(2);
  grid.setCol(1);
  EXPECT_TRUE(grid.CellPicture().isNull());
  grid.setCellPicture(tick);
  grid.setCellPictureAlignment(Qt::AlignCenter);
  grid.setCellAlignment(Qt::AlignCenter);
  EXPECT_EQ(grid.CellPicture().cacheKey(), tick.cacheKey());
  EXPECT_EQ(grid.CellPictureAlignment(), Qt::AlignCenter);
  EXPECT_EQ(grid.CellAlignment(), Qt::AlignCenter);
  grid.setRow(3);
  EXPECT_TRUE(grid.CellPicture().isNull());
  grid.setTextMatrix(2, 1, "x");
  grid.Clear();  // text and pictures go
  grid.setRow(2);
  EXPECT_TRUE(grid.CellPicture().isNull());
  EXPECT_EQ(grid.TextMatrix(2, 1), "");
}

// A fixed first line stays in view while the others scroll under it, takes
// no clicks, and keeps its height when lines are added.
TEST_F(FlexGridTest, AFixedLineStaysInViewAndTakesNoClicks) {
  grid.resize(300, 200);
  grid.show();
  for (int r = 0; r < grid.Rows(); ++r) grid.setRowHeight(r, 450);  // 30 pixels
  grid.setFixedRows(1);
  grid.setTextMatrix(0, 0, "Heading");
  grid.setTextMatrix(1, 0, "First");
  QTest::qWait(0);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.TopRow(), 1);
  const QRect first = grid.visualRect(grid.model()->index(1, 0));
  EXPECT_EQ(first.top(), 0);  // the first scrolling line starts under the fixed one
  EXPECT_GE(grid.viewport()->y(), 30 - 1);
  grid.setTopRow(5);
  EXPECT_EQ(grid.TopRow(), 5);
  EXPECT_EQ(grid.visualRect(grid.model()->index(5, 0)).top(), 0);
  EXPECT_THROW(grid.setTopRow(0), VbError);

  int clicks = 0;
  QObject::connect(&grid, &FlexGrid::Click, [&] { ++clicks; });
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(6, 1)).center());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(grid.Row(), 6);
  EXPECT_EQ(grid.Col(), 1);
  QWidget* fixed = grid.childAt(grid.viewport()->x() + 5, 5);  // over the fixed line
  ASSERT_NE(fixed, nullptr);
  QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(grid.Row(), 6);

  grid.setRows(30);
  EXPECT_EQ(grid.RowHeight(0), 450);
  EXPECT_FALSE(grid.isRowHidden(29));
}

TEST_F(FlexGridTest, TypedCharactersAreAnnounced) {
  std::vector<int> keys;
  QObject::connect(&grid, &FlexGrid::KeyPress, [&](int k) { keys.push_back(k); });
  QTest::keyClicks(&grid, "1a");
  QTest::keyClick(&grid, Qt::Key_Backspace);
  EXPECT_EQ(keys, (std::vector<int>{'1', 'a', 8}));
}

}  // namespace
