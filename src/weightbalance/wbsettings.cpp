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
#include "weightbalance/stationpages.h"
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

// The definition as its file now holds it, and what it was read for.
void rememberDefinition(WeightBalancePages& p, const QString& fileName, const StationTable& table) {
  const AircraftState& ac = p.shell.common().aircraft;
  WeightBalanceState& wb = p.wb;
  wb.definitionRead = table;
  wb.definitionReadFile = fileName;
  wb.definitionReadAircraft = ac.currentName();
  wb.definitionReadType = ac.currentType();
}

// The trip's loading of `from` (its weights of stationslot::isLoadingWeight)
// put into `to`; every other value of `to` stays.
void takeLoadingWeights(StationTable& to, const StationTable& from) {
  for (int slot = 1; slot <= kDefinitionSlots; ++slot)
    if (stationslot::isLoadingWeight(slot)) to.StaWgt[std::size_t(slot)] = from.StaWgt[std::size_t(slot)];
}

void load(WeightBalancePages& p) {
  const AircraftState& ac = p.shell.common().aircraft;
  resumeNext([&] { takeSeatRowCount(p); });
  StationTable& table = p.wb.stations;
  QString& problem = p.wb.definitionProblem;
  const auto name = definitionFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  p.wb.definitionUnreadable = false;
  if (!name) {
    table.clear();
    p.wb.definitionRead.clear();
    p.wb.definitionReadFile.clear();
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
  p.wb.definitionUnreadable = !read.cannotBeRead.isEmpty();
  problem = definitionProblem(*name, read, table).value_or(QString());
  p.wb.definitionFileProblem = problem;
  rememberDefinition(p, *name, table);
}

bool save(WeightBalancePages& p) {
  const AircraftState& ac = p.shell.common().aircraft;
  const auto name = definitionFileName(ac.currentName(), ac.CurrentAC, ac.HaveACInfo);
  if (!name) {
    MsgBox(QStringLiteral("The aircraft name \"") + ac.currentName() +
           QStringLiteral("\" cannot name a file: its weight and balance definition was not saved."));
    return false;
  }
  const int channel = p.files.FileNumber(QStringLiteral("XEV_AC"));
  const QString path = joinPath(p.files.folderFor(*name, channel), *name);
  // A definition file that could not be read was never shown: the set-up
  // pages' table written over it would lose the aircraft's definition.
  if (p.files.unreadable.holds(path)) {
    MsgBox(QStringLiteral("The weight and balance definition was not saved. ") +
               heldBackMessage({path}, definitionRereading()),
           kOkOnly, QStringLiteral("W&B"));
    return false;
  }
  // The aircraft set-up pages edit the aircraft's weights, limits and rates
  // only: the station weights go to the file as it holds them, not as the
  // trip's loading has them (the loading stays through the set-up entry).
  StationTable toWrite = p.wb.stations;
  if (p.wb.WBSetupMode == kAircraftMode && p.wb.definitionReadFile == *name)
    takeLoadingWeights(toWrite, p.wb.definitionRead);
  // A value the set-up pages hold that is no number in its range is never
  // written: the file keeps the definition it had.
  if (const auto entry = stationTableEntryProblem(toWrite)) {
    MsgBox(QStringLiteral("The weight and balance definition was not saved: ") + *entry + QStringLiteral("."), kOkOnly,
           QStringLiteral("W&B"));
    refreshDefinitionProblem(p);
    return false;
  }
  const QString text = definitionFileText(toWrite);
  if (resumeNext([&] { writeWholeFile(path, text); }) != 0) {
    MsgBox(QStringLiteral("The weight and balance definition could not be saved to ") + path +
           QStringLiteral(". The file there is unchanged."));
    return false;
  }
  // The file now holds the table whole: it is as usable as the table is.
  p.wb.definitionFileProblem = definitionTableProblem(*name, toWrite).value_or(QString());
  rememberDefinition(p, *name, toWrite);
  refreshDefinitionProblem(p);
  return true;
}

// The two tables hold the same definition: every name and arm, and every
// weight but the trip's loading.
bool sameDefinition(const StationTable& a, const StationTable& b) {
  for (int slot = 1; slot <= kDefinitionSlots; ++slot) {
    const auto i = std::size_t(slot);
    if (a.StaName[i] != b.StaName[i] || a.StaArm[i] != b.StaArm[i]) return false;
    if (!stationslot::isLoadingWeight(slot) && a.StaWgt[i] != b.StaWgt[i]) return false;
  }
  return true;
}

QString poundsText(const QString& weight) {
  return (weight.trimmed().isEmpty() ? QStringLiteral("0") : weight.trimmed()) + QStringLiteral(" lb");
}

// What ends every load and save: the season's standard weights chosen, and
// the loading of the definition as it now stands.
void seasonAndLoading(WeightBalancePages& p) {
  WeightBalanceState& wb = p.wb;
  selectSeason(wb.season, wb.stations, clock().localNow().date());
  if (p.pax) resumeNext([&] { p.pax->showSeason(); });
  recomputeLoading(p);
}

}  // namespace

