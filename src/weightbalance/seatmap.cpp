// Picture names, loading into and clearing of the seat map, and the
// assignment file's text.
#include "weightbalance/seatmap.h"

#include "datafiles/recordwriter.h"
#include "platform/vbtext.h"

namespace xev {

namespace {
const QString kBlank = QStringLiteral("blank");

template <typename F>
void forEachCell(F&& f) {
  for (int c = 0; c < kSeatColumns; ++c)
    for (int r = 0; r < kSeatRows; ++r) f(c, r);
}
}  // namespace

double occupantWeight(const QString& occupant) {
  double w = 0;
  if (resumeNext([&] { w = Val(occupant); }) != 0) return 0;
  return w;
}

QString layoutPictureName(const QString& code) {
  if (code == QLatin1String("aisle")) return code;
  if (code == QLatin1String("LD") || code == QLatin1String("RD")) return code + QStringLiteral("iv");
  if (code == QLatin1String("LT") || code == QLatin1String("RT")) return code + QStringLiteral("able");
  if (code == QLatin1String("SA")) return QStringLiteral("Stretch_Aft");
  if (code == QLatin1String("SF")) return QStringLiteral("Stretch_Fwd");
  if (code.size() == 1) return code + QStringLiteral("Seat");
  return kBlank;
}

QString occupantSuffix(const QString& occupant) {
  if (occupant == QLatin1String("M")) return QStringLiteral("_male");
  if (occupant == QLatin1String("F")) return QStringLiteral("_female");
  if (occupant == QLatin1String("C")) return QStringLiteral("_child");
  if (occupantWeight(occupant) > 0) return QStringLiteral("_other");
  if (occupant.isEmpty()) return QStringLiteral("_empty");
  if (occupant == QLatin1String("X")) return QStringLiteral("_remove");
  return {};
}

bool isSeatPicture(const QString& pictureName) { return Mid(pictureName, 2, 4) == QLatin1String("Seat"); }

QString seatPictureName(const QString& layoutCode, const QString& occupant) {
  const QString name = layoutPictureName(layoutCode);
  return isSeatPicture(name) ? name + occupantSuffix(occupant) : name;
}

void applyLayout(SeatMap& map, const std::vector<SeatRowRecord>& records) {
  for (const SeatRowRecord& rec : records) {
    map.SeatRowLabel.at(std::size_t(rec.row)) = rec.label;
    for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c)
      map.SeatCode(c, rec.row) = rec.cells[std::size_t(c - 1)];
  }
  if (!records.empty()) map.SeatRowCount = records.back().row;
}

void applyAssignments(SeatMap& map, const std::vector<SeatRowRecord>& records) {
  for (const SeatRowRecord& rec : records)
    for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c)
      map.SeatAssign(c, rec.row) = rec.cells[std::size_t(c - 1)];
}

void rebuildPictures(SeatMap& map) {
  for (int r = 0; r <= map.SeatRowCount && r < kSeatRows; ++r)
    for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c)
      map.SeatPicture(c, r) = seatPictureName(map.SeatCode(c, r), map.SeatAssign(c, r));
}

void blankPictures(SeatMap& map) {
  forEachCell([&](int c, int r) { map.SeatPicture(c, r) = kBlank; });
}

void clearForAircraftChange(SeatMap& map) {
  map.SeatRowLabel.fill(QString());
  forEachCell([&](int c, int r) {
    map.SeatCode(c, r).clear();
    map.SeatAssign(c, r).clear();
    map.SeatPicture(c, r) = kBlank;
  });
  map.LayoutLoaded = false;
}

void clearAssignments(SeatMap& map) {
  for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c)
    for (int r = 0; r < kSeatRows; ++r) map.SeatAssign(c, r).clear();
}

QString seatAssignmentFileText(const SeatMap& map) {
  RecordWriter w;
  for (int r = 0; r <= map.SeatRowCount && r < kSeatRows; ++r) {
    w.begin().text(CStr(r)).text(map.SeatRowLabel[std::size_t(r)]);
    for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c) w.text(map.SeatAssign(c, r));
    w.end();
  }
  return w.contents();
}

}  // namespace xev
