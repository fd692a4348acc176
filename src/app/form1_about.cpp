// The OFF key, which hands over to the log-off program when one is installed
// and otherwise ends the program at once. The log-off program is started
// directly with its argument list, never through a shell.
#include <QCoreApplication>
#include <QProcess>

#include "app/form1.h"
#include "datafiles/datafiles.h"

namespace xev {

namespace {
const QString kLogoffProgram = QStringLiteral("Logoff");
}  // namespace

void Form1::ExitProgram_Click() {
  const QString logoff = joinPath(files.folders.programFolder, kLogoffProgram);
  if (FileExists(logoff)) {
    // The log-off program ends the session and this program with it; the
    // tunnel must not outlive the program.
    CloseTunnel();
    if (QProcess::startDetached(logoff, {}, files.folders.programFolder)) return;
  }
  endAtOnce();
}

// Ends the program at once, without the unload steps, after closing the
// database tunnel.
void Form1::endAtOnce() {
  CloseTunnel();
  // During start-up the event loop has not begun: leaving it now would be
  // undone when it begins. Start-up stops instead and leaves the loop as
  // soon as it runs.
  if (starting_) endRequested_ = true;
  if (endProgram) {
    endProgram();
    return;
  }
  if (!starting_) QCoreApplication::exit(0);
}

}  // namespace xev
