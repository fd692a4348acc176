// Seat arms and passenger sums.
#include "weightbalance/paxsums.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "platform/typednumber.h"
#include "platform/vberror.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/stationentry.h"

namespace xev {

namespace {

// Family letter and "Seat_" come before the kind in a seat's picture name.
constexpr int kKindStart = 7;

// Builds the one damage sentence shared by readValues and seatWithoutArm; CalculatePaxMnt adds "
// No passenger is counted." after it, so the note reads, for example, "The seat file F is damaged:
// it holds no row. No passenger is counted."
QString seatFileDamage(const QString& fileName, const QString& why) {
  return QStringLiteral("The seat file ") + fileName + QStringLiteral(" is damaged: ") + why + QStringLiteral(".");
}

// Names a cell the way the crew counts it: cellName(4, 2) gives "row 4, cabin column 2", with
// cabin columns counted from 1.
QString cellName(int row, int column) {
  return QStringLiteral("row ") + Format(row, u"0") + QStringLiteral(", cabin column ") + Format(column, u"0");
}

// Reads the values of a seat file (a decimal comma read as a point; an empty
// cell is no value). A file that does not read whole, holds no row, or has a
// cell that is no number is damaged: `damage` then says where, and false.
bool readValues(DataFiles& files, const QString& fileName, SeatColumnValues& into, QString& damage) {
  const int channel = files.FileNumber(QStringLiteral("XEVSA"));
  const SeatFileRead read = readSeatFile(files, fileName, channel);
  const auto damaged = [&](const QString& why) {
    damage = seatFileDamage(fileName, why);
    return false;
  };
  // Only the first trouble is reported, checked in this order: a bad row number, then a cut row,
  // then an empty file.
  if (read.badRow) return damaged(QStringLiteral("a row \"") + quotedEntry(*read.badRow) + QStringLiteral("\" is not 0 to 25"));
  if (read.cutShort) return damaged(QStringLiteral("a row is cut short"));
  if (read.records.empty()) return damaged(QStringLiteral("it holds no row"));
  for (const SeatRowRecord& rec : read.records) {
    // A file cell at index c is cabin column c + 1, which is why the message adds 1 and
    // seatWithoutArm reads SeatArm[c - 1].
    for (int c = 0; c < kCabinColumns; ++c) {
      const QString& cell = rec.cells[std::size_t(c)];
      Single v = 0;
      // Two checks in turn: a value that FieldSingle cannot turn into a Single raises, and
      // resumeNext reports it as nonzero; a cell that converts but is not a typed number is caught
      // next.
      if (resumeNext([&] { v = FieldSingle(cell, true); }) != 0)
        return damaged(cellName(rec.row, c + 1) + QStringLiteral(" holds \"") + quotedEntry(cell) +
                       QStringLiteral("\", a number no value can hold"));
      if (!cell.trimmed().isEmpty() && !typedNumber(cell, DecimalMark::PointOrComma))
        return damaged(cellName(rec.row, c + 1) + QStringLiteral(" holds \"") + quotedEntry(cell) +
                       QStringLiteral("\", no number"));
      into[std::size_t(c)][std::size_t(rec.row)] = v;
    }
  }
  return true;
}

// A single-precision sum rounded after the addition.
void add(Single& sum, double value) { sum = Sng(double(sum) + value); }

}  // namespace

// Reads the kind from position 7 on, past the family letter and "Seat_", so "xSeat_female2" is
// Female. Male, female, child and other match as prefixes, but "remove" must be the whole rest.
PaxKind paxKindOf(const QString& p) {
  const QString rest = Mid(p, kKindStart);
  if (Left(rest, 4) == QLatin1String("male")) return PaxKind::Male;
  if (Left(rest, 6) == QLatin1String("female")) return PaxKind::Female;
  if (Left(rest, 5) == QLatin1String("child")) return PaxKind::Child;
  if (Left(rest, 5) == QLatin1String("other")) return PaxKind::Other;
  if (rest == QLatin1String("remove")) return PaxKind::Removed;
  return PaxKind::None;
}

SeatArmsRead loadSeatArms(DataFiles& files, const AircraftSeatFiles& ac, SeatArms& arms) {
  arms = SeatArms{};
  SeatArmsRead out;
  const auto armName = seatArmFileName(ac.acName, ac.currentAC, ac.haveACInfo);
  // Without an arm file, armFile stays false and every array stays zeroed, so the caller counts
  // nobody.
  if (!armName || !FileExists(joinPath(files.folderFor(*armName, 0), *armName))) return out;
  out.armFile = true;
  // Nothing of a damaged file counts, nor of the files read with it.
  const auto damaged = [&] {
    arms = SeatArms{};
    return out;
  };
  if (!readValues(files, *armName, arms.SeatArm, out.damage)) return damaged();

  const auto removableArms = removableSeatArmFileName(ac.acName);
  const auto removableWeights = removableSeatWeightFileName(ac.acName);
  // Removable seats are optional: with no removable-arm file, the seat arms alone are returned and
  // removableSeats stays false.
  if (!removableArms || !FileExists(joinPath(files.folders.ACFolder, *removableArms))) return out;
  if (!readValues(files, *removableArms, arms.RemovableSeatArm, out.damage)) return damaged();
  out.removableSeats = true;
  // A missing weight file is not damage; RemovableSeatWgt stays zero, so a seat taken out weighs 0
  // lb.
  if (!FileExists(joinPath(files.folders.ACFolder, *removableWeights))) {
    out.missingRemovableWeightFile = *removableWeights;
    return out;
  }
  if (!readValues(files, *removableWeights, arms.RemovableSeatWgt, out.damage)) return damaged();
  return out;
}

std::optional<QString> seatWithoutArm(const SeatMap& map, const SeatArms& arms, const QString& armFileName) {
  if (!map.LayoutLoaded) return std::nullopt;
  // The clamp keeps r inside the arm arrays even when the layout claims more rows than they hold.
  const int lastRow = std::min(map.SeatRowCount, kSeatRows - 1);
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c) {
      if (!isSeatPicture(map.SeatPicture(c, r))) continue;
      const Single arm = arms.SeatArm[std::size_t(c - 1)][std::size_t(r)];
      // Only the first seat without a usable arm is reported, scanning row by row; an arm of
      // exactly 0 reads as "no arm".
      if (kStationArmRange.holds(arm)) continue;
      const QString why = arm == 0 ? QStringLiteral("the seat in ") + cellName(r, c) + QStringLiteral(" has no arm")
                                   : QStringLiteral("the seat in ") + cellName(r, c) + QStringLiteral(" has an arm of ") +
                                         CStr(arm) + QStringLiteral(" in, outside 1 to 3000");
      return seatFileDamage(armFileName, why);
    }
  }
  return std::nullopt;
}

