// One print job on the program's printer. The crew is told when a card or
// report did not print (no printer, a queue refusing jobs, a job the printer
// did not start or did not finish) and when it waits in a stopped queue: a
// failure never passes for a printed page.
#pragma once
#include <QString>
#include <functional>

#include "ui/programprinter.h"

namespace xev {

class PrinterSurface;

// Runs `draw` on a fresh job; `what` names the document in the message
// ("takeoff/landing card"). False when it did not print.
bool runPrintJob(const QString& what, const std::function<bool(PrinterSurface&)>& draw);

}  // namespace xev
