// The seat page's seat map: loading it from the aircraft's files, drawing it,
// saving the assignments when the crew moves on, and the passenger sums.
#include <QDir>
#include <algorithm>
#include <QFile>
#include <QPixmap>

#include "ui/forecolor.h"
#include "datafiles/filenames.h"
#include "datafiles/recordwriter.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "weightbalance/paxpage.h"

#include <algorithm>

#include "weightbalance/stationtotals.h"
#include "weightbalance/paxsums.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/seatpictures.h"
#include "weightbalance/stationentry.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "datafiles/datafiles.h"
#include "ui/shell.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"

namespace xev {

namespace {
constexpr int kCrewKey = 2;
constexpr int kStationPage = 2;
const QString kLeaveSeatsProfile = QStringLiteral("A1A3A4A5B1B6B7C1C3");
constexpr VbColor kLabelColumnBack = RGB(224, 224, 224);  // the grid's fixed column

// Why the layout gave no seat map, in the crew's words; empty when it did.
QString layoutTrouble(const QString& file, const SeatFileRead& read) {
  if (!read.opened) return QStringLiteral("No seat layout ") + file + QStringLiteral(" was found: the seat map is empty.");
  if (read.badRow)
    return QStringLiteral("The seat layout ") + file + QStringLiteral(" has a row \"") + *read.badRow +
           QStringLiteral("\" that is not 0 to 25: the seat map is empty.");
  if (read.cutShort)
    return QStringLiteral("The seat layout ") + file + QStringLiteral(" is damaged (a row is cut short): the seat map is empty.");
  if (read.records.empty()) return QStringLiteral("The seat layout ") + file + QStringLiteral(" has no rows: the seat map is empty.");
  return {};
}

// An occupant as the seat map writes it: a man, a woman, a child, a seat
// taken out, nobody, or a passenger of a typed weight, which the seat map
// takes only within the passengers' range. A word or a weight no passenger
// weighs would seat nobody, or a passenger of 5 or 99,999 lb, without a
// word.
bool isSavedOccupant(const QString& cell) {
  for (const char* code : {"", "M", "F", "C", "X"})
    if (cell == QLatin1String(code)) return true;
  const std::optional<double> pounds = typedNumber(cell);
  return pounds && kStandardPassengerWeightRange.holds(*pounds);
}

// Why the saved assignments cannot be used; empty when they can. The
// program writes every row from 0 on, so a file without a record is as
// damaged as a cut one; nothing of a damaged file is taken (a seat read
// from half a file would seat some of the passengers and not others), and
// leaving the seat map writes the file whole again.
QString assignmentTrouble(const QString& file, const SeatFileRead& read) {
  QString why;
  if (read.badRow) why = QStringLiteral("a row \"") + *read.badRow + QStringLiteral("\" is not 0 to 25");
  else if (read.cutShort) why = QStringLiteral("a row is cut short");
  else if (read.records.empty()) why = QStringLiteral("they hold no row");
  for (const SeatRowRecord& rec : read.records) {
    if (!why.isEmpty()) break;
    for (const QString& cell : rec.cells) {
      if (!why.isEmpty()) break;
      if (std::any_of(cell.begin(), cell.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        why = QStringLiteral("a seat of row ") + QString::number(rec.row) + QStringLiteral(" holds a control character");
      else if (!isSavedOccupant(cell))
        why = QStringLiteral("a seat of row %1 holds \"%2\", no occupant (M, F, C, X, empty, or a weight from %3 to %4 "
                             "lb)")
                  .arg(rec.row)
                  .arg(quotedEntry(cell), CStr(kStandardPassengerWeightRange.low),
                       CStr(kStandardPassengerWeightRange.high));
    }
  }
  if (why.isEmpty()) return {};
  return QStringLiteral("The seat assignments ") + file + QStringLiteral(" are damaged (") + why +
         QStringLiteral("): no seat is taken from them. Leaving the seat map saves the seats as shown.");
}
}  // namespace

void PaxPage::SeatsStartup() {
  SeatMap& map = p_.wb.seats;
  const AircraftState& ac = p_.shell.common().aircraft;
  const auto layoutName = seatLayoutFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  SeatFileRead layout;
  if (layoutName) layout = readSeatFile(p_.files, *layoutName, p_.files.FileNumber(QStringLiteral("XEVSO")));
  layoutNote_ = layoutName ? layoutTrouble(*layoutName, layout)
                           : QStringLiteral("The aircraft name \"") + ac.currentName() +
                                 QStringLiteral("\" cannot name a seat layout file: the seat map is empty.");
  if (!layoutNote_.isEmpty()) {
    // Nothing half-read is shown or counted; the occupants stay in memory
    // and in their file for when the layout reads again.
    map.LayoutLoaded = false;
    blankPictures(map);
  } else {
    applyLayout(map, layout.records);
    map.LayoutLoaded = true;
    const auto assignName = seatAssignmentFileName(ac.currentName());
    const QString assignPath = assignName ? joinPath(p_.files.folders.DataFolder, *assignName) : QString();
    if (assignName && anythingAt(assignPath)) {
      const SeatFileRead assigned = readSeatFile(p_.files, *assignName, p_.files.FileNumber(QStringLiteral("XEVSD")));
      if (const auto why = assigned.opened ? std::nullopt : p_.files.unreadable.reason(assignPath)) {
        // There but not to be read: nothing is taken from it, as from no
        // file; the occupants stay as they are, and leaving the seat map
        // does not write over it.
        layoutNote_ = cannotBeReadMessage(QStringLiteral("seat assignments file"), assignPath, *why,
                                          QStringLiteral("No seat is taken from it."), seatAssignmentRereading());
      } else {
        if (assigned.opened) p_.files.unreadable.forget(assignPath);
        layoutNote_ = assignmentTrouble(*assignName, assigned);
        if (layoutNote_.isEmpty()) applyAssignments(map, assigned.records);
        else clearAssignments(map);
      }
    } else if (assignName) {
      p_.files.unreadable.forget(assignPath);  // gone: nothing a save could lose
    }
    rebuildPictures(map);
  }
  CreateLayout();
  SeatsGrid->show();
}

void PaxPage::fSeatsDone() {
  SetLeftButton(0);
  p_.shell.SetNavButton(kLeaveSeatsProfile);
  p_.shell.setKeyColour(kCrewKey, kVbWindowText);
  WeightBalanceState& wb = p_.wb;
  // Without a layout the map showed nothing: the saved occupants stay as
  // they are rather than be written over with an empty cabin.
  if (wb.seats.LayoutLoaded) {
    const QString acName = p_.shell.common().aircraft.currentName();
    const auto name = seatAssignmentFileName(acName);
    const QString folder = name ? p_.files.folderFor(*name, p_.files.FileNumber(QStringLiteral("XEVSD"))) : QString();
    const QString text = seatAssignmentFileText(wb.seats);
    if (!name)
      MsgBox(QStringLiteral("The aircraft name \"") + acName +
             QStringLiteral("\" cannot name a file: the seat assignments were not saved."));
    else if (const QString path = joinPath(folder, *name); p_.files.unreadable.holds(path))
      MsgBox(QStringLiteral("The seat assignments were not saved. ") +
             heldBackMessage({path}, seatAssignmentRereading()));
    else if (resumeNext([&] { writeWholeFile(joinPath(folder, *name), text); }) != 0)
      MsgBox(QStringLiteral("The seat assignments could not be saved to ") + joinPath(folder, *name) +
             QStringLiteral(". The file there is unchanged."));
  }
  wb.WBPage = kStationPage;
  CalculatePaxMnt();
  p_.stations->wbpages(wb.WBPage, kTripMode);
}

void PaxPage::SeatsGrid_Click() {
  const int col = SeatsGrid->Col();
  if (col < kFirstCabinColumn || col > kLastCabinColumn) return;
  ChangePaxSeat(col, SeatsGrid->Row());
}

void PaxPage::CreateLayout() {
  const SeatMap& map = p_.wb.seats;
  FlexGrid& g = *SeatsGrid;
  g.clearContents();
  const SeatColumnWidths widths = seatColumnWidths(pixelsToTwips(g.width(), TwipsPerPixelX()));
  g.setColWidth(0, int(widths.label));
  for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c) g.setColWidth(c, int(widths.seat));
  g.setRows(map.LayoutLoaded ? map.SeatRowCount + 1 : 0);

  const QString folder = joinPath(p_.files.folders.DataFolder, QLatin1String(kSeatPictureFolder));
  QStringList missing;
  for (int r = 0; r < g.Rows(); ++r) {
    g.setTextMatrix(r, 0, map.SeatRowLabel[std::size_t(r)]);
    g.item(r, 0)->setBackground(toQColor(kLabelColumnBack));
    g.setRowHeight(r, kSeatRowHeightTwips);
    for (int c = kFirstCabinColumn; c <= kLastCabinColumn; ++c) {
      const auto picture = seatCellPicture(map.SeatPicture(c, r));
      if (!picture) continue;
      // Read from disk at every drawing, so a picture replaced in the data
      // folder shows at once.
      const QPixmap pm(joinPath(folder, picture->file));
      if (pm.isNull()) {
        if (!missing.contains(picture->file)) missing << picture->file;
        continue;
      }
      g.setTextMatrix(r, c, picture->weightText ? seatWeightText(map.SeatAssign(c, r)) : QString());
      QTableWidgetItem* cell = g.item(r, c);
      cell->setTextAlignment(Qt::AlignCenter);
      cell->setData(Qt::DecorationRole, pm);
    }
  }
  picturesNote_ = missing.isEmpty() ? QString()
                                    : QStringLiteral("Seat pictures missing from the folder ") +
                                          QLatin1String(kSeatPictureFolder) + QStringLiteral(": ") +
                                          missing.join(QStringLiteral(", ")) + QStringLiteral(" (drawn empty).");
  showNotes();
}

SeatArmsRead PaxPage::sumSeatPassengers() {
  WeightBalanceState& wb = p_.wb;
  const AircraftState& ac = p_.shell.common().aircraft;
  SeatArmsRead read = loadSeatArms(p_.files, {ac.currentName(), ac.CurrentAC, ac.HaveACInfo}, wb.arms);
  // A seat of the layout the file gives no arm is as damaged as a cut row:
  // a passenger there would weigh in at the datum.
  if (read.armFile && read.damage.isEmpty()) {
    const auto armName = seatArmFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
    if (const auto noArm = seatWithoutArm(wb.seats, wb.arms, armName.value_or(QString()))) {
      read.damage = *noArm;
      wb.arms = SeatArms{};
    }
  }
  // Without a seat-arm file the aircraft has no seat map: nobody is aboard
  // it. A damaged one gives no sums at all, and says why.
  wb.pax = read.armFile && read.damage.isEmpty() ? sumPassengers(wb.seats, wb.arms, wb.season) : PaxSums{};
  wb.pax.problem = read.damage;
  return read;
}

void PaxPage::CalculatePaxMnt() {
  WeightBalanceState& wb = p_.wb;
  const SeatArmsRead read = sumSeatPassengers();
  if (!read.damage.isEmpty())
    sumsNote_ = read.damage + QStringLiteral(" No passenger is counted.");
  else if (!read.missingRemovableWeightFile.isEmpty())
    sumsNote_ = QStringLiteral("No removable-seat weights (") + read.missingRemovableWeightFile +
                QStringLiteral("): a seat taken out counts 0 lb.");
  else
    sumsNote_.clear();
  const QString caption = paxCountCaption(wb.pax.PaxCount);
  // The passenger row of the load sheet and of the summary page.
  if (p_.needSummary) {
    SummaryPage& summary = p_.needSummary();
    summary.Form2->c.Label2[1]->setText(caption);
    summary.c.Label2[1]->setText(caption);
  }
  SeatsGrid->setToolTip(paxCountTooltip(wb.pax.PaxCount));
  showNotes();
  // The passengers are part of the loading at once.
  recomputeLoading(p_);
}

void PaxPage::clearSeats() {
  clearAssignments(p_.wb.seats);
  if (const auto name = seatAssignmentFileName(p_.shell.common().aircraft.currentName())) {
    const QString path = joinPath(p_.files.folders.DataFolder, *name);
    if (FileExists(path) && !QFile::remove(path))
      MsgBox(QStringLiteral("The saved seat assignments ") + path +
             QStringLiteral(" could not be deleted; they come back when the seat map is opened again."));
  }
  p_.stations->fCalculateWB();
  // The emptied cabin is the loading's.
  CalculatePaxMnt();
}

}  // namespace xev
