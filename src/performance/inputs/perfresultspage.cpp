// The results page: design, layout of the grid, lines and their colours.
#include "performance/inputs/perfresultspage.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>

#include "ui/forecolor.h"

#include "ui/designer.h"
#include "performance/inputs/resultscolumns.h"
#include "platform/twips.h"

namespace xev {

namespace {
// The frame's size in twips; the grid is inset by kGridMargin on every side, so it starts at 5430
// by 3735 twips (5550 - 2 × 60, 3855 - 2 × 60).
constexpr int kPageWidth = 5550, kPageHeight = 3855;  // twips, the standard page
constexpr int kGridMargin = 60;
constexpr double kGridFontPoints = 9.75;
constexpr VbColor kGridBack = RGB(255, 255, 255);
// Pixels left between the grid's shortened bottom and the note's top when placeCurrencyNote makes
// room for the note.
constexpr int kNoteGapPixels = 2;
// Pixels a cell's text is given beyond its own width, besides the margins
// the style draws it within: a text measured to the pixel is not cut by
// rounding.
constexpr int kCellTextSlack = 4;

// Runs `shown` whenever the frame is shown.
class ShowWatch : public QObject {
 public:
  // The watcher is a child of the frame it is installed on, so Qt deletes it with the frame.
  ShowWatch(QObject* parent, std::function<void()> shown) : QObject(parent), shown_(std::move(shown)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) shown_();
    // Returning false lets the Show event reach the frame as usual; the filter only looks at it.
    return false;
  }

 private:
  std::function<void()> shown_;
};

// Lays the columns out again whenever the grid's font (the grid font keys)
// or its size (a layout pass) changes.
class FitColumnsOnChange : public QObject {
 public:
  FitColumnsOnChange(PerfResultsPage* page, QObject* parent) : QObject(parent), page_(page) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // A change of the grid font or a resize by a layout pass both change the width each text
    // needs, so the columns are fitted again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::Resize) page_->fitColumnsToText();
    return false;
  }

 private:
  PerfResultsPage* page_;
};
}  // namespace

PerfResultsPage::PerfResultsPage(Designer& d, ControlAdder controls, QWidget* window, int left, int top) {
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
  // The note starts as a 600-twip strip along the frame's bottom margin, but placeCurrencyNote
  // sizes and places it over the grid's lower part whenever it is shown.
  CurrencyNote = d.label(PerfFrame, "CurrencyNote", -1, "", kGridMargin, kPageHeight - kGridMargin - 600,
                         kPageWidth - 2 * kGridMargin, 600);
  CurrencyNote->setWordWrap(true);
  CurrencyNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CurrencyNote->setAutoFillBackground(true);
  CurrencyNote->hide();
  // Placing the note on every show undoes a layout pass that put the grid back at its full height
  // while the frame was hidden.
  PerfFrame->installEventFilter(new ShowWatch(PerfFrame, [this] { placeCurrencyNote(); }));
  ResultsLayout();
  // Installed last, so the font and geometry set above run no fitting on the still empty grid.
  PerformGrid->installEventFilter(new FitColumnsOnChange(this, PerformGrid));
}

void PerfResultsPage::fitColumnsToText() {
  FlexGrid& g = *PerformGrid;
  if (g.Cols() < kResultColumns) return;
  const QFontMetrics fm(g.font());
  // Per cell, twice the style's focus-frame margin plus one, and the slack; with a margin of 2
  // pixels, a text gets 2 × (2 + 1) + 4 = 10 pixels more than its width.
  const int margin = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + kCellTextSlack;
  const int tpp = TwipsPerPixelX();
  // The widest text plus margin found in each of the three columns, in pixels.
  int widest[kResultColumns] = {0, 0, 0};
  bool anyText = false;
  for (int r = 0; r < g.Rows(); ++r) {
    for (int c = 0; c < kResultColumns; ++c) {
      const QString text = g.TextMatrix(r, c);
      if (text.isEmpty()) continue;
      anyText = true;
      widest[c] = std::max(widest[c], fm.horizontalAdvance(text) + margin);
    }
  }
  // An empty grid keeps the layout it was given.
  if (!anyText) return;
  // The pixel widths are turned into twips, the unit that setColWidth and resultColumnsForText
  // work in.
  const ResultColumns needed{int(pixelsToTwips(widest[0], tpp)), int(pixelsToTwips(widest[1], tpp)),
                             int(pixelsToTwips(widest[2], tpp))};
  const ResultColumns widths = resultColumnsForText(needed, pixelsToTwips(g.width(), tpp));
  g.setColWidth(0, widths.name);
  g.setColWidth(1, widths.value);
  g.setColWidth(2, widths.unit);
}

