// Saving the company settings (CIinfo.qtz) and the settings-password file
// (XEVPassword.qtz), with their shared copies in the shared settings folder
// when per-aircraft folders are on.
#include "app/form1.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/screenfitpage.h"
#include "app/printerchoicepage.h"
#include "app/companyinfopage.h"
#include "ui/programprinter.h"
#include "app/settingsbinding.h"
#include "comms/msgboardpage.h"
#include "datafiles/recordwriter.h"
#include "datafiles/settingspassword.h"
#include "performance/engine/chartdirectory.h"
#include "performance/inputs/airportselectpage.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/unitswitch.h"
#include "platform/messagebox.h"
#include "platform/vbtext.h"

#include <algorithm>

namespace xev {

namespace {
const QString kSettingsFile = QStringLiteral("CIinfo.qtz");
const QString kPasswordFile = QStringLiteral("XEVPassword.qtz");
int checkValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }
}  // namespace

QString settingsFolder(const Form1& f) {
  const Folders& folders = f.files.folders;
  return folders.BaseFolder.isEmpty() ? folders.programFolder : folders.BaseFolder;
}

bool perAircraftFolders(const Form1& f) { return UCase(f.st.settings.PerACFolders) == QLatin1String("YES"); }

SettingsRecord settingsRecordFromPages(const Form1& f) {
  const SettingsState& s = f.st.settings;
  const AircraftState& ac = f.st.aircraft;
  SettingsRecord rec;
  rec.name = f.companyInfoPage->Text1[12]->text();
  rec.reserved2 = s.reserved2;
  rec.reserved3 = s.reserved3;
  rec.reserved4 = s.reserved4;
  const QString& dataFolder = f.files.folders.DataFolder;
  rec.dataFolder = dataFolder == f.files.folders.programFolder ? QString() : dataFolder;
  rec.perACFolders = s.PerACFolders;
  rec.email = f.companyInfoPage->Text1[8]->text();
  rec.reserved8 = s.reserved8;
  rec.reserved9 = s.reserved9;
  for (int i = 0; i < 10; ++i) rec.acName5to14[std::size_t(i)] = ac.ACName[std::size_t(5 + i)];
  rec.portalPassword = f.companyInfoPage->Text1[6]->text();
  rec.portalUser = f.companyInfoPage->Text1[7]->text();
  for (int i = 0; i < 3; ++i) rec.acName17to19[std::size_t(i)] = ac.ACName[std::size_t(17 + i)];
  rec.fontAdjust = CStr(f.st.layout.FontAdjust);
  rec.gridFontAdjust = CStr(f.st.layout.GridFontAdjust);
  for (int slot = 2; slot <= 14; ++slot) rec.text(slot) = s.SettingsText[std::size_t(slot)];
  rec.text(11) = Format(double(s.LastMsgIndex), u"0");
  rec.text(12) = f.printerPage->Text7[1]->text();
  rec.text(13) = f.printerPage->Text7[0]->text();
  rec.text(14) = s.PrinterName;
  rec.dockingOn = s.DockingOn;
  rec.windowWidth = f.screenFitPage->Text5[0]->text();
  rec.windowHeight = f.screenFitPage->Text5[1]->text();
  rec.metricUnits = checkValue(f.companyInfoPage->Check1[1]);
  rec.currentAC = ac.CurrentAC;
  rec.suppressNegPA = checkValue(f.companyInfoPage->Check1[0]);
  rec.cgInMAC = checkValue(f.companyInfoPage->Check1[3]);
  rec.landing80 = checkValue(f.companyInfoPage->Check1[2]);
  return rec;
}

