// The results page (frame "PerfFrame", caption "Performance"): the grid
// PerformGrid of 21 lines (row name, value, unit) that the performance
// computation fills, its layout, and the red of the values that limit the
// flight. Values arrive as texts; the page computes nothing.
#pragma once
#include <QFrame>
#include <QLabel>

#include "ui/controls.h"
#include "performance/engine/resultlines.h"
#include "platform/flexgrid.h"

namespace xev {

class Designer;

class PerfResultsPage {
 public:
  // Builds the frame and its grid at their design places on `window`,
  // adding both to the window's control collection (the grid as a Grid, so
  // the layout pass gives it the grid font size).
  PerfResultsPage(Designer& d, ControlAdder controls, QWidget* window, int left, int top);

  QFrame* PerfFrame = nullptr;
  FlexGrid* PerformGrid = nullptr;
  // Under the grid: why the results are no longer current (in red), or
  // which landing weight they were computed with; hidden when neither.
  QLabel* CurrencyNote = nullptr;

  // 21 lines, 3 columns (0.5, 0.35 and 0.15 of the grid width less 325
  // twips; names aligned left, values right), every cell emptied.
  void ResultsLayout();
  // Grid line i takes line i of the computation; the columns then follow
  // its texts.
  void showLines(const ResultLines& lines);
  // Columns as wide as their widest texts in the grid's font: figures,
  // units and the weight limit a row name carries stay whole; the name
  // column takes the rest of the width. Run again whenever the grid's font
  // or size changes.
  void fitColumnsToText();
  // Value cells of limiting lines red, every other value cell black.
  void HighlightLowest(double weightLimitLb, int rwyLengthFt, bool metric);

  // The note under the grid: `notCurrent` (red) when the results no longer
  // answer for the aircraft, its loading or the inputs; else `warning`
  // (bold, amber) above `info`, or `info` alone in plain black; the grid
  // gives up the room the note takes, and takes it back without one.
  void showCurrency(const QString& notCurrent, const QString& warning, const QString& info);
  QString currencyText() const { return CurrencyNote->isHidden() ? QString() : CurrencyNote->text(); }

  static QString designCaption() { return QStringLiteral("Performance"); }
  void setCaption(const QString& caption) { PerfFrame->setAccessibleName(caption); }
  QString caption() const { return PerfFrame->accessibleName(); }

 private:
  // Places the note and the grid for the note's text (the page shown again
  // after a layout pass put the grid back at its whole height).
  void placeCurrencyNote();
  int gridHeightWithNote_ = -1;  // the grid's height while the note takes room; -1 when it takes none
  int gridFullHeight_ = 0;
};

// The colours of the note under the grid.
inline constexpr VbColor kNotCurrentColor = RGB(192, 0, 0);
inline constexpr VbColor kWarningNoteColor = RGB(176, 88, 0);
inline constexpr VbColor kInfoNoteColor = RGB(0, 0, 0);

// The colours HighlightLowest paints.
inline constexpr VbColor kLimitingValueColor = RGB(255, 0, 0);
inline constexpr VbColor kPlainValueColor = RGB(0, 0, 0);

}  // namespace xev
