// One print job on the program's printer. The crew is told when a card or
// report did not print (no printer, a job the printer did not start or did
// not finish): a failure never passes for a printed page.
#pragma once
#include <QString>
#include <functional>

namespace xev {

class PrinterSurface;

// Runs `draw` on a fresh job; `what` names the document in the message
// ("takeoff/landing card"). False when it did not print.
bool runPrintJob(const QString& what, const std::function<bool(PrinterSurface&)>& draw);

// The message for a document that did not print.
QString printFailureText(const QString& what, const QString& why);
inline const QString kPrintFailureTitle = QStringLiteral("Print");

}  // namespace xev