namespace {

// The company settings as the pages now stand, taken into their variables as
// the save does, and the files that hold them: the settings folder's
// CIinfo.qtz, and the shared copy where one exists.
std::vector<FileToWrite> takeCompanySettings(Form1& f) {
  f.files.channel(f.files.FileNumber("CIinfo")).close();
  const bool perAC = perAircraftFolders(f);
  // A missing settings file is created rather than failing the save, so
  // that a first save on a fresh installation keeps what the crew entered.
  const QString mainFolder = perAC ? f.files.folders.programFolder : settingsFolder(f);

  SettingsState& s = f.st.settings;
  s.PortalUser = f.companyInfoPage->Text1[7]->text();
  s.SuppressNegPA = checkValue(f.companyInfoPage->Check1[0]);
  s.MetricUnits = checkValue(f.companyInfoPage->Check1[1]);
  s.Landing80 = checkValue(f.companyInfoPage->Check1[2]);
  s.CGinMAC = checkValue(f.companyInfoPage->Check1[3]);
  s.MailLogoURL = f.printerPage->Text7[1]->text();
  s.LogoPicture = f.printerPage->Text7[0]->text();
  s.SettingsText[11] = Format(double(s.LastMsgIndex), u"0");
  s.SettingsText[12] = s.MailLogoURL;
  s.SettingsText[13] = s.LogoPicture;
  s.SettingsText[14] = s.PrinterName;

  const SettingsRecord rec = settingsRecordFromPages(f);
  std::vector<FileToWrite> out{{joinPath(mainFolder, kSettingsFile), settingsRecordLine(rec), true}};
  const QString shared = joinPath(f.xevproFolder, kSettingsFile);
  if (perAC && !f.xevproFolder.isEmpty() && FileExists(shared))
    out.push_back({shared, sharedSettingsRecordLine(rec, f.st.aircraft.ACName[4]), true});
  return out;
}

// The settings-password file (always in the program folder when per-aircraft
// folders are on) and its shared copy where one exists, with `stored` as the
// settings password.
std::vector<FileToWrite> passwordFiles(Form1& f, const QString& stored) {
  f.files.channel(f.files.FileNumber("XEVPassword")).close();
  const bool perAC = perAircraftFolders(f);
  const QString mainFolder = perAC ? f.files.folders.programFolder : settingsFolder(f);
  const SettingsState& s = f.st.settings;
  const PasswordValues values = {stored, s.pwReserved2, f.performance->airportSelectPage->AirportID->text(), s.pwReserved4,
                                 fitFactorText(f.st.layout.FitFactorX), fitFactorText(f.st.layout.FitFactorY)};
  std::vector<FileToWrite> out{{joinPath(mainFolder, kPasswordFile), passwordFileText(values), true}};
  const QString shared = joinPath(f.xevproFolder, kPasswordFile);
  if (perAC && !f.xevproFolder.isEmpty() && FileExists(shared))
    out.push_back({shared, sharedPasswordFileText(values), true});
  return out;
}

// A settings file that could not be read at start-up is never replaced: what
// it holds was never read, and a save would put the program's defaults in
// its place. Takes such files out of `toWrite` and returns their paths.
QStringList holdBackUnreadable(std::vector<FileToWrite>& toWrite, const UnreadableFiles& unreadable) {
  QStringList held;
  std::erase_if(toWrite, [&](const FileToWrite& file) {
    const bool hold = unreadable.holds(file.path);
    if (hold) held << file.path;
    return hold;
  });
  return held;
}

}  // namespace

bool Form1::SaveCompany() {
  const int metricBefore = st.settings.MetricUnits;
  if (!writeCompanySettings()) return false;
  loadAfterCompanySave();
  // Boxes already holding a value are read in the new units from now on.
  if (st.settings.MetricUnits != metricBefore) {
    const QString note = performance->unitSwitchNote(st.settings.MetricUnits == 1);
    if (!note.isEmpty()) MsgBox(note);
  }
  return true;
}

