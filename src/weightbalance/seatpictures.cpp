// The seat picture table and the grid's column widths.
#include "weightbalance/seatpictures.h"

#include "platform/vbtext.h"

namespace xev {

namespace {
// Picture families of the seats: aft-facing, forward-facing, left-facing,
// right-facing and side-facing divan.
constexpr const char* kFamilies[] = {"A", "F", "L", "R", "S"};
constexpr const char* kOccupants[] = {"male", "female", "child", "empty", "remove"};
constexpr const char* kFittings[] = {"blank", "aisle", "LDiv", "RDiv", "LTable", "RTable", "Stretch_Aft",
                                     "Stretch_Fwd"};
// Room the columns leave for the grid's scroll bar and borders.
constexpr double kGridWidthReserve = 345;
constexpr double kLabelShare = 2, kSeatShare = 8;

const QString kBitmap = QStringLiteral(".bmp");
}  // namespace

std::optional<SeatCellPicture> seatCellPicture(const QString& name) {
  for (const char* fitting : kFittings)
    if (name == QLatin1String(fitting)) return SeatCellPicture{name + kBitmap, false};
  for (const char* family : kFamilies) {
    const QString seat = QLatin1String(family) + QStringLiteral("Seat_");
    if (name == seat + QStringLiteral("other")) return SeatCellPicture{seat + QStringLiteral("empty") + kBitmap, true};
    for (const char* occupant : kOccupants)
      if (name == seat + QLatin1String(occupant)) return SeatCellPicture{name + kBitmap, false};
  }
  return std::nullopt;
}

QStringList seatPictureFiles() {
  QStringList files;
  for (const char* fitting : kFittings) files << QLatin1String(fitting) + kBitmap;
  for (const char* family : kFamilies)
    for (const char* occupant : kOccupants)
      files << QLatin1String(family) + QStringLiteral("Seat_") + QLatin1String(occupant) + kBitmap;
  return files;
}

QString seatWeightText(const QString& occupant) { return occupant + QStringLiteral(" "); }

SeatColumnWidths seatColumnWidths(double w) {
  return {CLng((w - kGridWidthReserve) / kLabelShare), CLng((w - kGridWidthReserve) / kSeatShare)};
}

}  // namespace xev
