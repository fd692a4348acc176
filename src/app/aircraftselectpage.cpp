// The aircraft-selection page: its design and its Save.
#include "app/aircraftselectpage.h"

#include "ui/designer.h"
#include "ui/forecolor.h"
#include "ui/shell.h"
#include "datafiles/aircraftlist.h"
#include "datafiles/datafiles.h"
#include "datafiles/filenames.h"
#include "platform/messagebox.h"

namespace xev {

namespace {
constexpr VbColor kMenuScreenColor = RGB(14, 18, 26);  // the dark display of the main menu
constexpr int kPageParkLeft = 8400, kPageParkTop = 20000;  // beside the head, out of sight

enum class Refusal { None, NoEntry, NoName, UnsafeType };

// Why the aircraft `index` cannot become the current aircraft. An entry
// without a name would leave the current aircraft index and the aircraft
// folder pointing at two different aircraft, so it is refused; with one
// data folder per aircraft the type names that folder and must be a plain
// file name.
Refusal refusalFor(const CommonState& st, int index) {
  if (index < 0 || index >= kMaxAircraft) return Refusal::NoEntry;
  const auto& ac = st.aircraft;
  if (ac.ACName[std::size_t(index)].isEmpty()) return Refusal::NoName;
  if (st.settings.PerACFolders.toUpper() == "YES" && !isSafeFileNamePart(ac.ACType[std::size_t(index)]))
    return Refusal::UnsafeType;
  return Refusal::None;
}
}  // namespace

int aircraftIndexOf(const QListWidget* list, int row) {
  if (row < 0 || row >= list->count()) return -1;
  const QVariant index = list->item(row)->data(Qt::UserRole);
  return index.isValid() ? index.toInt() : row;
}

int rowOfAircraft(const QListWidget* list, int index) {
  for (int row = 0; row < list->count(); ++row)
    if (aircraftIndexOf(list, row) == index) return row;
  return -1;
}

AircraftSelectPage::AircraftSelectPage(Designer& d, Shell& shell, DataFiles& files, QWidget* window, Hands hands)
    : shell_(shell), files_(files), hands_(std::move(hands)) {
  AircraftSelect = d.frame(window, "AircraftSelect", "", kPageParkLeft, kPageParkTop, 5550, 3780);
  setBackColor(AircraftSelect, kMenuScreenColor);
  List2 = d.listBox(AircraftSelect, "List2", 120, 120, 5310, 3540);
  QFont listFont("Liberation Sans");
  listFont.setPointSizeF(11);
  List2->setFont(listFont);
}

void AircraftSelectPage::selectCurrent() {
  // A stored index no row shows preselects nothing rather than failing.
  List2->setCurrentRow(rowOfAircraft(List2, shell_.common().aircraft.CurrentAC));
}

void AircraftSelectPage::ACSelection() {
  CommonState& st = shell_.common();
  const int row = aircraftIndexOf(List2, List2->currentRow());
  const Refusal refusal = refusalFor(st, row);
  if (refusal != Refusal::None) {
    if (refusal == Refusal::UnsafeType)
      MsgBox("The aircraft type \"" + st.aircraft.ACType[std::size_t(row)] +
             "\" cannot name a data folder. Correct the aircraft list.");
    selectCurrent();
    return;
  }
  // The choice is stored before anything of the new aircraft is loaded: a
  // choice that cannot be stored changes nothing, so the aircraft on the key,
  // in the folders and in the station table stays one and the same.
  const int previous = st.aircraft.CurrentAC;
  const QString previousName = st.aircraft.currentName();
  const QString previousFolder = files_.folders.ACFolder;
  st.aircraft.CurrentAC = row;
  const QString& type = st.aircraft.ACType[std::size_t(row)];
  files_.folders.ACFolder = aircraftFolder(files_.folders.DataFolder, st.settings.PerACFolders, type);
  if (!hands_.writeCompanySettings(QStringLiteral("The current aircraft stays ") + previousName + QLatin1Char('.'))) {
    st.aircraft.CurrentAC = previous;
    files_.folders.ACFolder = previousFolder;
    selectCurrent();
    return;
  }
  hands_.aircraftChanged(row);
}

}  // namespace xev