// SaveCompany's first half: the settings files written (false, with the
// crew told, when one could not be; `afterMessage` is added to that
// message); loadAfterCompanySave is the second.
bool Form1::writeCompanySettings(const QString& afterMessage) {
  SettingsState& s = st.settings;
  // 1-3. Both settings files, with their shared copies, are written together:
  //      none is replaced unless all of them could be written.
  QString stored;
  bool written = true;
  QStringList held;
  bool passwordWritten = false;
  try {
    stored = settingsPasswordToStore(companyInfoPage->Text1[17]->text(), s.settingsPasswordStored,
                                     companyInfoPage->RemovePassword->isChecked());
    std::vector<FileToWrite> toWrite = passwordFiles(*this, stored);
    const QString passwordFile = toWrite.front().path;
    std::vector<FileToWrite> settings = takeCompanySettings(*this);
    const QString settingsFile = settings.front().path;
    for (FileToWrite& f : settings) toWrite.push_back(std::move(f));
    held = holdBackUnreadable(toWrite, files.unreadable);
    // Without its company settings file the save stores nothing: the
    // settings the crew changed would not be kept.
    if (held.contains(settingsFile)) {
      MsgBox(QStringLiteral("The settings were not saved. ") + heldBackMessage(held, readAtStart()) +
                 (afterMessage.isEmpty() ? QString() : QLatin1Char(' ') + afterMessage),
             kOkOnly, failedWriteTitle());
      written = false;
    } else {
      writeWholeFiles(toWrite);
      passwordWritten = !held.contains(passwordFile);
    }
  } catch (const FileWriteError& e) {
    MsgBox(afterMessage.isEmpty() ? e.message() : e.message() + QLatin1Char(' ') + afterMessage, kOkOnly,
           failedWriteTitle());
    written = false;
  }
  files.channel(files.FileNumber("CIinfo")).close();
  if (!written) return false;  // the page stays, Save lit, for another try
  if (!held.isEmpty())
    MsgBox(QStringLiteral("The other settings were saved. ") + heldBackMessage(held, readAtStart()), kOkOnly, failedWriteTitle());
  // A password the file could not take is not the one stored.
  if (passwordWritten) s.settingsPasswordStored = stored;
  companyInfoPage->showSettingsPasswordState();
  return true;
}

void Form1::loadAfterCompanySave() {
  const SettingsState& s = st.settings;
  // 4. The stored printer becomes the program's when it is installed.
  selectProgramPrinter(s.PrinterName);

  // 5. The aircraft's weight-and-balance definition read again. A save that
  //    leaves the definition as it was (a name, a unit, the same aircraft)
  //    leaves the trip's loading as the crew entered it; one that brings
  //    another definition says which entries it replaced.
  const QString replaced = weightBalance->readDefinitionAgain();
  comms.checkNewMessage();  // the Msg tab for the aircraft now saved as current
  // 6. The chart selection again, for an aircraft with a chart directory.
  if (aircraftHasCharts(files.folders.ACFolder, st.aircraft.currentType())) performance->configurationPage->Perfstartup();
  // The field's boxes are read in the units now set: the alert line and the
  // results' note say whether the figures answer for the conditions so read,
  // not for the ones before.
  CheckAlerts();

  // 7. Back to the main menu, with the keys Main gives it: its Test key
  //    lit, and HOT while the holdover clock runs. (No key at all would
  //    leave the menu without its lamp test until the next Main.)
  Framesoff();
  showAtPagePosition(NewFirstFrame);
  ResetMainButtons();
  if (!replaced.isEmpty()) MsgBox(replaced, kOkOnly, QStringLiteral("W&B"));
}

bool Form1::CompanyInfoSave() {
  std::vector<FileToWrite> toWrite = takeCompanySettings(*this);
  const QString settingsFile = toWrite.front().path;
  const QStringList held = holdBackUnreadable(toWrite, files.unreadable);
  if (held.contains(settingsFile)) {
    files.channel(files.FileNumber("CIinfo")).close();
    MsgBox(QStringLiteral("The settings were not saved. ") + heldBackMessage(held, readAtStart()), kOkOnly, failedWriteTitle());
    return false;
  }
  const bool written = saveOrReport([&] { writeWholeFiles(toWrite); });
  files.channel(files.FileNumber("CIinfo")).close();
  if (written && !held.isEmpty())
    MsgBox(QStringLiteral("The other settings were saved. ") + heldBackMessage(held, readAtStart()), kOkOnly, failedWriteTitle());
  return written;
}

}  // namespace xev
