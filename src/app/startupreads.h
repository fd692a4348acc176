// Start-up's reading steps and its error handler: the settings-password file
// (two readings), the company settings (one or two readings), the aircraft
// list and the departure-procedure files, each read and assignment run as
// one statement under the handler.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "datafiles/settingsfile.h"
#include "platform/messagebox.h"
#include "platform/vberror.h"

namespace xev {

class Form1;

// Start-up's error handler: every read and assignment runs as one statement.
// A missing file, a read past the end and a missing printer are passed over
// with PwFileValue set to "0"; any other error is shown as "Err = " and its
// number, and start-up goes on with the next statement either way.
class StartupStatements {
 public:
  QString PwFileValue;  // the settings-password value last read
  QStringList damagedFilesNamed;  // settings files already named as damaged in this start

  // Runs one statement; false when it failed (and was handled).
  template <typename F>
  bool operator()(F&& statement) {
    try {
      statement();
      return true;
    } catch (const VbError& e) {
      handle(e);
      return false;
    }
  }

  void handle(const VbError& e) {
    if (e.code() == kErrFileNotFound || e.code() == kErrPastEnd || e.code() == kErrPrinter)
      PwFileValue = QStringLiteral("0");
    else
      MsgBox(QStringLiteral("Err = ") + QString::number(e.code()), kOkOnly);
  }
  std::function<void(const VbError&)> handler() {
    return [this](const VbError& e) { handle(e); };
  }
};

// The company settings as start-up read them: the program folder's record
// and the latest reading (the shared copy's with per-aircraft folders on,
// else the same record).
struct StartupSettings {
  SettingsRecord first, latest;
};

void readPasswordFileFirst(Form1& f, StartupStatements& run);                 // step 12
StartupSettings readCompanySettings(Form1& f, StartupStatements& run);        // steps 13-14
void applyLatestSettings(Form1& f, StartupStatements& run, const StartupSettings& read);  // 15-20
void loadAircraftList(Form1& f, StartupStatements& run);                      // step 21
void loadDepartureProcedures(Form1& f, StartupStatements& run);               // step 25
void readPasswordFileSecond(Form1& f, StartupStatements& run);                // step 26

}  // namespace xev
