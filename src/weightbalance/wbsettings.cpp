// wbsettings: load and save of the station table, seat rows, and the season.
#include "weightbalance/wbsettings.h"

#include "app/form1.h"
#include "datafiles/filenames.h"
#include "datafiles/recordwriter.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/seatfiles.h"
#include "weightbalance/wbdefinition.h"

namespace xev {

namespace {

// The row count of the aircraft's seat layout, when it has a seat map and
// its layout reads whole; otherwise the count stays as it was.
void takeSeatRowCount(Form1& f) {
  const AircraftState& ac = f.st.aircraft;
  const QString& dataFolder = f.files.folders.DataFolder;
  if (!hasSeatMap(dataFolder, ac.currentName(), ac.CurrentAC)) return;
  const auto name = seatLayoutFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  if (!name) return;
  const SeatFileRead read = readSeatFile(f.files, *name, f.files.FileNumber(QStringLiteral("XEVSO")));
  if (read.records.empty() || read.badRow || read.cutShort) return;
  f.st.wb.seats.SeatRowCount = read.records.back().row;
}

void load(Form1& f) {
  const AircraftState& ac = f.st.aircraft;
  resumeNext([&] { takeSeatRowCount(f); });
  StationTable& table = f.st.wb.stations;
  QString& problem = f.st.wb.definitionProblem;
  const auto name = definitionFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  if (!name) {
    table.clear();
    problem = ac.currentName().isEmpty()
                  ? QStringLiteral("No aircraft is chosen: there is no weight and balance definition to read.")
                  : QStringLiteral("The aircraft name \"") + ac.currentName() +
                        QStringLiteral("\" cannot name a file: no weight and balance definition is read for it.");
    return;
  }
  DefinitionLoad read;
  if (resumeNext([&] { read = loadDefinition(f.files, *name, table); }) != 0) {
    table.clear();
    read = DefinitionLoad{};
    read.opened = true;
    read.damaged = true;
  }
  problem = definitionProblem(*name, read, table).value_or(QString());
}

bool save(Form1& f) {
  const AircraftState& ac = f.st.aircraft;
  const auto name = definitionFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  if (!name) {
    MsgBox(QStringLiteral("The aircraft name \"") + ac.currentName() +
           QStringLiteral("\" cannot name a file: its weight and balance definition was not saved."));
    return false;
  }
  const int channel = f.files.FileNumber(QStringLiteral("XEV_AC"));
  const QString path = joinPath(f.files.folderFor(*name, channel), *name);
  const QString text = definitionFileText(f.st.wb.stations);
  if (resumeNext([&] { writeWholeFile(path, text); }) != 0) {
    MsgBox(QStringLiteral("The weight and balance definition could not be saved to ") + path +
           QStringLiteral(". The file there is unchanged."));
    return false;
  }
  // The file now holds the table whole: it is as usable as the table is.
  f.st.wb.definitionProblem = definitionTableProblem(*name, f.st.wb.stations).value_or(QString());
  return true;
}

}  // namespace

bool wbsettings(Form1& f, int whichone) {
  bool saved = true;
  if (whichone == 0)
    load(f);
  else
    saved = save(f);
  WeightBalanceState& wb = f.st.wb;
  selectSeason(wb.season, wb.stations, clock().localNow().date());
  if (f.paxPage) resumeNext([&] { f.paxPage->showSeason(); });
  return saved;
}

}  // namespace xev
