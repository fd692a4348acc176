// The cabin seat map of an aircraft: rows 0..25, cabin columns 1..4. Each
// cell has a layout code (what the cell is: seat of a picture family, aisle,
// table, divider, stretcher), an occupant code (who sits there) and the
// picture name derived from both, which the drawing and the passenger sums
// read.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "platform/vberror.h"

namespace xev {

inline constexpr int kSeatRows = 26;       // rows 0..25
inline constexpr int kSeatColumns = 6;     // columns 0..5; cabin columns 1..4 used
inline constexpr int kFirstCabinColumn = 1;
inline constexpr int kLastCabinColumn = 4;
inline constexpr int kCabinColumns = 4;

// A text per cell, addressed (column, row) as the seat map is; a cell
// outside the map is the subscript error.
class CabinGrid {
 public:
  QString& operator()(int c, int r) { return cells_[index(c, r)]; }
  const QString& operator()(int c, int r) const { return cells_[index(c, r)]; }

 private:
  static std::size_t index(int c, int r) {
    if (c < 0 || c >= kSeatColumns || r < 0 || r >= kSeatRows)
      throw VbError(kErrSubscript, QStringLiteral("Subscript out of range"));
    return std::size_t(c * kSeatRows + r);
  }
  std::array<QString, kSeatColumns * kSeatRows> cells_;
};

struct SeatMap {
  std::array<QString, kSeatRows> SeatRowLabel;
  CabinGrid SeatCode;     // layout codes: SeatCode(1..4, r) are SeatCode1..SeatCode4 of row r
  CabinGrid SeatAssign;   // occupant codes: "M", "F", "C", a weight as typed, "", "X"
  CabinGrid SeatPicture;  // picture names
  int SeatRowCount = 0;   // rows 0..SeatRowCount are shown
  // False while the layout of the current aircraft could not be read: the
  // map then shows nothing and its assignments are not saved over.
  bool LayoutLoaded = false;
};

// The weight an occupant code gives a passenger of entered weight: its
// leading number (point as the decimal separator), 0 for a code that is no
// number or too large for any variable.
double occupantWeight(const QString& occupant);

// Picture name of a layout code: "aisle", "LDiv"/"RDiv", "LTable"/"RTable",
// "Stretch_Aft"/"Stretch_Fwd", a single character c gives c & "Seat", anything
// else "blank". Codes compare exactly.
QString layoutPictureName(const QString& code);
// The suffix an occupant code adds to a seat: "_male", "_female", "_child",
// "_other" (a weight above 0), "_empty" (""), "_remove" ("X"); none otherwise.
QString occupantSuffix(const QString& occupant);
// The cell's picture name: the layout's name, and for a seat (characters
// 2 to 5 "Seat") its occupant's suffix.
QString seatPictureName(const QString& layoutCode, const QString& occupant);
bool isSeatPicture(const QString& pictureName);

// One record of the layout or assignment file: row, label, four cell codes.
struct SeatRowRecord {
  int row = 0;
  QString label;
  std::array<QString, kCabinColumns> cells;
};

// Layout records into the map: labels and codes of the rows named (other
// rows keep theirs); the last record's row becomes SeatRowCount.
void applyLayout(SeatMap& map, const std::vector<SeatRowRecord>& records);
// Occupant codes of the rows named.
void applyAssignments(SeatMap& map, const std::vector<SeatRowRecord>& records);
// Picture names of rows 0..SeatRowCount from the codes and occupants.
void rebuildPictures(SeatMap& map);
// Every cell "blank": what is shown, and counted, while no layout is read.
void blankPictures(SeatMap& map);

// A change of aircraft: every row's label, codes and occupants emptied and
// every picture "blank", so nothing of the previous cabin stays aboard.
void clearForAircraftChange(SeatMap& map);
// The CLR key: the occupants of every seat emptied.
void clearAssignments(SeatMap& map);

// The assignment file's text: one record per row 0..SeatRowCount, every row
// of the layout whether or not it has a label.
QString seatAssignmentFileText(const SeatMap& map);

}  // namespace xev
