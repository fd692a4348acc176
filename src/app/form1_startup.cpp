// Start-up and shut-down of the main window. Start-up reads the settings
// files and the aircraft list, prepares the pages, shows the splash page for
// at least two seconds before the version check and five in all (measured on
// the monotonic clock, so a start near midnight waits no longer), and ends on
// the main menu.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/forecolor.h"
#include "app/form1.h"
#include "weightbalance/weightbalancefeature.h"
#include "app/aboutboxpage.h"
#include "app/printerchoicepage.h"
#include "ui/programprinter.h"
#include "app/startupreads.h"
#include "comms/msgboardpage.h"
#include "comms/portalbrowser.h"
#include "server/tunnel.h"
#include "datafiles/aircraftlist.h"
#include "datafiles/recordwriter.h"
#include "performance/engine/chartdirectory.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/pagereaders.h"
#include "platform/clock.h"
#include "platform/vberror.h"
#include "platform/wait.h"
#include "weightbalance/loadsheet.h"
#include "weightbalance/paxpage.h"
#include "weightbalance/summarypage.h"
#include "weightbalance/wbcalcpage.h"
#include "weightbalance/wbsettings.h"

namespace xev {

namespace {
constexpr int kSplashBeforeVersionCheckMs = 2000;
constexpr int kSplashMs = 5000;
constexpr int kHours = 24;
constexpr int kHotKey = 11;
const QString kProgramVersion = QStringLiteral("5.1.2.0");

QString aboutText() {
  const QString crlf = QStringLiteral("\r\n");
  return QStringLiteral("XEV-Pro v") + kProgramVersion +
         crlf + QStringLiteral("Copyright Example Avionics Software, Inc.") +
         crlf + QStringLiteral("All rights reserved. Demo build, not for flight.") +
         crlf + QStringLiteral("www.example.com/xevpro") +
         crlf + QStringLiteral("Support: 555-0142") +
         crlf + QStringLiteral("Sales: 555-0177");
}

}  // namespace

void Form1::Form_Load() {
  Folders& folders = files.folders;
  // Ending the program while start-up still runs (OFF, Alt+F4 or Update
  // during the splash) stops start-up at its next wait: the event loop has
  // not begun, so it cannot be left yet.
  starting_ = true;
  struct StartingFlag {
    bool& flag;
    ~StartingFlag() { flag = false; }
  } startingFlag{starting_};
  // Nor does the version page or the portal keep an ending program waiting.
  if (performance->pageReaders) performance->pageReaders->programEnding = [this] { return unloaded_ || endRequested_; };

  // 1-4: before any error handling. Listing the printers cannot stop start-up.
  for (const QString& name : printers().deviceNames()) printerPage->Combo2->addItem(name);
  for (int hour = 0; hour < kHours; ++hour)
    st.shell.CycleFile[std::size_t(hour)] = QStringLiteral("%1Z.TXT").arg(hour, 2, 10, QLatin1Char('0'));
  move(0, 0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  aboutPage->AboutText->setText(aboutText());

  // 5-10: errors are passed over, statement by statement.
  st.shell.PortalSubmitted = false;
  resumeNext([&] { st.aircraft.HaveACInfo = FileExists(joinPath(folders.programFolder, "ACInfo.qtz")) ? 1 : 0; });
  // 7: the extra members of the chart tick boxes and condition rows are
  //    made with their pages when the window is built.
  resumeNext([&] { takeDesignSnapshot(); });
  resumeNext([&] {
    setBackColor(ExitProgram, RGB(43, 41, 45));
    for (QLabel* key : NavButton) setForeColor(key, kVbYellow);
    for (QLabel* key : LeftSide) setForeColor(key, kVbYellow);
  });
  resumeNext([&] { show(); });

  // 11: from here on the start-up error handler.
  StartupStatements run;
  readPasswordFileFirst(*this, run);                // 12
  const StartupSettings settings = readCompanySettings(*this, run);  // 13-14
  applyLatestSettings(*this, run, settings);        // 15-20
  loadAircraftList(*this, run);                     // 21
  Warning->setText(QStringLiteral("W\nA\nR\nN"));  // 22
  folders.ACFolder = aircraftFolder(folders.DataFolder, st.settings.PerACFolders,  // 23
                                    st.aircraft.currentType());
  // A save killed between writing and renaming its files left temporaries.
  // Each folder is walked once: the data folder is most often the program's.
  QStringList swept;
  for (const QString& folder : {folders.programFolder, xevproFolder, folders.DataFolder, folders.ACFolder}) {
    if (folder.isEmpty()) continue;
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (swept.contains(path)) continue;
    swept << path;
    removeLeftoverTemporaryFiles(folder);
  }
  // A program killed outright left its tunnel's password-helper folder.
  removeStaleTunnelHelpers();

  // 24: the aircraft's weight-and-balance definition and its seat map;
  //     channels 1 and 2 are done with.
  run([&] { wbsettings(*weightBalance->wbPages, 0); });
  run([&] { files.channel(1).close(); });
  run([&] { files.channel(2).close(); });
  st.wb.WBSetupMode = 0;
  st.wb.WBBasePage = 0;
  st.wb.WBPage = 1;
  run([&] { weightBalance->wbCalcPage->wbpages(1, 0); });
  Framesoff();
  comms.checkNewMessage();  // the Msg tab for the aircraft started with

  loadDepartureProcedures(*this, run);  // 25
  readPasswordFileSecond(*this, run);   // 26

  // 27: the chart selection of an aircraft with a chart directory.
  run([&] {
    if (aircraftHasCharts(folders.ACFolder, st.aircraft.currentType())) performance->configurationPage->Perfstartup();
  });
  run([&] { weightBalance->paxPage->Pax->hide(); });  // 28
  run([&] { CheckAlerts(); });
  run([&] { Adjust_Screen_To_Resolution(st.layout.FitFactorX, st.layout.FitFactorY); });
  run([&] {
    for (QLabel* key : LeftSide) setForeColor(key, kVbWindowText);
    setForeColor(NavButton[kHotKey], kVbWindowText);
  });

  // 32-33: splash.
  showAtPagePosition(BlankFrame);
  const std::int64_t t0 = clock().monotonicMs();
  if (!splashUntil(t0, kSplashBeforeVersionCheckMs)) return;
  if (versionCheck) versionCheck();  // 34
  // 35: the width the window was laid out at. Redrawing needs no switch:
  //     widgets repaint themselves.
  st.layout.NormalWidth = windowWidthTwips();
  // 36: the portal browser and its start address.
  run([&] { comms.startPortal(); });
  if (!splashUntil(t0, kSplashMs)) return;

  // 38-40: the main menu.
  NewFirstFrameCenter();
  Button4450->setText(st.aircraft.currentName());
  QApplication::restoreOverrideCursor();
  Text14->setFocus();
}

bool Form1::splashUntil(std::int64_t t0, int ms) {
  const auto ended = [this] { return unloaded_ || endRequested_; };
  const std::int64_t left = ms - (clock().monotonicMs() - t0);
  if (left > 0 && !ended()) waitFor(int(left), ended);
  if (!ended()) return true;
  // The window was closed, or the program ended, during the splash, before
  // the main loop started: that loop ends as soon as it runs.
  QApplication::restoreOverrideCursor();
  if (!endProgram) QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  return false;
}

void Form1::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // A load sheet never made has no window to take down.
  if (LoadSheet* sheet = weightBalance ? weightBalance->madeLoadSheet() : nullptr) sheet->ExitForm();
  CloseTunnel();
  files.closeAll();
  if (endProgram) {
    endProgram();
    return;
  }
  // During start-up the splash's wait sees the unload and leaves the loop
  // once it runs.
  if (!starting_) QCoreApplication::exit(0);
}

}  // namespace xev
