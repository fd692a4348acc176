// The grid control of the pages: lines and columns of text cells addressed
// from 0, column widths and line heights in twips, a current cell (Row, Col)
// whose fore and back colours, picture and alignment are set and read as the
// platform's values, and the first line shown (TopRow). No header is drawn:
// the pages write their own captions, and may keep the first lines in view
// as fixed lines (FixedRows) that stay put while the rest scrolls.
#pragma once
#include <QPixmap>
#include <QTableWidget>

#include "platform/colors.h"

namespace xev {

class FlexGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const { return rowCount(); }
  void setRows(int n);
  int Cols() const { return columnCount(); }
  void setCols(int n);

  // The text of a cell; "" for a cell outside the grid.
  QString TextMatrix(int row, int col) const;
  // Writes a cell's text; a cell outside the grid raises the subscript error.
  void setTextMatrix(int row, int col, const QString& text);
  // Empties every cell's text and picture (colours stay).
  void Clear();

  // Column width in twips at the screen's density.
  int ColWidth(int col) const;
  void setColWidth(int col, int twips);

  // The current cell, which the colour calls act on.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void setRow(int row);
  void setCol(int col);

  // Colours of the current cell, read back exactly as they were set; a cell
  // never coloured reads window text (fore) and window (back).
  VbColor CellForeColor() const;
  void setCellForeColor(VbColor c);
  VbColor CellBackColor() const;
  void setCellBackColor(VbColor c);

  // First line in view (below the fixed lines).
  int TopRow() const;
  void setTopRow(int row);

  // Line height in twips at the screen's density.
  int RowHeight(int row) const;
  void setRowHeight(int row, int twips);

  // Lines at the top that stay in view while the others scroll; a click on
  // them selects no cell.
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int n);

  // Which scroll bars the grid offers when its lines or columns overflow.
  enum ScrollBarsSetting { flexScrollNone = 0, flexScrollHorizontal = 1, flexScrollVertical = 2, flexScrollBoth = 3 };
  void setScrollBars(int setting);

  // The current cell's picture (a null pixmap for none) and where its
  // picture and its text sit in the cell.
  QPixmap CellPicture() const;
  void setCellPicture(const QPixmap& picture);
  Qt::Alignment CellPictureAlignment() const;
  void setCellPictureAlignment(Qt::Alignment a);
  Qt::Alignment CellAlignment() const;
  void setCellAlignment(Qt::Alignment a);

 signals:
  // A click on a cell below the fixed lines; Row and Col name it.
  void Click();
  // A character typed while the grid has the focus (8 for backspace).
  void KeyPress(int KeyAscii);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTableWidgetItem* cell(int row, int col);
  void checkCell(int row, int col) const;
  void cellClicked(int row, int col);
  void placeFixedLines();
  int row_ = 0;
  int col_ = 0;
  int fixedRows_ = 0;
  class QTableView* fixedView_ = nullptr;  // shows the fixed lines over the scrolling ones
};

// Colour values a cell reads before one is set (the system's window-text and
// window colours).
inline constexpr VbColor kGridDefaultFore = 0x80000008;
inline constexpr VbColor kGridDefaultBack = 0x80000005;

}  // namespace xev
