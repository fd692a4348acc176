// wbsettings: load and save of the station table, seat rows, and the season.
#include "weightbalance/wbsettings.h"

#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "datafiles/recordwriter.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/stationentry.h"
#include "weightbalance/stationtotals.h"
#include "weightbalance/wbdefinition.h"
#include "weightbalance/wbpagecontext.h"
#include "weightbalance/wbstate.h"
#include "ui/shell.h"

namespace xev {

namespace {

// The row count of the aircraft's seat layout, when it has a seat map and
// its layout reads whole; otherwise the count stays as it was.
void takeSeatRowCount(WeightBalancePages& p) {
  const AircraftState& ac = p.shell.common().aircraft;
  const QString& dataFolder = p.files.folders.DataFolder;
  if (!hasSeatMap(dataFolder, ac.currentName(), ac.CurrentAC)) return;
  const auto name = seatLayoutFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  if (!name) return;
  const SeatFileRead read = readSeatFile(p.files, *name, p.files.FileNumber(QStringLiteral("XEVSO")));
  if (read.records.empty() || read.badRow || read.cutShort) return;
  p.wb.seats.SeatRowCount = read.records.back().row;
}

void load(WeightBalancePages& p) {
  const AircraftState& ac = p.shell.common().aircraft;
  resumeNext([&] { takeSeatRowCount(p); });
  StationTable& table = p.wb.stations;
  QString& problem = p.wb.definitionProblem;
  const auto name = definitionFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  if (!name) {
    table.clear();
    problem = ac.currentName().isEmpty()
                  ? QStringLiteral("No aircraft is chosen: there is no weight and balance definition to read.")
                  : QStringLiteral("The aircraft name \"") + ac.currentName() +
                        QStringLiteral("\" cannot name a file: no weight and balance definition is read for it.");
    p.wb.definitionFileProblem = problem;
    return;
  }
  DefinitionLoad read;
  if (resumeNext([&] { read = loadDefinition(p.files, *name, table); }) != 0) {
    table.clear();
    read = DefinitionLoad{};
    read.opened = true;
    read.damaged = true;
  }
  problem = definitionProblem(*name, read, table).value_or(QString());
  p.wb.definitionFileProblem = problem;
}

bool save(WeightBalancePages& p) {
  const AircraftState& ac = p.shell.common().aircraft;
  const auto name = definitionFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  if (!name) {
    MsgBox(QStringLiteral("The aircraft name \"") + ac.currentName() +
           QStringLiteral("\" cannot name a file: its weight and balance definition was not saved."));
    return false;
  }
  // A value the set-up pages hold that is no number in its range is never
  // written: the file keeps the definition it had.
  if (const auto entry = stationTableEntryProblem(p.wb.stations)) {
    MsgBox(QStringLiteral("The weight and balance definition was not saved: ") + *entry + QStringLiteral("."), kOkOnly,
           QStringLiteral("W&B"));
    refreshDefinitionProblem(p);
    return false;
  }
  const int channel = p.files.FileNumber(QStringLiteral("XEV_AC"));
  const QString path = joinPath(p.files.folderFor(*name, channel), *name);
  const QString text = definitionFileText(p.wb.stations);
  if (resumeNext([&] { writeWholeFile(path, text); }) != 0) {
    MsgBox(QStringLiteral("The weight and balance definition could not be saved to ") + path +
           QStringLiteral(". The file there is unchanged."));
    return false;
  }
  // The file now holds the table whole: it is as usable as the table is.
  p.wb.definitionFileProblem = definitionTableProblem(*name, p.wb.stations).value_or(QString());
  p.wb.definitionProblem = p.wb.definitionFileProblem;
  return true;
}

}  // namespace

void refreshDefinitionProblem(WeightBalancePages& p) {
  WeightBalanceState& wb = p.wb;
  wb.definitionProblem =
      wb.definitionFileProblem.isEmpty() ? definitionEntryProblem(wb.stations).value_or(QString()) : wb.definitionFileProblem;
}

bool wbsettings(WeightBalancePages& p, int whichone) {
  bool saved = true;
  if (whichone == 0)
    load(p);
  else
    saved = save(p);
  WeightBalanceState& wb = p.wb;
  selectSeason(wb.season, wb.stations, clock().localNow().date());
  if (p.pax) resumeNext([&] { p.pax->showSeason(); });
  // The loading of the definition as it now stands.
  recomputeLoading(p);
  return saved;
}

}  // namespace xev
