// Start-up's reading steps: the settings files, the aircraft list and the
// departure-procedure files, and applying what they hold to the window.
#include "app/startupreads.h"

#include <QListWidget>

#include "app/form1.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/screenfitpage.h"
#include "app/printerchoicepage.h"
#include "app/companyinfopage.h"
#include "app/aircraftselectpage.h"
#include "ui/programprinter.h"
#include "app/settingsbinding.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/summarypage.h"
#include "datafiles/aircraftlist.h"
#include "datafiles/departurefiles.h"
#include "datafiles/settingspassword.h"
#include "performance/inputs/airportrunways.h"
#include "performance/inputs/airportselectpage.h"
#include "platform/messagebox.h"

namespace xev {

namespace {
constexpr int kReservedPasswordMinLength = 4;  // record 4 is kept only when longer than 3
const QString kSettingsFile = QStringLiteral("CIinfo.qtz");
const QString kPasswordFile = QStringLiteral("XEVPassword.qtz");

// A check box takes the runtime's values 0 (clear), 1 (ticked) and 2
// (greyed, shown ticked); anything else is an invalid property value.
void setCheckValue(QCheckBox* box, int value) {
  if (value < 0 || value > 2) throw VbError(kErrInvalidProperty, QStringLiteral("Invalid property value"));
  box->setChecked(value != 0);
}

void selectListText(QListWidget* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  if (!found.isEmpty()) list->setCurrentItem(found.first());
}

// Fields of the first reading that only it may set (step 13).
void applyFirstSettings(Form1& f, StartupStatements& run, const SettingsRecord& rec) {
  SettingsState& s = f.st.settings;
  f.companyInfoPage->Text1[12]->setText(rec.name);
  f.companyInfoPage->Text1[8]->setText(rec.email);
  s.reserved2 = rec.reserved2;
  s.reserved3 = rec.reserved3;
  s.reserved4 = rec.reserved4;
  s.reserved8 = rec.reserved8;
  s.reserved9 = rec.reserved9;
  s.PerACFolders = rec.perACFolders;
  f.files.folders.DataFolder = rec.dataFolder;
  s.FRATName = fratNameFrom(rec.text(10));
  run([&] { s.LastMsgIndex = lastMsgIndexFrom(rec.text(11)); });
  s.LogoPicture = rec.text(13);
  s.MailLogoURL = rec.text(12);
  f.printerPage->Text7[0]->setText(isUnsetSettingText(s.LogoPicture) ? QString() : s.LogoPicture);
  f.printerPage->Text7[1]->setText(isUnsetSettingText(s.MailLogoURL) ? QString() : s.MailLogoURL);
}

// Fields every reading sets, the shared copy's over the program folder's:
// aircraft-name slots and settings texts (steps 13 and 14).
void applyTravellingSettings(Form1& f, const SettingsRecord& rec) {
  auto& names = f.st.aircraft.ACName;
  for (int i = 0; i < 10; ++i) names[std::size_t(5 + i)] = rec.acName5to14[std::size_t(i)];
  for (int i = 0; i < 3; ++i) names[std::size_t(17 + i)] = rec.acName17to19[std::size_t(i)];
  for (int slot = 2; slot <= 14; ++slot) f.st.settings.SettingsText[std::size_t(slot)] = rec.text(slot);
}

// A settings file found damaged is named once per start, with what the crew
// can do about it. What it holds is named there, never as an error number:
// the reading uses none of what the check did not find whole.
void nameDamagedSettingsFile(StartupStatements& run, const SettingsFileCheck& check, const QString& kind,
                             const QString& consequence) {
  if (!check.damaged || run.damagedFilesNamed.contains(check.path)) return;
  run.damagedFilesNamed << check.path;
  MsgBox(QStringLiteral("The ") + kind + QStringLiteral(" ") + check.path + QStringLiteral(" is damaged: ") + check.why +
             QStringLiteral(". ") + consequence,
         kOkOnly, QStringLiteral("Settings"));
}

// A settings file that is there but cannot be read (no rights to it) is
// named once, with why, in place of an "Err = 52" for each read of it;
// nothing is read from it, and no save replaces it in this run (the
// data-file layer noted it when it refused the open): what it holds was
// never read, and would be lost. True for such a file.
bool settingsFileCannotBeRead(StartupStatements& run, const SettingsFileCheck& check, const QString& kind,
                              const QString& consequence) {
  if (check.cannotBeRead.isEmpty()) return false;
  if (run.damagedFilesNamed.contains(check.path)) return true;
  run.damagedFilesNamed << check.path;
  MsgBox(cannotBeReadMessage(kind, check.path, check.cannotBeRead, consequence, readAtStart()), kOkOnly,
         QStringLiteral("Settings"));
  return true;
}

// What the settings-password file set before a reading, to go back to for
// the records the file does not hold whole.
struct PasswordFileValues {
  QString airport;
  Single fitX = 0, fitY = 0;
};
PasswordFileValues passwordFileValues(Form1& f) {
  return {f.performance->airportSelectPage->AirportID->text(), f.st.layout.FitFactorX, f.st.layout.FitFactorY};
}

// Takes back what a damaged settings-password file gave from the records it
// does not hold whole: nothing read from damage is used. A settings password
// that could not be read locks the set-up pages rather than open them.
void undoDamagedPasswordRecords(Form1& f, StartupStatements& run, const SettingsFileCheck& check,
                                const PasswordFileValues& before, bool first) {
  if (!check.damaged) return;
  SettingsState& s = f.st.settings;
  const bool locked = first && !check.holds(1);
  if (first) {
    if (locked) s.settingsPasswordStored = unmatchableSettingsPassword();
    if (!check.holds(2)) s.pwReserved2.clear();
    if (!check.holds(4)) s.pwReserved4.clear();
    run([&] { f.companyInfoPage->showSettingsPasswordState(); });
  }
  if (!check.holds(3)) run([&] { f.performance->airportSelectPage->AirportID->setText(before.airport); });
  if (!check.holds(5)) f.st.layout.FitFactorX = before.fitX;
  if (!check.holds(6)) f.st.layout.FitFactorY = before.fitY;
  nameDamagedSettingsFile(
      run, check, QStringLiteral("settings-password file"),
      locked ? QStringLiteral("The settings password cannot be read, so the set-up pages stay locked behind the "
                              "password prompt: restore the file from a backup, or have it removed and set a new "
                              "settings password on the User Information page.")
             : QStringLiteral("What follows the damage (home airport, screen fit) is not used; saving the settings "
                              "writes the file whole again."));
}

// Opens the settings-password file by the folder rule; the channel it gives
// fails every read (52) when the file could not be opened.
std::function<Channel&()> openPasswordFile(Form1& f, StartupStatements& run) {
  int channel = 0;
  run([&] { channel = f.files.FileNumber("XEVPassword"); });
  run([&] { f.files.StripJunk(kPasswordFile, channel); });
  return [&f, channel]() -> Channel& { return f.files.channel(channel); };
}

// Reads the next record as a screen-fit factor. Only a value the file holds
// counts: a missing record (a short or missing file, or a start without a
// printer, whose handler also leaves "0") keeps the factor, so that the
// design fit 1.0 the screen-size boxes set stays. An empty value keeps it
// too, as does a record the check did not find whole (`held` false: a
// factor that is no number, or none a layout can use), which the damage
// message names.
void readFitFactor(StartupStatements& run, const std::function<Channel&()>& pwFile, Single& factor, bool held) {
  QString& pw = run.PwFileValue;
  if (!run([&] { readPasswordRecord(pwFile(), pw); })) return;
  if (!held || pw.isEmpty()) return;
  run([&] { factor = fitFactorFrom(pw); });
}

bool fitRecordHeld(const SettingsFileCheck& check, int record) { return !check.damaged || check.holds(record); }

// The settings-password file looked over before start-up reads it.
SettingsFileCheck checkPasswordFileAtStart(Form1& f, StartupStatements& run) {
  SettingsFileCheck check;
  run([&] { check = checkPasswordFile(f.files, kPasswordFile, f.files.FileNumber("XEVPassword")); });
  return check;
}

// Reads the company settings record into `rec`; of a damaged file only the
// fields read whole before the damage are kept, the others as `rec` held
// them. Random bytes give none: a data folder or aircraft read from them
// would leave the program with no aircraft at all.
void readSettingsRecordOf(Form1& f, StartupStatements& run, int channel, SettingsRecord& rec, bool sharedCopy) {
  const SettingsRecord before = rec;
  SettingsFileCheck check;
  run([&] { check = checkSettingsFile(f.files, kSettingsFile, channel, before); });
  if (settingsFileCannotBeRead(run, check, QStringLiteral("company settings file"),
                               sharedCopy ? QStringLiteral("The settings keep the program folder's values.")
                                          : QStringLiteral("The settings start as a new installation has them.")))
    return;
  run([&] { f.files.StripJunk(kSettingsFile, channel); });
  run([&] { readSettingsRecord(f.files.channel(channel), rec); });
  if (!check.damaged) return;
  keepWholeSettingsFields(rec, before, check);
  nameDamagedSettingsFile(run, check, QStringLiteral("company settings file"),
                          QStringLiteral("The settings it does not hold whole start as a new installation has them: "
                                         "check them on the User Information page and save, which writes the file "
                                         "whole again."));
}

}  // namespace

void readPasswordFileFirst(Form1& f, StartupStatements& run) {
  SettingsState& s = f.st.settings;
  QString& pw = run.PwFileValue;
  const PasswordFileValues before = passwordFileValues(f);
  const SettingsFileCheck check = checkPasswordFileAtStart(f, run);
  // A settings password that cannot be read locks the set-up pages, as a
  // damaged one does: a file the crew may not read is no file without one.
  if (settingsFileCannotBeRead(run, check, QStringLiteral("settings-password file"),
                               QStringLiteral("The set-up pages stay locked behind the password prompt until it can "
                                              "be read."))) {
    s.settingsPasswordStored = unmatchableSettingsPassword();
    run([&] { f.companyInfoPage->showSettingsPasswordState(); });
    return;
  }
  const auto pwFile = openPasswordFile(f, run);
  // A record that is missing (a short or missing file) sets nothing: the
  // handler's "0" is no password and no screen fit.
  if (run([&] { readFirstPasswordRecord(pwFile(), pw); }))
    run([&] { s.settingsPasswordStored = pw; });
  run([&] { f.companyInfoPage->showSettingsPasswordState(); });  // the box never shows what is stored
  if (run([&] { readPasswordRecord(pwFile(), pw); })) run([&] { s.pwReserved2 = pw; });
  run([&] { readPasswordRecord(pwFile(), pw); });
  run([&] { f.performance->airportSelectPage->AirportID->setText(homeAirportFrom(pw)); });
  run([&] { readPasswordRecord(pwFile(), pw); });
  run([&] { s.pwReserved4 = pw.size() >= kReservedPasswordMinLength ? pw : QString(); });
  readFitFactor(run, pwFile, f.st.layout.FitFactorX, fitRecordHeld(check, 5));
  readFitFactor(run, pwFile, f.st.layout.FitFactorY, fitRecordHeld(check, 6));
  undoDamagedPasswordRecords(f, run, check, before, true);
}

StartupSettings readCompanySettings(Form1& f, StartupStatements& run) {
  SettingsState& s = f.st.settings;
  Folders& folders = f.files.folders;
  // The first reading: fields the file lacks keep the values the pages hold.
  StartupSettings read;
  read.first = settingsRecordFromPages(f);
  int ciChannel = 0;
  run([&] { ciChannel = f.files.FileNumber("CIinfo"); });
  readSettingsRecordOf(f, run, ciChannel, read.first, false);
  applyTravellingSettings(f, read.first);
  applyFirstSettings(f, run, read.first);

  // The settings folder; with per-aircraft folders a second reading (the
  // shared copy when there is one).
  read.latest = read.first;
  if (!perAircraftFolders(f)) {
    s.PerACFolders = QStringLiteral("No");
    folders.BaseFolder = folders.programFolder;
    return read;
  }
  folders.BaseFolder = f.xevproFolder;
  readSettingsRecordOf(f, run, ciChannel, read.latest, true);
  applyTravellingSettings(f, read.latest);
  s.SettingsText[0] = read.latest.fontAdjust;
  s.SettingsText[1] = read.latest.gridFontAdjust;
  return read;
}

void applyLatestSettings(Form1& f, StartupStatements& run, const StartupSettings& read) {
  SettingsState& s = f.st.settings;
  const SettingsRecord& latest = read.latest;
  Folders& folders = f.files.folders;
  run([&] {
    // An index outside the fleet tables would fail every page that names the
    // aircraft; such a stored value starts on aircraft 0.
    const int stored = latest.currentAC;
    f.st.aircraft.CurrentAC = (stored >= 0 && stored < kMaxAircraft) ? stored : 0;
  });
  // The four unit options, each mirrored into its option box.
  struct Option {
    int SettingsState::*variable;
    int SettingsRecord::*field;
    int box;
  };
  constexpr Option kOptions[] = {{&SettingsState::SuppressNegPA, &SettingsRecord::suppressNegPA, 0},
                                 {&SettingsState::MetricUnits, &SettingsRecord::metricUnits, 1},
                                 {&SettingsState::Landing80, &SettingsRecord::landing80, 2},
                                 {&SettingsState::CGinMAC, &SettingsRecord::cgInMAC, 3}};
  for (const Option& o : kOptions) {
    run([&] {
      s.*o.variable = latest.*o.field;
      setCheckValue(f.companyInfoPage->Check1[std::size_t(o.box)], s.*o.variable);
    });
  }
  f.companyInfoPage->Text1[6]->setText(latest.portalPassword);
  f.companyInfoPage->Text1[7]->setText(latest.portalUser);
  s.PrinterName = s.SettingsText[14];
  s.FuelType = s.SettingsText[13];

  // The stored printer when installed, else the system default; its
  // device name is kept (no printer at all keeps the stored name).
  run([&] {
    selectProgramPrinter(s.PrinterName);
    const QString chosen = programPrinterName();
    if (chosen.isEmpty()) throw VbError(kErrPrinter, QStringLiteral("Printer error"));
    s.PrinterName = chosen;
  });
  // The load sheet's logo; an empty name clears it, a missing file is passed over.
  run([&] { loadLoadSheetLogo(*f.weightBalance->wbPages, s.LogoPicture); });

  // Screen-size boxes. Filling a box runs its change handling, which
  // resets the fit factors to 1.0 whenever the text changes.
  // Filling the boxes is a change of them: their handler sets both fit
  // factors to 1.0, so stored empty factors leave 1.0 for the first layout.
  // A stored size that is no number of pixels in range gives the design size.
  for (int i : {0, 1}) {
    const QString design = i == 0 ? QStringLiteral("550") : QStringLiteral("750");
    QString size = design;
    run([&] { size = screenSizeText(i == 0 ? latest.windowWidth : latest.windowHeight, design); });
    f.screenFitPage->Text5[std::size_t(i)]->setText(size);
  }

  // Font offsets of the program folder's copy (none when out of range); docking.
  f.st.layout.FontAdjust = 0;
  f.st.layout.GridFontAdjust = 0;
  run([&] { f.st.layout.FontAdjust = fontAdjustFrom(read.first.fontAdjust); });
  run([&] { f.st.layout.GridFontAdjust = gridFontAdjustFrom(read.first.gridFontAdjust); });
  s.DockingOn = latest.dockingOn;
  f.Image4->setToolTip(s.DockingOn != 0 ? QStringLiteral("Docking On") : QStringLiteral("Docking Off"));

  // The portal's user and password as the boxes now show them.
  s.PortalPW = f.companyInfoPage->Text1[6]->text();
  s.PortalUser = f.companyInfoPage->Text1[7]->text();
  if (folders.DataFolder.isEmpty()) folders.DataFolder = folders.programFolder;
}

namespace {
void fillAircraftList(Form1& f, StartupStatements& run) {
  AircraftState& ac = f.st.aircraft;
  f.aircraftSelectPage->List2->clear();
  auto addEntry = [&](int index) {
    auto* item = new QListWidgetItem(ac.ListText[std::size_t(index)]);
    item->setData(Qt::UserRole, index);
    f.aircraftSelectPage->List2->addItem(item);
  };
  if (ac.HaveACInfo == 1) {
    int channel = 0;
    run([&] { channel = f.files.FileNumber("ACInfo"); });
    run([&] { f.files.StripJunk(QStringLiteral("ACInfo.qtz"), channel); });
    AircraftListRead read;
    bool unreadable = false;
    run([&] {
      // The list lies in the program folder, but is read from the data
      // folder: one that cannot be read there (no rights to it, a data
      // folder the settings name that is not there) is named with why,
      // rather than as a bare error number.
      const Channel& ch = f.files.channel(channel);
      if (ch.isOpen() || ch.openError() == 0) return;
      unreadable = true;
      MsgBox(QStringLiteral("The aircraft list %1 cannot be read (%2). No aircraft is listed.")
                 .arg(joinPath(f.files.folders.DataFolder, "ACInfo.qtz"), ch.openErrorReason()));
    });
    if (!unreadable) run([&] { read = readAircraftList(f.files.channel(channel), run.handler()); });
    const std::vector<AircraftEntry>& list = read.list;
    if (const auto problem = aircraftListProblem(read, joinPath(f.files.folders.DataFolder, "ACInfo.qtz")))
      MsgBox(*problem);
    for (int i = 0; i < int(list.size()); ++i) {
      const auto& e = list[std::size_t(i)];
      ac.ACName[std::size_t(i)] = e.name;
      ac.ACType[std::size_t(i)] = e.type;
      ac.ACFlap[std::size_t(i)] = e.flap;
      // A refused record keeps its index but gives no row to choose.
      ac.ListText[std::size_t(i)] = e.refused ? QString() : aircraftListLine(e.name, e.type);
      if (!e.refused) addEntry(i);
    }
    return;
  }
  for (int i = 0; i < kEmptyListEntries; ++i) {
    ac.ACName[std::size_t(i)].clear();
    ac.ACType[std::size_t(i)].clear();
    if (i < 3) ac.ACFlap[std::size_t(i)].clear();
    ac.ListText[std::size_t(i)] = emptyAircraftListLine();
    addEntry(i);
  }
}
}  // namespace

// Step 21: the aircraft list, or six empty entries without one.
void loadAircraftList(Form1& f, StartupStatements& run) {
  fillAircraftList(f, run);
  // A stored aircraft that is no row of the list (past its end, or a record
  // refused as no aircraft) would select an empty aircraft: it is out of
  // range, as one past the fleet tables is, and the first aircraft listed is
  // taken.
  AircraftState& ac = f.st.aircraft;
  const QListWidget* list = f.aircraftSelectPage->List2;
  if (rowOfAircraft(list, ac.CurrentAC) < 0) ac.CurrentAC = list->count() > 0 ? aircraftIndexOf(list, 0) : 0;
}


void loadDepartureProcedures(Form1& f, StartupStatements& run) {
  // Only with an airport list in the data folder; the runway file then
  // stays open for the airport page.
  if (!FileExists(joinPath(f.files.folders.DataFolder, "EVuroDPid.qtz"))) return;
  DepartureFileState& dp = f.st.departure;
  int airportChannel = 0;
  run([&] { airportChannel = f.files.FileNumber("EVuroDPid"); });
  run([&] { f.files.StripJunk(QStringLiteral("EVuroDPid.qtz"), airportChannel); });
  run([&] {
    // A damaged list lists nothing; the airport page names it.
    const DepartureAirports read = readDepartureAirports(f.files.channel(airportChannel));
    f.performance->airportSelectPage->List3->addItems(read.airports);
    if (!read.damage.isEmpty())
      dp.airportListProblem = damagedAirportListMessage(f.files.channel(airportChannel).path(), read.damage);
  });
  run([&] { dp.DPFNum = f.files.FileNumber("EVuroDP"); });
  run([&] { f.files.StripJunk(QStringLiteral("EVuroDP.qtz"), dp.DPFNum); });
  const QString runwayFile = joinPath(f.files.folders.DataFolder, "EVuroDP.qtz");
  dp.runwayFileProblem = missingRunwayFileMessage(runwayFile);
  run([&] {
    dp.DPStart = departureRunwaysStart(f.files.channel(dp.DPFNum));
    // Every record is checked once here: the airport page lists nothing
    // from a file that holds a record it or the weather page cannot use.
    Channel& ch = f.files.channel(dp.DPFNum);
    const QString damage = runwayFileDamage(ch, dp.DPStart);
    dp.runwayFileProblem = damage.isEmpty() ? QString() : damagedRunwayFileMessage(ch.path(), damage);
  });
  run([&] { selectListText(f.performance->airportSelectPage->List3, f.performance->airportSelectPage->AirportID->text()); });
}

void readPasswordFileSecond(Form1& f, StartupStatements& run) {
  // Now from the settings folder: the home airport, and the fit factors only
  // when given.
  QString& pw = run.PwFileValue;
  const PasswordFileValues before = passwordFileValues(f);
  const SettingsFileCheck check = checkPasswordFileAtStart(f, run);
  if (settingsFileCannotBeRead(run, check, QStringLiteral("settings-password file"),
                               QStringLiteral("The home airport and screen fit it holds are not used.")))
    return;
  const auto pwFile = openPasswordFile(f, run);
  run([&] { readFirstPasswordRecord(pwFile(), pw); });
  run([&] { readPasswordRecord(pwFile(), pw); });
  run([&] { readPasswordRecord(pwFile(), pw); });
  run([&] { f.performance->airportSelectPage->AirportID->setText(homeAirportFrom(pw)); });
  run([&] { readPasswordRecord(pwFile(), pw); });
  readFitFactor(run, pwFile, f.st.layout.FitFactorX, fitRecordHeld(check, 5));
  readFitFactor(run, pwFile, f.st.layout.FitFactorY, fitRecordHeld(check, 6));
  undoDamagedPasswordRecords(f, run, check, before, false);
}

}  // namespace xev