DefinitionReread readDefinitionAgain(WeightBalancePages& p) {
  WeightBalanceState& wb = p.wb;
  const StationTable loadingBefore = wb.stations;
  const StationTable readBefore = wb.definitionRead;
  const QString fileBefore = wb.definitionReadFile;
  const QString aircraftBefore = wb.definitionReadAircraft;
  const QString typeBefore = wb.definitionReadType;
  load(p);

  DefinitionReread out;
  out.fileName = wb.definitionReadFile;
  out.previousAircraft = aircraftBefore;
  out.anotherAircraft = fileBefore != wb.definitionReadFile || typeBefore != wb.definitionReadType ||
                        aircraftBefore != wb.definitionReadAircraft;
  if (!fileBefore.isEmpty() && !out.anotherAircraft && sameDefinition(readBefore, wb.definitionRead)) {
    // Only a look: the crew's loading stays; the definition is the file's.
    takeLoadingWeights(wb.stations, loadingBefore);
    refreshDefinitionProblem(p);
    seasonAndLoading(p);
    out.loadingKept = true;
    return out;
  }
  seasonAndLoading(p);
  // The loading is the definition's: the crew's entries it replaced, by
  // the names they were entered under.
  for (int slot = 1; slot <= kDefinitionSlots; ++slot) {
    const auto i = std::size_t(slot);
    if (!stationslot::isLoadingWeight(slot) || loadingBefore.StaName[i].isEmpty()) continue;
    const QString& entered = loadingBefore.StaWgt[i];
    if (entered == readBefore.StaWgt[i]) continue;  // the definition's own value, no entry of the crew's
    if (!out.anotherAircraft && entered == wb.stations.StaWgt[i] && loadingBefore.StaName[i] == wb.stations.StaName[i])
      continue;  // nothing replaced
    QString line = loadingBefore.StaName[i] + QLatin1Char(' ') + poundsText(entered);
    if (!out.anotherAircraft) line += QStringLiteral(" (now ") + poundsText(wb.stations.StaWgt[i]) + QLatin1Char(')');
    out.replaced << line;
  }
  return out;
}

QString definitionRereadNote(const DefinitionReread& r, const QString& aircraftNow, const QStringList& leftBehind) {
  if (r.loadingKept) return {};
  if (r.anotherAircraft) {
    QStringList gone = leftBehind;
    gone << r.replaced;
    if (gone.isEmpty()) return {};
    return aircraftNow + QStringLiteral(" is another aircraft: its loading starts from its own definition, ") +
           r.fileName + QStringLiteral(". No longer aboard from ") + r.previousAircraft + QStringLiteral(": ") +
           gone.join(QStringLiteral(", ")) + QLatin1Char('.');
  }
  if (r.replaced.isEmpty()) return {};
  return r.fileName + QStringLiteral(" has changed since the loading was entered: the loading is read from it again, "
                                     "which replaces ") +
         r.replaced.join(QStringLiteral(", ")) + QLatin1Char('.');
}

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
  seasonAndLoading(p);
  return saved;
}

}  // namespace xev
