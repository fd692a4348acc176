// A hook for the test that starts the real program as a child process: when
// the variable XEV_STARTUP_REPORT names a file, the program writes into it,
// once start-up has ended, the page it ended on ("main menu", or the names of
// the pages shown instead). Without the variable nothing is written.
#pragma once
#include <QString>

namespace xev {

class Form1;

inline constexpr const char* kStartupReportVariable = "XEV_STARTUP_REPORT";
inline const QString kMainMenuReport = QStringLiteral("main menu");

// What the report says of the window as it stands.
QString startupReportText(const Form1& window);

// Writes the report when the variable names a file.
void reportStartupEnd(const Form1& window);

}  // namespace xev
