// What the seat map grid shows in a cell: the bitmap of its picture name
// (from the bitmap folder of the data folder) and, for a passenger of entered
// weight, that weight as text over the family's empty-seat picture; and the
// grid's column widths in twips.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace xev {

inline constexpr int kSeatRowHeightTwips = 600;
inline constexpr const char* kSeatPictureFolder = "bmp";

struct SeatCellPicture {
  QString file;       // "ASeat_male.bmp"
  bool weightText;    // the cell also shows the occupant's weight
};

// The picture of a cell by its picture name (exact comparison); no value for
// a name with no picture ("ASeat", a seat of family "B", an empty name).
std::optional<SeatCellPicture> seatCellPicture(const QString& pictureName);

// The 33 picture files of the seat map, in a fixed order.
QStringList seatPictureFiles();

// The text of a cell of entered weight: the weight as typed, then a blank.
QString seatWeightText(const QString& occupant);

struct SeatColumnWidths {
  long label;  // column 0
  long seat;   // each of columns 1..4
};
// Widths from the grid's width W: (W - 345) / 2 and (W - 345) / 8, each
// rounded to the nearest twip (halves to even).
SeatColumnWidths seatColumnWidths(double gridWidthTwips);

}  // namespace xev
