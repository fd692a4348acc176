// The column widths of the results grid (result name, value, unit), in
// twips, from the grid's width less the room of its scroll bar and borders.
#pragma once

namespace xev {

// Room the column widths leave for the grid's scroll bar and borders.
inline constexpr int kResultGridReserve = 325;  // twips

struct ResultColumns {
  int name = 0;
  int value = 0;
  int unit = 0;
};

// Half, 35 % and 15 % of the usable width, each rounded to the nearest
// twip (halves to the even neighbour).
ResultColumns resultColumnWidths(double gridWidthTwips);

// Columns that follow the text the grid holds: `needed` is the width each
// column's widest text takes (name, value, unit). The value and the unit
// get their widths whole, so that no figure or unit is ever cut; the name
// takes the rest of the usable width (its widest text, and any room left
// over), cut only when the whole grid cannot hold the three.
ResultColumns resultColumnsForText(const ResultColumns& needed, double gridWidthTwips);

}  // namespace xev
