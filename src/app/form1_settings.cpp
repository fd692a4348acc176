// Saving the company settings (CIinfo.qtz) and the settings-password file
// (XEVPassword.qtz), with their shared copies in the shared settings folder
// when per-aircraft folders are on.
#include <QSignalBlocker>

#include "app/form1.h"
#include "app/programprinter.h"
#include "app/settingsbinding.h"
#include "datafiles/settingspassword.h"
#include "performance/engine/chartdirectory.h"
#include "performance/inputs/configurationpage.h"
#include "platform/vbtext.h"
#include "weightbalance/wbsettings.h"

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
  rec.name = f.Text1[12]->text();
  rec.reserved2 = s.reserved2;
  rec.reserved3 = s.reserved3;
  rec.reserved4 = s.reserved4;
  const QString& dataFolder = f.files.folders.DataFolder;
  rec.dataFolder = dataFolder == f.files.folders.programFolder ? QString() : dataFolder;
  rec.perACFolders = s.PerACFolders;
  rec.email = f.Text1[8]->text();
  rec.reserved8 = s.reserved8;
  rec.reserved9 = s.reserved9;
  for (int i = 0; i < 10; ++i) rec.acName5to14[std::size_t(i)] = ac.ACName[std::size_t(5 + i)];
  rec.portalPassword = f.Text1[6]->text();
  rec.portalUser = f.Text1[7]->text();
  for (int i = 0; i < 3; ++i) rec.acName17to19[std::size_t(i)] = ac.ACName[std::size_t(17 + i)];
  rec.fontAdjust = CStr(f.st.layout.FontAdjust);
  rec.gridFontAdjust = CStr(f.st.layout.GridFontAdjust);
  for (int slot = 2; slot <= 14; ++slot) rec.text(slot) = s.SettingsText[std::size_t(slot)];
  rec.text(11) = Format(double(s.LastMsgIndex), u"0");
  rec.text(12) = f.Text7[1]->text();
  rec.text(13) = f.Text7[0]->text();
  rec.text(14) = s.PrinterName;
  rec.dockingOn = s.DockingOn;
  rec.windowWidth = f.Text5[0]->text();
  rec.windowHeight = f.Text5[1]->text();
  rec.metricUnits = checkValue(f.Check1[1]);
  rec.currentAC = ac.CurrentAC;
  rec.suppressNegPA = checkValue(f.Check1[0]);
  rec.cgInMAC = checkValue(f.Check1[3]);
  rec.landing80 = checkValue(f.Check1[2]);
  return rec;
}

void Form1::SaveCompany() {
  // 1. The settings-password file, always in the program folder.
  files.channel(files.FileNumber("XEVPassword")).close();
  const bool perAC = perAircraftFolders(*this);
  const QString mainFolder = perAC ? files.folders.programFolder : settingsFolder(*this);
  SettingsState& s = st.settings;
  s.settingsPasswordStored = settingsPasswordToStore(Text1[17]->text(), s.settingsPasswordStored);
  {
    // The box shows the stored form from now on; that is no edit.
    const QSignalBlocker quiet(Text1[17]);
    Text1[17]->setText(s.settingsPasswordStored);
  }
  const PasswordValues values = {s.settingsPasswordStored, s.pwReserved2, AirportID->text(),
                                 s.pwReserved4, fitFactorText(st.layout.FitFactorX),
                                 fitFactorText(st.layout.FitFactorY)};
  writeSettingsFile(joinPath(mainFolder, kPasswordFile), passwordFileText(values));

  // 2. Its shared copy, only where one already exists.
  const QString sharedPassword = joinPath(xevproFolder, kPasswordFile);
  if (perAC && !xevproFolder.isEmpty() && FileExists(sharedPassword))
    writeSettingsFile(sharedPassword, sharedPasswordFileText(values));

  // 3.
  CompanyInfoSave();

  // 4. The stored printer becomes the program's when it is installed.
  selectProgramPrinter(s.PrinterName);

  // 5. The aircraft's weight-and-balance definition read again; redrawing
  //    its trip page (wbpages 1, 0) belongs to the station pages.
  wbsettings(*this, 0);
  st.wb.WBSetupMode = 0;
  st.wb.WBBasePage = 0;
  st.wb.WBPage = 1;
  // 6. The chart selection again, for an aircraft with a chart directory.
  if (aircraftHasCharts(files.folders.ACFolder, st.aircraft.currentType())) configurationPage->Perfstartup();

  // 7. Back to the main menu.
  Framesoff();
  SetNavButton("0");
  showAtPagePosition(NewFirstFrame);
}

void Form1::CompanyInfoSave() {
  files.channel(files.FileNumber("CIinfo")).close();
  const bool perAC = perAircraftFolders(*this);
  // A missing settings file is created rather than failing the save, so
  // that a first save on a fresh installation keeps what the crew entered.
  const QString mainFolder = perAC ? files.folders.programFolder : settingsFolder(*this);

  SettingsState& s = st.settings;
  s.PortalUser = Text1[7]->text();
  s.SuppressNegPA = checkValue(Check1[0]);
  s.MetricUnits = checkValue(Check1[1]);
  s.Landing80 = checkValue(Check1[2]);
  s.CGinMAC = checkValue(Check1[3]);
  s.MailLogoURL = Text7[1]->text();
  s.LogoPicture = Text7[0]->text();
  s.SettingsText[11] = Format(double(s.LastMsgIndex), u"0");
  s.SettingsText[12] = s.MailLogoURL;
  s.SettingsText[13] = s.LogoPicture;
  s.SettingsText[14] = s.PrinterName;

  const SettingsRecord rec = settingsRecordFromPages(*this);
  writeSettingsFile(joinPath(mainFolder, kSettingsFile), settingsRecordLine(rec));
  const QString shared = joinPath(xevproFolder, kSettingsFile);
  if (perAC && !xevproFolder.isEmpty() && FileExists(shared))
    writeSettingsFile(shared, sharedSettingsRecordLine(rec, st.aircraft.ACName[4]));
  files.channel(files.FileNumber("CIinfo")).close();
}

}  // namespace xev