PaxSums sumPassengers(const SeatMap& map, const SeatArms& arms, const SeasonWeights& season) {
  PaxSums s;
  for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c) {
    const auto col = std::size_t(c - 1);
    for (int r = 0; r < kSeatRows; ++r) {
      const QString& p = map.SeatPicture(c, r);
      // Aisles, blanks and empty cells are skipped, and their SeatMoment slot is left as it was.
      if (p.isEmpty() || p == QLatin1String("aisle") || p == QLatin1String("blank")) continue;
      const Single arm = arms.SeatArm[col][std::size_t(r)];
      Single& moment = s.SeatMoment[std::size_t(c)][std::size_t(r)];
      moment = 0;
      const PaxKind kind = paxKindOf(p);
      switch (kind) {
        case PaxKind::Male:
        case PaxKind::Female:
        case PaxKind::Child: {
          const Single standard = kind == PaxKind::Male     ? season.StdMaleWgt
                             : kind == PaxKind::Female ? season.StdFemaleWgt
                                                       : season.StdChildWgt;
          // The product is taken in double and rounded once to Single: an arm of 200 in times a
          // standard weight of 190 lb gives a moment of 38000.
          moment = Sng(double(arm) * double(standard));
          add(s.PaxWeight, standard);
          s.StdWeightPaxFlag = 1;
          ++s.PaxCount;
          break;
        }
        case PaxKind::Other: {
          // A passenger of entered weight uses the weight typed for the seat, not a season weight.
          const double w = occupantWeight(map.SeatAssign(c, r));
          moment = Sng(double(arm) * w);
          add(s.PaxWeight, w);
          ++s.PaxCount;
          break;
        }
        // A seat taken out is no passenger: its moment and weight go to the removed-seat sums, and
        // its seat moment stays 0.
        case PaxKind::Removed: {
          const Single ra = arms.RemovableSeatArm[col][std::size_t(r)];
          const Single rw = arms.RemovableSeatWgt[col][std::size_t(r)];
          add(s.RemovedSeatMoment, Sng(double(ra) * double(rw)));
          add(s.RemovedSeatWeight, rw);
          break;
        }
        case PaxKind::None:
          break;
      }
      // Every counted cell adds its seat moment, which is 0 for removed seats and unknown kinds.
      add(s.PaxMoment, moment);
    }
  }
  return s;
}

QString paxCountCaption(int paxCount) { return QStringLiteral("+  Pax Cnt = ") + Format(paxCount, u"0"); }

QString paxCountTooltip(int paxCount) {
  return QStringLiteral("Total pax count") + QStringLiteral(" = ") + Format(paxCount, u"0");
}

}  // namespace xev
