#include "comms/printing/printjob.h"

#include <QPrinter>

#include "platform/printersurface.h"

namespace xev {

bool runPrintJob(const QString& what, const std::function<bool(PrinterSurface&)>& draw) {
  return printOnProgramPrinter(what, [&](QPrinter& printer) {
    PrinterSurface surface(printer);
    if (surface.ok()) draw(surface);
    return surface.EndDoc() ? QString() : surface.errorText();
  });
}

}  // namespace xev
