// The results page: design, layout of the grid, lines and their colours.
#include "performance/inputs/perfresultspage.h"

#include <QHeaderView>

#include "ui/designer.h"
#include "performance/inputs/resultscolumns.h"
#include "platform/twips.h"

namespace xev {

namespace {
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips, the standard page
constexpr int kGridMargin = 60;
constexpr double kGridFontPoints = 9.75;
constexpr VbColor kGridBack = RGB(255, 255, 255);
}  // namespace

PerfResultsPage::PerfResultsPage(Designer& d, ControlCollection& controls, QWidget* window, int left, int top) {
  PerfFrame = d.frame(window, "PerfFrame", designCaption(), left, top, kPageWidth, kPageHeight);
  PerformGrid = new FlexGrid(PerfFrame);
  QFont f = PerformGrid->font();
  f.setFamily("Liberation Sans");
  f.setPointSizeF(kGridFontPoints);
  PerformGrid->setFont(f);
  PerformGrid->setObjectName("PerformGrid");
  PerformGrid->setGeometry(Designer::designRect(kGridMargin, kGridMargin, kPageWidth - 2 * kGridMargin,
                                                kPageHeight - 2 * kGridMargin));
  QPalette p = PerformGrid->palette();
  p.setColor(QPalette::Base, toQColor(kGridBack));
  p.setColor(QPalette::Text, toQColor(kPlainValueColor));
  PerformGrid->setPalette(p);
  PerformGrid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  controls.add(PerformGrid, ControlKind::Grid, "PerformGrid");
  ResultsLayout();
}

void PerfResultsPage::ResultsLayout() {
  FlexGrid& g = *PerformGrid;
  g.setRows(kResultLines);
  g.setCols(kResultColumns);
  g.Clear();
  const ResultColumns widths = resultColumnWidths(pixelsToTwips(g.width(), TwipsPerPixelX()));
  g.setColWidth(0, widths.name);
  g.setColWidth(1, widths.value);
  g.setColWidth(2, widths.unit);
  // Names left, values right, both centred in the line; units keep theirs.
  for (int r = 0; r < g.Rows(); ++r) {
    g.setRow(r);
    g.setCol(0);
    g.setCellAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g.setCol(1);
    g.setCellAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  g.setRow(0);
  g.setCol(0);
  g.viewport()->update();
}

void PerfResultsPage::showLines(const ResultLines& lines) {
  FlexGrid& g = *PerformGrid;
  for (int i = 0; i < kResultLines && i < g.Rows(); ++i) {
    const ResultLine& l = lines[std::size_t(i)];
    g.setTextMatrix(i, 0, l.name);
    g.setTextMatrix(i, 1, l.value);
    g.setTextMatrix(i, 2, l.unit);
    g.item(i, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void PerfResultsPage::HighlightLowest(double weightLimitLb, int rwyLengthFt, bool metric) {
  FlexGrid& g = *PerformGrid;
  if (g.Cols() < kResultColumns) return;
  for (int i = 0; i < g.Rows(); ++i) {
    g.setRow(i);
    g.setCol(1);
    const ResultLine line{g.TextMatrix(i, 0), g.TextMatrix(i, 1), g.TextMatrix(i, 2)};
    g.setCellForeColor(isLimitingLine(line, weightLimitLb, rwyLengthFt, metric) ? kLimitingValueColor
                                                                                : kPlainValueColor);
  }
}

}  // namespace xev