void PerfResultsPage::showCurrency(const QString& notCurrent, const QString& warning, const QString& info) {
  QString text = notCurrent;
  VbColor colour = kNotCurrentColor;
  if (text.isEmpty()) {
    // Warning and info are joined by a line break only when both are present; with only a warning,
    // the text is that warning, and with neither, it is empty and the note hides.
    text = warning.isEmpty() || info.isEmpty() ? warning + info : warning + QLatin1Char('\n') + info;
    colour = warning.isEmpty() ? kInfoNoteColor : kWarningNoteColor;
  }
  // A warning stands out from the figures' small note.
  QFont font = CurrencyNote->font();
  // Bold only when the amber warning is what shows; the red not-current text and the plain info
  // stay regular.
  font.setBold(notCurrent.isEmpty() && !warning.isEmpty());
  CurrencyNote->setFont(font);
  setForeColor(CurrencyNote, colour);
  // The text is set only when it changed, so an unchanged note is not relaid.
  if (CurrencyNote->text() != text) CurrencyNote->setText(text);
  CurrencyNote->setVisible(!text.isEmpty());
  placeCurrencyNote();
}

// The grid's full height is remembered across calls: gridHeightWithNote_ is the height this method
// last gave the grid, so any other height means a layout pass restored the full one.
void PerfResultsPage::placeCurrencyNote() {
  QRect g = PerformGrid->geometry();
  // A height other than the one given here is the grid's whole height (a
  // layout pass has put it back at its design place since).
  if (g.height() != gridHeightWithNote_) gridFullHeight_ = g.height();
  // With a full height of 200 pixels and a 30-pixel note, the grid becomes 200 - 30 - 2 = 168
  // pixels; a later call sees 168, keeps 200 as the full height and never shrinks twice.
  g.setHeight(gridFullHeight_);
  if (CurrencyNote->isHidden()) {
    gridHeightWithNote_ = -1;
    PerformGrid->setGeometry(g);
    return;
  }
  const int noteHeight = CurrencyNote->heightForWidth(g.width());
  // The note is never less than one line of its font high.
  const int height = std::max(noteHeight, CurrencyNote->fontMetrics().height());
  // QRect::bottom() is top + height - 1, so the note's last pixel row lines up with the full
  // grid's last row.
  CurrencyNote->setGeometry(g.left(), g.bottom() + 1 - height, g.width(), height);
  g.setHeight(std::max(0, gridFullHeight_ - height - kNoteGapPixels));
  gridHeightWithNote_ = g.height();
  PerformGrid->setGeometry(g);
  CurrencyNote->raise();
}

void PerfResultsPage::ResultsLayout() {
  FlexGrid& g = *PerformGrid;
  g.setRows(kResultLines);
  g.setCols(kResultColumns);
  // Every cell is emptied before the widths and alignments are set.
  g.Clear();
  const ResultColumns widths = resultColumnWidths(pixelsToTwips(g.width(), TwipsPerPixelX()));
  g.setColWidth(0, widths.name);
  g.setColWidth(1, widths.value);
  g.setColWidth(2, widths.unit);
  // Names left, values right, both centred in the line; units keep theirs.
  for (int r = 0; r < g.Rows(); ++r) {
    // Alignment applies to the selected cell, so each row's name and value cells are selected in
    // turn; unit cells keep the default.
    g.setRow(r);
    g.setCol(0);
    g.setCellAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g.setCol(1);
    g.setCellAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  // Leaves the current cell at the top left.
  g.setRow(0);
  g.setCol(0);
  g.viewport()->update();
}

void PerfResultsPage::showLines(const ResultLines& lines) {
  FlexGrid& g = *PerformGrid;
  // Bounded by both the computation's line count and the grid's rows, so a grid with fewer rows
  // takes only its first lines.
  for (int i = 0; i < kResultLines && i < g.Rows(); ++i) {
    const ResultLine& l = lines[std::size_t(i)];
    g.setTextMatrix(i, 0, l.name);
    g.setTextMatrix(i, 1, l.value);
    g.setTextMatrix(i, 2, l.unit);
    g.item(i, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  fitColumnsToText();
}

void PerfResultsPage::HighlightLowest(double weightLimitLb, int rwyLengthFt, bool metric) {
  FlexGrid& g = *PerformGrid;
  if (g.Cols() < kResultColumns) return;
  for (int i = 0; i < g.Rows(); ++i) {
    g.setRow(i);
    g.setCol(1);
    // Each line is judged from the texts the grid shows, so the colours follow whatever showLines
    // last put there.
    const ResultLine line{g.TextMatrix(i, 0), g.TextMatrix(i, 1), g.TextMatrix(i, 2)};
    g.setCellForeColor(isLimitingLine(line, weightLimitLb, rwyLengthFt, metric) ? kLimitingValueColor
                                                                                : kPlainValueColor);
  }
}

}  // namespace xev
