// The program's run once its application object exists: the main window on
// the program folder, its start-up, the event loop until the crew ends it
// (OFF, Update, closing the window), and the window taken down. main() runs
// it, and so do the tests of how the program ends, so that they end it by
// the same road.
#pragma once
#include <QString>
#include <functional>

namespace xev {

class Form1;

// Returns the event loop's exit code. `afterStartup`, when given, runs from
// the event loop once start-up has ended (a test acting as the crew).
int runProgram(const QString& programFolder, const QString& xevproFolder,
               const std::function<void(Form1&)>& afterStartup = {});

}  // namespace xev
